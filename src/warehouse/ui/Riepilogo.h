#pragma once

#include "warehouse/core/Inventory.h"
#include "shared/ui/ListWindow.h"

#include <optional>

class QLabel;
class QPushButton;

// The inventory, " Tecnodesk - Inventario Merce": opened by the inventory
// menu, it lists, as it is shown, the items whose type holds the filter
// typed in the menu (every item for a blank filter), with cost, stock and
// value, the total value "€ 1250,50" and the number of items. An item whose
// value does not read as a number is left out of the list, the count and
// the total, and named in a warning once the list is shown. "Stampa
// inventario" prints the list with its total.
class TfrmRiepilogo : public ListWindow {
    Q_OBJECT

public:
    explicit TfrmRiepilogo(QWidget *parent = nullptr);

    void imgGuidaClick();

    QLabel *lblTipologia = nullptr;
    QLabel *titTipologia = nullptr;
    QLabel *infValore = nullptr;
    QLabel *lblTotale = nullptr;
    QLabel *panInfo = nullptr;
    QPushButton *imgGuida = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    void fillInventory();

    std::optional<Inventory::Fill> m_fill;
    qint64 m_position = 0;  // of the record the fill reads
};

#pragma once

#include "shared/ui/RecordEditor.h"
#include "warehouse/core/ItemCalculations.h"
#include "warehouse/core/SchedaArticolo.h"

#include <optional>

// The editor of the warehouse, Magazzino.pro: one card per item the shop
// keeps, buys and sells, with its purchase data, stock and minimum stock,
// cost and stock value, price with and without VAT, storage place and notes,
// up to three attachments and the folder the card carries. It is the record
// editor with the item's fields, the stock adjustment and the three
// calculations beside their fields, the computer picker, Delete as a blank
// card, and its own commands: the finder, the card print, the export, the
// attachments, the web search for the item and the list of items running
// out.
class TfrmMagazzino : public RecordEditor {
    Q_OBJECT

public:
    explicit TfrmMagazzino(QWidget *parent = nullptr);

    // The caller key this editor writes into the dialogs it opens.
    static const QString CallerKey;

    void cmdStampaClick();
    void cmdEsportaClick();
    void cmdFileClick();
    void cmdWebClick();
    void impComputerClick();
    void btnAggiungiClick();
    void btnSottraiClick();
    void btnCalcolaClick();
    void btnScorporaClick();
    void btnValoreClick();

protected:
    bool checksCard() override;
    void beforeStore() override;

private:
    void cmdTrovaClick();
    void cmdSottoscortaClick();

    // The card as the controls hold it, and the number fields put back.
    TSchedaArticolo cardOnScreen() const;
    void showNumbers(const TSchedaArticolo &card);
    using PriceCalculation = ItemCalculations::PriceResult (*)(const ItemCalculations::PriceFields &);
    void runPriceCalculation(PriceCalculation calculation);
    // The stock adjustment dialog, its quantity captioned `caption`.
    void adjustStock(const QString &caption);

    // What Save worked out before it opens the archive.
    std::optional<TSchedaArticolo> m_toStore;
};

extern TfrmMagazzino *frmMagazzino;

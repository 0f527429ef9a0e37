#pragma once

#include "shared/ui/GlobalWindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The inventory menu, " Tecnodesk - Inventario Merce": the user types an
// item type, or nothing for every item, and presses "Visualizza", which
// opens the inventory (TfrmRiepilogo) of that type. The field is emptied
// each time the menu is shown; closing the menu goes back to the start menu.
class TfrmMenuRiepilogo : public GlobalWindow {
    Q_OBJECT

public:
    explicit TfrmMenuRiepilogo(QWidget *parent = nullptr);

    // The handlers, as the controls call them.
    void btnVisualizzaMouseDown();
    void btnVisualizzaClick();
    void imgGuidaClick();
    void imgEsciClick();

    QLineEdit *txtTipologia = nullptr;
    QPushButton *btnVisualizza = nullptr;
    QLabel *lblAttendere = nullptr;
    QPushButton *imgGuida = nullptr;
    QPushButton *imgEsci = nullptr;

protected:
    void buildControls() override;
    void FormShow() override;

private:
    bool m_viewClicked = false;  // the last press on "Visualizza" became a click
};

extern TfrmMenuRiepilogo *frmMenuRiepilogo;

#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// "Esporta e stampa Contratto di Assistenza": writes the contract shown in
// the contract editor, as its fields stand (saved or not), into the RTF
// document Contratto_Assistenza_Tecnica.rtf in the program folder, and offers
// to open it in the word processor where it is adapted and printed. A small
// fixed window with no title-bar buttons: it closes with "Annulla" or once
// the document has been handed to the desktop.
class TfrmStampaCon : public QDialog {
    Q_OBJECT

public:
    explicit TfrmStampaCon(QWidget *parent = nullptr);

    // The handlers, as the buttons call them.
    void btnStampaClick();
    void btnAnnullaClick();

    QPushButton *btnAnnulla = nullptr;
    QPushButton *btnStampa = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
};

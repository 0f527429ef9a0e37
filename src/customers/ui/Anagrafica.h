#pragma once

#include "shared/ui/RecordEditor.h"

// The editor of the customer registry, Clienti.pro: one card per customer,
// with the customer's personal, contact, tax and payment data, the main
// computer, the pending issues and notes, the two marks (to be called back,
// accepts advertising) and up to three attachments. It is the record editor
// with the customer's fields and rules, the checkers and the mail link
// beside their fields, the computer picker, Delete as a blank card, and its
// own commands: the finder, the card print, the export, the attachments and
// the lists of customers to call back and accepting advertising.
class TfrmAnagrafica : public RecordEditor {
    Q_OBJECT

public:
    explicit TfrmAnagrafica(QWidget *parent = nullptr);

    // The caller key this editor writes into the dialogs it opens.
    static const QString CallerKey;

    void cmdTrovaClick();
    void cmdStampaClick();
    void cmdEsportaClick();
    void cmdFileClick();
    void cmdRicontattaClick();
    void cmdPubblicitaClick();
    void impComputerClick();
    void btnCodFiscClick();
    void btnPartitaIvaClick();
    void btnIbanClick();
    void btnCartaClick();
    void btnEmailClick();

protected:
    void buildControls() override;
};

extern TfrmAnagrafica *frmAnagrafica;

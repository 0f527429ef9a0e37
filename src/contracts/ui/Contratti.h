#pragma once

#include "shared/core/ListLines.h"
#include "shared/ui/RecordEditor.h"

// The editor of the service contracts, Contratti_Assistenza.pro: one card per
// contract, a package of hours of assistance sold to a customer for a period
// at an agreed price. It is the record editor with the contract's fields and
// rules: New dates the card today and keeps the provider and the place of
// signing, which the window also remembers in the settings between showings;
// Save first counts the hours left ("Calcola"), then checks the card and the
// period; Duplicate prepares the renewal of a contract; Delete turns a card
// into a blank card. Its own commands take the customer from the registry,
// attach files, find contracts, list the expired ones, write the contract
// document and export the archive.
class TfrmContratti : public RecordEditor {
    Q_OBJECT

public:
    explicit TfrmContratti(QWidget *parent = nullptr);

    // The caller key this editor writes into the dialogs it opens.
    static const QString CallerKey;

    void cmdImportaClick();
    void cmdAllegaClick();
    void cmdTrovaClick();
    void cmdStampaClick();
    void cmdEsportaClick();
    void cmdScadutiClick();
    void cmdCancellaClick();
    void btnCalcolaClick();
    void impDataStipulaClick();
    void btnCodFiscClick();
    void btnPartitaIvaClick();
    void btnEmailClick();

protected:
    void buildControls() override;
    void clearCard() override;
    bool checksCard() override;
    void afterDuplicate() override;

private:
    QString text(const QString &name) const;
    // Writes texts into the controls by name, lblPosizione included.
    void write(const QList<ListLines::ControlWrite> &writes);
    // "Calcola": false, after its warning, when the hours are no number.
    bool countHours();
};

extern TfrmContratti *frmContratti;

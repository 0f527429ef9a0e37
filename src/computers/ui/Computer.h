#pragma once

#include "shared/ui/RecordEditor.h"

// The editor of the computer price list, Computer.pro: one card per computer
// offered for sale. It is the record editor with the computer's fields and
// the price rule, and its own commands: attachments, the finder, the card
// print, the export, the lists of computers available now and to order, and
// the web search for the brand and model.
class TfrmComputer : public RecordEditor {
    Q_OBJECT

public:
    explicit TfrmComputer(QWidget *parent = nullptr);

    void cmdTrovaClick();
    void cmdAllegaClick();
    void cmdStampaClick();
    void cmdEsportaClick();
    void cmdDisponibiliClick();
    void cmdIndisponibiliClick();
    void cmdWebClick();
};

extern TfrmComputer *frmComputer;

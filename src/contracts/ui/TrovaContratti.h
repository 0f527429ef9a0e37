#pragma once

#include "shared/ui/ListWindow.h"

// The contract finder, " Trova Contratti di Assistenza in archivio": the
// contracts that hold every filled criterion of ten, blank cards included,
// one line each with the hours left. Opened by the contract editor with the
// caller key "contratti", it loads the chosen contract into the editor.
class TfrmTrovaContratti : public ListWindow {
    Q_OBJECT

public:
    explicit TfrmTrovaContratti(QWidget *parent = nullptr);
};

// What the two lists of Contratti_Assistenza.pro share: the archive, the
// fixed window on its black-to-white gradient, the find text under its
// instructions and "Chiudi" left of "Stampa", the print across the page
// after its question.
ListWindowSpec ContractListSpec(const QString &windowClass, const QString &caption, const QString &printTitle);

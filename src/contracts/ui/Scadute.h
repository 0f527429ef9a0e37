#pragma once

#include "shared/ui/ListWindow.h"

// " Riepilogo Contratti di Assistenza scaduti in attesa di rinnovo": the
// current contracts (not ceased) whose expiry date is today or past, as the
// program's clock has it when the list is opened. A current contract whose
// expiry date does not read is left out and named in a warning over the
// list. A double click loads a contract into the contract editor.
class TfrmScadute : public ListWindow {
    Q_OBJECT

public:
    explicit TfrmScadute(QWidget *parent = nullptr);
};

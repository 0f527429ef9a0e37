#pragma once

#include "shared/ui/ListWindow.h"

// " Clienti che accettano pubblicità": the customers who accept advertising
// and promotional calls. A double click loads one into the customer editor.
class TfrmPubblicita : public ListWindow {
    Q_OBJECT

public:
    explicit TfrmPubblicita(QWidget *parent = nullptr);
};

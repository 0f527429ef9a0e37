#pragma once

#include "shared/ui/ListWindow.h"

// " Clienti da ricontattare": the customers whose card is marked to be
// called back. A double click loads one into the customer editor.
class TfrmRicontatta : public ListWindow {
    Q_OBJECT

public:
    explicit TfrmRicontatta(QWidget *parent = nullptr);
};

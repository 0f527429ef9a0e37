#pragma once

#include "shared/ui/CheckerButtons.h"

class QLineEdit;

// The credit card checker: tells whether a card number ends with its Luhn
// check digit and names the type of card. Opened fresh by the customer
// editor's card button (OpenCardChecker).
class TfrmCarta : public TCheckerWindow {
    Q_OBJECT

public:
    explicit TfrmCarta(QWidget *parent = nullptr);

    // Takes digits only; cut to 30.
    QLineEdit *txtNumero = nullptr;
};

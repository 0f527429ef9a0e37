#pragma once

#include "shared/ui/CheckerButtons.h"

class QLineEdit;

// The IBAN checker: tells whether an Italian IBAN of 27 characters passes
// the MOD 97-10 check. Opened fresh by the customer editor's IBAN button
// (OpenIbanChecker).
class TfrmIban : public TCheckerWindow {
    Q_OBJECT

public:
    explicit TfrmIban(QWidget *parent = nullptr);

    // Trimmed, upper-cased and without spaces on every key release, so an
    // IBAN typed or pasted in groups of four is checked whole.
    QLineEdit *txtIban = nullptr;
};

#pragma once

#include "shared/ui/CheckerButtons.h"

class QLineEdit;

// The tax-code checker: tells whether the 16 characters of an Italian tax
// code (codice fiscale) end with their check letter. Opened fresh by the
// editors' tax-code buttons (OpenTaxCodeChecker).
class TfrmCodFisc : public TCheckerWindow {
    Q_OBJECT

public:
    explicit TfrmCodFisc(QWidget *parent = nullptr);

    // Trimmed and upper-cased on every key release, cut to 16.
    QLineEdit *txtCodFisc = nullptr;
};

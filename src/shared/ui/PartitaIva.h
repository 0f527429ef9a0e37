#pragma once

#include "shared/ui/CheckerButtons.h"

class QLineEdit;

// The VAT-number checker: tells whether an Italian VAT number (partita IVA)
// of 11 digits ends with its check digit and names the VAT office that
// issued it. Opened fresh by the editors' VAT buttons (OpenVatNumberChecker)
// and by a tax-code button whose field holds digits only.
class TfrmPartitaIva : public TCheckerWindow {
    Q_OBJECT

public:
    explicit TfrmPartitaIva(QWidget *parent = nullptr);

    // Takes digits only; cut to 11.
    QLineEdit *txtPartitaIva = nullptr;
};

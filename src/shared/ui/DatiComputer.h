#pragma once

#include "shared/core/CallerKeys.h"
#include "shared/ui/CallerKeyDialog.h"

#include <QString>

#include <array>

class QLineEdit;

// The computer-data dialog: the computer described on a quote, invoice or
// receipt (code, brand and model, operating system, processor, memory, disk).
// It is a caller-key dialog: the document editor writes its key
// ("preventivi", "fatture", "ricevute") into lblMemory and its six current
// values into the fields; "Applica e chiudi" writes the six trimmed texts
// into memCodice to memDisco of that editor's global window and closes. A key
// that matches no caller writes nothing and leaves the dialog open;
// "Annulla" closes it writing nothing.
class TfrmDatiComputer : public TCallerKeyDialog {
    Q_OBJECT

public:
    explicit TfrmDatiComputer(QWidget *parent = nullptr);

    // Opens a fresh dialog owned by `opener` with the caller's key and its
    // current computer (trimmed), shows it modally and frees it.
    static void showFor(QWidget *opener, const QString &key, const CallerKeys::ComputerData &current);

    // The six texts as the fields hold them, untrimmed.
    CallerKeys::ComputerData computerData() const;

    // The handlers, as the controls call them.
    void FormShow() override;
    void btnApplicaClick() override;

    // txtCodice, txtMarca, txtOS, txtProcessore, txtRAM, txtDisco.
    std::array<QLineEdit *, CallerKeys::ComputerDataCount> fields{};
};

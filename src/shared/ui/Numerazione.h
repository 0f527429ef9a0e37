#pragma once

#include "shared/ui/CallerKeyDialog.h"

#include <QString>

class QCheckBox;
class QLineEdit;

// The numbering window of quotes, invoices and receipts: the first number of
// a year's documents and whether the calendar year follows the number. It is
// a caller-key dialog that hands its result to the settings file: the
// document editor writes its key ("preventivi", "fatture", "ricevute") into
// lblMemory and sets the caption; the window reads that kind's numbering
// section of Tecnodesk.ini when shown, and "Applica e chiudi" writes it back.
class TfrmNumerazione : public TCallerKeyDialog {
    Q_OBJECT

public:
    explicit TfrmNumerazione(QWidget *parent = nullptr);

    // Opens a fresh window owned by `opener` with the caller's key and the
    // caption of its kind, shows it modally and frees it.
    static void showFor(QWidget *opener, const QString &key, const QString &caption);

    // The handlers, as the controls call them.
    void FormShow() override;
    void btnApplicaClick() override;

    QLineEdit *txtInizio = nullptr;
    QCheckBox *chkTipo = nullptr;
};

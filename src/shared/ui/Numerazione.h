#pragma once

#include "shared/core/Numbering.h"
#include "shared/ui/CallerKeyDialog.h"

#include <QString>

class QCheckBox;
class QEvent;
class QGroupBox;
class QLineEdit;

// A numbering window: the first number of a year's documents or work sheets
// (txtInizio) and, where the window has one, the year box chkTipo. It is a
// caller-key dialog that hands its result to the settings file: the editor
// writes its key into lblMemory and sets the caption; showing the window
// reads the numbering section of that key in Tecnodesk.ini, "Applica e
// chiudi" writes it back.
//
// The windows differ only by their row of values (Numbering::WindowTable):
// their text lines, their callers and whether they have the year box.
class TNumberingWindow : public TCallerKeyDialog {
    Q_OBJECT

public:
    // The handlers, as the controls call them.
    void FormShow() override;
    void btnApplicaClick() override;

    const Numbering::WindowTable &table() const { return m_table; }

    QLineEdit *txtInizio = nullptr;
    QCheckBox *chkTipo = nullptr;  // only in a window with the year box

protected:
    TNumberingWindow(const Numbering::WindowTable &table, QWidget *parent);

    void changeEvent(QEvent *event) override;

    // Opens a fresh window W owned by `opener` with the caller's key and the
    // caption, shows it modally and frees it.
    template <class W>
    static void open(QWidget *opener, const QString &key, const QString &caption)
    {
        showFresh<W>(opener, key, [&](W &window) { window.setWindowTitle(caption); });
    }

private:
    const Numbering::WindowTable &m_table;
    QGroupBox *m_group = nullptr;
};

// The numbering window of quotes, invoices and receipts: the document
// editor writes its key ("preventivi", "fatture", "ricevute") and sets the
// caption of its kind; the year box says whether the calendar year follows
// the number.
class TfrmNumerazione : public TNumberingWindow {
    Q_OBJECT

public:
    explicit TfrmNumerazione(QWidget *parent = nullptr);

    // Opens a fresh window owned by `opener` with the caller's key and the
    // caption of its kind, shows it modally and frees it.
    static void showFor(QWidget *opener, const QString &key, const QString &caption);
};

#pragma once

#include "shared/core/CallerKeys.h"
#include "shared/ui/CallerKeyDialog.h"

#include <QString>

#include <array>

class QLineEdit;
class QPushButton;

// The attachments dialog: up to three files attached to a computer, customer,
// warehouse or contract card, each a path chosen with "Sfoglia..." and a free
// description. It is a caller-key dialog: the editor that opens it writes its
// key ("computer", "magazzino", "anagrafica", "contratti") into lblMemory and
// its six current values into the fields; "Applica e chiudi" writes the six
// trimmed values into lblFile01 to lblFile03 and lblDesc01 to lblDesc03 of
// that editor's global window and closes. A key that matches no caller writes
// nothing and leaves the dialog open; "Annulla" closes it writing nothing.
// A file is only referred to by its path: nothing is copied.
class TfrmAllegaCartella : public TCallerKeyDialog {
    Q_OBJECT

public:
    explicit TfrmAllegaCartella(QWidget *parent = nullptr);

    // Opens a fresh dialog owned by `opener` with the caller's key and its
    // current attachments (trimmed), shows it modally and frees it.
    static void showFor(QWidget *opener, const QString &key, const CallerKeys::Attachments &current);

    // The attachments as the dialog's fields hold them, untrimmed.
    CallerKeys::Attachments attachments() const;

    // The handlers, as the controls call them; `row` is 0 to 2.
    void FormShow() override;
    void btnSfogliaClick(int row);
    void btnApriClick(int row);
    void imgCancellaClick(int row);
    void txtFileChange(int row);
    void btnApplicaClick() override;

    static constexpr int Rows = CallerKeys::AttachmentRows;
    std::array<QLineEdit *, Rows> txtFile{};
    std::array<QLineEdit *, Rows> txtDesc{};
    std::array<QPushButton *, Rows> btnSfoglia{};
    std::array<QPushButton *, Rows> btnApri{};
    std::array<QPushButton *, Rows> imgCancella{};

private:
    void addRow(class QGridLayout *grid, int row);
};

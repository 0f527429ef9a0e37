#pragma once

#include "shared/core/ListLines.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

// The caller keys of the dialogs that hand a result back. The window that
// opens such a dialog writes a key naming itself into the dialog's hidden
// label lblMemory; on confirmation the dialog trims the key and compares it,
// case included, with its own callers in their fixed order. The first caller
// whose key matches tells where the result goes; a key that matches none
// sends it nowhere.
namespace CallerKeys {

// One caller of a dialog: the key it writes and where the result goes, the
// global name of its window ("frmContratti") or a settings section.
struct Caller {
    QString key;
    QString target;
};

// The target of the first caller whose key equals the trimmed key exactly;
// nothing when none does.
std::optional<QString> TargetFor(const QList<Caller> &callers, const QString &key);

// The attachments dialog TfrmAllegaCartella: the computer, warehouse,
// customer and contract editors, in this order.
const QList<Caller> &AttachmentCallers();

// The computer-data dialog TfrmDatiComputer: the quote, receipt and invoice
// editors, in this order.
const QList<Caller> &ComputerDataCallers();

// The numbering window TfrmNumerazione: the invoice, receipt and quote
// numbering sections of the settings file, in this order.
const QList<Caller> &NumberingCallers();

// --- the attachments dialog --------------------------------------------------

// A card keeps up to three attached files, each a path and a description; in
// the card's editor they are the hidden labels lblFile01 to lblFile03 and
// lblDesc01 to lblDesc03, in the dialog the fields txtFile01 to txtFile03 and
// txtDesc01 to txtDesc03.
constexpr int AttachmentRows = 3;

struct Attachment {
    QString path;
    QString description;
};
using Attachments = std::array<Attachment, AttachmentRows>;

// The control names of row 0 to 2: ("txtFile", 0) gives "txtFile01".
QString RowControl(const QString &stem, int row);

// What "Applica e chiudi" hands back for the key: the trimmed paths into
// lblFile01 to lblFile03 and the trimmed descriptions into lblDesc01 to
// lblDesc03 of the caller's window, and nothing else; nothing for a key that
// matches no caller.
std::optional<ListLines::HandBack> AttachmentsHandBack(const QString &key,
                                                       const Attachments &attachments);

// --- the computer-data dialog ------------------------------------------------

// The computer of a document: one field of the dialog, its label and length,
// and the hidden label of the document editor that keeps it.
struct ComputerDataField {
    QString field;        // "txtCodice"
    QString label;        // "Codice articolo:"
    int length;           // the length cut of the field
    QString callerLabel;  // "memCodice"
};
constexpr int ComputerDataCount = 6;

// The six fields in the order of their Enter chain.
const std::array<ComputerDataField, ComputerDataCount> &ComputerDataFields();

// The texts of the six fields, in the order of ComputerDataFields().
using ComputerData = std::array<QString, ComputerDataCount>;

// What "Applica e chiudi" hands back for the key: each text, trimmed, into
// its hidden label (memCodice to memDisco) of the caller's window; nothing
// for a key that matches no caller.
std::optional<ListLines::HandBack> ComputerDataHandBack(const QString &key, const ComputerData &data);

}  // namespace CallerKeys

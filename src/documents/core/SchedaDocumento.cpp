/*
 * Converts a document between its fixed-size record and its text fields, and lists the editor's
 * controls, all by walking DocumentFieldGroups in order. Record fields, row fields and control
 * names therefore line up one to one. ForEachField hands each field a running index that matches
 * DocumentLayout's numbering; fromRecord reads through it and toRecord writes through it, both
 * using a RecordBuffer.
 */
#include "documents/core/SchedaDocumento.h"

#include "shared/core/CallerKeys.h"

namespace {

// Calls visit(field index, text of the document) for every field in record
// order; Document is const or not, as the caller reads or fills it.
template <class Document, class Visit>
void ForEachField(Document &document, Visit visit)
{
    // Each family takes 30 consecutive indices, so a field's index here equals what DocumentField
    // gives for it; for example, Quant row 1 is index 28.
    std::size_t index = 0;
    for (const DocumentFieldGroup &group : DocumentFieldGroups) {
        if (group.rows) {
            for (auto &text : document.*(group.rows))
                visit(index++, text);
        } else {
            visit(index++, document.*(group.single));
        }
    }
}

}  // namespace

TSchedaDocumento TSchedaDocumento::fromRecord(const QByteArray &record)
{
    const RecordBuffer buffer(DocumentLayout, record);
    TSchedaDocumento document;
    ForEachField(document, [&](std::size_t i, QString &text) { text = buffer.field(i); });
    return document;
}

QByteArray TSchedaDocumento::toRecord() const
{
    RecordBuffer buffer(DocumentLayout);
    ForEachField(*this, [&](std::size_t i, const QString &text) { buffer.setField(i, text); });
    return buffer.bytes();
}

QString DocumentRowControl(const QString &stem, int row)
{
    return CallerKeys::RowControl(stem, row - 1);
}

const QStringList &DocumentEditorControls()
{
    // Built once on the first call: a single field adds its control, while a family adds its stem
    // completed for rows 1 to 30, giving the 246 names in record order.
    static const QStringList controls = [] {
        QStringList names;
        for (const DocumentFieldGroup &group : DocumentFieldGroups) {
            const QString control = QString::fromLatin1(group.control);
            if (!group.rows) {
                names.append(control);
                continue;
            }
            for (int row = 1; row <= kDocumentRows; ++row)
                names.append(DocumentRowControl(control, row));
        }
        return names;
    }();
    return controls;
}

std::optional<bool> DocumentFlag(const QString &stored)
{
    // The match is exact, so any stored text other than YesNo::Si or YesNo::No, such as an empty
    // one, gives no value.
    if (stored == YesNo::Si)
        return true;
    if (stored == YesNo::No)
        return false;
    return std::nullopt;
}

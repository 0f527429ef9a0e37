/*
 * Reads and writes work sheets as fixed-size records through the shared card codec driven by
 * WorkSheetFields, and maps stored flags and fields to the editor's controls.
 */
#include "worksheets/core/SchedaLavoro.h"

#include "worksheets/core/YearBox.h"
#include "shared/core/TextFunctions.h"

std::optional<QString> TSchedaLavoro::ArchivePath(const QString &year)
{
    return YearBox::ArchivePath(year, Extension);
}

TSchedaLavoro TSchedaLavoro::blank()
{
    TSchedaLavoro sheet;
    // Both flags start as "No", so a blank sheet clears the check boxes through FlagTicks rather
    // than leaving them as they were.
    sheet.Garanzia = sheet.Saldato = YesNo::No;
    return sheet;
}

TSchedaLavoro TSchedaLavoro::fromRecord(const QByteArray &record)
{
    return DecodeCard(WorkSheetFields, WorkSheetLayout, record);
}

QByteArray TSchedaLavoro::toRecord() const
{
    return EncodeCard(WorkSheetFields, WorkSheetLayout, *this);
}

std::optional<bool> FlagTicks(const QString &stored)
{
    const QString text = Trim(stored);
    if (text == YesNo::Si)
        return true;
    if (text == YesNo::No)
        return false;
    return std::nullopt;
}

const QStringList &WorkSheetEditorControls()
{
    static const QStringList controls = [] {
        // Fields before Garanzia become text boxes, the rest check boxes: NumScheda gives
        // txtNumScheda, Saldato gives chkSaldato; the list is built once.
        constexpr int firstFlag = WorkSheetField("Garanzia");
        QStringList names;
        for (int i = 0; i < int(WorkSheetFields.size()); ++i)
            names.append((i < firstFlag ? QStringLiteral("txt") : QStringLiteral("chk"))
                         + QString::fromLatin1(WorkSheetFields[std::size_t(i)].name));
        return names;
    }();
    return controls;
}

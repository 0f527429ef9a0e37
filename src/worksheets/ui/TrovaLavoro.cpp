/*
 * Builds the list window specs of the work sheets: a shared spec reading fixed-size sheet records
 * from the archive that OpenYearArchive opens, which the finder extends with search criteria and
 * its own hand-back to the editor.
 */
#include "worksheets/ui/TrovaLavoro.h"

#include "worksheets/core/WorkSheetLists.h"
#include "worksheets/ui/YearArchive.h"

ListWindowSpec WorkSheetListSpec(const QString &windowClass, const QString &caption,
                                 const QString &printQuestion, const QString &printTitle)
{
    ListWindowSpec config;
    config.windowClass = windowClass;
    config.caption = caption;
    config.archive = &OpenYearArchive;
    config.recordSize = TSchedaLavoro::Size;
    config.fieldSlots = WorkSheetLayout.fieldSlots();
    config.line = &WorkSheetLists::Line;
    // The key is ignored: every chosen sheet is loaded into the editor, decoded from the raw
    // record along with its record number.
    config.handBack = [](const QString &, const QByteArray &record, qint64 number) {
        return std::optional(WorkSheetLists::EditorLoad(TSchedaLavoro::fromRecord(record), number));
    };
    config.printQuestion = printQuestion;
    config.printTitle = printTitle;
    config.printOrientation = PageOrientation::Landscape;
    return config;
}

namespace {

ListWindowSpec FinderSpec()
{
    ListWindowSpec config =
        WorkSheetListSpec(QStringLiteral("TfrmTrovaLavoro"), WorkSheetLists::FinderCaption,
                          WorkSheetLists::FinderPrintQuestion, WorkSheetLists::FinderPrintTitle);
    config.criteria = WorkSheetLists::Criteria();
    // Overrides the shared hand-back, passing the caller key on to WorkSheetLists::FinderHandBack.
    config.handBack = [](const QString &key, const QByteArray &record, qint64 number) {
        return WorkSheetLists::FinderHandBack(key, TSchedaLavoro::fromRecord(record), number);
    };
    return config;
}

}  // namespace

TfrmTrovaLavoro::TfrmTrovaLavoro(QWidget *parent) : ListWindow(FinderSpec(), parent) {}

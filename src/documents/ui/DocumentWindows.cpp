/*
 * Turns a document kind into the settings of its finder, its open-document list and its export
 * window, and gives the open list and the export window their kind. Both list specs start from the
 * base that DocumentListSpec builds, then add what differs: the finder adds its criteria, banner
 * and hand-back, and the open list adds its status filter, archive order and coloured banner.
 * Every hook captures only the kind, so the archive path is read from the editor's lblFile each
 * time a hook runs, not fixed when the spec is built.
 */
#include "documents/ui/DocumentWindows.h"

#include "documents/core/DocumentExport.h"
#include "documents/core/DocumentLists.h"
#include "shared/core/Clock.h"
#include "shared/core/ProgramFolder.h"
#include "shared/core/TextFunctions.h"
#include "shared/ui/Forms.h"
#include "shared/ui/RecordEditor.h"
#include "warehouse/ui/ImportaMagazzino.h"

QString EditorArchive(TTipoDocumento kind)
{
    // The lookup yields null when the editor or its lblFile is missing. The check below turns that
    // into an empty path.
    QWidget *label = Forms::control(KindValues(kind).editorInstance, QStringLiteral("lblFile"));
    return label ? Trim(RecordEditor::textOf(label)) : QString();
}

namespace {

// What the finder and the open list share.
ListWindowSpec DocumentListSpec(TTipoDocumento kind, const QString &windowClass, const QString &caption,
                                const QString &printQuestion, const QString &printTitle)
{
    ListWindowSpec config;
    config.windowClass = windowClass;
    config.caption = caption;
    // The path is read when the list asks for it, so a year changed in the editor after this spec
    // was built is still picked up.
    config.archive = [kind] { return EditorArchive(kind); };
    config.recordSize = TSchedaDocumento::Size;
    config.fieldSlots = DocumentLayout.fieldSlots();
    config.line = [kind](const QByteArray &record) { return DocumentLists::Line(kind, record); };
    config.printQuestion = printQuestion;
    config.printTitle = printTitle;
    config.printOrientation = PageOrientation::Landscape;
    config.fixedSize = QSize(862, 560);
    return config;
}

}  // namespace

ListWindowSpec DocumentFinderSpec(TTipoDocumento kind)
{
    const DocumentKindValues &values = KindValues(kind);
    ListWindowSpec config = DocumentListSpec(kind, values.finderClass, values.finderCaption,
                                             DocumentLists::FinderPrintQuestion, values.finderPrintTitle);
    config.criteria = DocumentLists::Criteria(kind);
    // The banner shows the picture of the editor's command that opens the
    // window.
    config.banner = ListWindowBanner{QStringLiteral("RISULTATI DI RICERCA"), QColor(0x00, 0x00, 0x80),
                                     QStringLiteral("trova.svg")};
    // The caller key and the record number pass through unchanged. FinderHandBack decides from the
    // key what to do with the decoded document.
    config.handBack = [kind](const QString &key, const QByteArray &record, qint64 number) {
        return DocumentLists::FinderHandBack(kind, key, TSchedaDocumento::fromRecord(record), number);
    };
    return config;
}

ListWindowSpec DocumentOpenListSpec(TTipoDocumento kind)
{
    const DocumentKindValues &values = KindValues(kind);
    ListWindowSpec config = DocumentListSpec(kind, values.openListClass, values.openListCaption,
                                             DocumentLists::OpenListPrintQuestion, values.openListCaption);
    config.filter = [kind](const QByteArray &record) { return DocumentLists::IsOpen(kind, record); };
    config.sorted = false;
    config.banner = ListWindowBanner{values.openListBanner, QColor::fromRgba(values.openListBannerColour),
                                     QStringLiteral("sospese.svg")};
    // The key is ignored and the load is always wrapped in an optional, so every double click
    // hands a document back to the editor.
    config.handBack = [kind](const QString &, const QByteArray &record, qint64 number) {
        return std::optional(DocumentLists::EditorLoad(kind, TSchedaDocumento::fromRecord(record), number));
    };
    return config;
}

DocumentOpenList::DocumentOpenList(TTipoDocumento kind, QWidget *parent)
    : ListWindow(DocumentOpenListSpec(kind), parent)
{
}

DocumentExportWindow::DocumentExportWindow(TTipoDocumento kind, QWidget *parent)
    : ExportWindow(DocumentExport::table(kind, [kind] { return EditorArchive(kind); }),
                   KindValues(kind).exportCaption, DocumentExport::helpTopic(kind), parent)
{
    // The object name is the window class without its first letter: a class "TfrmX" gives the name
    // "frmX".
    setObjectName(KindValues(kind).exportClass.mid(1));
}

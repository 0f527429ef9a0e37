/*
 * Builds the quote picker: a first panel asks for a year, and then come the quote finder's
 * settings, reused, working on the archive that the year names. The year goes from txtAnno through
 * OpenYear into the window's own lblFile. The archive hook reads lblFile at each search. The
 * hand-back imports the chosen quote for the caller key that openQuotePicker writes into
 * lblMemory. The panel, its year field and its show hook reach ListWindow together as its first
 * panel.
 */
#include "documents/ui/ImportaPreventivi.h"

#include "documents/core/DocumentLists.h"
#include "documents/ui/DocumentWindows.h"
#include "shared/core/Clock.h"
#include "shared/core/TextFunctions.h"
#include "shared/ui/Accessibility.h"
#include "shared/ui/ApplyDialog.h"
#include "shared/ui/Forms.h"
#include "shared/ui/RecordEditor.h"
#include "worksheets/core/YearBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace QuotePicker = DocumentLists::QuotePicker;

namespace {

constexpr TTipoDocumento Quotes = TTipoDocumento::tdPreventivo;

QLabel *AddLabel(QLayout *layout, const QString &name, const QString &text)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    label->setWordWrap(true);
    layout->addWidget(label);
    return label;
}

// "Apri": a year of four digits names its quote archive and shows the
// criteria; anything else gets the warning and the focus back.
void OpenYear(ListWindow &window)
{
    auto *year = window.findChild<QLineEdit *>(QStringLiteral("txtAnno"));
    // An empty optional means the text is not a year that YearBox accepts; otherwise it is the
    // path of that year's archive with the quote extension.
    const std::optional<QString> archive = YearBox::ArchivePath(year->text(), KindValues(Quotes).extension);
    if (!archive) {
        Messages::warning(YearBox::Warning);
        year->setFocus();
        return;
    }
    // lblFile is made on the panel by MemoryLabel. Since the panel is a child of the window, the
    // window's findChild reaches it here and in PickerArchive.
    window.findChild<QLabel *>(QStringLiteral("lblFile"))->setText(*archive);
    // The criteria replace the panel only after a valid year has been written into lblFile.
    window.leaveFirstPanel();
}

QWidget *BuildYearPanel(ListWindow &window)
{
    auto *panel = new QWidget(&window);
    panel->setObjectName(QStringLiteral("panAnno"));
    auto *layout = new QVBoxLayout(panel);
    layout->addStretch(1);

    QLabel *title = AddLabel(layout, QStringLiteral("lblTitolo"), QuotePicker::Title);
    QFont bold = title->font();
    bold.setBold(true);
    // Integer arithmetic: 8 points give 12, and 9 points give 13, since 13.5 is truncated.
    bold.setPointSize(bold.pointSize() * 3 / 2);
    title->setFont(bold);
    AddLabel(layout, QStringLiteral("lblInfo01"), QuotePicker::Info01);
    AddLabel(layout, QStringLiteral("lblInfo02"), QuotePicker::Info02);
    QLabel *prompt = AddLabel(layout, QStringLiteral("lblInfoAnno"), YearBox::Prompt);

    auto *row = new QHBoxLayout;
    row->addStretch(1);
    QLineEdit *year = YearlyArchiveYearField();
    prompt->setBuddy(year);
    row->addWidget(year);
    QPushButton *open = AddDialogButton(row, QStringLiteral("btnApri"), QStringLiteral("Apri"));
    row->addStretch(1);
    layout->addLayout(row);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    // The search belongs to the criteria: here it shows, never enabled.
    AddDialogButton(buttons, QStringLiteral("btnNoCerca"), QStringLiteral("Cerca"))->setEnabled(false);
    QPushButton *close = AddDialogButton(buttons, QStringLiteral("btnClose"), QStringLiteral("Chiudi"));
    layout->addLayout(buttons);
    layout->addStretch(1);

    Accessibility::MemoryLabel(panel, QStringLiteral("lblFile"));

    // The window is the context object of both connections, so they are dropped when the window is
    // destroyed, and the captured reference is never used after that.
    QObject::connect(open, &QPushButton::clicked, &window, [&window] { OpenYear(window); });
    QObject::connect(close, &QPushButton::clicked, &window, [&window] { window.close(); });
    return panel;
}

FieldSpec YearField()
{
    FieldSpec year;
    year.name = QStringLiteral("txtAnno");
    year.label = YearBox::Prompt;
    year.next = QStringLiteral("btnApri");
    // Four characters, digits only: the same shape OpenYear requires before it accepts the text.
    year.length = 4;
    year.filter = KeyFilter::Digits;
    return year;
}

// Showing the picker proposes the current year.
void ShowYearPanel(ListWindow &window)
{
    auto *year = window.findChild<QLineEdit *>(QStringLiteral("txtAnno"));
    // Today's four-digit year is written over whatever was typed before, and the focus goes to the
    // field so the year can be changed at once.
    year->setText(Clock::today().toString(QStringLiteral("yyyy")));
    year->setFocus();
}

QString PickerArchive(const ListWindow &window)
{
    // This assumes lblFile exists, which holds once BuildYearPanel has run.
    return Trim(window.findChild<QLabel *>(QStringLiteral("lblFile"))->text());
}

ListWindowSpec PickerSpec(const ListWindow *window)
{
    // The criteria, banner, lines and print come from the quote finder. Only the class, the
    // caption, the archive and the hand-back are replaced below.
    ListWindowSpec config = DocumentFinderSpec(Quotes);
    config.windowClass = QuotePicker::WindowClass;
    config.caption = QuotePicker::Caption;
    // The pointer is captured while the window is still being constructed. It is only used when
    // the list reads its archive, after construction has finished.
    config.archive = [window] { return PickerArchive(*window); };
    // The record number is dropped. Import needs only the caller key and the decoded quote.
    config.handBack = [](const QString &key, const QByteArray &record, qint64) {
        return QuotePicker::Import(key, TSchedaDocumento::fromRecord(record));
    };
    // The panel builder, the year field and the show hook are given together so that ListWindow
    // puts the panel before the criteria.
    config.firstPanel = ListWindowFirstPanel{&BuildYearPanel, {YearField()}, &ShowYearPanel};
    return config;
}

}  // namespace

// The list's settings read the archive from the window's own lblFile, once the window
// stands.
TfrmImportaPreventivi::TfrmImportaPreventivi(QWidget *parent) : ListWindow(PickerSpec(this), parent) {}

void TfrmImportaPreventivi::btnApriClick()
{
    // Shares OpenYear with the panel's own Apri connection, so both paths check the year the same
    // way.
    OpenYear(*this);
}

void openQuotePicker(QWidget *opener, const QString &callerKey)
{
    // The caller key is written through showFresh's setup hook on the new picker.
    Forms::showFresh<TfrmImportaPreventivi>(opener, [&](TfrmImportaPreventivi &picker) {
        picker.lblMemory->setText(callerKey);
    });
}

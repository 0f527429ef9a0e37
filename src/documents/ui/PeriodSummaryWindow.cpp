/*
 * Builds the monthly, quarterly and yearly summary windows of a document kind on the list window
 * design, and writes the editor's year into them. SummarySpec gives ListWindow hooks that call
 * back into the window under construction through its pointer: the fill hook runs build, and the
 * choice panel's buttons call btnVisualizzaClick and imgGuidaClick. build is the one path that
 * fills the summary. It clears the list, the search text and the sums, reads the archive under
 * ArchiveGuard, then writes the title, lines, four sums and count line. The year comes from
 * lblAnno, which WriteEditorYear fills, or, in the yearly window, from the editor's txtAnno.
 */
#include "documents/ui/PeriodSummaryWindow.h"

#include "documents/core/DocumentLists.h"
#include "documents/core/SchedaDocumento.h"
#include "documents/ui/DocumentWindows.h"
#include "shared/core/TextFunctions.h"
#include "shared/ui/ArchiveGuard.h"
#include "shared/ui/GlobalWindow.h"
#include "shared/ui/Guida.h"
#include "shared/ui/Messages.h"
#include "shared/ui/Pictures.h"
#include "shared/ui/RecordEditor.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using PeriodSummary::Period;

namespace {

// The help and exit pictures under the choice.
constexpr int kChoicePicture = 32;

// panSelezione: the month or quarter to sum, the year the editor has open,
// "Visualizza", and the two pictures that close the window and open help.
// Built while the list window stands up, before the summary window does:
// the buttons call the summary window's handlers once it is up.
QWidget *BuildChoicePanel(ListWindow &list, Period period, PeriodSummaryWindow *window)
{
    auto *panel = new QWidget(&list);
    panel->setObjectName(QStringLiteral("panSelezione"));
    auto *layout = new QVBoxLayout(panel);
    layout->addStretch(1);

    auto *prompt = new QLabel(PeriodSummary::ChoicePrompt(period));
    prompt->setObjectName(QStringLiteral("lblApri"));
    prompt->setAlignment(Qt::AlignCenter);
    layout->addWidget(prompt);

    auto *row = new QHBoxLayout;
    row->addStretch(1);
    auto *choice = new QComboBox;
    choice->setObjectName(QStringLiteral("cboSelezione"));
    choice->addItems(PeriodSummary::Items(period));
    choice->setAccessibleName(prompt->text());
    QFont large = choice->font();
    large.setPointSizeF(large.pointSizeF() * 1.5);
    choice->setFont(large);
    prompt->setBuddy(choice);
    row->addWidget(choice);
    auto *year = new QLabel(QStringLiteral("ANNO"));
    year->setObjectName(QStringLiteral("lblAnno"));
    QFont largeBold = year->font();
    largeBold.setBold(true);
    largeBold.setPointSizeF(largeBold.pointSizeF() * 2);
    year->setFont(largeBold);
    row->addWidget(year);
    auto *show = new QPushButton(QStringLiteral("Visualizza"));
    show->setObjectName(QStringLiteral("btnVisualizza"));
    show->setAutoDefault(false);
    // The captured pointer is used only on a click, after the summary window's constructor has
    // finished. It must not be used while the panel is being built, because the window is not yet
    // complete then.
    QObject::connect(show, &QPushButton::clicked, &list, [window] { window->btnVisualizzaClick(); });
    row->addWidget(show);
    row->addStretch(1);
    layout->addLayout(row);

    auto *pictures = new QHBoxLayout;
    pictures->addStretch(1);
    QPushButton *help = Pictures::button(QStringLiteral("icoGuida"), QStringLiteral("guida.svg"),
                                         QStringLiteral("Guida"), kChoicePicture);
    QObject::connect(help, &QPushButton::clicked, &list, [window] { window->imgGuidaClick(); });
    pictures->addWidget(help);
    QPushButton *exit = Pictures::button(QStringLiteral("icoEsci"), QStringLiteral("esci.svg"),
                                         QStringLiteral("Esci"), kChoicePicture);
    // Exit closes the list window itself, with no check.
    QObject::connect(exit, &QPushButton::clicked, &list, &QWidget::close);
    pictures->addWidget(exit);
    pictures->addStretch(1);
    layout->addLayout(pictures);
    layout->addStretch(1);
    return panel;
}

// Showing the choice selects the first month or quarter.
void ShowChoicePanel(PeriodSummaryWindow &window)
{
    // Index 0 is the first item of PeriodSummary::Items, reselected each time the panel is shown.
    window.cboSelezione->setCurrentIndex(0);
    window.cboSelezione->setFocus();
}

ListWindowSpec SummarySpec(TTipoDocumento kind, Period period, PeriodSummaryWindow *window)
{
    ListWindowSpec config;
    config.windowClass = PeriodSummary::WindowClass(kind, period);
    config.caption = PeriodSummary::Caption(kind, period);
    // The archive is read from the editor each time the summary is built, not copied into the
    // window.
    config.archive = [kind] { return EditorArchive(kind); };
    config.recordSize = TSchedaDocumento::Size;
    config.line = [kind](const QByteArray &record) { return DocumentLists::Line(kind, record); };
    config.sorted = false;
    config.lineFontSize = 12;
    config.emptyListBox = MessageKind::Information;
    config.printQuestion = PeriodSummary::PrintQuestion;
    config.printOrientation = PageOrientation::Landscape;
    config.maximised = true;
    // build's result goes back to the list, so a failed read reports false to it.
    config.fill = [window](ListWindow &) { return window->build(); };
    // The yearly summary is built as it is shown; the others on "Visualizza".
    config.fillOnShow = period == Period::Year;
    // The yearly window gets no first panel, so cboSelezione and lblAnno are never made there and
    // stay null.
    if (period != Period::Year) {
        config.firstPanel = ListWindowFirstPanel{
            [period, window](ListWindow &list) { return BuildChoicePanel(list, period, window); },
            {},
            [window](ListWindow &) { ShowChoicePanel(*window); },
        };
    }

    ListWindowSummary summary;
    summary.titleCaption = PeriodSummary::TitleCaption;
    summary.title = PeriodSummary::DesignTitle(kind, period);
    for (const PeriodSummary::SumLabel &sum : PeriodSummary::SumLabels())
        summary.sums.append({sum.control, sum.caption, sum.printed, PeriodSummary::UnbuiltSum});
    summary.count = PeriodSummary::CountLine(kind, 0);
    config.printText = QStringLiteral("Stampa riepilogo");
    config.closeName = QStringLiteral("btnEsci");
    config.closeText = QStringLiteral("Esci");
    summary.helpCaption = QStringLiteral("Guida");
    summary.help = [window](ListWindow &) { window->imgGuidaClick(); };
    config.summary = summary;
    return config;
}

}  // namespace

// The hooks of the list's settings reach the window once it stands.
PeriodSummaryWindow::PeriodSummaryWindow(TTipoDocumento kind, Period period, QWidget *parent)
    : ListWindow(SummarySpec(kind, period, this), parent), m_kind(kind), m_period(period)
{
    setObjectName(PeriodSummary::WindowClass(kind, period).mid(1));
    // In the yearly window there is no choice panel, so both lookups give null.
    cboSelezione = findChild<QComboBox *>(QStringLiteral("cboSelezione"));
    lblAnno = findChild<QLabel *>(QStringLiteral("lblAnno"));
}

QString PeriodSummaryWindow::year() const
{
    // Only the monthly and quarterly windows have lblAnno. The yearly one reads the editor's
    // txtAnno at each call and gets an empty year when the editor or the field is missing.
    if (lblAnno)
        return Trim(lblAnno->text());
    QWidget *year = Forms::control(KindValues(m_kind).editorInstance, QStringLiteral("txtAnno"));
    return year ? Trim(RecordEditor::textOf(year)) : QString();
}

bool PeriodSummaryWindow::build()
{
    // The list, the search text and the sums are cleared before the read, so a failed read leaves
    // an empty list and unbuilt sums, while the title and the count line keep their old text.
    setLines({});
    txtTrova->clear();
    const QList<PeriodSummary::SumLabel> &sums = PeriodSummary::SumLabels();
    for (const PeriodSummary::SumLabel &sum : sums)
        findChild<QLabel *>(sum.control)->setText(PeriodSummary::UnbuiltSum);

    const QString yearText = year();
    bool isNumber = false;
    // Text that is not a whole number, an empty year for one, leaves isNumber false, and Build
    // then receives year 0.
    const int yearNumber = yearText.toInt(&isNumber);
    // Without a combo (the yearly window), the index is 0 and the item is empty. MonthsOf chooses
    // the months from the period and the index.
    const int index = cboSelezione ? cboSelezione->currentIndex() : 0;
    const QString item = cboSelezione ? cboSelezione->currentText() : QString();
    const QString archive = EditorArchive(m_kind);

    PeriodSummary::Summary summary;
    // run reports a failed read as an error and returns false. summary is then left unused.
    const bool read = ArchiveGuard::run(ArchiveFailureReport::Error, [&] {
        summary = PeriodSummary::Build(archive, m_kind, PeriodSummary::MonthsOf(m_period, index),
                                       isNumber ? yearNumber : 0);
    });
    if (!read)
        return false;

    // The title changes only when the summary says it is dated; otherwise the previous title
    // stays.
    if (summary.dated)
        titTipologia->setText(PeriodSummary::Title(m_kind, m_period, item, yearText));
    // The count is taken before the lines are moved into the list.
    const qsizetype count = summary.lines.size();
    setLines(std::move(summary.lines));
    // The values must follow the order of SumLabels: taxable, VAT, exempt, total. The loop indexes
    // this array by the labels' position, so there may be at most four labels.
    const double values[] = {summary.sums.taxable, summary.sums.vat, summary.sums.exempt, summary.sums.total};
    for (qsizetype i = 0; i < sums.size(); ++i)
        findChild<QLabel *>(sums[i].control)->setText(PeriodSummary::SumText(values[i]));
    panInfo->setText(PeriodSummary::CountLine(m_kind, count));

    // An empty warning means every document was taken into the summary.
    const QString warning = PeriodSummary::Warning(summary);
    if (!warning.isEmpty()) {
        // Over the summary, once it is on screen.
        QMetaObject::invokeMethod(
            this, [warning] { Messages::warning(warning); }, Qt::QueuedConnection);
    }
    return true;
}

void PeriodSummaryWindow::btnVisualizzaClick()
{
    // The choice panel is left only after a successful build. A failed read keeps it, so another
    // period or a retry is possible.
    if (build())
        leaveFirstPanel();
}

void PeriodSummaryWindow::imgGuidaClick()
{
    ShowHelp(this, PeriodSummary::Help(m_kind));
}

void WriteEditorYear(QWidget *editor, PeriodSummaryWindow &window)
{
    // The yearly window has no lblAnno, so nothing is written into it. A null editor writes
    // nothing either.
    if (!window.lblAnno || !editor)
        return;
    // ensureBuilt runs before the lookup, so findChild searches the editor's controls after it has
    // been built.
    if (auto *global = qobject_cast<GlobalWindow *>(editor))
        global->ensureBuilt();
    QWidget *year = editor->findChild<QWidget *>(QStringLiteral("txtAnno"));
    // If the editor has no txtAnno, lblAnno is left empty, and build then passes year 0.
    window.lblAnno->setText(year ? Trim(RecordEditor::textOf(year)) : QString());
}

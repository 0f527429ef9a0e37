#include "statistics/ui/IncomeChartWindow.h"

#include "shared/core/Clock.h"
#include "shared/core/ProgramFolder.h"
#include "shared/core/TextFunctions.h"
#include "shared/ui/Accessibility.h"
#include "shared/ui/ArchiveGuard.h"
#include "shared/ui/CardPrint.h"
#include "shared/ui/FieldBehaviour.h"
#include "shared/ui/Guida.h"
#include "shared/ui/HintLine.h"
#include "shared/ui/Messages.h"
#include "shared/ui/Pictures.h"
#include "shared/ui/WindowFont.h"
#include "statistics/ui/ChartView.h"
#include "worksheets/core/YearBox.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

using namespace Qt::StringLiterals;

const QString IncomeChartWindow::PrintQuestion = u"Si vuole stampare il presente grafico statistico?"_s;
const QString IncomeChartWindow::Rigo05 =
    u"Servirsi dei pulsanti in calce per visualizzare il tipo di grafico desiderato e per mandarlo in stampa."_s;
const QString IncomeChartWindow::HintDesign = u"Grafico statistico delle vendite annuali."_s;

namespace {

// The colour of each month's point, January first.
constexpr std::array<quint32, MonthlyIncome::Months> MonthColours = {
    0xFFFF0000,  // red
    0xFF0000FF,  // blue
    0xFFFFFFFF,  // white
    0xFFFF00FF,  // fuchsia
    0xFFC0DCC0,  // money green
    0xFFFFFF00,  // yellow
    0xFF00FF00,  // lime
    0xFFC0C0C0,  // silver
    0xFFF0FBFF,  // pale blue
    0xFF87CEEB,  // sky blue
    0xFF800000,  // maroon
    0xFF008000,  // green
};

const HintLine::Table Hints = {
    {u"btnTorta"_s, u"Visualizza le statistiche degli incassi sotto forma di grafico a torta tridimensionale."_s},
    {u"btnBarre"_s, u"Visualizza le statistiche degli incassi sotto forma di grafico a barre tridimensionali."_s},
    {u"btnStampa"_s, u"Stampa il grafico corrente."_s},
    {u"btnEsci"_s, u"Esci da questo ambiente di lavoro."_s},
    {u"cmdGuida"_s, u"Visualizza la pagina della guida sensibile al contesto."_s},
};

QLabel *AddLabel(QBoxLayout *layout, const QString &name, const QString &text)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    label->setWordWrap(true);
    layout->addWidget(label);
    return label;
}

}  // namespace

IncomeChartWindow::IncomeChartWindow(IncomeChartKind kind, QWidget *parent)
    : GlobalWindow(parent), m_kind(std::move(kind))
{
    Q_INIT_RESOURCE(StatsPictures);
    setWindowTitle(m_kind.caption);
    maximiseOnShowing();
}

void IncomeChartWindow::buildControls()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(buildYearPanel(), 1);
    layout->addWidget(buildChartPanel(), 1);
    panContainer->hide();

    FieldBehaviour::install(this, QString::fromLatin1(metaObject()->className()),
                            {{.name = u"txtAnno"_s,
                              .label = YearBox::Prompt,
                              .next = u"btnApri"_s,
                              .length = 4,
                              .filter = KeyFilter::Digits}});
    HintLine::install(this, panInfo, Hints);
}

QPushButton *IncomeChartWindow::pictureButton(const QString &name, const QString &resource, const QString &does,
                                              int size)
{
    // A picture never takes the focus, so the year keeps it while one is
    // clicked; the statistics' own pictures lie with the area's resources.
    QPushButton *button = Pictures::button(name, QString(), does, size);
    button->setIcon(QIcon(resource));
    return button;
}

QPushButton *IncomeChartWindow::commandButton(const QString &name, const QString &text)
{
    auto *button = new QPushButton(text);
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->setAccessibleName(text);
    button->setMinimumHeight(36);
    return button;
}

QWidget *IncomeChartWindow::buildYearPanel()
{
    panAvvio = new QWidget(this);
    panAvvio->setObjectName(u"panAvvio"_s);
    auto *layout = new QVBoxLayout(panAvvio);
    layout->addStretch(1);

    auto *band = new QLabel;
    band->setObjectName(u"imgGrafico"_s);
    band->setPixmap(QIcon(u":/statistics/grafico.svg"_s).pixmap(96, 96));
    band->setAlignment(Qt::AlignCenter);
    layout->addWidget(band);

    QLabel *prompt = AddLabel(layout, u"lblApri"_s, YearBox::Prompt);
    prompt->setAlignment(Qt::AlignCenter);
    prompt->setFont(VerdanaFont(16));

    auto *row = new QHBoxLayout;
    row->addStretch(1);
    txtAnno = new QLineEdit;
    txtAnno->setObjectName(u"txtAnno"_s);
    txtAnno->setFont(VerdanaFont(28, true));
    txtAnno->setAlignment(Qt::AlignCenter);
    txtAnno->setFixedWidth(QFontMetrics(txtAnno->font()).horizontalAdvance(u"000000"_s));
    prompt->setBuddy(txtAnno);
    row->addWidget(txtAnno);
    QPushButton *open = commandButton(u"btnApri"_s, u"Apri"_s);
    connect(open, &QPushButton::clicked, this, &IncomeChartWindow::btnApriClick);
    row->addWidget(open);
    row->addStretch(1);
    layout->addLayout(row);

    auto *pictures = new QHBoxLayout;
    pictures->addStretch(1);
    QPushButton *help = pictureButton(u"imgGuida"_s, u":/statistics/guida.svg"_s, u"Guida"_s, 48);
    connect(help, &QPushButton::clicked, this, &IncomeChartWindow::imgGuidaClick);
    pictures->addWidget(help);
    pictures->addSpacing(48);
    QPushButton *exit = pictureButton(u"imgEsci"_s, u":/statistics/esci.svg"_s, u"Esci"_s, 48);
    connect(exit, &QPushButton::clicked, this, &IncomeChartWindow::imgEsciClick);
    pictures->addWidget(exit);
    pictures->addStretch(1);
    layout->addLayout(pictures);
    layout->addStretch(2);

    lblFile = Accessibility::MemoryLabel(panAvvio, u"lblFile"_s, u"FilePath"_s);
    for (int m = 0; m < MonthlyIncome::Months; ++m)
        holders[std::size_t(m)] = Accessibility::MemoryLabel(panAvvio, MonthlyIncome::HolderNames[std::size_t(m)]);
    return panAvvio;
}

QWidget *IncomeChartWindow::buildChartPanel()
{
    panContainer = new QWidget(this);
    panContainer->setObjectName(u"panContainer"_s);
    auto *layout = new QVBoxLayout(panContainer);
    layout->setContentsMargins(12, 8, 12, 0);

    auto *heading = new QHBoxLayout;
    auto *picture = new QLabel;
    picture->setObjectName(u"imgFattura"_s);
    picture->setPixmap(QIcon(m_kind.picture).pixmap(56, 56));
    heading->addWidget(picture);
    auto *texts = new QVBoxLayout;
    lblTitolo = AddLabel(texts, u"lblTitolo"_s, m_kind.designTitle);
    lblTitolo->setFont(VerdanaFont(20, true));
    lblTitolo->setStyleSheet(u"QLabel { color: #6a5acd; }"_s);  // slate blue
    AddLabel(texts, u"lblRigo04"_s, m_kind.rigo04);
    AddLabel(texts, u"lblRigo05"_s, Rigo05);
    heading->addLayout(texts, 1);
    QPushButton *help = pictureButton(u"cmdGuida"_s, u":/statistics/guida.svg"_s, u"Guida"_s, 40);
    connect(help, &QPushButton::clicked, this, &IncomeChartWindow::imgGuidaClick);
    heading->addWidget(help, 0, Qt::AlignTop);
    layout->addLayout(heading);

    ChartStats = new TChartView;
    layout->addWidget(ChartStats, 1);
    ChartStats->setType(m_type);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    const std::pair<QString, QString> commands[] = {
        {u"btnTorta"_s, u"Visualizza grafico a torta"_s},
        {u"btnBarre"_s, u"Visualizza grafico a barre"_s},
        {u"btnStampa"_s, u"Stampa grafico"_s},
        {u"btnEsci"_s, u"Esci"_s},
    };
    const std::array<void (IncomeChartWindow::*)(), 4> clicks = {
        &IncomeChartWindow::btnTortaClick, &IncomeChartWindow::btnBarreClick, &IncomeChartWindow::btnStampaClick,
        &IncomeChartWindow::btnEsciClick};
    for (std::size_t i = 0; i < clicks.size(); ++i) {
        QPushButton *button = commandButton(commands[i].first, commands[i].second);
        button->setMinimumWidth(200);
        connect(button, &QPushButton::clicked, this, clicks[i]);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    layout->addLayout(buttons);

    panInfo = new QLabel(HintDesign);
    panInfo->setObjectName(u"panInfo"_s);
    panInfo->setFont(WindowFont({u"Tahoma"_s, u"Liberation Sans"_s}, 14));
    panInfo->setStyleSheet(u"QLabel { padding: 4px 8px; }"_s);
    panInfo->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    layout->addWidget(panInfo);
    return panContainer;
}

const IncomeChart &IncomeChartWindow::chart() const
{
    ensureBuilt();
    return ChartStats->chart();
}

void IncomeChartWindow::FormShow()
{
    txtAnno->setText(Clock::today().toString(u"yyyy"_s));
    ChartStats->clearPoints();
    panContainer->hide();
    panAvvio->show();
    txtAnno->setFocus();
}

void IncomeChartWindow::btnApriClick()
{
    ensureBuilt();
    const QString text = txtAnno->text();
    // Four digits exactly: a pasted "../x" is four characters too, and
    // would name an archive outside the program folder.
    if (!YearBox::Accepts(text)) {
        Messages::warning(YearBox::Warning);
        txtAnno->setFocus();
        return;
    }
    const QString year = Trim(text);
    lblFile->setText(ProgramFolder::file(year + m_kind.extension));
    lblTitolo->setText(m_kind.titlePrefix + year + u'.');
    for (QLabel *holder : holders)
        holder->setText(u"0"_s);

    MonthlyIncome::Result count;
    const bool counted = ArchiveGuard::run(ArchiveFailureReport::Error, [&] {
        count = MonthlyIncome::CountArchive(Trim(lblFile->text()), year.toInt());
    });
    if (!counted) {
        txtAnno->setFocus();
        return;
    }

    // The chart is filled from the holders.
    std::vector<ChartPoint> points;
    for (int m = 0; m < MonthlyIncome::Months; ++m) {
        const auto month = std::size_t(m);
        holders[month]->setText(count.holders[month]);
        points.push_back(ChartPoint{TextToNumber(holders[month]->text()).value_or(0),
                                    MonthlyIncome::MonthNames[month], MonthColours[month]});
    }
    ChartStats->setType(m_type);
    ChartStats->setPoints(std::move(points));
    ChartStats->show();
    panAvvio->hide();
    panContainer->show();

    const QString warning = count.warning();
    if (!warning.isEmpty())
        Messages::warning(warning);
}

void IncomeChartWindow::setType(ChartType type)
{
    ensureBuilt();
    m_type = type;
    ChartStats->setType(type);
}

void IncomeChartWindow::btnTortaClick()
{
    setType(ChartType::Pie);
}

void IncomeChartWindow::btnBarreClick()
{
    setType(ChartType::Bars);
}

void IncomeChartWindow::btnStampaClick()
{
    ensureBuilt();
    const IncomeChart chart = ChartStats->chart();
    // The page carries the chart as on screen, drawn anew at the printer's
    // resolution across a landscape page, whatever the dialog chose.
    CardPrint::printWithCopies(this, PrintQuestion, PageOrientation::Landscape, [chart](Canvas &canvas) {
        DrawIncomeChart(canvas, QRectF(0, 0, canvas.pageWidth(), canvas.pageHeight()), chart);
    });
}

void IncomeChartWindow::imgGuidaClick()
{
    ShowHelp(this, HelpTopic::Statistiche);
}

void IncomeChartWindow::btnEsciClick()
{
    close();
}

void IncomeChartWindow::imgEsciClick()
{
    close();
}

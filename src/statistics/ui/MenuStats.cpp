/*
 * Builds the statistics menu and decides where closing it leads. The constructor creates the
 * hidden lblMemory holding "avvio". buildControls lays out the title band, the instruction, the
 * two choice buttons and the help and exit pictures. A choice button writes its key into lblMemory
 * and then closes the menu. FormClose trims that key and hands over to the window of the first
 * matching route. The exit picture closes without writing, so it follows whatever key already
 * stands.
 */
#include "statistics/ui/MenuStats.h"

#include "shared/core/TextFunctions.h"
#include "shared/ui/Accessibility.h"
#include "shared/ui/Forms.h"
#include "shared/ui/Guida.h"
#include "shared/ui/WindowFont.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TfrmMenuStats *frmMenuStats = nullptr;

const QString TfrmMenuStats::Istruzione = u"Premere il pulsante relativo al tipo di statistiche da visualizzare."_s;

namespace {

// Where closing the menu leads, by the trimmed key in lblMemory, compared
// exactly and in this order.
struct Route {
    QStringView key;
    QStringView window;
};
// Keys are compared with == and are case-sensitive, so "Avvio" matches no route and reaches the
// fallback at the end of FormClose.
constexpr Route routes[] = {
    {u"avvio", Forms::startMenu},
    {u"ricevute", u"frmStatisticheRic"},
    {u"fatture", u"frmStatistiche"},
};

// A flat 48×48 icon button whose tooltip and accessible name are the same text.
QPushButton *Picture(const QString &name, const QString &resource, const QString &does)
{
    auto *button = new QPushButton;
    button->setObjectName(name);
    button->setFlat(true);
    button->setIcon(QIcon(resource));
    button->setIconSize(QSize(48, 48));
    button->setToolTip(does);
    button->setAccessibleName(does);
    button->setCursor(Qt::PointingHandCursor);
    // Keyboard focus never lands on it, so Tab moves only between the two choice buttons.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

}  // namespace

TfrmMenuStats::TfrmMenuStats(QWidget *parent) : GlobalWindow(parent)
{
    // Registers the StatsPictures resources so that the ":/statistics/..." pictures used in
    // buildControls load.
    Q_INIT_RESOURCE(StatsPictures);
    setWindowTitle(u" Tecnodesk - Statistiche incassi annuali"_s);
    maximiseOnShowing();
    // The key is there from the start, whether or not the menu was ever
    // put up.
    lblMemory = Accessibility::MemoryLabel(this, u"lblMemory"_s, u"avvio"_s);
}

void TfrmMenuStats::buildControls()
{
    // One 16-point font is shared by the instruction and both choice buttons.
    const QFont verdana = VerdanaFont(16);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 24);

    auto *band = new QHBoxLayout;
    auto *picture = new QLabel;
    picture->setObjectName(u"imgTitolo"_s);
    picture->setPixmap(QIcon(u":/statistics/grafico.svg"_s).pixmap(96, 96));
    band->addWidget(picture);
    auto *title = new QLabel(u"Statistiche incassi annuali"_s);
    title->setObjectName(u"lblTitolo"_s);
    title->setFont(VerdanaFont(26, true));
    title->setStyleSheet(u"QLabel { color: #6a5acd; }"_s);
    band->addWidget(title, 1);
    layout->addLayout(band);
    // Spare height is split one part here and two parts below the buttons: with 300 spare pixels,
    // 100 go above the instruction and 200 below.
    layout->addStretch(1);

    auto *instruction = new QLabel(Istruzione);
    instruction->setObjectName(u"lblIstruzione"_s);
    instruction->setFont(verdana);
    instruction->setAlignment(Qt::AlignCenter);
    instruction->setWordWrap(true);
    layout->addWidget(instruction);
    layout->addSpacing(24);

    // The lambda captures layout and verdana by reference, which holds because it runs only inside
    // buildControls.
    const auto addChoice = [&](const QString &name, const QString &text, void (TfrmMenuStats::*click)()) {
        auto *button = new QPushButton(text);
        button->setObjectName(name);
        button->setFont(verdana);
        button->setAccessibleName(text);
        button->setAutoDefault(false);
        button->setMinimumSize(360, 56);
        connect(button, &QPushButton::clicked, this, click);
        layout->addWidget(button, 0, Qt::AlignHCenter);
        layout->addSpacing(16);
    };
    addChoice(u"btnStatsRicevute"_s, u"Statistiche ricevute emesse"_s, &TfrmMenuStats::btnStatsRicevuteClick);
    addChoice(u"btnStatsFatture"_s, u"Statistiche fatture emesse"_s, &TfrmMenuStats::btnStatsFattureClick);
    layout->addStretch(2);

    auto *bottom = new QHBoxLayout;
    QPushButton *help = Picture(u"imgGuida"_s, u":/statistics/guida.svg"_s, u"Guida"_s);
    connect(help, &QPushButton::clicked, this, &TfrmMenuStats::imgGuidaClick);
    bottom->addWidget(help);
    bottom->addStretch(1);
    QPushButton *exit = Picture(u"imgEsci"_s, u":/statistics/esci.svg"_s, u"Esci"_s);
    connect(exit, &QPushButton::clicked, this, &TfrmMenuStats::imgEsciClick);
    bottom->addWidget(exit);
    layout->addLayout(bottom);
}

// The key is written before close() so that FormClose, run on closing, routes by this choice and
// not by the earlier "avvio".
void TfrmMenuStats::chooseChart(const QString &key)
{
    lblMemory->setText(key);
    close();
}

void TfrmMenuStats::btnStatsRicevuteClick()
{
    chooseChart(u"ricevute"_s);
}

void TfrmMenuStats::btnStatsFattureClick()
{
    chooseChart(u"fatture"_s);
}

void TfrmMenuStats::imgEsciClick()
{
    close();
}

void TfrmMenuStats::imgGuidaClick()
{
    ShowHelp(this, HelpTopic::Statistiche);
}

// Example: a label holding " fatture " trims to "fatture", passes over "avvio" and "ricevute", and
// hands over to frmStatistiche.
void TfrmMenuStats::FormClose()
{
    const QString key = Trim(lblMemory->text());
    for (const Route &route : routes) {
        if (key == route.key) {
            handOverTo(route.window);
            return;
        }
    }
    // Any other key returns to the start menu as well: hiding the menu with
    // nothing shown in its place would leave the program running with no
    // window and no way to end it.
    handOverTo(Forms::startMenu);
}

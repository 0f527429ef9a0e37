/*
 * Shows the warehouse inventory for the type filter typed in the inventory menu. The constructor
 * gives ListWindow a spec whose take callback feeds each archive record, with a running record
 * number, to the window's own Inventory::Fill, and whose print callbacks read the type and total
 * labels. A show the program asks for calls fillInventory, which starts a new fill and lets
 * ListWindow read the archive; only when that reading finishes does it write the fill's total and
 * count under the list. Closing the window hides the menu's wait line.
 */
#include "warehouse/ui/Riepilogo.h"

#include "warehouse/core/ItemLists.h"
#include "warehouse/ui/MenuRiepilogo.h"
#include "shared/ui/Accessibility.h"
#include "shared/ui/Forms.h"
#include "shared/ui/Guida.h"
#include "shared/ui/Pictures.h"
#include "shared/ui/RecordEditor.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// Object name of the inventory menu, through which both the filter field and the wait line are
// looked up.
const QString kMenu = QStringLiteral("frmMenuRiepilogo");

// The help picture at the foot, as tall as the buttons.
constexpr int kHelpPicture = 24;

QLabel *AddLabel(QLayout *layout, const QString &name, const QString &text)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    layout->addWidget(label);
    return label;
}

// Over the find text: the type the inventory is of.
QWidget *BuildTypeRow(ListWindow &window)
{
    auto *row = new QWidget(&window);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    QLabel *caption = AddLabel(layout, QStringLiteral("lblTipologia"), QStringLiteral("Tipologia selezionata:"));
    // Left empty here; fillInventory writes the fill's type title into it each time the list is
    // refilled.
    QLabel *type = AddLabel(layout, QStringLiteral("titTipologia"), QString());
    QFont bold = type->font();
    bold.setBold(true);
    type->setFont(bold);
    Accessibility::ReadWithCaption(*type, caption->text(), QString());
    caption->setBuddy(type);
    layout->addStretch();
    return row;
}

// Under the list: the total value, the count line and the help.
QWidget *BuildTotalRow(ListWindow &window)
{
    auto *part = new QWidget(&window);
    auto *layout = new QVBoxLayout(part);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *total = new QHBoxLayout;
    total->addStretch();
    QLabel *caption = AddLabel(total, QStringLiteral("infValore"), QStringLiteral("Valore totale:"));
    // Shows 0,00 until a fill completes; fillInventory resets it to the same text before each
    // filling.
    QLabel *value = AddLabel(total, QStringLiteral("lblTotale"), QStringLiteral("0,00"));
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value->setMinimumWidth(160);
    QFont bold = value->font();
    bold.setBold(true);
    value->setFont(bold);
    Accessibility::ReadWithCaption(*value, caption->text(), QString());
    caption->setBuddy(value);
    layout->addLayout(total);

    auto *bottom = new QHBoxLayout;
    AddLabel(bottom, QStringLiteral("panInfo"), QStringLiteral("Il presente inventario contiene 0 articoli."));
    bottom->addStretch();
    bottom->addWidget(Pictures::button(QStringLiteral("imgGuida"), QStringLiteral("guida.svg"),
                                       QStringLiteral("Guida"), kHelpPicture));
    layout->addLayout(bottom);
    return part;
}

// The filter typed in the menu, as typed; empty when there is no menu.
QString MenuFilter()
{
    // Null when the menu is not open, which gives an empty filter and so the inventory of every
    // item.
    QWidget *field = Forms::control(kMenu, QStringLiteral("txtTipologia"));
    return field ? RecordEditor::textOf(field) : QString();
}

}  // namespace

TfrmRiepilogo::TfrmRiepilogo(QWidget *parent)
    : ListWindow(
          [this] {
              ListWindowSpec config;
              config.windowClass = QStringLiteral("TfrmRiepilogo");
              config.caption = QStringLiteral(" Tecnodesk - Inventario Merce");
              config.fixedSize = QSize(920, 640);
              config.archive = [] { return TSchedaArticolo::FileName; };
              config.recordSize = TSchedaArticolo::Size;
              config.fieldSlots = ItemLayout.fieldSlots();
              config.line = &Inventory::Line;
              // The fill of the window's own inventory counts and sums each
              // record it takes.
              config.take = [this](const QByteArray &record) { return m_fill->take(record, ++m_position); };
              config.skipped = ItemLists::SkippedRecords();
              // ListWindow does not fill on its own showing; showEvent calls fillInventory
              // instead, so the fill and the record number are reset before each reading.
              config.fillOnShow = false;
              config.emptyListBox = MessageKind::Information;
              config.printQuestion = Inventory::kPrintQuestion;
              // Read at print time, so the printout carries the type and total the window shows at
              // that moment.
              config.printTitleNow = [this] { return Inventory::PrintTitle(titTipologia->text()); };
              config.printTotals = [this] { return QStringList{Inventory::PrintedTotal(lblTotale->text())}; };
              config.resultsAbove = ListWindowPart{&BuildTypeRow, {}};
              config.resultsBelow = ListWindowPart{&BuildTotalRow, {}};
              config.printText = QStringLiteral("Stampa inventario");
              config.closeName = QStringLiteral("btnEsci");
              config.closeText = QStringLiteral("Esci");
              return config;
          }(),
          parent)
{
    // Found by the object names BuildTypeRow and BuildTotalRow gave them, which must stay in step
    // with these strings.
    lblTipologia = findChild<QLabel *>(QStringLiteral("lblTipologia"));
    titTipologia = findChild<QLabel *>(QStringLiteral("titTipologia"));
    infValore = findChild<QLabel *>(QStringLiteral("infValore"));
    lblTotale = findChild<QLabel *>(QStringLiteral("lblTotale"));
    panInfo = findChild<QLabel *>(QStringLiteral("panInfo"));
    imgGuida = findChild<QPushButton *>(QStringLiteral("imgGuida"));
    connect(imgGuida, &QPushButton::clicked, this, &TfrmRiepilogo::imgGuidaClick);
}

void TfrmRiepilogo::showEvent(QShowEvent *event)
{
    ListWindow::showEvent(event);
    // Shows the window system delivers on its own, such as restoring a minimised window, leave the
    // list as it is; only shows the program asks for refill it.
    if (!event->spontaneous())
        fillInventory();
}

// The inventory of the menu's filter as the archive holds it now. A failure
// of the archive ends the filling silently: the lines read so far stay, the
// total and the count are not shown.
void TfrmRiepilogo::fillInventory()
{
    // A new fill drops the counts and sums of any earlier filling; with the position back at 0,
    // take's pre-increment numbers the first record 1 and the second 2.
    m_fill.emplace(MenuFilter());
    m_position = 0;
    titTipologia->setText(m_fill->typeTitle());
    lblTotale->setText(QStringLiteral("0,00"));
    if (fillList()) {
        lblTotale->setText(m_fill->totalText());
        panInfo->setText(m_fill->countLine());
    }
    txtTrova->setFocus();
}

void TfrmRiepilogo::done(int result)
{
    // The menu keeps its wait line up after a press that became a click, so it is hidden here once
    // the inventory closes; if the menu's label is not found, nothing happens.
    ListWindow::done(result);
    if (auto *wait = Forms::control<QLabel>(kMenu, QStringLiteral("lblAttendere")))
        wait->hide();
}

void TfrmRiepilogo::imgGuidaClick()
{
    ShowHelp(this, HelpTopic::Inventario);
}

#include "warehouse/ui/Giacenza.h"

#include "shared/core/TextFunctions.h"
#include "shared/ui/ApplyDialog.h"
#include "shared/ui/FieldBehaviour.h"
#include "shared/ui/FixedWindow.h"
#include "shared/ui/Forms.h"
#include "shared/ui/RecordEditor.h"
#include "warehouse/core/StockAdjustment.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TfrmGiacenza::TfrmGiacenza(QWidget *parent) : QDialog(parent)
{
    FixedWindow::Apply(*this);
    setObjectName(u"frmGiacenza"_s);
    setWindowTitle(u" Aggiornamento giacenza"_s);

    const auto edit = [this](const QString &name) {
        auto *field = new QLineEdit(this);
        field->setObjectName(name);
        // Room for the fifteen digits a stock may have.
        field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QString(17, u'0')));
        return field;
    };
    txtGiacenza = edit(u"txtGiacenza"_s);
    txtAggiunta = edit(u"txtAggiunta"_s);
    txtTotale = edit(u"txtTotale"_s);
    txtTotale->setReadOnly(true);

    auto *stockLabel = new QLabel(u"Giacenza attuale:"_s, this);
    stockLabel->setBuddy(txtGiacenza);
    lblAggiunta = new QLabel(StockAdjustment::kAdd, this);
    lblAggiunta->setObjectName(u"lblAggiunta"_s);
    // The quantity is announced by whatever its caption says now.
    lblAggiunta->setBuddy(txtAggiunta);

    btnTotale = DialogButton(u"btnTotale"_s, u"Calcola totale"_s, this);
    btnAggiorna = DialogButton(u"btnAggiorna"_s, u"Applica e chiudi"_s, this);
    btnChiudi = DialogButton(u"btnChiudi"_s, u"Annulla"_s, this);
    txtTotale->setAccessibleName(u"Totale"_s);
    connect(btnTotale, &QPushButton::clicked, this, &TfrmGiacenza::btnTotaleClick);
    connect(btnAggiorna, &QPushButton::clicked, this, &TfrmGiacenza::btnAggiornaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmGiacenza::btnChiudiClick);

    // Tab follows Enter: the two edits, then "Calcola totale", then the
    // total and the two buttons at the bottom.
    setTabOrder(txtGiacenza, txtAggiunta);
    setTabOrder(txtAggiunta, btnTotale);
    setTabOrder(btnTotale, txtTotale);
    setTabOrder(txtTotale, btnChiudi);
    setTabOrder(btnChiudi, btnAggiorna);

    auto *grid = new QGridLayout;
    grid->addWidget(stockLabel, 0, 0);
    grid->addWidget(txtGiacenza, 0, 1);
    grid->addWidget(lblAggiunta, 1, 0);
    grid->addWidget(txtAggiunta, 1, 1);
    grid->addWidget(btnTotale, 2, 0);
    grid->addWidget(txtTotale, 2, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnChiudi);
    buttons->addWidget(btnAggiorna);

    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addLayout(buttons);

    // Whole numbers of pieces; on leaving, a whole number, "0" for a blank
    // or a text that is no number. No glow.
    FieldSpec stock{.name = u"txtGiacenza"_s, .next = u"txtAggiunta"_s,
                    .filter = KeyFilter::WholeNumber, .clearingLimit = 15, .glow = false};
    stock.label = stockLabel->text();
    FieldSpec quantity{.name = u"txtAggiunta"_s, .next = u"btnTotale"_s,
                       .filter = KeyFilter::WholeNumber, .clearingLimit = 15, .glow = false};
    FieldBehaviour::install(this, u"TfrmGiacenza"_s, {stock, quantity});
}

void TfrmGiacenza::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    Forms::centreOnScreen(*this);
    // The quantity is what the user came to type: it has the focus, its
    // text selected, so the first digit replaces the "0".
    txtAggiunta->setFocus(Qt::TabFocusReason);
    txtAggiunta->selectAll();
}

bool TfrmGiacenza::total()
{
    const StockAdjustment::Result result = StockAdjustment::Total(
        lblAggiunta->text(), {txtGiacenza->text(), txtAggiunta->text(), txtTotale->text()});
    txtGiacenza->setText(result.fields.giacenza);
    txtAggiunta->setText(result.fields.aggiunta);
    txtTotale->setText(result.fields.totale);
    return !result.failed;
}

void TfrmGiacenza::btnTotaleClick()
{
    total();
}

// The total goes into the stock of the warehouse editor's card, and only
// there; a stock or quantity that is no number writes nothing.
void TfrmGiacenza::btnAggiornaClick()
{
    if (total()) {
        if (QWidget *stock = Forms::control(u"frmMagazzino", u"txtGiacenza"_s))
            RecordEditor::setTextOf(stock, Trim(txtTotale->text()));
    }
    close();
}

void TfrmGiacenza::btnChiudiClick()
{
    close();
}

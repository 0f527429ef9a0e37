#include "shared/ui/Accessibility.h"

#include "app/ui/Startup.h"
#include "computers/ui/TrovaComputer.h"
#include "shared/ui/AllegaCartella.h"
#include "shared/ui/DatiComputer.h"
#include "shared/ui/FieldBehaviour.h"
#include "shared/ui/Forms.h"
#include "shared/ui/Numerazione.h"
#include "shared/ui/RecordEditor.h"
#include "invoices/ui/RiepMensile.h"
#include "receipts/ui/RiepAnnualeRic.h"
#include "warehouse/ui/ImportaMagazzino.h"
#include "warehouse/ui/Riepilogo.h"

#include "support/AccessibleTree.h"
#include "support/QStringPrinter.h"
#include "support/ScriptedMessages.h"
#include "support/TempProgramFolder.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using namespace Qt::StringLiterals;

QAccessibleInterface *Interface(QObject *control)
{
    return QAccessible::queryAccessibleInterface(control);
}

// Qt reads a hidden label's text out as its accessible name; a memory label
// gives nothing, whatever it holds and whatever is set on it, while the
// program still reads its text.
TEST(Accessibility, AMemoryLabelExposesNothingOfWhatItHolds)
{
    QWidget window;
    auto *plain = new QLabel(&window);
    plain->hide();
    plain->setText(u"CHIAVE"_s);
    ASSERT_EQ(Interface(plain)->text(QAccessible::Name), "CHIAVE") << "what Qt alone exposes";

    QLabel *memory = Accessibility::MemoryLabel(&window, u"lblMemory"_s, u"computer"_s);
    memory->setText(u"C:/Clienti/contratto segreto.pdf"_s);
    memory->setToolTip(u"suggerimento"_s);
    memory->setAccessibleName(u"nome"_s);
    memory->setAccessibleDescription(u"descrizione"_s);
    window.show();

    EXPECT_EQ(memory->objectName(), "lblMemory");
    EXPECT_EQ(memory->text(), "C:/Clienti/contratto segreto.pdf");
    EXPECT_FALSE(memory->isVisible());
    QAccessibleInterface *exposed = Interface(memory);
    ASSERT_NE(exposed, nullptr);
    EXPECT_EQ(exposed->role(), QAccessible::Client);
    EXPECT_TRUE(exposed->state().invisible);
    for (QAccessible::Text kind : {QAccessible::Name, QAccessible::Description, QAccessible::Value,
                                   QAccessible::Help, QAccessible::Accelerator})
        EXPECT_EQ(exposed->text(kind), "") << kind;
    EXPECT_EQ(exposed->textInterface(), nullptr);
    EXPECT_TRUE(NodesHolding(window, u"segreto"_s).isEmpty());
}

// Every hidden label that holds program memory, in every window that has
// one, written with a text: the text is nowhere in the window's tree. The
// global windows come from the start-up; the dialogs are the caller-key
// dialogs and a finder.
TEST(Accessibility, NoWindowExposesItsMemoryLabels)
{
    TempProgramFolder folder;
    const QString written = u"MEMORIA DEL PROGRAMMA"_s;
    const QStringList memoryNames = {u"lblMemory"_s, u"lblConta"_s,   u"lblFile"_s,       u"lblFile01"_s,
                                     u"lblFile02"_s, u"lblFile03"_s,  u"lblDesc01"_s,     u"lblDesc02"_s,
                                     u"lblDesc03"_s, u"memCodice"_s,  u"memMarca"_s,      u"memOS"_s,
                                     u"memProcessore"_s, u"memRAM"_s, u"memDisco"_s,      u"lblCartella"_s,
                                     u"lblCartellaDesc"_s};

    Startup startup;
    QWidget opener;
    std::vector<std::unique_ptr<QWidget>> dialogs;
    dialogs.emplace_back(new TfrmAllegaCartella(&opener));
    dialogs.emplace_back(new TfrmDatiComputer(&opener));
    dialogs.emplace_back(new TfrmNumerazione(&opener));
    dialogs.emplace_back(new TfrmTrovaComputer(&opener));
    QList<QWidget *> windows;
    for (GlobalWindow *window : Forms::globals()) {
        window->ensureBuilt();
        windows << window;
    }
    for (const auto &dialog : dialogs)
        windows << dialog.get();

    int labels = 0;
    for (QWidget *window : windows) {
        for (QLabel *label : window->findChildren<QLabel *>()) {
            if (memoryNames.contains(label->objectName())) {
                label->setText(written);
                ++labels;
            }
        }
        EXPECT_TRUE(NodesHolding(*window, written).isEmpty()) << window->objectName().toStdString();
    }
    // The editors' attachments, the documents' computers, the dialogs' keys.
    EXPECT_GT(labels, 40);
}

// The card number is read with its word, and follows whoever writes it;
// a label Qt had already answered for (a text set first) is answered for
// by the program once marked.
TEST(Accessibility, ALabelReadWithCaptionCarriesItsText)
{
    QWidget window;
    auto *label = new QLabel(u"3"_s, &window);
    ASSERT_EQ(Interface(label)->text(QAccessible::Name), "3");
    Accessibility::ReadWithCaption(*label, u"Scheda"_s, u"non salvata"_s);

    const std::pair<QString, QString> cases[] = {
        {u"1"_s, u"Scheda 1"_s}, {u"6"_s, u"Scheda 6"_s}, {u""_s, u"Scheda non salvata"_s}};
    for (const auto &[shown, read] : cases) {
        label->setText(shown);
        QAccessibleInterface *exposed = Interface(label);
        EXPECT_EQ(exposed->role(), QAccessible::StaticText);
        EXPECT_EQ(exposed->text(QAccessible::Name), read);
        EXPECT_EQ(exposed->text(QAccessible::Value), shown);
    }
}

// A label with nothing to say while it is empty reads its caption alone,
// with no space left hanging, and its value again once it shows one.
TEST(Accessibility, ALabelReadWithCaptionAloneWhileEmpty)
{
    QWidget window;
    auto *label = new QLabel(u"0,00"_s, &window);
    Accessibility::ReadWithCaption(*label, u"TOTALE PREVENTIVO:"_s, QString());
    window.show();
    label->clear();
    EXPECT_EQ(Interface(label)->text(QAccessible::Name), "TOTALE PREVENTIVO:");
    label->setText(u"60,10"_s);
    EXPECT_EQ(Interface(label)->text(QAccessible::Name), "TOTALE PREVENTIVO: 60,10");
}

// The labels that show a computed value, window by window: each is read as
// its caption and the value it shows now, found so in the window's tree.
// A document's row amount and totals come from its own calculation.
TEST(Accessibility, EveryComputedValueIsReadWithItsCaption)
{
    TempProgramFolder folder;
    ScriptedMessages messages;
    Startup startup;
    QWidget opener;
    struct Computed {
        const char *control;
        const char *caption;
    };
    struct WindowCase {
        QString what;
        std::function<QWidget *()> window;  // shown, its values computed
        std::vector<Computed> labels;
    };
    const auto document = [](const QString &name) {
        return [name]() -> QWidget * {
            auto *editor = qobject_cast<RecordEditor *>(Forms::global(name));
            editor->showWindow();
            editor->btnApriClick();
            for (const auto &[field, text] : {std::pair{u"txtQuant01"_s, u"2"_s}, {u"txtPrezzo01"_s, u"30,05"_s},
                                              {u"txtPercIva"_s, u"22"_s}})
                RecordEditor::setTextOf(editor->control(field), text);
            editor->findChild<QPushButton *>(u"cmdCalcola"_s)->click();
            return editor;
        };
    };
    const std::vector<Computed> documentLabels = {
        {"txtImporto01", "Importo riga 1:"}, {"txtTotImponibile", "Tot. imponibile:"},
        {"txtTotImposta", "Tot. imposta:"},  {"txtTotIva", "Tot. IVA inclusa:"},
        {"txtTotEsente", "Tot. esente:"},
    };
    const auto written = [&](std::function<QWidget *()> make, QStringList controls) {
        return [make, controls]() {
            QWidget *window = make();
            window->show();
            for (const QString &control : controls)
                window->findChild<QLabel *>(control)->setText(u"1234,50"_s);
            return window;
        };
    };
    std::unique_ptr<QWidget> inventory, monthly, yearly, picker;
    const WindowCase cases[] = {
        {u"frmPreventivi"_s, document(u"frmPreventivi"_s), documentLabels},
        {u"frmFatture"_s, document(u"frmFatture"_s), {{"txtTotFattura", "TOTALE FATTURA:"}}},
        {u"frmRicevute"_s, document(u"frmRicevute"_s), {{"txtTotFattura", "TOTALE RICEVUTA:"}}},
        {u"frmPreventivi total"_s, document(u"frmPreventivi"_s), {{"txtTotFattura", "TOTALE PREVENTIVO:"}}},
        {u"TfrmRiepilogo"_s, written([&] { inventory.reset(new TfrmRiepilogo(&opener)); return inventory.get(); },
                                     {u"lblTotale"_s}),
         {{"lblTotale", "Valore totale:"}}},
        {u"TfrmRiepMensile"_s,
         written([&] { monthly.reset(new TfrmRiepMensile(&opener)); return monthly.get(); },
                 {u"lblTotImponibile"_s, u"lblTotImposta"_s, u"lblTotEsente"_s, u"lblTotale"_s}),
         {{"lblTotImponibile", "Imponibile:"}, {"lblTotImposta", "Imposta:"}, {"lblTotEsente", "Esente:"},
          {"lblTotale", "TOTALE:"}}},
        {u"TfrmRiepAnnualeRic"_s,
         written([&] { yearly.reset(new TfrmRiepAnnualeRic(&opener)); return yearly.get(); }, {u"lblTotale"_s}),
         {{"lblTotale", "TOTALE:"}}},
        {u"TfrmImportaMagazzino"_s,
         written([&] { picker.reset(new TfrmImportaMagazzino(&opener)); return picker.get(); }, {u"lblGiacenza"_s}),
         {{"lblGiacenza", "Giacenza attuale:"}}},
    };
    for (const WindowCase &c : cases) {
        SCOPED_TRACE(c.what.toStdString());
        QWidget *window = c.window();
        ASSERT_NE(window, nullptr);
        for (const Computed &computed : c.labels) {
            SCOPED_TRACE(computed.control);
            auto *label = window->findChild<QLabel *>(QString::fromLatin1(computed.control));
            ASSERT_NE(label, nullptr);
            const QString shown = label->text();
            EXPECT_FALSE(shown.isEmpty());
            const QString read = QString::fromUtf8(computed.caption) + u' ' + shown;
            EXPECT_EQ(Interface(label)->text(QAccessible::Name), read);
            EXPECT_EQ(Interface(label)->text(QAccessible::Value), shown);
            EXPECT_EQ(NodesHolding(*window, read).size(), 1);
        }
        window->hide();
    }
    // The quote's total is its row amount with VAT: 2 x 30,05 = 60,10, and 22%.
    EXPECT_EQ(Interface(Forms::control(u"frmPreventivi", u"txtImporto01"_s))->text(QAccessible::Name),
              "Importo riga 1: 60,10");
    EXPECT_EQ(Interface(Forms::control(u"frmPreventivi", u"txtTotFattura"_s))->text(QAccessible::Name),
              "TOTALE PREVENTIVO: 73,32");
}

// Qt on Linux names an editable combo by its current text; a combo edit of
// the program's field tables is named by its label, holds its text as its
// value, and keeps the drop-down list and the edit as its children.
TEST(Accessibility, AComboEditIsNamedByItsLabel)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *combo = new QComboBox;
    combo->setObjectName(u"txtTipologia"_s);
    combo->setEditable(true);
    combo->addItems({u"Desktop"_s, u"Portatile"_s});
    combo->setCurrentIndex(0);
    layout->addWidget(combo);
    ASSERT_EQ(Interface(combo)->text(QAccessible::Name), "Desktop") << "what Qt alone exposes";

    FieldBehaviour::install(&window, u"TfrmProva"_s,
                            {{.name = u"txtTipologia"_s, .label = u"Tipologia computer:"_s, .length = 50}});
    window.show();
    combo->lineEdit()->setText(u"Server"_s);

    QAccessibleInterface *exposed = Interface(combo);
    EXPECT_EQ(exposed->role(), QAccessible::ComboBox);
    EXPECT_EQ(exposed->text(QAccessible::Name), "Tipologia computer:");
    EXPECT_EQ(exposed->text(QAccessible::Value), "Server");
    EXPECT_TRUE(exposed->state().editable);
    ASSERT_EQ(exposed->childCount(), 2);
    EXPECT_EQ(exposed->child(0)->role(), QAccessible::List);
    EXPECT_EQ(exposed->child(1)->object(), combo->lineEdit());
    EXPECT_EQ(exposed->child(1)->text(QAccessible::Name), "Tipologia computer:");
    EXPECT_EQ(exposed->indexOfChild(exposed->child(1)), 1);

    // Its drop-down opens and closes as a reader asks.
    QAccessibleActionInterface *actions = exposed->actionInterface();
    ASSERT_NE(actions, nullptr);
    actions->doAction(QAccessibleActionInterface::showMenuAction());
    EXPECT_TRUE(combo->view()->isVisible());
    EXPECT_TRUE(exposed->state().expanded);
    actions->doAction(QAccessibleActionInterface::showMenuAction());
    EXPECT_FALSE(combo->view()->isVisible());
}

}  // namespace

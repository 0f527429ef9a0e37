#include "shared/ui/Accessibility.h"

#include "app/ui/Startup.h"
#include "computers/ui/TrovaComputer.h"
#include "shared/ui/AllegaCartella.h"
#include "shared/ui/DatiComputer.h"
#include "shared/ui/FieldBehaviour.h"
#include "shared/ui/Forms.h"
#include "shared/ui/Numerazione.h"

#include "support/AccessibleTree.h"
#include "support/QStringPrinter.h"
#include "support/TempProgramFolder.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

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

/*
 * Tests the computer-data dialog that TfrmDatiComputer::showFor opens from a document editor. The
 * fixture creates the three global document editors and marks their six computer labels with "-",
 * so any write shows. ScriptedModalRunner runs each queued callback against the dialog when it is
 * shown modally, and the test afterwards checks which editor's labels changed. The key passed to
 * showFor chooses the editor written on Applica. Only exact lower-case names match, with
 * surrounding whitespace ignored, and any other key leaves the dialog open.
 */
#include "shared/ui/DatiComputer.h"

#include "documents/ui/Preventivi.h"
#include "invoices/ui/Fatture.h"
#include "receipts/ui/Ricevute.h"
#include "shared/ui/FieldBehaviour.h"
#include "shared/ui/Forms.h"
#include "shared/ui/GlowEffect.h"
#include "shared/ui/RecordEditor.h"

#include "support/ScriptedModalRunner.h"
#include "support/ShownAs.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QStringList kCallerWindows{"frmPreventivi", "frmRicevute", "frmFatture"};
// Listed in the order of the dialog's fields, so entry i of ComputerOf corresponds to fields[i].
const QStringList kComputerLabels{"memCodice", "memMarca", "memOS", "memProcessore", "memRAM", "memDisco"};
const QStringList kUntouched{"-", "-", "-", "-", "-", "-"};

// Reads the six labels of a global window in kComputerLabels order. A label that is not found
// gives "<missing>", so the comparison fails with a readable entry instead of dereferencing null.
QStringList ComputerOf(const QString &window)
{
    QStringList texts;
    for (const QString &label : kComputerLabels) {
        QWidget *control = Forms::control(window, label);
        texts.append(control ? RecordEditor::textOf(control) : QStringLiteral("<missing>"));
    }
    return texts;
}

// The three document editors, each holding "-" in its six computer labels,
// as a mark that shows any write.
class DatiComputer : public ::testing::Test {
protected:
    void SetUp() override
    {
        Forms::createGlobal(frmPreventivi);
        Forms::createGlobal(frmFatture);
        Forms::createGlobal(frmRicevute);
        for (const QString &window : kCallerWindows) {
            for (const QString &label : kComputerLabels)
                RecordEditor::setTextOf(Forms::control(window, label), "-");
        }
        opener = Forms::global(u"frmFatture");
    }
    void TearDown() override { Forms::destroyGlobals(); }

    ScriptedModalRunner modal;
    QWidget *opener = nullptr;
};

// The code and disk texts carry outer spaces to show that the dialog trims what it receives.
const CallerKeys::ComputerData kComputer{" PC-0042 ", "HP ProDesk 400 G9", "Windows 11 Pro",
                                         "Intel Core i5-12500", "16 GB", "SSD 512 GB "};

}  // namespace

// The invoice editor's computer reaches the dialog trimmed, the focus starts
// on the code, and applying writes the six trimmed texts into the invoice
// editor only.
TEST_F(DatiComputer, ShowsTheDocumentsComputerAndHandsItBackTrimmed)
{
    QPointer<TfrmDatiComputer> shown;
    modal.then([&](QWidget &window) {
        TfrmDatiComputer &dialog = ShownAs<TfrmDatiComputer>(window);
        shown = &dialog;
        EXPECT_EQ(dialog.windowTitle(), " Dati computer");
        EXPECT_EQ(dialog.parent(), opener);
        EXPECT_FALSE(dialog.lblMemory->isVisible());
        EXPECT_EQ(dialog.focusWidget(), dialog.fields[0]);
        EXPECT_EQ(dialog.fields[0]->text(), "PC-0042");
        EXPECT_EQ(dialog.fields[5]->text(), "SSD 512 GB");
        dialog.fields[1]->setText("   Lenovo ThinkCentre M70q  ");
        dialog.btnApplica->click();
        EXPECT_FALSE(dialog.isVisible());
    });

    TfrmDatiComputer::showFor(opener, "fatture", kComputer);

    EXPECT_EQ(modal.shownClasses(), QStringList{"TfrmDatiComputer"});
    // The QPointer is null after showFor returns, so the dialog is deleted once shown, and no
    // pointer to it may be kept past the call.
    EXPECT_TRUE(shown.isNull()) << "the dialog outlives its showing";
    EXPECT_EQ(ComputerOf("frmFatture"), QStringList({"PC-0042", "Lenovo ThinkCentre M70q", "Windows 11 Pro",
                                                     "Intel Core i5-12500", "16 GB", "SSD 512 GB"}));
    EXPECT_EQ(ComputerOf("frmPreventivi"), kUntouched);
    EXPECT_EQ(ComputerOf("frmRicevute"), kUntouched);
}

TEST_F(DatiComputer, EachKeyWritesIntoItsOwnEditorOnly)
{
    const QList<std::pair<QString, QString>> keys{
        {"ricevute", "frmRicevute"}, {" preventivi\t", "frmPreventivi"}, {"fatture", "frmFatture"}};
    QStringList written;
    for (const auto &[key, window] : keys) {
        modal.then([&, window = window](QWidget &dialog) {
            // Only the first field gets text, so the other five labels are written empty, as the
            // expected lists show.
            ShownAs<TfrmDatiComputer>(dialog).fields[0]->setText(window);
            ShownAs<TfrmDatiComputer>(dialog).btnApplica->click();
        });
        TfrmDatiComputer::showFor(opener, key, {});
        written.append(window);
        // After each pass, every editor whose key has been used holds its own name followed by
        // five empty texts, and the rest still hold "-". A write into the wrong editor, or a lost
        // one, shows at once.
        for (const QString &caller : kCallerWindows) {
            const QStringList expected =
                written.contains(caller) ? QStringList({caller, "", "", "", "", ""}) : kUntouched;
            EXPECT_EQ(ComputerOf(caller), expected) << key.toStdString() << " " << caller.toStdString();
        }
    }
}

// A key that names no document editor, also one that differs only in case,
// writes nothing and leaves the dialog open; "Annulla" writes nothing either.
TEST_F(DatiComputer, AnUnknownKeyOrAnnullaWritesNothing)
{
    // Keys that differ from a valid one only in case, and the empty key, are refused just like
    // unknown ones.
    for (const QString key : {"Fatture", "RICEVUTE", "computer", "fat_art_01", ""}) {
        modal.then([&](QWidget &window) {
            TfrmDatiComputer &dialog = ShownAs<TfrmDatiComputer>(window);
            dialog.btnApplica->click();
            EXPECT_TRUE(dialog.isVisible()) << key.toStdString();
        });
        TfrmDatiComputer::showFor(opener, key, kComputer);
    }
    modal.then([&](QWidget &window) {
        TfrmDatiComputer &dialog = ShownAs<TfrmDatiComputer>(window);
        dialog.fields[2]->setText("Linux");
        // Annulla closes the dialog even though a field was changed, and that change is dropped.
        dialog.btnAnnulla->click();
        EXPECT_FALSE(dialog.isVisible());
    });
    TfrmDatiComputer::showFor(opener, "fatture", kComputer);

    for (const QString &caller : kCallerWindows)
        EXPECT_EQ(ComputerOf(caller), kUntouched) << caller.toStdString();
}

// Enter walks the six fields in order and ends on "Applica e chiudi"; the
// field with the focus glows; a text is cut to its field's length as it is
// typed, 30 for the code and 50 for the others.
TEST_F(DatiComputer, EnterChainGlowAndLengths)
{
    modal.then([&](QWidget &window) {
        TfrmDatiComputer &dialog = ShownAs<TfrmDatiComputer>(window);
        // The dialog must be the active window for key clicks to move the real focus, which the
        // chain reads through QApplication::focusWidget.
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));

        const QStringList chain{"txtCodice", "txtMarca", "txtOS", "txtProcessore", "txtRAM", "txtDisco",
                                "btnApplica"};
        // Stops before btnApplica, which is only where the last Return lands and is not a line
        // edit.
        for (int i = 0; i + 1 < chain.size(); ++i) {
            QWidget *field = dialog.findChild<QLineEdit *>(chain[i]);
            ASSERT_TRUE(field) << chain[i].toStdString();
            ASSERT_EQ(QApplication::focusWidget(), field) << chain[i].toStdString();
            EXPECT_TRUE(FieldBehaviour::of(field)->glow()->isLit());
            // Sixty characters exceed both limits, so each field ends at its cut: 30 for the code
            // and 50 for the rest.
            QTest::keyClicks(field, QString(60, u'x'));
            QTest::keyClick(field, Qt::Key_Return);
            EXPECT_FALSE(FieldBehaviour::of(field)->glow()->isLit());
        }
        EXPECT_EQ(QApplication::focusWidget(), dialog.btnApplica);
        EXPECT_EQ(dialog.fields[0]->text().size(), 30);
        for (int i = 1; i < 6; ++i)
            EXPECT_EQ(dialog.fields[i]->text().size(), 50) << i;
    });
    TfrmDatiComputer::showFor(opener, "preventivi", {});
}

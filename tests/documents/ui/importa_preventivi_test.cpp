#include "documents/ui/ImportaPreventivi.h"
#include "documents/ui/Preventivi.h"
#include "invoices/ui/Fatture.h"
#include "receipts/ui/Ricevute.h"
#include "shared/ui/FieldBehaviour.h"
#include "shared/ui/Forms.h"
#include "shared/ui/RecordEditor.h"

#include "documents/Documents.h"
#include "support/FixedClock.h"
#include "support/QStringPrinter.h"
#include "support/ScriptedMessages.h"
#include "support/TempProgramFolder.h"

#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

const QStringList Editors{"frmPreventivi", "frmFatture", "frmRicevute"};

// Every named control of the three document editors with what it shows:
// "frmFatture/txtCliente" -> "Rossi Mario".
using Snapshot = QMap<QString, QString>;

Snapshot TakeSnapshot()
{
    Snapshot shown;
    for (const QString &window : Editors) {
        for (QWidget *control : Forms::global(window)->findChildren<QWidget *>()) {
            if (!control->objectName().isEmpty())
                shown.insert(window + u'/' + control->objectName(), RecordEditor::textOf(control));
        }
    }
    return shown;
}

class QuotePickerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Forms::createGlobal(frmPreventivi);
        Forms::createGlobal(frmFatture);
        Forms::createGlobal(frmRicevute);
    }
    void TearDown() override { Forms::destroyGlobals(); }

    // Every control of a document in the three editors shows "prima", the
    // boxes ticked but the status, cleared: the opposite of the quote's.
    static void fillEditorsWithOldValues()
    {
        for (const QString &window : Editors) {
            for (const QString &control : DocumentEditorControls() + QStringList{"lblPosizione"}) {
                const bool box = control.startsWith(u"chk");
                RecordEditor::setTextOf(Forms::control(window, control),
                                        box ? (control == u"chkSaldata" ? "No" : "Sì") : "prima");
            }
        }
    }

    static QLineEdit *year(const ListWindow &picker) { return picker.findChild<QLineEdit *>("txtAnno"); }
    static QString archive(const ListWindow &picker) { return picker.findChild<QLabel *>("lblFile")->text(); }

    // A picker opened with the key, its year opened and searched with no
    // criterion.
    static std::unique_ptr<TfrmImportaPreventivi> searched(const QString &key, const QString &yearText = "2014")
    {
        auto picker = std::make_unique<TfrmImportaPreventivi>();
        picker->lblMemory->setText(key);
        picker->show();
        year(*picker)->setText(yearText);
        picker->btnApriClick();
        picker->btnCercaClick();
        return picker;
    }

    // Imports the quote of the line `row` with the key.
    static void import(const QString &key, int row)
    {
        auto picker = searched(key);
        ASSERT_GT(picker->lines().size(), row);
        picker->selectRow(row);
        picker->lstRecordsDblClick();
        EXPECT_FALSE(picker->isVisible());
    }

    TempProgramFolder folder;
    ScriptedMessages messages;
};

// The picker first asks for the year, the current one proposed.
TEST_F(QuotePickerTest, TheYearPanelComesFirst)
{
    FixedClock clock(QDate(2031, 6, 15));
    TfrmImportaPreventivi picker;
    picker.show();

    EXPECT_EQ(picker.windowTitle(), " Importa dati da preventivo in archivio");
    EXPECT_EQ(picker.firstPanel->objectName(), "panAnno");
    EXPECT_FALSE(picker.firstPanel->isHidden());
    EXPECT_TRUE(picker.panAvvio->isHidden());
    EXPECT_TRUE(picker.panContainer->isHidden());
    const std::pair<const char *, const char *> texts[] = {
        {"lblTitolo", "Importa dati da archivio annuale preventivi."},
        {"lblInfo01", "Utilizzare questo ambiente per compilare il documento attingendo i dati da un preventivo."},
        {"lblInfo02", "N.B. Ciascun documento può importare i dati da un solo preventivo."},
        {"lblInfoAnno", "Indicare l'anno solare e premere Apri."},
    };
    for (const auto &[label, text] : texts)
        EXPECT_EQ(picker.findChild<QLabel *>(label)->text(), QString::fromUtf8(text)) << label;
    EXPECT_EQ(picker.findChild<QPushButton *>("btnApri")->text(), "Apri");
    EXPECT_EQ(picker.findChild<QPushButton *>("btnNoCerca")->text(), "Cerca");
    EXPECT_FALSE(picker.findChild<QPushButton *>("btnNoCerca")->isEnabled());
    EXPECT_EQ(year(picker)->text(), "2031");
    EXPECT_EQ(picker.focusWidget(), year(picker));
    // Digits only, four at most, Enter to "Apri", as the editors' year.
    const FieldBehaviour *rules = FieldBehaviour::of(year(picker));
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(rules->config().filter, KeyFilter::Digits);
    EXPECT_EQ(rules->config().length, 4);
    EXPECT_EQ(rules->config().next, "btnApri");
    EXPECT_EQ(archive(picker), "");

    picker.findChild<QPushButton *>("btnClose")->click();
    EXPECT_FALSE(picker.isVisible());
}

// Only four digits open a year: anything else, pasted past the key filter,
// gets the warning and the focus back. The year's file is made by the
// first search, not by "Apri".
TEST_F(QuotePickerTest, OnlyFourDigitsOpenAYearWhoseFileTheFirstSearchCreates)
{
    TfrmImportaPreventivi picker;
    picker.show();
    for (const QString &text : QStringList{"202", "../a", "20145", " 201", "201a", ""}) {
        messages.clear();
        year(picker)->setText(text);
        picker.findChild<QPushButton *>("btnApri")->click();
        EXPECT_EQ(messages.kinds(), QList{MessageKind::Warning}) << text.toStdString();
        EXPECT_EQ(messages.texts(), QStringList{"Attenzione: indicare l'anno solare utilizzando quattro cifre."});
        EXPECT_FALSE(picker.firstPanel->isHidden());
        EXPECT_EQ(picker.focusWidget(), year(picker));
        EXPECT_EQ(archive(picker), "");
    }

    messages.clear();
    year(picker)->setText("2031");
    picker.findChild<QPushButton *>("btnApri")->click();
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_EQ(archive(picker), folder.file("2031.pre"));
    EXPECT_TRUE(picker.firstPanel->isHidden());
    EXPECT_FALSE(picker.panAvvio->isHidden());
    EXPECT_TRUE(picker.panContainer->isHidden());
    EXPECT_EQ(picker.focusWidget(), picker.findChild<QLineEdit *>("txtNumFatt"));
    EXPECT_FALSE(folder.exists("2031.pre"));

    picker.btnCercaClick();
    EXPECT_TRUE(folder.exists("2031.pre"));
    EXPECT_TRUE(folder.read("2031.pre").isEmpty());
    EXPECT_EQ(picker.lblTrovate->text(), "Il presente elenco contiene 0 schede.");
}

// A year whose archive cannot be opened: the search tells so and the
// criteria stay.
TEST_F(QuotePickerTest, AnArchiveThatCannotBeOpenedStopsTheSearchWithANotice)
{
    folder.blockWithFolder("2014.pre");
    auto picker = searched("fatture");
    EXPECT_EQ(messages.kinds(), QList{MessageKind::Notice});
    EXPECT_TRUE(messages.texts().value(0).startsWith("Attenzione: il sistema non permette di accedere all'archivio."));
    EXPECT_FALSE(picker->panAvvio->isHidden());
    EXPECT_TRUE(picker->panContainer->isHidden());
}

// The chosen quote reaches the editor of the key, every imported control
// and no other: the number, the date, the status and the position stay;
// any other key writes nothing. The picker closes.
TEST_F(QuotePickerTest, EachKeyWritesItsEditorsTableAndNothingElse)
{
    const TSchedaDocumento quote = Documents::Full("7", "01/02/2014");
    folder.write("2014.pre", Documents::Archive({Documents::Listed("1", "Verdi"), quote}));
    const QMap<QString, QString> stored = Documents::Controls(quote);
    struct Case {
        QString key;
        QString window;  // empty: nothing written
    };
    const Case cases[] = {
        {"fatture", "frmFatture"}, {"ricevute", "frmRicevute"}, {" fatture ", "frmFatture"},
        {"x", ""},                 {"preventivi", ""},          {"", ""},
        {"Fatture", ""},
    };
    for (const Case &c : cases) {
        fillEditorsWithOldValues();
        const Snapshot before = TakeSnapshot();
        import(c.key, 1);

        Snapshot expected = before;
        if (!c.window.isEmpty()) {
            for (const QString &control : Documents::ImportedControls()) {
                const QString name = c.window + u'/' + control;
                ASSERT_TRUE(expected.contains(name)) << name.toStdString();
                expected[name] = stored.value(control);
            }
        }
        const Snapshot after = TakeSnapshot();
        for (auto it = after.cbegin(); it != after.cend(); ++it)
            EXPECT_EQ(it.value(), expected.value(it.key())) << c.key.toStdString() << ": " << it.key().toStdString();
    }
    // What the table above says, as the user sees it.
    fillEditorsWithOldValues();
    import("fatture", 1);
    EXPECT_EQ(RecordEditor::textOf(Forms::control(u"frmFatture", "txtCliente")), "Rossi Mario");
    EXPECT_EQ(RecordEditor::textOf(Forms::control(u"frmFatture", "chkEs01")), "No");
    EXPECT_EQ(RecordEditor::textOf(Forms::control(u"frmFatture", "txtNumFatt")), "prima");
    EXPECT_EQ(RecordEditor::textOf(Forms::control(u"frmFatture", "chkSaldata")), "No");
    EXPECT_EQ(RecordEditor::textOf(Forms::control(u"frmFatture", "lblPosizione")), "prima");
    EXPECT_TRUE(messages.shown().isEmpty());
}

// A second quote replaces everything the first brought, the rows it leaves
// empty included.
TEST_F(QuotePickerTest, ASecondImportEmptiesTheRowsTheFirstFilled)
{
    TSchedaDocumento small = Documents::Listed("2", "Verdi");
    small.Quant[0] = "1";
    small.Desc[0] = "Installazione";
    small.Importo[0] = "50,00";
    small.Es.fill("No");
    small.PercIva = "22";
    folder.write("2014.pre", Documents::Archive({Documents::Full("1"), small}));
    import("ricevute", 0);
    ASSERT_EQ(RecordEditor::textOf(Forms::control(u"frmRicevute", "txtDesc03")), "Cavo HDMI 2 m");
    ASSERT_EQ(RecordEditor::textOf(Forms::control(u"frmRicevute", "chkEs02")), "Sì");

    import("ricevute", 1);
    const std::pair<const char *, const char *> shown[] = {
        {"txtQuant01", "1"},   {"txtDesc01", "Installazione"}, {"txtImporto01", "50,00"}, {"txtQuant02", ""},
        {"txtDesc03", ""},     {"txtImporto03", ""},           {"chkEs02", "No"},         {"txtDitta", ""},
        {"memCodice", ""},     {"txtCliente", "Verdi"},        {"txtTotFattura", "100,00"}, {"txtNote", ""},
    };
    for (const auto &[control, text] : shown)
        EXPECT_EQ(RecordEditor::textOf(Forms::control(u"frmRicevute", control)), QString::fromUtf8(text)) << control;
}

}  // namespace

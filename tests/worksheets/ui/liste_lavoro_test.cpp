#include "worksheets/ui/SospeseLav.h"
#include "worksheets/ui/TrovaLavoro.h"

#include "shared/ui/Forms.h"
#include "shared/ui/RecordEditor.h"
#include "worksheets/core/SchedaLavoro.h"
#include "worksheets/core/WorkSheetLists.h"

#include "support/FixedClock.h"
#include "support/ListWindowChecks.h"
#include "worksheets/EditorYear.h"
#include "support/QStringPrinter.h"
#include "support/RecordingCanvas.h"
#include "support/ScriptedMessages.h"
#include "support/TempProgramFolder.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

const QString kArchiveError =
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.";

TSchedaLavoro Sheet(const QString &number, const QString &customer, const QString &status,
                    const QString &paid = "No")
{
    TSchedaLavoro sheet = TSchedaLavoro::blank();
    sheet.NumScheda = number;
    sheet.Data = "05/03/2024";
    sheet.Cliente = customer;
    sheet.Stato = status;
    sheet.Saldato = paid;
    return sheet;
}

QByteArray Archive(const QList<TSchedaLavoro> &sheets)
{
    QByteArray bytes;
    for (const TSchedaLavoro &sheet : sheets)
        bytes += sheet.toRecord();
    return bytes;
}

// A record whose paid flag holds exactly these bytes, as a damaged or
// hand-made archive may.
QByteArray WithPaidBytes(const TSchedaLavoro &sheet, const QByteArray &paid)
{
    QByteArray record = sheet.toRecord();
    const qsizetype at = WorkSheetLayout.offset(WorkSheetField("Saldato"));
    record[at] = char(paid.size());
    record.replace(at + 1, paid.size(), paid);
    return record;
}

QString TextOf(const QString &control)
{
    QWidget *widget = Forms::control(u"frmLavoro", control);
    return widget ? RecordEditor::textOf(widget) : QStringLiteral("<missing>");
}

// Every named control of the editor with what it shows.
QMap<QString, QString> EditorSnapshot()
{
    QMap<QString, QString> shown;
    for (QWidget *control : Forms::global(u"frmLavoro")->findChildren<QWidget *>()) {
        if (!control->objectName().isEmpty())
            shown.insert(control->objectName(), RecordEditor::textOf(control));
    }
    return shown;
}

// The status at the end of each line, in list order.
QStringList States(const ListWindow &list)
{
    QStringList states;
    for (const QString &line : list.lines())
        states.append(line.section(QStringLiteral("  Stato: "), 1));
    return states;
}

// The customer of each line, in list order.
QStringList Customers(const ListWindow &list)
{
    QStringList customers;
    for (const QString &line : list.lines())
        customers.append(line.mid(33, 26).trimmed());
    return customers;
}

class WorkSheetListWindows : public ::testing::Test {
protected:
    // A finder opened by the editor with `key`, searched with the criteria.
    std::unique_ptr<TfrmTrovaLavoro> search(const QString &key,
                                            const QList<std::pair<QString, QString>> &criteria = {})
    {
        auto finder = std::make_unique<TfrmTrovaLavoro>();
        finder->lblMemory->setText(key);
        finder->show();
        for (const auto &[control, text] : criteria)
            finder->findChild<QLineEdit *>(control)->setText(text);
        finder->btnCercaClick();
        return finder;
    }

    static std::unique_ptr<TfrmSospeseLav> unpaidList()
    {
        return ShownList<TfrmSospeseLav>();
    }

    TempProgramFolder folder;
    EditorYear editor{folder};
    ScriptedMessages messages;
};

// The status criterion matches anywhere in the status, whatever the case
// of its letters: "ripar" finds three states, the whole word one.
TEST_F(WorkSheetListWindows, TheFinderMatchesEachCriterionAnywhereInItsField)
{
    // Numbered so that the sorted lines differ from the archive's order.
    TSchedaLavoro verdi = Sheet("8", "Verdi Anna", "Riparato");
    verdi.CittaCliente = "Milano";
    verdi.Ricambi = "Alimentatore 65W";
    folder.write("2024.lav", Archive({Sheet("9", "Rossi Mario", "In attesa"),
                                      Sheet("10", "Bianchi Luca", "In riparazione"),
                                      Sheet("11", "Neri Carla", "Non riparabile"), verdi}));
    struct Case {
        QList<std::pair<QString, QString>> criteria;
        QStringList states;  // in list order
        QString filled;
    };
    const Case cases[] = {
        {{}, {"In riparazione", "Non riparabile", "Riparato", "In attesa"}, "0"},
        {{{"txtStato", "ripar"}}, {"In riparazione", "Non riparabile", "Riparato"}, "1"},
        {{{"txtStato", "Riparato"}}, {"Riparato"}, "1"},
        {{{"txtStato", "RIPARA"}, {"txtCliente", "neri"}}, {"Non riparabile"}, "2"},
        {{{"txtCitta", "milano"}, {"txtRicambi", "65w"}, {"txtData", "03/2024"}}, {"Riparato"}, "3"},
        {{{"txtStato", "   "}}, {"In riparazione", "Non riparabile", "Riparato", "In attesa"}, "0"},
        {{{"txtStato", "attesa "}}, {}, "1"},
    };
    for (const Case &c : cases) {
        auto finder = search("Lavoro", c.criteria);
        const std::string name = c.criteria.isEmpty() ? "no criterion" : c.criteria.first().second.toStdString();
        EXPECT_EQ(States(*finder), c.states) << name;
        EXPECT_EQ(finder->lblConta->text(), c.filled) << name;
        EXPECT_EQ(finder->lblTrovate->text(),
                  QStringLiteral("Il presente elenco contiene %1 schede.").arg(c.states.size()));
        EXPECT_TRUE(finder->panAvvio->isHidden());
    }
    EXPECT_TRUE(messages.shown().isEmpty());
}

// The finder opens on its ten criteria, the focus on the status; its
// caption is its own.
TEST_F(WorkSheetListWindows, TheFinderOpensOnItsCriteria)
{
    TfrmTrovaLavoro finder;
    finder.show();
    finder.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&finder));
    EXPECT_EQ(finder.windowTitle(), " Trova Schede di Lavoro in archivio");
    EXPECT_FALSE(finder.panAvvio->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), finder.findChild<QLineEdit *>("txtStato"));
    const QStringList ring = {"txtStato",          "txtData",       "txtCliente", "txtCitta",
                              "txtCodFiscCliente", "txtIvaCliente", "txtCodice",  "txtMarca",
                              "txtIntervento",     "txtRicambi",    "txtStato"};
    for (qsizetype i = 0; i + 1 < ring.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), ring[i + 1]) << "Enter in " << ring[i].toStdString();
    }
}

// Both windows read the year the editor has open, each time they read: the
// trimmed lblFile of frmLavoro. A year with no archive yet is created empty.
TEST_F(WorkSheetListWindows, BothWindowsReadTheYearOpenInTheEditor)
{
    folder.write("2024.lav", Archive({Sheet("1", "Rossi Mario", "In attesa"), Sheet("2", "Bianchi Luca", "Riparato")}));
    folder.write("2025.lav", Archive({Sheet("1", "Verdi Anna", "In attesa")}));

    EXPECT_EQ(search("Lavoro")->lines().size(), 2);
    EXPECT_EQ(Customers(*unpaidList()), (QStringList{"Rossi Mario", "Bianchi Luca"}));
    editor.open("2025");
    EXPECT_EQ(Customers(*search("Lavoro")), QStringList{"Verdi Anna"});
    EXPECT_EQ(Customers(*unpaidList()), QStringList{"Verdi Anna"});
    editor.open("2026");
    EXPECT_TRUE(search("Lavoro")->lines().isEmpty());
    EXPECT_TRUE(folder.exists("2026.lav"));
    EXPECT_EQ(folder.read("2026.lav"), QByteArray());
    EXPECT_TRUE(messages.shown().isEmpty());
}

// An archive that cannot be read: the finder says so in a notice and stays
// on its criteria; the unpaid list stays empty and says nothing. With no
// year named at all (an empty lblFile) nothing is read either.
TEST_F(WorkSheetListWindows, AnUnreadableArchive)
{
    folder.blockWithFolder("2024.lav");
    for (bool named : {true, false}) {
        if (!named)
            editor.setFile("  ");
        messages.clear();
        auto finder = search("Lavoro");
        EXPECT_EQ(messages.kinds(), QList{MessageKind::Notice});
        EXPECT_EQ(messages.texts(), QStringList{kArchiveError});
        EXPECT_FALSE(finder->panAvvio->isHidden());
        EXPECT_TRUE(finder->lines().isEmpty());

        messages.clear();
        EXPECT_TRUE(unpaidList()->lines().isEmpty());
        EXPECT_TRUE(messages.shown().isEmpty());
    }
}

// The unpaid list shows the sheets whose paid flag reads "No" once
// trimmed, in archive order, never one marked "Sì" or holding anything else.
TEST_F(WorkSheetListWindows, TheUnpaidListKeepsTheArchiveOrder)
{
    folder.write("2024.lav",
                 Sheet("1", "Zeta Srl", "In attesa").toRecord() + Sheet("2", "Alfa Spa", "Riparato", "Sì").toRecord()
                     + Sheet("3", "Media Snc", "In riparazione").toRecord()
                     + WithPaidBytes(Sheet("4", "Minuscolo", "In attesa"), "no")
                     + WithPaidBytes(Sheet("5", "Vuoto", "In attesa"), "")
                     + WithPaidBytes(Sheet("7", "Maiuscolo", "In attesa"), "NO")
                     + Sheet("8", "Beta", "Riparato").toRecord());
    const auto list = unpaidList();
    EXPECT_EQ(list->windowTitle(), "Riepilogo Schede di Lavoro non saldate");
    EXPECT_EQ(Customers(*list), (QStringList{"Zeta Srl", "Media Snc", "Beta"}));
    EXPECT_EQ(list->lines().first(), "Scheda n. 1 del 05/03/  Cliente: Zeta Srl" + QString(18, u' ') + "  Tel. "
                                         + QString(12, u' ') + "  P.I. " + QString(11, u' ') + "  "
                                         + QString(40, u' ') + "  Stato: In attesa");
    EXPECT_EQ(list->focusWidget(), list->txtTrova);
    EXPECT_TRUE(messages.shown().isEmpty());
}

// Two sheets with the same line: a double click on either loads the later
// one into the editor, every field and both boxes, and its number into
// lblPosizione. The same in the finder and in the unpaid list.
TEST_F(WorkSheetListWindows, TwoEqualLinesLoadTheLaterSheet)
{
    TSchedaLavoro earlier = Sheet("7", "Rossi Mario", "In riparazione");
    earlier.Guasto = "Schermo rotto";
    earlier.Garanzia = "No";
    TSchedaLavoro later = earlier;
    later.Guasto = "Non si accende";
    later.Ditta = "Tecno Service Srl";
    later.Ore = "2";
    later.Garanzia = "Sì";
    folder.write("2024.lav", Archive({earlier, Sheet("8", "Bianchi Luca", "In attesa"), later}));

    const std::function<std::unique_ptr<ListWindow>()> windows[] = {
        [&] { return std::unique_ptr<ListWindow>(search("Lavoro")); },
        [&] { return std::unique_ptr<ListWindow>(unpaidList()); },
    };
    const QString line = WorkSheetLists::Line(later.toRecord());
    for (const auto &open : windows) {
        for (int choice : {0, 1}) {
            RecordEditor::setTextOf(Forms::control(u"frmLavoro", "txtGuasto"), "prima");
            RecordEditor::setTextOf(Forms::control(u"frmLavoro", "chkGaranzia"), "No");
            RecordEditor::setTextOf(Forms::control(u"frmLavoro", "lblPosizione"), "");
            auto window = open();
            QList<int> equal;
            for (int row = 0; row < window->lines().size(); ++row) {
                if (window->lines()[row] == line)
                    equal.append(row);
            }
            ASSERT_EQ(equal.size(), 2);
            window->selectRow(equal[choice]);
            window->lstRecordsDblClick();
            EXPECT_FALSE(window->isVisible());
            EXPECT_EQ(TextOf("txtGuasto"), "Non si accende");
            EXPECT_EQ(TextOf("txtDitta"), "Tecno Service Srl");
            EXPECT_EQ(TextOf("txtOre"), "2");
            EXPECT_EQ(TextOf("txtNumScheda"), "7");
            EXPECT_EQ(TextOf("chkGaranzia"), "Sì");
            EXPECT_EQ(TextOf("chkSaldato"), "No");
            EXPECT_EQ(TextOf("lblPosizione"), "3");
        }
    }
    EXPECT_TRUE(messages.shown().isEmpty());
}

// Only the key the editor writes, "Lavoro" once trimmed, loads the chosen
// sheet; any other key changes nothing in the editor, and the finder
// closes all the same.
TEST_F(WorkSheetListWindows, OnlyTheKeyLavoroLoadsTheSheet)
{
    folder.write("2024.lav", Archive({Sheet("7", "Rossi Mario", "Riparato", "Sì")}));
    for (const QString key : {"Lavoro", " Lavoro ", "lavoro", "LAVORO", "x", ""}) {
        RecordEditor::setTextOf(Forms::control(u"frmLavoro", "txtCliente"), "prima");
        RecordEditor::setTextOf(Forms::control(u"frmLavoro", "lblPosizione"), "");
        const QMap<QString, QString> before = EditorSnapshot();
        auto finder = search(key);
        ASSERT_EQ(finder->lines().size(), 1);
        finder->selectRow(0);
        finder->lstRecordsDblClick();
        EXPECT_FALSE(finder->isVisible()) << key.toStdString();
        if (key.trimmed() == "Lavoro") {
            EXPECT_EQ(TextOf("txtCliente"), "Rossi Mario");
            EXPECT_EQ(TextOf("chkSaldato"), "Sì");
            EXPECT_EQ(TextOf("lblPosizione"), "1");
        } else {
            EXPECT_EQ(EditorSnapshot(), before) << key.toStdString();
        }
    }
}

// Both lists print across the page, after their own question, under their
// own title.
TEST_F(WorkSheetListWindows, BothListsPrintInLandscapeWithTheirTitles)
{
    folder.write("2024.lav", Archive({Sheet("1", "Rossi Mario", "In attesa"), Sheet("2", "Bianchi Luca", "Riparato")}));
    FixedClock clock(QDate(2024, 3, 5), QTime(9, 7, 3));
    struct Case {
        std::function<std::unique_ptr<ListWindow>()> open;
        QString question;
        QString title;
    };
    const Case cases[] = {
        {[&] { return std::unique_ptr<ListWindow>(search("Lavoro")); }, "Si vuole stampare il presente riepilogo?",
         "Riepilogo Schede di Lavoro"},
        {[&] { return std::unique_ptr<ListWindow>(unpaidList()); }, "Si vuole stampare il presente elenco?",
         "Riepilogo Schede di Lavoro non saldate"},
    };
    for (const Case &c : cases) {
        const PrintedList printed = PrintList(c.open, messages, c.question, PageOrientation::Landscape);
        const QStringList &texts = printed.texts;
        ASSERT_EQ(texts.size(), 4);
        EXPECT_EQ(texts.first(), c.title);
        EXPECT_EQ(texts.mid(1, 2), printed.window->lines());
        EXPECT_EQ(texts.last(), "Stampa eseguita in data 05/03/2024 alle ore 09:07:03");
    }
}

}  // namespace

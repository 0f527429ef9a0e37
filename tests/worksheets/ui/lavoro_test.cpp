/*
 * Tests the work sheet editor TfrmLavoro by driving its click handlers and key presses, then
 * reading back the year archive, the settings file, the controls and the message boxes. The
 * fixture opens the editor at 1280 x 800 on a fixed clock and opens 2024 before each test. Helpers
 * build the expected bytes: SheetOf, Stored and Sheets build archive records, and Ini builds a
 * settings file. Tests write those bytes into the temporary program folder before acting and
 * compare against them afterwards. The last three tests build their own folder, messages and
 * window and do not use the fixture.
 */
#include "worksheets/ui/Lavoro.h"

#include "app/ui/Avvio.h"
#include "customers/core/SchedaCliente.h"
#include "shared/core/RecordEditorRules.h"
#include "shared/core/ShopDefaults.h"
#include "shared/core/TextFunctions.h"
#include "shared/ui/ArchiveGuard.h"
#include "shared/ui/Forms.h"
#include "shared/ui/ListWindow.h"
#include "worksheets/core/SchedaLavoro.h"
#include "worksheets/core/WorkSheetRules.h"

#include "support/EditorTest.h"
#include "support/EditorWindowChecks.h"
#include "support/FixedClock.h"
#include "support/ScriptedModalRunner.h"
#include "support/WorkSheetCard.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QListView>

#include <gtest/gtest.h>

#include <ostream>

// Prints QString values in gtest failure messages as quoted text converted with toStdString; it is
// marked maybe_unused because nothing in the file calls it directly.
[[maybe_unused]] static void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

using namespace RecordEditorRules;

namespace {

const QString kSettings = QStringLiteral("Tecnodesk.ini");
// The archive of the year that SetUp opens, so every fixture test reads and writes this file
// unless it opens another year.
const QString kArchive = QStringLiteral("2024.lav");

// A work sheet as the record holds it, from a card of control texts.
TSchedaLavoro SheetOf(const QMap<QString, QString> &card)
{
    // Starts from a default-built sheet, so every field is set by the loop below; a control absent
    // from the card reads as an empty string through QMap::value.
    TSchedaLavoro sheet;
    // Control i is paired with WorkSheetFields[i] through its member pointer, so the two lists
    // must hold the same fields in the same order.
    const QStringList &controls = WorkSheetEditorControls();
    for (qsizetype i = 0; i < controls.size(); ++i)
        sheet.*(WorkSheetFields[std::size_t(i)].member) = Trim(card.value(controls[i]));
    return sheet;
}

// A sheet of the archive, numbered `number`, for `customer`.
QByteArray Stored(const QString &number, const QString &customer, const QString &garanzia = "No",
                  const QString &saldato = "No")
{
    // Fields not set here keep the values blank() gives them.
    TSchedaLavoro sheet = TSchedaLavoro::blank();
    sheet.NumScheda = number;
    sheet.Data = "01/03/2024";
    sheet.Cliente = customer;
    // The issuer depends on the number, so a loaded card that shows "Ditta della scheda 2" proves
    // it came from sheet 2.
    sheet.Ditta = "Ditta della scheda " + number;
    sheet.Pagamento = "Bonifico";
    sheet.Garanzia = garanzia;
    sheet.Saldato = saldato;
    // Each record has a fixed length: the Save test below finds one card as 2771 bytes.
    return sheet.toRecord();
}

QByteArray Sheets(int count)
{
    QByteArray bytes;
    // Sheets are numbered from 1, so Sheets(3) holds numbers 1, 2 and 3; a count of 0 gives an
    // empty archive.
    for (int i = 1; i <= count; ++i)
        bytes += Stored(QString::number(i), QStringLiteral("Cliente %1").arg(i));
    return bytes;
}

// The settings file as the program writes it: UTF-8 with a byte-order mark,
// each section followed by an empty line.
QByteArray Ini(const QList<std::pair<QString, QList<std::pair<QString, QString>>>> &sections)
{
    QByteArray bytes = "\xEF\xBB\xBF";
    for (const auto &[section, keys] : sections) {
        bytes += "[" + section.toUtf8() + "]\n";
        for (const auto &[key, value] : keys)
            bytes += key.toUtf8() + "=" + value.toUtf8() + "\n";
        // The empty line also follows the last section, and the comparisons are byte-exact, so the
        // editor's output must end the same way.
        bytes += "\n";
    }
    return bytes;
}

}  // namespace

// The editor shown on a fixed day, 5 March 2024, with the year 2024 opened
// on its start panel.
class WorkSheetEditorTest : public EditorTest<TfrmLavoro> {
protected:
    // Every date the editor writes or checks during the test reads 05/03/2024.
    WorkSheetEditorTest() : clock(QDate(2024, 3, 5), QTime(9, 8)) {}

    void SetUp() override
    {
        // The base setup runs before the window is sized.
        EditorTest::SetUp();
        // The size of a small office screen, where the whole window shows.
        editor.setWindowState(Qt::WindowNoState);
        editor.resize(1280, 800);
        // Lets the new size take effect before any test measures or clicks a widget.
        QApplication::processEvents();
        // Every fixture test starts with 2024 open, past the start panel.
        openYear();
    }

    void openYear(const QString &year = QStringLiteral("2024"))
    {
        set("txtAnno", year);
        // Calls the handler directly rather than clicking, so the year goes through the same
        // four-digit check as a click.
        editor.btnApriClick();
    }

    void fill(const QMap<QString, QString> &card)
    {
        // QMap iterates in key order, so controls are set alphabetically by name, not in the
        // card's written order.
        for (auto it = card.cbegin(); it != card.cend(); ++it)
            set(it.key(), it.value());
    }

    // What the card shows, control by control.
    QMap<QString, QString> shown() const
    {
        QMap<QString, QString> card;
        // Reads every editor control, so one comparison against a card checks all fields at once.
        for (const QString &name : WorkSheetEditorControls())
            card[name] = text(name);
        return card;
    }

    FixedClock clock;
};

// Save stores every control at its field, trimmed, the flags as "Sì" and
// "No"; a second Save writes over the same record.
TEST_F(WorkSheetEditorTest, SaveWritesTheCardByteForByteThenOverwritesIt)
{
    // Blanks around two values check that Save trims each field before storing it.
    QMap<QString, QString> card = FilledWorkSheet();
    card["txtCliente"] = "  Rossi Mario ";
    card["txtRicambi"] = "Alimentatore 65W   ";
    fill(card);
    editor.cmdSalvaClick();

    QByteArray bytes = folder.read(kArchive);
    // 2771 bytes is exactly one record, so the first Save appended nothing else.
    ASSERT_EQ(bytes.size(), 2771);
    EXPECT_EQ(bytes, SheetOf(card).toRecord());
    // Some fields at their offsets, as a reader of the file finds them.
    EXPECT_EQ(bytes.mid(0, 3), QByteArray("\x02" "12"));
    // The date at offset 31 is 0x0A = 10 characters, taken from the fixed clock.
    EXPECT_EQ(bytes.mid(31, 11), QByteArray("\x0A" "05/03/2024"));
    // "  Rossi Mario " trims to 11 characters, so the length byte is 0x0B.
    EXPECT_EQ(bytes.mid(538, 12), QByteArray("\x0B" "Rossi Mario"));
    // "Alimentatore 65W   " loses its trailing blanks, giving 16 = 0x10.
    EXPECT_EQ(bytes.mid(2514, 17), QByteArray("\x10" "Alimentatore 65W"));
    // The two flags are the last fields, 3 bytes each, ending at 2771: Garanzia at 2765 holds
    // "No", Saldato at 2768 holds "Sì", whose ì is the single Latin-1 byte 0xEC.
    EXPECT_EQ(bytes.mid(2765, 3), QByteArray("\x02" "No"));
    EXPECT_EQ(bytes.mid(2768, 3), QByteArray("\x02" "S\xEC"));
    // The saved card is the archive's first record.
    EXPECT_EQ(position(), "1");
    EXPECT_EQ(messages.texts(), QStringList{kCardInserted});

    // The same card again, changed: the record is written over, with no
    // byte of the longer text before it left.
    card["txtCliente"] = "Neri";
    card["chkGaranzia"] = "Sì";
    fill(card);
    editor.cmdSalvaClick();
    bytes = folder.read(kArchive);
    EXPECT_EQ(bytes, SheetOf(card).toRecord());
    // "Neri" takes 1 + 4 bytes, and the 7 bytes that held the rest of "Rossi Mario" are zero; the
    // explicit size 12 is needed because the literal holds NULs.
    EXPECT_EQ(bytes.mid(538, 12), QByteArray("\x04" "Neri" "\0\0\0\0\0\0\0", 12));
    EXPECT_EQ(bytes.mid(2765, 3), QByteArray("\x02" "S\xEC"));
    // The position stays 1, so the record was rewritten in place rather than appended.
    EXPECT_EQ(position(), "1");
    EXPECT_EQ(messages.texts(), (QStringList{kCardInserted, kChangesSaved}));
}

// Browsing fills every control from its field; a flag "Sì" ticks its box,
// "No" clears it, anything else leaves it as it was.
TEST_F(WorkSheetEditorTest, LoadingSetsTheBoxesFromSiAndNoAndLeavesThemOtherwise)
{
    // This sheet's flags hold "si" and "", neither "Sì" nor "No", to show that such values leave
    // the boxes alone.
    TSchedaLavoro odd = TSchedaLavoro::blank();
    odd.NumScheda = "3";
    odd.Garanzia = "si";
    odd.Saldato = "";
    folder.write(kArchive, SheetOf(FilledWorkSheet()).toRecord() + Stored("2", "Bianchi", "Sì", "No")
                               + odd.toRecord());

    editor.cmdPrimoClick();
    QMap<QString, QString> expected = FilledWorkSheet();
    EXPECT_EQ(shown(), expected);
    EXPECT_EQ(position(), "1");

    editor.cmdAvantiClick();
    EXPECT_EQ(text("txtCliente"), "Bianchi");
    EXPECT_EQ(text("txtDitta"), "Ditta della scheda 2") << "a loaded card brings its own issuer";
    EXPECT_EQ(text("chkGaranzia"), "Sì");
    EXPECT_EQ(text("chkSaldato"), "No");

    // The third sheet's odd flags leave the boxes as sheet 2 set them: Garanzia ticked, Saldato
    // clear.
    editor.cmdAvantiClick();
    EXPECT_EQ(text("txtNumScheda"), "3");
    EXPECT_EQ(text("chkGaranzia"), "Sì");
    EXPECT_EQ(text("chkSaldato"), "No");
    EXPECT_TRUE(messages.shown().isEmpty());
}

// New: the start of the numbering (1 when there is none) plus the sheets of
// the year, or the next number no sheet holds, never with a year after it,
// today's date, the focus on the number; the shop's data as the settings
// hold them, the rest of the card empties.
TEST_F(WorkSheetEditorTest, NewNumbersTheSheetFromTheStartAndTheSheetsOfTheYear)
{
    // Settings of other document kinds, with their own start and year suffix, which must not
    // change the sheets' numbering.
    const QList<std::pair<QString, QString>> yearlyDocuments = {{"Inizio", "5"}, {"Indicazione Anno Solare", "Sì"}};
    // Number = start + sheets of the year, moved to the next free number when that one is taken.
    // For example, 101 + 7 gives 108; a missing or blank start counts as 1; 0 + 3 is held by sheet
    // 3, so it gives 4.
    const struct {
        const char *what;
        QByteArray settings;  // empty: no settings file
        int sheets;           // -1: no archive yet
        const char *start;
        const char *number;
    } cases[] = {
        {"no settings, no archive", {}, -1, "1", "1"},
        {"no key", Ini({{"Numerazione Preventivi", yearlyDocuments}}), 2, "1", "3"},
        {"101 and 7 sheets", Ini({{"Numerazione Schede Lavoro", {{"Inizio", "101"}}}}), 7, "101", "108"},
        {"a blank start", Ini({{"Numerazione Schede Lavoro", {{"Inizio", "  "}}}}), 0, "1", "1"},
        {"0 on an empty year", Ini({{"Numerazione Schede Lavoro", {{"Inizio", "0"}}}}), 0, "0", "0"},
        // The sheets are numbered 1 to 3: the count's 3 is held.
        {"0 and three sheets give the next free number", Ini({{"Numerazione Schede Lavoro", {{"Inizio", "0"}}}}), 3,
         "0", "4"},
        {"the documents' year suffix is not the sheets'",
         Ini({{"Numerazione Schede Lavoro", {{"Inizio", "20"}}},
              {"Numerazione Fatture", yearlyDocuments},
              {"Numerazione Ricevute", yearlyDocuments}}),
         1, "20", "21"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own folder, so the settings and archive of one case do not carry over
        // to the next.
        TempProgramFolder caseFolder;
        if (!c.settings.isEmpty())
            caseFolder.write(kSettings, c.settings);
        if (c.sheets >= 0)
            caseFolder.write(kArchive, Sheets(c.sheets));
        // Reopens the year so the editor reads this case's folder.
        openYear();
        // The card, the ticked box and position "2" are set so the test can check that New resets
        // each of them.
        fill(FilledWorkSheet());
        set("chkGaranzia", "Sì");
        editor.positionLabel()->setText("2");
        messages.clear();

        editor.cmdNuovoClick();

        EXPECT_TRUE(messages.shown().isEmpty());
        EXPECT_EQ(text("lblInizio"), c.start);
        EXPECT_EQ(text("txtNumScheda"), c.number);
        EXPECT_EQ(text("txtData"), "05/03/2024");
        EXPECT_EQ(focused(), "txtNumScheda");
        EXPECT_EQ(position(), "");
        // An archive that did not exist is created empty (std::max(-1, 0) = 0 sheets); an existing
        // one is left byte for byte.
        EXPECT_EQ(caseFolder.read(kArchive), Sheets(std::max(c.sheets, 0))) << "counted, created, unchanged";
        // The settings of these cases hold no shop data: none of the
        // card's stays.
        for (const QString &name : WorkSheetEditorControls()) {
            // Controls filled from the shop's data are expected empty because these settings hold
            // none; the checkboxes reset to "No", and the number and date get their new values.
            const bool kept = Issuer::WorkSheetDefaults().controls().contains(name);
            const QString expected = kept ? QString()
                                     : name == "txtNumScheda" ? QString::fromLatin1(c.number)
                                     : name == "txtData"      ? QStringLiteral("05/03/2024")
                                     : name.startsWith("chk") ? QStringLiteral("No")
                                                              : QString();
            EXPECT_EQ(text(name), expected) << name.toStdString();
        }
    }
}

// A start that is no whole number (a settings file edited by hand) fails as
// the archive does, after the card was cleared; an archive that cannot be
// opened leaves the card as it was.
TEST_F(WorkSheetEditorTest, AFailedNewShowsTheArchiveErrorBox)
{
    // "12a" is not a whole number, so reading the start fails.
    folder.write(kSettings, Ini({{"Numerazione Schede Lavoro", {{"Inizio", "12a"}}}}));
    fill(FilledWorkSheet());
    editor.cmdNuovoClick();
    EXPECT_EQ(messages.kinds(), QList{MessageKind::Error});
    EXPECT_EQ(messages.texts(), QStringList{ArchiveGuard::Message});
    EXPECT_EQ(text("txtCliente"), "");
    EXPECT_EQ(text("txtNumScheda"), "");
    EXPECT_EQ(text("txtData"), "");

    messages.clear();
    folder.write(kSettings, Ini({{"Numerazione Schede Lavoro", {{"Inizio", "4"}}}}));
    openYear("2025");
    // From here 2025.lav cannot be opened as the archive, which makes New fail before it touches
    // the card.
    folder.blockWithFolder("2025.lav");
    fill(FilledWorkSheet());
    editor.positionLabel()->setText("3");
    editor.cmdNuovoClick();
    EXPECT_EQ(messages.kinds(), QList{MessageKind::Error});
    EXPECT_EQ(shown(), FilledWorkSheet());
    EXPECT_EQ(position(), "3");

    // Save warns instead, and browsing shows an error box.
    messages.clear();
    editor.cmdSalvaClick();
    editor.cmdUltimoClick();
    // The same failure reaches Save as a warning and browsing as an error box, both with
    // ArchiveGuard's text.
    EXPECT_EQ(messages.kinds(), (QList{MessageKind::Warning, MessageKind::Error}));
    EXPECT_EQ(messages.texts(), (QStringList{ArchiveGuard::Message, ArchiveGuard::Message}));
}

// Save's four checks, in order: the number, the date, a date that exists as
// typed, the customer. The first that fails warns, focuses its field and
// writes nothing.
TEST_F(WorkSheetEditorTest, SaveChecksTheNumberTheDateAndTheCustomerInOrder)
{
    const QString number = "Attenzione: per salvare la scheda è necessario indicare il numero della Scheda di Lavoro.";
    const QString date = "Attenzione: per salvare la scheda è necessario indicare la data di emissione.";
    const QString noDate = "Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è necessario "
                           "indicare una data valida nel formato gg/mm/anno.";
    const QString customer = "Attenzione: per salvare la scheda è necessario indicare il nome del Cliente.";
    // The cases are ordered to prove check order: an all-empty card warns about the number first,
    // and an impossible date with no customer warns about the date.
    const struct {
        const char *number, *date, *customer;
        QString warning;
        const char *focus;
    } cases[] = {
        {"", "", "", number, "txtNumScheda"},
        {"  ", "05/03/2024", "Rossi", number, "txtNumScheda"},
        {"12", " ", "", date, "txtData"},
        {"12", "30/02/2024", "Rossi", noDate, "txtData"},
        {"12", "05/03/2024x", "Rossi", noDate, "txtData"},
        {"12", "05 /03/2024", "Rossi", noDate, "txtData"},
        {"12", "05/03/2024", "   ", customer, "txtCliente"},
        {"12", "31/04/2024", "", noDate, "txtData"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.warning.toStdString() + " / " + c.date);
        messages.clear();
        set("txtNumScheda", c.number);
        set("txtData", c.date);
        set("txtCliente", c.customer);
        // Focus starts elsewhere, so the focus check shows the editor moved it to the failing
        // field.
        editor.control("txtOre")->setFocus();
        editor.cmdSalvaClick();
        EXPECT_EQ(messages.kinds(), QList{MessageKind::Warning});
        EXPECT_EQ(messages.texts(), QStringList{c.warning});
        EXPECT_EQ(focused(), c.focus);
        EXPECT_FALSE(folder.exists(kArchive));
    }

    // A date of this year without its year, with blanks around it, is one
    // that exists; it is stored trimmed.
    messages.clear();
    set("txtData", "  1/2  ");
    set("txtCliente", "Rossi");
    // The number "12" is left over from the last case, so only the date and the customer change
    // here.
    editor.cmdSalvaClick();
    EXPECT_EQ(messages.texts(), QStringList{kCardInserted});
    EXPECT_EQ(TSchedaLavoro::fromRecord(folder.read(kArchive)).Data, "1/2");
}

// Showing reads the ten keys of the shop's data; closing stores, trimmed,
// those the user typed, and after btnCancDitta the nine issuer keys empty
// while the payment stays.
TEST_F(WorkSheetEditorTest, TheShopsDataGoBackToTheSettingsOnClosing)
{
    // Closing and showing again makes the editor read the settings written just below.
    editor.close();
    folder.write(kSettings, Ini({{"Ditta Emittente",
                                  {{"Nome", "Tecno Service"}, {"Partita IVA", "01234567890"},
                                   {"Pagamento", "Contanti"}, {"Banca", "Banca di Prova"}}},
                                 {"Numerazione Schede Lavoro", {{"Inizio", "7"}}}}));
    editor.show();
    EXPECT_EQ(text("txtDitta"), "Tecno Service");
    EXPECT_EQ(text("txtIvaDitta"), "01234567890");
    EXPECT_EQ(text("txtPagamento"), "Contanti");
    // The settings hold no "Indirizzo" key, so the street reads empty.
    EXPECT_EQ(text("txtViaDitta"), "");

    // Typed with blanks around them.
    editor.activateWindow();
    // Waits until the window is active before typing into it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    openYear();
    type("txtViaDitta", "  Via Roma 1 ");
    type("txtProvDitta", "mi ");
    type("txtLibero02", " www.tecno.it");
    editor.cmdEsciClick();
    // Keys that already exist keep their place; the typed ones are added after them in the order
    // Indirizzo, Provincia, Campo Libero 2, trimmed, with the province in capitals; keys never
    // typed are not added.
    EXPECT_EQ(folder.read(kSettings),
              Ini({{"Ditta Emittente",
                    {{"Nome", "Tecno Service"}, {"Partita IVA", "01234567890"}, {"Pagamento", "Contanti"},
                     {"Banca", "Banca di Prova"}, {"Indirizzo", "Via Roma 1"}, {"Provincia", "MI"},
                     {"Campo Libero 2", "www.tecno.it"}}},
                   {"Numerazione Schede Lavoro", {{"Inizio", "7"}}}}));

    editor.show();
    openYear();
    editor.control("txtOre")->setFocus();
    // Focus is put elsewhere first, so the focus check proves the button moves it to txtDitta.
    QTest::mouseClick(editor.findChild<QPushButton *>("btnCancDitta"), Qt::LeftButton);
    for (const QString &name : Issuer::ShopFields())
        EXPECT_EQ(text(name), "") << name.toStdString();
    EXPECT_EQ(text("txtPagamento"), "Contanti");
    EXPECT_EQ(focused(), "txtDitta");
    // The name is still in the file once, so clearing does not save; only closing does.
    EXPECT_EQ(folder.read(kSettings).count("Tecno Service"), 1) << "nothing written before closing";
    editor.cmdEsciClick();
    // The keys still missing stay missing: they read empty, and empty they are.
    EXPECT_EQ(folder.read(kSettings),
              Ini({{"Ditta Emittente",
                    {{"Nome", ""}, {"Partita IVA", ""}, {"Pagamento", "Contanti"}, {"Banca", "Banca di Prova"},
                     {"Indirizzo", ""}, {"Provincia", ""}, {"Campo Libero 2", ""}}},
                   {"Numerazione Schede Lavoro", {{"Inizio", "7"}}}}));
}

TEST_F(WorkSheetEditorTest, TheCheckerButtonsOpenTheirCheckers)
{
    // The code-fiscal buttons open the VAT checker only when the trimmed text is eleven digits:
    // "0987654321X" has 11 characters but not all digits, so it goes to TfrmCodFisc. The VAT
    // buttons always open the VAT checker, and the checker receives the trimmed text.
    const CheckerCase cases[] = {
        {"btnCodFiscDitta", "txtCodFiscDitta", " 01234567890 ", "TfrmPartitaIva", "01234567890"},
        {"btnCodFiscDitta", "txtCodFiscDitta", "TCNSRV80A01F205Z", "TfrmCodFisc", "TCNSRV80A01F205Z"},
        {"btnCodFiscDitta", "txtCodFiscDitta", "", "TfrmCodFisc", ""},
        {"btnCodFiscCliente", "txtCodFiscCliente", "09876543210", "TfrmPartitaIva", "09876543210"},
        {"btnCodFiscCliente", "txtCodFiscCliente", " ", "TfrmCodFisc", ""},
        {"btnCodFiscCliente", "txtCodFiscCliente", "0987654321X", "TfrmCodFisc", "0987654321X"},
        {"btnIvaDitta", "txtIvaDitta", "01234567890", "TfrmPartitaIva", "01234567890"},
        {"btnIvaCliente", "txtIvaCliente", "", "TfrmPartitaIva", ""},
    };
    expectCheckers(cases);
}

TEST_F(WorkSheetEditorTest, TheMailButtonHandsAMailLinkToTheDesktop)
{
    // Each address is trimmed, prefixed with "mailto:" and quoted; an empty one still gives
    // "mailto:", and its "?" becomes %3F so it is not read as the start of a query.
    EXPECT_EQ(mailTargetsFor({" mario.rossi@example.it ", "", "a@b.it?cc=x@y.it"}),
              (QStringList{"\"mailto:mario.rossi@example.it\"", "\"mailto:\"", "\"mailto:a@b.it%3Fcc=x@y.it\""}));
    EXPECT_TRUE(messages.shown().isEmpty());
}

// The year box takes exactly four digits; the year's archive is made by
// the first command that needs it, not by "Apri".
TEST_F(WorkSheetEditorTest, TheYearBoxOpensOnlyFourDigits)
{
    // Closing and showing returns the window to its start panel, which the fixture's SetUp had
    // passed.
    editor.close();
    editor.show();
    const QString refused = "Attenzione: indicare l'anno solare utilizzando quattro cifre.";
    // Refused: three digits, a path, a leading blank (no trimming), five digits and nothing at
    // all.
    for (const char *year : {"202", "../x", " 202", "20245", ""}) {
        SCOPED_TRACE(year);
        messages.clear();
        set("txtAnno", QString::fromLatin1(year));
        editor.btnApriClick();
        EXPECT_EQ(messages.texts(), QStringList{refused});
        EXPECT_TRUE(editor.findChild<QWidget *>("panAvvio")->isVisible());
        EXPECT_EQ(editor.windowTitle(), " Tecnodesk - Emissione Schede di Lavoro");
    }
    // No refused attempt leaves a file in the program folder.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{});

    messages.clear();
    set("txtAnno", "2023");
    QTest::mouseClick(editor.findChild<QPushButton *>("btnApri"), Qt::LeftButton);
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_EQ(editor.windowTitle(), " Tecnodesk - Emissione Schede di Lavoro anno 2023");
    // lblFile holds the full path of the year's archive.
    EXPECT_EQ(text("lblFile"), folder.file("2023.lav"));
    EXPECT_FALSE(folder.exists("2023.lav"));
    EXPECT_EQ(focused(), "txtCliente");
    editor.cmdNuovoClick();
    // New is the first command needing the archive, so it creates it, with zero bytes.
    EXPECT_TRUE(folder.exists("2023.lav"));
    EXPECT_EQ(folder.read("2023.lav").size(), 0);
}

// From the keyboard: the year, Enter to "Apri", Enter again opens the year.
TEST_F(WorkSheetEditorTest, TheYearIsOpenedWithTwoEnters)
{
    editor.close();
    editor.show();
    // Makes the editor the active window so the key clicks reach its focused widget.
    QApplication::setActiveWindow(&editor);
    auto *year = editor.findChild<QLineEdit *>("txtAnno");
    year->setFocus();
    year->clear();
    QTest::keyClicks(year, "2023");
    // Enter in the year box only moves focus to "Apri"; the second Enter on the button opens the
    // year.
    QTest::keyClick(year, Qt::Key_Return);
    ASSERT_EQ(focused(), "btnApri");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(editor.windowTitle(), " Tecnodesk - Emissione Schede di Lavoro anno 2023");
    EXPECT_EQ(focused(), "txtCliente");
}

// Enter runs from the issuer's name through the 37 fields and back; each
// field has its label and its length.
TEST_F(WorkSheetEditorTest, EnterRunsThroughTheThirtySevenFieldsAndBack)
{
    const auto &entries = WorkSheetRules::EditorEntries();
    editor.control("txtDitta")->setFocus();
    QStringList visited{focused()};
    // 37 Enters starting from txtDitta must visit entries 0 to 36 and then come back to txtDitta,
    // so entry 0 is txtDitta and the ring has 37 stops.
    for (int i = 0; i < 37; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        visited << focused();
    }
    QStringList expected;
    for (std::size_t i = 0; i < 37; ++i)
        expected << entries[i].control;
    expected << "txtDitta";
    EXPECT_EQ(visited, expected);

    for (const auto &entry : entries) {
        // Checkboxes carry their own text, so they have no separate label.
        EXPECT_EQ(labelOf(entry.control), entry.input == WorkSheetRules::Input::CheckBox ? QString() : entry.label)
            << entry.control.toStdString();
        const auto *panel = editor.findChild<QGroupBox *>(WorkSheetRules::PanelName(entry.panel));
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->isAncestorOf(editor.control(entry.control))) << entry.control.toStdString();
        if (entry.length > 0) {
            // Typing five characters over the limit shows that the field cuts the text at its
            // length.
            type(entry.control, QString(entry.length + 5, u'7'));
            EXPECT_EQ(text(entry.control).size(), entry.length) << entry.control.toStdString();
        }
    }
    EXPECT_EQ(qobject_cast<QCheckBox *>(editor.control("chkSaldato"))->text(), "Saldato");
    EXPECT_EQ(qobject_cast<QLineEdit *>(editor.control("txtNumScheda"))->alignment(), Qt::AlignCenter);
    // The VAT field keeps digits only, so "12a3" becomes "123"; the fiscal code drops the blank
    // and is put in capitals.
    type("txtIvaCliente", "12a3");
    EXPECT_EQ(text("txtIvaCliente"), "123");
    type("txtCodFiscCliente", " rss");
    EXPECT_EQ(text("txtCodFiscCliente"), "RSS");
    type("txtProvCliente", "mi");
    EXPECT_EQ(text("txtProvCliente"), "MI");
    const auto *status = qobject_cast<QComboBox *>(editor.control("txtStato"));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->count(), 4);
    EXPECT_EQ(status->itemText(3), "Riparato");
    // txtProvDitta is a combo box offering 112 provinces.
    EXPECT_EQ(qobject_cast<QComboBox *>(editor.control("txtProvDitta"))->count(), 112);
    // The start of the numbering and the archive path are held in hidden labels.
    EXPECT_FALSE(editor.control("lblInizio")->isVisible());
    EXPECT_FALSE(editor.control("lblFile")->isVisible());
}

TEST_F(WorkSheetEditorTest, HintsOfTheToolbarTheButtonsAndTheBoxes)
{
    const std::pair<const char *, const char *> hints[] = {
        {"cmdNuovo", "Predispone la schermata per l'emissione di una nuova Scheda di Lavoro."},
        {"cmdSalva", "Salva o aggiorna la Scheda di Lavoro corrente."},
        {"cmdTrova", "Trova una Scheda di Lavoro in archivio."},
        {"cmdSospese", "Visualizza il riepilogo delle Schede di Lavoro non saldate."},
        {"cmdStampa", "Stampa la Scheda di Lavoro corrente."},
        {"cmdPrimo", "Visualizza la prima Scheda di Lavoro in archivio."},
        {"cmdIndietro", "Visualizza la Scheda di Lavoro precedente in archivio."},
        {"cmdAvanti", "Visualizza la Scheda di Lavoro successiva in archivio."},
        {"cmdUltimo", "Visualizza l'ultima Scheda di Lavoro in archivio."},
        {"cmdEsporta", "Esporta Schede di Lavoro in archivio in un file di Microsoft Excel."},
        {"cmdNumerazione", "Imposta il numero da cui si vuole far partire la numerazione delle Schede di Lavoro."},
        {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
        {"cmdEsci", "Esci da questa schermata di lavoro."},
        {"impCliente", "Importa i dati del Cliente dall'archivio anagrafico."},
        {"impComputer", "Importa i dati dal Listino Computer."},
        {"impOggi", "Inserisci la data corrente."},
        {"btnCancDitta", "Cancella i dati della Ditta emittente."},
        {"btnLogo", "Carica il logo della Ditta emittente."},
        {"btnIvaDitta", "Controlla il numero di partita IVA."},
        {"btnIvaCliente", "Controlla il numero di partita IVA."},
        {"btnCodFiscDitta", "Controlla il codice fiscale."},
        {"btnCodFiscCliente", "Controlla il codice fiscale."},
        {"btnEmail", "Invia una e-mail all'indirizzo indicato."},
        {"chkGaranzia", "Indica che il dispositivo è in garanzia."},
        {"chkSaldato", "Indica che il Cliente ha saldato il conto relativo alla riparazione."},
    };
    expectHints(hints);
    EXPECT_EQ(editor.command("cmdDuplica"), nullptr);
    EXPECT_EQ(editor.command("cmdElimina"), nullptr);
}

// The toolbar's commands and the pictures open their windows with their
// keys; "Oggi" writes today's date; the printout is the work sheet's.
TEST_F(WorkSheetEditorTest, CommandsAndPicturesOpenTheirWindows)
{
    // The runner answers each modal window with the next handler in the queue, so the handlers
    // must be queued in the same order as the clicks below.
    ScriptedModalRunner modal;
    QStringList keys;
    // Records each window's lblMemory key, or "-" when the window has none.
    const auto keyOf = [&](QWidget &window) {
        const auto *memory = window.findChild<QLabel *>("lblMemory");
        keys << (memory ? memory->text() : QStringLiteral("-"));
    };
    modal.then(keyOf);  // finder
    modal.then(keyOf);  // unpaid list
    modal.then([](QWidget &) {});  // print window
    modal.then([](QWidget &) {});  // export
    // The numbering window gives both its key and its title.
    modal.then([&](QWidget &numbering) {
        keys << numbering.findChild<QLabel *>("lblMemory")->text() << numbering.windowTitle();
    });
    QString helpTitle;
    modal.then([&](QWidget &help) { helpTitle = help.findChild<QLabel *>("lblTitolo")->text(); });
    modal.then(keyOf);  // customers
    modal.then(keyOf);  // computers
    modal.then([](QWidget &) {});  // logo

    // Clicked in the order of the queued handlers.
    for (const char *name : {"cmdTrova", "cmdSospese", "cmdStampa", "cmdEsporta", "cmdNumerazione", "cmdGuida"})
        QTest::mouseClick(editor.command(name), Qt::LeftButton);
    for (const char *name : {"impCliente", "impComputer", "btnLogo"})
        QTest::mouseClick(editor.findChild<QAbstractButton *>(name), Qt::LeftButton);

    EXPECT_EQ(modal.shownClasses(),
              (QStringList{"TfrmTrovaLavoro", "TfrmSospeseLav", "TfrmStampaLav", "TfrmExpLavoro",
                           "TfrmNumerazioneLavoro", "TfrmGuida", "TfrmTrovaClienti", "TfrmTrovaComputer",
                           "TfrmLogo"}));
    // The finder and the print window get "Lavoro", the unpaid list has no key, and the customer
    // and computer pickers get a lowercase "lavoro".
    EXPECT_EQ(keys, (QStringList{"Lavoro", "-", "Lavoro", "Impostazione inizio numerazione Schede di Lavoro",
                                 "lavoro", "lavoro"}));
    EXPECT_EQ(helpTitle, "Emissione Schede di Lavoro.");

    set("txtData", "01/01/2020");
    // "Oggi" replaces any typed date with the clock's date.
    QTest::mouseClick(editor.findChild<QAbstractButton *>("impOggi"), Qt::LeftButton);
    EXPECT_EQ(text("txtData"), "05/03/2024");
    EXPECT_TRUE(messages.shown().isEmpty());
}

// The global editor, reached as frmLavoro: the customer picker fills the
// fifteen controls of the chosen customer and leaves the accessories.
TEST(WorkSheetEditorWindow, TheCustomerPickerFillsTheFifteenCustomerControls)
{
    // This test has no fixture, so it builds its own folder, message recorder and clock.
    TempProgramFolder folder;
    ScriptedMessages messages;
    FixedClock clock(QDate(2024, 3, 5));
    TSchedaCliente customer = TSchedaCliente::blankCard();
    customer.CodCliente = "CL-0042";
    customer.Cliente = "Rossi Mario";
    customer.Via = "Via Verdi 2";
    customer.Cap = "20121";
    customer.Citta = "Sesto";
    customer.Prov = "MB";
    customer.CodFisc = "RSSMRA80A01F205X";
    customer.PartitaIva = "09876543210";
    customer.Codice = "NB-450";
    customer.Marca = "HP 250 G8";
    customer.OS = "Windows 11";
    customer.Processore = "Intel i5";
    customer.RAM = "8 GB";
    customer.Disco = "512 GB SSD";
    customer.Recapito = "333 1234567";
    customer.Email = "mario.rossi@example.it";
    // The only customer in the customer archive, so a search with no criteria finds exactly one
    // line.
    folder.write("Clienti.pro", customer.toRecord());

    Forms::createGlobal(frmLavoro);
    frmLavoro->show();
    RecordEditor::setTextOf(frmLavoro->control("txtAnno"), "2024");
    frmLavoro->btnApriClick();
    // Every control gets a marker value first, so any control the picker does not write still
    // shows it.
    for (const QString &name : WorkSheetEditorControls())
        RecordEditor::setTextOf(frmLavoro->control(name), name.startsWith("chk") ? "Sì" : "prima");

    ScriptedModalRunner modal;
    // An ASSERT inside the handler ends only the handler, not the test.
    modal.then([](QWidget &window) {
        auto &picker = static_cast<ListWindow &>(window);
        picker.findChild<QPushButton *>("btnCerca")->click();
        ASSERT_EQ(picker.lines().size(), 1);
        picker.selectRow(0);
        picker.lstRecordsDblClick();
    });
    // The picker's double click fills the editor before the click returns.
    QTest::mouseClick(frmLavoro->findChild<QAbstractButton *>("impCliente"), Qt::LeftButton);

    // Fifteen customer fields go to the card; CodCliente is not among them.
    const QMap<QString, QString> written = {
        {"txtCliente", "Rossi Mario"},  {"txtViaCliente", "Via Verdi 2"},       {"txtCapCliente", "20121"},
        {"txtCittaCliente", "Sesto"},   {"txtProvCliente", "MB"},               {"txtCodFiscCliente", "RSSMRA80A01F205X"},
        {"txtIvaCliente", "09876543210"}, {"txtCodice", "NB-450"},             {"txtMarca", "HP 250 G8"},
        {"txtOS", "Windows 11"},        {"txtProcessore", "Intel i5"},          {"txtRAM", "8 GB"},
        {"txtDisco", "512 GB SSD"},     {"txtRecapito", "333 1234567"},         {"txtEmail", "mario.rossi@example.it"},
    };
    // Guards the count that the test's name promises.
    ASSERT_EQ(written.size(), 15);
    for (const QString &name : WorkSheetEditorControls()) {
        const QString expected = written.value(name, name.startsWith("chk") ? "Sì" : "prima");
        EXPECT_EQ(RecordEditor::textOf(frmLavoro->control(name)), expected) << name.toStdString();
    }
    EXPECT_EQ(frmLavoro->positionLabel()->text(), "") << "a new sheet, not a stored one";
    EXPECT_TRUE(messages.shown().isEmpty());
    // Destroys frmLavoro so later tests do not find it already built.
    Forms::destroyGlobals();
}

TEST(WorkSheetEditorWindow, IsTheGlobalFrmLavoroAndClosesBackToTheStartMenu)
{
    TempProgramFolder folder;
    ScriptedMessages messages;
    ExpectNewGlobalEditorClosesToTheStartMenu(frmLavoro, "frmLavoro");
}

// On a screen of 1280 x 800 the four panels read at once, the buttons
// beside the fields whole.
TEST(WorkSheetEditorWindow, TheCardFitsAScreenOf1280By800)
{
    TempProgramFolder folder;
    ScriptedMessages messages;
    TfrmLavoro editor;
    editor.show();
    RecordEditor::setTextOf(editor.control("txtAnno"), "2024");
    editor.btnApriClick();
    QStringList fields;
    // Only the fields of 30 characters or more go to the fit check.
    for (const auto &entry : WorkSheetRules::EditorEntries()) {
        if (entry.length >= 30)
            fields << entry.control;
    }
    ExpectCardFitsA1280By800Screen(editor, fields, 12, "lavoro-1280x800");
    // The province combos must be wide enough for two "WW" widths, so a two-letter code shows
    // whole.
    for (const char *name : {"txtProvDitta", "txtProvCliente"})
        EXPECT_GE(editor.control(name)->width(), editor.fontMetrics().horizontalAdvance("WW") * 2) << name;
    for (const char *name : {"cmdNumerazione", "cmdEsci", "impComputer", "btnEmail", "btnLogo"}) {
        const QWidget *w = editor.findChild<QWidget *>(name);
        // Maps each button's corner to window coordinates and checks its whole rectangle lies
        // inside the window.
        EXPECT_TRUE(editor.rect().contains(QRect(w->mapTo(&editor, QPoint(0, 0)), w->size()))) << name;
    }
}

/*
 * Tests the work sheet rules without a window: the number proposed for a new sheet, the text of
 * the stored start, the save checks with their warnings, and the card's entry table. Settings
 * bytes go through IniFile::parse, then StartText, whose text NewNumber adds to the count of
 * sheets. FirstFailedRule reads the card only through a lookup callback, which each case backs
 * with a hash of the three fields.
 */
#include "worksheets/core/WorkSheetRules.h"
#include "shared/core/ArchiveError.h"

#include "support/FixedClock.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QHash>

using namespace WorkSheetRules;

namespace {

// Put before every settings text, so parsing is always tested on input that starts with these
// bytes.
const QByteArray kBom("\xEF\xBB\xBF");

// Prints the raw settings bytes in failure messages, so a failing case shows which settings it
// had.
std::string Show(const QByteArray &bytes) { return bytes.toStdString(); }

// New on an archive of `records` sheets with these settings.
QString Proposed(const QByteArray &settings, qint64 records)
{
    // Goes through StartText as well, so a settings file without the section or key reaches
    // NewNumber as "1". For example, "" with 4 sheets gives "1" + 4 = "5".
    return NewNumber(StartText(IniFile::parse(kBom + settings)), records);
}

}  // namespace

TEST(WorkSheetNew, TheNumberIsTheStartPlusTheSheetsOfTheYear)
{
    struct Case {
        QByteArray settings;
        qint64 records;
        QString number;
    };
    // A blank or whitespace start counts as 1, and spaces around a stored start are accepted.
    // Section and key names match in any case. A start stored under another section is ignored, so
    // 900 under the invoices section with 2 sheets still gives 3.
    const Case cases[] = {
        {"", 0, "1"},  // no settings at all: from 1
        {"", 4, "5"},
        {"[Numerazione Schede Lavoro]\nInizio=\n", 0, "1"},
        {"[Numerazione Schede Lavoro]\nInizio=  \n", 3, "4"},
        {"[Numerazione Schede Lavoro]\nInizio=101\n", 0, "101"},
        {"[Numerazione Schede Lavoro]\nInizio=101\n", 7, "108"},
        {"[Numerazione Schede Lavoro]\nInizio= 101 \n", 7, "108"},
        {"[Numerazione Schede Lavoro]\nInizio=0\n", 7, "7"},  // a start of 0 proposes the count
        {"[numerazione schede lavoro]\ninizio=20\n", 1, "21"},
        // The year suffix belongs to the documents: never to a work sheet.
        {"[Numerazione Schede Lavoro]\nInizio=5\nIndicazione Anno Solare=S\xC3\xAC\n", 2, "7"},
        {"[Numerazione Fatture]\nInizio=900\nIndicazione Anno Solare=S\xC3\xAC\n", 2, "3"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Proposed(c.settings, c.records), c.number) << Show(c.settings) << " + " << c.records;
}

TEST(WorkSheetNew, TheStartLabelHoldsTheStoredStartOrOne)
{
    // An empty settings object still yields "1", the same as a missing key.
    EXPECT_EQ(StartText(IniFile()), "1");
    EXPECT_EQ(StartText(IniFile::parse(kBom + "[Numerazione Schede Lavoro]\nInizio= \t\n")), "1");
    // The stored text is returned untrimmed; only a blank or whitespace value falls back to "1".
    EXPECT_EQ(StartText(IniFile::parse(kBom + "[Numerazione Schede Lavoro]\nInizio= 12 \n")), " 12 ");
}

// A start typed into the settings file by hand that is no whole number makes
// New fail as a failure of the archive does, never propose a number.
TEST(WorkSheetNew, AStartThatIsNoWholeNumberFails)
{
    // A comma, an inner space, a double sign, a bare sign and a value too large for 64 bits all
    // throw ArchiveError.
    for (const char *start : {"12,5", "abc", "1 0", "--1", "+", "99999999999999999999"})
        EXPECT_THROW(NewNumber(start, 3), ArchiveError) << start;
    // The largest qint64 parses, but adding one sheet would overflow, so the sum is checked and
    // not only the parse.
    EXPECT_THROW(NewNumber("9223372036854775807", 1), ArchiveError);
    // A negative start is accepted: -5 + 7 gives "2".
    EXPECT_EQ(NewNumber("-5", 7), "2");
}

// Save's tests run in order; the first that fails gives its field and its
// warning.
TEST(WorkSheetSave, TheFourChecksRunInOrderWithTheirTexts)
{
    const FixedClock clock(QDate(2026, 3, 5));
    const QString number =
        "Attenzione: per salvare la scheda è necessario indicare il numero della Scheda di Lavoro.";
    const QString date = "Attenzione: per salvare la scheda è necessario indicare la data di emissione.";
    const QString invalid = "Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è "
                            "necessario indicare una data valida nel formato gg/mm/anno.";
    const QString customer = "Attenzione: per salvare la scheda è necessario indicare il nome del Cliente.";
    struct Case {
        QString number, date, customer;
        QString control, warning;  // empty: the sheet may be stored
    };
    // 30/02/2024 and 29/02/2023 don't exist and get the invalid warning, while 29/02/2024, a leap
    // day, passes. A tab before the date makes it invalid, yet spaces around "1/2" pass. A
    // whitespace number or customer counts as missing.
    const Case cases[] = {
        {"", "", "", "txtNumScheda", number},
        {" \t", "05/03/2026", "Rossi", "txtNumScheda", number},
        {"12", "", "", "txtData", date},
        {"12", "   ", "Rossi", "txtData", date},
        {"12", "30/02/2024", "Rossi", "txtData", invalid},
        {"12", "29/02/2023", "", "txtData", invalid},
        {"12", "05-03-2026", "Rossi", "txtData", invalid},
        {"12", "\t05/03/2026", "Rossi", "txtData", invalid},  // tested as typed
        {"12", "05/03/2026", "", "txtCliente", customer},
        {"12", "05/03/2026", "  ", "txtCliente", customer},
        {"12", "05/03/2026", "Rossi", "", ""},
        {"12", "  1/2  ", "Rossi", "", ""},
        {"12", "29/02/2024", "Rossi", "", ""},
        {"x", "01/02/24", "Rossi", "", ""},  // the number is free text
    };
    for (const Case &c : cases) {
        const QHash<QString, QString> card{
            {"txtNumScheda", c.number}, {"txtData", c.date}, {"txtCliente", c.customer}};
        // The callback fails the test if a rule asks for any control other than the three on the
        // card.
        const std::optional<SaveRule> failed = FirstFailedRule([&](const QString &control) {
            EXPECT_TRUE(card.contains(control)) << control.toStdString();
            return card.value(control);
        });
        const std::string name = (c.number + "|" + c.date + "|" + c.customer).toStdString();
        if (c.control.isEmpty()) {
            EXPECT_FALSE(failed) << name;
            continue;
        }
        // ASSERT stops this case before failed is dereferenced while empty.
        ASSERT_TRUE(failed) << name;
        EXPECT_EQ(failed->control, c.control) << name;
        EXPECT_EQ(failed->warning, c.warning) << name;
    }
}

// The card in the order of its Enter chain: the issuer, the customer, the
// sheet, then the device and the job; the check boxes are not in the chain.
TEST(WorkSheetCard, TheEntriesRunInTheEnterChainByPanel)
{
    // Positions 17 and 18 pin the boundary between the customer entries and the sheet number.
    const auto &entries = EditorEntries();
    EXPECT_EQ(entries.front().control, "txtDitta");
    EXPECT_EQ(entries[17].control, "txtEmail");
    EXPECT_EQ(entries[18].control, "txtNumScheda");
    EXPECT_EQ(entries[36].control, "txtRicambi");

    // Collapses runs of the same panel, so the list matches the four names only if each panel's
    // entries are contiguous and in this order.
    QStringList panels;
    for (const EditorEntry &entry : entries) {
        if (panels.isEmpty() || panels.last() != PanelName(entry.panel))
            panels.append(PanelName(entry.panel));
    }
    EXPECT_EQ(panels, (QStringList{"panDitta", "panCliente", "panNumScheda", "panRiparazione"}));

    struct Expected {
        const char *control;
        const char *label;
        int length;
        Input input;
    };
    // Check boxes carry a length of 0, and a plain entry can still be 250 long.
    const Expected some[] = {
        {"txtProvDitta", "Prov.", 2, Input::Province},
        {"txtIvaCliente", "Partita IVA:", 11, Input::Digits},
        {"txtCodFiscCliente", "Codice fiscale:", 16, Input::TaxCode},
        {"txtEmail", "E-mail:", 50, Input::Email},
        {"txtNumScheda", "Scheda Lavoro n.", 30, Input::Centred},
        {"txtStato", "Stato lavori:", 50, Input::Status},
        {"txtCittaCliente", "Città:", 50, Input::Plain},
        {"txtAccessori", "Accessori:", 250, Input::Plain},
        {"chkGaranzia", "In garanzia", 0, Input::CheckBox},
        {"chkSaldato", "Saldato", 0, Input::CheckBox},
    };
    for (const Expected &e : some) {
        const auto entry = std::find_if(entries.begin(), entries.end(),
                                        [&](const EditorEntry &x) { return x.control == e.control; });
        ASSERT_NE(entry, entries.end()) << e.control;
        EXPECT_EQ(entry->label, QString::fromUtf8(e.label)) << e.control;
        EXPECT_EQ(entry->length, e.length) << e.control;
        EXPECT_EQ(entry->input, e.input) << e.control;
    }
    // The choices of the status entry, in the order the test expects.
    EXPECT_EQ(StatusChoices(), (QStringList{"In attesa", "In riparazione", "Non riparabile", "Riparato"}));
}

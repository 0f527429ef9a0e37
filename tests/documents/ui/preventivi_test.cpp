/*
 * Tests the quote editor `TfrmPreventivi` by driving its controls the way a user would, then
 * checking what it shows, where the focus goes, which message boxes appear and which bytes reach
 * the archive and settings files. `QuoteEditorTest` builds on `EditorTest`, which supplies the
 * editor, the temporary program folder, the scripted messages and the `set`/`text`/`focused`
 * helpers. Its `SetUp` opens the 2024 archive, so every test starts with an open year and an empty
 * message log. Dialogs are answered in click order through `ScriptedModalRunner`. Three further
 * groups build editors by hand: one checks that pictures load on first showing, one checks an
 * invoice-kind `TDocumentEditor` with all its hooks, and one checks the global `frmPreventivi`
 * window.
 */
#include "app/ui/Avvio.h"
#include "customers/ui/TrovaClienti.h"
#include "documents/core/SchedaDocumento.h"
#include "documents/ui/Preventivi.h"
#include "shared/core/IniFile.h"
#include "shared/ui/DatiComputer.h"
#include "shared/ui/FieldBehaviour.h"
#include "shared/ui/Forms.h"
#include "shared/ui/GlowEffect.h"
#include "shared/ui/Guida.h"
#include "shared/ui/ListWindow.h"
#include "shared/ui/Messages.h"
#include "warehouse/ui/ImportaMagazzino.h"

#include "documents/Documents.h"
#include "support/EditorTest.h"
#include "support/EditorWindowChecks.h"
#include "support/FixedClock.h"
#include "support/QStringPrinter.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedModalRunner.h"
#include "support/ShownPicture.h"
#include "support/TempProgramFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The date the `FixedClock` reports; New and the today picture are expected to show it as
// "05/03/2024".
const QDate kToday(2024, 3, 5);

// The box every command raises when the archive cannot be used. The "\n\r\n\r" separators are
// compared byte for byte, so they must stay as written.
const QString kArchiveMessage = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
// Save's warnings, matched in full against `boxes()`; each names the one field whose check failed
// first.
const QString kNeedsCustomer = QStringLiteral(
    "Attenzione: per salvare la scheda è necessario indicare il nome o la ragione sociale del cliente.");
const QString kNeedsNumber =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il numero del preventivo.");
const QString kNeedsDate =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data del preventivo.");
const QString kNoSuchDate = QStringLiteral(
    "Attenzione: la data indicata non esiste.\n\r\n\r"
    "Per poter salvare la scheda è necessario indicare una data valida nel formato gg/mm/anno.");
// Given when a row amount or total has more than 10 characters, after the four field checks have
// passed.
const QString kAmountTooLong = QStringLiteral(
    "Attenzione: un importo calcolato supera i 10 caratteri che l'archivio può contenere.\n\r\n\r"
    "Per poter salvare la scheda è necessario ridurre le quantità o i prezzi.");
const QString kCalculationFailed = QStringLiteral(
    "Attenzione: non è stato possibile calcolare i totali della scheda.\n\r\n\r"
    "Per poter salvare la scheda è necessario correggere le quantità, i prezzi e gli sconti delle righe.");
// `kInserted` follows the first Save of a new quote (an append); `kSaved` follows a later Save of
// the same record (an overwrite).
const QString kInserted = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString kSaved = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");

// The five total fields that any edit of a row's quantity, price or discount, or of the VAT rate,
// is expected to empty.
const QStringList kTotals{"txtTotImponibile", "txtTotImposta", "txtTotIva", "txtTotEsente", "txtTotFattura"};

// Builds a per-row control name with the row number padded to two digits. For example,
// `Row("txtQuant", 7)` gives "txtQuant07", matching names from row 01 to 30.
QString Row(const char *stem, int row)
{
    return QString::asprintf("%s%02d", stem, row);
}

// A shown message reduced to its kind and text, so that a whole sequence of boxes can be compared
// in one `EXPECT_EQ`. The defaulted `==` compares both members.
struct Box {
    MessageKind kind;
    QString text;

    bool operator==(const Box &) const = default;
};

// Lets gtest print a `Box` in failure output, giving the kind as its integer value followed by the
// text.
std::ostream &operator<<(std::ostream &out, const Box &box)
{
    return out << int(box.kind) << ": " << box.text.toStdString();
}

// Fixture for the quote editor with the 2024 archive already open and today pinned to `kToday`.
class QuoteEditorTest : public EditorTest<TfrmPreventivi> {
protected:
    // The base `SetUp` runs first because `openYear` needs the editor and folder it prepares.
    void SetUp() override
    {
        EditorTest::SetUp();
        openYear("2024");
    }
    // Sets the year field and presses open, like the start panel. Clearing the messages afterwards
    // means later expectations see only the boxes raised by the test's own steps.
    void openYear(const QString &year)
    {
        set("txtAnno", year);
        editor.btnApriClick();
        messages.clear();
    }
    // Copies the recorded messages into comparable `Box` values. The kind is read through `*`, so
    // each recorded message is expected to carry one.
    QList<Box> boxes() const
    {
        QList<Box> shown;
        for (const ScriptedMessages::Shown &box : messages.shown())
            shown.append({*box.kind, box.text});
        return shown;
    }
    // Presses one key in a control, as the keyboard does.
    void press(const QString &name, Qt::Key key, const QString &typed = {})
    {
        // Focusing first makes the widget handle the key as the focused control. The separate
        // release event matters, since some fields cut their text on key-up rather than key-down.
        QWidget *target = editor.control(name);
        target->setFocus(Qt::MouseFocusReason);
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, typed);
        QApplication::sendEvent(target, &down);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, typed);
        QApplication::sendEvent(target, &up);
    }
    // `QTest::keyClicks` sends a press and a release for each character, so both key-down
    // filtering and key-up cutting run for every key.
    void typeKeys(const QString &name, const QString &keys)
    {
        QWidget *target = editor.control(name);
        target->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(target, keys);
    }
    // A field's rule for leaving runs only when focus actually moves away from it, which is why
    // the notes field needs a different target.
    void leave(const QString &name)
    {
        // The notes take the focus from any field but themselves.
        editor.control(name == u"txtNote" ? "txtDitta" : "txtNote")->setFocus(Qt::MouseFocusReason);
    }
    // A quote ready for Save: customer, number and date; one row.
    void fillQuote()
    {
        set("txtCliente", "Rossi Mario");
        set("txtNumFatt", "1");
        set("txtData", "05/03/2024");
        set("txtQuant01", "2");
        set("txtPrezzo01", "19,99");
        set("txtPercIva", "22");
    }
    // The raw bytes of the quote archive for the year `SetUp` opens.
    QByteArray archive() const { return folder.read("2024.pre"); }

    // Pins the date for the whole test, so New numbering and the today picture give fixed results.
    FixedClock clock{kToday};
};

// --- rows ---------------------------------------------------------------------

// Each key sequence typed into an empty field of row 2, whose amount and the
// five totals show a calculation: the text left, and whether the amount and
// the totals were emptied.
TEST_F(QuoteEditorTest, RowKeysEmptyTheAmountsOfQuantityPriceAndDiscountOnly)
{
    // For each case the row amount is preset to "39,98" and every total to "1,00". An emptied
    // field therefore proves the typed keys cleared it. Worked cases: "1.5" leaves "15" because
    // the point is refused, and "1234567" leaves "123456" because the quantity is cut to six
    // characters. The VAT rate refuses letters, so "2a2" becomes "22"; it empties the totals but
    // not the row amount.
    const struct {
        const char *field;
        QString keys;
        QString text;
        bool amountEmptied;
        bool totalsEmptied;
    } cases[] = {
        {"txtQuant02", "12", "12", true, true},
        {"txtQuant02", "1.5", "15", true, true},        // the point is refused
        {"txtQuant02", "1,,2", "1,,2", true, true},     // the comma as often as typed
        {"txtQuant02", "ab -", "", true, true},         // refused keys still empty the amounts
        {"txtQuant02", "1234567", "123456", true, true},  // cut to 6 on key-up
        {"txtPrezzo02", "12345678901", "1234567890", true, true},
        {"txtPercSconto02", "10", "10", true, true},
        {"txtCodice02", "RAM-8 gb", "RAM-8 gb", false, false},
        {"txtDesc02", "Modulo, 8 GB.", "Modulo, 8 GB.", false, false},
        {"txtPercIva", "2a2", "22", false, true},
    };
    // The same controls are reused across cases, so each iteration resets the amount and the
    // totals before typing.
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.field) + " <- " + c.keys.toStdString());
        set("txtImporto02", "39,98");
        for (const QString &total : kTotals)
            set(total, "1,00");
        // Types into a field that starts empty; the expected text is what remains after the last
        // key's release.
        type(c.field, c.keys);
        EXPECT_EQ(text(c.field), c.text);
        EXPECT_EQ(text("txtImporto02").isEmpty(), c.amountEmptied);
        for (const QString &total : kTotals)
            EXPECT_EQ(text(total).isEmpty(), c.totalsEmptied) << total.toStdString();
    }
}

// Return, the arrows and Backspace empty the amounts too; Tab does not, and
// neither does ticking the exempt box. A pasted over-long text goes at the
// next key.
TEST_F(QuoteEditorTest, EveryKeyButTabEmptiesTheRowsAmount)
{
    // Pairs each key with the text a real keyboard would carry. Return, the arrows, Home and
    // Backspace all count as edits of the price, while Tab only moves the focus.
    const struct {
        Qt::Key key;
        QString typed;
        bool emptied;
    } keys[] = {
        {Qt::Key_Return, "\r", true}, {Qt::Key_Left, "", true},     {Qt::Key_Up, "", true},
        {Qt::Key_Backspace, "\b", true}, {Qt::Key_Home, "", true}, {Qt::Key_Tab, "\t", false},
    };
    for (const auto &k : keys) {
        SCOPED_TRACE(int(k.key));
        set("txtImporto03", "5,00");
        set("txtTotFattura", "5,00");
        // The key goes to row 3's price; row 1's amount is checked alongside to show that only the
        // edited row's amount is cleared.
        press("txtPrezzo03", k.key, k.typed);
        EXPECT_EQ(text("txtImporto03").isEmpty(), k.emptied);
        EXPECT_EQ(text("txtTotFattura").isEmpty(), k.emptied);
        EXPECT_EQ(text("txtImporto01"), "");  // another row's amount is never touched
    }

    set("txtImporto03", "5,00");
    // Ticking the exempt box is not a key in a row field, so the amount set just before must
    // survive.
    editor.findChild<QCheckBox *>("chkEs03")->click();
    EXPECT_EQ(text("txtImporto03"), "5,00");

    set("txtQuant03", "1234567");
    press("txtQuant03", Qt::Key_8, "8");
    EXPECT_EQ(text("txtQuant03"), "8");
    set("txtQuant03", "       ");  // blank: kept, the key added at its end, then cut
    // Moves the cursor to the end so the key is inserted after the blanks. This makes the cut
    // remove the typed character rather than a blank.
    qobject_cast<QLineEdit *>(editor.control("txtQuant03"))->end(false);
    press("txtQuant03", Qt::Key_8, "8");
    EXPECT_EQ(text("txtQuant03"), QString(6, u' '));
}

// Leaving a row field: quantities and discounts as decimals, prices as
// money, every field cut to its room.
TEST_F(QuoteEditorTest, RowFieldsOnLeaving)
{
    // Worked cases of the leave rules. Prices show two decimals ("7" becomes "7,00") and keep up
    // to four ("3,14159" becomes "3,1416"). A malformed "1,2,3" empties a quantity or VAT rate but
    // turns a price into "0,00". A lone "," becomes "0" or "0,00". Codes are cut to 20 characters
    // and descriptions to 55.
    const struct {
        const char *field;
        QString shown;
        QString left;
    } cases[] = {
        {"txtQuant04", "2,50", "2,5"},      {"txtQuant04", "7", "7"},          {"txtQuant04", "1,2,3", ""},
        {"txtQuant04", ",", "0"},           {"txtQuant04", "", ""},            {"txtPercSconto04", "10,", "10"},
        {"txtPrezzo04", "12,5", "12,50"},  {"txtPrezzo04", "7", "7,00"},      {"txtPrezzo04", "3,14159", "3,1416"},
        {"txtPrezzo04", "   ", ""},         {"txtPrezzo04", "1,2,3", "0,00"},  {"txtPrezzo04", ",", "0,00"},
        {"txtCodice04", QString(25, u'c'), QString(20, u'c')},
        {"txtDesc04", QString(60, u'd'), QString(55, u'd')},
        {"txtPercIva", "22,50", "22,5"},    {"txtPercIva", ",", "0"},          {"txtPercIva", "1,2,3", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.field) + " \"" + c.shown.toStdString() + "\"");
        set(c.field, c.shown);
        // The field must hold the focus before `leave`, otherwise moving the focus away would not
        // trigger its rule for leaving.
        editor.control(c.field)->setFocus(Qt::MouseFocusReason);
        leave(c.field);
        EXPECT_EQ(text(c.field), c.left);
    }
}

// Return walks row 5 from the quantity to the exempt box and stays there;
// the page does not change. The page arrows land on the first quantity.
TEST_F(QuoteEditorTest, ReturnStaysInTheRowAndTheArrowsTurnThePages)
{
    // Starts on row 5 (page 1) and records the focus before each of seven Return presses. The last
    // two entries show that Return on the exempt box keeps the focus there.
    editor.control("txtQuant05")->setFocus();
    QStringList visited;
    for (int i = 0; i < 7; ++i) {
        visited << focused();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    EXPECT_EQ(visited, (QStringList{"txtQuant05", "txtCodice05", "txtDesc05", "txtPrezzo05", "txtPercSconto05",
                                    "chkEs05", "chkEs05"}));
    // Return moves the focus but never toggles the exempt box.
    EXPECT_FALSE(editor.findChild<QCheckBox *>("chkEs05")->isChecked());
    EXPECT_EQ(editor.visiblePage(), 1);

    // Each arrow belongs to one page, lettered A for page 1 through F for page 6. Page p puts the
    // focus on the quantity of row 5·(p−1)+1; for example, page 3 gives `txtQuant11`. Forward on
    // page 6 and back on page 1 stay where they are.
    const struct {
        const char *arrow;
        int page;
        const char *focus;
    } arrows[] = {
        {"imgAvanti_A", 2, "txtQuant06"},   {"imgAvanti_B", 3, "txtQuant11"},  {"imgIndietro_C", 2, "txtQuant06"},
        {"imgAvanti_B", 3, "txtQuant11"},   {"imgAvanti_C", 4, "txtQuant16"},  {"imgAvanti_D", 5, "txtQuant21"},
        {"imgAvanti_E", 6, "txtQuant26"},   {"imgAvanti_F", 6, "txtQuant26"},  {"imgIndietro_F", 5, "txtQuant21"},
        {"imgIndietro_E", 4, "txtQuant16"}, {"imgIndietro_D", 3, "txtQuant11"}, {"imgIndietro_C", 2, "txtQuant06"},
        {"imgIndietro_B", 1, "txtQuant01"}, {"imgIndietro_A", 1, "txtQuant01"},
    };
    // The clicks are applied in sequence, and each expected page depends on the one before, so the
    // table order matters.
    for (const auto &a : arrows) {
        editor.findChild<QAbstractButton *>(a.arrow)->click();
        EXPECT_EQ(editor.visiblePage(), a.page) << a.arrow;
        EXPECT_EQ(focused(), a.focus) << a.arrow;
        // Exactly one of the six page groups is visible after each click.
        for (int page = 1; page <= 6; ++page)
            EXPECT_EQ(editor.control(Row("grpPage", page))->isVisible(), page == a.page) << a.arrow;
    }
}

// --- header fields --------------------------------------------------------------

// Keys typed into the header fields: the text after the last key is
// released, then after leaving the field.
TEST_F(QuoteEditorTest, HeaderFieldsOnTypedKeys)
{
    // Each case lists the keys typed, the text after the last key-up, and the text after leaving.
    // Provinces keep letters only, in upper case, cut to 2 ("rmx" becomes "RM"). VAT numbers keep
    // digits only, cut to 11. Tax codes and the IBAN drop spaces and become upper case, cut to 16
    // and 50 respectively. The postal code is cut to 12.
    const struct {
        const char *field;
        QString keys;
        QString typed;
        QString left;
    } cases[] = {
        {"txtProvDitta", " mi", "MI", "MI"},
        {"txtProvCliente", "rmx", "RM", "RM"},
        {"txtIvaDitta", "01a23-4 5", "012345", "012345"},
        {"txtIvaCliente", "123456789012", "12345678901", "12345678901"},
        {"txtCodFiscDitta", " rssmra80a01h501uXYZ", "RSSMRA80A01H501U", "RSSMRA80A01H501U"},
        {"txtCodFiscCliente", "rss mra", "RSSMRA", "RSSMRA"},  // a space at the end goes at once
        {"txtIban", "it60 x054 ", "IT60X054", "IT60X054"},
        {"txtCapDitta", "2010012345678", "201001234567", "201001234567"},
        {"txtDitta", "Tecno Service", "Tecno Service", "Tecno Service"},
        {"txtNumFatt", "12/2024", "12/2024", "12/2024"},
        {"txtData", "05/03/2024", "05/03/2024", "05/03/2024"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.field) + " <- " + c.keys.toStdString());
        set(c.field, QString());
        typeKeys(c.field, c.keys);
        EXPECT_EQ(text(c.field), c.typed);
        leave(c.field);
        EXPECT_EQ(text(c.field), c.left);
    }
    // Pre-filled beyond their cut, they are cut on leaving.
    set("txtNote", QString(260, u'n'));
    editor.control("txtNote")->setFocus();
    leave("txtNote");
    EXPECT_EQ(text("txtNote").size(), 250);
    set("txtIban", QString(55, u'i'));
    editor.control("txtIban")->setFocus();
    leave("txtIban");
    EXPECT_EQ(text("txtIban"), QString(50, u'i'));
}

// The 24 header fields: each announced by its label, with its cut, its
// glow, and its place in the Return loop.
TEST_F(QuoteEditorTest, HeaderFieldsTable)
{
    // For each of the 24 fields the table gives its accessible name, its length limit and the
    // field Return moves to. The glow's name is "eff" plus the field's name without its first
    // three characters, so `txtDitta` pairs with `effDitta`. The glow is fully opaque while the
    // field has focus and clear once Return has moved on. Return from the notes wraps to
    // `txtDitta`; the VAT rate goes to the notes.
    const struct {
        const char *field;
        const char *label;
        int length;
        const char *next;
    } fields[] = {
        {"txtDitta", "Ditta emittente:", 50, "txtViaDitta"},
        {"txtViaDitta", "Via e numero civico:", 50, "txtCapDitta"},
        {"txtCapDitta", "CAP:", 12, "txtCittaDitta"},
        {"txtCittaDitta", "Città:", 50, "txtProvDitta"},
        {"txtProvDitta", "Prov.", 2, "txtIvaDitta"},
        {"txtIvaDitta", "Partita IVA:", 11, "txtCodFiscDitta"},
        {"txtCodFiscDitta", "Codice fiscale:", 16, "txtLibero01"},
        {"txtLibero01", "Campo libero 1:", 50, "txtLibero02"},
        {"txtLibero02", "Campo libero 2:", 50, "txtCliente"},
        {"txtCliente", "Cognome e nome o ragione sociale Cliente:", 50, "txtViaCliente"},
        {"txtViaCliente", "Via e numero civico:", 50, "txtCapCliente"},
        {"txtCapCliente", "CAP:", 12, "txtCittaCliente"},
        {"txtCittaCliente", "Città:", 50, "txtProvCliente"},
        {"txtProvCliente", "Prov.", 2, "txtIvaCliente"},
        {"txtIvaCliente", "Partita IVA:", 11, "txtCodFiscCliente"},
        {"txtCodFiscCliente", "Codice fiscale:", 16, "txtRiferimenti"},
        {"txtRiferimenti", "Riferimenti:", 50, "txtNumFatt"},
        {"txtNumFatt", "PREVENTIVO N.", 30, "txtData"},
        {"txtData", "Data emissione:", 20, "txtPagamento"},
        {"txtPagamento", "Pagamento:", 50, "txtBanca"},
        {"txtBanca", "Banca d'appoggio:", 50, "txtIban"},
        {"txtIban", "IBAN:", 50, "txtNote"},
        {"txtNote", "NOTE:", 250, "txtDitta"},
        {"txtPercIva", "IVA:", 10, "txtNote"},
    };
    for (const auto &f : fields) {
        SCOPED_TRACE(f.field);
        QWidget *field = editor.control(f.field);
        ASSERT_NE(field, nullptr);
        const FieldBehaviour *behaviour = FieldBehaviour::of(field);
        ASSERT_NE(behaviour, nullptr);
        EXPECT_EQ(field->accessibleName(), QString::fromUtf8(f.label));
        EXPECT_EQ(behaviour->config().length, f.length);
        ASSERT_NE(behaviour->glow(), nullptr);
        EXPECT_EQ(behaviour->glow()->objectName(), "eff" + QString::fromLatin1(f.field).mid(3));
        field->setFocus();
        EXPECT_EQ(behaviour->glow()->opacity(), 1.0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(focused(), f.next);
        EXPECT_EQ(behaviour->glow()->opacity(), 0.0);
    }
    // The provinces offer the 112 codes.
    for (const char *province : {"txtProvDitta", "txtProvCliente"}) {
        auto *combo = editor.findChild<QComboBox *>(province);
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->count(), 112) << province;
        EXPECT_TRUE(combo->isEditable());
    }
}

// Tab runs the header, the rows of page 1, the totals and the notes; with
// another page shown its rows come after the status box.
TEST_F(QuoteEditorTest, TabOrderWithPageOneAndWithPageThree)
{
    // The header's Tab order, including the computer-data button between `txtRiferimenti` and
    // `txtNumFatt`.
    const QStringList header = {"txtDitta",         "txtViaDitta",    "txtCapDitta",   "txtCittaDitta",
                                "txtProvDitta",     "txtIvaDitta",    "txtCodFiscDitta", "txtLibero01",
                                "txtLibero02",      "txtCliente",     "txtViaCliente", "txtCapCliente",
                                "txtCittaCliente",  "txtProvCliente", "txtIvaCliente", "txtCodFiscCliente",
                                "txtRiferimenti",   "cmdDatiComputer", "txtNumFatt",   "txtData",
                                "txtPagamento",     "txtBanca",       "txtIban"};
    const QStringList tail = {"txtPercIva", "cmdCalcola", "txtNote", "chkSaldata"};
    // The tab names of five consecutive rows, six controls each, starting from row `first`.
    const auto rows = [](int first) {
        QStringList names;
        for (int row = first; row < first + 5; ++row) {
            for (const char *stem : {"txtQuant", "txtCodice", "txtDesc", "txtPrezzo", "txtPercSconto", "chkEs"})
                names << Row(stem, row);
        }
        return names;
    };
    // Starts at `txtDitta` and records the focus before each Tab. Asking for one more step than
    // the list holds checks that the order wraps back to `txtDitta`.
    const auto tabs = [&](int count) {
        editor.control("txtDitta")->setFocus(Qt::TabFocusReason);
        QStringList visited;
        for (int i = 0; i < count; ++i) {
            visited << focused();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        return visited;
    };
    // With page 1 shown, its rows sit between the header and the tail.
    const QStringList pageOne = header + rows(1) + tail;
    EXPECT_EQ(tabs(pageOne.size() + 1), pageOne + QStringList{"txtDitta"});

    // Two forward clicks show page 3. Its rows 11 to 15 then come after the tail instead of before
    // it.
    editor.imgAvantiClick(1);
    editor.imgAvantiClick(2);
    const QStringList pageThree = header + tail + rows(11);
    EXPECT_EQ(tabs(pageThree.size() + 1), pageThree + QStringList{"txtDitta"});
}

// --- the editor's life ------------------------------------------------------------

// New numbers the document from the kind's numbering section and the
// archive's count; the year follows only for exactly "Sì", and it is the
// open archive's year. Today's date goes with it.
TEST_F(QuoteEditorTest, NewNumbersTheQuote)
{
    // Each case gives the settings text, the number of stored quotes, the archive year and the
    // number New should show. The number is the start value plus the count of stored quotes: start
    // 101 with 3 stored gives "104". An empty start, or no settings at all, counts as 1. Padded
    // values are trimmed, so start " 7 " with 3 stored gives "10", and the open archive's year
    // 2014 (not today's) is appended as "/2014". The lowercase and unaccented spellings of the
    // year switch add no year. The invoices' numbering section is ignored.
    const struct {
        QByteArray settings;
        int stored;
        const char *year;
        QString number;
    } cases[] = {
        {"[Numerazione Preventivi]\nInizio=1\nIndicazione Anno Solare=No\n", 0, "2024", "1"},
        {"[Numerazione Preventivi]\nInizio=1\nIndicazione Anno Solare=No\n", 3, "2024", "4"},
        {"[Numerazione Preventivi]\nInizio=101\nIndicazione Anno Solare=No\n", 3, "2024", "104"},
        {"[Numerazione Preventivi]\nInizio=\nIndicazione Anno Solare=No\n", 2, "2024", "3"},
        {"", 0, "2024", "1"},
        {"[Numerazione Preventivi]\nInizio= 7 \nIndicazione Anno Solare= S\xC3\xAC \n", 3, "2014", "10/2014"},
        {"[Numerazione Preventivi]\nInizio=1\nIndicazione Anno Solare=s\xC3\xAC\n", 3, "2024", "4"},
        {"[Numerazione Preventivi]\nInizio=1\nIndicazione Anno Solare=Si\n", 3, "2024", "4"},
        {"[Numerazione Fatture]\nInizio=50\nIndicazione Anno Solare=S\xC3\xAC\n", 0, "2024", "1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.settings.toStdString() + " with " + std::to_string(c.stored));
        // The settings are written before `openYear` so that New reads this case's values.
        folder.write("Tecnodesk.ini", c.settings);
        QList<TSchedaDocumento> stored;
        for (int i = 0; i < c.stored; ++i)
            stored << Documents::Full(QString::number(i + 1));
        // Writes an archive holding `c.stored` full records under the case's year, which
        // `openYear` then opens.
        folder.write(QString::fromLatin1(c.year) + ".pre", Documents::Archive(stored));
        openYear(c.year);
        set("txtCliente", "vecchio");
        editor.cmdNuovoClick();
        EXPECT_EQ(text("txtNumFatt"), c.number);
        EXPECT_EQ(text("txtData"), "05/03/2024");
        EXPECT_EQ(text("txtCliente"), "");
        EXPECT_EQ(focused(), "txtCliente");
        // A new quote has no archive position yet, so the position label is empty.
        EXPECT_EQ(position(), "");
        EXPECT_TRUE(messages.shown().isEmpty());
    }
}

// A start that is no whole number ends New in the archive box after the
// window was cleared; an archive that cannot be opened before.
TEST_F(QuoteEditorTest, NewWithABadStartOrABlockedArchive)
{
    // A start of "1,5" is not a whole number. New has already cleared the window before it fails,
    // so the customer, the number and the date are all empty afterwards.
    folder.write("Tecnodesk.ini", "[Numerazione Preventivi]\nInizio=1,5\nIndicazione Anno Solare=No\n");
    set("txtCliente", "vecchio");
    set("txtNumFatt", "9");
    editor.cmdNuovoClick();
    EXPECT_EQ(boxes(), (QList<Box>{{MessageKind::Error, kArchiveMessage}}));
    EXPECT_EQ(text("txtCliente"), "");
    EXPECT_EQ(text("txtNumFatt"), "");
    EXPECT_EQ(text("txtData"), "");

    // Opens 2025, then puts a directory where that archive would be, so New fails before clearing
    // anything.
    openYear("2025");
    folder.write("Tecnodesk.ini", "[Numerazione Preventivi]\nInizio=5\nIndicazione Anno Solare=No\n");
    folder.blockWithFolder("2025.pre");
    set("txtCliente", "vecchio");
    editor.cmdNuovoClick();
    EXPECT_EQ(boxes(), (QList<Box>{{MessageKind::Error, kArchiveMessage}}));
    EXPECT_EQ(text("txtCliente"), "vecchio");
    // The start value was still read from the settings and shown, even though the customer was not
    // cleared.
    EXPECT_EQ(text("lblInizio"), "5");
}

// A directory in place of the archive: each command's own box.
TEST_F(QuoteEditorTest, EachCommandReportsABlockedArchiveInItsBox)
{
    // With a directory in place of the archive, Save and First report a warning, while the other
    // commands report an error, all with the same text.
    folder.blockWithFolder("2024.pre");
    fillQuote();
    const std::pair<void (TfrmPreventivi::*)(), MessageKind> commands[] = {
        {&TfrmPreventivi::cmdSalvaClick, MessageKind::Warning},  {&TfrmPreventivi::cmdPrimoClick, MessageKind::Warning},
        {&TfrmPreventivi::cmdIndietroClick, MessageKind::Error}, {&TfrmPreventivi::cmdAvantiClick, MessageKind::Error},
        {&TfrmPreventivi::cmdUltimoClick, MessageKind::Error},   {&TfrmPreventivi::cmdNuovoClick, MessageKind::Error},
    };
    // The log is cleared for each command, so each must raise exactly one box of its own.
    for (const auto &[command, kind] : commands) {
        messages.clear();
        (editor.*command)();
        EXPECT_EQ(boxes(), (QList<Box>{{kind, kArchiveMessage}}));
    }
}

// Save runs the calculation, then checks the customer, the number, the date
// and whether the date exists, each with its box and focus.
TEST_F(QuoteEditorTest, SaveChecksInOrderAfterTheCalculation)
{
    // The checks run in a fixed order: customer, number, date, then whether the date exists. Only
    // the first failing check is reported. Blank texts count as missing. "31/04/2024" and "5
    // marzo" both fail as dates that do not exist.
    const struct {
        const char *customer, *number, *date;
        QString warning;
        const char *focus;
    } cases[] = {
        {"", "", "", kNeedsCustomer, "txtCliente"},
        {"  ", "1", "05/03/2024", kNeedsCustomer, "txtCliente"},
        {"Rossi", " ", "", kNeedsNumber, "txtNumFatt"},
        {"Rossi", "1", "  ", kNeedsDate, "txtData"},
        {"Rossi", "1", "31/04/2024", kNoSuchDate, "txtData"},
        {"Rossi", "1", "5 marzo", kNoSuchDate, "txtData"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.warning.toStdString());
        messages.clear();
        set("txtCliente", c.customer);
        set("txtNumFatt", c.number);
        set("txtData", c.date);
        set("txtQuant01", "2");
        set("txtPrezzo01", "10,00");
        set("txtPercIva", "");
        // The totals and VAT rate are emptied so that their values afterwards prove the
        // calculation ran before the checks: 2 × 10,00 gives "20,00", and an empty rate becomes
        // "0".
        for (const QString &total : kTotals)
            set(total, "");
        editor.cmdSalvaClick();
        EXPECT_EQ(boxes(), (QList<Box>{{MessageKind::Warning, c.warning}}));
        EXPECT_EQ(focused(), c.focus);
        EXPECT_EQ(text("txtImporto01"), "20,00");
        EXPECT_EQ(text("txtPercIva"), "0");
        EXPECT_EQ(text("txtTotFattura"), "20,00");
    }
    // No check passed, so the archive file was never created.
    EXPECT_FALSE(folder.exists("2024.pre"));
}

// An amount that does not fit its room, or a calculation that failed,
// refuses Save after the four checks; nothing is stored. Calcola alone
// says nothing.
TEST_F(QuoteEditorTest, SaveRefusesTotalsItCannotStore)
{
    // Row 1 gets 999999 × 9999999,99, whose amount has more than ten characters. Calcola shows
    // that amount without any box; only Save refuses it.
    fillQuote();
    set("txtQuant01", "999999");
    set("txtPrezzo01", "9999999,99");
    editor.cmdCalcolaClick();
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_GT(text("txtImporto01").size(), 10);
    editor.cmdSalvaClick();
    EXPECT_EQ(boxes(), (QList<Box>{{MessageKind::Warning, kAmountTooLong}}));

    // Row 1 is back to 2 × 19,99 = "39,98", but row 7's quantity "1,2,3" makes the calculation
    // fail. The total then shows "0,00".
    messages.clear();
    set("txtQuant01", "2");
    set("txtPrezzo01", "19,99");
    set("txtQuant07", "1,2,3");
    set("txtPrezzo07", "1,00");
    editor.cmdSalvaClick();
    EXPECT_EQ(boxes(), (QList<Box>{{MessageKind::Warning, kCalculationFailed}}));
    EXPECT_EQ(text("txtImporto01"), "39,98");
    EXPECT_EQ(text("txtTotFattura"), "0,00");

    // The checks come first: a missing customer is told, not the totals.
    messages.clear();
    set("txtCliente", "");
    editor.cmdSalvaClick();
    EXPECT_EQ(boxes(), (QList<Box>{{MessageKind::Warning, kNeedsCustomer}}));
    EXPECT_FALSE(folder.exists("2024.pre"));
}

// Save of a new quote appends it after the stored ones and shows its
// number; saving again overwrites that record in place.
TEST_F(QuoteEditorTest, SaveAppendsThenOverwrites)
{
    // One record is already stored, so the new quote is expected to be appended as record 2, with
    // the first record's bytes unchanged.
    const QByteArray first = Documents::Full("1").toRecord();
    folder.write("2024.pre", first);
    fillQuote();
    set("txtCliente", "  Rossi Mario ");
    set("chkEs01", "Sì");
    editor.cmdSalvaClick();
    EXPECT_EQ(boxes(), (QList<Box>{{MessageKind::Information, kInserted}}));
    EXPECT_EQ(position(), "2");
    QByteArray bytes = archive();
    ASSERT_EQ(bytes.size(), 2 * TSchedaDocumento::Size);
    EXPECT_EQ(bytes.left(TSchedaDocumento::Size), first);
    TSchedaDocumento stored = TSchedaDocumento::fromRecord(bytes.mid(TSchedaDocumento::Size));
    EXPECT_EQ(stored.Cliente, "Rossi Mario");
    EXPECT_EQ(stored.Importo[0], "39,98");
    EXPECT_EQ(stored.Es[0], "Sì");
    EXPECT_EQ(stored.Es[1], "No");
    EXPECT_EQ(stored.TotImponibile, "0,00");
    EXPECT_EQ(stored.TotEsente, "39,98");
    EXPECT_EQ(stored.TotFattura, "39,98");
    EXPECT_EQ(stored.Saldata, "No");
    // "Sì" is stored as 2, 'S', 'ì' in Windows-1252.
    EXPECT_EQ(bytes.mid(TSchedaDocumento::Size + 4496, 3), QByteArray("\x02S\xEC", 3));

    // A second Save of the loaded quote rewrites record 2 in place. The file keeps two records and
    // the first is still untouched.
    messages.clear();
    set("txtCliente", "Verdi Anna");
    set("chkSaldata", "Sì");
    editor.cmdSalvaClick();
    EXPECT_EQ(boxes(), (QList<Box>{{MessageKind::Information, kSaved}}));
    EXPECT_EQ(position(), "2");
    bytes = archive();
    ASSERT_EQ(bytes.size(), 2 * TSchedaDocumento::Size);
    EXPECT_EQ(bytes.left(TSchedaDocumento::Size), first);
    stored = TSchedaDocumento::fromRecord(bytes.mid(TSchedaDocumento::Size));
    EXPECT_EQ(stored.Cliente, "Verdi Anna");
    EXPECT_EQ(stored.Saldata, "Sì");
}

// Save, a picture that takes no focus, clicked while a row's price is still
// being typed: the price's rule for leaving runs first, so the quote stores
// and prints "7,50", reckoned from that; the price keeps the focus.
TEST_F(QuoteEditorTest, SaveClickedWhileARowPriceIsTypedStoresItAsLeavingWould)
{
    // Save is a picture that does not take the focus, so clicking it gives the price no focus-out.
    // Save itself must apply the price's rule for leaving.
    fillQuote();
    set("txtPrezzo01", "");
    typeKeys("txtPrezzo01", "7,5");
    messages.clear();

    // A real mouse click, so the path is the same as the user's.
    QTest::mouseClick(editor.command("cmdSalva"), Qt::LeftButton);

    EXPECT_EQ(boxes(), (QList<Box>{{MessageKind::Information, kInserted}}));
    const TSchedaDocumento stored = TSchedaDocumento::fromRecord(archive());
    // "7,5" formatted as a price gives "7,50"; at quantity 2 the amount is "15,00". No quote
    // existed before, so the archive holds only this record.
    EXPECT_EQ(stored.Prezzo[0], "7,50");
    EXPECT_EQ(stored.Importo[0], "15,00");
    EXPECT_EQ(text("txtPrezzo01"), "7,50");
    EXPECT_EQ(focused(), "txtPrezzo01");
}

// Browsing loads every control of the stored quote, and nothing else: the
// page, the focus and the caption stay, and no calculation runs.
TEST_F(QuoteEditorTest, BrowsingLoadsTheQuoteAsStored)
{
    // The stored total is deliberately inconsistent with the rows, so it would change if browsing
    // ran a calculation.
    TSchedaDocumento quote = Documents::Full("7");
    quote.TotFattura = "999,99";  // not what a calculation would give
    folder.write("2024.pre", Documents::Archive({Documents::Full("1"), quote}));
    // Page 2, the focus on the notes and the caption are set before browsing, to show that loading
    // leaves all three alone.
    editor.imgAvantiClick(1);
    editor.control("txtNote")->setFocus();
    const QString caption = editor.windowTitle();
    // Last moves to record 2 of the two stored.
    editor.cmdUltimoClick();
    EXPECT_EQ(position(), "2");
    // Every control's text must match the stored quote, field by field.
    const QMap<QString, QString> expected = Documents::Controls(quote);
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_EQ(text(it.key()), it.value()) << it.key().toStdString();
    EXPECT_EQ(editor.visiblePage(), 2);
    EXPECT_EQ(focused(), "txtNote");
    EXPECT_EQ(editor.windowTitle(), caption);
    EXPECT_EQ(caption, " Tecnodesk - Emissione Preventivi anno 2024");
    EXPECT_TRUE(messages.shown().isEmpty());

    // New shows the issuer and terms as the settings hold them, not those
    // of the loaded quote, and clears the rest.
    folder.write("Tecnodesk.ini", "[Ditta Emittente]\nNome=Negozio Nuovo\nIban=IT22X\nAliquota Iva=21\n");
    editor.cmdNuovoClick();
    EXPECT_EQ(text("txtDitta"), "Negozio Nuovo");
    EXPECT_EQ(text("txtIban"), "IT22X");
    EXPECT_EQ(text("txtPercIva"), "21");
    EXPECT_EQ(text("txtBanca"), "");
    EXPECT_EQ(text("txtQuant01"), "");
    EXPECT_EQ(text("txtImporto01"), "");
    EXPECT_EQ(text("txtTotFattura"), "");
    EXPECT_EQ(text("memMarca"), "");
    EXPECT_EQ(text("chkEs02"), "No");
    EXPECT_EQ(text("chkSaldata"), "No");
    EXPECT_EQ(editor.visiblePage(), 1);
}

// Showing reads the thirteen issuer keys; closing stores, trimmed, those the
// user typed, not those of a quote browsed to. "Cancella" empties the nine
// issuer keys only.
TEST_F(QuoteEditorTest, IssuerDefaultsFromAndToTheSettings)
{
    // Hiding and showing again makes the editor read the issuer keys afresh from the settings.
    folder.write("Tecnodesk.ini", "[Ditta Emittente]\nNome=Negozio\nCAP=20100\nPagamento=Contanti\n"
                                  "Aliquota Iva=22\n");
    editor.hide();
    editor.show();
    EXPECT_EQ(text("txtDitta"), "Negozio");
    EXPECT_EQ(text("txtCapDitta"), "20100");
    EXPECT_EQ(text("txtPagamento"), "Contanti");
    EXPECT_EQ(text("txtPercIva"), "22");
    EXPECT_EQ(text("txtAnno"), "2024");
    // After showing, the start panel is visible again.
    EXPECT_TRUE(editor.findChild<QWidget *>("panAvvio")->isVisible());

    // The archive is written after opening, and First then loads its record, whose issuer differs
    // from the settings.
    openYear("2024");
    folder.write("2024.pre", Documents::Full("1").toRecord());
    editor.cmdPrimoClick();
    EXPECT_EQ(text("txtDitta"), "Tecno Service Srl");
    // The typed text joins the loaded bank name. On close only that user-typed field is stored,
    // trimmed; the browsed issuer name is not.
    typeKeys("txtBanca", "  Banca Nuova ");
    editor.cmdEsciClick();
    // The whole settings file is compared byte by byte, including its leading bytes, the order of
    // its keys and its final empty line.
    const QByteArray stored = "\xEF\xBB\xBF[Ditta Emittente]\nNome=Negozio\nCAP=20100\nPagamento=Contanti\n"
                              "Aliquota Iva=22\nBanca Appoggio=Banca Nuova Banca Popolare\n\n";
    EXPECT_EQ(folder.read("Tecnodesk.ini"), stored);

    // Showing again reads back the bank name stored on close.
    editor.show();
    EXPECT_EQ(text("txtBanca"), "Banca Nuova Banca Popolare");
    openYear("2024");
    // Cancella empties the issuer fields and puts the focus on `txtDitta`. First then loads a
    // quote, and closing still writes the emptied values rather than the loaded ones.
    editor.btnCancDittaClick();
    EXPECT_EQ(focused(), "txtDitta");
    editor.cmdPrimoClick();
    editor.close();
    const IniFile settings = IniFile::open(folder.file("Tecnodesk.ini"));
    const std::pair<const char *, const char *> keys[] = {
        {"Nome", ""}, {"CAP", ""}, {"Pagamento", "Contanti"}, {"Aliquota Iva", "22"},
        {"Banca Appoggio", "Banca Nuova Banca Popolare"},
    };
    for (const auto &[key, value] : keys)
        EXPECT_EQ(settings.value("Ditta Emittente", key, "<missing>"), QString::fromUtf8(value)) << key;
    // The keys that read empty stay as they were: missing.
    for (const char *key : {"Indirizzo", "Comune", "Campo Libero 2", "Iban"})
        EXPECT_EQ(settings.value("Ditta Emittente", key, "<missing>"), "<missing>") << key;
}

// --- commands -------------------------------------------------------------------

TEST_F(QuoteEditorTest, TodayAndCancellaWriteWithoutAWindow)
{
    // The today picture fills in the date without taking the focus from `txtRiferimenti`.
    editor.control("txtRiferimenti")->setFocus();
    editor.findChild<QAbstractButton *>("impOggi")->click();
    EXPECT_EQ(text("txtData"), "05/03/2024");
    EXPECT_EQ(focused(), "txtRiferimenti");

    // Eight fields are set to "x". Cancella empties only the issuer identity fields and keeps the
    // payment terms, bank, IBAN, VAT rate and customer.
    for (const char *name : {"txtDitta", "txtProvDitta", "txtLibero02", "txtPagamento", "txtBanca", "txtIban",
                             "txtPercIva", "txtCliente"})
        set(name, "x");
    editor.findChild<QAbstractButton *>("btnCancDitta")->click();
    for (const char *name : {"txtDitta", "txtProvDitta", "txtLibero02"})
        EXPECT_EQ(text(name), "") << name;
    for (const char *name : {"txtPagamento", "txtBanca", "txtIban", "txtPercIva", "txtCliente"})
        EXPECT_EQ(text(name), "x") << name;
}

// Each button opens its window fresh, with the quote's key and what it is
// given.
TEST_F(QuoteEditorTest, DialogsOpenWithTheQuotesKey)
{
    // Padded values check that the computer-data dialog receives them trimmed.
    const CallerKeys::ComputerData computer = {"  NB-1 ", "HP", "Linux", "i5", "8 GB", " 512 GB"};
    const auto &labels = CallerKeys::ComputerDataFields();
    for (std::size_t i = 0; i < labels.size(); ++i)
        set(labels[i].callerLabel, computer[i]);

    // Handlers run in the order dialogs open, one for each of the six clicked buttons. The logo
    // and print windows get empty handlers.
    ScriptedModalRunner modal;
    QStringList seen;
    // The customer finder receives the quote kind's key in its memory label.
    modal.then([&](QWidget &w) { seen << static_cast<ListWindow &>(w).lblMemory->text(); });
    // The computer-data dialog gets the same key, followed by the six values trimmed.
    modal.then([&](QWidget &w) {
        auto &dialog = static_cast<TfrmDatiComputer &>(w);
        seen << dialog.callerKey();
        for (const QString &value : dialog.computerData())
            seen << value;
    });
    modal.then([&](QWidget &w) { seen << static_cast<TCallerKeyDialog &>(w).callerKey() << w.windowTitle(); });
    modal.then([](QWidget &) {});
    modal.then([&](QWidget &w) { seen << w.findChild<QLabel *>("lblTitolo")->text(); });
    modal.then([](QWidget &) {});
    for (const char *button : {"impCliente", "cmdDatiComputer", "cmdNumerazione", "btnLogo", "cmdGuida", "cmdStampa"})
        editor.findChild<QAbstractButton *>(button)->click();
    EXPECT_EQ(modal.shownClasses(), (QStringList{"TfrmTrovaClienti", "TfrmDatiComputer", "TfrmNumerazione",
                                                 "TfrmLogo", "TfrmGuida", "TfrmStampaPre"}));
    EXPECT_EQ(seen, (QStringList{"preventivi", "preventivi", "NB-1", "HP", "Linux", "i5", "8 GB", "512 GB",
                                 "preventivi", "Impostazione inizio numerazione preventivi",
                                 "Emissione preventivi, ricevute e fatture."}));
    EXPECT_TRUE(messages.shown().isEmpty());

    // A second runner with no handlers only records which list windows open from the three
    // commands.
    ScriptedModalRunner lists;
    for (const char *command : {"cmdTrova", "cmdSospese", "cmdEsporta"})
        editor.command(command)->click();
    EXPECT_EQ(lists.shownClasses(), (QStringList{"TfrmTrovaPreventivi", "TfrmSospesePre", "TfrmExpPreventivi"}));
}

// Each row's picker button opens the item picker with the row's key and its
// trimmed quantity, or the picker's own quantity when the row has none.
TEST_F(QuoteEditorTest, TheRowsItemPickerWithItsKeyAndQuantity)
{
    // An empty product archive is written for the item picker to open.
    folder.write("Magazzino.pro", QByteArray());
    ScriptedModalRunner modal;
    QStringList seen;
    const auto look = [&](QWidget &w) {
        auto &picker = static_cast<TfrmImportaMagazzino &>(w);
        seen << picker.lblMemory->text() << picker.txtQuant->text();
    };
    modal.then(look);
    modal.then(look);
    set("txtQuant07", " 3 ");
    editor.imgAvantiClick(1);
    editor.findChild<QAbstractButton *>("impMag07")->click();
    editor.findChild<QAbstractButton *>("impMag08")->click();
    EXPECT_EQ(modal.shownClasses(), (QStringList{"TfrmImportaMagazzino", "TfrmImportaMagazzino"}));
    // Each picker gets its row's key. Row 7 passes its quantity trimmed to "3"; row 8 has none, so
    // the picker's own "0" stays.
    EXPECT_EQ(seen, (QStringList{"pre_art_07", "3", "pre_art_08", "0"}));
}

// The tax-code buttons route by what their field holds; the VAT-number
// buttons open their checker even on an empty field.
TEST_F(QuoteEditorTest, CheckerButtonsRouteByTheirField)
{
    // Each case gives the button, its field, the field's text, the dialog expected to open and the
    // value it should receive. A tax-code field holding 11 digits opens the VAT checker; anything
    // else opens the tax-code checker, with the value trimmed.
    const CheckerCase cases[] = {
        {"btnCodFiscDitta", "txtCodFiscDitta", " RSSMRA80A01H501U ", "TfrmCodFisc", "RSSMRA80A01H501U"},
        {"btnCodFiscDitta", "txtCodFiscDitta", "", "TfrmCodFisc", ""},
        {"btnCodFiscCliente", "txtCodFiscCliente", "01234567890", "TfrmPartitaIva", "01234567890"},
        {"btnCodFiscCliente", "txtCodFiscCliente", "0123A", "TfrmCodFisc", "0123A"},
        {"btnIvaDitta", "txtIvaDitta", "", "TfrmPartitaIva", ""},
        {"btnIvaCliente", "txtIvaCliente", "01234567890", "TfrmPartitaIva", "01234567890"},
    };
    expectCheckers(cases);
}

TEST_F(QuoteEditorTest, Hints)
{
    // A normal window at a known size puts every control on screen, so hovering over it can show
    // its hint.
    editor.showNormal();
    editor.resize(1280, 800);
    expectHints({
        {"cmdNuovo", "Predispone la schermata per l'emissione di un nuovo preventivo."},
        {"cmdSalva", "Salva o aggiorna il preventivo corrente."},
        {"cmdTrova", "Trova un preventivo in archivio."},
        {"cmdSospese", "Visualizza il riepilogo dei preventivi in sospeso."},
        {"cmdStampa", "Stampa il preventivo corrente."},
        {"cmdEsporta", "Esporta i preventivi in archivio in un file di Microsoft Excel."},
        {"cmdNumerazione", "Imposta il numero da cui si vuole far partire la numerazione dei preventivi."},
        {"cmdPrimo", "Visualizza il primo preventivo in archivio."},
        {"cmdUltimo", "Visualizza l'ultimo preventivo in archivio."},
        {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
        {"cmdEsci", "Esci da questa schermata di lavoro."},
        {"chkSaldata", "Contrassegna come preventivo in sospeso."},
        {"btnCancDitta", "Cancella i dati della Ditta emittente."},
        {"btnLogo", "Carica il logo della Ditta emittente."},
        {"btnCodFiscCliente", "Controlla il codice fiscale."},
        {"btnIvaDitta", "Controlla il numero di partita IVA."},
        {"impCliente", "Importa i dati del Cliente dall'archivio anagrafico."},
        {"cmdDatiComputer", "Apri la finestra per l'inserimento dei dati del computer."},
        {"impOggi", "Inserisci la data corrente."},
        {"impMag03", "Importa i dati dell'articolo dal magazzino."},
        {"chkEs05", "Contrassegna come articolo esente da IVA."},
        {"imgAvanti_A", "Visualizza i prossimi cinque articoli."},
        {"cmdCalcola", "Effettua il calcolo dei totali."},
    });
    // A text field leaves the line as it was.
    QTest::mouseMove(editor.control("txtCliente"));
    // Hovering over a text field keeps the hint of the last control hovered, `cmdCalcola`.
    EXPECT_EQ(editor.hintLine()->text(), "Effettua il calcolo dei totali.");
    // Page 2 is shown so that its back arrow can be hovered.
    editor.imgAvantiClick(1);
    expectHints({{"imgIndietro_B", "Visualizza i cinque articoli precedenti."}});
}

// The pictures beside the customer's name and the date, the rows' item
// pickers and the page arrows are the program's own, without words, taking
// no focus; put up with the controls, they are loaded only when the editor
// is first shown.
TEST(QuoteEditorPictures, TheHeaderAndRowPicturesComeWithTheFirstShowing)
{
    // Built by hand, outside the fixture, so that nothing has been shown yet.
    TempProgramFolder folder;
    TfrmPreventivi editor;
    const std::pair<const char *, const char *> pictures[] = {
        {"impCliente", "cliente.svg"},           {"impOggi", "oggi.svg"},
        {"impMag01", "importa_articolo.svg"},    {"impMag30", "importa_articolo.svg"},
        {"imgIndietro_A", "pagina_indietro.svg"}, {"imgAvanti_A", "pagina_avanti.svg"},
        {"imgIndietro_F", "pagina_indietro.svg"}, {"imgAvanti_F", "pagina_avanti.svg"},
    };
    // Builds the controls without showing the editor; the buttons exist but have no icons until
    // the first showing.
    editor.ensureBuilt();
    for (const auto &[name, picture] : pictures) {
        const auto *button = editor.findChild<QAbstractButton *>(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_TRUE(button->icon().isNull()) << name;
    }

    editor.show();
    for (const auto &[name, picture] : pictures) {
        const auto *button = editor.findChild<QAbstractButton *>(name);
        EXPECT_TRUE(ShowsPicture(*button, QString::fromLatin1(picture))) << name;
        EXPECT_TRUE(button->text().isEmpty()) << name;
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus) << name;
    }
}

// The window's words of the quote kind, and every control once.
TEST_F(QuoteEditorTest, TheWindowCarriesEveryControlOnce)
{
    // Each named control must exist exactly once. A duplicate would make lookups by name
    // ambiguous.
    for (const QString &name : DocumentEditorControls() + QStringList{"lblPosizione", "lblFile", "lblInizio",
                                                                       "lblSolare", "panInfo", "panDitta",
                                                                       "panCliente", "panNumFattura"})
        EXPECT_EQ(editor.findChildren<QWidget *>(name).size(), 1) << name.toStdString();
    // All 30 rows carry a number label "1." to "30." and an item-picker button.
    for (int row = 1; row <= 30; ++row) {
        EXPECT_EQ(editor.findChild<QLabel *>(Row("lblNum", row))->text(), QString::number(row) + ".");
        EXPECT_NE(editor.findChild<QAbstractButton *>(Row("impMag", row)), nullptr);
    }
    EXPECT_EQ(editor.findChild<QLabel *>("titNumFatt")->text(), "PREVENTIVO N.");
    EXPECT_EQ(editor.findChild<QLabel *>("titTotFattura")->text(), "TOTALE PREVENTIVO:");
    EXPECT_EQ(editor.findChild<QCheckBox *>("chkSaldata")->text(), "In sospeso");
    EXPECT_EQ(editor.command("cmdCalcola")->text(), "Calcola");
    EXPECT_EQ(text("lblFile"), folder.file("2024.pre"));
    // The quote kind has no Importa command.
    EXPECT_EQ(editor.findChild<QPushButton *>("cmdImporta"), nullptr);
}

// On a screen of 1280 x 800 the whole document reads at once.
TEST_F(QuoteEditorTest, TheDocumentFitsAScreenOf1280By800)
{
    // The listed fields must be readable at 1280 × 800.
    ExpectCardFitsA1280By800Screen(editor, {"txtDitta", "txtCliente", "txtNumFatt", "txtPagamento", "txtDesc01",
                                            "txtCodice01", "txtNote"},
                                   14, "preventivi-1280x800");
    // Quantity and discount fit six digits, and the price fits its widest text "9999999,99",
    // matching the cuts applied on key-up.
    for (const char *narrow : {"txtQuant01", "txtPercSconto01"})
        EXPECT_GE(editor.control(narrow)->width(),
                  editor.control(narrow)->fontMetrics().horizontalAdvance("999999")) << narrow;
    EXPECT_GE(editor.control("txtPrezzo01")->width(),
              editor.control("txtPrezzo01")->fontMetrics().horizontalAdvance("9999999,99"));
    EXPECT_GE(editor.control("txtProvDitta")->width(), editor.fontMetrics().horizontalAdvance("WW") * 2);
    // These controls must lie wholly inside the editor's rectangle.
    for (const char *name : {"cmdStampa", "cmdNumerazione", "cmdCalcola", "chkSaldata", "txtTotFattura"}) {
        const QWidget *w = editor.findChild<QWidget *>(name);
        EXPECT_TRUE(editor.rect().contains(QRect(w->mapTo(&editor, QPoint(0, 0)), w->size()))) << name;
    }
}

// The base given the invoice kind and every hook, as the invoice and receipt
// editors are: the kind's words, its toolbar order, and each command opening
// its own window with the editor as owner.
class InvoiceLikeEditor : public TDocumentEditor {
public:
    // Passes the invoice kind and a full set of hooks, each of which records its name in `opened`.
    explicit InvoiceLikeEditor(QStringList &opened)
        : TDocumentEditor(TTipoDocumento::tdFattura, Hooks(opened))
    {
    }

private:
    // Each hook appends its name, plus a marker when the widget it receives is not a
    // `TDocumentEditor`, so a wrong owner shows up in the list. The hooks hold `opened` by
    // reference, so it must outlive the editor. The braced list is positional, so the order
    // decides which command gets which hook.
    static DocumentEditorHooks Hooks(QStringList &opened)
    {
        const auto hook = [&opened](const char *name) {
            return [&opened, name](QWidget *editor) {
                opened << QString::fromLatin1(name) + (editor->inherits("TDocumentEditor") ? "" : " without its editor");
            };
        };
        return {hook("trova"),       hook("sospese"),         hook("esporta"),    hook("importa"),
                hook("riepMensile"), hook("riepTrimestrale"), hook("riepAnnuale")};
    }
};

TEST(DocumentEditorBase, AnInvoiceEditorWithEveryHook)
{
    // The folder and the message log are created before the editor, so they exist for its whole
    // life.
    TempProgramFolder folder;
    ScriptedMessages messages;
    QStringList opened;
    InvoiceLikeEditor editor(opened);
    editor.ensureBuilt();

    // The commands inside their boxes, box by box.
    QStringList toolbar;
    // The toolbar's layout holds boxes, each with its own layout. Items that are not widgets, such
    // as spacers, yield null and are skipped at both levels.
    QLayout *bar = editor.findChild<QWidget *>("panComandi")->layout();
    for (int i = 0; i < bar->count(); ++i) {
        QWidget *box = bar->itemAt(i)->widget();
        for (int j = 0; box && j < box->layout()->count(); ++j) {
            if (QWidget *w = box->layout()->itemAt(j)->widget())
                toolbar << w->objectName();
        }
    }
    // The navigation panel counts as a single entry in the expected order.
    EXPECT_EQ(toolbar, (QStringList{"cmdNuovo", "cmdSalva", "cmdTrova", "cmdSospese", "cmdImporta", "cmdStampa",
                                    "panNavigazione", "cmdNumerazione", "cmdEsporta", "cmdRiepMensile",
                                    "cmdRiepTrimestrale", "cmdRiepAnnuale", "cmdGuida", "cmdEsci"}));
    for (const char *command : {"cmdTrova", "cmdSospese", "cmdEsporta", "cmdImporta", "cmdRiepMensile",
                                "cmdRiepTrimestrale", "cmdRiepAnnuale"})
        editor.command(command)->click();
    EXPECT_EQ(opened, (QStringList{"trova", "sospese", "esporta", "importa", "riepMensile", "riepTrimestrale",
                                   "riepAnnuale"}));
    EXPECT_EQ(editor.command("cmdImporta")->toolTip(), "Importa dati da preventivo.");
    EXPECT_EQ(editor.command("cmdRiepAnnuale")->toolTip(), "Visualizza il riepilogo annuale delle fatture emesse.");

    EXPECT_EQ(editor.findChild<QLabel *>("titNumFatt")->text(), "FATTURA N.");
    EXPECT_EQ(editor.findChild<QLabel *>("titTotFattura")->text(), "TOTALE FATTURA:");
    EXPECT_EQ(editor.findChild<QCheckBox *>("chkSaldata")->text(), "Saldata");
    EXPECT_EQ(editor.windowTitle(), " Tecnodesk - Emissione Fatture");

    // Its own archive, numbering section and save messages.
    folder.write("Tecnodesk.ini", "[Numerazione Preventivi]\nInizio=50\n[Numerazione Fatture]\nInizio=7\n"
                                  "Indicazione Anno Solare=S\xC3\xAC\n");
    editor.show();
    // Without the fixture's helpers, the static `RecordEditor` accessors set and read the
    // controls.
    RecordEditor::setTextOf(editor.control("txtAnno"), "2023");
    editor.btnApriClick();
    // The invoice kind's archive for 2023 takes the .fat extension.
    EXPECT_EQ(RecordEditor::textOf(editor.control("lblFile")), folder.file("2023.fat"));
    editor.cmdNuovoClick();
    // Start 7 with no stored invoices gives 7, and the open year 2023 is appended.
    EXPECT_EQ(RecordEditor::textOf(editor.control("txtNumFatt")), "7/2023");
    RecordEditor::setTextOf(editor.control("txtCliente"), "Rossi");
    RecordEditor::setTextOf(editor.control("txtNumFatt"), "");
    messages.clear();
    // Saving with the number empty raises the number warning in the invoice kind's own wording.
    editor.cmdSalvaClick();
    EXPECT_EQ(messages.texts(),
              QStringList{"Attenzione: per salvare la scheda è necessario indicare il numero della fattura."});
}

// Creates the global start window and the global quote editor for each test, and destroys them all
// in `TearDown`. The folder and messages are members, so they are constructed before `SetUp` runs.
class QuoteEditorWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Forms::createGlobal(frmAvvio);
        Forms::createGlobal(frmPreventivi);
    }
    void TearDown() override { Forms::destroyGlobals(); }

    TempProgramFolder folder;
    ScriptedMessages messages;
};

TEST_F(QuoteEditorWindowTest, IsTheGlobalFrmPreventiviAndClosesBackToTheStartMenu)
{
    ExpectGlobalEditorClosesToTheStartMenu(*frmPreventivi, "frmPreventivi");
}

// The computer-data dialog writes into the editor's hidden labels, which
// Save stores.
TEST_F(QuoteEditorWindowTest, TheComputerDataReachTheRecord)
{
    // A local clock keeps the date fixed, since this fixture does not provide one.
    FixedClock clock(kToday);
    frmPreventivi->show();
    RecordEditor::setTextOf(frmPreventivi->control("txtAnno"), "2024");
    frmPreventivi->btnApriClick();
    ScriptedModalRunner modal;
    // The dialog's second field receives a padded model name and is applied, as the Apply button
    // would do.
    modal.then([](QWidget &w) {
        auto &dialog = static_cast<TfrmDatiComputer &>(w);
        dialog.fields[1]->setText("  Lenovo T14 ");
        dialog.btnApplicaClick();
    });
    frmPreventivi->cmdDatiComputerClick();
    // The applied value reaches the hidden label trimmed.
    EXPECT_EQ(RecordEditor::textOf(frmPreventivi->control("memMarca")), "Lenovo T14");
    for (const auto &[name, value] : {std::pair{"txtCliente", "Rossi"}, std::pair{"txtNumFatt", "1"},
                                      std::pair{"txtData", "05/03/2024"}})
        RecordEditor::setTextOf(frmPreventivi->control(name), value);
    // Customer, number and date satisfy Save's checks. The archive then holds a single record,
    // which carries the computer data.
    frmPreventivi->cmdSalvaClick();
    EXPECT_EQ(TSchedaDocumento::fromRecord(folder.read("2024.pre")).MemMarca, "Lenovo T14");
}

}  // namespace

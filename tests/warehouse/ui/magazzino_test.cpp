/*
 * Tests the warehouse card editor and its stock dialog. ItemEditorTest drives a TfrmMagazzino
 * through the EditorTest fixture and checks Magazzino.pro byte for byte against 4950-byte records
 * put together here at fixed field offsets, along with boxes, focus, key filters, calculations,
 * printing and the windows its commands open. GlobalItemEditorTest shows the global frmMagazzino
 * over an empty program folder, scripts the modal TfrmGiacenza through ScriptedModalRunner and
 * follows the stock it leaves in the card and, after Save, in the archive. The last two tests
 * check that the global window closes back to the start menu and that the card fits a 1280 x 800
 * screen.
 */
#include "app/ui/Avvio.h"
#include "computers/ui/TrovaComputer.h"
#include "shared/core/RecordEditorRules.h"
#include "shared/core/TextFunctions.h"
#include "shared/ui/AllegaCartella.h"
#include "shared/ui/ArchiveGuard.h"
#include "shared/ui/FieldBehaviour.h"
#include "shared/ui/Forms.h"
#include "warehouse/core/SchedaArticolo.h"
#include "warehouse/ui/Giacenza.h"
#include "warehouse/ui/Magazzino.h"

#include "support/EditorTest.h"
#include "support/EditorWindowChecks.h"
#include "support/NumberedRecords.h"
#include "support/FixedClock.h"
#include "support/RecordingCanvas.h"
#include "support/RecordingOpener.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedModalRunner.h"
#include "support/ShownAs.h"
#include "support/StoredField.h"
#include "support/TempProgramFolder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <tuple>
#include <vector>

// Googletest picks this overload when a QString comparison fails and prints the text in quotes
// instead of its raw bytes.
static void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

using namespace RecordEditorRules;

namespace {

// kSize is the length of one record; records lie back to back, so card n starts at (n - 1) *
// kSize, 4950 for card 2, and three cards make 14850 bytes.
const QString kArchive = QStringLiteral("Magazzino.pro");
constexpr int kSize = 4950;

const QString kCodeRequired =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il codice articolo.");
// The archive warning breaks its lines with \n\r\n\r and the other warnings with \r\n\r\n; texts
// are compared exactly, so that order matters.
const QString kArchiveWarning = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
const QString kCalcolaWarning = QStringLiteral(
    "Attenzione: valori non validi.\r\n\r\n"
    "Inserire correttamente il prezzo e l'aliquota IVA prima di premere il pulsante Calcola.");
const QString kScorporaWarning = QStringLiteral(
    "Attenzione: valori non validi.\r\n\r\n"
    "Inserire correttamente il prezzo IVA inclusa e l'aliquota IVA prima di premere il pulsante Scorpora.");
const QString kCostWarning = QStringLiteral(
    "Attenzione: valori non validi.\r\n\r\n"
    "Inserire correttamente il costo e la giacenza prima di salvare la scheda.");
const QString kDeleteNeedsStoredCard = QStringLiteral(
    "Attenzione: la cancellazione può essere applicata soltanto ad una scheda già registrata in archivio.");
const QString kDeleteDone = QStringLiteral(
    "La cancellazione dei dati è stata completata con successo.\r\n\r\n"
    "Sarà possibile in qualsiasi momento utilizzare questa scheda vuota per inserire nuovi dati.");
const QString kAdd = QStringLiteral("Quantità da aggiungere:");
const QString kSubtract = QStringLiteral("Quantità da sottrarre:");

// The 20 text fields in the order Enter visits them.
const QStringList kEnterChain = {
    "txtCodice",   "txtTipologia", "txtMarca",          "txtModello",      "txtDescrizione",
    "txtAccessori", "txtFornitore", "txtRecapiti",      "txtData",         "txtDocumento",
    "txtOrdine",   "txtGiacenza",  "txtSottoscorta",    "txtCosto",        "txtValore",
    "txtPrezzo",   "txtPercIva",   "txtPrezzo_con_Iva", "txtCollocazione", "txtNote",
};
// The eight labels carrying the three attachments with their descriptions and the folder with its
// description; none is shown, yet each is loaded, saved and cleared like a field.
const QStringList kHiddenLabels = {"lblFile01", "lblFile02", "lblFile03", "lblDesc01",
                                   "lblDesc02", "lblDesc03", "lblCartella", "lblCartellaDesc"};

// A record put together field by field at the offsets of the archive's
// layout, written out here apart from the program's own encoder: each
// (offset, capacity, text in Windows-1252) given, every other field empty.
QByteArray RecordOf(std::initializer_list<std::tuple<int, int, QByteArray>> fields)
{
    // A record starts all zero bytes; each field replaces capacity + 1 bytes at its offset, the
    // length StoredField gives, so the record stays kSize long (the stock at 2659, capacity 15, is
    // compared over 16 bytes further down).
    QByteArray record(kSize, '\0');
    for (const auto &[offset, capacity, text] : fields)
        record.replace(offset, capacity + 1, StoredField(text, capacity));
    return record;
}

// The number fields of a card with nothing typed into them.
const std::vector<std::tuple<int, int, QByteArray>> kZeroNumbers = {
    {1839, 15, "0,00"}, {1855, 15, "0,00"}, {2373, 15, "0,00"}, {2389, 2, "0"},
    {2392, 15, "0,00"}, {2659, 15, "0"},    {2675, 15, "0"},
};

// A stored item, numbered, with attachments and a folder.
TSchedaArticolo Item(int n)
{
    // Fields carrying n tell the records apart, and the amounts agree with Save's arithmetic (2,50
    // x 4 = 10,00; 100 at 22% = 122,00), so saving a loaded Item leaves its record byte for byte
    // as toRecord gives it.
    TSchedaArticolo card = TSchedaArticolo::blank();
    card.Codice = QStringLiteral("ART-%1").arg(n);
    card.Tipologia = "Monitor";
    card.Marca = "Lumina";
    card.Modello = QStringLiteral("View %1").arg(n);
    card.Costo = "2,50";
    card.Giacenza = "4";
    card.Valore = "10,00";
    card.Prezzo = "100,00";
    card.PercIva = "22";
    card.Prezzo_con_Iva = "122,00";
    card.File01 = QStringLiteral("/allegati/scheda%1.pdf").arg(n);
    card.Desc01 = "Scheda tecnica";
    card.Cartella = QStringLiteral("/negozio/articoli/%1").arg(n);
    card.CartellaDesc = "Foto";
    return card;
}

QByteArray Items(int count)
{
    // Record n of this archive is compared below with Item(n).toRecord().
    return NumberedRecords(count, Item);
}

QByteArray Record(const QByteArray &archive, int card)
{
    // Card numbers count from 1, as the position label shows them.
    return archive.mid((card - 1) * kSize, kSize);
}

class ItemEditorTest : public EditorTest<TfrmMagazzino> {
protected:
    // A mouse focus change to the note field makes the field being left apply its rules on
    // leaving.
    void leave() { editor.control("txtNote")->setFocus(Qt::MouseFocusReason); }
    TSchedaArticolo stored(int card = 1) const
    {
        // The card as stored, decoded from its record; card 1 unless given.
        return TSchedaArticolo::fromRecord(Record(folder.read(kArchive), card));
    }
};

}  // namespace

TEST_F(ItemEditorTest, StartsOnABlankCardWithZerosInTheNumberFields)
{
    // Two passes: the second runs after edits, a position and hidden labels were left behind, Esci
    // and a new show, and must find the same blank card.
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        // 28 controls plus the position label, all empty except the number fields set below.
        QStringList blank = QStringList(28, QString()) + QStringList{QString()};
        for (const int field : {9, 10, 13, 15})  // cost, value, price, price with VAT
            blank[field] = "0,00";
        for (const int field : {14, 17, 18})  // rate, stock, minimum stock
            blank[field] = "0";
        EXPECT_EQ(card(), blank);
        EXPECT_EQ(focused(), "txtCodice");
        set("txtCosto", "5");
        set("lblCartella", "/negozio");
        set("lblFile02", "/tmp/a.pdf");
        editor.positionLabel()->setText("4");
        editor.cmdEsciClick();
        editor.show();
    }
    EXPECT_EQ(editor.windowTitle(), " Tecnodesk - Magazzino Articoli");
    // The controls the editor loads and saves are the same list the lists test writes through.
    EXPECT_EQ(editor.config().controls, ItemEditorControls());
    for (const QString &label : kHiddenLabels) {
        ASSERT_NE(editor.findChild<QLabel *>(label), nullptr) << label.toStdString();
        EXPECT_FALSE(editor.control(label)->isVisible()) << label.toStdString();
    }
    // New gives the same blank card.
    set("txtCodice", "X");
    set("txtGiacenza", "");
    set("lblDesc03", "d");
    // New resets the same way: the emptied stock is back to "0" and the hidden description
    // cleared.
    editor.command("cmdNuovo")->click();
    EXPECT_EQ(text("txtCodice"), "");
    EXPECT_EQ(text("txtGiacenza"), "0");
    EXPECT_EQ(text("lblDesc03"), "");
    // Neither the edits nor New create the archive.
    EXPECT_FALSE(folder.exists(kArchive));
}

// Only a code typed on a new card: the number fields keep their zeros, and
// fields left empty by hand get them back.
TEST_F(ItemEditorTest, ACodeOnlyCardIsStoredByteForByte)
{
    set("txtCodice", "  A-1 ");
    // Emptying these four checks that Save puts the zeros back, not only that it keeps them.
    for (const char *name : {"txtCosto", "txtPercIva", "txtSottoscorta", "txtPrezzo_con_Iva"})
        set(name, "");

    editor.cmdSalvaClick();

    EXPECT_EQ(messages.texts(), QStringList{kCardInserted});
    EXPECT_EQ(messages.kinds(), QList{MessageKind::Information});
    EXPECT_EQ(position(), "1");
    QByteArray expected = RecordOf({{0, 30, "A-1"}});
    // Offsets in kZeroNumbers are cost 1839, value 1855, price 2373, rate 2389 (capacity 2), price
    // with VAT 2392, stock 2659 and minimum stock 2675.
    for (const auto &[offset, capacity, bytes] : kZeroNumbers)
        expected.replace(offset, capacity + 1, StoredField(bytes, capacity));
    // The code "  A-1 " is stored trimmed as "A-1" in the first field.
    EXPECT_EQ(folder.read(kArchive), expected);
    EXPECT_EQ(text("txtCosto"), "0,00");
    EXPECT_EQ(text("txtSottoscorta"), "0");
}

// Save works the price with VAT out again from the price and the rate, and
// the value from the cost and the stock, whatever those fields held.
TEST_F(ItemEditorTest, SaveStoresThePriceWithVatAndTheValueWorkedOut)
{
    set("txtCodice", "MON-24");
    set("txtMarca", "Lumina");
    set("txtPrezzo", "100");
    set("txtPercIva", "22");
    set("txtPrezzo_con_Iva", "130");
    set("txtCosto", "2,50");
    set("txtGiacenza", "4");
    set("txtValore", "99,00");
    set("txtSottoscorta", "2,5");  // pasted: rounded half up
    set("txtNote", "  Nuovo arrivo € ");

    editor.cmdSalvaClick();

    EXPECT_EQ(messages.texts(), QStringList{kCardInserted});
    // Worked out on Save: 100 at 22% gives "122,00", replacing "130"; 2,50 x 4 gives "10,00",
    // replacing "99,00"; "2,5" as minimum becomes "3"; the price keeps "100" as typed; the note is
    // trimmed and its euro sign stored as Windows-1252 byte 0x80.
    QByteArray expected = RecordOf({{0, 30, "MON-24"},
                                    {282, 250, "Lumina"},
                                    {1839, 15, "2,50"},
                                    {1855, 15, "10,00"},
                                    {2373, 15, "100"},
                                    {2389, 2, "22"},
                                    {2392, 15, "122,00"},
                                    {2659, 15, "4"},
                                    {2675, 15, "3"},
                                    {2691, 250, "Nuovo arrivo \x80"}});
    EXPECT_EQ(folder.read(kArchive), expected);
    // The card shows what was stored.
    EXPECT_EQ(text("txtPrezzo_con_Iva"), "122,00");
    EXPECT_EQ(text("txtValore"), "10,00");
    EXPECT_EQ(text("txtSottoscorta"), "3");
}

// A value that does not read as a number stops Save before anything
// changes: its warning, the focus in its field, the card as it was, the
// archive as it was. Stock and minimum stock first, then the price fields,
// then the cost.
TEST_F(ItemEditorTest, ANumberThatDoesNotReadStopsSaveAndChangesNothing)
{
    folder.write(kArchive, Items(2));
    const QByteArray archive = folder.read(kArchive);
    const struct {
        const char *field;
        const char *value;
        const QString &warning;
        const char *focus;
    } cases[] = {
        {"txtGiacenza", "tre", kArchiveWarning, "txtGiacenza"},
        {"txtSottoscorta", "1,2,3", kArchiveWarning, "txtSottoscorta"},
        {"txtPrezzo", "1.250,00", kCalcolaWarning, "txtPrezzo"},  // a computer's price with a dot
        {"txtPercIva", "iv", kCalcolaWarning, "txtPercIva"},
        {"txtPrezzo_con_Iva", "n/d", kCalcolaWarning, "txtPrezzo_con_Iva"},
        {"txtCosto", "2,50 €", kCostWarning, "txtCosto"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field);
        // Each case starts again from the last stored card, so earlier cases leave nothing behind.
        editor.cmdUltimoClick();
        set("txtCodice", "cambiato");
        set("txtValore", "1");
        set(c.field, QString::fromUtf8(c.value));
        editor.control("txtCodice")->setFocus();
        const QStringList before = card();
        messages.clear();

        editor.cmdSalvaClick();

        // An unreadable stock or minimum gives the same text as the archive warning; the price
        // fields give the Calcola warning and the cost its own.
        EXPECT_EQ(messages.kinds(), QList{MessageKind::Warning});
        EXPECT_EQ(messages.texts(), QStringList{c.warning});
        EXPECT_EQ(focused(), c.focus);
        EXPECT_EQ(card(), before);
        EXPECT_EQ(folder.read(kArchive), archive);
    }
    // Both a stock and a price that do not read: the stock is named.
    set("txtGiacenza", "x");
    set("txtPrezzo", "y");
    messages.clear();
    editor.cmdSalvaClick();
    EXPECT_EQ(messages.texts(), QStringList{kArchiveWarning});
    EXPECT_EQ(focused(), "txtGiacenza");
}

// The code is the only field Save requires; it opens no archive without it.
TEST_F(ItemEditorTest, SaveWantsTheCode)
{
    // A code of blanks and tabs counts as missing.
    for (const char *code : {"", " \t "}) {
        messages.clear();
        set("txtCodice", code);
        set("txtMarca", "Lumina");
        editor.control("txtNote")->setFocus();
        editor.cmdSalvaClick();
        EXPECT_EQ(messages.kinds(), QList{MessageKind::Warning});
        EXPECT_EQ(messages.texts(), QStringList{kCodeRequired});
        EXPECT_EQ(focused(), "txtCodice");
        // Without the code Save stops before the archive is created.
        EXPECT_FALSE(folder.exists(kArchive));
    }
}

TEST_F(ItemEditorTest, AnArchiveThatCannotBeOpenedGivesTheWarningBoxAndKeepsTheCard)
{
    folder.blockWithFolder(kArchive);
    set("txtCodice", "A-1");
    set("txtPrezzo", "10");
    set("txtPercIva", "22");
    // First, Next and Save each meet the blocked archive with the same box; the position stays
    // empty, the card still new.
    for (void (RecordEditor::*command)() :
         {&RecordEditor::cmdPrimoClick, &RecordEditor::cmdAvantiClick, &RecordEditor::cmdSalvaClick}) {
        messages.clear();
        (editor.*command)();
        EXPECT_EQ(messages.kinds(), QList{MessageKind::Warning});
        EXPECT_EQ(messages.texts(), QStringList{ArchiveGuard::Message});
        EXPECT_EQ(position(), "");
    }
}

// Loading a card puts the attachments and the folder into the hidden labels;
// Save writes them back, so the folder, which no window edits, survives.
TEST_F(ItemEditorTest, TheFolderIsKeptThroughLoadAndSave)
{
    folder.write(kArchive, Items(3));
    editor.cmdPrimoClick();
    editor.cmdAvantiClick();
    ASSERT_EQ(position(), "2");
    EXPECT_EQ(text("lblCartella"), "/negozio/articoli/2");
    EXPECT_EQ(text("lblCartellaDesc"), "Foto");
    EXPECT_EQ(text("lblFile01"), "/allegati/scheda2.pdf");
    EXPECT_EQ(text("txtModello"), "View 2");
    set("txtNote", "riordinare");
    messages.clear();

    editor.cmdSalvaClick();

    EXPECT_EQ(messages.texts(), QStringList{kChangesSaved});
    const QByteArray archive = folder.read(kArchive);
    // The saved card is rewritten in place: the length stays three records.
    ASSERT_EQ(archive.size(), 3 * kSize);
    TSchedaArticolo expected = Item(2);
    expected.Note = "riordinare";
    EXPECT_EQ(Record(archive, 2), expected.toRecord());
    // Offset 4448 holds the folder, which no visible field edits; only the hidden label brings it
    // through the save.
    EXPECT_EQ(Record(archive, 2).mid(4448, 20), StoredField("/negozio/articoli/2", 250).left(20));
    EXPECT_EQ(Record(archive, 1), Item(1).toRecord());
    EXPECT_EQ(Record(archive, 3), Item(3).toRecord());
}

TEST_F(ItemEditorTest, DuplicateLeavesTheAttachmentsAndTheFolderBehind)
{
    folder.write(kArchive, Items(2));
    editor.cmdPrimoClick();
    set("txtNote", "copia");
    editor.control("txtNote")->setFocus();
    messages.clear();

    editor.cmdDuplicaClick();

    EXPECT_EQ(messages.texts(), QStringList{kDuplicateReady});
    // The duplicate is a new card: no position, no attachments and no folder, while the visible
    // fields and the edited note stay.
    EXPECT_EQ(position(), "");
    for (const QString &label : kHiddenLabels)
        EXPECT_EQ(text(label), "") << label.toStdString();
    EXPECT_EQ(text("txtCodice"), "ART-1");
    EXPECT_EQ(text("txtPrezzo_con_Iva"), "122,00");
    EXPECT_EQ(focused(), "txtCodice");

    set("txtCodice", "ART-1-bis");
    editor.cmdSalvaClick();
    // Saving the duplicate appends it as record 3 and leaves the first two as they were.
    EXPECT_EQ(position(), "3");
    const QByteArray archive = folder.read(kArchive);
    ASSERT_EQ(archive.size(), 3 * kSize);
    EXPECT_EQ(archive.left(2 * kSize), Items(2));
    TSchedaArticolo copy = Item(1);
    copy.Codice = "ART-1-bis";
    copy.Note = "copia";
    copy.File01.clear();
    copy.Desc01.clear();
    copy.Cartella.clear();
    copy.CartellaDesc.clear();
    EXPECT_EQ(Record(archive, 3), copy.toRecord());
}

TEST_F(ItemEditorTest, DeleteOnANewCardOnlyWarnsAndNoKeepsEverything)
{
    set("txtCodice", "A-1");
    // The shared checks: Delete on an unsaved card only warns, and a No answer leaves the archive
    // as written.
    expectDeleteOnANewCardOnlyWarns(kArchive, kDeleteNeedsStoredCard);
    expectDeleteAnsweredNoKeepsTheLastCard(kArchive, Items(2), kDeleteQuestion);
}

// Delete on card 2 of 3: the record becomes the blank card whole, written
// out here field by field; the other records and the length stay.
TEST_F(ItemEditorTest, DeleteWritesTheBlankCardInPlace)
{
    folder.write(kArchive, Items(3));
    editor.cmdPrimoClick();
    editor.cmdAvantiClick();
    set("txtNote", "cambiata e non salvata");
    messages.clear();
    messages.answerYes();

    QTest::mouseClick(editor.command("cmdElimina"), Qt::LeftButton);

    EXPECT_EQ(messages.texts(), (QStringList{kDeleteQuestion, kDeleteDone}));
    EXPECT_EQ(messages.kinds(), (QList{MessageKind::Confirmation, MessageKind::Information}));
    // The blank card is "SCHEDA VUOTA" as code, the availability sentence as note and zeros in the
    // number fields.
    QByteArray blank = RecordOf({{0, 30, "SCHEDA VUOTA"}, {2691, 250, "Scheda disponibile per registrare nuovi dati."}});
    for (const auto &[offset, capacity, bytes] : kZeroNumbers)
        blank.replace(offset, capacity + 1, StoredField(bytes, capacity));
    QByteArray expected = Items(3);
    expected.replace(kSize, kSize, blank);
    EXPECT_EQ(folder.read(kArchive), expected);

    // The editor shows the blank card under the same position, 2; index 0 is the code and 19 the
    // note.
    QStringList shown = QStringList(28, QString());
    shown[0] = "SCHEDA VUOTA";
    shown[19] = "Scheda disponibile per registrare nuovi dati.";
    for (const int field : {9, 10, 13, 15})
        shown[field] = "0,00";
    for (const int field : {14, 17, 18})
        shown[field] = "0";
    EXPECT_EQ(card(), shown + QStringList{"2"});
    EXPECT_EQ(focused(), "txtCodice");

    // The blank card still counts when browsing.
    editor.cmdAvantiClick();
    EXPECT_EQ(position(), "3");
    editor.cmdIndietroClick();
    EXPECT_EQ(text("txtCodice"), "SCHEDA VUOTA");
}

// Delete does not fail silently: a failure after the question is reported
// in the warning box of the editor's archive errors, the card kept.
TEST_F(ItemEditorTest, AFailingDeleteIsReportedInTheWarningBox)
{
    // The shared check: a delete that fails after the Yes answer shows a Warning box and keeps the
    // card.
    expectAFailingDeleteIsReportedAndKeepsTheCard(kArchive, Items(2), MessageKind::Warning);
}

TEST_F(ItemEditorTest, EnterRunsThroughTheTwentyFieldsInItsOwnOrderAndBack)
{
    QStringList visited;
    editor.control("txtCodice")->setFocus();
    // Twenty fields and one more press show the wrap from txtNote back to txtCodice.
    for (int i = 0; i < 21; ++i) {
        visited << focused();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    EXPECT_EQ(visited, kEnterChain + QStringList{"txtCodice"});
}

// Each field under its label, with the room of its record field, its key
// filter and, for the numbers, the clearing limit of 15.
TEST_F(ItemEditorTest, EveryFieldHasItsLabelLengthAndFilter)
{
    enum Keys { Any, Digits, DigitsAndComma };
    const struct {
        const char *control, *label;
        int length;
        Keys keys;
    } rows[] = {
        {"txtCodice", "Codice articolo:", 30, Any},
        {"txtTipologia", "Tipologia:", 250, Any},
        {"txtMarca", "Marca:", 250, Any},
        {"txtModello", "Modello:", 250, Any},
        {"txtDescrizione", "Descrizione:", 250, Any},
        {"txtAccessori", "Accessori:", 250, Any},
        {"txtFornitore", "Fornitore:", 250, Any},
        {"txtRecapiti", "Recapiti:", 250, Any},
        {"txtData", "Data di acquisto:", 50, Any},
        {"txtDocumento", "Estremi documento di acquisto:", 250, Any},
        {"txtOrdine", "Modalità di ordine merce:", 250, Any},
        {"txtGiacenza", "Giacenza:", 15, Digits},
        {"txtSottoscorta", "Avviso sottoscorta n.", 15, Digits},
        {"txtCosto", "Costo:", 15, DigitsAndComma},
        {"txtValore", "Valore (costo x giacenza):", 15, DigitsAndComma},
        {"txtPrezzo", "Prezzo:", 15, DigitsAndComma},
        {"txtPercIva", "Perc. IVA:", 2, Digits},
        {"txtPrezzo_con_Iva", "Prezzo con IVA:", 15, DigitsAndComma},
        {"txtCollocazione", "Collocazione in magazzino:", 250, Any},
        {"txtNote", "Note:", 250, Any},
    };
    QStringList order;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.control);
        order << row.control;
        EXPECT_EQ(labelOf(row.control), QString::fromUtf8(row.label));
        EXPECT_EQ(editor.control(row.control)->accessibleName(), QString::fromUtf8(row.label));
        const FieldBehaviour *behaviour = FieldBehaviour::of(editor.control(row.control));
        ASSERT_NE(behaviour, nullptr);
        EXPECT_NE(behaviour->glow(), nullptr);
        EXPECT_EQ(behaviour->config().caseRule, CaseRule::None);
        // Only the number fields have the clearing limit of 15.
        EXPECT_EQ(behaviour->config().clearingLimit, row.keys == Any ? 0 : 15);
        switch (row.keys) {
        case Any:
            // Three characters past the length are dropped, so the length is a hard limit.
            type(row.control, QString(row.length + 3, u'x'));
            EXPECT_EQ(text(row.control), QString(row.length, u'x'));
            break;
        case Digits:
            type(row.control, "1a,2-3");
            // Letters, comma and minus are dropped: "123", cut to "12" for the rate, whose length
            // is 2.
            EXPECT_EQ(text(row.control), QStringLiteral("123").left(row.length));
            break;
        case DigitsAndComma:
            type(row.control, "1a,2-3.4");
            // Letter and minus are dropped, and the dot too, though the comma stays: "1,234".
            EXPECT_EQ(text(row.control), "1,234");
            break;
        }
    }
    // The table's order is the Enter order, so the table checks the chain as well.
    EXPECT_EQ(order, kEnterChain);
}

// On leaving, the amounts follow the money rule and the whole numbers the
// whole-number rule; a number field holding more than 15 characters is
// emptied by the next key.
TEST_F(ItemEditorTest, NumberFieldsOnLeavingAndTheClearingLimit)
{
    const struct {
        const char *field;
        QString pasted;
        const char *onLeaving;
    } cases[] = {
        {"txtCosto", "2,5", "2,50"},
        {"txtCosto", "", "0,00"},
        {"txtValore", "1,23456", "1,2346"},
        {"txtPrezzo", "abc", "0,00"},
        {"txtPrezzo_con_Iva", "12", "12,00"},
        {"txtGiacenza", "2,5", "3"},
        {"txtGiacenza", "", "0"},
        {"txtSottoscorta", "x", "0"},
        {"txtPercIva", "", "0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field);
        editor.control(c.field)->setFocus(Qt::MouseFocusReason);
        set(c.field, c.pasted);
        leave();
        EXPECT_EQ(text(c.field), QString::fromUtf8(c.onLeaving));
    }

    editor.control("txtCosto")->setFocus(Qt::MouseFocusReason);
    set("txtCosto", QString(16, u'9'));
    // Sixteen characters are more than 15, so the key empties the field and then types: "7".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
    EXPECT_EQ(text("txtCosto"), "7");
    set("txtGiacenza", QString(15, u'9'));
    editor.control("txtGiacenza")->setFocus(Qt::MouseFocusReason);
    // The caret after the last digit (End itself is swallowed by the filter).
    qobject_cast<QLineEdit *>(editor.control("txtGiacenza"))->end(false);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
    // Fifteen nines are not emptied, and the length of 15 keeps the 7 out.
    EXPECT_EQ(text("txtGiacenza"), QString(15, u'9'));  // 15 is not more than 15
}

// The three calculations beside the fields, on the texts on screen.
TEST_F(ItemEditorTest, TheCalculationButtonsWriteTheirFields)
{
    const auto click = [&](const char *button) {
        QTest::mouseClick(editor.findChild<QPushButton *>(button), Qt::LeftButton);
    };
    set("txtPrezzo", "10,50");
    set("txtPercIva", "4");
    click("btnCalcola");
    // 10,50 plus 4% is 10,92.
    EXPECT_EQ(text("txtPrezzo_con_Iva"), "10,92");

    set("txtPrezzo_con_Iva", "10,70");
    set("txtPercIva", "07");
    click("btnScorpora");
    // 10,70 without 7% is 10,00; the rate "07" is rewritten as "7".
    EXPECT_EQ(text("txtPrezzo"), "10,00");
    EXPECT_EQ(text("txtPercIva"), "7");

    set("txtCosto", "2,50");
    set("txtGiacenza", "3");
    click("btnValore");
    // 2,50 x 3 is 7,50, with no box.
    EXPECT_EQ(text("txtValore"), "7,50");
    EXPECT_TRUE(messages.shown().isEmpty());

    // Values that do not read: the warning, the three price fields reset,
    // the focus in the price with VAT; Calcola valore resets silently.
    const struct {
        const char *button;
        const QString &warning;
    } failures[] = {{"btnCalcola", kCalcolaWarning}, {"btnScorpora", kScorporaWarning}};
    for (const auto &f : failures) {
        SCOPED_TRACE(f.button);
        messages.clear();
        set("txtPrezzo", "1.000");
        set("txtPercIva", "x");
        set("txtPrezzo_con_Iva", "1.220");
        editor.control("txtCodice")->setFocus();
        click(f.button);
        EXPECT_EQ(messages.texts(), QStringList{f.warning});
        EXPECT_EQ(messages.kinds(), QList{MessageKind::Warning});
        // On a failure both buttons reset all three price fields and move the focus to the price
        // with VAT, whichever field was at fault.
        EXPECT_EQ(text("txtPrezzo"), "0,00");
        EXPECT_EQ(text("txtPercIva"), "0");
        EXPECT_EQ(text("txtPrezzo_con_Iva"), "0,00");
        EXPECT_EQ(focused(), "txtPrezzo_con_Iva");
    }
    messages.clear();
    set("txtCosto", "due");
    click("btnValore");
    // Calcola valore resets cost, stock and value without a box, and nothing touches the archive.
    EXPECT_EQ(text("txtCosto"), "0,00");
    EXPECT_EQ(text("txtGiacenza"), "0");
    EXPECT_EQ(text("txtValore"), "0,00");
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_FALSE(folder.exists(kArchive));
}

TEST_F(ItemEditorTest, WebSearchNeedsAMakeAndHandsOverOneEncodedAddress)
{
    RecordingOpener opener;
    set("txtMarca", "  ");
    set("txtModello", "View 24");
    editor.cmdWebClick();
    EXPECT_EQ(messages.kinds(), QList{MessageKind::Warning});
    EXPECT_EQ(messages.texts(),
              QStringList{"Attenzione: per poter effettuare una ricerca sul Web è necessario compilare il campo "
                          "relativo alla marca dell'articolo."});
    EXPECT_EQ(focused(), "txtMarca");
    EXPECT_TRUE(opener.targets().isEmpty());

    messages.clear();
    const struct {
        const char *make, *model, *target, *words;
    } cases[] = {
        // The model may be empty: the search ends in the make and one blank.
        {" Lumina ", "", "\"https://www.google.com/search?q=Lumina%20\"", "Lumina "},
        {"A&B", " Cavo+ 2m ", "\"https://www.google.com/search?q=A%26B%20Cavo%2B%202m\"", "A&B Cavo+ 2m"},
    };
    for (const auto &c : cases) {
        set("txtMarca", c.make);
        set("txtModello", c.model);
        QTest::mouseClick(editor.command("cmdWeb"), Qt::LeftButton);
    }
    EXPECT_TRUE(messages.shown().isEmpty());
    ASSERT_EQ(opener.targets().size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(opener.targets()[i], QString::fromUtf8(cases[i].target));
        const QUrl handed = Opener::urlFor(opener.targets()[i]);
        EXPECT_EQ(handed.path(), "/search");
        // Decoding the handed target must give exactly one q parameter holding the words, so & and
        // + cannot split or change the query.
        EXPECT_EQ(QUrlQuery(handed).queryItems().size(), 1);
        EXPECT_EQ(QUrlQuery(handed).queryItemValue("q", QUrl::FullyDecoded), QString::fromUtf8(cases[i].words));
    }

    // A desktop that cannot open the search says so, once.
    opener.failOpening();
    editor.cmdWebClick();
    // The failing open is still attempted, then reported once.
    EXPECT_EQ(opener.targets().size(), 3);
    EXPECT_EQ(messages.kinds(), QList{MessageKind::Warning});
    EXPECT_EQ(messages.texts(),
              QStringList{"Attenzione: il sistema non permette di collegarsi al motore di ricerca di Google.\n\r\n\r"
                          "Accertarsi che la propria connessione a Internet funzioni correttamente."});
}

TEST_F(ItemEditorTest, CommandsAndThePictureOpenTheirWindowsWithTheCallerKey)
{
    ScriptedModalRunner modal;
    QString pickerKey;
    modal.then([&](QWidget &picker) { pickerKey = ShownAs<TfrmTrovaComputer>(picker).lblMemory->text(); });
    QString helpTitle;
    // Steps run in order, one per modal window: the picker of the computer list, the help, the
    // export (nothing done), and the finder.
    modal.then([&](QWidget &help) { helpTitle = help.findChild<QLabel *>("lblTitolo")->text(); });

    QString finderKey;
    modal.then([](QWidget &) {});
    modal.then([&](QWidget &finder) { finderKey = finder.findChild<QLabel *>("lblMemory")->text(); });

    QTest::mouseClick(editor.findChild<QAbstractButton *>("impComputer"), Qt::LeftButton);
    for (const char *name : {"cmdGuida", "cmdEsporta", "cmdTrova", "cmdSottoscorta"})
        editor.command(name)->click();

    EXPECT_EQ(modal.shownClasses(), (QStringList{"TfrmTrovaComputer", "TfrmGuida", "TfrmExpMagazzino",
                                                 "TfrmTrovaMagazzino", "TfrmSottoscorta"}));
    EXPECT_EQ(pickerKey, "magazzino");
    EXPECT_EQ(finderKey, "magazzino");
    EXPECT_EQ(helpTitle, "Applicazione Magazzino Articoli.");
    const QStringList column = {"cmdNuovo", "cmdDuplica", "cmdSalva", "cmdTrova",  "cmdStampa",   "cmdEsporta",
                                "cmdFile",  "cmdWeb",     "cmdSottoscorta", "cmdElimina", "cmdGuida", "cmdEsci"};
    QStringList commands;
    for (const EditorCommand &command : editor.config().commands)
        commands << command.name;
    EXPECT_EQ(commands, column);
    const struct {
        const char *name, *caption;
    } beside[] = {{"btnAggiungi", "+"},     {"btnSottrai", "-"},      {"btnValore", "Calcola valore"},
                  {"btnCalcola", "Calcola"}, {"btnScorpora", "Scorpora"}};
    for (const auto &b : beside) {
        const auto *button = editor.findChild<QPushButton *>(b.name);
        ASSERT_NE(button, nullptr) << b.name;
        EXPECT_EQ(button->text(), QString::fromUtf8(b.caption));
    }
}

// The card print through the recording printer: the title and the 19 lines
// from the controls as they are on screen.
TEST_F(ItemEditorTest, TheCardPrintsTheNineteenLinesOnScreen)
{
    FixedClock clock(QDate(2024, 3, 5), QTime(9, 7, 3));
    RecordingPrinter printer;
    printer.confirmDialog();
    set("txtCodice", " MON-24 ");
    set("txtModello", "View 24");
    set("txtOrdine", "telefono");
    set("txtSottoscorta", "7");
    set("txtCosto", "80,00");
    set("lblFile01", "/tmp/a.pdf");
    // Yes to the question and "1" to the input that follows it.
    messages.answerYes();
    messages.answerInput("1");

    QTest::mouseClick(editor.command("cmdStampa"), Qt::LeftButton);

    EXPECT_EQ(messages.texts(), QStringList{"Si vuole stampare la presente scheda?"});
    ASSERT_EQ(printer.jobs().size(), 1u);
    // Texts come from the controls as they are: the code trimmed, cost "80,00" as typed, the value
    // not worked out; the minimum stock and the attachment label are not printed, and several
    // labels differ from the screen's.
    const QStringList expected = {
        "SCHEDA ARTICOLO",
        "Codice articolo:", "MON-24",
        "Tipologia:", "",
        "Marca:", "",
        "Modello:", "View 24",
        "Descrizione:", "",
        "Accessori:", "",
        "Fornitore:", "",
        "Recapiti:", "",
        "Data acquisto:", "",
        "Documento acquisto:", "",
        "Modalità ordine merce:", "telefono",
        "Giacenza:", "0",
        "Costo:", "80,00",
        "Valore (costo x giacenza):", "0,00",
        "Prezzo senza IVA:", "0,00",
        "Perc. IVA:", "0",
        "Prezzo con IVA:", "0,00",
        "Collocazione in magazzino:", "",
        "Note:", "",
        "Stampa eseguita in data 05/03/2024 alle ore 09:07:03",
    };
    EXPECT_EQ(printer.jobs()[0]->textStrings(), expected);
    // Printing does not create the archive.
    EXPECT_FALSE(folder.exists(kArchive));
}

TEST_F(ItemEditorTest, TheTwentyTwoHints)
{
    const std::pair<const char *, const char *> hints[] = {
        {"cmdFile", "Allega file alla scheda corrente."},
        {"cmdWeb", "Cerca sul Web, tramite Google, informazioni relative all'articolo corrente."},
        {"cmdSottoscorta", "Visualizza l'elenco dei materiali in esaurimento."},
        {"cmdElimina", "Cancella i dati della scheda corrente."},
        {"impComputer", "Importa i dati dal Listino Computer."},
        {"btnAggiungi", "Aggiorna la giacenza aggiungendo una certa quantità."},
        {"btnSottrai", "Aggiorna la giacenza sottraendo una certa quantità."},
        {"btnValore", "Calcola il valore totale della merce in magazzino moltiplicando il costo per la giacenza."},
        {"btnCalcola", "Calcola il prezzo IVA inclusa dell'articolo corrente in base all'aliquota indicata."},
        {"btnScorpora", "Scorpora il prezzo lordo dell'articolo corrente calcolando l'imponibile in base "
                        "all'aliquota IVA indicata."},
    };
    // The shared command hints, then the ten of this editor.
    expectHints(kCardCommandHints);
    expectHints(hints);
}

// --- the global editor and its stock adjustment --------------------------------

namespace {

// The global warehouse editor, shown, over an empty program folder.
class GlobalItemEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Forms::createGlobal(frmMagazzino);
        // Showing the window may show boxes; they are cleared so each test sees only its own.
        frmMagazzino->showWindow();
        messages.clear();
    }
    void TearDown() override { Forms::destroyGlobals(); }

    QString text(const QString &name) const { return RecordEditor::textOf(frmMagazzino->control(name)); }
    void set(const QString &name, const QString &value)
    {
        RecordEditor::setTextOf(frmMagazzino->control(name), value);
    }

    TempProgramFolder folder;
    ScriptedMessages messages;
};

using Dialog = std::function<void(TfrmGiacenza &)>;

}  // namespace

// What the dialog is given, and what each way out of it leaves in the stock
// of the card.
TEST_F(GlobalItemEditorTest, StockDialogSequences)
{
    // Dialog steps, built from a quantity or a button, run in order inside the modal dialog.
    const auto quantity = [](const char *q) { return [q](TfrmGiacenza &d) { d.txtAggiunta->setText(q); }; };
    const auto press = [](QPushButton *TfrmGiacenza::*button) {
        return [button](TfrmGiacenza &d) { QTest::mouseClick(d.*button, Qt::LeftButton); };
    };
    const Dialog total = press(&TfrmGiacenza::btnTotale);
    const Dialog apply = press(&TfrmGiacenza::btnAggiorna);
    const Dialog cancel = press(&TfrmGiacenza::btnChiudi);
    const struct Case {
        const char *name;
        const char *button;
        const char *stock;
        std::vector<Dialog> steps;
        const char *totalShown;  // in the dialog after the steps
        const char *stockAfter;  // in the card after the dialog
    } cases[] = {
        {"add and apply", "btnAggiungi", "3", {quantity("5"), apply}, "8", "8"},
        {"subtract below zero", "btnSottrai", "3", {quantity("5"), apply}, "-2", "-2"},
        {"total then cancel", "btnSottrai", "3", {quantity("2"), total, cancel}, "1", "3"},
        {"stock corrected in the dialog", "btnSottrai", " 10 ",
         {[](TfrmGiacenza &d) { d.txtGiacenza->setText("12"); }, quantity("4"), apply}, "8", "8"},
        {"empty stock and quantity", "btnAggiungi", "", {quantity(""), apply}, "0", "0"},
        {"another caption keeps the total", "btnAggiungi", "3",
         {[](TfrmGiacenza &d) { d.lblAggiunta->setText("Quantità:"); }, quantity("5"), total, apply}, "3", "3"},
        {"a stock that is no number", "btnAggiungi", "tre", {quantity("5"), apply}, "0", "tre"},
        {"closed by the user", "btnAggiungi", "3", {quantity("5")}, "3", "3"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        set("txtGiacenza", c.stock);
        ScriptedModalRunner modal;
        QStringList given;
        QString totalShown;
        modal.then([&](QWidget &window) {
            auto &dialog = ShownAs<TfrmGiacenza>(window);
            given << dialog.windowTitle() << dialog.lblAggiunta->text() << dialog.txtGiacenza->text()
                  << dialog.txtAggiunta->text() << dialog.txtTotale->text();
            for (const Dialog &step : c.steps)
                step(dialog);
            totalShown = dialog.txtTotale->text();
        });
        QTest::mouseClick(frmMagazzino->findChild<QPushButton *>(c.button), Qt::LeftButton);

        ASSERT_EQ(modal.shownClasses(), QStringList{"TfrmGiacenza"});
        // The dialog is given the title, the caption for its button, the stock trimmed (or "0"
        // when blank), quantity "0" and the stock again as total.
        const QString stock = Trim(c.stock).isEmpty() ? "0" : Trim(c.stock);
        const QString caption = c.button == std::string("btnAggiungi") ? kAdd : kSubtract;
        EXPECT_EQ(given, (QStringList{" Aggiornamento giacenza", caption, stock, "0", stock}));
        EXPECT_EQ(totalShown, c.totalShown);
        EXPECT_EQ(text("txtGiacenza"), c.stockAfter);
    }
    EXPECT_TRUE(messages.shown().isEmpty());
    // The dialog changes only the card; nothing is written until Save.
    EXPECT_FALSE(folder.exists(kArchive)) << "nothing is stored before Save";
}

// Subtracting 5 from 3 and saving stores -2 and its value: a negative stock
// is rounded symmetrically and the value follows it.
TEST_F(GlobalItemEditorTest, ASubtractionBelowZeroIsStoredWithItsValue)
{
    set("txtCodice", "CAV-1");
    set("txtGiacenza", "3");
    set("txtCosto", "2,50");
    ScriptedModalRunner modal;
    modal.then([](QWidget &window) {
        auto &dialog = ShownAs<TfrmGiacenza>(window);
        dialog.txtAggiunta->setFocus();
        QTest::keyClicks(dialog.txtAggiunta, "5");
        QTest::keyClick(dialog.txtAggiunta, Qt::Key_Return);  // on to "Calcola totale"
        EXPECT_EQ(dialog.focusWidget(), dialog.btnTotale);
        dialog.btnAggiornaClick();
    });
    frmMagazzino->btnSottraiClick();
    EXPECT_EQ(text("txtGiacenza"), "-2");

    frmMagazzino->cmdSalvaClick();
    EXPECT_EQ(messages.texts(), QStringList{kCardInserted});
    const TSchedaArticolo stored = TSchedaArticolo::fromRecord(folder.read(kArchive));
    EXPECT_EQ(stored.Giacenza, "-2");
    // -2 x 2,50 = -5,00 is stored as the value.
    EXPECT_EQ(stored.Valore, "-5,00");
    // The stock's 16 bytes at 2659 hold "-2" as a stored field of capacity 15.
    EXPECT_EQ(folder.read(kArchive).mid(2659, 16), StoredField("-2", 15));
}

// The dialog's two edits take digits only and chain Enter to "Calcola
// totale"; the total cannot be typed into.
TEST_F(GlobalItemEditorTest, TheStockDialogsFields)
{
    TfrmGiacenza dialog(frmMagazzino);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    dialog.txtGiacenza->clear();
    dialog.txtGiacenza->setFocus();
    QTest::keyClicks(dialog.txtGiacenza, "1a2,5-");
    // Only digits get through: "1a2,5-" gives "125".
    EXPECT_EQ(dialog.txtGiacenza->text(), "125");
    QTest::keyClick(dialog.txtGiacenza, Qt::Key_Return);
    EXPECT_EQ(dialog.focusWidget(), dialog.txtAggiunta);
    QTest::keyClick(dialog.txtAggiunta, Qt::Key_Return);
    EXPECT_EQ(dialog.focusWidget(), dialog.btnTotale);
    // Leaving the emptied quantity writes "0" into it.
    EXPECT_EQ(dialog.txtAggiunta->text(), "0");  // an empty field left becomes "0"
    EXPECT_TRUE(dialog.txtTotale->isReadOnly());
    QTest::keyClick(dialog.btnTotale, Qt::Key_Tab);
    // The total cannot be typed into but is still reached by Tab.
    EXPECT_EQ(dialog.focusWidget(), dialog.txtTotale);
    for (QLineEdit *edit : {dialog.txtGiacenza, dialog.txtAggiunta}) {
        const FieldBehaviour *behaviour = FieldBehaviour::of(edit);
        ASSERT_NE(behaviour, nullptr);
        EXPECT_EQ(behaviour->glow(), nullptr);
        EXPECT_EQ(behaviour->config().clearingLimit, 15);
    }
    // No accessible name: the buddy caption names the field, and it switches between adding and
    // subtracting.
    EXPECT_EQ(dialog.txtAggiunta->accessibleName(), "");  // announced by its caption, which changes
    EXPECT_EQ(dialog.lblAggiunta->buddy(), dialog.txtAggiunta);
    for (QWidget *w : std::initializer_list<QWidget *>{dialog.btnTotale, dialog.btnAggiorna, dialog.btnChiudi})
        EXPECT_GE(w->width(), w->sizeHint().width()) << w->objectName().toStdString();
    // The caption is wide enough for the longer of the two, the subtraction.
    EXPECT_GE(dialog.lblAggiunta->width(), dialog.lblAggiunta->fontMetrics().horizontalAdvance(kSubtract));
}

// With the keys alone: the quantity, Enter on to "Calcola totale", and the
// next Enter works out the total.
TEST_F(GlobalItemEditorTest, EnterOnCalcolaTotaleWorksOutTheTotal)
{
    set("txtGiacenza", "3");
    QString totalShown;
    ScriptedModalRunner modal;
    modal.then([&](QWidget &window) {
        auto &dialog = ShownAs<TfrmGiacenza>(window);
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        dialog.txtAggiunta->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(dialog.txtAggiunta, "4");
        QTest::keyClick(dialog.txtAggiunta, Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), dialog.btnTotale);
        QTest::keyClick(dialog.btnTotale, Qt::Key_Return);
        totalShown = dialog.txtTotale->text();
        dialog.close();
    });
    frmMagazzino->btnAggiungiClick();
    // 3 + 4 = 7 shows in the dialog, but closing without applying leaves the card at 3.
    EXPECT_EQ(totalShown, "7");
    EXPECT_EQ(text("txtGiacenza"), "3") << "nothing applied";
}

// With the keys alone, Enter presses the button that has the focus: a
// command of the column and a button beside a field.
TEST_F(GlobalItemEditorTest, EnterPressesTheCommandOrButtonWithTheFocus)
{
    frmMagazzino->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frmMagazzino));
    set("txtCodice", "CAV-1");
    set("txtCosto", "2,50");
    set("txtGiacenza", "4");
    auto *value = frmMagazzino->findChild<QPushButton *>("btnValore");
    value->setFocus(Qt::TabFocusReason);
    QTest::keyClick(value, Qt::Key_Return);
    // Enter on Calcola valore works out 2,50 x 4 = 10,00.
    EXPECT_EQ(text("txtValore"), "10,00");
    auto *save = frmMagazzino->findChild<QPushButton *>("cmdSalva");
    save->setFocus(Qt::TabFocusReason);
    QTest::keyClick(save, Qt::Key_Return);
    EXPECT_EQ(messages.texts(), QStringList{kCardInserted});
    EXPECT_EQ(TSchedaArticolo::fromRecord(folder.read(kArchive)).Codice, "CAV-1");
}

TEST_F(GlobalItemEditorTest, AttachmentsAppliedInTheDialogReachTheRecordWithSaveAndTheFolderStays)
{
    set("txtCodice", "A-1");
    set("lblFile01", " /tmp/manuale.pdf ");
    set("lblDesc01", "Manuale");
    set("lblCartella", "/negozio/articoli");
    const QStringList offered = AddSecondAttachment(*frmMagazzino, "cmdFile", "/tmp/foto.png", "Foto");
    // The dialog is offered the caller key, the first attachment trimmed with its description, and
    // an empty fourth entry.
    EXPECT_EQ(offered, (QStringList{"magazzino", "/tmp/manuale.pdf", "Manuale", ""}));
    EXPECT_FALSE(folder.exists(kArchive));

    frmMagazzino->cmdSalvaClick();
    const TSchedaArticolo stored = TSchedaArticolo::fromRecord(folder.read(kArchive));
    EXPECT_EQ(stored.File01, "/tmp/manuale.pdf");
    EXPECT_EQ(stored.File02, "/tmp/foto.png");
    EXPECT_EQ(stored.Desc02, "Foto");
    // The folder, set only in its hidden label, reaches the record next to the attachments.
    EXPECT_EQ(stored.Cartella, "/negozio/articoli");
}

TEST(ItemEditorWindow, IsTheGlobalFrmMagazzinoAndClosesBackToTheStartMenu)
{
    TempProgramFolder folder;
    ExpectNewGlobalEditorClosesToTheStartMenu(frmMagazzino, "frmMagazzino");
}

// On a screen of 1280 x 800 the whole card reads at once, the buttons beside
// the fields whole, the rate wide enough for its two digits and its "%".
TEST(ItemEditorWindow, TheCardFitsAScreenOf1280By800)
{
    TempProgramFolder folder;
    TfrmMagazzino editor;
    QStringList fields = kEnterChain;
    fields.removeOne("txtPercIva");
    // The shared check covers every Enter field except the rate, which is checked on its own width
    // below.
    ExpectCardFitsA1280By800Screen(editor, fields, 15, "magazzino-1280x800");
    // Twice the width of "000" leaves room for two digits and the "%" beside them.
    EXPECT_GE(editor.control("txtPercIva")->width(), editor.fontMetrics().horizontalAdvance("000") * 2);
    for (const char *name : {"impComputer", "btnAggiungi", "btnSottrai", "btnValore", "btnCalcola", "btnScorpora"}) {
        const QWidget *w = editor.findChild<QWidget *>(name);
        ASSERT_NE(w, nullptr) << name;
        // Each button lies wholly inside the window.
        EXPECT_TRUE(editor.rect().contains(QRect(w->mapTo(&editor, QPoint(0, 0)), w->size()))) << name;
    }
    for (const char *words : {"pezzi rimasti.", "%"}) {
        const auto labels = editor.findChildren<QLabel *>();
        const auto found = std::find_if(labels.begin(), labels.end(),
                                        [&](const QLabel *l) { return l->text() == QString::fromUtf8(words); });
        ASSERT_NE(found, labels.end()) << words;
        EXPECT_TRUE((*found)->isVisible()) << words;
        EXPECT_GE((*found)->width(), (*found)->sizeHint().width()) << words;
    }
}

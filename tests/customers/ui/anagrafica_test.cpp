/*
 * Tests the customer editor window TfrmAnagrafica through the EditorTest fixture, which provides
 * the window, a temporary program folder holding the Clienti.pro archive, scripted message boxes
 * and helpers to set, type and read controls. The tests follow the card's life: a blank start,
 * save and overwrite byte for byte, browsing, the save checks, archive failures, delete in place,
 * duplicate, the Enter order, field lengths and typing rules, the checker and mail buttons, the
 * modal windows opened with the caller key, printing from the screen, hints and attachments. A
 * card's on-screen state is read as a list of 34 control texts plus the position label, and an
 * archive is a plain run of 3002-byte records.
 */
#include "app/ui/Avvio.h"
#include "customers/core/SchedaCliente.h"
#include "customers/ui/Anagrafica.h"
#include "shared/core/RecordEditorRules.h"
#include "shared/ui/AllegaCartella.h"
#include "shared/ui/ArchiveGuard.h"
#include "shared/ui/CheckerButtons.h"
#include "shared/ui/Forms.h"
#include "shared/ui/ListWindow.h"

#include "support/EditorTest.h"
#include "support/EditorWindowChecks.h"
#include "support/NumberedRecords.h"
#include "support/FixedClock.h"
#include "support/RecordingCanvas.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedModalRunner.h"
#include "support/TempProgramFolder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

// Lets gtest print QString values in failure messages as quoted text.
static void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

using namespace RecordEditorRules;

namespace {

// The archive sits in the temporary program folder; tests that must leave it untouched check that
// it does not exist.
const QString kArchive = QStringLiteral("Clienti.pro");
const QString kNeedsCode =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il codice Cliente.");
const QString kNeedsName =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del Cliente.");
// Shown when Delete is used on a card that has no number yet.
const QString kDeleteNeedsStoredCard = QStringLiteral(
    "Attenzione: la cancellazione di una scheda può avvenire soltanto dopo che questa è stata inserita "
    "in archivio.");
// The second message of a confirmed delete; its "\r\n" pairs are part of the compared text.
const QString kDeleteDone = QStringLiteral(
    "La cancellazione dei campi di testo è stata completata con successo.\r\n\r\n"
    "Sarà possibile in qualsiasi momento utilizzare questa scheda vuota per inserire nuovi dati.");

// The three attachment paths and their descriptions: hidden on screen, cleared by Duplicate,
// filled by the attachment dialog.
const QStringList kAttachmentLabels = {"lblFile01", "lblFile02", "lblFile03",
                                       "lblDesc01", "lblDesc02", "lblDesc03"};

// A stored customer, numbered.
TSchedaCliente Customer(int n)
{
    // Card n differs from the others in code, name and attachment path, so each record of a
    // numbered archive can be told apart.
    TSchedaCliente card;
    card.CodCliente = QStringLiteral("C%1").arg(n);
    card.Cliente = QStringLiteral("Cliente %1").arg(n);
    card.Citta = "Roma";
    card.Ricontatta = "Sì";
    card.Pubblicita = "No";
    card.File01 = QStringLiteral("/tmp/contratto%1.pdf").arg(n);
    card.Desc01 = "Contratto";
    return card;
}

QByteArray Customers(int count)
{
    // Card n lies at byte (n - 1) * 3002 of the result, which Record() and the delete test rely
    // on.
    return NumberedRecords(count, Customer);
}

class CustomerEditorTest : public EditorTest<TfrmAnagrafica> {
protected:
    // Moving focus by mouse to another field makes the field being left run its exit rules.
    void leave() { editor.control("txtZona")->setFocus(Qt::MouseFocusReason); }
    // The two fields Save requires, so a test can save without going through the checks.
    void fillRequired()
    {
        set("txtCodCliente", "C100");
        set("txtCliente", "Rossi Mario");
    }
    static QByteArray Record(const QByteArray &archive, int card)
    {
        // Cards are numbered from 1: card 3 is the 3002 bytes from offset 6004.
        return archive.mid((card - 1) * TSchedaCliente::Size, TSchedaCliente::Size);
    }

};

}  // namespace

TEST_F(CustomerEditorTest, StartsOnABlankCardEveryTimeItIsShown)
{
    // 26 empty fields, two marks at "No", six empty attachment labels, then the empty position: 35
    // texts in card() order.
    const QStringList blank = QStringList(26, QString()) + QStringList{"No", "No"} + QStringList(6, QString())
        + QStringList{QString()};
    // The same checks run on the first show and after closing with Esci and showing again, so
    // nothing typed, checked or attached carries over.
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        EXPECT_EQ(card(), blank);
        EXPECT_EQ(focused(), "txtCodCliente");
        set("txtCliente", "Rossi");
        set("chkPubblicita", "Sì");
        set("lblFile02", "/tmp/a.pdf");
        // A position is set by hand too, and must also be gone after the window is shown again.
        editor.positionLabel()->setText("4");
        editor.cmdEsciClick();
        editor.show();
    }
    EXPECT_EQ(editor.windowTitle(), " Tecnodesk - Anagrafica Clienti");
    // The window has 34 controls: 26 fields, 2 marks and 6 attachment labels.
    EXPECT_EQ(editor.config().controls.size(), 34);
    for (const QString &label : kAttachmentLabels)
        EXPECT_FALSE(editor.control(label)->isVisible()) << label.toStdString();
    // Showing and closing never creates the archive.
    EXPECT_FALSE(folder.exists(kArchive));
}

TEST_F(CustomerEditorTest, SavedRecordHoldsTheCardByteForByte)
{
    set("txtCodCliente", "  C001 ");
    set("txtCliente", "   Rossi Mario   ");
    set("txtProv", "RM");
    set("txtCodFisc", "RSSMRA80A01H501U");
    set("txtIban", "IT60X0542811101000000123456");
    set("txtMarca", "Acme Uno");
    set("txtQuestioni", "Saldo di 20 €");
    set("txtNote", QString(300, u'n'));
    set("chkRicontatta", "Sì");
    set("lblFile03", "/tmp/scheda tecnica.pdf");
    set("lblDesc03", " Garanzia ");

    // A first save appends the card as record 1 and shows its number.
    editor.cmdSalvaClick();

    EXPECT_EQ(messages.texts(), QStringList{kCardInserted});
    EXPECT_EQ(messages.kinds(), QList{MessageKind::Information});
    EXPECT_EQ(position(), "1");
    const QByteArray record = folder.read(kArchive);
    ASSERT_EQ(record.size(), 3002);
    // The layout of one stored field: a length byte, the text, then zeros to fill the field's
    // capacity.
    const auto stored = [](const QByteArray &text, int capacity) {
        return char(text.size()) + text + QByteArray(capacity - text.size(), '\0');
    };
    // The code is stored trimmed, without the blanks typed around it.
    EXPECT_EQ(record.mid(0, 31), stored("C001", 30));
    EXPECT_EQ(record.mid(31, 51), stored("Rossi Mario", 50));  // trimmed
    EXPECT_EQ(record.mid(82, 51), stored("", 50));
    EXPECT_EQ(record.mid(318, 3), stored("RM", 2));
    EXPECT_EQ(record.mid(547, 17), stored("RSSMRA80A01H501U", 16));
    EXPECT_EQ(record.mid(638, 28), stored("IT60X0542811101000000123456", 27));
    EXPECT_EQ(record.mid(697, 51), stored("Acme Uno", 50));
    EXPECT_EQ(record.mid(952, 251), stored("Saldo di 20 \x80", 250));  // the euro sign in Windows-1252
    // 300 typed characters are stored as the 250 of Note's room.
    EXPECT_EQ(record.mid(1203, 251), stored(QByteArray(250, 'n'), 250));  // cut to its room
    EXPECT_EQ(record.mid(1454, 21), stored("S\xEC", 20));
    EXPECT_EQ(record.mid(1475, 21), stored("No", 20));
    EXPECT_EQ(record.mid(1998, 251), stored("/tmp/scheda tecnica.pdf", 250));
    // The description typed with blanks around it is stored trimmed.
    EXPECT_EQ(record.mid(2751, 251), stored("Garanzia", 250));

    // Saved again with the mark cleared: over the same record.
    set("chkRicontatta", "No");
    set("chkPubblicita", "Sì");
    // The position is now 1, so this save overwrites that record instead of appending: the archive
    // stays 3002 bytes.
    editor.cmdSalvaClick();
    const QByteArray again = folder.read(kArchive);
    ASSERT_EQ(again.size(), 3002);
    EXPECT_EQ(again.mid(1454, 3), QByteArray("\x02No", 3));
    EXPECT_EQ(again.mid(1475, 3), QByteArray("\x02\x53\xEC", 3));
    // The second save reports changes saved rather than a new card inserted.
    EXPECT_EQ(messages.texts(), (QStringList{kCardInserted, kChangesSaved}));
}

TEST_F(CustomerEditorTest, BrowsingLoadsEveryFieldAndLeavesABoxWithAnUnknownMark)
{
    TSchedaCliente first = Customer(1);
    first.Prov = "RM";
    first.Email = "c1@example.it";
    TSchedaCliente second = Customer(2);
    // Neither mark text is "Sì" nor "No", so loading this card must not change the check boxes.
    second.Ricontatta = "";      // neither "Sì" nor "No"
    second.Pubblicita = "forse";
    folder.write(kArchive, first.toRecord() + second.toRecord());

    // First loads card 1, whose marks "Sì" and "No" are shown as they are.
    editor.cmdPrimoClick();
    EXPECT_EQ(text("txtProv"), "RM");
    EXPECT_EQ(text("txtEmail"), "c1@example.it");
    EXPECT_EQ(text("lblFile01"), "/tmp/contratto1.pdf");
    EXPECT_EQ(text("chkRicontatta"), "Sì");
    set("chkPubblicita", "Sì");
    editor.cmdAvantiClick();
    EXPECT_EQ(position(), "2");
    EXPECT_EQ(text("txtCodCliente"), "C2");
    // Card 2's empty Ricontatta keeps the box from card 1, and its "forse" keeps the box set by
    // hand.
    EXPECT_EQ(text("chkRicontatta"), "Sì");  // left as they were
    EXPECT_EQ(text("chkPubblicita"), "Sì");
    // Browsing shows no message, even when the next card's marks are unknown.
    EXPECT_TRUE(messages.shown().isEmpty());
}

// A failed check warns, puts the focus on its field and opens no archive:
// the file is not even created.
TEST_F(CustomerEditorTest, SaveChecksTheCodeThenTheName)
{
    // The code is checked before the name; blanks only count as empty, and "SCHEDA VUOTA" passes
    // as a code, so only its blank name stops the save.
    const struct {
        const char *code, *name;
        const QString &warning;
        const char *focus;
    } cases[] = {
        {"", "", kNeedsCode, "txtCodCliente"},
        {"  ", "Rossi Mario", kNeedsCode, "txtCodCliente"},
        {"C1", "", kNeedsName, "txtCliente"},
        {"SCHEDA VUOTA", " \t", kNeedsName, "txtCliente"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.focus);
        // Cleared on each pass so every case is seen to give exactly one warning.
        messages.clear();
        set("txtCodCliente", c.code);
        set("txtCliente", c.name);
        // Focus starts elsewhere, so focused() proves the failed check moved it to the field at
        // fault.
        editor.control("txtNote")->setFocus();
        editor.cmdSalvaClick();
        EXPECT_EQ(messages.kinds(), QList{MessageKind::Warning});
        EXPECT_EQ(messages.texts(), QStringList{c.warning});
        EXPECT_EQ(focused(), c.focus);
        EXPECT_FALSE(folder.exists(kArchive));
        // The position stays empty: no record was written or numbered.
        EXPECT_EQ(position(), "");
    }
}

// The checkers only advise: codes they would refuse are stored as typed.
TEST_F(CustomerEditorTest, CodesTheCheckersRefuseAreSavedAsTyped)
{
    // Code and name filled, so only the four advised codes are in question.
    fillRequired();
    set("txtCodFisc", "ABC");
    set("txtPartitaIva", "12345");
    set("txtIban", "IT00");
    set("txtCarta", "1234");
    editor.cmdSalvaClick();
    EXPECT_EQ(messages.texts(), QStringList{kCardInserted});
    // The archive holds one record, so the whole file reads as a single card.
    const TSchedaCliente stored = TSchedaCliente::fromRecord(folder.read(kArchive));
    EXPECT_EQ(stored.CodFisc, "ABC");
    EXPECT_EQ(stored.PartitaIva, "12345");
    EXPECT_EQ(stored.Iban, "IT00");
    EXPECT_EQ(stored.Carta, "1234");
}

TEST_F(CustomerEditorTest, AnArchiveThatCannotBeOpenedGivesTheErrorBoxAndKeepsTheCard)
{
    // A folder named like the archive makes every attempt to open it fail.
    folder.blockWithFolder(kArchive);
    fillRequired();
    set("chkRicontatta", "Sì");
    set("lblFile01", "/tmp/a.pdf");
    // Both a new card and a card shown as number 2 are tried with each command.
    for (const char *label : {"", "2"}) {
        editor.positionLabel()->setText(QString::fromLatin1(label));
        const QStringList before = card();
        // Save, First and Next each open the archive, so each must fail the same way.
        for (void (RecordEditor::*command)() : {&RecordEditor::cmdSalvaClick, &RecordEditor::cmdPrimoClick,
                                                 &RecordEditor::cmdAvantiClick}) {
            messages.clear();
            (editor.*command)();
            // Each command gives exactly one error box with the guard's text and leaves every
            // control and the position as they were.
            EXPECT_EQ(messages.kinds(), QList{MessageKind::Error});
            EXPECT_EQ(messages.texts(), QStringList{ArchiveGuard::Message});
            EXPECT_EQ(card(), before);
        }
    }
}

TEST_F(CustomerEditorTest, DeleteOnANewCardOnlyWarnsAndNoKeepsEverything)
{
    // A card with code and name but no number, for the delete warning.
    fillRequired();
    expectDeleteOnANewCardOnlyWarns(kArchive, kDeleteNeedsStoredCard);
    expectDeleteAnsweredNoKeepsTheLastCard(kArchive, Customers(2), kDeleteQuestion);
}

// Delete on card 3 of 5: the archive keeps its five records, the third is
// the blank card whole, the others are untouched, and the screen shows it.
TEST_F(CustomerEditorTest, DeleteWritesTheBlankCardInPlaceAndItCanBeFilledAgain)
{
    // Five stored cards; the third is deleted after browsing to it.
    folder.write(kArchive, Customers(5));
    editor.cmdPrimoClick();
    editor.cmdAvantiClick();
    editor.cmdAvantiClick();
    ASSERT_EQ(position(), "3");
    set("txtNote", "cambiata e non salvata");
    messages.clear();
    messages.answerYes();

    // A real click on the button, so the connection from the button to the delete is covered too.
    QTest::mouseClick(editor.command("cmdElimina"), Qt::LeftButton);

    EXPECT_EQ(messages.texts(), (QStringList{kDeleteQuestion, kDeleteDone}));
    EXPECT_EQ(messages.kinds(), (QList{MessageKind::Confirmation, MessageKind::Information}));
    const QByteArray blank = TSchedaCliente::blankCard().toRecord();
    QByteArray expected = Customers(5);
    // Only bytes 6004 to 9005, the third record, change; the other four stay as they were and the
    // archive keeps its length.
    expected.replace(2 * 3002, 3002, blank);
    EXPECT_EQ(folder.read(kArchive), expected);

    // The screen shows the blank card: its key in the code field, its note in the note field, the
    // two marks at "No".
    QStringList shown = QStringList(26, QString()) + QStringList{"No", "No"} + QStringList(6, QString());
    shown[0] = kBlankCardKey;
    shown[25] = kBlankCardNote;
    // The position stays 3, so the blank card keeps its place in the archive.
    EXPECT_EQ(card(), shown + QStringList{"3"});
    EXPECT_EQ(focused(), "txtCodCliente");

    // Deleting the blank card again writes the same bytes.
    messages.clear();
    messages.answerYes();
    // Deleting the blank card again rewrites the same bytes, so the archive is unchanged.
    editor.cmdEliminaClick();
    EXPECT_EQ(folder.read(kArchive), expected);

    // Filled and saved, the blank card is updated at its own number.
    messages.clear();
    set("txtCodCliente", "C9");
    set("txtCliente", "Verdi Luigi");
    set("txtNote", "");
    // The card has position 3, so the save updates record 3 in place and reports changes saved.
    editor.cmdSalvaClick();
    EXPECT_EQ(messages.texts(), QStringList{kChangesSaved});
    EXPECT_EQ(position(), "3");
    const QByteArray archive = folder.read(kArchive);
    // Still five records: filling the blank card appends nothing.
    ASSERT_EQ(archive.size(), 5 * 3002);
    // The saved card is the blank card with code and name set and the note emptied; its marks stay
    // "No".
    TSchedaCliente filled = TSchedaCliente::blankCard();
    filled.CodCliente = "C9";
    filled.Cliente = "Verdi Luigi";
    filled.Note.clear();
    EXPECT_EQ(Record(archive, 3), filled.toRecord());
    // Record 4 is untouched by the update of record 3.
    EXPECT_EQ(Record(archive, 4), Customer(4).toRecord());
}

TEST_F(CustomerEditorTest, AFailingDeleteGivesTheErrorBoxAndKeepsTheCard)
{
    // The archive goes away under the editor: a folder stands in its place.
    expectAFailingDeleteIsReportedAndKeepsTheCard(kArchive, Customers(2), MessageKind::Error);
}

TEST_F(CustomerEditorTest, DuplicateLeavesTheAttachmentsBehind)
{
    folder.write(kArchive, Customers(2));
    // Card 1 is loaded, then given an attachment and a mark by hand before duplicating.
    editor.cmdPrimoClick();
    set("lblFile02", "/tmp/foto.png");
    set("chkPubblicita", "Sì");
    // Focus is moved away so focused() shows that Duplicate puts it on the code field.
    editor.control("txtNote")->setFocus();
    messages.clear();

    editor.cmdDuplicaClick();

    // The copy has no position, so its next save appends instead of overwriting card 1.
    EXPECT_EQ(position(), "");
    EXPECT_EQ(messages.texts(), QStringList{kDuplicateReady});
    // All six attachment labels are emptied, both the one from the archive and the one added by
    // hand.
    for (const QString &label : kAttachmentLabels)
        EXPECT_EQ(text(label), "") << label.toStdString();
    EXPECT_EQ(text("txtCodCliente"), "C1");
    EXPECT_EQ(text("txtCitta"), "Roma");
    EXPECT_EQ(text("chkRicontatta"), "Sì");
    // The mark checked by hand before duplicating is copied, unsaved as it was.
    EXPECT_EQ(text("chkPubblicita"), "Sì");
    EXPECT_EQ(focused(), "txtCodCliente");

    set("txtCodCliente", "C1-bis");
    editor.cmdSalvaClick();
    // Two cards were stored, so the copy is saved as card 3.
    EXPECT_EQ(position(), "3");
    const QByteArray archive = folder.read(kArchive);
    ASSERT_EQ(archive.size(), 3 * 3002);
    // The original two records stay byte for byte as they were.
    EXPECT_EQ(archive.left(2 * 3002), Customers(2));
    // The expected copy is card 1 with the new code, the hand-set mark and no attachment.
    TSchedaCliente copy = Customer(1);
    copy.CodCliente = "C1-bis";
    copy.Pubblicita = "Sì";
    copy.File01.clear();
    copy.Desc01.clear();
    EXPECT_EQ(TSchedaCliente::fromRecord(Record(archive, 3)), copy);
}

TEST_F(CustomerEditorTest, EnterRunsThroughTheTwentySixFieldsAndBack)
{
    QStringList visited;
    editor.control("txtCodCliente")->setFocus();
    // 27 presses from the code field: 26 to visit each field once and one more that shows Enter
    // wrapping back to the first field.
    for (int i = 0; i < 27; ++i) {
        visited << focused();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    // The Enter order is the first 26 controls of the config, then back to txtCodCliente.
    EXPECT_EQ(visited, editor.config().controls.mid(0, 26) + QStringList{"txtCodCliente"});
}

// Each field under its label, cut to the room of its record field as it is
// typed; the province offers the 112 codes.
TEST_F(CustomerEditorTest, EveryFieldHasItsLabelAndItsLength)
{
    const struct {
        const char *control, *label;
        int length;
    } rows[] = {
        {"txtCodCliente", "Codice Cliente:", 30}, {"txtCliente", "Cognome e nome:", 50},
        {"txtRecapito", "Recapito preferenziale:", 50}, {"txtVia", "Via / Piazza e numero civico:", 120},
        {"txtCap", "CAP:", 12}, {"txtCitta", "Città:", 50}, {"txtProv", "Prov.", 2},
        {"txtZona", "Zona di appartenenza:", 50}, {"txtTelCasa", "Tel. casa:", 30},
        {"txtTelUff", "Tel. ufficio:", 30}, {"txtTelCel", "Tel. cellulare:", 30}, {"txtFax", "Fax:", 30},
        {"txtEmail", "E-mail:", 50}, {"txtCodFisc", "Codice fiscale:", 16},
        {"txtCarta", "Carta di credito n.", 30}, {"txtScadeCarta", "Scadenza:", 30},
        {"txtPartitaIva", "Partita IVA:", 11}, {"txtIban", "IBAN:", 27}, {"txtCodice", "Codice articolo:", 30},
        {"txtMarca", "Marca e modello:", 50}, {"txtOS", "Sistema operativo:", 50},
        {"txtProcessore", "Processore:", 50}, {"txtRAM", "RAM:", 50}, {"txtDisco", "Disco rigido:", 50},
        {"txtQuestioni", "Questioni in sospeso:", 250}, {"txtNote", "Note:", 250},
    };
    QStringList order;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.control);
        order << row.control;
        // ASSERT stops the row if the control is missing, before it is used below.
        QWidget *field = editor.control(row.control);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(labelOf(row.control), QString::fromUtf8(row.label));
        EXPECT_EQ(field->accessibleName(), QString::fromUtf8(row.label));
        // The card number and the VAT number take only digits, so they are filled with digits to
        // reach their limit.
        const bool digits = order.last() == "txtCarta" || order.last() == "txtPartitaIva";
        // Three characters more than the field's room, e.g. 33 for a 30-character code, of which
        // only the room must remain.
        const QString typed = digits ? QString(row.length + 3, u'7') : QString(row.length + 3, u'X');
        type(row.control, typed);
        EXPECT_EQ(text(row.control), typed.left(row.length));
    }
    // The rows above follow the config's own control order.
    EXPECT_EQ(editor.config().controls.mid(0, 26), order);
    const auto *province = editor.findChild<QComboBox *>("txtProv");
    ASSERT_NE(province, nullptr);
    // 112 province codes; the first, the 86th and the last are checked by index.
    ASSERT_EQ(province->count(), 112);
    EXPECT_EQ(province->itemText(0), "AG");
    EXPECT_EQ(province->itemText(85), "RM");
    EXPECT_EQ(province->itemText(111), "VV");
    EXPECT_EQ(editor.findChild<QCheckBox *>("chkRicontatta")->text(), "Da ricontattare");
    EXPECT_EQ(editor.findChild<QCheckBox *>("chkPubblicita")->text(), "Sì pubblicità");
}

// The own rules of the fields, on keys typed as a person types them.
TEST_F(CustomerEditorTest, FieldRulesOnTypedKeys)
{
    const struct {
        const char *field;
        const char *keys;
        const char *whileTyping;  // after the last key
        const char *onLeaving;
    } cases[] = {
        {"txtProv", "rm", "RM", "RM"},
        {"txtProv", "roma", "RO", "RO"},
        {"txtProv", " m", "M", "M"},
        {"txtEmail", " mario@example.it ", "mario@example.it", "mario@example.it"},
        // A space typed at the end is gone before the next key.
        {"txtEmail", "Mario Rossi@x.it", "MarioRossi@x.it", "MarioRossi@x.it"},
        {"txtCodFisc", "rssmra80a01h501u", "RSSMRA80A01H501U", "RSSMRA80A01H501U"},
        {"txtCodFisc", "rssmra80a01h501uxyz", "RSSMRA80A01H501U", "RSSMRA80A01H501U"},
        {"txtIban", "it60 x054 2811 1010 0000 0123 456", "IT60X0542811101000000123456",
         "IT60X0542811101000000123456"},
        {"txtCarta", "4111-1111 abc1111", "411111111111", "411111111111"},
        {"txtPartitaIva", "IT012345678x9", "0123456789", "0123456789"},
        {"txtPartitaIva", "012345678901234", "01234567890", "01234567890"},
        {"txtCliente", "  rossi mario", "  rossi mario", "  rossi mario"},  // no rule of its own
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.field) + " <- " + c.keys);
        // Each case is typed key by key, so the typing rules run on every key.
        type(c.field, QString::fromUtf8(c.keys));
        EXPECT_EQ(text(c.field), QString::fromUtf8(c.whileTyping));
        // Then the field is left, so the exit rules run on the typed text.
        leave();
        EXPECT_EQ(text(c.field), QString::fromUtf8(c.onLeaving));
    }
}

// Texts put in without keys (pasted, or loaded) meet the exit rules.
TEST_F(CustomerEditorTest, PastedTextsMeetTheExitRules)
{
    const struct {
        const char *field;
        QString pasted;
        QString onLeaving;
    } cases[] = {
        {"txtProv", " roma", "RO"},
        {"txtIban", "IT60 X054 2811 1010 0000 0123 456", "IT60X0542811101000000123456"},
        {"txtCodFisc", "rssmra80a01h501uxyz", "rssmra80a01h501u"},  // on leaving only cut
        {"txtCitta", QString(60, u'c'), QString(50, u'c')},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field);
        // The field is given focus first, so the focus move in leave() is a real exit from it.
        editor.control(c.field)->setFocus(Qt::MouseFocusReason);
        set(c.field, c.pasted);
        leave();
        EXPECT_EQ(text(c.field), c.onLeaving);
    }
}

// The tax-code button opens the VAT number checker for digits and the tax
// code checker for anything else, each with the trimmed text; the other
// checkers take their own field.
TEST_F(CustomerEditorTest, TheCheckerButtonsOpenTheirCheckersWithTheTrimmedField)
{
    const CheckerCase cases[] = {
        {"btnCodFisc", "txtCodFisc", " 01234567890 ", "TfrmPartitaIva", "01234567890"},
        {"btnCodFisc", "txtCodFisc", "RSSMRA80A01H501U", "TfrmCodFisc", "RSSMRA80A01H501U"},
        {"btnCodFisc", "txtCodFisc", "  ", "TfrmCodFisc", ""},
        {"btnCodFisc", "txtCodFisc", "0123456789A", "TfrmCodFisc", "0123456789A"},
        {"btnPartitaIva", "txtPartitaIva", "01234567890 ", "TfrmPartitaIva", "01234567890"},
        {"btnIban", "txtIban", " IT60X0542811101000000123456", "TfrmIban", "IT60X0542811101000000123456"},
        {"btnCarta", "txtCarta", "4111111111111111", "TfrmCarta", "4111111111111111"},
    };
    expectCheckers(cases);
}

TEST_F(CustomerEditorTest, TheMailButtonHandsAMailLinkToTheDesktop)
{
    // The second is the mail program with no recipient; in the third, what
    // could add headers or attachments stays in the recipient.
    const QStringList targets = mailTargetsFor({" mario.rossi@example.it ", "", "a@b.it?attach=/etc/passwd#x"});
    ASSERT_EQ(targets.size(), 3);
    // Each target is quoted; "?" and "#" become %3F and %23 inside the address.
    EXPECT_EQ(targets, (QStringList{"\"mailto:mario.rossi@example.it\"", "\"mailto:\"",
                                    "\"mailto:a@b.it%3Fattach=/etc/passwd%23x\""}));
    // The third link, parsed, still has the mailto scheme and neither query nor fragment.
    const QUrl hostile = Opener::urlFor(targets[2]);
    EXPECT_EQ(hostile.scheme(), "mailto");
    EXPECT_FALSE(hostile.hasQuery());
    EXPECT_FALSE(hostile.hasFragment());
    // The mail button never shows a message, even with an empty address.
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(CustomerEditorTest, CommandsAndThePictureOpenTheirWindowsWithTheCallerKey)
{
    // The queued steps run on the modal windows in the order they are shown: the first two read
    // the caller key, the third reads the help title.
    ScriptedModalRunner modal;
    QStringList keys;
    // Both list windows read their caller key from their lblMemory label.
    const auto keyOf = [&](QWidget &window) { keys << static_cast<ListWindow &>(window).lblMemory->text(); };
    modal.then(keyOf);
    modal.then(keyOf);
    QString helpTitle;
    modal.then([&](QWidget &help) { helpTitle = help.findChild<QLabel *>("lblTitolo")->text(); });

    // The finder and the computer import button are clicked through the mouse; the other four
    // buttons are clicked directly.
    QTest::mouseClick(editor.command("cmdTrova"), Qt::LeftButton);
    QTest::mouseClick(editor.findChild<QAbstractButton *>("impComputer"), Qt::LeftButton);
    for (const char *name : {"cmdGuida", "cmdEsporta", "cmdRicontatta", "cmdPubblicita"})
        editor.command(name)->click();

    // Six modal windows, one for each command or picture, in the order clicked.
    EXPECT_EQ(modal.shownClasses(), (QStringList{"TfrmTrovaClienti", "TfrmTrovaComputer", "TfrmGuida",
                                                 "TfrmExpClienti", "TfrmRicontatta", "TfrmPubblicita"}));
    // Both list windows are opened with the editor's own key, so a chosen card comes back to this
    // editor.
    EXPECT_EQ(keys, (QStringList{"anagrafica", "anagrafica"}));
    EXPECT_EQ(helpTitle, "Applicazione Anagrafica Clienti.");
}

// The card print through the recording printer: the title, the 20 lines
// from the controls as they are on screen, and the printed-on line.
TEST_F(CustomerEditorTest, TheCardPrintsTheTwentyLinesOnScreen)
{
    // The clock is fixed, so the printed-on line holds a known date and time.
    FixedClock clock(QDate(2024, 3, 5), QTime(9, 7, 3));
    RecordingPrinter printer;
    // The print dialog is accepted without a user.
    printer.confirmDialog();
    set("txtCodCliente", "C001");
    set("txtCliente", " Rossi Mario ");
    set("txtVia", "Via Roma 1");
    set("txtCap", "00100");
    set("txtCitta", "Roma");
    set("txtRAM", "8 GB");
    set("chkRicontatta", "Sì");
    set("lblFile01", "/tmp/a.pdf");
    // Yes answers the print question; the following input box is answered with "1".
    messages.answerYes();
    messages.answerInput("1");

    QTest::mouseClick(editor.command("cmdStampa"), Qt::LeftButton);

    // The only message text shown is the print question.
    EXPECT_EQ(messages.texts(), QStringList{"Si vuole stampare la presente scheda?"});
    ASSERT_EQ(printer.prints().size(), 1);
    EXPECT_EQ(printer.prints()[0].orientation, PageOrientation::Portrait);
    // One job holds the whole card.
    ASSERT_EQ(printer.jobs().size(), 1u);
    const QStringList texts = printer.jobs()[0]->textStrings();
    // 41 texts: the title, a label and a value for each of the 20 lines, then the printed-on line.
    const QStringList expected = {
        "SCHEDA CLIENTE",
        "Codice Cliente:", "C001",
        "Cognome e nome Cliente:", "Rossi Mario",
        "Recapito preferenziale:", "",
        "Indirizzo:", "Via Roma 1 - 00100 Roma ",  // an empty province ends it in a blank
        "Zona di appartenenza:", "",
        "Tel. casa:", "",
        "Tel. ufficio:", "",
        "Tel. cellulare:", "",
        "Fax:", "",
        "E-mail:", "",
        "Codice fiscale:", "",
        "Carta di credito:", "N.  - Scadenza: ",
        "Partita IVA:", "",
        "IBAN:", "",
        "Codice articolo:", "",
        "Marca e modello:", "",
        "Sistema operativo:", "",
        "Hardware:", "CPU:   RAM: 8 GB  HD: ",
        "Questioni in sospeso:", "",
        "Note:", "",
        "Stampa eseguita in data 05/03/2024 alle ore 09:07:03",
    };
    // The values come from the screen: the name as shown but trimmed, the mark and the attachment
    // left out.
    EXPECT_EQ(texts, expected);
    // Printing neither saves the card nor gives it a number.
    EXPECT_EQ(position(), "");
    EXPECT_FALSE(folder.exists(kArchive));  // printed from the screen, not the archive
}

TEST_F(CustomerEditorTest, HintsOfTheCommandsButtonsAndMarks)
{
    const std::pair<const char *, const char *> hints[] = {
        {"cmdFile", "Allega file alla scheda corrente."},
        {"cmdRicontatta", "Visualizza l'elenco dei Clienti da ricontattare."},
        {"cmdPubblicita", "Visualizza l'elenco dei Clienti che acconsentono a ricevere pubblicità."},
        {"cmdElimina", "Cancella i dati della scheda corrente."},
        {"btnEmail", "Invia una e-mail all'indirizzo indicato."},
        {"btnCodFisc", "Controlla il codice fiscale."},
        {"btnPartitaIva", "Controlla il numero di partita IVA."},
        {"btnIban", "Controlla l'IBAN."},
        {"btnCarta", "Controlla il numero di carta di credito."},
        {"impComputer", "Importa i dati dal Listino Computer."},
        {"chkRicontatta", "Annota che il Cliente è da ricontattare per questioni in sospeso."},
        {"chkPubblicita", "Annota che il Cliente acconsente a ricevere materiale pubblicitario e ad essere "
                          "contattato per scopi promozionali."},
        {"txtEmail", "Annota che il Cliente acconsente a ricevere materiale pubblicitario e ad essere "
                     "contattato per scopi promozionali."},  // a text field keeps the line
        {"imgDecoro", ""},  // the picture the card adds after the line is installed
        {"chkRicontatta", "Annota che il Cliente è da ricontattare per questioni in sospeso."},
        {"lblPosizione", ""},
    };
    // The hints shared by the card editors, then the ones this card adds.
    expectHints(kCardCommandHints);
    expectHints(hints);
}

TEST(CustomerEditorWindow, AttachmentsAppliedInTheDialogReachTheRecordWithSave)
{
    TempProgramFolder folder;
    ScriptedMessages messages;
    // The editor is created here as the global window the attachment dialog works with.
    Forms::createGlobal(frmAnagrafica);
    RecordEditor::setTextOf(frmAnagrafica->control("txtCodCliente"), "C1");
    RecordEditor::setTextOf(frmAnagrafica->control("txtCliente"), "Rossi Mario");
    // The first attachment has blanks around it, so the dialog must be offered the trimmed path.
    RecordEditor::setTextOf(frmAnagrafica->control("lblFile01"), " /tmp/contratto.pdf ");
    RecordEditor::setTextOf(frmAnagrafica->control("lblDesc01"), "Contratto");

    // AddSecondAttachment returns what the dialog was offered, then adds a second file and
    // description there.
    const QStringList offered =
        AddSecondAttachment(*frmAnagrafica, "cmdFile", "/tmp/documento.pdf", "Documento");
    // The dialog gets the caller key, the first path and its description, and an empty entry after
    // them.
    EXPECT_EQ(offered, (QStringList{"anagrafica", "/tmp/contratto.pdf", "Contratto", ""}));
    EXPECT_FALSE(folder.exists(kArchive));  // kept only by the next Save

    // The save writes the card, and the attachments applied in the dialog go with it.
    frmAnagrafica->cmdSalvaClick();
    const TSchedaCliente stored = TSchedaCliente::fromRecord(folder.read(kArchive));
    EXPECT_EQ(stored.File01, "/tmp/contratto.pdf");
    EXPECT_EQ(stored.Desc01, "Contratto");
    EXPECT_EQ(stored.File02, "/tmp/documento.pdf");
    EXPECT_EQ(stored.Desc02, "Documento");
    // The third attachment was never set, so it stays empty.
    EXPECT_EQ(stored.File03, "");
    // Destroyed here, since this test has no fixture to do it.
    Forms::destroyGlobals();
}

TEST(CustomerEditorWindow, IsTheGlobalFrmAnagraficaAndClosesBackToTheStartMenu)
{
    TempProgramFolder folder;
    ExpectNewGlobalEditorClosesToTheStartMenu(frmAnagrafica, "frmAnagrafica");
}

// On a screen of 1280 x 800 the whole card is readable at once, the
// buttons beside the fields whole and the province wide enough for its code.
TEST(CustomerEditorWindow, TheCardFitsAScreenOf1280By800)
{
    TempProgramFolder folder;
    TfrmAnagrafica editor;
    QStringList fields = editor.config().controls.mid(0, 26);
    // The province is left out of the general check and checked on its own below.
    fields.removeOne("txtProv");
    ExpectCardFitsA1280By800Screen(editor, fields, 20, "anagrafica-1280x800");
    // The province must be at least twice as wide as "WW", so its two-letter code is shown whole.
    EXPECT_GE(editor.control("txtProv")->width(), editor.fontMetrics().horizontalAdvance("WW") * 2);
    // Each of these buttons must lie wholly inside the window, none of it cut off at the edge.
    for (const char *name : {"impComputer", "btnIban", "btnEmail"}) {
        const QWidget *w = editor.findChild<QWidget *>(name);
        EXPECT_TRUE(editor.rect().contains(QRect(w->mapTo(&editor, QPoint(0, 0)), w->size()))) << name;
    }
}

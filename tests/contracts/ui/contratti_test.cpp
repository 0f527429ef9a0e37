#include "app/ui/Avvio.h"
#include "contracts/core/ContractRules.h"
#include "contracts/core/SchedaContratto.h"
#include "contracts/ui/Contratti.h"
#include "customers/core/SchedaCliente.h"
#include "customers/ui/TrovaClienti.h"
#include "shared/core/IniFile.h"
#include "shared/core/RecordEditorRules.h"
#include "shared/ui/ArchiveGuard.h"
#include "shared/ui/CheckerButtons.h"
#include "shared/ui/FieldBehaviour.h"
#include "shared/ui/Forms.h"
#include "shared/ui/GlowEffect.h"
#include "shared/ui/ListWindow.h"

#include "contracts/ContractCards.h"
#include "customers/CustomerCards.h"
#include "support/EditorTest.h"
#include "support/EditorWindowChecks.h"
#include "support/NumberedRecords.h"
#include "support/FixedClock.h"
#include "support/QStringPrinter.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedModalRunner.h"
#include "support/ShownAs.h"
#include "support/TempProgramFolder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace RecordEditorRules;

namespace {

const QString kArchive = QStringLiteral("Contratti_Assistenza.pro");
const QDate kToday(2026, 3, 10);

const QString kNeedsPlace =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il luogo della stipula del contratto.");
const QString kNeedsCustomer = QStringLiteral(
    "Attenzione: per salvare la scheda è necessario indicare il nome o la ragione sociale del Cliente.");
const QString kNeedsProvider =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare i dati della Ditta proponente.");
const QString kNeedsSigning = QStringLiteral(
    "Attenzione: per salvare la scheda è necessario indicare la data della stipula del contratto.");
const QString kNeedsExpiry =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data di scadenza del contratto.");
const QString kNoSuchDate = QStringLiteral(
    "Attenzione: la data indicata non esiste.\n\r\n\r"
    "Per poter salvare la scheda è necessario indicare una data valida nel formato gg/mm/anno.");
const QString kHoursNotANumber =
    QStringLiteral("Attenzione: il monte ore e le ore lavorate devono essere indicati con un numero.");
const QString kDeleteNeedsStoredCard = QStringLiteral(
    "Attenzione: la cancellazione di una scheda può avvenire soltanto dopo che questa è stata inserita "
    "in archivio.");
const QString kDeleteDone = QStringLiteral(
    "La cancellazione dei campi di testo è stata completata con successo.\r\n\r\n"
    "Sarà possibile in qualsiasi momento utilizzare questa scheda vuota per inserire nuovi dati.");

QString Period(const QString &expiry, const QString &signing)
{
    return QStringLiteral("Attenzione: la data di scadenza del contratto (") + expiry
        + QStringLiteral(") non può essere anteriore a quella della stipula (") + signing
        + QStringLiteral(").\n\r\n\rPer poter salvare il Contratto di Assistenza è necessario indicare un "
                         "intervallo di tempo valido.");
}

// Contract number n: a full card told apart by its customer.
TSchedaContratto Contract(int n)
{
    TSchedaContratto card = ContractCards::Full();
    card.Cliente = QStringLiteral("Cliente %1").arg(n);
    return card;
}

QByteArray Contracts(int count)
{
    return NumberedRecords(count, Contract);
}

// A box as the test expects it.
struct Box {
    MessageKind kind;
    QString text;
};

class ContractEditorTest : public EditorTest<TfrmContratti> {
protected:
    // Shows a card on the editor as if it had been typed, untrimmed.
    void fill(const TSchedaContratto &contract)
    {
        const QStringList &controls = ContractEditorControls();
        for (std::size_t i = 0; i < ContractFields.size(); ++i)
            set(controls[qsizetype(i)], contract.*(ContractFields[i].member));
    }
    void leave() { editor.control("txtNote")->setFocus(Qt::MouseFocusReason); }
    QList<Box> boxes() const
    {
        QList<Box> shown;
        for (const ScriptedMessages::Shown &box : messages.shown())
            shown.append({*box.kind, box.text});
        return shown;
    }
    static QByteArray Record(const QByteArray &archive, int card)
    {
        return archive.mid((card - 1) * TSchedaContratto::Size, TSchedaContratto::Size);
    }

    FixedClock clock{kToday};
};

void ExpectBoxes(const QList<Box> &shown, const QList<Box> &expected)
{
    ASSERT_EQ(shown.size(), expected.size());
    for (qsizetype i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].kind, expected[i].kind) << i;
        EXPECT_EQ(shown[i].text, expected[i].text) << i;
    }
}

}  // namespace

// Every showing starts on a new card dated today, with the provider and the
// place of the settings, the hours at zero and the focus on the expiry.
TEST_F(ContractEditorTest, ShowsANewCardDatedTodayWithTheSettingsDefaults)
{
    folder.write("Tecnodesk.ini", "[Contratti Assistenza]\nNome Ditta= Tecnoservice \nLuogo Stipula=Forlì\n");
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        editor.hide();
        editor.show();
        QStringList expected = QStringList(25, QString()) + QStringList{"No"} + QStringList(6, QString()) + QStringList{""};
        expected[0] = "10/03/2026";
        expected[1] = "Forlì";
        expected[3] = " Tecnoservice ";  // as stored
        expected[17] = expected[18] = expected[19] = "0";
        expected[20] = "0,00";
        EXPECT_EQ(card(), expected);
        EXPECT_EQ(focused(), "txtScadenza");
        fill(Contract(1));
        set("chkArchivia", "Sì");
        editor.positionLabel()->setText("4");
    }
    EXPECT_EQ(editor.windowTitle(), " Tecnodesk - Contratti di Assistenza");
    for (const QString &label : ContractAttachmentLabels())
        EXPECT_FALSE(editor.control(label)->isVisible()) << label.toStdString();
    EXPECT_FALSE(folder.exists(kArchive));
    EXPECT_TRUE(messages.shown().isEmpty());
}

// New keeps the provider and the place typed, not those of the card shown
// before, clears the rest, dates the card today and waits for the expiry;
// the archive is not touched.
TEST_F(ContractEditorTest, NewKeepsTheProviderAndThePlace)
{
    folder.write(kArchive, Contracts(2));
    type("txtLuogo", "Cesena");
    type("txtDitta", "Tecnoservice Due");
    editor.cmdUltimoClick();
    ASSERT_EQ(text("txtLuogo"), "Forlì");
    set("chkArchivia", "Sì");
    clock.set(QDateTime(QDate(2026, 12, 31), QTime(23, 59)));
    editor.command("cmdNuovo")->click();
    EXPECT_EQ(text("txtData"), "31/12/2026");
    EXPECT_EQ(text("txtLuogo"), "Cesena");
    EXPECT_EQ(text("txtDitta"), "Tecnoservice Due");
    EXPECT_EQ(text("txtCliente"), "");
    EXPECT_EQ(text("txtOre"), "0");
    EXPECT_EQ(text("txtCorrispettivo"), "0,00");
    EXPECT_EQ(text("chkArchivia"), "No");
    EXPECT_EQ(text("lblFile01"), "");
    EXPECT_EQ(position(), "");
    EXPECT_EQ(focused(), "txtScadenza");
    EXPECT_EQ(folder.read(kArchive), Contracts(2));
}

// Save and the browsing commands, each from a card on screen and an archive
// to the boxes shown, the field focused, the archive after and the number.
TEST_F(ContractEditorTest, SaveAndBrowsingAsATable)
{
    struct Case {
        const char *what;
        QByteArray archive;  // before; a folder in its place when null
        const char *label;   // lblPosizione before
        std::function<void(TSchedaContratto &)> typed;  // over contract 9
        void (RecordEditor::*command)();
        QList<Box> shown;
        const char *focus;  // after; the focus starts on txtNote
        std::optional<QByteArray> after;  // the archive after; nothing: as before
        const char *labelAfter;
        bool browsedTo = false;  // card 1 read by browsing before the typing
    };
    const auto none = [](TSchedaContratto &) {};
    TSchedaContratto typed = Contract(9);
    typed.Cliente = "  Cliente 9  ";
    typed.Lavorate = "25";  // more than bought: the hours left go negative
    typed.Rimanenti = "";
    TSchedaContratto stored = Contract(9);
    stored.Lavorate = "25";
    stored.Rimanenti = "-5";
    const QByteArray two = Contracts(2);
    const QByteArray blocked;

    const Case cases[] = {
        {"a new card is appended", two, "", none, &RecordEditor::cmdSalvaClick, {{MessageKind::Information, kCardInserted}},
         "txtNote", two + stored.toRecord(), "3"},
        {"a stored card is written over", two, "1", none, &RecordEditor::cmdSalvaClick,
         {{MessageKind::Information, kChangesSaved}}, "txtNote", stored.toRecord() + Record(two, 2), "1", true},
        {"no place", two, "", [](TSchedaContratto &c) { c.Luogo = " "; }, &RecordEditor::cmdSalvaClick,
         {{MessageKind::Warning, kNeedsPlace}}, "txtLuogo", std::nullopt, ""},
        {"no customer", two, "2", [](TSchedaContratto &c) { c.Cliente.clear(); }, &RecordEditor::cmdSalvaClick,
         {{MessageKind::Warning, kNeedsCustomer}}, "txtCliente", std::nullopt, "2"},
        {"no provider", two, "", [](TSchedaContratto &c) { c.Ditta = "\t"; }, &RecordEditor::cmdSalvaClick,
         {{MessageKind::Warning, kNeedsProvider}}, "txtDitta", std::nullopt, ""},
        {"no date of signing", two, "", [](TSchedaContratto &c) { c.Data.clear(); }, &RecordEditor::cmdSalvaClick,
         {{MessageKind::Warning, kNeedsSigning}}, "txtData", std::nullopt, ""},
        {"a day that does not exist", two, "", [](TSchedaContratto &c) { c.Data = "29/02/2026"; },
         &RecordEditor::cmdSalvaClick, {{MessageKind::Warning, kNoSuchDate}}, "txtData", std::nullopt, ""},
        {"no expiry", two, "", [](TSchedaContratto &c) { c.Scadenza = "  "; }, &RecordEditor::cmdSalvaClick,
         {{MessageKind::Warning, kNeedsExpiry}}, "txtScadenza", std::nullopt, ""},
        {"an expiry that is no date", two, "", [](TSchedaContratto &c) { c.Scadenza = "fine anno"; },
         &RecordEditor::cmdSalvaClick, {{MessageKind::Warning, kNoSuchDate}}, "txtScadenza", std::nullopt, ""},
        // The place is checked first, the hours before everything.
        {"hours bought that are no number", two, "", [](TSchedaContratto &c) { c.Ore = "venti"; c.Luogo.clear(); },
         &RecordEditor::cmdSalvaClick, {{MessageKind::Warning, kHoursNotANumber}}, "txtOre", std::nullopt, ""},
        {"hours used that are no number", two, "", [](TSchedaContratto &c) { c.Lavorate = "5 ore"; },
         &RecordEditor::cmdSalvaClick, {{MessageKind::Warning, kHoursNotANumber}}, "txtLavorate", std::nullopt, ""},
        {"an expiry the day before the signing", two, "", [](TSchedaContratto &c) {
             c.Data = " 01/03/2026";
             c.Scadenza = "28/2/2026 ";
         },
         &RecordEditor::cmdSalvaClick, {{MessageKind::Notice, Period("28/2/2026", "01/03/2026")}}, "txtNote",
         std::nullopt, ""},
        {"an archive that cannot be opened", blocked, "", none, &RecordEditor::cmdSalvaClick,
         {{MessageKind::Warning, ArchiveGuard::Message}}, "txtNote", std::nullopt, ""},
        {"an archive that cannot be opened, a stored card", blocked, "2", none, &RecordEditor::cmdSalvaClick,
         {{MessageKind::Warning, ArchiveGuard::Message}}, "txtNote", std::nullopt, "2"},
        // Browsing shows the archive's card over whatever was typed.
        {"first", two, "", none, &RecordEditor::cmdPrimoClick, {}, "txtNote", std::nullopt, "1"},
        {"last", two, "", none, &RecordEditor::cmdUltimoClick, {}, "txtNote", std::nullopt, "2"},
        {"next on a new card", two, "", none, &RecordEditor::cmdAvantiClick, {}, "txtNote", std::nullopt, "1"},
        {"previous on a new card", two, "", none, &RecordEditor::cmdIndietroClick, {}, "txtNote", std::nullopt, "1"},
        {"next after the last", two, "2", none, &RecordEditor::cmdAvantiClick, {}, "txtNote", std::nullopt, "2"},
        {"previous on the first", two, "1", none, &RecordEditor::cmdIndietroClick, {}, "txtNote", std::nullopt, "1"},
        {"first in an empty archive", "", "", none, &RecordEditor::cmdPrimoClick,
         {{MessageKind::Information, kEmptyArchive}}, "txtNote", std::nullopt, ""},
        {"last in an empty archive", "", "7", none, &RecordEditor::cmdUltimoClick,
         {{MessageKind::Information, kEmptyArchive}}, "txtNote", std::nullopt, "7"},
        {"next in an empty archive", "", "7", none, &RecordEditor::cmdAvantiClick,
         {{MessageKind::Information, kEmptyArchive}}, "txtNote", std::nullopt, ""},
        {"browsing an archive that cannot be opened", blocked, "2", none, &RecordEditor::cmdPrimoClick,
         {{MessageKind::Error, ArchiveGuard::Message}}, "txtNote", std::nullopt, "2"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TempProgramFolder caseFolder;
        if (c.archive.isNull())
            caseFolder.blockWithFolder(kArchive);
        else
            caseFolder.write(kArchive, c.archive);
        if (c.browsedTo)
            editor.cmdPrimoClick();
        TSchedaContratto contract = typed;
        c.typed(contract);
        fill(contract);
        editor.positionLabel()->setText(QString::fromLatin1(c.label));
        editor.control("txtNote")->setFocus();
        const QStringList before = card();
        messages.clear();

        (editor.*c.command)();

        ExpectBoxes(boxes(), c.shown);
        EXPECT_EQ(focused(), c.focus);
        if (!c.archive.isNull()) {
            EXPECT_EQ(caseFolder.read(kArchive), c.after.value_or(c.archive));
        }
        EXPECT_EQ(position(), c.labelAfter);
        const bool loaded = c.shown.isEmpty() && c.labelAfter != c.label;
        if (loaded)
            EXPECT_EQ(card(), ([&] {
                          QStringList shown;
                          const TSchedaContratto stored = TSchedaContratto::fromRecord(
                              Record(c.archive, QString::fromLatin1(c.labelAfter).toInt()));
                          for (const auto &field : ContractFields)
                              shown << stored.*(field.member);
                          return shown << QString::fromLatin1(c.labelAfter);
                      })());
        else if (c.shown.isEmpty() || c.shown.first().kind != MessageKind::Information) {
            // Refused, failed or left alone: the card stays as it was, but
            // for the hours "Calcola" counted first.
            for (const char *name : {"txtCliente", "txtData", "txtScadenza", "txtOre", "txtLavorate"})
                EXPECT_EQ(text(name), before[ContractEditorControls().indexOf(QString::fromLatin1(name))]) << name;
        }
    }
}

// A date typed without its year is read as a day of this year: it is
// stored with that year, and the field shows it; every other date is
// stored as typed.
TEST_F(ContractEditorTest, ADateWithoutItsYearIsStoredWithIt)
{
    const struct {
        const char *data, *scadenza;
        const char *storedData, *storedScadenza;
    } cases[] = {
        {"5/3", "5/3/27", "5/3/2026", "5/3/27"},
        {"1/1/2026", " 31/12 ", "1/1/2026", "31/12/2026"},
        {"01/03/2026", "01/03/2026", "01/03/2026", "01/03/2026"},  // one day is a period
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.data);
        TempProgramFolder caseFolder;
        TSchedaContratto contract = Contract(1);
        contract.Data = c.data;
        contract.Scadenza = c.scadenza;
        fill(contract);
        editor.positionLabel()->clear();
        messages.clear();
        editor.cmdSalvaClick();
        EXPECT_EQ(messages.texts(), QStringList{kCardInserted});
        const TSchedaContratto stored = TSchedaContratto::fromRecord(caseFolder.read(kArchive));
        EXPECT_EQ(stored.Data, c.storedData);
        EXPECT_EQ(stored.Scadenza, c.storedScadenza);
        EXPECT_EQ(text("txtData").trimmed(), c.storedData);
        EXPECT_EQ(text("txtScadenza").trimmed(), c.storedScadenza);
    }
    // A refused save leaves the date as typed, and so does a failed one.
    for (const bool blocked : {false, true}) {
        TempProgramFolder caseFolder;
        if (blocked)
            caseFolder.blockWithFolder(kArchive);
        TSchedaContratto contract = Contract(1);
        contract.Data = "5/3";
        contract.Scadenza = blocked ? "6/3" : "4/3";
        fill(contract);
        editor.cmdSalvaClick();
        EXPECT_EQ(text("txtData"), "5/3") << blocked;
        EXPECT_EQ(text("txtScadenza"), contract.Scadenza) << blocked;
    }
}

// The whole record, byte for byte: each field trimmed and cut to its room,
// the box as "Sì", the attachments from their hidden labels.
TEST_F(ContractEditorTest, SavedRecordHoldsTheCardByteForByte)
{
    TSchedaContratto contract = Contract(1);
    contract.Luogo = "  Forlì  ";
    contract.Note = QString(300, u'n');
    contract.Corrispettivo = "150";  // saved at once, as typed
    contract.Archivia = "Sì";
    contract.File03 = " /tmp/scheda tecnica.pdf ";
    fill(contract);
    editor.cmdSalvaClick();

    const QByteArray record = folder.read(kArchive);
    ASSERT_EQ(record.size(), 3953);
    const auto stored = [](const QByteArray &text, int capacity) {
        return char(text.size()) + text + QByteArray(capacity - text.size(), '\0');
    };
    EXPECT_EQ(record.mid(0, 21), stored("01/03/2026", 20));
    EXPECT_EQ(record.mid(21, 51), stored("Forl\xEC", 50));
    EXPECT_EQ(record.mid(1718, 12), stored("20", 11));
    EXPECT_EQ(record.mid(1742, 12), stored("15", 11));
    EXPECT_EQ(record.mid(1754, 16), stored("150", 15));
    EXPECT_EQ(record.mid(2072, 251), stored(QByteArray(250, 'n'), 250));
    EXPECT_EQ(record.mid(2444, 3), stored("S\xEC", 2));
    EXPECT_EQ(record.mid(2949, 251), stored("/tmp/scheda tecnica.pdf", 250));

    set("chkArchivia", "No");
    editor.cmdSalvaClick();
    EXPECT_EQ(folder.read(kArchive).mid(2444, 3), stored("No", 2));
    EXPECT_EQ(messages.texts(), (QStringList{kCardInserted, kChangesSaved}));
}

// "Calcola": the hours left are the hours bought less the hours used; an
// empty field counts as 0; hours that are no number change nothing but
// the empty fields and are told, the focus on them.
TEST_F(ContractEditorTest, CalcolaCountsTheHoursLeft)
{
    const struct {
        const char *ore, *lavorate, *rimanenti;
        const char *oreAfter, *lavorateAfter, *rimanentiAfter;
        const char *focus;  // the warning's field, or nullptr for none
    } cases[] = {
        {"20", "5", "", "20", "5", "15", nullptr},
        {"10", "2,5", "0", "10", "2,5", "7,5", nullptr},
        {"3", "5", "1", "3", "5", "-2", nullptr},
        {" ", "", "", "0", "0", "0", nullptr},
        {"abc", "5", "9", "abc", "5", "9", "txtOre"},
        {"8", "x", "", "8", "x", "0", "txtLavorate"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.ore) + " - " + c.lavorate);
        set("txtOre", c.ore);
        set("txtLavorate", c.lavorate);
        set("txtRimanenti", c.rimanenti);
        editor.control("txtNote")->setFocus();
        messages.clear();
        QTest::mouseClick(editor.findChild<QPushButton *>("btnCalcola"), Qt::LeftButton);
        EXPECT_EQ(text("txtOre"), c.oreAfter);
        EXPECT_EQ(text("txtLavorate"), c.lavorateAfter);
        EXPECT_EQ(text("txtRimanenti"), c.rimanentiAfter);
        if (c.focus) {
            EXPECT_EQ(messages.texts(), QStringList{kHoursNotANumber});
            EXPECT_EQ(messages.kinds(), QList{MessageKind::Warning});
            EXPECT_EQ(focused(), c.focus);
        } else {
            EXPECT_TRUE(messages.shown().isEmpty());
        }
    }
    EXPECT_FALSE(folder.exists(kArchive));
}

// A renewal: a new card with the stored card's customer and terms, no dates,
// the whole package available again, current, without attachments.
TEST_F(ContractEditorTest, DuplicatePreparesTheRenewal)
{
    editor.command("cmdDuplica")->click();
    EXPECT_EQ(messages.texts(), QStringList{kDuplicateNeedsStoredCard});

    TSchedaContratto old = Contract(1);
    old.Ore = "40";
    old.Lavorate = "12";
    old.Rimanenti = "28";
    old.Archivia = "Sì";
    old.File02 = "/tmp/rinnovo.pdf";
    folder.write(kArchive, old.toRecord());
    editor.cmdPrimoClick();
    messages.clear();

    editor.cmdDuplicaClick();

    EXPECT_EQ(messages.texts(), QStringList{kDuplicateReady});
    EXPECT_EQ(messages.kinds(), QList{MessageKind::Information});
    TSchedaContratto renewal = old;
    renewal.Data = renewal.Scadenza = "";
    renewal.Lavorate = "0";
    renewal.Rimanenti = "40";
    renewal.Archivia = "No";
    renewal.File01 = renewal.File02 = renewal.Desc01 = "";
    QStringList expected;
    for (const auto &field : ContractFields)
        expected << renewal.*(field.member);
    EXPECT_EQ(card(), expected << "");
    EXPECT_EQ(focused(), "txtData");

    set("txtData", "01/03/2027");
    set("txtScadenza", "29/02/2028");
    messages.clear();
    editor.cmdSalvaClick();
    EXPECT_EQ(messages.texts(), QStringList{kCardInserted});
    EXPECT_EQ(position(), "2");
    renewal.Data = "01/03/2027";
    renewal.Scadenza = "29/02/2028";
    EXPECT_EQ(folder.read(kArchive), old.toRecord() + renewal.toRecord());

    // An archive gone meanwhile: the warning, and the card stays as it was.
    editor.cmdPrimoClick();
    const QStringList before = card();
    QFile::remove(folder.file(kArchive));
    folder.blockWithFolder(kArchive);
    messages.clear();
    editor.cmdDuplicaClick();
    EXPECT_EQ(messages.kinds(), QList{MessageKind::Warning});
    EXPECT_EQ(messages.texts(), QStringList{ArchiveGuard::Message});
    EXPECT_EQ(card(), before);
}

TEST_F(ContractEditorTest, DeleteAsksThenWritesTheBlankCardInPlace)
{
    // A new card cannot be deleted.
    editor.command("cmdCancella")->click();
    EXPECT_EQ(messages.texts(), QStringList{kDeleteNeedsStoredCard});
    EXPECT_EQ(messages.kinds(), QList{MessageKind::Warning});
    EXPECT_FALSE(folder.exists(kArchive));

    folder.write(kArchive, Contracts(3));
    editor.cmdPrimoClick();
    editor.cmdAvantiClick();
    set("txtNote", "cambiata e non salvata");
    const QStringList shown = card();
    messages.clear();
    messages.answerNo();
    editor.cmdCancellaClick();
    EXPECT_EQ(messages.texts(), QStringList{kDeleteQuestion});
    EXPECT_EQ(card(), shown);
    EXPECT_EQ(folder.read(kArchive), Contracts(3));

    messages.clear();
    messages.answerYes();
    QTest::mouseClick(editor.command("cmdCancella"), Qt::LeftButton);
    ExpectBoxes(boxes(), {{MessageKind::Confirmation, kDeleteQuestion}, {MessageKind::Information, kDeleteDone}});
    QByteArray expected = Contracts(3);
    expected.replace(TSchedaContratto::Size, TSchedaContratto::Size, TSchedaContratto::blankCard().toRecord());
    EXPECT_EQ(folder.read(kArchive), expected);
    QStringList blank = QStringList(25, QString()) + QStringList{"Sì"} + QStringList(6, QString()) + QStringList{"2"};
    blank[4] = kBlankCardKey;
    blank[23] = kBlankCardNote;
    blank[17] = blank[18] = blank[19] = "0";
    blank[20] = "0,00";
    EXPECT_EQ(card(), blank);
    EXPECT_EQ(focused(), "txtData");

    // A directory in place of the archive: the warning, the card as it was.
    editor.cmdUltimoClick();
    const QStringList last = card();
    QFile::remove(folder.file(kArchive));
    folder.blockWithFolder(kArchive);
    messages.clear();
    messages.answerYes();
    editor.cmdCancellaClick();
    ExpectBoxes(boxes(), {{MessageKind::Confirmation, kDeleteQuestion}, {MessageKind::Warning, ArchiveGuard::Message}});
    EXPECT_EQ(card(), last);
}

// The provider and the place the user typed are stored, trimmed, when the
// window closes, not those of a card shown since; a close after only
// browsing and deleting leaves the settings file as it was.
TEST_F(ContractEditorTest, ClosingStoresTheProviderAndThePlaceTyped)
{
    folder.write("Tecnodesk.ini", "[Ditta Emittente]\nNome=Negozio\n\n[Contratti Assistenza]\nNome Ditta=Vecchia\n");
    folder.write(kArchive, Contracts(1));
    editor.hide();
    editor.show();
    editor.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    type("txtDitta", "  Tecnoservice Due ");
    type("txtLuogo", "Cesena ");
    editor.cmdPrimoClick();
    EXPECT_EQ(text("txtDitta"), "Tecnoservice di Neri Paolo");
    editor.cmdEsciClick();
    const QByteArray stored = folder.read("Tecnodesk.ini");
    IniFile settings = IniFile::parse(stored);
    EXPECT_EQ(settings.value("Contratti Assistenza", "Nome Ditta"), "Tecnoservice Due");
    EXPECT_EQ(settings.value("Contratti Assistenza", "Luogo Stipula"), "Cesena");
    EXPECT_EQ(settings.value("Ditta Emittente", "Nome"), "Negozio");

    editor.show();
    EXPECT_EQ(text("txtDitta"), "Tecnoservice Due");
    EXPECT_EQ(text("txtLuogo"), "Cesena");
    editor.cmdPrimoClick();
    messages.answerYes();
    editor.cmdCancellaClick();
    EXPECT_EQ(text("txtDitta"), "");
    editor.close();
    EXPECT_EQ(folder.read("Tecnodesk.ini"), stored);
}

// The fields' own rules on keys typed as a person types them: the text
// after the last key is released, then after leaving the field.
TEST_F(ContractEditorTest, FieldRulesOnTypedKeys)
{
    const struct {
        const char *field;
        QString keys;
        QString whileTyping;
        QString onLeaving;
    } cases[] = {
        {"txtCliente", QString(53, u'x'), QString(50, u'x'), QString(50, u'x')},
        {"txtCliente", "  rossi mario", "  rossi mario", "  rossi mario"},
        {"txtProv", "mi", "MI", "MI"},
        {"txtProv", "milano", "MI", "MI"},
        {"txtProv", " f", "F", "F"},
        {"txtCodFisc", "rssmra80a01d704x ", "RSSMRA80A01D704X", "RSSMRA80A01D704X"},
        {"txtCodFisc", "rssmra80a01d704xyz", "RSSMRA80A01D704X", "RSSMRA80A01D704X"},
        {"txtEmail", " Mario.Rossi@Example.it ", "Mario.Rossi@Example.it", "Mario.Rossi@Example.it"},
        {"txtPartitaIva", "IT 0123.4567,89x0", "01234567890", "01234567890"},
        {"txtOre", "0040", "0040", "40"},
        {"txtOre", "7,5h", "75", "75"},
        {"txtOre", "", "", "0"},
        {"txtOre", "123456789012345", "12345678901", "12345678901"},
        {"txtLavorate", "-3", "3", "3"},
        {"txtRimanenti", " ", "", "0"},
        {"txtCorrispettivo", "150", "150", "150,00"},
        {"txtCorrispettivo", "12,5", "12,5", "12,50"},
        {"txtCorrispettivo", "12,3400", "12,3400", "12,34"},
        {"txtCorrispettivo", "12,34567", "12,34567", "12,3457"},
        {"txtCorrispettivo", "12.5", "125", "125,00"},
        {"txtCorrispettivo", "1,2,3", "1,2,3", "0,00"},
        {"txtCorrispettivo", "", "", "0,00"},
        {"txtCorrispettivo", "123456789012345", "123456789012345", "123456789012345,00"},
        {"txtData", "1/3/2026 e poi ancora", "1/3/2026 e poi ancor", "1/3/2026 e poi ancor"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.field) + " <- \"" + c.keys.toStdString() + "\"");
        type(c.field, c.keys);
        EXPECT_EQ(text(c.field), c.whileTyping);
        leave();
        EXPECT_EQ(text(c.field), c.onLeaving);
    }

    // A price of 18 characters after leaving: any key but the editing keys
    // empties it first, so a digit stands alone and a letter leaves nothing.
    for (const auto &[key, after] : {std::pair{"7", "7"}, std::pair{"a", ""}}) {
        set("txtCorrispettivo", "123456789012345,00");
        editor.control("txtCorrispettivo")->setFocus();
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(key));
        EXPECT_EQ(text("txtCorrispettivo"), QString::fromLatin1(after)) << key;
    }
    // Backspace is an editing key: the release cuts the text to 15.
    editor.control("txtCorrispettivo")->setFocus();
    set("txtCorrispettivo", "123456789012345,00");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    EXPECT_EQ(text("txtCorrispettivo"), "123456789012345");

    // A code chosen from the drop-down list stays as it is.
    auto *province = editor.findChild<QComboBox *>("txtProv");
    province->setFocus();
    province->setCurrentIndex(province->findText("RM"));
    leave();
    EXPECT_EQ(text("txtProv"), "RM");
}

// The fields glow while they have the focus; Enter runs along the 25 fields
// and back, skipping "Cessato" and "Calcola", which Tab visits.
TEST_F(ContractEditorTest, EnterChainAndTabOrder)
{
    QStringList visited;
    editor.control("txtData")->setFocus();
    for (int i = 0; i < 26; ++i) {
        visited << focused();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    EXPECT_EQ(visited, ContractEditorControls().mid(0, 25) + QStringList{"txtData"});

    for (const auto &[from, to] : {std::pair{"txtScadenza", "chkArchivia"}, std::pair{"chkArchivia", "txtDitta"},
                                   std::pair{"txtLavorate", "btnCalcola"}, std::pair{"btnCalcola", "txtRimanenti"},
                                   std::pair{"txtData", "txtLuogo"}}) {
        editor.findChild<QWidget *>(from)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(focused(), to) << from;
    }

    for (const QString &name : ContractEditorControls().mid(0, 25)) {
        const FieldBehaviour *behaviour = FieldBehaviour::of(editor.control(name));
        ASSERT_NE(behaviour, nullptr) << name.toStdString();
        ASSERT_NE(behaviour->glow(), nullptr) << name.toStdString();
        EXPECT_EQ(behaviour->glow()->objectName(), QStringLiteral("eff") + name.mid(3));
        editor.control(name)->setFocus();
        EXPECT_EQ(behaviour->glow()->opacity(), 1.0) << name.toStdString();
        leave();
        if (name != u"txtNote") {
            EXPECT_EQ(behaviour->glow()->opacity(), 0.0) << name.toStdString();
        }
    }
}

// Each field under its label with the length of its record field; the
// province offers the 112 codes.
TEST_F(ContractEditorTest, EveryFieldHasItsLabelAndItsLength)
{
    const char *labels[] = {
        "Data stipula:", "Luogo stipula:", "Data scadenza:", "Ditta proponente:", "Cognome e nome Cliente:",
        "Codice fiscale:", "Partita IVA:", "Città di residenza:", "Prov.", "CAP:", "Indirizzo e numero civico:",
        "Recapito telefonico:", "E-mail:", "Hardware assistito:", "Software assistito:", "Sistemi operativi:",
        "Programma antivirus:", "Monte ore:", "Ore lavorate:", "Ore rimanenti:", "Corrispettivo pattuito:",
        "Modalità di pagamento:", "Foro competente:", "Note:", "Titolare trattamento dati:",
    };
    for (int i = 0; i < 25; ++i) {
        const QString name = ContractEditorControls()[i];
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(labelOf(name), QString::fromUtf8(labels[i]));
        EXPECT_EQ(editor.control(name)->accessibleName(), QString::fromUtf8(labels[i]));
        EXPECT_EQ(FieldBehaviour::of(editor.control(name))->config().length, ContractLayout.capacity(i));
    }
    const auto *province = editor.findChild<QComboBox *>("txtProv");
    ASSERT_NE(province, nullptr);
    ASSERT_EQ(province->count(), 112);
    EXPECT_EQ(province->itemText(0), "AG");
    EXPECT_EQ(province->itemText(111), "VV");
    EXPECT_EQ(editor.findChild<QCheckBox *>("chkArchivia")->text(), "Cessato");
    EXPECT_EQ(editor.findChild<QPushButton *>("btnCalcola")->text(), "Calcola");
    EXPECT_EQ(editor.findChild<QLineEdit *>("txtCorrispettivo")->alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignRight);
    EXPECT_EQ(editor.findChild<QLineEdit *>("txtOre")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // The date button is a picture: it never takes the focus from the field.
    auto *today = editor.findChild<QAbstractButton *>("impDataStipula");
    ASSERT_NE(today, nullptr);
    EXPECT_EQ(today->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(today->icon().isNull());
}

TEST_F(ContractEditorTest, TheDateButtonWritesToday)
{
    set("txtData", "");
    editor.control("txtCliente")->setFocus();
    QTest::mouseClick(editor.findChild<QAbstractButton *>("impDataStipula"), Qt::LeftButton);
    EXPECT_EQ(text("txtData"), "10/03/2026");
    EXPECT_EQ(focused(), "txtCliente");
}

// The tax-code button opens the VAT number checker for digits and the tax
// code checker for anything else, each with the trimmed text.
TEST_F(ContractEditorTest, TheCheckerButtonsOpenTheirCheckersWithTheTrimmedField)
{
    const CheckerCase cases[] = {
        {"btnCodFisc", "txtCodFisc", " 01234567890 ", "TfrmPartitaIva", "01234567890"},
        {"btnCodFisc", "txtCodFisc", "RSSMRA80A01D704X", "TfrmCodFisc", "RSSMRA80A01D704X"},
        {"btnCodFisc", "txtCodFisc", "", "TfrmCodFisc", ""},
        {"btnPartitaIva", "txtPartitaIva", "01234567890 ", "TfrmPartitaIva", "01234567890"},
    };
    expectCheckers(cases);
}

TEST_F(ContractEditorTest, TheMailButtonHandsTheQuotedMailLinkToTheDesktop)
{
    EXPECT_EQ(mailTargetsFor({" mario.rossi@example.it ", ""}),
              (QStringList{"\"mailto:mario.rossi@example.it\"", "\"mailto:\""}));
}

TEST_F(ContractEditorTest, CommandsOpenTheirWindows)
{
    ScriptedModalRunner modal;
    QStringList keys;
    const auto keyOf = [&](QWidget &window) { keys << static_cast<ListWindow &>(window).lblMemory->text(); };
    modal.then(keyOf);
    modal.then(keyOf);
    QString helpTitle;
    modal.then([&](QWidget &help) { helpTitle = help.findChild<QLabel *>("lblTitolo")->text(); });

    for (const char *name : {"cmdImporta", "cmdTrova", "cmdGuida", "cmdScaduti", "cmdStampa", "cmdEsporta"})
        QTest::mouseClick(editor.command(name), Qt::LeftButton);

    EXPECT_EQ(modal.shownClasses(), (QStringList{"TfrmTrovaClienti", "TfrmTrovaContratti", "TfrmGuida",
                                                 "TfrmScadute", "TfrmStampaCon", "TfrmExpContratti"}));
    EXPECT_EQ(keys, (QStringList{"contratti", "contratti"}));
    EXPECT_EQ(helpTitle, "Applicazione Contratti di Assistenza.");
    EXPECT_TRUE(editor.findChildren<QDialog *>().isEmpty()) << "each freed after showing";
}

TEST_F(ContractEditorTest, HintsOfTheCommandsArrowsAndButtons)
{
    const std::pair<const char *, const char *> hints[] = {
        {"cmdNuovo", "Predispone la schermata per l'emissione di un nuovo Contratto di Assistenza."},
        {"cmdDuplica", "Prepara la schermata per la registrazione di un nuovo Contratto di Assistenza duplicando "
                       "i dati correnti."},
        {"cmdImporta", "Importa i dati del Cliente dall'archivio anagrafico."},
        {"cmdAllega", "Allega file al Contratto di Assistenza corrente."},
        {"cmdSalva", "Salva o aggiorna il Contratto di Assistenza corrente."},
        {"cmdTrova", "Trova un Contratto di Assistenza in archivio."},
        {"cmdStampa", "Esporta e stampa il Contratto di Assistenza corrente."},
        {"cmdEsporta", "Esporta i Contratti di Assistenza in archivio in un file di Microsoft Excel."},
        {"cmdScaduti", "Visualizza il riepilogo dei Contratti di Assistenza scaduti in attesa di rinnovo."},
        {"cmdCancella", "Cancella i dati del Contratto di Assistenza corrente."},
        {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
        {"cmdEsci", "Esci da questa schermata di lavoro."},
        {"cmdPrimo", "Visualizza il primo Contratto di Assistenza in archivio."},
        {"cmdIndietro", "Visualizza il Contratto di Assistenza precedente in archivio."},
        {"cmdAvanti", "Visualizza il Contratto di Assistenza successivo in archivio."},
        {"cmdUltimo", "Visualizza l'ultimo Contratto di Assistenza in archivio."},
        {"btnCalcola", "Calcola le ore di assistenza tecnica rimanenti sottraendo le ore lavorate dal monte ore "
                       "complessivo."},
        {"chkArchivia", "Contrassegna il Contratto di Assistenza corrente come cessato e rinnovato."},
        {"impDataStipula", "Inserisci la data corrente."},
        {"btnCodFisc", "Controlla il codice fiscale."},
        {"btnPartitaIva", "Controlla il numero di partita IVA."},
        {"btnEmail", "Invia una e-mail all'indirizzo indicato."},
        {"txtNote", "Invia una e-mail all'indirizzo indicato."},  // a text field keeps the line
        {"lblPosizione", ""},
    };
    expectHints(hints);
    QStringList commands;
    for (const EditorCommand &command : editor.config().commands)
        commands << command.name;
    EXPECT_EQ(commands, (QStringList{"cmdNuovo", "cmdDuplica", "cmdImporta", "cmdAllega", "cmdSalva", "cmdTrova",
                                     "cmdStampa", "cmdEsporta", "cmdScaduti", "cmdCancella", "cmdGuida", "cmdEsci"}));
}

// Tab goes from field to field in the order of the card, "Cessato" after the
// expiry and "Calcola" after the hours used, and from the last field round
// to the first, both ways: no command, arrow or picture beside a field is
// on the way.
TEST_F(ContractEditorTest, TabGoesFromFieldToFieldInTheCardsOrder)
{
    const QStringList order = {
        "txtData",     "txtLuogo",     "txtScadenza",  "chkArchivia",      "txtDitta",     "txtCliente",
        "txtCodFisc",  "txtPartitaIva", "txtCitta",    "txtProv",          "txtCap",       "txtVia",
        "txtRecapito", "txtEmail",     "txtHardware",  "txtSoftware",      "txtSistemi",   "txtAntivirus",
        "txtOre",      "txtLavorate",  "btnCalcola",   "txtRimanenti",     "txtCorrispettivo", "txtPagamento",
        "txtForo",     "txtNote",      "txtTitolare",
    };
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        SCOPED_TRACE(key == Qt::Key_Tab ? "Tab" : "Shift+Tab");
        editor.control("txtData")->setFocus(Qt::TabFocusReason);
        QStringList visited{focused()};
        for (qsizetype i = 0; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), key);
            if (key == Qt::Key_Tab)
                visited.append(focused());
            else
                visited.prepend(focused());
        }
        EXPECT_EQ(visited, order + QStringList{"txtData"});
    }
}

// The buttons beside the date, the tax code, the VAT number and the e-mail
// are pictures on their field's line, as the commands are (one test for
// every editor's column): each shows its picture and no words, is announced
// by its name, and never takes the focus: not by Tab, not by a click.
TEST_F(ContractEditorTest, TheButtonsBesideTheFieldsArePicturesThatTakeNoFocus)
{
    const std::pair<const char *, CommandPicture> beside[] = {
        {"txtData", {"impDataStipula", "calendario.svg", "Data odierna"}},
        {"txtCodFisc", {"btnCodFisc", "codfisc.svg", "Controlla C.F."}},
        {"txtPartitaIva", {"btnPartitaIva", "partitaiva.svg", "Controlla P. IVA"}},
        {"txtEmail", {"btnEmail", "posta.svg", "Invia e-mail"}},
    };
    const auto box = [&](const QWidget *w) { return QRect(w->mapTo(&editor, QPoint(0, 0)), w->size()); };
    for (const auto &[field, p] : beside) {
        ExpectPictureTakingNoFocus(editor, p);
        QAbstractButton *shown = editor.findChild<QAbstractButton *>(p.name);
        ASSERT_NE(shown, nullptr);
        SCOPED_TRACE(p.name);
        // Announced by its name, which is also its tooltip; its hint goes
        // to the hint line.
        EXPECT_EQ(shown->toolTip(), QString::fromUtf8(p.accessibleName));
        const QRect line = box(editor.control(field));
        EXPECT_GT(box(shown).left(), line.right());
        EXPECT_TRUE(box(shown).contains(QPoint(box(shown).center().x(), line.center().y())));
    }
}

// Save clicked while a field is still being typed in runs that field's rule
// for leaving first, in place: a price typed "150" is stored "150,00", and
// "2,5" pasted into the hours used, a whole-number field, is stored as the
// hours rule makes it, "3" (the hours left worked out from that). The field
// keeps the focus and shows what was stored.
TEST_F(ContractEditorTest, SaveClickedWhileAFieldIsTypedStoresItAsLeavingWould)
{
    fill(Contract(1));
    type("txtCorrispettivo", "150");

    QTest::mouseClick(editor.command("cmdSalva"), Qt::LeftButton);

    EXPECT_EQ(messages.texts(), QStringList{kCardInserted});
    EXPECT_EQ(TSchedaContratto::fromRecord(folder.read(kArchive)).Corrispettivo, "150,00");
    EXPECT_EQ(focused(), "txtCorrispettivo");
    EXPECT_EQ(text("txtCorrispettivo"), "150,00");

    // Pasted: the key filter never saw it.
    set("txtLavorate", "2,5");
    editor.control("txtLavorate")->setFocus(Qt::MouseFocusReason);
    messages.clear();
    QTest::mouseClick(editor.command("cmdSalva"), Qt::LeftButton);
    EXPECT_EQ(messages.texts(), QStringList{kChangesSaved});
    const TSchedaContratto stored = TSchedaContratto::fromRecord(folder.read(kArchive));
    EXPECT_EQ(stored.Lavorate, "3");
    EXPECT_EQ(stored.Rimanenti, "17");
    EXPECT_EQ(focused(), "txtLavorate");
    EXPECT_EQ(text("txtLavorate"), "3");
    EXPECT_EQ(folder.read(kArchive).size(), TSchedaContratto::Size);
}

// The dialogs of other areas write into the global frmContratti: the
// customer picker nine fields, the attachments dialog the six hidden
// labels; both reach the archive with the next Save only.
class ContractEditorWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Forms::createGlobal(frmAvvio);
        Forms::createGlobal(frmContratti);
        frmContratti->show();
        messages.clear();
    }
    void TearDown() override { Forms::destroyGlobals(); }
    static QString TextOf(const char *control)
    {
        return RecordEditor::textOf(frmContratti->control(QString::fromLatin1(control)));
    }

    TempProgramFolder folder;
    FixedClock clock{kToday};
    ScriptedMessages messages;
};

TEST_F(ContractEditorWindowTest, TheCustomerPickerFillsTheNineCustomerFields)
{
    folder.write(kArchive, Contracts(2));
    frmContratti->cmdUltimoClick();
    folder.write("Clienti.pro", CustomerCards::Archive({CustomerCards::Full()}));

    ScriptedModalRunner modal;
    modal.then([](QWidget &window) {
        auto &picker = ShownAs<TfrmTrovaClienti>(window);
        EXPECT_EQ(picker.lblMemory->text(), "contratti");
        picker.findChild<QPushButton *>("btnCerca")->click();
        ASSERT_EQ(picker.lines().size(), 1);
        picker.selectRow(0);
        picker.lstRecordsDblClick();
    });
    frmContratti->command("cmdImporta")->click();

    EXPECT_EQ(TextOf("txtCliente"), "Rossi Mario");
    EXPECT_EQ(TextOf("txtVia"), "Via Roma 1");
    EXPECT_EQ(TextOf("txtCap"), "00100");
    EXPECT_EQ(TextOf("txtCitta"), "Roma");
    EXPECT_EQ(TextOf("txtProv"), "RM");
    EXPECT_EQ(TextOf("txtCodFisc"), "RSSMRA80A01H501U");
    EXPECT_EQ(TextOf("txtPartitaIva"), "01234567890");
    EXPECT_EQ(TextOf("txtRecapito"), "cellulare");
    EXPECT_EQ(TextOf("txtEmail"), "mario.rossi@example.it");
    // Nothing else: the contract's terms, attachments and number stay.
    EXPECT_EQ(TextOf("txtHardware"), "2 PC desktop, 1 stampante laser");
    EXPECT_EQ(TextOf("lblFile01"), "/home/negozio/contratti/rossi.pdf");
    EXPECT_EQ(TextOf("lblPosizione"), "2");
    EXPECT_EQ(folder.read(kArchive), Contracts(2));

    frmContratti->cmdSalvaClick();
    const TSchedaContratto stored = TSchedaContratto::fromRecord(folder.read(kArchive).mid(TSchedaContratto::Size));
    EXPECT_EQ(stored.Cliente, "Rossi Mario");
    EXPECT_EQ(stored.Email, "mario.rossi@example.it");
    EXPECT_EQ(folder.read(kArchive).size(), 2 * TSchedaContratto::Size);
}

TEST_F(ContractEditorWindowTest, AttachmentsAppliedInTheDialogReachTheRecordWithSave)
{
    TSchedaContratto contract = Contract(1);
    contract.File01 = " /tmp/contratto.pdf ";
    contract.Desc01 = "Contratto";
    const QStringList &controls = ContractEditorControls();
    for (std::size_t i = 0; i < ContractFields.size(); ++i)
        RecordEditor::setTextOf(frmContratti->control(controls[qsizetype(i)]), contract.*(ContractFields[i].member));

    const QStringList offered = AddSecondAttachment(*frmContratti, "cmdAllega", "/tmp/firma.pdf", "Firma");
    EXPECT_EQ(offered, (QStringList{"contratti", "/tmp/contratto.pdf", "Contratto", ""}));
    EXPECT_EQ(TextOf("lblFile02"), "/tmp/firma.pdf");
    EXPECT_FALSE(folder.exists(kArchive));

    frmContratti->cmdSalvaClick();
    const TSchedaContratto stored = TSchedaContratto::fromRecord(folder.read(kArchive));
    EXPECT_EQ(stored.File01, "/tmp/contratto.pdf");
    EXPECT_EQ(stored.File02, "/tmp/firma.pdf");
    EXPECT_EQ(stored.Desc02, "Firma");
    EXPECT_EQ(stored.File03, "");
}

TEST_F(ContractEditorWindowTest, IsTheGlobalFrmContrattiAndClosesBackToTheStartMenu)
{
    ExpectGlobalEditorClosesToTheStartMenu(*frmContratti, "frmContratti");
}

// On a screen of 1280 x 800 the whole card is readable at once.
TEST(ContractEditorLayout, TheCardFitsAScreenOf1280By800)
{
    TempProgramFolder folder;
    TfrmContratti editor;
    QStringList fields = ContractEditorControls().mid(0, 25);
    for (const char *narrow : {"txtProv", "txtOre", "txtLavorate", "txtRimanenti", "txtCap"})
        fields.removeOne(narrow);
    ExpectCardFitsA1280By800Screen(editor, fields, 20, "contratti-1280x800");
    EXPECT_GE(editor.control("txtProv")->width(), editor.fontMetrics().horizontalAdvance("WW") * 2);
}

// The editor as drawn: a light gradient behind the card, from near white at
// the top to a light blue at the bottom, its four sections grey on it, and a
// white column behind the twelve commands.
TEST(ContractEditorLayout, ALightGradientWithAWhiteColumnBehindTheCommands)
{
    TempProgramFolder folder;
    ScriptedMessages messages;
    TfrmContratti editor;
    editor.show();
    editor.resize(1016, 713);
    QApplication::processEvents();
    const QImage drawn = editor.grab().toImage();
    const auto at = [&](const QWidget &widget, QPoint point) {
        return QColor(drawn.pixel(widget.mapTo(&editor, point)));
    };

    // Down the left edge, where no control lies, to the hint line.
    const int bottom = editor.hintLine()->mapTo(&editor, QPoint()).y() - 3;
    const QColor top(drawn.pixel(2, 2));
    const QColor low(drawn.pixel(2, bottom));
    EXPECT_GT(qGray(top.rgb()), 240) << "near white at the top";
    EXPECT_LT(qGray(low.rgb()), qGray(top.rgb()) - 20) << "darker at the bottom";
    EXPECT_GT(low.blue(), low.red() + 20) << "a light blue at the bottom";
    int previous = 256;
    for (int y = 2; y < bottom; y += bottom / 8) {
        const int grey = qGray(drawn.pixel(2, y));
        EXPECT_LE(grey, previous) << "at y " << y;
        previous = grey;
    }

    const QList<QGroupBox *> sections = editor.findChildren<QGroupBox *>();
    ASSERT_EQ(sections.size(), 4);
    const QColor grey = editor.palette().color(QPalette::Window);
    for (const QGroupBox *section : sections) {
        // The corner beside its title, clear of title and frame.
        EXPECT_EQ(at(*section, QPoint(section->width() - 3, 2)), grey) << section->title().toStdString();
    }

    auto *commands = editor.findChild<QWidget *>(QStringLiteral("panComandi"));
    ASSERT_NE(commands, nullptr);
    QStringList inColumn;
    for (const QPushButton *command : commands->findChildren<QPushButton *>())
        inColumn << command->objectName();
    EXPECT_EQ(inColumn.size(), 12);
    // Around the first command and between the first two.
    const auto *first = editor.command(QStringLiteral("cmdNuovo"));
    const auto *second = editor.command(QStringLiteral("cmdDuplica"));
    const QPoint corner = first->mapTo(commands, QPoint(-3, -3));
    const QPoint between = first->mapTo(commands, QPoint(first->width() / 2, first->height()));
    const int gap = second->mapTo(commands, QPoint()).y() - between.y();
    ASSERT_GT(gap, 0);
    EXPECT_EQ(at(*commands, corner), QColor(Qt::white));
    EXPECT_EQ(at(*commands, between + QPoint(0, gap / 2)), QColor(Qt::white));
}

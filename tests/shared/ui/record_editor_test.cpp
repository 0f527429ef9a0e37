#include "shared/core/ArchiveError.h"
#include "shared/core/RecordEditorRules.h"
#include "shared/core/RecordFile.h"
#include "shared/core/RecordLayout.h"
#include "shared/ui/ArchiveGuard.h"
#include "shared/ui/Messages.h"
#include "shared/ui/RecordEditor.h"

#include "app/ui/Startup.h"
#include "shared/core/ListLines.h"
#include "shared/ui/Forms.h"

#include "support/AccessibleTree.h"
#include "support/FixedClock.h"
#include "support/ScriptedMessages.h"
#include "support/ShownPicture.h"
#include "support/TempProgramFolder.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

[[maybe_unused]] static void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

using namespace RecordEditorRules;

namespace {

// A small archive of this test's own: a code, a name, a yes/no flag and a
// hidden path, 68 bytes a record.
constexpr RecordLayout<4> kLayout({12, 20, 2, 30});
const QString kArchive = QStringLiteral("Prova.pro");

QByteArray Record(const QString &code, const QString &name = QString(), const QString &flag = "No",
                  const QString &path = QString())
{
    RecordBuffer buffer(kLayout);
    buffer.setField(0, code);
    buffer.setField(1, name);
    buffer.setField(2, flag);
    buffer.setField(3, path);
    return buffer.bytes();
}

// An archive of cards named C1, C2, ...
QByteArray Archive(int records)
{
    QByteArray bytes;
    for (int i = 1; i <= records; ++i)
        bytes += Record(QStringLiteral("C%1").arg(i), QStringLiteral("Nome %1").arg(i));
    return bytes;
}

// The codes of the records of an archive, in file order.
QStringList Codes(const QByteArray &archive)
{
    QStringList codes;
    for (qsizetype at = 0; at + kLayout.size() <= archive.size(); at += kLayout.size())
        codes << RecordBuffer(kLayout, archive.mid(at, kLayout.size())).field(0);
    return codes;
}

// Another copy of the program on the same archive, with its own record
// file: it writes card `card` (from 1) over, or adds a card at the end.
void AnotherCopyWrites(std::int64_t card, const QByteArray &record)
{
    RecordFile other(kArchive, kLayout.size());
    other.seek(card - 1);
    other.write(record);
    other.close();
}

void AnotherCopyAppends(const QByteArray &record)
{
    RecordFile other(kArchive, kLayout.size());
    other.append(record);
    other.close();
}

RecordEditorSpec SampleSpec(const QString &windowClass)
{
    RecordEditorSpec config;
    config.windowClass = windowClass;
    config.caption = QStringLiteral(" Prova");
    config.archive = [] { return kArchive; };
    config.setLayout(kLayout);
    config.controls = {"txtCodice", "txtNome", "chkFlag", "lblAllegato"};
    config.blank = {"", "senza nome", "No", ""};
    config.hiddenLabels = {"lblAllegato"};
    // Beside the name a button and a picture; below it a button of its own.
    config.card = {{"Scheda", 0,
                  {CardEntry::text("txtCodice", "Codice:", 12),
                   CardEntry::text("txtNome", "Nome:", 20)
                       .with({"btnVerifica", "Verifica", "Verifica il nome."})
                       .with({"impElenco", "Elenco", "Importa il nome da un elenco.", "computer.svg"}),
                   CardEntry::button("btnCalcola", "Calcola", "Calcola il totale."),
                   CardEntry::check("chkFlag", "Segnato", "Segna la scheda.")}}};
    config.commands = {EditorCommand::inColumn(SharedCommand::Nuovo), EditorCommand::inColumn(SharedCommand::Duplica),
                       EditorCommand::inColumn(SharedCommand::Salva), EditorCommand::inColumn(SharedCommand::Elimina),
                       EditorCommand::inColumn(SharedCommand::Esci)};
    config.saveChecks = {{"txtCodice", "Attenzione: manca il codice."},
                       {"txtNome", "Attenzione: manca il nome."}};
    config.clearedByDuplicate = {"lblAllegato"};
    // The blank card keeps the stored name, to show that a field can be kept.
    config.blankCard = BlankCardSpec{"Attenzione: la scheda non è in archivio.", "Scheda svuotata.",
                                   {kBlankCardKey, std::nullopt, "No"}};
    return config;
}

class SampleEditor : public RecordEditor {
public:
    explicit SampleEditor(const QString &windowClass = QStringLiteral("TfrmComputer"),
                          bool numbered = false, bool yearly = false)
        : RecordEditor([&] {
              RecordEditorSpec config = SampleSpec(windowClass);
              if (numbered)
                  config.numberField = QStringLiteral("txtCodice");
              if (yearly) {
                  config.archive = nullptr;
                  config.yearly = YearlyArchiveSpec{".prv", " Prova anno "};
              }
              return config;
          }())
    {
    }

    using RecordEditor::deleteAsBlankCard;
    using RecordEditor::onCommand;

    QString text(const QString &name) const { return textOf(control(name)); }
    void set(const QString &name, const QString &value) { setTextOf(control(name), value); }
    QString position() const { return positionLabel()->text(); }
    void setPosition(const QString &label) { positionLabel()->setText(label); }

    // Everything the window shows of the card, to see that nothing changed.
    QStringList card() const
    {
        return {text("txtCodice"), text("txtNome"), text("chkFlag"), text("lblAllegato"), position()};
    }

    std::optional<std::int64_t> numbered;
    int shows = 0;

protected:
    // "N" and the number the card would have: one more than the records.
    QString newNumber(std::int64_t records) override
    {
        numbered = records;
        return QStringLiteral("N%1").arg(records + 1);
    }
    void prepareShow() override { ++shows; }
};

class RecordEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        editor.show();
        editor.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
        messages.clear();
    }

    QStringList archiveCodes() const { return Codes(folder.read(kArchive)); }

    TempProgramFolder folder;
    ScriptedMessages messages;
    SampleEditor editor;
};

enum class Command { First, Previous, Next, Last, Save };

void RunCommand(SampleEditor &editor, Command command)
{
    switch (command) {
    case Command::First: editor.cmdPrimoClick(); break;
    case Command::Previous: editor.cmdIndietroClick(); break;
    case Command::Next: editor.cmdAvantiClick(); break;
    case Command::Last: editor.cmdUltimoClick(); break;
    case Command::Save: editor.cmdSalvaClick(); break;
    }
}

struct CommandCase {
    const char *what;
    int records;           // -1: no archive file yet
    const char *label;     // the position label before the command
    Command command;
    const char *labelAfter;
    QList<std::pair<MessageKind, QString>> messages;
    const char *shownCode;  // the code on screen afterwards
    QStringList archiveAfter;
    bool answerYes = false;  // to the question of Save over a card the window never read
};

const QString kShown = QStringLiteral("SCHERMO");

}  // namespace

// The card on screen starts as code "SCHERMO", name "Sullo schermo"; a
// navigation that loads a card shows its code.
TEST_F(RecordEditorTest, NavigationAndSaveFollowTheLabelAndTheArchive)
{
    const auto info = [](const QString &text) { return std::pair{MessageKind::Information, text}; };
    const auto error = std::pair{MessageKind::Error, ArchiveGuard::Message};
    const QStringList three = {"C1", "C2", "C3"};
    const std::vector<CommandCase> cases = {
        {"First in a missing archive creates it empty", -1, "", Command::First, "", {info(kEmptyArchive)},
         "SCHERMO", {}},
        {"First", 3, "2", Command::First, "1", {}, "C1", three},
        {"Last in an empty archive", 0, "", Command::Last, "", {info(kEmptyArchive)}, "SCHERMO", {}},
        {"Last", 3, "", Command::Last, "3", {}, "C3", three},
        {"Previous on card 1 says nothing, even in an emptied archive", 0, "1", Command::Previous, "1", {},
         "SCHERMO", {}},
        {"Previous on a new card in an empty archive", 0, "", Command::Previous, "",
         {info(kEmptyArchive)}, "SCHERMO", {}},
        {"Previous in an empty archive leaves the label", 0, "2", Command::Previous, "2",
         {info(kEmptyArchive)}, "SCHERMO", {}},
        {"Previous on a new card shows card 1", 3, "", Command::Previous, "1", {}, "C1", three},
        {"Previous on card 2 shows card 1", 3, "2", Command::Previous, "1", {}, "C1", three},
        {"Previous on card 3 shows card 2", 3, " 3 ", Command::Previous, "2", {}, "C2", three},
        {"Next on a new card in an empty archive", 0, "", Command::Next, "", {info(kEmptyArchive)},
         "SCHERMO", {}},
        {"Next in an empty archive empties the label", 0, "2", Command::Next, "", {info(kEmptyArchive)},
         "SCHERMO", {}},
        {"Next on a new card shows card 1", 3, "", Command::Next, "1", {}, "C1", three},
        {"Next on card 2 shows card 3", 3, "2", Command::Next, "3", {}, "C3", three},
        {"Next on the last card says nothing", 3, "3", Command::Next, "3", {}, "SCHERMO", three},
        {"Next past the last card says nothing", 3, "5", Command::Next, "5", {}, "SCHERMO", three},
        {"a damaged label is an archive failure, never a 0", 3, "abc", Command::Next, "abc", {error},
         "SCHERMO", three},
        {"Previous to a card past the end fails", 3, "7", Command::Previous, "7", {error}, "SCHERMO",
         three},
        {"Save of a new card appends", 2, "", Command::Save, "3", {info(kCardInserted)}, "SCHERMO",
         {"C1", "C2", "SCHERMO"}},
        {"Save of a new card creates the archive", -1, "", Command::Save, "1", {info(kCardInserted)},
         "SCHERMO", {"SCHERMO"}},
        // A label written by hand names a card the window never read: Save
        // asks before it writes over it.
        {"Save of a stored card writes over it", 3, "2", Command::Save, "2",
         {{MessageKind::Confirmation, StoredCardQuestion(StoredState::Unknown, CardCommand::Save)},
          info(kChangesSaved)},
         "SCHERMO", {"C1", "SCHERMO", "C3"}, true},
        {"Save to a card past the end leaves the archive alone", 3, "7", Command::Save, "7", {error},
         "SCHERMO", three},
        {"Save with a damaged label leaves the archive alone", 3, "x1", Command::Save, "x1", {error},
         "SCHERMO", three},
    };
    for (const CommandCase &c : cases) {
        SCOPED_TRACE(c.what);
        TempProgramFolder caseFolder;
        if (c.records >= 0)
            caseFolder.write(kArchive, Archive(c.records));
        editor.set("txtCodice", kShown);
        editor.set("txtNome", "Sullo schermo");
        editor.setPosition(QString::fromLatin1(c.label));
        messages.clear();
        if (c.answerYes)
            messages.answerYes();

        RunCommand(editor, c.command);

        EXPECT_EQ(editor.position(), QString::fromLatin1(c.labelAfter));
        QList<std::pair<MessageKind, QString>> shown;
        for (const auto &box : messages.shown())
            shown.append({*box.kind, box.text});
        EXPECT_EQ(shown, c.messages);
        EXPECT_EQ(editor.text("txtCodice"), QString::fromLatin1(c.shownCode));
        EXPECT_TRUE(caseFolder.exists(kArchive));
        EXPECT_EQ(Codes(caseFolder.read(kArchive)), c.archiveAfter);
        // Byte for byte: a stored card is the one on screen, every other
        // record is untouched, nothing is added past the records.
        QByteArray expected;
        for (const QString &code : c.archiveAfter)
            expected += code == kShown ? Record(kShown, "Sullo schermo") : Record(code, "Nome " + code.mid(1));
        EXPECT_EQ(caseFolder.read(kArchive), expected);
    }
}

TEST_F(RecordEditorTest, LoadingFillsEveryBoundControlTrimmed)
{
    folder.write(kArchive, Record("C1", "  Primo  ", "Sì", "/tmp/a.pdf") + Record("C2", "Secondo", "??"));
    editor.cmdPrimoClick();
    EXPECT_EQ(editor.card(), (QStringList{"C1", "Primo", "Sì", "/tmp/a.pdf", "1"}));
    // A flag that is neither "Sì" nor "No" leaves the box as it was.
    editor.cmdAvantiClick();
    EXPECT_EQ(editor.card(), (QStringList{"C2", "Secondo", "Sì", "", "2"}));
}

// Every way a card comes on screen leaves each text field's caret at the
// start of its text, so that a text longer than its field shows its first
// letters ("Tecno Servizi...", not "...s.a.s."); what the user then types
// goes where the user puts it.
TEST_F(RecordEditorTest, EveryLoadShowsTheStartOfEachText)
{
    folder.write(kArchive, Record("C-0000000001", "Tecno Servizi s.a.s.") + Record("C-0000000002", "Colombo & C. s.n.c."));
    const auto edit = [&](const char *name) { return qobject_cast<QLineEdit *>(editor.control(name)); };
    const std::pair<const char *, std::function<void()>> loads[] = {
        {"first", [&] { editor.cmdPrimoClick(); }},
        {"next", [&] { editor.cmdAvantiClick(); }},
        {"previous", [&] { editor.cmdIndietroClick(); }},
        {"last", [&] { editor.cmdUltimoClick(); }},
        {"duplicate", [&] { editor.cmdDuplicaClick(); }},
        {"new", [&] { editor.cmdNuovoClick(); }},
        {"written by a finder or a picker", [&] {
             editor.set("txtCodice", "C-0000000003");
             editor.set("txtNome", "Rossi Mario & Figli");
         }},
    };
    editor.cmdUltimoClick();
    for (const auto &[what, load] : loads) {
        SCOPED_TRACE(what);
        // Typed at the end of each field before.
        for (const char *name : {"txtCodice", "txtNome"}) {
            edit(name)->setFocus(Qt::MouseFocusReason);
            edit(name)->end(false);
            QTest::keyClicks(edit(name), "x");
            ASSERT_GT(edit(name)->cursorPosition(), 0);
        }
        load();
        EXPECT_FALSE(editor.text("txtNome").isEmpty());
        for (const char *name : {"txtCodice", "txtNome"})
            EXPECT_EQ(edit(name)->cursorPosition(), 0) << name;
    }
    // Typing afterwards puts the caret after what is typed.
    edit("txtNome")->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(edit("txtNome"), "Ing. ");
    EXPECT_EQ(editor.text("txtNome"), "Ing. Rossi Mario & F");
    EXPECT_EQ(edit("txtNome")->cursorPosition(), 5);
}

// The editors whose cards are loaded: a card handed back into one (as every
// finder and picker hands back) and a new card show each text from its start.
TEST(RecordEditorLoads, EveryEditorShowsTheStartOfEachTextItIsGiven)
{
    TempProgramFolder folder;
    ScriptedMessages messages;
    Startup startup;
    const char *editors[] = {"frmComputer", "frmAnagrafica", "frmMagazzino", "frmLavoro",
                             "frmPreventivi", "frmFatture",  "frmRicevute",  "frmContratti"};
    const QString longText = QStringLiteral("Tecno Servizi di Colombo & C. s.a.s., via dei Mille 1234");
    for (const char *name : editors) {
        SCOPED_TRACE(name);
        auto *editor = qobject_cast<RecordEditor *>(Forms::global(QString::fromLatin1(name)));
        ASSERT_NE(editor, nullptr);
        editor->showWindow();
        if (editor->config().yearly)
            editor->btnApriClick();
        QList<QLineEdit *> edits;
        ListLines::HandBack handBack{QString::fromLatin1(name), {}};
        for (const QString &control : editor->config().controls) {
            QWidget *field = editor->control(control);
            QLineEdit *edit = qobject_cast<QLineEdit *>(field);
            if (auto *combo = qobject_cast<QComboBox *>(field))
                edit = combo->lineEdit();
            if (!edit || !edit->isVisibleTo(editor))
                continue;
            edit->setText(longText);  // the caret at the end
            edits << edit;
            handBack.writes.append({control, longText});
        }
        ASSERT_GT(edits.size(), 5);
        Forms::handBack(handBack);
        for (QLineEdit *edit : edits)
            EXPECT_EQ(edit->cursorPosition(), 0) << edit->objectName().toStdString();

        for (QLineEdit *edit : edits)
            edit->end(false);
        editor->cmdNuovoClick();
        for (QLineEdit *edit : edits)
            EXPECT_EQ(edit->cursorPosition(), 0) << "new: " << edit->objectName().toStdString();
        editor->hide();
    }
}

TEST_F(RecordEditorTest, SaveChecksRunInOrderBeforeTheArchiveIsOpened)
{
    struct Case {
        const char *code;
        const char *name;
        const char *warning;
        const char *focus;
    };
    const Case cases[] = {
        {"", "", "Attenzione: manca il codice.", "txtCodice"},
        {"   ", "Mario", "Attenzione: manca il codice.", "txtCodice"},
        {"C9", " ", "Attenzione: manca il nome.", "txtNome"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.warning);
        messages.clear();
        editor.set("txtCodice", c.code);
        editor.set("txtNome", c.name);
        editor.control("chkFlag")->setFocus();
        editor.cmdSalvaClick();
        EXPECT_EQ(messages.kinds(), QList{MessageKind::Warning});
        EXPECT_EQ(messages.texts(), QStringList{c.warning});
        EXPECT_EQ(QApplication::focusWidget(), editor.control(c.focus));
        EXPECT_FALSE(folder.exists(kArchive));
    }
}

TEST_F(RecordEditorTest, SavingTwiceWritesTheSameRecord)
{
    editor.set("txtCodice", "C1");
    editor.set("txtNome", "Uno");
    editor.cmdSalvaClick();
    editor.set("txtNome", "Uno bis");
    editor.cmdSalvaClick();
    EXPECT_EQ(messages.texts(), (QStringList{kCardInserted, kChangesSaved}));
    EXPECT_EQ(folder.read(kArchive), Record("C1", "Uno bis"));
    EXPECT_EQ(editor.position(), "1");
}

TEST_F(RecordEditorTest, DuplicateNeedsAStoredCard)
{
    editor.set("txtCodice", "C1");
    editor.cmdDuplicaClick();
    EXPECT_EQ(messages.kinds(), QList{MessageKind::Warning});
    EXPECT_EQ(messages.texts(), QStringList{kDuplicateNeedsStoredCard});
    EXPECT_EQ(editor.text("txtCodice"), "C1");
    EXPECT_FALSE(folder.exists(kArchive));
}

TEST_F(RecordEditorTest, DuplicateThenSaveAppendsACopyAndLeavesTheOriginal)
{
    folder.write(kArchive, Archive(1) + Record("C2", "Due", "Sì", "/tmp/allegato.pdf"));
    editor.cmdUltimoClick();
    editor.control("chkFlag")->setFocus();
    editor.cmdDuplicaClick();

    EXPECT_EQ(editor.card(), (QStringList{"C2", "Due", "Sì", "", ""}));
    EXPECT_EQ(messages.texts(), QStringList{kDuplicateReady});
    EXPECT_EQ(messages.kinds(), QList{MessageKind::Information});
    EXPECT_EQ(QApplication::focusWidget(), editor.control("txtCodice"));

    editor.set("txtNome", "Due copia");
    editor.cmdSalvaClick();
    EXPECT_EQ(editor.position(), "3");
    EXPECT_EQ(folder.read(kArchive),
              Archive(1) + Record("C2", "Due", "Sì", "/tmp/allegato.pdf") + Record("C2", "Due copia", "Sì"));
}

TEST_F(RecordEditorTest, AFailingArchiveShowsOneBoxAndLeavesTheCard)
{
    folder.blockWithFolder(kArchive);
    const std::vector<std::pair<const char *, void (RecordEditor::*)()>> commands = {
        {"First", &RecordEditor::cmdPrimoClick},     {"Previous", &RecordEditor::cmdIndietroClick},
        {"Next", &RecordEditor::cmdAvantiClick},     {"Last", &RecordEditor::cmdUltimoClick},
        {"Save", &RecordEditor::cmdSalvaClick},      {"Duplicate", &RecordEditor::cmdDuplicaClick},
    };
    for (const char *label : {"", "2"}) {
        for (const auto &[what, command] : commands) {
            if (QString::fromLatin1(label).isEmpty() && QString::fromLatin1(what) == "Duplicate")
                continue;  // only warns, without opening the archive
            SCOPED_TRACE(std::string(what) + " with label \"" + label + "\"");
            messages.clear();
            editor.set("txtCodice", "C7");
            editor.set("txtNome", "Sette");
            editor.set("chkFlag", "Sì");
            editor.set("lblAllegato", "/tmp/x.pdf");
            editor.setPosition(QString::fromLatin1(label));
            const QStringList before = editor.card();

            (editor.*command)();

            EXPECT_EQ(messages.kinds(), QList{MessageKind::Error});
            EXPECT_EQ(messages.texts(), QStringList{ArchiveGuard::Message});
            EXPECT_EQ(editor.card(), before);
        }
    }
}

TEST(RecordEditorBoxes, TheArchiveFailureBoxIsTheWindowsOwnForEachCommand)
{
    // The document editors warn on First and Save and show an error box on
    // Previous, Next, Last and New.
    TempProgramFolder folder;
    folder.blockWithFolder(kArchive);
    ScriptedMessages messages;
    SampleEditor editor(QStringLiteral("TfrmPreventivi"), true);
    editor.setPosition("1");
    editor.set("txtCodice", "C1");
    editor.set("txtNome", "Uno");
    const std::vector<std::pair<void (RecordEditor::*)(), MessageKind>> cases = {
        {&RecordEditor::cmdPrimoClick, MessageKind::Warning},
        {&RecordEditor::cmdSalvaClick, MessageKind::Warning},
        {&RecordEditor::cmdIndietroClick, MessageKind::Error},
        {&RecordEditor::cmdAvantiClick, MessageKind::Error},
        {&RecordEditor::cmdUltimoClick, MessageKind::Error},
        {&RecordEditor::cmdNuovoClick, MessageKind::Error},
    };
    for (const auto &[command, kind] : cases) {
        messages.clear();
        (editor.*command)();
        EXPECT_EQ(messages.kinds(), QList{kind});
    }
    // New stopped before the card was cleared.
    EXPECT_EQ(editor.card(), (QStringList{"C1", "Uno", "No", "", "1"}));
    EXPECT_FALSE(editor.numbered.has_value());
}

TEST(RecordEditorNew, ANumberedEditorCountsTheArchiveAfterClearingTheCard)
{
    TempProgramFolder folder;
    folder.write(kArchive, Archive(4));
    ScriptedMessages messages;
    SampleEditor editor(QStringLiteral("TfrmLavoro"), true);
    editor.set("txtCodice", "C1");
    editor.setPosition("3");
    editor.cmdNuovoClick();
    EXPECT_EQ(editor.numbered, 4);
    EXPECT_EQ(editor.card(), (QStringList{"N5", "senza nome", "No", "", ""}));
    EXPECT_TRUE(messages.shown().isEmpty());
}

// New numbers a card from the records it counts. Save takes the number
// again from the records in the archive as it appends, while the field
// still holds the number New gave: another copy's cards saved in between
// move it on, the field shows the number stored and one box says so. A
// number typed over it, even one in use, is stored as typed.
TEST(RecordEditorNew, SaveTakesTheNumberNewGaveAgainFromTheRecordsItAppendsAfter)
{
    struct Case {
        const char *what;
        int appendedMeanwhile;  // by another copy, between New and Save
        const char *typed;      // over New's number; nothing: as New gave it
        const char *stored;
        QString box;
    };
    const Case cases[] = {
        {"nothing appended meanwhile", 0, nullptr, "N3", kCardInserted},
        {"another copy saved one card", 1, nullptr, "N4", NumberTakenAgain("N4", "N3")},
        {"another copy saved two cards", 2, nullptr, "N5", NumberTakenAgain("N5", "N3")},
        {"a number typed over it", 1, "N9", "N9", kCardInserted},
        {"a number in use typed over it", 1, "C1", "C1", kCardInserted},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TempProgramFolder folder;
        folder.write(kArchive, Archive(2));
        ScriptedMessages messages;
        SampleEditor editor(QStringLiteral("TfrmLavoro"), true);
        editor.cmdNuovoClick();
        ASSERT_EQ(editor.text("txtCodice"), "N3");
        QByteArray meanwhile;
        for (int i = 0; i < c.appendedMeanwhile; ++i) {
            const QByteArray card = Record(QStringLiteral("N%1").arg(3 + i), "Altra copia");
            AnotherCopyAppends(card);
            meanwhile += card;
        }
        if (c.typed)
            editor.set("txtCodice", QString::fromLatin1(c.typed));
        editor.set("txtNome", "Nuova");

        editor.cmdSalvaClick();

        EXPECT_EQ(messages.texts(), QStringList{c.box});
        EXPECT_EQ(messages.kinds(), QList{MessageKind::Information});
        EXPECT_EQ(folder.read(kArchive), Archive(2) + meanwhile + Record(c.stored, "Nuova"));
        EXPECT_EQ(editor.text("txtCodice"), QString::fromLatin1(c.stored));
        EXPECT_EQ(editor.position(), QString::number(3 + c.appendedMeanwhile));

        // Saved again, the card is written over in place, its number kept.
        messages.clear();
        AnotherCopyAppends(Record("N9", "Altra copia"));
        editor.cmdSalvaClick();
        EXPECT_EQ(messages.texts(), QStringList{kChangesSaved});
        EXPECT_EQ(folder.read(kArchive),
                  Archive(2) + meanwhile + Record(c.stored, "Nuova") + Record("N9", "Altra copia"));
    }
}

TEST_F(RecordEditorTest, EveryShowingAndNewStartOnABlankCard)
{
    folder.write(kArchive, Record("C1", "Uno", "Sì", "/tmp/a.pdf"));
    const std::vector<std::pair<const char *, std::function<void()>>> ways = {
        {"New", [&] { editor.cmdNuovoClick(); }},
        {"closing and showing again",
         [&] {
             editor.cmdEsciClick();
             EXPECT_FALSE(editor.isVisible());
             editor.show();
         }},
    };
    for (const auto &[what, blank] : ways) {
        SCOPED_TRACE(what);
        editor.cmdPrimoClick();
        ASSERT_EQ(editor.card(), (QStringList{"C1", "Uno", "Sì", "/tmp/a.pdf", "1"}));
        blank();
        EXPECT_EQ(editor.card(), (QStringList{"", "senza nome", "No", "", ""}));
        EXPECT_EQ(editor.focusWidget(), editor.control("txtCodice"));
    }
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_EQ(folder.read(kArchive), Record("C1", "Uno", "Sì", "/tmp/a.pdf"));
}

TEST_F(RecordEditorTest, TheCommandButtonsRunTheCommands)
{
    folder.write(kArchive, Archive(2));
    QTest::mouseClick(editor.command("cmdUltimo"), Qt::LeftButton);
    EXPECT_EQ(editor.position(), "2");
    QTest::mouseClick(editor.command("cmdIndietro"), Qt::LeftButton);
    EXPECT_EQ(editor.text("txtCodice"), "C1");
    QTest::mouseClick(editor.command("cmdAvanti"), Qt::LeftButton);
    EXPECT_EQ(editor.text("txtCodice"), "C2");
    QTest::mouseClick(editor.command("cmdPrimo"), Qt::LeftButton);
    EXPECT_EQ(editor.text("txtCodice"), "C1");
    QTest::mouseClick(editor.command("cmdNuovo"), Qt::LeftButton);
    EXPECT_EQ(editor.position(), "");
}

// A screen reader reads the card number with its word: the card loaded,
// whoever loads it (a finder writes the label itself), and "non salvata" on
// a card not stored yet. Qt alone gave only a fixed name.
TEST_F(RecordEditorTest, AScreenReaderReadsTheCardNumber)
{
    folder.write(kArchive, Archive(6));
    const auto read = [&] {
        QAccessibleInterface *label = QAccessible::queryAccessibleInterface(editor.positionLabel());
        return std::pair{label->text(QAccessible::Name), label->text(QAccessible::Value)};
    };
    EXPECT_EQ(read(), (std::pair{QStringLiteral("Scheda non salvata"), QString()}));
    editor.cmdPrimoClick();
    EXPECT_EQ(read(), (std::pair{QStringLiteral("Scheda 1"), QStringLiteral("1")}));
    editor.cmdUltimoClick();
    EXPECT_EQ(read(), (std::pair{QStringLiteral("Scheda 6"), QStringLiteral("6")}));
    editor.cmdNuovoClick();
    EXPECT_EQ(read(), (std::pair{QStringLiteral("Scheda non salvata"), QString()}));
    RecordEditor::setTextOf(editor.positionLabel(), QStringLiteral("4"));
    EXPECT_EQ(read(), (std::pair{QStringLiteral("Scheda 4"), QStringLiteral("4")}));
    EXPECT_TRUE(messages.shown().isEmpty());
}

// A combo edit of the card is announced by its label, whatever it holds;
// its hidden labels (the attachment's path) are announced not at all.
TEST(RecordEditorAccessibility, TheCardsComboEditIsNamedByItsLabelAndItsHiddenLabelsByNothing)
{
    class ComboEditor : public RecordEditor {
    public:
        ComboEditor()
            : RecordEditor([] {
                  RecordEditorSpec config = SampleSpec(QStringLiteral("TfrmComputer"));
                  FieldSpec kind;
                  kind.name = QStringLiteral("txtTipo");
                  kind.label = QStringLiteral("Tipologia:");
                  kind.length = 20;
                  config.card.front().entries.insert(
                      config.card.front().entries.begin(),
                      CardEntry::combo(kind, {QStringLiteral("Desktop"), QStringLiteral("Portatile")}));
                  return config;
              }())
        {
        }
    };
    TempProgramFolder folder;
    ComboEditor editor;
    editor.show();
    auto *kind = qobject_cast<QComboBox *>(editor.control(QStringLiteral("txtTipo")));
    ASSERT_NE(kind, nullptr);
    kind->setCurrentIndex(1);
    QAccessibleInterface *combo = QAccessible::queryAccessibleInterface(kind);
    EXPECT_EQ(combo->text(QAccessible::Name), "Tipologia:");
    EXPECT_EQ(combo->text(QAccessible::Value), "Portatile");

    RecordEditor::setTextOf(editor.control(QStringLiteral("lblAllegato")), QStringLiteral("/tmp/allegato.pdf"));
    QAccessibleInterface *attachment = QAccessible::queryAccessibleInterface(editor.control(QStringLiteral("lblAllegato")));
    EXPECT_EQ(attachment->text(QAccessible::Name), "");
    EXPECT_TRUE(NodesHolding(editor, QStringLiteral("allegato.pdf")).isEmpty());
}

TEST_F(RecordEditorTest, EnterRunsAlongTheCardAndBackToItsStart)
{
    editor.control("txtCodice")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), editor.control("txtNome"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), editor.control("txtCodice"));
}

TEST_F(RecordEditorTest, DeleteNeedsAStoredCardAndAYes)
{
    folder.write(kArchive, Archive(2));
    editor.set("txtCodice", "C9");
    editor.cmdEliminaClick();
    EXPECT_EQ(messages.kinds(), QList{MessageKind::Warning});
    EXPECT_EQ(messages.texts(), QStringList{"Attenzione: la scheda non è in archivio."});

    messages.clear();
    editor.setPosition("2");
    messages.answerNo();
    editor.cmdEliminaClick();
    EXPECT_EQ(messages.kinds(), QList{MessageKind::Confirmation});
    EXPECT_EQ(messages.texts(), QStringList{kDeleteQuestion});
    EXPECT_EQ(editor.text("txtCodice"), "C9");
    EXPECT_EQ(folder.read(kArchive), Archive(2));
}

TEST_F(RecordEditorTest, DeleteWritesTheBlankCardInPlace)
{
    // The stored card carries bytes of an older, longer name after its own.
    QByteArray stored = Record("C2", "Due", "Sì", "/tmp/a.pdf");
    stored.replace(kLayout.offset(1) + 4, 6, "vecchi");
    folder.write(kArchive, Archive(1) + stored + Record("C3"));
    editor.cmdPrimoClick();
    editor.cmdAvantiClick();
    messages.clear();
    messages.answerYes();

    QTest::mouseClick(editor.command("cmdElimina"), Qt::LeftButton);

    EXPECT_EQ(messages.texts(), (QStringList{kDeleteQuestion, "Scheda svuotata."}));
    // Built from zeros: the kept name is stored again and nothing of the old
    // card survives around it.
    const QByteArray blank = Record(kBlankCardKey, "Due", "No");
    EXPECT_EQ(folder.read(kArchive), Archive(1) + blank + Record("C3"));
    EXPECT_EQ(editor.card(), (QStringList{kBlankCardKey, "Due", "No", "", "2"}));
    EXPECT_EQ(QApplication::focusWidget(), editor.control("txtCodice"));

    // Deleting the blank card again writes the same bytes.
    messages.clear();
    messages.answerYes();
    editor.cmdEliminaClick();
    EXPECT_EQ(folder.read(kArchive), Archive(1) + blank + Record("C3"));
}

// A delete that fails once the user said Yes is told in the box of the
// editor's Save, under the name of its handler; the card stays as it was.
TEST(RecordEditorDelete, AFailingDeleteIsReportedAndKeepsTheCard)
{
    struct Case {
        const char *window;
        const char *handler;
        QList<MessageKind> shown;  // after the question
    };
    const Case cases[] = {
        {"TfrmAnagrafica", "cmdEliminaClick", {MessageKind::Error}},
        {"TfrmMagazzino", "cmdEliminaClick", {MessageKind::Warning}},
        {"TfrmContratti", "cmdCancellaClick", {MessageKind::Warning}},
    };
    for (const Case &c : cases) {
        for (const bool blocked : {true, false}) {
            SCOPED_TRACE(std::string(c.window) + (blocked ? ": no archive to open" : ": a label past the last card"));
            TempProgramFolder folder;
            if (blocked)
                folder.blockWithFolder(kArchive);
            else
                folder.write(kArchive, Archive(2));
            ScriptedMessages messages;
            SampleEditor editor(QString::fromLatin1(c.window));
            editor.set("txtCodice", "C7");
            editor.set("chkFlag", "Sì");
            editor.setPosition("7");
            const QStringList before = editor.card();
            messages.answerYes();

            editor.deleteAsBlankCard(QString::fromLatin1(c.handler));

            QList<MessageKind> kinds{MessageKind::Confirmation};
            kinds += c.shown;
            EXPECT_EQ(messages.kinds(), kinds);
            EXPECT_EQ(messages.texts().mid(1), QStringList{ArchiveGuard::Message});
            EXPECT_EQ(editor.card(), before);
            if (!blocked) {
                EXPECT_EQ(folder.read(kArchive), Archive(2));
            }
        }
    }
}

// Save and Delete of a card that another copy of the program changed since
// this window read it ask first. No writes nothing and leaves the window as
// it is, the focus where it was, and the next Save asks again; Yes writes as
// ever, and the window then knows the card it wrote.
TEST_F(RecordEditorTest, ACardChangedInTheArchiveSinceItWasShownIsReplacedOnlyAfterAYes)
{
    const QByteArray others = Record("C2", "Altro", "Sì", "/tmp/altro.pdf");
    struct Case {
        const char *what;
        CardCommand command;
        bool yes;
        QByteArray cardAfter;    // card 2 in the archive afterwards
        QStringList shownAfter;  // the window after a Yes
        QString done;            // the box after a Yes
    };
    const Case cases[] = {
        {"Save answered No", CardCommand::Save, false, others, {}, {}},
        {"Save answered Yes", CardCommand::Save, true, Record("C2", "Mio"), {"C2", "Mio", "No", "", "2"},
         kChangesSaved},
        {"Delete answered No", CardCommand::Delete, false, others, {}, {}},
        // The blank card keeps the name as it is stored when it is written.
        {"Delete answered Yes", CardCommand::Delete, true, Record(kBlankCardKey, "Altro", "No"),
         {kBlankCardKey, "Altro", "No", "", "2"}, "Scheda svuotata."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TempProgramFolder caseFolder;
        caseFolder.write(kArchive, Archive(3));
        editor.cmdPrimoClick();
        editor.cmdAvantiClick();
        editor.set("txtNome", "Mio");
        editor.control("txtNome")->setFocus();
        const QStringList before = editor.card();
        AnotherCopyWrites(2, others);
        messages.clear();
        const bool deleting = c.command == CardCommand::Delete;
        QStringList boxes = {StoredCardQuestion(StoredState::Changed, c.command)};
        if (deleting) {
            messages.answerYes();
            boxes.prepend(kDeleteQuestion);
        }
        c.yes ? messages.answerYes() : messages.answerNo();

        deleting ? editor.cmdEliminaClick() : editor.cmdSalvaClick();

        if (c.yes)
            boxes << c.done;
        EXPECT_EQ(messages.texts(), boxes);
        EXPECT_EQ(messages.kinds().mid(0, deleting ? 2 : 1),
                  QList<MessageKind>(deleting ? 2 : 1, MessageKind::Confirmation));
        // Enter keeps the other copy's card; the delete question keeps its Yes.
        for (const ScriptedMessages::Shown &box : messages.shown()) {
            if (box.kind == MessageKind::Confirmation) {
                EXPECT_EQ(box.byDefault, box.text == kDeleteQuestion ? DefaultAnswer::Yes : DefaultAnswer::No)
                    << box.text.toStdString();
            }
        }
        EXPECT_EQ(caseFolder.read(kArchive), Archive(1) + c.cardAfter + Record("C3", "Nome 3"));
        if (c.yes) {
            EXPECT_EQ(editor.card(), c.shownAfter);
        } else {
            EXPECT_EQ(editor.card(), before);
            EXPECT_EQ(QApplication::focusWidget(), editor.control("txtNome"));
        }

        messages.clear();
        if (!c.yes)
            messages.answerNo();
        editor.cmdSalvaClick();
        EXPECT_EQ(messages.texts(), c.yes ? QStringList{kChangesSaved}
                                          : QStringList{StoredCardQuestion(StoredState::Changed, CardCommand::Save)});
        EXPECT_EQ(caseFolder.read(kArchive), Archive(1) + c.cardAfter + Record("C3", "Nome 3"));
    }
}

// The real boxes: Enter and Esc at the question of a changed card both keep
// the other copy's card, for Save and for Delete, whose own question still
// takes Enter as Yes.
TEST(RecordEditorRealBoxes, EnterAndEscAtTheQuestionOfAChangedCardKeepTheOtherCopysCard)
{
    const QByteArray others = Record("C2", "Altro", "Sì");
    const struct {
        const char *what;
        CardCommand command;
        Qt::Key key;
    } cases[] = {
        {"Save, Enter", CardCommand::Save, Qt::Key_Return},
        {"Save, Esc", CardCommand::Save, Qt::Key_Escape},
        {"Delete, Enter", CardCommand::Delete, Qt::Key_Return},
        {"Delete, Esc", CardCommand::Delete, Qt::Key_Escape},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TempProgramFolder folder;
        folder.write(kArchive, Archive(3));
        SampleEditor editor;
        editor.show();
        editor.cmdPrimoClick();
        editor.cmdAvantiClick();
        editor.set("txtNome", "Mio");
        const QStringList before = editor.card();
        AnotherCopyWrites(2, others);

        // Each box as it comes up: its text and the button Enter presses,
        // then the key (the delete question: Enter).
        QStringList asked;
        QStringList defaults;
        QTimer answering;
        answering.setInterval(10);
        QObject::connect(&answering, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            asked << box->text();
            defaults << (box->defaultButton() == box->button(QMessageBox::No) ? "No" : "Sì");
            QTest::keyClick(box, asked.size() == 1 && c.command == CardCommand::Delete ? Qt::Key_Return : c.key);
        });
        answering.start();
        c.command == CardCommand::Delete ? editor.cmdEliminaClick() : editor.cmdSalvaClick();
        answering.stop();

        const QString question = Messages::displayText(StoredCardQuestion(StoredState::Changed, c.command));
        if (c.command == CardCommand::Delete) {
            EXPECT_EQ(asked, (QStringList{Messages::displayText(kDeleteQuestion), question}));
            EXPECT_EQ(defaults, (QStringList{"Sì", "No"}));
        } else {
            EXPECT_EQ(asked, QStringList{question});
            EXPECT_EQ(defaults, QStringList{"No"});
        }
        EXPECT_EQ(folder.read(kArchive), Archive(1) + others + Record("C3", "Nome 3"));
        EXPECT_EQ(editor.card(), before);
    }
}

// What the window read or wrote last at its card is what it compares with:
// saving right after a load, saving again, saving after its own Delete and
// saving a card it appended never ask, and neither does another copy's
// change of another card.
TEST_F(RecordEditorTest, ACardTheWindowReadOrWroteLastIsSavedWithoutAQuestion)
{
    folder.write(kArchive, Archive(2));
    editor.cmdUltimoClick();
    AnotherCopyWrites(1, Record("C1", "Cambiato altrove"));
    editor.set("txtNome", "Due bis");
    editor.cmdSalvaClick();
    editor.set("txtNome", "Due ter");
    editor.cmdSalvaClick();
    messages.answerYes();
    editor.cmdEliminaClick();
    editor.set("txtNome", "Di nuovo");
    editor.cmdSalvaClick();
    editor.cmdNuovoClick();
    editor.set("txtCodice", "C3");
    editor.set("txtNome", "Tre");
    editor.cmdSalvaClick();
    editor.set("txtNome", "Tre bis");
    editor.cmdSalvaClick();

    EXPECT_EQ(messages.texts(), (QStringList{kChangesSaved, kChangesSaved, kDeleteQuestion, "Scheda svuotata.",
                                             kChangesSaved, kCardInserted, kChangesSaved}));
    EXPECT_EQ(folder.read(kArchive), Record("C1", "Cambiato altrove") + Record(kBlankCardKey, "Di nuovo", "No")
                                         + Record("C3", "Tre bis"));
}

// A Save or Delete of a stored card whose write failed and whose undoing
// failed too leaves its journal, which makes the card the record the
// command meant: the window knows the card as that record, its own work,
// so its next Save writes the card without the question of a card changed
// by another copy.
TEST(RecordEditorFailedSave, ACardAFailedSavesJournalWillMakeIsTheWindowsOwn)
{
    const struct {
        const char *what;
        CardCommand command;
        QByteArray left;  // what the failed command's journal makes of card 2
    } cases[] = {
        {"Save", CardCommand::Save, Record("C2", "Mio")},
        // The blank card keeps the stored name.
        {"Delete", CardCommand::Delete, Record(kBlankCardKey, "Nome 2", "No")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TempProgramFolder folder;
        folder.write(kArchive, Archive(3));
        ScriptedMessages messages;
        // The customer editor tells of a failed Delete as of a failed Save.
        SampleEditor editor(QStringLiteral("TfrmAnagrafica"));
        editor.cmdPrimoClick();
        editor.cmdAvantiClick();
        editor.set("txtNome", "Mio");
        const QStringList before = editor.card();
        const bool deleting = c.command == CardCommand::Delete;
        if (deleting)
            messages.answerYes();
        {
            // The save fails as the record's write and its undoing fail:
            // the archive's error, thrown from inside the save, tells what
            // the journal it leaves makes of the card.
            const RecordFile::SaveWatch previous =
                RecordFile::setSaveWatch([&c](RecordFile::SaveStep step, qsizetype) {
                    if (step == RecordFile::SaveStep::Record)
                        throw ArchiveError(QStringLiteral("write: no room left on the disk"), c.left);
                });
            deleting ? editor.cmdEliminaClick() : editor.cmdSalvaClick();
            RecordFile::setSaveWatch(previous);
        }
        QStringList boxes{ArchiveGuard::Message};
        if (deleting)
            boxes.prepend(kDeleteQuestion);
        EXPECT_EQ(messages.texts(), boxes);
        EXPECT_EQ(messages.kinds().last(), MessageKind::Error);
        EXPECT_EQ(editor.card(), before);

        messages.clear();
        editor.cmdSalvaClick();
        EXPECT_EQ(messages.texts(), QStringList{kChangesSaved});
        EXPECT_EQ(folder.read(kArchive), Archive(1) + Record("C2", "Mio") + Record("C3", "Nome 3"));
    }
}

// A field may have buttons and pictures beside it, and the card buttons of
// its own: Tab visits the buttons in their place, the Enter chain runs
// through the text fields only, and each has its hint.
TEST_F(RecordEditorTest, ButtonsOfTheCardSitBesideTheirFieldAndTakeTabButNotEnter)
{
    QWidget *name = editor.control("txtNome");
    auto *check = editor.findChild<QPushButton *>("btnVerifica");
    auto *picture = editor.findChild<QAbstractButton *>("impElenco");
    auto *calculate = editor.findChild<QPushButton *>("btnCalcola");
    ASSERT_TRUE(check && picture && calculate);

    // Beside the name, on its line, in order.
    const auto box = [&](const QWidget *w) { return QRect(w->mapTo(&editor, QPoint(0, 0)), w->size()); };
    for (const QWidget *w : {static_cast<QWidget *>(check), static_cast<QWidget *>(picture)}) {
        EXPECT_GE(box(w).left(), box(name).right()) << w->objectName().toStdString();
        EXPECT_TRUE(box(w).contains(QPoint(box(w).center().x(), box(name).center().y())))
            << w->objectName().toStdString();
    }
    EXPECT_LT(box(check).left(), box(picture).left());
    EXPECT_GT(box(calculate).top(), box(name).bottom());
    EXPECT_FALSE(picture->icon().isNull());
    EXPECT_EQ(picture->accessibleName(), "Elenco");
    EXPECT_EQ(picture->toolTip(), "Elenco");
    EXPECT_EQ(check->accessibleName(), "Verifica");

    name->setFocus();
    QStringList tabbed;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        tabbed << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(tabbed, (QStringList{"btnVerifica", "btnCalcola", "chkFlag"}));

    name->setFocus();
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), editor.control("txtCodice"));

    const std::pair<QWidget *, const char *> hints[] = {
        {check, "Verifica il nome."},
        {picture, "Importa il nome da un elenco."},
        {calculate, "Calcola il totale."},
        {editor.control("chkFlag"), "Segna la scheda."},
    };
    for (const auto &[target, hint] : hints) {
        QTest::mouseMove(target, target->rect().center());
        EXPECT_EQ(editor.hintLine()->text(), QString::fromUtf8(hint)) << target->objectName().toStdString();
    }

    QStringList clicked;
    for (const char *button : {"btnVerifica", "impElenco", "btnCalcola"})
        editor.onCommand(QString::fromLatin1(button), [&clicked, button] { clicked << button; });
    for (QAbstractButton *button : {static_cast<QAbstractButton *>(check), picture,
                                    static_cast<QAbstractButton *>(calculate)})
        QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicked, (QStringList{"btnVerifica", "impElenco", "btnCalcola"}));
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST(RecordEditorYearly, ShowingAsksForTheYearAndApriOpensItsArchive)
{
    TempProgramFolder folder;
    FixedClock clock(QDate(2024, 3, 15));
    ScriptedMessages messages;
    SampleEditor editor(QStringLiteral("TfrmLavoro"), false, true);
    const auto visible = [&](const char *panel) {
        return editor.findChild<QWidget *>(panel)->isVisible();
    };
    const auto year = [&] { return qobject_cast<QLineEdit *>(editor.control("txtAnno")); };

    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        editor.show();
        editor.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
        EXPECT_TRUE(visible("panAvvio"));
        EXPECT_FALSE(visible("panContainer"));
        EXPECT_EQ(year()->text(), "2024");
        EXPECT_EQ(QApplication::focusWidget(), year());
        EXPECT_EQ(editor.windowTitle(), " Prova");
        EXPECT_EQ(editor.shows, showing);
        EXPECT_EQ(editor.card(), (QStringList{"", "senza nome", "No", "", ""}));

        // Enter moves to "Apri" without opening; a year of other than four
        // characters is refused.
        QTest::keyClick(year(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), editor.findChild<QWidget *>("btnApri"));
        year()->setText("202");
        editor.btnApriClick();
        EXPECT_EQ(messages.texts(), QStringList{"Attenzione: indicare l'anno solare utilizzando quattro cifre."});
        EXPECT_EQ(QApplication::focusWidget(), year());
        EXPECT_TRUE(visible("panAvvio"));

        messages.clear();
        year()->setText("2023");
        QTest::mouseClick(editor.findChild<QPushButton *>("btnApri"), Qt::LeftButton);
        EXPECT_TRUE(messages.shown().isEmpty());
        EXPECT_FALSE(visible("panAvvio"));
        EXPECT_TRUE(visible("panContainer"));
        EXPECT_EQ(editor.windowTitle(), " Prova anno 2023");
        EXPECT_EQ(editor.text("lblFile"), folder.file("2023.prv"));
        EXPECT_EQ(folder.exists("2023.prv"), showing > 1);  // created by the first Save only

        editor.set("txtCodice", "L1");
        editor.set("txtNome", "Lavoro");
        editor.cmdSalvaClick();
        EXPECT_EQ(messages.texts(), QStringList{RecordEditorRules::kCardInserted});
        EXPECT_EQ(folder.read("2023.prv").size(), showing * kLayout.size());
        messages.clear();
        editor.cmdEsciClick();
    }
}

// Editors are all created at start-up; their command pictures are decoded
// and their windows sized only when first shown. The commands and the
// arrows then show the program's pictures, and the window is maximised,
// then and afterwards.
TEST(RecordEditorPictures, TheFirstShowingBringsThePicturesOnAMaximisedWindow)
{
    TempProgramFolder folder;
    SampleEditor editor;
    const std::pair<const char *, const char *> pictures[] = {
        {"cmdNuovo", "nuovo.svg"},       {"cmdEsci", "esci.svg"},     {"cmdPrimo", "primo.svg"},
        {"cmdIndietro", "indietro.svg"}, {"cmdAvanti", "avanti.svg"}, {"cmdUltimo", "ultimo.svg"},
    };
    for (const auto &[name, picture] : pictures)
        EXPECT_TRUE(editor.command(name)->icon().isNull()) << name;

    editor.show();
    for (const auto &[name, picture] : pictures)
        EXPECT_TRUE(ShowsPicture(*editor.command(name), QString::fromLatin1(picture))) << name;
    EXPECT_TRUE(editor.windowState() & Qt::WindowMaximized);

    editor.hide();
    editor.show();
    EXPECT_TRUE(editor.windowState() & Qt::WindowMaximized);
}

// An editor's own check after the table's, the field a new card focuses,
// and a text stored in another form than shown (here the name in capitals):
// the field shows the stored form once the card is in the archive, and only
// then.
TEST(RecordEditorSave, TheEditorsOwnCheckAndTheStoredForm)
{
    class Editor : public RecordEditor {
    public:
        Editor()
            : RecordEditor([] {
                  RecordEditorSpec config = SampleSpec(QStringLiteral("TfrmComputer"));
                  config.newCardField = QStringLiteral("txtNome");
                  config.storedText = [](const QString &control, const QString &shown) {
                      return control == QLatin1String("txtNome") ? shown.toUpper() : shown;
                  };
                  return config;
              }())
        {
        }
        QString text(const QString &name) const { return textOf(control(name)); }
        void set(const QString &name, const QString &value) { setTextOf(control(name), value); }
        int checks = 0;

    protected:
        bool checksCard() override
        {
            ++checks;
            if (text(QStringLiteral("txtNome")) != QLatin1String("no"))
                return true;
            Messages::notice(QStringLiteral("Nome rifiutato."));
            return false;
        }
    };
    TempProgramFolder folder;
    ScriptedMessages messages;
    Editor editor;
    editor.show();
    editor.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    EXPECT_EQ(QApplication::focusWidget(), editor.control("txtNome"));

    // The table's check comes first: the editor's own does not run.
    editor.set("txtNome", "no");
    editor.cmdSalvaClick();
    EXPECT_EQ(editor.checks, 0);
    editor.set("txtCodice", "C1");
    editor.cmdSalvaClick();
    EXPECT_EQ(editor.checks, 1);
    EXPECT_EQ(messages.texts(), (QStringList{"Attenzione: manca il codice.", "Nome rifiutato."}));
    EXPECT_FALSE(folder.exists(kArchive));

    // An archive that cannot be opened: the field stays as typed.
    folder.blockWithFolder(kArchive);
    editor.set("txtNome", "rossi");
    editor.cmdSalvaClick();
    EXPECT_EQ(editor.text("txtNome"), "rossi");
    QDir(folder.path()).rmdir(kArchive);

    messages.clear();
    editor.cmdSalvaClick();
    EXPECT_EQ(messages.texts(), QStringList{kCardInserted});
    EXPECT_EQ(folder.read(kArchive), Record("C1", "ROSSI"));
    EXPECT_EQ(editor.text("txtNome"), "ROSSI");
}

namespace {

// The sample editor with a work area of its own, its fields side by side
// in one row (the code's label last), the flag left out of the layout, and
// the commands on a toolbar with the arrows between Save and Exit.
class WorkAreaEditor : public RecordEditor {
public:
    WorkAreaEditor()
        : RecordEditor([this] {
              RecordEditorSpec config = SampleSpec(QStringLiteral("TfrmComputer"));
              config.commands.clear();
              config.toolbar = {EditorCommand::onToolbar(SharedCommand::Nuovo, 0),
                                EditorCommand::onToolbar(SharedCommand::Salva, 0, "Salva la prova."),
                                EditorCommand::navigation(1),
                                EditorCommand::onToolbar(SharedCommand::Esci, 2)};
              config.hints = {{"cmdPrimo", "Prima prova."}};
              config.workArea = [this](QWidget *area, const CardControls &controls) {
                  laidOut = controls.control("txtNome") && controls.label("txtNome")
                            && controls.beside("btnVerifica") && controls.beside("impElenco");
                  auto *row = new QHBoxLayout(area);
                  auto *panel = new QFrame;
                  panel->setObjectName("panProva");
                  auto *inside = new QHBoxLayout(panel);
                  inside->addWidget(controls.line("txtCodice"));
                  inside->addWidget(controls.label("txtNome"));
                  inside->addWidget(controls.line("txtNome"));
                  inside->addWidget(controls.line("btnCalcola"));
                  inside->addWidget(controls.label("txtCodice"));
                  row->addWidget(panel);
              };
              return config;
          }())
    {
    }

    bool laidOut = false;
};

}  // namespace

TEST(RecordEditorWorkArea, AnEditorsOwnLayoutAndToolbarKeepTheCardsBehaviour)
{
    TempProgramFolder folder;
    ScriptedMessages messages;
    WorkAreaEditor editor;
    editor.show();
    editor.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    EXPECT_TRUE(editor.laidOut);

    // The controls sit in the editor's own panel, found by their names.
    auto *panel = editor.findChild<QFrame *>("panProva");
    ASSERT_NE(panel, nullptr);
    for (const char *name : {"txtCodice", "txtNome", "btnVerifica", "impElenco", "btnCalcola"})
        EXPECT_TRUE(panel->isAncestorOf(editor.control(name))) << name;
    EXPECT_EQ(editor.findChild<QScrollArea *>("panScheda")->widget()->objectName(), "panCard");
    QStringList labels;
    for (const QLabel *label : panel->findChildren<QLabel *>())
        labels << label->text() + u'>' + (label->buddy() ? label->buddy()->objectName() : QString());
    EXPECT_EQ(labels, (QStringList{"Nome:>txtNome", "Codice:>txtCodice"}));
    // The box the layout left out is still the editor's, out of sight.
    ASSERT_NE(editor.control("chkFlag"), nullptr);
    EXPECT_FALSE(editor.control("chkFlag")->isVisible());

    // The toolbar runs along the top, left to right, with the arrows and the
    // position label in their place; there is no command column.
    const auto box = [&](const char *name) {
        const QWidget *w = editor.findChild<QWidget *>(name);
        EXPECT_NE(w, nullptr) << name;
        return w ? QRect(w->mapTo(&editor, QPoint(0, 0)), w->size()) : QRect();
    };
    QStringList order = {"cmdNuovo", "cmdSalva", "cmdPrimo", "cmdIndietro", "lblPosizione",
                         "cmdAvanti", "cmdUltimo", "cmdEsci"};
    for (qsizetype i = 1; i < order.size(); ++i) {
        EXPECT_LT(box(order[i - 1].toLatin1()).right(), box(order[i].toLatin1()).left()) << order[i].toStdString();
        EXPECT_EQ(box(order[i].toLatin1()).center().y(), box("cmdNuovo").center().y()) << order[i].toStdString();
    }
    EXPECT_LT(box("cmdNuovo").bottom(), box("txtCodice").top());
    EXPECT_FALSE(editor.command("cmdNuovo")->icon().isNull());

    // Hints: the toolbar's own, an arrow's replaced, the shared ones.
    const std::pair<const char *, const char *> hints[] = {
        {"cmdSalva", "Salva la prova."},
        {"cmdPrimo", "Prima prova."},
        {"cmdUltimo", "Visualizza l'ultima scheda in archivio."},
        {"cmdNuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
    };
    for (const auto &[name, hint] : hints) {
        QWidget *target = editor.command(QString::fromLatin1(name));
        QTest::mouseMove(target, target->rect().center());
        EXPECT_EQ(editor.hintLine()->text(), QString::fromUtf8(hint)) << name;
        EXPECT_EQ(target->toolTip(), QString::fromUtf8(hint)) << name;
    }

    // Enter runs along the card table, not the layout.
    editor.control("txtCodice")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), editor.control("txtNome"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), editor.control("txtCodice"));

    // The toolbar's shared commands run the editor's handlers, the hidden
    // box included in the record.
    RecordEditor::setTextOf(editor.control("txtCodice"), "C1");
    RecordEditor::setTextOf(editor.control("txtNome"), "Uno");
    RecordEditor::setTextOf(editor.control("chkFlag"), "Sì");
    QTest::mouseClick(editor.command("cmdSalva"), Qt::LeftButton);
    EXPECT_EQ(folder.read(kArchive), Record("C1", "Uno", "Sì"));
    EXPECT_EQ(editor.positionLabel()->text(), "1");
    QTest::mouseClick(editor.command("cmdNuovo"), Qt::LeftButton);
    EXPECT_EQ(editor.positionLabel()->text(), "");
    QTest::mouseClick(editor.command("cmdPrimo"), Qt::LeftButton);
    EXPECT_EQ(RecordEditor::textOf(editor.control("txtNome")), "Uno");
}

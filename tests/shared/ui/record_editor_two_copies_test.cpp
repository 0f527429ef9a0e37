// Two copies of the program on one program folder, as two workstations run
// it from a shared folder: every record editor asks before it writes over a
// card the other copy changed since it was shown, whether browsing, its own
// Save or its finder showed it; the item picker's unload counts as such a
// change for the warehouse editor; and two editors numbering new cards of
// one year never store one number twice.

#include "app/ui/Avvio.h"
#include "computers/ui/Computer.h"
#include "computers/ui/TrovaComputer.h"
#include "contracts/ui/Contratti.h"
#include "contracts/ui/TrovaContratti.h"
#include "customers/ui/Anagrafica.h"
#include "customers/ui/TrovaClienti.h"
#include "documents/core/SchedaDocumento.h"
#include "documents/ui/Preventivi.h"
#include "documents/ui/TrovaPreventivi.h"
#include "invoices/ui/Fatture.h"
#include "invoices/ui/TrovaFatture.h"
#include "receipts/ui/Ricevute.h"
#include "receipts/ui/TrovaRicevute.h"
#include "shared/core/IniFile.h"
#include "shared/core/ListLines.h"
#include "shared/core/Numbering.h"
#include "shared/core/RecordEditorRules.h"
#include "shared/core/RecordFile.h"
#include "shared/ui/Forms.h"
#include "shared/ui/RecordEditor.h"
#include "warehouse/core/SchedaArticolo.h"
#include "warehouse/ui/Magazzino.h"
#include "warehouse/ui/TrovaMagazzino.h"
#include "worksheets/core/SchedaLavoro.h"
#include "worksheets/ui/Lavoro.h"
#include "worksheets/ui/TrovaLavoro.h"

#include "support/FixedClock.h"
#include "support/ScriptedMessages.h"
#include "support/SearchedFinder.h"
#include "support/TempProgramFolder.h"

#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace RecordEditorRules;

namespace {

// The eight editors as the program's global windows, over an empty program
// folder, on a fixed day.
class TwoCopies : public ::testing::Test {
protected:
    TwoCopies() : clock(QDate(2026, 3, 5), QTime(9, 0)) {}

    void SetUp() override
    {
        Forms::createGlobal(frmAvvio);
        Forms::createGlobal(frmComputer);
        Forms::createGlobal(frmAnagrafica);
        Forms::createGlobal(frmMagazzino);
        Forms::createGlobal(frmLavoro);
        Forms::createGlobal(frmPreventivi);
        Forms::createGlobal(frmFatture);
        Forms::createGlobal(frmRicevute);
        Forms::createGlobal(frmContratti);
    }
    void TearDown() override { Forms::destroyGlobals(); }

    FixedClock clock;
    ScriptedMessages messages;
};

QString TextOf(const RecordEditor &editor, const QString &name)
{
    return RecordEditor::textOf(editor.control(name));
}

void SetText(const RecordEditor &editor, const QString &name, const QString &text)
{
    RecordEditor::setTextOf(editor.control(name), text);
}

// Everything the card shows, in record order, and its number.
QStringList Card(const RecordEditor &editor)
{
    QStringList shown;
    for (const QString &name : editor.config().controls)
        shown << TextOf(editor, name);
    return shown << editor.positionLabel()->text();
}

// The editor shown as the start menu shows it, its year opened when it
// works on yearly archives.
RecordEditor &Shown(const char *global)
{
    auto &editor = *static_cast<RecordEditor *>(Forms::global(QString::fromLatin1(global)));
    editor.show();
    editor.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&editor));
    if (editor.config().yearly) {
        SetText(editor, QStringLiteral("txtAnno"), QStringLiteral("2014"));
        editor.btnApriClick();
    }
    return editor;
}

// Another copy of the program writes `text` into the field shown by
// `control` of card 1 of the editor's archive, with its own record file.
void AnotherCopyChanges(const RecordEditor &editor, const QString &archive, const QString &control,
                        const QString &text)
{
    const RecordEditorSpec &table = editor.config();
    const FieldSlot slot = table.fieldSlots.at(std::size_t(table.controls.indexOf(control)));
    RecordFile other(archive, table.recordSize);
    other.update(0, [&](const QByteArray &stored) -> std::optional<QByteArray> {
        QByteArray changed = stored;
        RecordField::store(changed.data(), slot, text);
        return changed;
    });
    other.close();
}

template <class Finder>
std::function<std::unique_ptr<ListWindow>()> FinderOf(const char *key)
{
    return [key] { return std::unique_ptr<ListWindow>(SearchedFinder<Finder>(QString::fromLatin1(key))); };
}

struct EditorCase {
    const char *global;
    const char *archive;
    QList<std::pair<QString, QString>> filled;  // over a new card, what Save needs
    QString changed;                            // the field another copy changes
    std::function<std::unique_ptr<ListWindow>()> finder;  // searched with the editor's key
    QString deleteCommand;                      // empty: the editor does not delete
    // Typed before a Save answered No, where Save works out fields from
    // them (totals, hours left, a rounded stock) before it writes.
    QList<std::pair<QString, QString>> typed = {};
};

// A document row typed, its amount and the totals not worked out yet.
const QList<std::pair<QString, QString>> kRow = {{"txtQuant01", "2"}, {"txtPrezzo01", "10,00"}};

const std::vector<EditorCase> &Editors()
{
    static const std::vector<EditorCase> editors = {
        {"frmComputer", "Computer.pro",
         {{"txtCodice", "PC-1"}, {"txtPrezzo", "499,00"}, {"txtMarca", "Acme"}, {"txtModello", "Uno"}},
         "txtNote", FinderOf<TfrmTrovaComputer>("computer"), {}},
        {"frmAnagrafica", "Clienti.pro", {{"txtCodCliente", "C001"}, {"txtCliente", "Rossi Mario"}}, "txtNote",
         FinderOf<TfrmTrovaClienti>("anagrafica"), "cmdElimina"},
        {"frmMagazzino", "Magazzino.pro", {{"txtCodice", "ART-1"}, {"txtGiacenza", "5"}}, "txtNote",
         FinderOf<TfrmTrovaMagazzino>("magazzino"), "cmdElimina", {{"txtGiacenza", "5,6"}}},
        {"frmLavoro", "2014.lav", {{"txtCliente", "Rossi Mario"}}, "txtGuasto", FinderOf<TfrmTrovaLavoro>("Lavoro"),
         {}},
        {"frmPreventivi", "2014.pre", {{"txtCliente", "Rossi Mario"}}, "txtNote",
         FinderOf<TfrmTrovaPreventivi>("preventivi"), {}, kRow},
        {"frmFatture", "2014.fat", {{"txtCliente", "Rossi Mario"}}, "txtNote", FinderOf<TfrmTrovaFatture>("fatture"),
         {}, kRow},
        {"frmRicevute", "2014.ric", {{"txtCliente", "Rossi Mario"}}, "txtNote",
         FinderOf<TfrmTrovaRicevute>("ricevute"), {}, kRow},
        {"frmContratti", "Contratti_Assistenza.pro",
         {{"txtLuogo", "Forlì"},
          {"txtCliente", "Rossi Mario"},
          {"txtDitta", "Tecno Service"},
          {"txtData", "01/03/2026"},
          {"txtScadenza", "28/02/2027"}},
         "txtNote", FinderOf<TfrmTrovaContratti>("contratti"), "cmdCancella", {{"txtLavorate", "3"}}},
    };
    return editors;
}

// A new card with what Save needs, stored by the window as the archive's
// first card.
void StoreNewCard(RecordEditor &editor, const EditorCase &c, ScriptedMessages &messages)
{
    editor.cmdNuovoClick();
    for (const auto &[control, text] : c.filled)
        SetText(editor, control, text);
    messages.clear();
    editor.cmdSalvaClick();
    ASSERT_EQ(messages.texts(), QStringList{kCardInserted});
}

}  // namespace

// In every editor: a card the window saved, changed by another copy, is not
// written over by Save or deleted without a question, and No keeps the
// other copy's card byte for byte and the window as it was; the card the
// editor's finder loaded, changed by another copy after, asks the same, and
// Yes writes it.
TEST_F(TwoCopies, EveryEditorAsksBeforeItWritesOverACardChangedSinceItWasShown)
{
    const QString changedQuestion = StoredCardQuestion(StoredState::Changed, CardCommand::Save);
    for (const EditorCase &c : Editors()) {
        SCOPED_TRACE(c.global);
        TempProgramFolder folder;
        RecordEditor &editor = Shown(c.global);
        const QString archive = folder.file(QString::fromLatin1(c.archive));
        ASSERT_NO_FATAL_FAILURE(StoreNewCard(editor, c, messages));
        ASSERT_EQ(editor.positionLabel()->text(), "1");

        AnotherCopyChanges(editor, archive, c.changed, QStringLiteral("Altra copia"));
        const QByteArray others = folder.read(QString::fromLatin1(c.archive));
        SetText(editor, c.changed, QStringLiteral("Questa finestra"));
        for (const auto &[control, text] : c.typed)
            SetText(editor, control, text);
        const QStringList shown = Card(editor);
        messages.clear();
        messages.answerNo();
        editor.cmdSalvaClick();
        EXPECT_EQ(messages.kinds(), QList{MessageKind::Confirmation});
        EXPECT_EQ(messages.texts(), QStringList{changedQuestion});
        EXPECT_EQ(folder.read(QString::fromLatin1(c.archive)), others);
        EXPECT_EQ(Card(editor), shown);

        if (!c.deleteCommand.isEmpty()) {
            messages.clear();
            messages.answerYes();
            messages.answerNo();
            editor.command(c.deleteCommand)->click();
            EXPECT_EQ(messages.texts(),
                      (QStringList{kDeleteQuestion, StoredCardQuestion(StoredState::Changed, CardCommand::Delete)}));
            EXPECT_EQ(folder.read(QString::fromLatin1(c.archive)), others);
            EXPECT_EQ(Card(editor), shown);
        }

        // The finder shows the other copy's card and loads it; changed
        // again by the other copy, it is written over only after a Yes.
        {
            const std::unique_ptr<ListWindow> finder = c.finder();
            ASSERT_EQ(finder->lines().size(), 1);
            finder->selectRow(0);
            finder->lstRecordsDblClick();
        }
        EXPECT_EQ(TextOf(editor, c.changed), "Altra copia");
        EXPECT_EQ(editor.positionLabel()->text(), "1");
        AnotherCopyChanges(editor, archive, c.changed, QStringLiteral("Terza copia"));
        SetText(editor, c.changed, QStringLiteral("Dal finder"));
        messages.clear();
        messages.answerYes();
        editor.cmdSalvaClick();
        EXPECT_EQ(messages.texts(), (QStringList{changedQuestion, kChangesSaved}));
        RecordFile stored(archive, editor.config().recordSize);
        const QByteArray record = stored.read();
        stored.close();
        const RecordEditorSpec &table = editor.config();
        EXPECT_EQ(RecordField::load(record.constData(), table.fieldSlots.at(std::size_t(table.controls.indexOf(c.changed)))),
                  "Dal finder");

        // Its own write is what the window now knows: no question.
        messages.clear();
        editor.cmdSalvaClick();
        EXPECT_EQ(messages.texts(), QStringList{kChangesSaved});
        editor.hide();
    }
}

namespace {

// The record stored at card 1 of the editor's archive, as a list reads it.
ShownRecord StoredCardOne(const RecordEditor &editor, const QString &archive)
{
    RecordFile file(archive, editor.config().recordSize);
    ShownRecord read{file.path(), 1, file.read()};
    file.close();
    return read;
}

// What a list hands back when it loads card 1 as the editor shows it now,
// told as coming from `source`.
ListLines::HandBack HandBackOfCardOne(const char *global, const RecordEditor &editor,
                                      std::optional<ShownRecord> source)
{
    ListLines::HandBack load{QString::fromLatin1(global), {}, std::move(source)};
    for (const QString &control : editor.config().controls)
        load.writes.append({control, TextOf(editor, control)});
    load.writes.append({QStringLiteral("lblPosizione"), QStringLiteral("1")});
    return load;
}

}  // namespace

// In every editor: the card its finder loads, changed by another copy after
// this window last wrote it, is the card the window now knows. Changed and
// saved, it is written once, over that card, without a question. The
// finder's hand-back telling the record it came from is what spares the
// question: a hand-back without it, or telling another card or an older
// record, leaves Save asking.
TEST_F(TwoCopies, ACardTheFinderLoadedIsSavedOnceWithoutAQuestion)
{
    for (const EditorCase &c : Editors()) {
        SCOPED_TRACE(c.global);
        TempProgramFolder folder;
        RecordEditor &editor = Shown(c.global);
        const QString archive = folder.file(QString::fromLatin1(c.archive));
        const RecordEditorSpec &table = editor.config();
        const FieldSlot changedSlot = table.fieldSlots.at(std::size_t(table.controls.indexOf(c.changed)));
        ASSERT_NO_FATAL_FAILURE(StoreNewCard(editor, c, messages));
        const ShownRecord written = StoredCardOne(editor, archive);
        AnotherCopyChanges(editor, archive, c.changed, QStringLiteral("Altra copia"));
        const ShownRecord others = StoredCardOne(editor, archive);

        {
            const std::unique_ptr<ListWindow> finder = c.finder();
            ASSERT_EQ(finder->lines().size(), 1);
            finder->selectRow(0);
            finder->lstRecordsDblClick();
        }
        ASSERT_EQ(TextOf(editor, c.changed), "Altra copia");
        SetText(editor, c.changed, QStringLiteral("Dal finder"));
        messages.clear();
        editor.cmdSalvaClick();
        EXPECT_EQ(messages.kinds(), QList{MessageKind::Information});
        EXPECT_EQ(messages.texts(), QStringList{kChangesSaved});
        QByteArray expected = others.bytes;
        RecordField::store(expected.data(), changedSlot, QStringLiteral("Dal finder"));
        EXPECT_EQ(folder.read(QString::fromLatin1(c.archive)), expected) << "one card, written once";

        // The same card handed back with its source broken: Save asks, and
        // No writes nothing.
        const QByteArray saved = folder.read(QString::fromLatin1(c.archive));
        const struct {
            const char *what;
            std::optional<ShownRecord> source;
            StoredState state;
        } broken[] = {
            {"no source", std::nullopt, StoredState::Unknown},
            {"another card", ShownRecord{written.archive, 2, saved}, StoredState::Unknown},
            {"another archive", ShownRecord{written.archive + u'x', 1, saved}, StoredState::Unknown},
            {"an older record", written, StoredState::Changed},
        };
        for (const auto &b : broken) {
            SCOPED_TRACE(b.what);
            Forms::handBack(HandBackOfCardOne(c.global, editor, b.source));
            messages.clear();
            messages.answerNo();
            editor.cmdSalvaClick();
            EXPECT_EQ(messages.texts(), QStringList{StoredCardQuestion(b.state, CardCommand::Save)});
            EXPECT_EQ(folder.read(QString::fromLatin1(c.archive)), saved);
        }
        // Told the record as it stands, the window saves without asking.
        Forms::handBack(HandBackOfCardOne(c.global, editor, StoredCardOne(editor, archive)));
        messages.clear();
        editor.cmdSalvaClick();
        EXPECT_EQ(messages.texts(), QStringList{kChangesSaved});
        EXPECT_EQ(folder.read(QString::fromLatin1(c.archive)), saved);
        editor.hide();
    }
}

// A warehouse card left open while the item picker of another copy unloads
// that item: Save asks, and No keeps the stock the other copy left.
TEST_F(TwoCopies, TheWarehouseCardSavedAfterAnotherCopysUnloadAsks)
{
    TempProgramFolder folder;
    TSchedaArticolo item = TSchedaArticolo::blank();
    item.Codice = QStringLiteral("ART-1");
    item.Descrizione = QStringLiteral("Mouse ottico");
    item.Giacenza = QStringLiteral("5");
    folder.write(TSchedaArticolo::FileName, item.toRecord());
    RecordEditor &editor = Shown("frmMagazzino");
    editor.cmdPrimoClick();
    ASSERT_EQ(TextOf(editor, "txtGiacenza"), "5");
    SetText(editor, QStringLiteral("txtNote"), QStringLiteral("Scaffale A"));
    const QStringList shown = Card(editor);

    QProcess otherCopy;
    otherCopy.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    otherCopy.start(ITEM_UNLOADER, {folder.path(), "ART-1", "1"});
    ASSERT_TRUE(otherCopy.waitForFinished(60'000));
    ASSERT_EQ(otherCopy.exitCode(), 0) << "the other copy did not unload";
    const QByteArray unloaded = folder.read(TSchedaArticolo::FileName);
    ASSERT_EQ(TSchedaArticolo::fromRecord(unloaded).Giacenza, "4");

    messages.clear();
    messages.answerNo();
    editor.cmdSalvaClick();
    EXPECT_EQ(messages.texts(), QStringList{StoredCardQuestion(StoredState::Changed, CardCommand::Save)});
    EXPECT_EQ(folder.read(TSchedaArticolo::FileName), unloaded);
    EXPECT_EQ(Card(editor), shown);

    // Shown again as it stands, the card saves without a question.
    editor.cmdPrimoClick();
    EXPECT_EQ(TextOf(editor, "txtGiacenza"), "4");
    messages.clear();
    editor.cmdSalvaClick();
    EXPECT_EQ(messages.texts(), QStringList{kChangesSaved});
    EXPECT_EQ(TSchedaArticolo::fromRecord(folder.read(TSchedaArticolo::FileName)).Giacenza, "4");
}

namespace {

// One copy's editor of a yearly archive: a window of its own, not the
// program's global one, so that two can stand side by side as two
// workstations.
struct NumberedEditor {
    const char *what;
    std::function<std::unique_ptr<RecordEditor>()> open;
    QString archive;
    QString numberField;
    QString section;  // the numbering section of the settings file
};

template <class Editor>
std::function<std::unique_ptr<RecordEditor>()> Opened()
{
    return [] {
        auto editor = std::make_unique<Editor>();
        editor->show();
        SetText(*editor, QStringLiteral("txtAnno"), QStringLiteral("2014"));
        editor->btnApriClick();
        return std::unique_ptr<RecordEditor>(std::move(editor));
    };
}

// A record of the editor's archive holding only a number.
QByteArray NumberedRecord(const RecordEditor &editor, const QString &numberField, const QString &number)
{
    const RecordEditorSpec &table = editor.config();
    QByteArray record(table.recordSize, '\0');
    RecordField::store(record.data(), table.fieldSlots.at(std::size_t(table.controls.indexOf(numberField))), number);
    return record;
}

QString StoredNumber(const NumberedEditor &editor, const QByteArray &record)
{
    return editor.numberField == u"txtNumScheda" ? TSchedaLavoro::fromRecord(record).NumScheda
                                                  : TSchedaDocumento::fromRecord(record).NumFatt;
}

}  // namespace

// Two copies of an editor both press New on one year's archive holding one
// card, which gives both the same number; both save. The second to save
// stores the next number, shows it, and says so in one box; a number typed
// over New's, even one in use, is stored as typed; where the settings ask
// for the year after the number, the number taken again has it too.
TEST_F(TwoCopies, TwoCopiesPressingNewTogetherStoreTwoNumbers)
{
    const NumberedEditor editors[] = {
        {"quotes", Opened<TfrmPreventivi>(), "2014.pre", "txtNumFatt", "Numerazione Preventivi"},
        {"invoices", Opened<TfrmFatture>(), "2014.fat", "txtNumFatt", "Numerazione Fatture"},
        {"receipts", Opened<TfrmRicevute>(), "2014.ric", "txtNumFatt", "Numerazione Ricevute"},
        {"work sheets", Opened<TfrmLavoro>(), "2014.lav", "txtNumScheda", "Numerazione Schede Lavoro"},
    };
    struct Case {
        const char *what;
        bool withYear;
        const char *typed;  // by the second copy over New's number; nothing: kept
        const char *first, *second;  // the numbers stored
        bool renumbered;
    };
    const Case cases[] = {
        {"both keep New's number", false, nullptr, "12", "13", true},
        {"both keep New's number, with the year", true, nullptr, "12/2014", "13/2014", true},
        {"the second types the number of the card stored", false, "11", "12", "11", false},
        {"the second types another number", false, "20", "12", "20", false},
    };
    for (const NumberedEditor &kind : editors) {
        for (const Case &c : cases) {
            const bool documents = kind.numberField == u"txtNumFatt";
            if (c.withYear && !documents)
                continue;  // no year follows a work sheet's number
            SCOPED_TRACE(std::string(kind.what) + ": " + c.what);
            TempProgramFolder folder;
            IniFile settings = IniFile::open(folder.file(Numbering::SettingsFile));
            settings.setValue(kind.section, Numbering::StartKey, QStringLiteral("11"));
            if (c.withYear)
                settings.setValue(kind.section, Numbering::YearKey, QStringLiteral("Sì"));
            ASSERT_TRUE(settings.save());

            std::unique_ptr<RecordEditor> copies[] = {kind.open(), kind.open()};
            const QByteArray stored = NumberedRecord(*copies[0], kind.numberField, "11");
            folder.write(kind.archive, stored);
            for (auto &copy : copies) {
                copy->cmdNuovoClick();
                EXPECT_EQ(TextOf(*copy, kind.numberField), QString::fromLatin1(c.first));
                SetText(*copy, QStringLiteral("txtCliente"), QStringLiteral("Rossi Mario"));
            }
            if (c.typed)
                SetText(*copies[1], kind.numberField, QString::fromLatin1(c.typed));

            messages.clear();
            copies[0]->cmdSalvaClick();
            copies[1]->cmdSalvaClick();

            const QString second = QString::fromLatin1(c.second);
            EXPECT_EQ(messages.kinds(), (QList{MessageKind::Information, MessageKind::Information}));
            EXPECT_EQ(messages.texts(),
                      (QStringList{kCardInserted, c.renumbered ? NumberTakenAgain(second, QString::fromLatin1(c.first))
                                                               : kCardInserted}));
            EXPECT_EQ(TextOf(*copies[0], kind.numberField), QString::fromLatin1(c.first));
            EXPECT_EQ(TextOf(*copies[1], kind.numberField), second);
            EXPECT_EQ(copies[0]->positionLabel()->text(), "2");
            EXPECT_EQ(copies[1]->positionLabel()->text(), "3");
            const qsizetype size = copies[0]->config().recordSize;
            const QByteArray archive = folder.read(kind.archive);
            ASSERT_EQ(archive.size(), 3 * size);
            EXPECT_EQ(archive.left(size), stored);
            EXPECT_EQ(StoredNumber(kind, archive.mid(size, size)), QString::fromLatin1(c.first));
            EXPECT_EQ(StoredNumber(kind, archive.mid(2 * size)), second);
        }
    }
}

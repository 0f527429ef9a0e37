// The shop's own data in the settings file, as the quote, invoice, receipt
// and work sheet editors keep them: a key is stored on closing only when
// the user gave its field a text since the window was shown, never because
// an old card showed another.

#include "contracts/core/SchedaContratto.h"
#include "contracts/ui/Contratti.h"
#include "invoices/ui/Fatture.h"
#include "shared/core/IniFile.h"
#include "shared/core/Numbering.h"
#include "shared/core/RecordFile.h"
#include "shared/core/RecordLayout.h"
#include "shared/core/WholeFile.h"
#include "shared/ui/Forms.h"
#include "shared/ui/Logo.h"
#include "shared/ui/Numerazione.h"
#include "shared/ui/RecordEditor.h"
#include "shared/ui/SettingsOnClose.h"

#include "support/AnotherCopysLock.h"
#include "support/QStringPrinter.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedModalRunner.h"
#include "support/TempProgramFolder.h"
#include "support/YearlyEditors.h"

#include <QAbstractButton>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMap>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

const QString kSettings = u"Tecnodesk.ini"_s;

// The settings as another program left them: no byte-order mark, CR LF
// line ends. Any rewrite of the file shows.
const QByteArray kShown = "[Numerazione Preventivi]\r\nInizio=1\r\n\r\n"
                          "[Ditta Emittente]\r\nNome=Negozio\r\nIndirizzo=Via Nuova 1\r\nCAP=47121\r\n"
                          "Comune=Forli\r\nProvincia=FC\r\nPartita IVA=01234567890\r\n"
                          "Codice Fiscale=NGZNVS80A01D704X\r\nCampo Libero 1=Tel. 0543 1\r\n"
                          "Campo Libero 2=www.negozio.it\r\nPagamento=Contanti\r\nBanca Appoggio=Banca Nuova\r\n"
                          "Iban=IT11N\r\nAliquota Iva=22\r\n";

// A card stored years ago, with the shop's data of then.
const QMap<QString, QString> kOldCard = {
    {"txtDitta", "Vecchia Ditta"},    {"txtViaDitta", "Via Vecchia 9"},     {"txtCapDitta", "40100"},
    {"txtCittaDitta", "Bologna"},     {"txtProvDitta", "BO"},               {"txtIvaDitta", "11111111111"},
    {"txtCodFiscDitta", "VCCDTT80A01A944X"}, {"txtLibero01", "Vecchio telefono"},
    {"txtLibero02", "Vecchio sito"},  {"txtPagamento", "Vecchio pagamento"}, {"txtBanca", "Vecchia banca"},
    {"txtIban", "IT00V"},             {"txtPercIva", "20"},                 {"txtCliente", "Bianchi"},
    {"txtNumFatt", "1"},              {"txtNumScheda", "1"},                {"txtData", "01/02/2024"},
    {"txtLuogo", "Bologna"},
};

// The shop's data as another copy stores them while an editor is open.
const QMap<QString, QString> kNewShop = {
    {"Nome", "Negozio Nuovo"},     {"Indirizzo", "Via Roma 2"},        {"CAP", "47522"},
    {"Comune", "Cesena"},          {"Provincia", "FC"},                {"Partita IVA", "09876543210"},
    {"Codice Fiscale", "NGZNVS80A01C573X"}, {"Campo Libero 1", "Tel. 0547 2"},
    {"Campo Libero 2", "www.negozio.com"}, {"Pagamento", "Bonifico"}, {"Banca Appoggio", "Banca Seconda"},
    {"Iban", "IT22X"},             {"Aliquota Iva", "21"},             {"Nome Ditta", "Tecnoservice Nuova"},
    {"Luogo Stipula", "Cesena"},
};

// The editor's archive holding that one card.
QByteArray OldArchive(const RecordEditor &editor)
{
    const RecordEditorSpec &table = editor.config();
    QByteArray record(table.recordSize, '\0');
    for (std::size_t i = 0; i < table.fieldSlots.size(); ++i)
        RecordField::store(record.data(), table.fieldSlots[i], kOldCard.value(table.controls.value(qsizetype(i))));
    return record;
}

// Types into a field as a person does: the keys reach the field through its
// own rules.
void Type(RecordEditor &editor, const QString &name, const QString &keys)
{
    QWidget *field = editor.control(name);
    field->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(field, keys);
}

// Types a new text over the whole field.
void TypeOver(RecordEditor &editor, const QString &name, const QString &text)
{
    RecordEditor::setTextOf(editor.control(name), QString());
    Type(editor, name, text);
}

void Click(RecordEditor &editor, const char *button)
{
    editor.findChild<QAbstractButton *>(QString::fromLatin1(button))->click();
}

// What "Cancella" stores: the nine keys of the shop itself empty, the
// payment terms and what follows them untouched.
QList<std::pair<QString, QString>> ShopDataEmptied()
{
    QList<std::pair<QString, QString>> keys;
    for (const char *key : {"Nome", "Indirizzo", "CAP", "Comune", "Provincia", "Partita IVA", "Codice Fiscale",
                            "Campo Libero 1", "Campo Libero 2"})
        keys.append({QString::fromLatin1(key), QString()});
    return keys;
}

class ShopDefaultsTest : public ::testing::Test {
protected:
    // Shows the global editor `global` on the year of its old card, from
    // the settings kShown.
    RecordEditor &show(const char *global)
    {
        folder.write(kSettings, kShown);
        auto &editor = *static_cast<RecordEditor *>(Forms::global(QString::fromLatin1(global)));
        if (!editor.config().yearly) {
            folder.write(TSchedaContratto::FileName, OldArchive(editor));
            editor.show();
            editor.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&editor));
            editor.resize(1024, 768);
            return editor;
        }
        folder.write(u"2024"_s + editor.config().yearly->extension, OldArchive(editor));
        return ShowWithYearOpen(global, u"2024"_s, QSize(1024, 768));
    }

    // Another copy of the program stores a new issuer name while the
    // editor `global` is open: here another of the four editors, which
    // shares the name, typed into and closed.
    void anotherCopyStoresAName(const char *global)
    {
        const char *other = QByteArray(global) == "frmLavoro" ? "frmRicevute" : "frmLavoro";
        RecordEditor &copy = ShowWithYearOpen(other, u"2023"_s, QSize(1024, 768));
        TypeOver(copy, u"txtDitta"_s, u"Ditta dell'altra copia"_s);
        copy.cmdEsciClick();
        EXPECT_EQ(IniFile::open(folder.file(kSettings)).value(u"Ditta Emittente"_s, u"Nome"_s),
                  u"Ditta dell'altra copia"_s);
    }

    TempProgramFolder folder;
    ScriptedMessages messages;
    YearlyEditorGlobals globals;
    TfrmContratti *contracts = Forms::createGlobal(frmContratti);
};

const char *const kEditors[] = {"frmPreventivi", "frmFatture", "frmRicevute", "frmLavoro"};
// Every editor with shop defaults: the four of the issuing shop, and the
// contracts' with the provider and the place.
const char *const kEditorsWithShopData[] = {"frmPreventivi", "frmFatture", "frmRicevute", "frmLavoro",
                                            "frmContratti"};

}  // namespace

// What the user does between showing and closing an editor, and the keys
// that closing stores; the others keep their bytes, as they are in the file
// at that moment (another copy may have written it since).
TEST_F(ShopDefaultsTest, OnlyWhatTheUserGaveIsStored)
{
    struct Case {
        const char *what;
        std::function<void(RecordEditor &editor, const char *global)> user;
        QList<std::pair<QString, QString>> stored;  // empty: the file is not written
    };
    const Case cases[] = {
        {"browsing old cards, New, saving an old card",
         [](RecordEditor &editor, const char *) {
             editor.cmdPrimoClick();
             editor.cmdNuovoClick();
             editor.cmdUltimoClick();
             editor.cmdSalvaClick();
             editor.cmdAvantiClick();
         },
         {}},
        {"a new free line typed, then an old card",
         [](RecordEditor &editor, const char *) {
             TypeOver(editor, u"txtLibero02"_s, u"www.negozio.com"_s);
             editor.cmdPrimoClick();
         },
         {{u"Campo Libero 2"_s, u"www.negozio.com"_s}}},
        {"an old card, its free line corrected and saved, then New",
         [](RecordEditor &editor, const char *) {
             editor.cmdPrimoClick();
             Type(editor, u"txtLibero02"_s, u"Nuovo "_s);
             editor.cmdSalvaClick();
             editor.cmdNuovoClick();
         },
         {{u"Campo Libero 2"_s, u"Nuovo Vecchio sito"_s}}},
        {"the province typed in small letters becomes capitals by its rule; the card shows another",
         [](RecordEditor &editor, const char *) {
             TypeOver(editor, u"txtProvDitta"_s, u" rn"_s);
             EXPECT_EQ(RecordEditor::textOf(editor.control(u"txtProvDitta"_s)), u"RN"_s);
             editor.cmdUltimoClick();
         },
         {{u"Provincia"_s, u"RN"_s}}},
        {"a free line typed, then changed back",
         [](RecordEditor &editor, const char *) {
             Type(editor, u"txtLibero01"_s, u"X"_s);
             QTest::keyClick(editor.control(u"txtLibero01"_s), Qt::Key_Backspace);
             editor.cmdPrimoClick();
         },
         {}},
        {"the issuer emptied with Cancella, then an old card",
         [](RecordEditor &editor, const char *) {
             Click(editor, "btnCancDitta");
             editor.cmdPrimoClick();
         },
         ShopDataEmptied()},
        {"the issuer emptied with Cancella, then a name typed",
         [](RecordEditor &editor, const char *) {
             Click(editor, "btnCancDitta");
             Type(editor, u"txtDitta"_s, u"Ditta Nuova"_s);
             editor.cmdUltimoClick();
         },
         ShopDataEmptied() << std::pair{u"Nome"_s, u"Ditta Nuova"_s}},
        {"a logo chosen: it is a file of its own, written when applied",
         [this](RecordEditor &editor, const char *) {
             ScriptedModalRunner modal;
             modal.then([](QWidget &shown) { static_cast<TfrmLogo &>(shown).btnApplicaClick(); });
             Click(editor, "btnLogo");
             EXPECT_EQ(modal.shownClasses(), QStringList{u"TfrmLogo"_s});
             EXPECT_TRUE(folder.exists(u"Logo.bmp"_s));
             editor.cmdPrimoClick();
         },
         {}},
        {"another copy stores a name meanwhile, this one only browses",
         [this](RecordEditor &editor, const char *global) {
             anotherCopyStoresAName(global);
             editor.cmdPrimoClick();
         },
         {}},
        {"another copy stores a name meanwhile, this one a free line",
         [this](RecordEditor &editor, const char *global) {
             TypeOver(editor, u"txtLibero02"_s, u"www.negozio.com"_s);
             anotherCopyStoresAName(global);
             editor.cmdPrimoClick();
         },
         {{u"Campo Libero 2"_s, u"www.negozio.com"_s}}},
    };
    for (const char *global : kEditors) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(global) + ": " + c.what);
            RecordEditor &editor = show(global);
            EXPECT_EQ(RecordEditor::textOf(editor.control(u"txtLibero02"_s)), u"www.negozio.it"_s);
            QFile::remove(folder.file(u"Logo.bmp"_s));
            c.user(editor, global);
            const QByteArray beforeClosing = folder.read(kSettings);
            messages.clear();

            editor.cmdEsciClick();

            EXPECT_TRUE(messages.shown().isEmpty());
            if (c.stored.isEmpty()) {
                EXPECT_EQ(folder.read(kSettings), beforeClosing);
            } else {
                IniFile expected = IniFile::parse(beforeClosing);
                for (const auto &[key, value] : c.stored)
                    expected.setValue(u"Ditta Emittente"_s, key, value);
                EXPECT_EQ(folder.read(kSettings).toStdString(), expected.toBytes().toStdString());
            }
        }
    }
}

// A settings file that cannot be written (a folder stands in its place) is
// told on closing when there is something to store, in the settings
// warning; a close that stores nothing says nothing.
TEST_F(ShopDefaultsTest, AFailedWriteIsToldWhenSomethingWasToBeStored)
{
    for (const char *global : kEditors) {
        for (const bool typed : {false, true}) {
            SCOPED_TRACE(std::string(global) + (typed ? ": typed" : ": browsed"));
            RecordEditor &editor = show(global);
            QFile::remove(folder.file(kSettings));
            folder.blockWithFolder(kSettings);
            if (typed)
                TypeOver(editor, u"txtLibero02"_s, u"www.negozio.com"_s);
            editor.cmdPrimoClick();
            messages.clear();

            editor.cmdEsciClick();

            EXPECT_EQ(messages.texts(),
                      typed ? QStringList{SettingsOnClose::Failure(kSettings)} : QStringList{});
            EXPECT_TRUE(QFileInfo(folder.file(kSettings)).isDir());
            QDir(folder.file(kSettings)).removeRecursively();
        }
    }
}

// New shows the shop's data as the user gave them since the window was
// shown, or else as the settings hold them at that moment (here stored by
// another copy meanwhile): never those of the old card browsed before.
TEST_F(ShopDefaultsTest, NewShowsTheShopsCurrentData)
{
    for (const char *global : kEditorsWithShopData) {
        for (const bool typed : {false, true}) {
            SCOPED_TRACE(std::string(global) + (typed ? ": the name typed" : ": nothing typed"));
            RecordEditor &editor = show(global);
            const ShopDefaultsTable &table = *editor.config().shopDefaults;
            QString typedName;
            if (typed) {
                TypeOver(editor, u"txtDitta"_s, u"ditta digitata"_s);
                typedName = RecordEditor::textOf(editor.control(u"txtDitta"_s));
            }
            IniFile settings = IniFile::open(folder.file(kSettings));
            for (const ShopDefault &entry : table.keys)
                settings.setValue(table.section, entry.key, kNewShop.value(entry.key));
            ASSERT_TRUE(settings.save());

            editor.cmdPrimoClick();
            ASSERT_EQ(RecordEditor::textOf(editor.control(u"txtDitta"_s)), kOldCard.value(u"txtDitta"_s));
            editor.cmdNuovoClick();

            for (const ShopDefault &entry : table.keys) {
                const QString shown = RecordEditor::textOf(editor.control(entry.control));
                if (typed && entry.control == u"txtDitta"_s)
                    EXPECT_EQ(shown, typedName) << entry.control.toStdString();
                else
                    EXPECT_EQ(shown, kNewShop.value(entry.key)) << entry.control.toStdString();
            }
            EXPECT_TRUE(messages.shown().isEmpty());
            editor.cmdEsciClick();
            messages.clear();
        }
    }
}

// Copies of the program on one folder, each a quote editor whose user types
// a key of the shop's data of his own, press Esci at the same moment, round
// after round: each copy reads, changes and writes the settings under their
// lock, so after every round the file holds every copy's key.
TEST_F(ShopDefaultsTest, CopiesClosingAtOneMomentEachKeepTheirKey)
{
    const QStringList controls = {u"txtDitta"_s, u"txtViaDitta"_s, u"txtCittaDitta"_s, u"txtLibero01"_s};
    constexpr int rounds = 25;
    folder.write(kSettings, kShown);
    QProcess copies[4];
    for (qsizetype i = 0; i < controls.size(); ++i) {
        copies[i].setProcessChannelMode(QProcess::ForwardedErrorChannel);
        copies[i].start(SHOP_DATA_CLOSER, {folder.path(), controls[i], u"Copia %1"_s.arg(i), QString::number(rounds)});
    }
    const auto expectLine = [&copies](const QByteArray &line) {
        for (QProcess &copy : copies) {
            while (!copy.canReadLine())
                ASSERT_TRUE(copy.waitForReadyRead(30000)) << "no \"" << line.trimmed().toStdString() << "\"";
            ASSERT_EQ(copy.readLine(), line);
        }
    };
    int lost = 0;
    for (int round = 0; round < rounds; ++round) {
        expectLine("ready\n");
        // Written at once to every copy, not as the event loop gets to it.
        for (QProcess &copy : copies)
            copy.write("go\n");
        for (QProcess &copy : copies)
            copy.waitForBytesWritten(30000);
        expectLine("closed\n");
        const IniFile settings = IniFile::open(folder.file(kSettings));
        for (qsizetype i = 0; i < controls.size(); ++i) {
            const QString key = std::find_if(Issuer::DocumentDefaults().keys.begin(),
                                             Issuer::DocumentDefaults().keys.end(),
                                             [&](const ShopDefault &entry) { return entry.control == controls[i]; })
                                    ->key;
            if (settings.value(Issuer::Section, key) != u"Copia %1 %2"_s.arg(i).arg(round))
                ++lost;
        }
    }
    EXPECT_EQ(lost, 0) << "keys lost of " << rounds * controls.size();
    for (QProcess &copy : copies) {
        copy.closeWriteChannel();
        EXPECT_TRUE(copy.waitForFinished(30000));
        EXPECT_EQ(copy.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(copy.exitCode(), 0);
    }
    // Nothing beside the settings: no lock file, no file of a save left.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{kSettings});
}

namespace {

// Each writer of the settings file: what the user does before it writes
// (with the file still free), the writing itself, the file it leaves from
// kShown, and the warning it gives when another copy keeps the file busy
// (none: it says nothing, having nothing of the user's to lose).
struct SettingsWriter {
    const char *what;
    std::function<void()> prepare;
    std::function<void()> write;
    std::function<void(IniFile &)> written;
    bool warnsWhenBusy;
};

}  // namespace

class SettingsWritersTest : public ShopDefaultsTest {
protected:
    // Opens the numbering window of the invoices, lets `step` use it, and
    // closes it if it is still open.
    void openNumbering(const std::function<void(TfrmNumerazione &)> &step)
    {
        QWidget opener;
        modal.then([&](QWidget &window) { step(static_cast<TfrmNumerazione &>(window)); });
        TfrmNumerazione::showFor(&opener, u"fatture"_s, u"Impostazione inizio numerazione fatture"_s);
    }

    std::vector<SettingsWriter> writers()
    {
        return {
            {"an editor's close with a free line typed",
             [this] {
                 RecordEditor &editor = show("frmFatture");
                 TypeOver(editor, u"txtLibero02"_s, u"www.negozio.com"_s);
             },
             [] { frmFatture->cmdEsciClick(); },
             [](IniFile &settings) { settings.setValue(Issuer::Section, u"Campo Libero 2"_s, u"www.negozio.com"_s); },
             true},
            {"the numbering window's Applica e chiudi",
             [this] { folder.write(kSettings, kShown); },
             [this] {
                 openNumbering([](TfrmNumerazione &window) {
                     window.txtInizio->setText(u"100"_s);
                     window.btnApplicaClick();
                 });
             },
             [](IniFile &settings) {
                 Numbering::Store(Numbering::DocumentWindow(), settings, u"fatture"_s, {u"100"_s, false});
             },
             true},
            {"the numbering window's opening",
             [this] { folder.write(kSettings, kShown); },
             [this] { openNumbering([](TfrmNumerazione &window) { window.close(); }); },
             [](IniFile &) {},
             false},
        };
    }

    ScriptedModalRunner modal;
};

// Another copy holds the settings' lock for a moment, and saves the file
// with a key of its own before letting it go: each writer waits for the
// lock, then writes on the file as the other copy left it.
TEST_F(SettingsWritersTest, WaitForTheLockOfAnotherCopy)
{
    for (const SettingsWriter &writer : writers()) {
        SCOPED_TRACE(writer.what);
        writer.prepare();
        IniFile expected = IniFile::parse(folder.read(kSettings));
        expected.setValue(u"Contratti Assistenza"_s, u"Luogo Stipula"_s, u"Cesena"_s);
        messages.clear();
        AnotherCopysLock other(folder.file(kSettings));
        std::thread saving([this, &other, expected] {
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            EXPECT_TRUE(WholeFile::Replace(folder.file(kSettings), expected.toBytes()));
            other.release();
        });
        QElapsedTimer waited;
        waited.start();

        writer.write();

        const qint64 elapsed = waited.elapsed();
        saving.join();
        EXPECT_GE(elapsed, 350);
        EXPECT_TRUE(messages.shown().isEmpty());
        writer.written(expected);
        EXPECT_EQ(folder.read(kSettings).toStdString(), expected.toBytes().toStdString());
    }
}

// Another copy keeps the settings' lock longer than the program waits: the
// writer says so when it had something of the user's to write, and the file
// keeps every byte.
TEST_F(SettingsWritersTest, ALockNotHadInTimeIsToldAndNothingIsWritten)
{
    const auto usualWait = RecordFile::lockWait();
    RecordFile::setLockWait(std::chrono::milliseconds(200));
    for (const SettingsWriter &writer : writers()) {
        SCOPED_TRACE(writer.what);
        writer.prepare();
        const QByteArray before = folder.read(kSettings);
        messages.clear();
        AnotherCopysLock other(folder.file(kSettings));

        writer.write();

        EXPECT_EQ(messages.texts(), writer.warnsWhenBusy ? QStringList{SettingsOnClose::Busy(kSettings)} : QStringList{});
        EXPECT_EQ(folder.read(kSettings), before);
    }
    RecordFile::setLockWait(usualWait);
}

// Every window that writes a file whole, with the disk failing the sync of
// the new file, or of the folder after the rename, on every kind of disk:
// the window says its own failure text and the old file stays byte for
// byte, so that no failure is told beside a save that took place.

#include "app/ui/Avvio.h"
#include "app/ui/CambiaPassword.h"
#include "app/ui/Password.h"
#include "computers/ui/ExpComputer.h"
#include "contracts/ui/Contratti.h"
#include "contracts/ui/StampaCon.h"
#include "documents/ui/Preventivi.h"
#include "invoices/ui/Fatture.h"
#include "receipts/ui/Ricevute.h"
#include "shared/core/Crypt.h"
#include "shared/core/IniFile.h"
#include "shared/core/PasswordFile.h"
#include "shared/core/ShopDefaults.h"
#include "shared/ui/Forms.h"
#include "shared/ui/Logo.h"
#include "shared/ui/RecordEditor.h"
#include "worksheets/ui/Lavoro.h"

#include "support/FailingSync.h"
#include "support/LinkOwners.h"
#include "support/QStringPrinter.h"
#include "support/RecordingOpener.h"
#include "support/ScriptedMessages.h"
#include "support/SaveSteps.h"
#include "support/SaveWays.h"
#include "support/ScriptedModalRunner.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <sys/stat.h>

namespace {

using namespace Qt::StringLiterals;

const QString kSettingsFailure =
    u"Attenzione: il sistema non permette di salvare le impostazioni nel file Tecnodesk.ini.\n\r\n\r"
    u"Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma."_s;
const QString kPasswordFailure = u"Attenzione: si è verificato un errore durante la procedura di modifica della "
                                 u"password. Si consiglia di reinstallare il software."_s;
const QString kLogoFailure =
    u"Attenzione: il sistema non permette di salvare il logo della Ditta.\n\r\n\r"
    u"Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma."_s;
const QString kDocumentFailure = u"Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                                 u"Accertarsi che il documento non sia già aperto."_s;
const QString kExportFailure = u"Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                               u"Accertarsi che il file di Excel non sia già aperto."_s;

class WholeFileSavesTest : public ::testing::Test {
protected:
    WholeFileSavesTest()
    {
        Forms::createGlobal(frmPassword);
        Forms::createGlobal(frmAvvio);
        Forms::createGlobal(frmCambiaPassword);
        Forms::createGlobal(frmContratti);
        Forms::createGlobal(frmLavoro);
        Forms::createGlobal(frmPreventivi);
        Forms::createGlobal(frmFatture);
        Forms::createGlobal(frmRicevute);
    }
    ~WholeFileSavesTest() override { Forms::destroyGlobals(); }

    // The files beside the saved one that should not be there: temporary
    // files and kept copies.
    QStringList strayFiles() const
    {
        return QDir(folder.path()).entryList(QStringList{u".*"_s}, QDir::Files | QDir::Hidden);
    }

    TempProgramFolder folder;
    ScriptedMessages messages;
    RecordingOpener opener;
};

struct Saving {
    const char *what;
    QString file;
    QByteArray old;  // empty: the old file as the program writes it
    std::function<void(ScriptedMessages &)> save;
    MessageKind kind;
    QString failure;
};

// Each window that writes a file whole, as it saves.
std::vector<Saving> Savings()
{
    return {
        {"the contract editor's provider and place, as it closes", u"Tecnodesk.ini"_s,
         "\xEF\xBB\xBF[Contratti Assistenza]\nNome Ditta=Vecchia\nLuogo Stipula=Forlì\n\n",
         [](ScriptedMessages &) {
             frmContratti->show();
             QTest::keyClicks(frmContratti->control(u"txtDitta"_s), u"Nuova "_s);
             frmContratti->cmdEsciClick();
         },
         MessageKind::Warning, kSettingsFailure},
        {"the password change", PasswordFile::FileName, {},
         [](ScriptedMessages &) {
             frmPassword->showWindow();
             frmPassword->btnCambiaPassword->click();
             frmCambiaPassword->txtPasswordOld->setText(u"lampadinerosso"_s);
             frmCambiaPassword->txtPasswordNew->setText(u"nuova"_s);
             frmCambiaPassword->txtConferma->setText(u"nuova"_s);
             frmCambiaPassword->cmdOK->click();
         },
         MessageKind::Notice, kPasswordFailure},
        {"the logo", u"Logo.bmp"_s, "BM old picture",
         [](ScriptedMessages &) {
             ScriptedModalRunner modal;
             modal.then([](QWidget &shown) { static_cast<TfrmLogo &>(shown).btnApplicaClick(); });
             QWidget opener;
             Forms::showFresh<TfrmLogo>(&opener);
         },
         MessageKind::Warning, kLogoFailure},
        {"the contract document", u"Contratto_Assistenza_Tecnica.rtf"_s, "{\\rtf1 vecchio}",
         [](ScriptedMessages &messages) {
             frmContratti->show();
             ScriptedModalRunner modal;
             modal.then([&](QWidget &shown) {
                 messages.answerYes();
                 static_cast<TfrmStampaCon &>(shown).btnStampaClick();
             });
             frmContratti->command(u"cmdStampa"_s)->click();
         },
         MessageKind::Notice, kDocumentFailure},
        {"an export", u"Computer.xls"_s, "<html>esportazione precedente</html>",
         [](ScriptedMessages &messages) {
             TfrmExpComputer window;
             window.show();
             messages.answerYes();
             window.cmdEsportaClick();
         },
         MessageKind::Notice, kExportFailure},
    };
}

TEST_F(WholeFileSavesTest, AFailedSyncIsToldByEachWindowAndKeepsTheOldFile)
{
    for (const SaveWay &way : {kLocalDisk, kSharedFolder, kStick}) {
        const SaveWayTaken taken(way);
        for (const WholeFile::SyncStep step : {WholeFile::SyncStep::File, WholeFile::SyncStep::Folder}) {
            for (const Saving &saving : Savings()) {
                SCOPED_TRACE(std::string(way.what) + ", " + saving.what
                             + (step == WholeFile::SyncStep::File ? ", file sync" : ", folder sync"));
                if (saving.old.isEmpty())
                    ASSERT_TRUE(PasswordFile::write(TCrypt::Encripta(u"LAMPADINEROSSO"_s)));
                else
                    folder.write(saving.file, saving.old);
                const QByteArray old = folder.read(saving.file);
                messages.clear();
                {
                    const FailingSync failing(step);
                    saving.save(messages);
                    EXPECT_TRUE(failing.failed());
                }
                if (messages.shown().isEmpty()) {
                    ADD_FAILURE() << "nothing was said";
                    continue;
                }
                EXPECT_EQ(messages.kinds().last(), saving.kind);
                EXPECT_EQ(messages.texts().last(), saving.failure);
                EXPECT_EQ(messages.texts().count(saving.failure), 1) << "said once";
                EXPECT_EQ(folder.read(saving.file), old);
                EXPECT_EQ(strayFiles(), QStringList{});
                EXPECT_TRUE(opener.targets().isEmpty());
            }
        }
    }
}

// Another account's link at a file's name, in a program folder that is
// sticky and shared for writing (open to everyone, or to its group, new
// files taking the folder's group or not), leading to a file of this
// account's elsewhere: each window says its own failure text, as for a file
// that cannot be written, and the file elsewhere stays byte for byte. (The
// password change is left out: its old password is read through the same
// link, which the program refuses to follow.)
TEST_F(WholeFileSavesTest, AnotherAccountsLinkInAStickyFolderIsToldAsAFileThatCannotBeWritten)
{
    if (!LinkOwners::CanGiveAway())
        GTEST_SKIP() << "only the superuser can give a link to another account";
    for (const mode_t shared : {01777, 01775, 03775}) {
        ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), shared), 0);
        for (const Saving &saving : Savings()) {
            if (saving.old.isEmpty())
                continue;
            SCOPED_TRACE(std::string(saving.what) + ", folder " + QString::number(shared, 8).toStdString());
            const QTemporaryDir elsewhere;
            const QString mine = elsewhere.filePath(u"mio"_s);
            QFile file(mine);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(saving.old) == saving.old.size());
            file.close();
            ASSERT_TRUE(LinkOwners::MakeLink(folder.file(saving.file), mine, LinkOwners::Another));
            messages.clear();
            saving.save(messages);
            EXPECT_EQ(messages.kinds().value(messages.kinds().size() - 1), saving.kind);
            EXPECT_EQ(messages.texts().count(saving.failure), 1) << "said once";
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), saving.old);
            EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                      QStringList{u"mio"_s});
            EXPECT_TRUE(QFileInfo(folder.file(saving.file)).isSymLink());
            EXPECT_EQ(strayFiles(), QStringList{});
            EXPECT_TRUE(opener.targets().isEmpty());
            QFile::remove(folder.file(saving.file));
        }
    }
}

// Each editor that leaves its company data in the settings as it closes
// tells, once, that the settings file could not be written, when the user
// typed what it would store.
TEST_F(WholeFileSavesTest, EveryEditorThatSavesSettingsOnClosingSaysWhenItCannot)
{
    folder.blockWithFolder(u"Tecnodesk.ini"_s);
    const std::pair<const char *, RecordEditor *> editors[] = {
        {"work sheets", frmLavoro},  {"contracts", frmContratti}, {"quotes", frmPreventivi},
        {"invoices", frmFatture},   {"receipts", frmRicevute},
    };
    for (const auto &[what, editor] : editors) {
        SCOPED_TRACE(what);
        editor->show();
        if (editor->config().yearly) {
            RecordEditor::setTextOf(editor->control(u"txtAnno"_s), u"2024"_s);
            editor->btnApriClick();
        }
        QTest::keyClicks(editor->control(u"txtDitta"_s), u"Nuova "_s);
        messages.clear();
        editor->cmdEsciClick();
        EXPECT_FALSE(editor->isVisible());
        EXPECT_EQ(messages.kinds(), QList{MessageKind::Warning});
        EXPECT_EQ(messages.texts(), QStringList{kSettingsFailure});
    }
    EXPECT_TRUE(QFileInfo(folder.file(u"Tecnodesk.ini"_s)).isDir());
}

// Two copies close their quote editors at once. This copy's settings take
// their place, then the other copy reads them and saves its own over them,
// its bank added, and only then does this copy's folder sync fail. The other
// copy's settings stand, with this copy's company name in them, and this
// copy says no failure: its save was overtaken, not lost.
TEST_F(WholeFileSavesTest, ASettingsSaveAnotherCopyOvertookIsNotUndoneNorToldFailed)
{
    const QString path = folder.file(u"Tecnodesk.ini"_s);
    for (const SaveWay &way : kSaveWays) {
        SCOPED_TRACE(way.what);
        const SaveWayTaken taken(way);
        folder.write(u"Tecnodesk.ini"_s, "\xEF\xBB\xBF[Ditta Emittente]\nNome=Vecchia\n\n");
        frmPreventivi->show();
        if (frmPreventivi->config().yearly) {
            RecordEditor::setTextOf(frmPreventivi->control(u"txtAnno"_s), u"2024"_s);
            frmPreventivi->btnApriClick();
        }
        QTest::keyClicks(frmPreventivi->control(u"txtDitta"_s), u"Nuova "_s);
        QByteArray theirs;
        const StepsTold told([&](WholeFile::Step step) {
            if (step != WholeFile::Step::Placed)
                return;
            IniFile settings = IniFile::open(path);
            settings.setValue(Issuer::Section, u"Banca Appoggio"_s, u"Banca dell'altra postazione"_s);
            theirs = settings.toBytes();
            EXPECT_TRUE(AnotherCopySaves(path, theirs));
        });
        messages.clear();
        {
            const FailingSync failing(WholeFile::SyncStep::Folder);
            frmPreventivi->cmdEsciClick();
            EXPECT_TRUE(failing.failed());
        }
        EXPECT_FALSE(frmPreventivi->isVisible());
        EXPECT_EQ(messages.texts(), QStringList{});
        EXPECT_EQ(folder.read(u"Tecnodesk.ini"_s), theirs);
        const IniFile now = IniFile::open(path);
        EXPECT_EQ(now.value(Issuer::Section, u"Banca Appoggio"_s), u"Banca dell'altra postazione"_s);
        EXPECT_NE(now.value(Issuer::Section, u"Nome"_s), u"Vecchia"_s);
        EXPECT_EQ(strayFiles(), QStringList{});
    }
}
}  // namespace

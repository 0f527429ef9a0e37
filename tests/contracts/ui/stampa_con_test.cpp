/*
 * Tests the export of the contract window's fields to an RTF document through the modal
 * TfrmStampaCon window. SetUp fills the global frmContratti from a full contract card, and run()
 * clicks the contract window's print command and drives the modal window in a scripted step.
 * ScriptedMessages answers each question in the order the answers were queued, and RecordingOpener
 * records what would be handed to the desktop. The expected bytes come from
 * ContractDocument::Bytes over the same values, so the tests check which values reach the file,
 * how they are escaped and encoded, and what each answer does to the file and the window.
 */
#include "contracts/core/ContractDocument.h"
#include "contracts/core/SchedaContratto.h"
#include "contracts/ui/Contratti.h"
#include "contracts/ui/StampaCon.h"
#include "shared/ui/Forms.h"
#include "shared/ui/RecordEditor.h"

#include "contracts/ContractCards.h"
#include "support/FixedClock.h"
#include "support/QStringPrinter.h"
#include "support/RecordingOpener.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedModalRunner.h"
#include "support/TempProgramFolder.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The file name the tests read back from the program folder; the export writes it there and
// RecordingOpener receives its quoted full path.
const QString kDocument = QStringLiteral("Contratto_Assistenza_Tecnica.rtf");
// The first question, asked before anything is written; No leaves any earlier document untouched.
const QString kConfirmCreate = QStringLiteral(
    "Questa procedura creerà un documento in formato RTF contenente il Contratto di Assistenza.\r\n\r\n"
    "Si conferma la creazione del file?");
const QString kConfirmOpen = QStringLiteral(
    "Il file del Contratto di Assistenza è stato creato con successo.\r\n\r\nSi vuole aprire il documento?");
// Shown as a notice, not a question, when the document cannot be written; its line breaks are
// "\n\r" pairs, unlike the "\r\n" of the two questions, and the texts are compared exactly.
const QString kFailure = QStringLiteral(
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
    "Accertarsi che il documento non sia già aperto.");

// Each test starts from a shown contract window full of known values, with a fresh temporary
// program folder, a fixed clock, scripted message boxes and a recording opener.
class StampaConTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The window is created as the global the print command reads its fields from, so the
        // export sees exactly what SetUp puts on screen.
        Forms::createGlobal(frmContratti);
        frmContratti->show();
        const TSchedaContratto card = ContractCards::Full();
        // ContractFields and ContractEditorControls are paired by index: field i is written to
        // control i, so both lists must keep the same order and length.
        const QStringList &controls = ContractEditorControls();
        for (std::size_t i = 0; i < ContractFields.size(); ++i)
            RecordEditor::setTextOf(frmContratti->control(controls[qsizetype(i)]), card.*(ContractFields[i].member));
        // Clears whatever the setup produced, so each test's message list holds only its own
        // dialogs.
        messages.clear();
    }
    // Destroys the global windows so the next test's SetUp creates frmContratti again instead of
    // reusing this one.
    void TearDown() override { Forms::destroyGlobals(); }

    void setField(const char *control, const QString &text)
    {
        RecordEditor::setTextOf(frmContratti->control(QString::fromLatin1(control)), text);
    }

    // The document the fields give: the 22 values, trimmed, in the order
    // the document uses them.
    static QByteArray DocumentOf(const TSchedaContratto &card)
    {
        const ContractDocument::Values values = {
            card.Ditta,     card.Cliente,  card.Citta,    card.Prov,      card.Cap,           card.Via,
            card.PartitaIva, card.CodFisc, card.Recapito, card.Email,     card.Hardware,      card.Antivirus,
            card.Sistemi,   card.Software, card.Scadenza, card.Ore,       card.Corrispettivo, card.Pagamento,
            card.Foro,      card.Luogo,    card.Data,     card.Titolare,
        };
        // The expected bytes come from the document builder itself, so these tests check which
        // values reach it and in what order, not the RTF template.
        return ContractDocument::Bytes(values);
    }

    // A fresh window over the editor, shown modally and driven by `step`.
    void run(const std::function<void(TfrmStampaCon &)> &step)
    {
        // The runner takes over the next modal window and runs the queued step on it instead of
        // waiting for a user.
        ScriptedModalRunner modal;
        modal.then([&](QWidget &window) {
            auto &print = static_cast<TfrmStampaCon &>(window);
            step(print);
        });
        // The contract window's print command is what opens the export window; clicking it shows
        // the window modally and runs `step`.
        frmContratti->command("cmdStampa")->click();
        // Exactly one modal window of this class must appear per run, so a second or different
        // window fails the test.
        EXPECT_EQ(modal.shownClasses(), QStringList{"TfrmStampaCon"});
    }

    TempProgramFolder folder;
    // Holds the time the code under test reads at one fixed value for the whole test.
    FixedClock clock{QDate(2026, 3, 10)};
    ScriptedMessages messages;
    RecordingOpener opener;
};

// The document holds the fields as they are on screen, saved or not, each
// value trimmed; Yes to opening hands its quoted path to the desktop and the
// window closes.
TEST_F(StampaConTest, WritesTheFieldsAsShownAndOpensTheDocument)
{
    // Two spaces on each side plus braces and a backslash: the trimmed value must appear with each
    // of the three characters escaped by a backslash.
    setField("txtCliente", "  Verdi {Anna} \\ C.  ");  // typed, not saved
    setField("txtCitta", "Forlì");
    TSchedaContratto expected = ContractCards::Full();
    // The expected card differs from the full one only by the trimmed typed name; the typed city
    // is not set here because the expected document only has to show it in the contains check
    // below.
    expected.Cliente = "Verdi {Anna} \\ C.";
    // Starts true so that the test fails if the step never runs and never records the window's
    // visibility.
    bool openAfterClosing = true;
    // Two Yes answers: one to create the document, one to open it.
    messages.answerYes();
    messages.answerYes();
    run([&](TfrmStampaCon &window) {
        QTest::mouseClick(window.btnStampa, Qt::LeftButton);
        // Read right after the click, while the modal step is still running, to see whether Yes to
        // opening has already closed the window.
        openAfterClosing = window.isVisible();
    });
    EXPECT_EQ(messages.texts(), (QStringList{kConfirmCreate, kConfirmOpen}));
    EXPECT_EQ(messages.kinds(), (QList{MessageKind::Confirmation, MessageKind::Confirmation}));
    const QByteArray document = folder.read(kDocument);
    EXPECT_EQ(document, DocumentOf(expected));
    EXPECT_TRUE(document.contains("Verdi \\{Anna\\} \\\\ C."));
    // The ì of Forlì is written as one byte, not as UTF-8.
    EXPECT_TRUE(document.contains("Forl\xEC"));
    EXPECT_TRUE(document.startsWith("{\\rtf1"));
    EXPECT_TRUE(document.endsWith("}"));
    // The whole document is one line: no CR or LF may appear anywhere in it.
    EXPECT_FALSE(document.contains('\n') || document.contains('\r'));
    // The path is wrapped in double quotes before it is handed over, so a folder with spaces still
    // reaches the desktop as one target.
    EXPECT_EQ(opener.targets(), QStringList{"\"" + folder.file(kDocument) + "\""});
    EXPECT_FALSE(openAfterClosing) << "the window closes once the document is handed over";
    // The export reads the screen only: the contract archive file is never created.
    EXPECT_FALSE(folder.exists(TSchedaContratto::FileName)) << "the archive is not read";
}

// A new, empty card still gives the whole document; No to the first
// question writes nothing, No to the second leaves the new document and the
// window open, and the button asks again.
TEST_F(StampaConTest, TheTwoQuestionsAndAnEmptyCard)
{
    // A stale document whose bytes must stay as they are when the first question is answered No.
    folder.write(kDocument, "{\\rtf1 vecchio}");
    // A new card replaces the full one from SetUp; the three fields below are then emptied so that
    // the expected document is a default card with only Ore and Corrispettivo set.
    frmContratti->cmdNuovoClick();
    setField("txtLuogo", "");
    setField("txtDitta", "");
    setField("txtData", "");
    run([&](TfrmStampaCon &window) {
        // No to the first question: the existing file keeps its old bytes and the window stays
        // open.
        messages.answerNo();
        window.btnStampaClick();
        EXPECT_EQ(folder.read(kDocument), "{\\rtf1 vecchio}");
        EXPECT_TRUE(window.isVisible());

        // Yes then No: the document is written and overwrites the stale one, but not opened, and
        // the window remains for another try.
        messages.answerYes();
        messages.answerNo();
        window.btnStampaClick();
        TSchedaContratto empty;
        // A new card shows Ore as "0" and Corrispettivo as "0,00", so the expected card sets those
        // two and leaves the other twenty values empty.
        empty.Ore = "0";
        empty.Corrispettivo = "0,00";
        EXPECT_EQ(folder.read(kDocument), DocumentOf(empty));
        EXPECT_TRUE(window.isVisible());

        // A third click asks both questions again, so the button can be used any number of times
        // while the window is open.
        messages.answerYes();
        messages.answerNo();
        window.btnStampaClick();
        EXPECT_TRUE(window.isVisible());
    });
    // Five texts: one create question for the No, then create and open for each of the two later
    // clicks.
    EXPECT_EQ(messages.texts(), (QStringList{kConfirmCreate, kConfirmCreate, kConfirmOpen, kConfirmCreate,
                                             kConfirmOpen}));
    // No answer to opening was Yes, so nothing reaches the desktop.
    EXPECT_TRUE(opener.targets().isEmpty());
}

// A document that cannot be written gives the plain notice; the window
// stays and the previous document is left as it was.
TEST_F(StampaConTest, ADocumentThatCannotBeWrittenIsToldAndTheWindowStays)
{
    folder.write(kDocument, "{\\rtf1 vecchio}");
    // Only read rights remain on the document, so opening it for writing fails and the export
    // shows the failure notice.
    QFile::setPermissions(folder.file(kDocument), QFileDevice::ReadOwner | QFileDevice::ReadUser);
    run([&](TfrmStampaCon &window) {
        messages.answerYes();
        window.btnStampaClick();
        EXPECT_TRUE(window.isVisible());
    });
    // The first question is still asked; the failure comes only after Yes, and no open question
    // follows it.
    EXPECT_EQ(messages.texts(), (QStringList{kConfirmCreate, kFailure}));
    EXPECT_EQ(messages.kinds(), (QList{MessageKind::Confirmation, MessageKind::Notice}));
    // A failed write leaves the earlier bytes whole: nothing is truncated before the failure.
    EXPECT_EQ(folder.read(kDocument), "{\\rtf1 vecchio}");
    EXPECT_TRUE(opener.targets().isEmpty());

    // A folder in the document's place, for any user.
    QFile::setPermissions(folder.file(kDocument), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Write rights are given back first so the read-only file can be removed and replaced by a
    // folder of the same name.
    QFile::remove(folder.file(kDocument));
    folder.blockWithFolder(kDocument);
    // Cleared so the second run's list holds only the two texts of the folder case.
    messages.clear();
    run([&](TfrmStampaCon &window) {
        messages.answerYes();
        window.btnStampaClick();
        EXPECT_TRUE(window.isVisible());
    });
    EXPECT_EQ(messages.texts(), (QStringList{kConfirmCreate, kFailure}));
}

TEST_F(StampaConTest, TheWindowAndItsCancel)
{
    run([&](TfrmStampaCon &window) {
        EXPECT_EQ(window.windowTitle(), "Esporta e stampa Contratto di Assistenza");
        // The window has a fixed 377 by 292 size; equal minimum and maximum sizes mean it cannot
        // be resized.
        EXPECT_EQ(window.size(), QSize(377, 292));
        EXPECT_EQ(window.minimumSize(), window.maximumSize());
        // None of the title-bar buttons are offered: the window is left only through its own
        // buttons.
        EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_EQ(window.btnAnnulla->text(), "Annulla");
        EXPECT_EQ(window.btnStampa->text(), "Esporta e stampa");
        EXPECT_EQ(window.btnAnnulla->geometry(), QRect(18, 244, 145, 28));
        // Both buttons are 145 wide at y 244; Esporta e stampa spans x 214 to 358, which is the
        // right edge the labels are checked against below.
        EXPECT_EQ(window.btnStampa->geometry(), QRect(214, 244, 145, 28));
        // Tab goes from Annulla to Esporta e stampa.
        EXPECT_EQ(window.btnAnnulla->nextInFocusChain(), window.btnStampa);
        QStringList lines;
        // The labels are read in this name order because lblInfo02 holds the first line of the
        // text, not lblInfo01.
        for (const char *name : {"lblInfo02", "lblInfo01", "lblInfo03", "lblInfo04", "lblInfo05", "lblInfo06"})
            lines << window.findChild<QLabel *>(name)->text();
        EXPECT_EQ(lines, (QStringList{"Fare clic sul pulsante in calce", "per esportare il documento",
                                      "in formato RTF.", "Il testo del documento potrà quindi",
                                      "essere personalizzato prima di", "procedere alla stampa su carta."}));
        // No label may reach past x 358, the right edge of the Esporta e stampa button (214 + 145
        // - 1).
        for (const QLabel *label : window.findChildren<QLabel *>())
            EXPECT_LE(label->geometry().right(), 358) << label->objectName().toStdString();
        // The window system's close is refused; Annulla closes it.
        QTest::mouseClick(window.btnAnnulla, Qt::LeftButton);
        // Annulla hides the window at once, without a question.
        EXPECT_FALSE(window.isVisible());
    });
    // Cancelling writes no document and shows no message.
    EXPECT_FALSE(folder.exists(kDocument));
    EXPECT_TRUE(messages.shown().isEmpty());
}

}  // namespace

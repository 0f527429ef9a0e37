#include "shared/ui/AllegaCartella.h"

#include "computers/ui/Computer.h"
#include "contracts/ui/Contratti.h"
#include "customers/ui/Anagrafica.h"
#include "shared/ui/Forms.h"
#include "shared/ui/RecordEditor.h"
#include "warehouse/ui/Magazzino.h"

#include "support/RecordingOpener.h"
#include "support/ScriptedFilePicker.h"
#include "support/ScriptedModalRunner.h"
#include "support/ShownAs.h"
#include "support/TempProgramFolder.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

const QStringList kCallerWindows{"frmComputer", "frmMagazzino", "frmAnagrafica", "frmContratti"};
const QStringList kAttachmentLabels{"lblFile01", "lblFile02", "lblFile03", "lblDesc01", "lblDesc02", "lblDesc03"};

QString TextOf(const QString &window, const QString &control)
{
    QWidget *widget = Forms::control(window, control);
    return widget ? RecordEditor::textOf(widget) : QStringLiteral("<missing>");
}

// The six attachment labels of a caller's window.
QStringList AttachmentsOf(const QString &window)
{
    QStringList texts;
    for (const QString &label : kAttachmentLabels)
        texts.append(TextOf(window, label));
    return texts;
}

void SetAttachmentsOf(const QString &window, const QStringList &texts)
{
    for (int i = 0; i < kAttachmentLabels.size(); ++i)
        RecordEditor::setTextOf(Forms::control(window, kAttachmentLabels[i]), texts[i]);
}

const QStringList kUntouched{"-", "-", "-", "-", "-", "-"};

// The four editors that attach files, each holding "-" in its six labels, as
// a mark that shows any write.
class AllegaCartella : public ::testing::Test {
protected:
    void SetUp() override
    {
        Forms::createGlobal(frmComputer);
        Forms::createGlobal(frmMagazzino);
        Forms::createGlobal(frmAnagrafica);
        Forms::createGlobal(frmContratti);
        for (const QString &window : kCallerWindows)
            SetAttachmentsOf(window, kUntouched);
        RecordEditor::setTextOf(Forms::control(u"frmMagazzino", "lblCartella"), "/negozio/articoli");
        RecordEditor::setTextOf(Forms::control(u"frmMagazzino", "lblCartellaDesc"), "Cartella articoli");
        opener = Forms::global(u"frmContratti");
    }
    void TearDown() override { Forms::destroyGlobals(); }

    TempProgramFolder folder;
    ScriptedModalRunner modal;
    ScriptedFilePicker picker;
    RecordingOpener desktop;
    QWidget *opener = nullptr;
};

const CallerKeys::Attachments kCard{{{" /home/negozio/contratto firmato.pdf ", " Contratto firmato "},
                                     {"/home/negozio/ricevuta.jpg", "Ricevuta"},
                                     {"/home/negozio/note.txt", ""}}};

}  // namespace

// Opened from a card with three attachments, the dialog shows them trimmed
// with every "Apri" enabled; applying hands the six values back to the
// caller, as they are in the dialog, trimmed.
TEST_F(AllegaCartella, ShowsTheCardsAttachmentsAndHandsThemBack)
{
    QPointer<TfrmAllegaCartella> shown;
    modal.then([&](QWidget &window) {
        TfrmAllegaCartella &dialog = ShownAs<TfrmAllegaCartella>(window);
        shown = &dialog;
        EXPECT_EQ(dialog.windowTitle(), " Allega file");
        EXPECT_EQ(dialog.parent(), opener);
        EXPECT_FALSE(dialog.lblMemory->isVisible());
        EXPECT_EQ(dialog.txtFile[0]->text(), "/home/negozio/contratto firmato.pdf");
        EXPECT_EQ(dialog.txtDesc[0]->text(), "Contratto firmato");
        for (int row = 0; row < 3; ++row) {
            EXPECT_TRUE(dialog.txtFile[row]->isReadOnly());
            EXPECT_TRUE(dialog.btnApri[row]->isEnabled()) << row;
        }
        dialog.txtDesc[2]->setText("  Note di consegna ");
        dialog.btnApplica->click();
        EXPECT_FALSE(dialog.isVisible());
    });

    TfrmAllegaCartella::showFor(opener, "contratti", kCard);

    EXPECT_EQ(modal.shownClasses(), QStringList{"TfrmAllegaCartella"});
    EXPECT_TRUE(shown.isNull()) << "the dialog outlives its showing";
    EXPECT_EQ(AttachmentsOf("frmContratti"),
              QStringList({"/home/negozio/contratto firmato.pdf", "/home/negozio/ricevuta.jpg",
                           "/home/negozio/note.txt", "Contratto firmato", "Ricevuta", "Note di consegna"}));
}

TEST_F(AllegaCartella, ACardWithoutAttachmentsHasEveryApriDisabled)
{
    modal.then([&](QWidget &window) {
        TfrmAllegaCartella &dialog = ShownAs<TfrmAllegaCartella>(window);
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(dialog.txtFile[row]->text(), "");
            EXPECT_FALSE(dialog.btnApri[row]->isEnabled()) << row;
        }
    });
    TfrmAllegaCartella::showFor(opener, "computer", {{{"  ", "Manuale"}, {"", ""}, {"\t", ""}}});
}

// Whatever key comes first or after, each writes only into its own caller's
// six labels, and the warehouse card's folder is never written.
TEST_F(AllegaCartella, EachKeyWritesIntoItsOwnCallerOnly)
{
    const QList<std::pair<QString, QString>> keys{{"anagrafica", "frmAnagrafica"},
                                                  {" contratti ", "frmContratti"},
                                                  {"computer", "frmComputer"},
                                                  {"\tmagazzino\n", "frmMagazzino"}};
    QStringList written;
    for (const auto &[key, window] : keys) {
        modal.then([&, window = window](QWidget &dialog) {
            ShownAs<TfrmAllegaCartella>(dialog).txtDesc[1]->setText(window);
            ShownAs<TfrmAllegaCartella>(dialog).btnApplica->click();
        });
        TfrmAllegaCartella::showFor(opener, key, {});
        written.append(window);
        for (const QString &caller : kCallerWindows) {
            const QStringList expected = written.contains(caller)
                                             ? QStringList({"", "", "", "", caller, ""})
                                             : kUntouched;
            EXPECT_EQ(AttachmentsOf(caller), expected) << key.toStdString() << " " << caller.toStdString();
        }
    }
    EXPECT_EQ(TextOf("frmMagazzino", "lblCartella"), "/negozio/articoli");
    EXPECT_EQ(TextOf("frmMagazzino", "lblCartellaDesc"), "Cartella articoli");
}

// A key that names no caller, also one that differs only in case, writes
// nothing anywhere and leaves the dialog open.
TEST_F(AllegaCartella, AKeyThatMatchesNoCallerWritesNothingAndStaysOpen)
{
    for (const QString key : {"Contratti", "ANAGRAFICA", "fatture", "lavoro", "lblMemory", ""}) {
        modal.then([&](QWidget &window) {
            TfrmAllegaCartella &dialog = ShownAs<TfrmAllegaCartella>(window);
            dialog.btnApplica->click();
            EXPECT_TRUE(dialog.isVisible()) << key.toStdString();
            dialog.btnAnnulla->click();
            EXPECT_FALSE(dialog.isVisible());
        });
        TfrmAllegaCartella::showFor(opener, key, kCard);
    }
    for (const QString &caller : kCallerWindows)
        EXPECT_EQ(AttachmentsOf(caller), kUntouched) << caller.toStdString();
}

// "Sfoglia..." asks for any file; a chosen file's full path becomes the row's
// path and enables its "Apri"; cancelling changes nothing.
TEST_F(AllegaCartella, SfogliaPutsTheChosenPathInItsRow)
{
    picker.choose("/home/negozio/scontrino 2024.pdf");
    picker.cancel();
    modal.then([&](QWidget &window) {
        TfrmAllegaCartella &dialog = ShownAs<TfrmAllegaCartella>(window);
        dialog.btnSfoglia[1]->click();
        EXPECT_EQ(dialog.txtFile[1]->text(), "/home/negozio/scontrino 2024.pdf");
        EXPECT_TRUE(dialog.btnApri[1]->isEnabled());
        dialog.btnSfoglia[0]->click();
        EXPECT_EQ(dialog.txtFile[0]->text(), "/home/negozio/contratto firmato.pdf");
        dialog.btnApplica->click();
    });
    TfrmAllegaCartella::showFor(opener, "anagrafica", kCard);

    ASSERT_EQ(picker.shown().size(), 2);
    EXPECT_EQ(picker.shown()[0].title, "Selezionare il file da allegare:");
    EXPECT_EQ(picker.shown()[0].filter, "Tutti i file (*.*)");
    EXPECT_EQ(AttachmentsOf("frmAnagrafica").mid(0, 2),
              QStringList({"/home/negozio/contratto firmato.pdf", "/home/negozio/scontrino 2024.pdf"}));
}

// "Apri" hands the trimmed path, in double quotes, to the desktop; a path
// cleared with its picture disables "Apri", and applying leaves that row's
// description in the caller.
TEST_F(AllegaCartella, ApriOpensThePathAndTheCrossClearsItKeepingTheDescription)
{
    modal.then([&](QWidget &window) {
        TfrmAllegaCartella &dialog = ShownAs<TfrmAllegaCartella>(window);
        dialog.btnApri[0]->click();
        dialog.btnApri[1]->click();
        EXPECT_FALSE(dialog.imgCancella[0]->focusPolicy() & Qt::TabFocus);
        dialog.imgCancella[0]->click();
        EXPECT_EQ(dialog.txtFile[0]->text(), "");
        EXPECT_FALSE(dialog.btnApri[0]->isEnabled());
        EXPECT_EQ(dialog.txtDesc[0]->text(), "Contratto firmato");
        dialog.btnApplica->click();
    });
    TfrmAllegaCartella::showFor(opener, "magazzino", kCard);

    EXPECT_EQ(desktop.targets(), QStringList({"\"/home/negozio/contratto firmato.pdf\"",
                                              "\"/home/negozio/ricevuta.jpg\""}));
    const QStringList attachments = AttachmentsOf("frmMagazzino");
    EXPECT_EQ(attachments[0], "");
    EXPECT_EQ(attachments[3], "Contratto firmato");
}

// "Annulla" leaves the caller's attachments exactly as they were, even after
// browsing and clearing.
TEST_F(AllegaCartella, AnnullaWritesNothingEvenAfterBrowsing)
{
    picker.choose("/tmp/altro.pdf");
    modal.then([&](QWidget &window) {
        TfrmAllegaCartella &dialog = ShownAs<TfrmAllegaCartella>(window);
        dialog.btnSfoglia[2]->click();
        dialog.imgCancella[0]->click();
        dialog.txtDesc[1]->setText("cambiata");
        dialog.btnAnnulla->click();
        EXPECT_FALSE(dialog.isVisible());
    });
    TfrmAllegaCartella::showFor(opener, "contratti", kCard);
    EXPECT_EQ(AttachmentsOf("frmContratti"), kUntouched);
}

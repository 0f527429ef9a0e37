// How the finders, the quote picker and the open-document lists of the three
// document kinds look once their results are on screen: the banner across
// the top, the crimson line under the list, the find text's font.

#include "documents/ui/DocumentWindows.h"
#include "documents/ui/ImportaPreventivi.h"
#include "documents/ui/Preventivi.h"
#include "documents/ui/SospesePre.h"
#include "documents/ui/TrovaPreventivi.h"
#include "invoices/ui/Fatture.h"
#include "invoices/ui/Sospese.h"
#include "invoices/ui/TrovaFatture.h"
#include "receipts/ui/Ricevute.h"
#include "receipts/ui/SospeseRic.h"
#include "receipts/ui/TrovaRicevute.h"
#include "shared/ui/Forms.h"
#include "shared/ui/RecordEditor.h"

#include "documents/Documents.h"
#include "support/ScriptedMessages.h"
#include "support/SearchedFinder.h"
#include "support/TempProgramFolder.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListView>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// "Verdana" 12 bold, or DejaVu Sans Bold 12 standing in where Verdana is
// not installed.
void ExpectTypedFont(const QWidget &field, const std::string &what)
{
    const QFontInfo shown(field.font());
    EXPECT_TRUE(shown.family() == "Verdana" || shown.family() == "DejaVu Sans") << what << ": " << shown.family().toStdString();
    EXPECT_EQ(shown.pixelSize(), 12) << what;
    EXPECT_TRUE(shown.bold()) << what;
}

// The y of a control in its window.
int Top(const QWidget &control)
{
    return control.mapTo(control.window(), QPoint(0, 0)).y();
}

class DocumentListLooksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Forms::createGlobal(frmPreventivi);
        Forms::createGlobal(frmFatture);
        Forms::createGlobal(frmRicevute);
        RecordEditor::setTextOf(Forms::control(u"frmPreventivi", QStringLiteral("lblFile")), folder.file("2024.pre"));
        RecordEditor::setTextOf(Forms::control(u"frmFatture", QStringLiteral("lblFile")), folder.file("2024.fat"));
        RecordEditor::setTextOf(Forms::control(u"frmRicevute", QStringLiteral("lblFile")), folder.file("2024.ric"));
        folder.write("2024.pre", Documents::Archive({Documents::Listed("1", "Rossi", "Sì")}));
        folder.write("2024.fat", Documents::Archive({Documents::Listed("2", "Verdi", "No")}));
        folder.write("2024.ric", Documents::Archive({Documents::Listed("3", "Neri", "No")}));
    }
    void TearDown() override { Forms::destroyGlobals(); }

    TempProgramFolder folder;
    ScriptedMessages messages;
};

template <class Window>
std::unique_ptr<ListWindow> Shown()
{
    auto window = std::make_unique<Window>();
    window->show();
    return window;
}

// A finder searched with no criterion: its results are on screen.
template <class Finder>
std::unique_ptr<ListWindow> Searched()
{
    return SearchedFinder<Finder>(QStringLiteral("chiave"));
}

std::unique_ptr<ListWindow> PickedYear()
{
    auto picker = std::make_unique<TfrmImportaPreventivi>();
    picker->show();
    picker->findChild<QLineEdit *>("txtAnno")->setText("2024");
    picker->btnApriClick();
    picker->btnCercaClick();
    return picker;
}

// Each window under its banner, the banner's words whole on a white band
// across the top, over the list; under the list the crimson line that says
// how to call a document back; the find text in "Verdana" 12 bold; all of
// it inside the window, which lies within a 1024 x 768 screen.
TEST_F(DocumentListLooksTest, EachWindowShowsItsBannerOverTheResults)
{
    struct Case {
        const char *window;
        std::function<std::unique_ptr<ListWindow>()> open;
        const char *banner;
        QRgb colour;  // 0: any colour but the window's text colour
    };
    const Case cases[] = {
        {"TfrmTrovaPreventivi", &Searched<TfrmTrovaPreventivi>, "RISULTATI DI RICERCA", 0},
        {"TfrmTrovaFatture", &Searched<TfrmTrovaFatture>, "RISULTATI DI RICERCA", 0},
        {"TfrmTrovaRicevute", &Searched<TfrmTrovaRicevute>, "RISULTATI DI RICERCA", 0},
        {"TfrmImportaPreventivi", &PickedYear, "RISULTATI DI RICERCA", 0},
        {"TfrmSospesePre", &Shown<TfrmSospesePre>, "RIEPILOGO PREVENTIVI IN SOSPESO", qRgb(0, 0, 0)},
        {"TfrmSospese", &Shown<TfrmSospese>, "RIEPILOGO FATTURE NON SALDATE", qRgb(0xFF, 0, 0)},
        {"TfrmSospeseRic", &Shown<TfrmSospeseRic>, "RIEPILOGO RICEVUTE NON SALDATE", qRgb(0, 0, 0xFF)},
    };
    for (const Case &c : cases) {
        const std::string what = c.window;
        std::unique_ptr<ListWindow> window = c.open();
        EXPECT_STREQ(window->metaObject()->className(), c.window);
        ASSERT_EQ(window->lines().size(), 1) << what << ": the results are on screen";
        EXPECT_FALSE(window->panContainer->isHidden()) << what;

        QLabel *banner = window->imgLogo;
        ASSERT_NE(banner, nullptr) << what;
        EXPECT_EQ(banner->objectName(), "imgLogo");
        EXPECT_EQ(banner->text(), QString::fromUtf8(c.banner)) << what;
        EXPECT_TRUE(banner->isVisible()) << what;
        EXPECT_GE(banner->contentsRect().width(), QFontMetrics(banner->font()).horizontalAdvance(banner->text()))
            << what << ": the whole banner reads";
        EXPECT_LT(Top(*banner), Top(*window->txtTrova)) << what << ": the banner tops the results";
        EXPECT_EQ(banner->parentWidget()->palette().color(QPalette::Window), QColor(Qt::white)) << what;
        EXPECT_TRUE(banner->parentWidget()->autoFillBackground()) << what;
        const QRgb colour = banner->palette().color(QPalette::WindowText).rgb();
        if (c.colour)
            EXPECT_EQ(colour, c.colour) << what;
        else
            EXPECT_NE(colour, window->palette().color(QPalette::WindowText).rgb()) << what;

        ASSERT_NE(window->lblRigo03, nullptr) << what;
        EXPECT_EQ(window->lblRigo03->text(), "Per richiamare i dati di una scheda, selezionarla con un doppio clic.");
        EXPECT_TRUE(window->lblRigo03->isVisible()) << what;
        EXPECT_EQ(window->lblRigo03->palette().color(QPalette::WindowText), QColor(0xDC, 0x14, 0x3C)) << what;
        EXPECT_GT(Top(*window->lblRigo03), Top(*window->lstRecords)) << what << ": under the list";
        ExpectTypedFont(*window->txtTrova, what);

        EXPECT_TRUE(window->rect().contains(QRect(banner->mapTo(window.get(), QPoint()), banner->size()))) << what;
        EXPECT_LE(window->frameGeometry().width(), 1024) << what;
        EXPECT_LE(window->frameGeometry().height(), 768) << what;
    }
    EXPECT_TRUE(messages.shown().isEmpty());
}

// The pending quotes are the document open list of their kind, as the
// unpaid invoices and receipts are: a double click loads the later of equal
// lines, whatever its status, into the kind's own editor, with its
// position, and closes the list; the other editors keep what they showed.
TEST_F(DocumentListLooksTest, ThePendingQuotesAreTheOpenListOfTheirKind)
{
    struct Case {
        const char *editor;
        const char *archive;
        std::function<std::unique_ptr<ListWindow>()> open;
        TTipoDocumento kind;
    };
    const Case cases[] = {
        {"frmPreventivi", "2024.pre", &Shown<TfrmSospesePre>, TTipoDocumento::tdPreventivo},
        {"frmFatture", "2024.fat", &Shown<TfrmSospese>, TTipoDocumento::tdFattura},
        {"frmRicevute", "2024.ric", &Shown<TfrmSospeseRic>, TTipoDocumento::tdRicevuta},
    };
    for (const Case &c : cases) {
        const std::string what = c.editor;
        TSchedaDocumento open = Documents::Full();
        open.Saldata = KindValues(c.kind).openValue;
        TSchedaDocumento closed = open;
        closed.Saldata = open.Saldata == "Sì" ? "No" : "Sì";
        closed.Note = "la seconda";
        folder.write(c.archive, Documents::Archive({open, closed}));
        for (const Case &other : cases)
            RecordEditor::setTextOf(Forms::control(QString::fromUtf8(other.editor), QStringLiteral("txtNote")), "prima");

        std::unique_ptr<ListWindow> list = c.open();
        EXPECT_NE(qobject_cast<DocumentOpenList *>(list.get()), nullptr) << what;
        EXPECT_EQ(list->windowTitle(), KindValues(c.kind).openListCaption) << what;
        ASSERT_EQ(list->lines().size(), 1) << what;
        list->selectRow(0);
        list->lstRecordsDblClick();
        EXPECT_FALSE(list->isVisible()) << what;
        for (const Case &other : cases) {
            const QString editor = QString::fromUtf8(other.editor);
            const bool loaded = &other == &c;
            EXPECT_EQ(RecordEditor::textOf(Forms::control(editor, QStringLiteral("txtNote"))),
                      loaded ? "la seconda" : "prima")
                << what << " into " << other.editor;
            if (loaded) {
                EXPECT_EQ(RecordEditor::textOf(Forms::control(editor, QStringLiteral("lblPosizione"))), "2") << what;
                EXPECT_EQ(RecordEditor::textOf(Forms::control(editor, QStringLiteral("chkSaldata"))), closed.Saldata)
                    << what;
            }
        }
    }
    EXPECT_TRUE(messages.shown().isEmpty());
}

}  // namespace

// Every hint of every record editor, shown whole on the hint line of the
// editor maximised on a screen of 1024 x 768.

#include "app/ui/Avvio.h"
#include "computers/ui/ExpComputer.h"
#include "contracts/ui/ExpContratti.h"
#include "computers/ui/Computer.h"
#include "contracts/ui/Contratti.h"
#include "customers/ui/Anagrafica.h"
#include "documents/ui/Preventivi.h"
#include "invoices/ui/Fatture.h"
#include "receipts/ui/Ricevute.h"
#include "statistics/ui/Statistiche.h"
#include "shared/ui/Forms.h"
#include "shared/ui/HintLine.h"
#include "shared/ui/RecordEditor.h"
#include "warehouse/ui/Magazzino.h"
#include "worksheets/ui/Lavoro.h"

#include "support/ScriptedMessages.h"
#include "support/TempProgramFolder.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The client area of a maximised window on a 1024 x 768 screen.
const QSize kDesignClient(1016, 713);

// Over an empty program folder, with the start menu the editors close back
// to; the windows a test creates go with it.
class HintLineOnTheEditors : public ::testing::Test {
protected:
    void SetUp() override { Forms::createGlobal(frmAvvio); }
    void TearDown() override { Forms::destroyGlobals(); }

    TempProgramFolder folder;
    ScriptedMessages messages;
};

TEST_F(HintLineOnTheEditors, EveryHintShowsWholeAt1024By768)
{
    Forms::createGlobal(frmComputer);
    Forms::createGlobal(frmMagazzino);
    Forms::createGlobal(frmAnagrafica);
    Forms::createGlobal(frmPreventivi);
    Forms::createGlobal(frmFatture);
    Forms::createGlobal(frmRicevute);
    Forms::createGlobal(frmLavoro);
    Forms::createGlobal(frmContratti);
    const char *const editors[] = {"frmComputer",  "frmMagazzino", "frmAnagrafica", "frmPreventivi",
                                   "frmFatture",   "frmRicevute",  "frmLavoro",     "frmContratti"};
    for (const char *name : editors) {
        SCOPED_TRACE(name);
        auto &editor = *static_cast<RecordEditor *>(Forms::global(QString::fromLatin1(name)));
        editor.show();
        editor.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
        if (editor.config().yearly) {
            RecordEditor::setTextOf(editor.control(QStringLiteral("txtAnno")), QStringLiteral("2014"));
            editor.btnApriClick();
        }
        editor.resize(kDesignClient);
        QApplication::processEvents();

        auto *hints = editor.findChild<HintLine *>();
        ASSERT_NE(hints, nullptr);
        QLabel *line = editor.hintLine();
        ASSERT_GT(hints->hints().size(), 10);
        for (const QString &hint : hints->hints()) {
            hints->show(hint);
            const QRect room = line->contentsRect();
            const QFontMetrics metrics(line->font());
            const QRect used = metrics.boundingRect(room, line->wordWrap() ? Qt::TextWordWrap : 0, hint);
            EXPECT_GE(line->font().pointSizeF(), HintLine::kSmallestPoints) << hint.toStdString();
            EXPECT_LE(used.width(), room.width()) << hint.toStdString();
            EXPECT_LE(used.height(), room.height()) << hint.toStdString();
            // And as the label lays out its own text, indent included.
            if (line->wordWrap())
                EXPECT_LE(line->heightForWidth(line->width()), line->height()) << hint.toStdString();
            else
                EXPECT_LE(line->sizeHint().width(), line->width()) << hint.toStdString();
        }
        editor.hide();
    }
}

// One slate-blue bar with white text for every hint line: the editors', the
// export windows' and the income chart's alike.
TEST_F(HintLineOnTheEditors, EveryHintLineIsOneSlateBlueBar)
{
    Forms::createGlobal(frmComputer);
    Forms::createGlobal(frmContratti);
    Forms::createGlobal(frmStatistiche);
    TfrmExpComputer computerExport;
    TfrmExpContratti contractExport;
    const std::pair<const char *, QWidget *> windows[] = {
        {"frmComputer", frmComputer},           {"frmContratti", frmContratti},
        {"TfrmExpComputer", &computerExport},   {"TfrmExpContratti", &contractExport},
        {"frmStatistiche", frmStatistiche},
    };
    const QColor slateBlue(0x6A, 0x5A, 0xCD);
    EXPECT_EQ(HintLine::kBarColour, slateBlue);
    for (const auto &[name, window] : windows) {
        SCOPED_TRACE(name);
        window->show();
        if (window == frmStatistiche) {
            // The chart, and its hint line, once a year is open.
            frmStatistiche->findChild<QLineEdit *>(QStringLiteral("txtAnno"))->setText(QStringLiteral("2014"));
            frmStatistiche->btnApriClick();
        }
        QApplication::processEvents();
        auto *line = window->findChild<QLabel *>(QStringLiteral("panInfo"));
        ASSERT_NE(line, nullptr);
        ASSERT_TRUE(line->isVisible());
        const QImage drawn = line->grab().toImage();
        // Its corners, clear of the text, and the colour of its text.
        for (const QPoint corner : {QPoint(1, 1), QPoint(drawn.width() - 2, drawn.height() - 2)})
            EXPECT_EQ(QColor(drawn.pixel(corner)), slateBlue) << corner.x() << "," << corner.y();
        EXPECT_EQ(line->palette().color(QPalette::WindowText), QColor(Qt::white));
        window->hide();
    }
}

}  // namespace

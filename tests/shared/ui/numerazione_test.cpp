#include "shared/ui/Numerazione.h"

#include "shared/ui/FieldBehaviour.h"
#include "shared/ui/Forms.h"
#include "shared/ui/GlowEffect.h"

#include "support/ScriptedMessages.h"
#include "support/ScriptedModalRunner.h"
#include "support/ShownAs.h"
#include "support/TempProgramFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace {

const QByteArray kBom("\xEF\xBB\xBF");

std::string Show(const QByteArray &bytes) { return bytes.toStdString(); }

// Settings as a shop has them after some use: the company, and the three
// numbering sections.
const QByteArray kSettings = kBom +
                             "[Ditta Emittente]\nNome=Rossi Computer\nComune=Forl\xC3\xAC\n\n"
                             "[Numerazione Preventivi]\nInizio= 42\nIndicazione Anno Solare=S\xC3\xAC\n\n"
                             "[Numerazione Fatture]\nInizio=7\nIndicazione Anno Solare=No\n\n"
                             "[Numerazione Ricevute]\nInizio=15\nIndicazione Anno Solare=s\xC3\xAC\n\n";

class Numerazione : public ::testing::Test {
protected:
    // Opens the numbering window as a document editor does, lets `step` use
    // it, and closes it if it is still open.
    void openNumbering(const QString &key, const std::function<void(TfrmNumerazione &)> &step,
                       const QString &caption = QStringLiteral("Impostazione inizio numerazione fatture"))
    {
        modal.then([&](QWidget &window) { step(ShownAs<TfrmNumerazione>(window)); });
        TfrmNumerazione::showFor(&opener, key, caption);
    }

    QByteArray settings() const { return folder.read("Tecnodesk.ini"); }

    TempProgramFolder folder;
    ScriptedModalRunner modal;
    ScriptedMessages messages;
    QWidget opener;
};

}  // namespace

// On a system without Tecnodesk.ini the window starts from "1" with the year
// box clear, and even cancelled it leaves an empty settings file behind.
TEST_F(Numerazione, OpenedAndCancelledWithoutSettingsLeavesAnEmptySettingsFile)
{
    QPointer<TfrmNumerazione> shown;
    openNumbering("fatture", [&](TfrmNumerazione &numbering) {
        shown = &numbering;
        EXPECT_EQ(numbering.windowTitle(), "Impostazione inizio numerazione fatture");
        EXPECT_EQ(numbering.parent(), &opener);
        EXPECT_FALSE(numbering.lblMemory->isVisible());
        EXPECT_EQ(numbering.txtInizio->text(), "1");
        EXPECT_FALSE(numbering.chkTipo->isChecked());
        numbering.btnAnnulla->click();
        EXPECT_FALSE(numbering.isVisible());
    });
    EXPECT_EQ(modal.shownClasses(), QStringList{"TfrmNumerazione"});
    EXPECT_TRUE(shown.isNull()) << "the window outlives its showing";
    EXPECT_EQ(Show(settings()), Show(kBom));
}

// Each key reads its own section: the start as stored, the year box only for
// exactly "Sì"; an empty start shows "1".
TEST_F(Numerazione, ShowsTheSectionOfItsKey)
{
    folder.write("Tecnodesk.ini", kSettings);
    struct Case {
        QString key;
        QString start;
        bool withYear;
    };
    const Case cases[] = {
        {"preventivi", " 42", true},
        {" fatture ", "7", false},
        {"ricevute", "15", false},  // "sì" is not "Sì"
    };
    for (const Case &c : cases) {
        openNumbering(c.key, [&](TfrmNumerazione &numbering) {
            EXPECT_EQ(numbering.txtInizio->text(), c.start) << c.key.toStdString();
            EXPECT_EQ(numbering.chkTipo->isChecked(), c.withYear) << c.key.toStdString();
        });
    }

    folder.write("Tecnodesk.ini", kBom + "[Numerazione Fatture]\nInizio=  \n\n");
    openNumbering("fatture", [&](TfrmNumerazione &numbering) { EXPECT_EQ(numbering.txtInizio->text(), "1"); });
}

// Setting the invoice numbering to 100 with the year writes those two keys in
// "Numerazione Fatture" and leaves every other byte of the file as it was.
TEST_F(Numerazione, ApplyingWritesItsOwnSectionOnly)
{
    folder.write("Tecnodesk.ini", kSettings);
    openNumbering("fatture", [&](TfrmNumerazione &numbering) {
        numbering.txtInizio->setText(" 100 ");
        numbering.chkTipo->setChecked(true);
        numbering.btnApplica->click();
        EXPECT_FALSE(numbering.isVisible());
    });
    EXPECT_EQ(Show(settings()),
              Show(kBom +
                   "[Ditta Emittente]\nNome=Rossi Computer\nComune=Forl\xC3\xAC\n\n"
                   "[Numerazione Preventivi]\nInizio= 42\nIndicazione Anno Solare=S\xC3\xAC\n\n"
                   "[Numerazione Fatture]\nInizio=100\nIndicazione Anno Solare=S\xC3\xAC\n\n"
                   "[Numerazione Ricevute]\nInizio=15\nIndicazione Anno Solare=s\xC3\xAC\n\n"));
    EXPECT_TRUE(messages.shown().isEmpty());

    // A first setting of the quotes adds their section at the end.
    folder.write("Tecnodesk.ini", kBom + "[Ditta Emittente]\nNome=Rossi Computer\n\n");
    openNumbering("preventivi", [&](TfrmNumerazione &numbering) { numbering.btnApplica->click(); });
    EXPECT_EQ(Show(settings()), Show(kBom + "[Ditta Emittente]\nNome=Rossi Computer\n\n"
                                            "[Numerazione Preventivi]\nInizio=1\nIndicazione Anno Solare=No\n\n"));
}

// A key that names no kind, also one that differs only in case, reads and
// writes no section; the window closes all the same.
TEST_F(Numerazione, AnUnknownKeyReadsAndWritesNothing)
{
    for (const QString key : {"Fatture", "Lavoro", "lblMemory", ""}) {
        folder.write("Tecnodesk.ini", kSettings);
        openNumbering(key, [&](TfrmNumerazione &numbering) {
            EXPECT_EQ(numbering.txtInizio->text(), "1") << key.toStdString();
            EXPECT_FALSE(numbering.chkTipo->isChecked());
            numbering.txtInizio->setText("999");
            numbering.btnApplica->click();
            EXPECT_FALSE(numbering.isVisible());
        });
        EXPECT_EQ(Show(settings()), Show(kSettings)) << key.toStdString();
    }
}

// The start takes digits only, at most five; emptied and left it shows "1";
// it glows while it has the focus and Enter moves on to "Applica e chiudi".
TEST_F(Numerazione, TheStartTakesDigitsOnlyAndIsNeverLeftEmpty)
{
    openNumbering("ricevute", [&](TfrmNumerazione &numbering) {
        numbering.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&numbering));
        QLineEdit *start = numbering.txtInizio;
        start->setFocus(Qt::MouseFocusReason);
        EXPECT_TRUE(FieldBehaviour::of(start)->glow()->isLit());

        start->clear();
        QTest::keyClicks(start, "1a,2b.3 45678");
        EXPECT_EQ(start->text(), "12345");

        start->clear();
        numbering.chkTipo->setFocus(Qt::MouseFocusReason);
        EXPECT_EQ(start->text(), "1");
        EXPECT_FALSE(FieldBehaviour::of(start)->glow()->isLit());

        start->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(start, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), numbering.btnApplica);
    });
}

// When the settings file cannot be written, "Applica e chiudi" says so with a
// warning instead of closing as if the start had been set.
TEST_F(Numerazione, AFailedWriteIsReported)
{
    folder.blockWithFolder("Tecnodesk.ini");
    openNumbering("fatture", [&](TfrmNumerazione &numbering) {
        numbering.txtInizio->setText("100");
        numbering.btnApplica->click();
        EXPECT_FALSE(numbering.isVisible());
    });
    EXPECT_EQ(messages.kinds(), QList{MessageKind::Warning});
    EXPECT_EQ(messages.texts(),
              QStringList{"Attenzione: il sistema non permette di salvare le impostazioni di numerazione.\n\r\n\r"
                          "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione "
                          "del programma."});
    EXPECT_TRUE(QFileInfo(folder.file("Tecnodesk.ini")).isDir());
}

// The documents' window tells what it is for in the window's colour and
// warns in red: its last three lines.
TEST_F(Numerazione, TheWarningIsRed)
{
    openNumbering("fatture", [](TfrmNumerazione &numbering) {
        QList<QColor> colours;
        for (const QLabel *label : numbering.findChildren<QLabel *>()) {
            if (label->isVisible())
                colours << label->palette().color(QPalette::WindowText);
        }
        const QColor text = numbering.palette().color(QPalette::WindowText);
        EXPECT_EQ(colours, (QList<QColor>{text, text, text, Qt::red, Qt::red, Qt::red}));
    });
}

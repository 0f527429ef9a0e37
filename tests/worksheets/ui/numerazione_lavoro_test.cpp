#include "worksheets/ui/NumerazioneLavoro.h"

#include "support/QStringPrinter.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedModalRunner.h"
#include "support/ShownAs.h"
#include "support/TempProgramFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace {

const QByteArray kBom("\xEF\xBB\xBF");

std::string Show(const QByteArray &bytes) { return bytes.toStdString(); }

// Settings after some use: the company, the invoice numbering with its year,
// and the work sheets from 42 (as typed into the file, a blank before it).
const QByteArray kSettings = kBom +
                             "[Ditta Emittente]\nNome=Rossi Computer\n\n"
                             "[Numerazione Fatture]\nInizio=7\nIndicazione Anno Solare=S\xC3\xAC\n\n"
                             "[Numerazione Schede Lavoro]\nInizio= 42\n\n";

class NumerazioneLavoro : public ::testing::Test {
protected:
    // Opens the window as the work sheet editor does, with `key`, lets
    // `step` use it, and tells whether it was still open after the step.
    bool openNumbering(const QString &key, const std::function<void(TfrmNumerazioneLavoro &)> &step)
    {
        bool open = false;
        modal.then([&](QWidget &window) {
            auto &numbering = ShownAs<TfrmNumerazioneLavoro>(window);
            step(numbering);
            open = numbering.isVisible();
        });
        TfrmNumerazioneLavoro::showFor(&opener, key);
        return open;
    }

    QByteArray settings() const { return folder.read("Tecnodesk.ini"); }

    TempProgramFolder folder;
    ScriptedModalRunner modal;
    ScriptedMessages messages;
    QWidget opener;
};

}  // namespace

// The twin of the document numbering window: its own caption and six lines,
// the start in its group, no year box.
TEST_F(NumerazioneLavoro, ShowsItsLinesAndNoYearBox)
{
    openNumbering("Lavoro", [](TfrmNumerazioneLavoro &numbering) {
        EXPECT_EQ(numbering.windowTitle(), "Impostazione inizio numerazione Schede di Lavoro");
        EXPECT_EQ(numbering.objectName(), "frmNumerazioneLavoro");
        EXPECT_EQ(numbering.chkTipo, nullptr);
        EXPECT_TRUE(numbering.findChildren<QCheckBox *>().isEmpty());
        QStringList lines;
        for (const QLabel *label : numbering.findChildren<QLabel *>()) {
            if (!label->isVisible())
                continue;
            lines.append(label->text());
            // Both sentences in the window's own text colour, none in red.
            EXPECT_EQ(label->palette().color(QPalette::WindowText), numbering.palette().color(QPalette::WindowText))
                << label->text().toStdString();
        }
        EXPECT_EQ(lines, (QStringList{"Utilizzare la presente funzione se si vuole",
                                      "far partire la numerazione automatica delle",
                                      "Schede di Lavoro da un numero superiore", "a 1.",
                                      "Attenzione: per sfruttare la numerazione automatica bisogna",
                                      "premere il pulsante Nuovo prima di compilare il documento."}));
        EXPECT_EQ(qobject_cast<QGroupBox *>(numbering.txtInizio->parentWidget())->title(),
                  " Inizia numerazione da: ");
        EXPECT_EQ(numbering.btnApplica->text(), "Applica e chiudi");
        EXPECT_EQ(numbering.btnAnnulla->text(), "Annulla");
    });
    EXPECT_EQ(modal.shownClasses(), QStringList{"TfrmNumerazioneLavoro"});
}

// "Lavoro" shows the work sheets' start as stored and "Applica e chiudi"
// writes back only "Inizio" of their section, trimmed, with no year key;
// every other byte of the file stays.
TEST_F(NumerazioneLavoro, TheKeyLavoroReadsAndWritesTheWorkSheetStart)
{
    folder.write("Tecnodesk.ini", kSettings);
    EXPECT_FALSE(openNumbering(" Lavoro ", [](TfrmNumerazioneLavoro &numbering) {
        EXPECT_EQ(numbering.txtInizio->text(), " 42");
        numbering.txtInizio->setText(" 100 ");
        numbering.btnApplica->click();
    }));
    EXPECT_EQ(Show(settings()), Show(kBom +
                                     "[Ditta Emittente]\nNome=Rossi Computer\n\n"
                                     "[Numerazione Fatture]\nInizio=7\nIndicazione Anno Solare=S\xC3\xAC\n\n"
                                     "[Numerazione Schede Lavoro]\nInizio=100\n\n"));
    EXPECT_TRUE(messages.shown().isEmpty());

    // With no section yet the window shows "1", and applying adds the
    // section at the end.
    folder.write("Tecnodesk.ini", kBom + "[Ditta Emittente]\nNome=Rossi Computer\n\n");
    openNumbering("Lavoro", [](TfrmNumerazioneLavoro &numbering) {
        EXPECT_EQ(numbering.txtInizio->text(), "1");
        numbering.btnApplica->click();
    });
    EXPECT_EQ(Show(settings()),
              Show(kBom + "[Ditta Emittente]\nNome=Rossi Computer\n\n[Numerazione Schede Lavoro]\nInizio=1\n\n"));
}

// Any other key, the documents' keys and "lavoro" included, shows "1" and
// writes nothing on "Applica e chiudi"; the window closes all the same.
// Showing rewrites the settings whatever the key, so a first opening leaves
// an empty settings file behind.
TEST_F(NumerazioneLavoro, AnyOtherKeyShowsOneAndWritesNothing)
{
    for (const QString key : {"x", "lavoro", "fatture", ""}) {
        folder.write("Tecnodesk.ini", kSettings);
        EXPECT_FALSE(openNumbering(key, [&](TfrmNumerazioneLavoro &numbering) {
            EXPECT_EQ(numbering.txtInizio->text(), "1") << key.toStdString();
            numbering.txtInizio->setText("999");
            numbering.btnApplica->click();
        }));
        EXPECT_EQ(Show(settings()), Show(kSettings)) << key.toStdString();
    }

    QFile::remove(folder.file("Tecnodesk.ini"));
    openNumbering("x", [&](TfrmNumerazioneLavoro &) { EXPECT_EQ(Show(settings()), Show(kBom)); });
    EXPECT_EQ(Show(settings()), Show(kBom));
    QFile::remove(folder.file("Tecnodesk.ini"));
    openNumbering("Lavoro", [&](TfrmNumerazioneLavoro &numbering) { numbering.btnAnnulla->click(); });
    EXPECT_EQ(Show(settings()), Show(kBom));
    EXPECT_TRUE(messages.shown().isEmpty());
}

// The start as a pasted text becomes, on leaving, a whole number of at most
// five digits, "1" when blank; Enter moves on to "Applica e chiudi".
TEST_F(NumerazioneLavoro, TheStartIsAWholeNumberOnLeaving)
{
    const std::pair<QString, QString> cases[] = {
        {"12,7", "13"}, {",", "0"}, {"", "1"}, {"   ", "1"}, {"123456", "12345"}, {"abc", "1"},
    };
    openNumbering("Lavoro", [&](TfrmNumerazioneLavoro &numbering) {
        numbering.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&numbering));
        QLineEdit *start = numbering.txtInizio;
        for (const auto &[pasted, left] : cases) {
            start->setFocus(Qt::MouseFocusReason);
            start->setText(pasted);
            numbering.btnAnnulla->setFocus(Qt::MouseFocusReason);
            EXPECT_EQ(start->text(), left) << pasted.toStdString();
        }
        start->setFocus(Qt::MouseFocusReason);
        start->clear();
        QTest::keyClicks(start, "1a,2");
        EXPECT_EQ(start->text(), "12");
        QTest::keyClick(start, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), numbering.btnApplica);
    });
}

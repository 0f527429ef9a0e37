// The looks every finder and every export window share: the criteria typed
// in "Verdana" 12 bold, the export window's white band with its logo and
// its three command pictures.

#include "computers/ui/ExpComputer.h"
#include "computers/ui/TrovaComputer.h"
#include "contracts/ui/ExpContratti.h"
#include "contracts/ui/TrovaContratti.h"
#include "customers/ui/ExpClienti.h"
#include "customers/ui/TrovaClienti.h"
#include "documents/ui/ExpPreventivi.h"
#include "documents/ui/ImportaPreventivi.h"
#include "documents/ui/TrovaPreventivi.h"
#include "invoices/ui/ExpFatture.h"
#include "invoices/ui/TrovaFatture.h"
#include "receipts/ui/ExpRicevute.h"
#include "receipts/ui/TrovaRicevute.h"
#include "shared/ui/ExportWindow.h"
#include "shared/ui/ListWindow.h"
#include "warehouse/ui/ExpMagazzino.h"
#include "warehouse/ui/TrovaMagazzino.h"
#include "worksheets/ui/ExpLavoro.h"
#include "worksheets/ui/TrovaLavoro.h"

#include "support/QStringPrinter.h"
#include "support/ScriptedMessages.h"
#include "support/ShownPicture.h"
#include "support/TempProgramFolder.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

template <class Window>
std::unique_ptr<QWidget> Make()
{
    return std::make_unique<Window>();
}

// Every finder, the quote picker with it, types its criteria and its find
// text in "Verdana" 12 bold, DejaVu Sans Bold 12 where Verdana is not
// installed.
TEST(WindowLooks, EveryFinderTypesItsCriteriaInVerdana12Bold)
{
    TempProgramFolder folder;
    const std::pair<const char *, std::function<std::unique_ptr<QWidget>()>> finders[] = {
        {"TfrmTrovaComputer", &Make<TfrmTrovaComputer>},     {"TfrmTrovaClienti", &Make<TfrmTrovaClienti>},
        {"TfrmTrovaMagazzino", &Make<TfrmTrovaMagazzino>},   {"TfrmTrovaLavoro", &Make<TfrmTrovaLavoro>},
        {"TfrmTrovaPreventivi", &Make<TfrmTrovaPreventivi>}, {"TfrmTrovaFatture", &Make<TfrmTrovaFatture>},
        {"TfrmTrovaRicevute", &Make<TfrmTrovaRicevute>},     {"TfrmTrovaContratti", &Make<TfrmTrovaContratti>},
        {"TfrmImportaPreventivi", &Make<TfrmImportaPreventivi>},
    };
    for (const auto &[name, make] : finders) {
        const std::unique_ptr<QWidget> made = make();
        auto &finder = static_cast<ListWindow &>(*made);
        ASSERT_FALSE(finder.config().criteria.isEmpty()) << name;
        QStringList typed{QStringLiteral("txtTrova")};
        for (const ListLines::CriterionField &criterion : finder.config().criteria)
            typed.append(criterion.control);
        for (const QString &control : typed) {
            const std::string what = std::string(name) + "." + control.toStdString();
            auto *field = finder.findChild<QLineEdit *>(control);
            ASSERT_NE(field, nullptr) << what;
            const QFontInfo shown(field->font());
            EXPECT_TRUE(shown.family() == "Verdana" || shown.family() == "DejaVu Sans")
                << what << ": " << shown.family().toStdString();
            EXPECT_EQ(shown.pixelSize(), 12) << what;
            EXPECT_TRUE(shown.bold()) << what;
        }
    }
}

// Every export window carries a white band across its top: the
// spreadsheet picture, the logo "ESPORTAZIONE IN EXCEL", whole, then the
// pictures cmdEsporta, cmdGuida and cmdEsci, each a picture alone that says
// what it does in its tooltip, every one the program's own; the grid lies
// under the band and the window within a 1024 x 768 screen.
TEST(WindowLooks, EveryExportWindowHasItsWhiteBandWithLogoAndThreePictures)
{
    TempProgramFolder folder;
    ScriptedMessages messages;
    const std::pair<const char *, std::function<std::unique_ptr<QWidget>()>> exports[] = {
        {"TfrmExpComputer", &Make<TfrmExpComputer>},     {"TfrmExpClienti", &Make<TfrmExpClienti>},
        {"TfrmExpMagazzino", &Make<TfrmExpMagazzino>},   {"TfrmExpLavoro", &Make<TfrmExpLavoro>},
        {"TfrmExpPreventivi", &Make<TfrmExpPreventivi>}, {"TfrmExpFatture", &Make<TfrmExpFatture>},
        {"TfrmExpRicevute", &Make<TfrmExpRicevute>},     {"TfrmExpContratti", &Make<TfrmExpContratti>},
    };
    for (const auto &[name, make] : exports) {
        const std::string what = name;
        const std::unique_ptr<QWidget> window = make();
        window->show();
        auto *logo = window->findChild<QLabel *>("imgLogo");
        ASSERT_NE(logo, nullptr) << what;
        EXPECT_EQ(logo->text(), "ESPORTAZIONE IN EXCEL") << what;
        EXPECT_TRUE(logo->isVisible()) << what;
        EXPECT_GE(logo->contentsRect().width(), QFontMetrics(logo->font()).horizontalAdvance(logo->text())) << what;

        QWidget *band = logo->parentWidget();
        EXPECT_TRUE(band->autoFillBackground()) << what;
        EXPECT_EQ(band->palette().color(QPalette::Window), QColor(Qt::white)) << what;
        const QRect bandArea(band->mapTo(window.get(), QPoint()), band->size());
        EXPECT_TRUE(window->rect().contains(bandArea)) << what;

        QStringList pictures;
        for (QToolButton *command : band->findChildren<QToolButton *>()) {
            pictures.append(command->objectName());
            EXPECT_TRUE(command->isVisible()) << what << "." << command->objectName().toStdString();
            EXPECT_EQ(command->toolButtonStyle(), Qt::ToolButtonIconOnly) << what;
            EXPECT_GT(command->x(), logo->x()) << what << ": after the logo";
        }
        EXPECT_EQ(pictures, (QStringList{"cmdEsporta", "cmdGuida", "cmdEsci"})) << what;
        // The editors' pictures of the same commands: the spreadsheet of
        // Esporta, Guida and Esci.
        const struct {
            const char *name;
            const char *picture;
            const char *accessibleName;
            const char *hint;
        } commands[] = {
            {"cmdEsporta", "esporta.svg", "Esporta in Microsoft Excel",
             "Esporta l'archivio in formato Microsoft Excel."},
            {"cmdGuida", "guida.svg", "Guida", "Visualizza la pagina della guida sensibile al contesto."},
            {"cmdEsci", "esci.svg", "Esci", "Esci da questo ambiente di lavoro."},
        };
        for (const auto &[name, picture, accessibleName, hint] : commands) {
            auto *command = band->findChild<QToolButton *>(name);
            ASSERT_NE(command, nullptr) << what << "." << name;
            EXPECT_TRUE(ShowsPicture(*command, QString::fromLatin1(picture))) << what << "." << name;
            EXPECT_EQ(command->accessibleName(), accessibleName) << what << "." << name;
            EXPECT_EQ(command->toolTip(), hint) << what << "." << name;
        }
        // Beside the logo, the spreadsheet of the program's own pictures; no
        // picture of the window is a desktop theme's icon.
        auto *sheet = band->findChild<QLabel *>("imgExcel");
        ASSERT_NE(sheet, nullptr) << what;
        EXPECT_TRUE(sheet->isVisible()) << what;
        EXPECT_LT(sheet->x(), logo->x()) << what << ": before the logo";
        EXPECT_EQ(OwnPictureOf(sheet->pixmap()).toStdString(), "foglio.svg") << what;
        EXPECT_EQ(ForeignPicturesIn(*window), QStringList()) << what;

        auto *grid = window->findChild<QTableView *>("grdRecords");
        ASSERT_NE(grid, nullptr) << what;
        EXPECT_GE(grid->mapTo(window.get(), QPoint()).y(), bandArea.bottom()) << what << ": the grid under the band";
        EXPECT_LE(window->frameGeometry().width(), 1024) << what;
        EXPECT_LE(window->frameGeometry().height(), 768) << what;
    }
}

}  // namespace

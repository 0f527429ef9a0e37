#include "computers/core/ComputerLists.h"
#include "computers/ui/Computer.h"
#include "computers/ui/DaOrdinare.h"
#include "computers/ui/Disponibili.h"
#include "computers/ui/TrovaComputer.h"
#include "customers/ui/Anagrafica.h"
#include "shared/core/CardPrintLayout.h"
#include "shared/core/ListPrintLayout.h"
#include "shared/ui/ArchiveGuard.h"
#include "shared/ui/Forms.h"
#include "shared/ui/PrintService.h"
#include "shared/ui/RecordEditor.h"
#include "warehouse/ui/Magazzino.h"
#include "worksheets/ui/Lavoro.h"

#include "support/FixedClock.h"
#include "support/RecordingCanvas.h"
#include "support/ScriptedMessages.h"
#include "support/TempProgramFolder.h"
#include "support/NeededTool.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

struct Computer {
    QString marca, modello, codice, disponibile = QStringLiteral("Sì");
    QString note = QString(), processore = QStringLiteral("Intel i5"), prezzo = QStringLiteral("899,00");

    TSchedaComputer card() const
    {
        TSchedaComputer c = TSchedaComputer::blank();
        c.Tipologia = QStringLiteral("Portatile");
        c.Marca = marca;
        c.Modello = modello;
        c.Codice = codice;
        c.Disponibile = disponibile;
        c.Note = note;
        c.Processore = processore;
        c.RAM = QStringLiteral("16 GB");
        c.Disco = QStringLiteral("SSD 512 GB");
        c.Prezzo = prezzo;
        c.OS = QStringLiteral("Windows 11 Pro");
        c.Accessori = QStringLiteral("Borsa");
        c.Software = QStringLiteral("Office");
        c.File01 = QStringLiteral("/doc/") + codice + QStringLiteral(".pdf");
        return c;
    }
};

QByteArray Archive(const QList<Computer> &computers)
{
    QByteArray bytes;
    for (const Computer &c : computers)
        bytes += c.card().toRecord();
    return bytes;
}

QString TextOf(QStringView window, const QString &control)
{
    QWidget *widget = Forms::control(window, control);
    return widget ? RecordEditor::textOf(widget) : QStringLiteral("<missing>");
}

// The four windows the finder writes into. A window without one of the
// controls read here gets a plain one of the right kind, so that the test
// can tell that the finder wrote nothing there.
class ComputerListWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        Forms::createGlobal(frmComputer);
        Forms::createGlobal(frmMagazzino);
        Forms::createGlobal(frmAnagrafica);
        Forms::createGlobal(frmLavoro);
        for (const QStringView window : {u"frmComputer", u"frmMagazzino", u"frmAnagrafica", u"frmLavoro"}) {
            for (const char *name : {"txtTipologia", "txtCodice", "txtPrezzo", "txtMarca", "txtModello",
                                        "txtOS", "txtSoftware", "txtProcessore", "txtRAM", "txtDisco",
                                        "txtAccessori", "txtNote", "txtPrezzo_con_Iva", "chkDisponibile",
                                        "lblFile01", "lblPosizione"})
                ensureControl(window, QString::fromLatin1(name));
        }
    }
    void TearDown() override { Forms::destroyGlobals(); }

    static void ensureControl(QStringView window, const QString &name)
    {
        if (Forms::control(window, name))
            return;
        GlobalWindow *global = Forms::global(window);
        QWidget *control = name.startsWith(u"chk")   ? static_cast<QWidget *>(new QCheckBox(global))
                           : name.startsWith(u"lbl") ? static_cast<QWidget *>(new QLabel(global))
                                                     : static_cast<QWidget *>(new QLineEdit(global));
        control->setObjectName(name);
    }

    // A finder searched with the criteria given, as its caller opens it.
    std::unique_ptr<TfrmTrovaComputer> search(const QString &key,
                                              const QList<std::pair<QString, QString>> &criteria = {})
    {
        auto finder = std::make_unique<TfrmTrovaComputer>();
        finder->lblMemory->setText(key);
        finder->show();
        for (const auto &[control, text] : criteria)
            finder->findChild<QLineEdit *>(control)->setText(text);
        finder->btnCercaClick();
        return finder;
    }

    TempProgramFolder folder;
    ScriptedMessages messages;
};

const QList<Computer> Shop{
    {"HP", "ProBook 450 G9", "A1", "Sì", "perché"},
    {"Dell", "Latitude 5540", "B2", "No", "PERCHÉ"},
    {"hp", "EliteBook 840", "C3", "", "usato"},
};

}  // namespace

TEST_F(ComputerListWindows, LineHasFixedColumnsAndThePriceAsStored)
{
    Computer hp{"HP", "ProBook 450 G9", "A1"};
    EXPECT_EQ(::ComputerLists::Line(hp.card().toRecord()),
              "HP ProBook 450 G9               Cod. A1                              CPU: Intel i5          "
              "      RAM: 16 GB                   HD: SSD 512 GB             Prezzo: € 899,00");

    Computer lenovo{"Lenovo", "ThinkPad T14 Gen 3 Intel Core i7", "SN-0123456789-ABCDEFGHIJKLMNOP", "Sì",
                    "", "Intel Core i7-1260P vPro Enterprise", "1.234,5"};
    TSchedaComputer card = lenovo.card();
    card.RAM.clear();
    card.Disco = QStringLiteral("x");
    const QString line = ::ComputerLists::Line(card.toRecord());
    EXPECT_EQ(line,
              "Lenovo ThinkPad T14 Gen 3 Inte  Cod. SN-0123456789-ABCDEFGHIJKLMNOP  CPU: Intel Core i7-1260P vP  "
              "RAM:                         HD: x                      Prezzo: € 1.234,5");
    EXPECT_EQ(line.indexOf(u"1.234,5"), 164);  // the 165th character
}

TEST_F(ComputerListWindows, BrandAndModelAreTrimmedEachAndJoinedWithoutASecondTrim)
{
    struct Case {
        QString marca, modello;
        QString column;  // before padding
    };
    const Case cases[] = {
        {"", "Aspire 5", " Aspire 5"},  // no brand: the line starts with the space
        {"Acer", "", "Acer"},           // no model: the space is padding anyway
        {"", "", ""},
    };
    QList<Computer> shop;
    for (const Case &c : cases) {
        const Computer computer{c.marca, c.modello, "A1"};
        EXPECT_EQ(::ComputerLists::Line(computer.card().toRecord()).left(37), c.column.leftJustified(30) + "  Cod. ")
            << c.marca.toStdString() << "/" << c.modello.toStdString();
        shop.append(computer);
    }
    shop.append({" Acer ", " Aspire 5 ", "B2"});
    folder.write("Computer.pro", Archive(shop));

    // In the list the leading space sorts before every letter.
    auto finder = search("computer");
    QStringList columns;
    for (const QString &line : finder->lines())
        columns.append(line.left(30).trimmed());
    EXPECT_EQ(columns, (QStringList{"", "Aspire 5", "Acer", "Acer Aspire 5"}));
    EXPECT_TRUE(finder->lines()[1].startsWith(u" Aspire 5 "));

    // The line still stands for its card.
    finder->selectRow(1);
    finder->lstRecordsDblClick();
    EXPECT_EQ(TextOf(u"frmComputer", "txtMarca"), "");
    EXPECT_EQ(TextOf(u"frmComputer", "txtModello"), "Aspire 5");
    EXPECT_EQ(TextOf(u"frmComputer", "lblPosizione"), "1");
}

TEST_F(ComputerListWindows, FinderListsWhatHoldsEveryFilledCriterionSorted)
{
    folder.write("Computer.pro", Archive(Shop));
    struct Case {
        QList<std::pair<QString, QString>> criteria;
        QStringList brands;  // the lines' first words, in list order
        QString filled;
    };
    const Case cases[] = {
        {{}, {"Dell", "hp", "HP"}, "0"},
        {{{"txtMarca", "   "}}, {"Dell", "hp", "HP"}, "0"},
        {{{"txtMarca", "HP"}}, {"hp", "HP"}, "1"},
        {{{"txtMarca", "hp"}, {"txtModello", "elite"}}, {"hp"}, "2"},
        {{{"txtNote", "perché"}}, {"HP"}, "1"},          // É and é are different letters
        {{{"txtNote", "PERCHÉ"}}, {"Dell"}, "1"},
        {{{"txtMarca", "hp "}}, {}, "1"},                // no brand is followed by a space
        {{{"txtModello", "book 8"}}, {"hp"}, "1"},
        {{{"txtOS", "windows"}, {"txtAccessori", "BORSA"}, {"txtSoftware", "off"}}, {"Dell", "hp", "HP"}, "3"},
        {{{"txtCodice", "B2"}, {"txtNote", "usato"}}, {}, "2"},
    };
    for (const Case &c : cases) {
        auto finder = search("computer", c.criteria);
        QStringList brands;
        for (const QString &line : finder->lines())
            brands.append(line.section(u' ', 0, 0));
        EXPECT_EQ(brands, c.brands) << c.criteria.value(0).second.toStdString();
        EXPECT_EQ(finder->lblConta->text(), c.filled);
        EXPECT_EQ(finder->lblTrovate->text(),
                  QStringLiteral("Il presente elenco contiene %1 schede.").arg(c.brands.size()));
        EXPECT_TRUE(finder->panAvvio->isHidden());
        EXPECT_FALSE(finder->panContainer->isHidden());
    }
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(ComputerListWindows, AnArchiveThatCannotBeOpenedStopsTheSearchWithANotice)
{
    folder.blockWithFolder("Computer.pro");
    auto finder = search("computer", {{"txtMarca", "hp"}});
    EXPECT_EQ(messages.kinds(), QList{MessageKind::Notice});
    EXPECT_EQ(messages.texts(), QStringList{ArchiveGuard::Message});
    EXPECT_FALSE(finder->panAvvio->isHidden());
    EXPECT_TRUE(finder->panContainer->isHidden());
    EXPECT_TRUE(finder->lblAttendere->isHidden());
}

TEST_F(ComputerListWindows, SearchingCreatesAMissingArchive)
{
    auto finder = search("computer");
    EXPECT_TRUE(finder->lines().isEmpty());
    EXPECT_TRUE(folder.exists("Computer.pro"));
    EXPECT_EQ(finder->lblTrovate->text(), "Il presente elenco contiene 0 schede.");
}

TEST_F(ComputerListWindows, DoubleClickHandsTheComputerToTheCallerOfTheKey)
{
    // The second card is chosen; the other windows keep what they held.
    folder.write("Computer.pro", Archive({Shop[0], {"Acer", "", "Z9", "No", "nota Z9"}, Shop[2]}));
    struct Case {
        QString key;
        QString window;
        QList<std::pair<QString, QString>> written;
    };
    const Case cases[] = {
        {"computer", "frmComputer",
         {{"txtMarca", "Acer"}, {"txtModello", ""}, {"txtCodice", "Z9"}, {"txtNote", "nota Z9"},
          {"txtSoftware", "Office"}, {"chkDisponibile", "No"}, {"lblFile01", "/doc/Z9.pdf"},
          {"lblPosizione", "2"}}},
        {" magazzino ", "frmMagazzino",
         {{"txtCodice", "Z9"}, {"txtTipologia", "Portatile"}, {"txtMarca", "Acer"}, {"txtModello", ""},
          {"txtAccessori", "Borsa"}, {"txtPrezzo", "899,00"}, {"txtPrezzo_con_Iva", "prima"},
          {"lblPosizione", "prima"}}},
        {"anagrafica", "frmAnagrafica",
         {{"txtCodice", "Z9"}, {"txtMarca", "Acer "}, {"txtOS", "Windows 11 Pro"},
          {"txtProcessore", "Intel i5"}, {"txtRAM", "16 GB"}, {"txtDisco", "SSD 512 GB"},
          {"txtAccessori", "prima"}, {"txtModello", "prima"}}},
        {"lavoro", "frmLavoro",
         {{"txtCodice", "Z9"}, {"txtMarca", "Acer "}, {"txtDisco", "SSD 512 GB"}, {"txtAccessori", "Borsa"},
          {"txtNote", "prima"}}},
    };
    const QStringList windows{"frmComputer", "frmMagazzino", "frmAnagrafica", "frmLavoro"};
    for (const Case &c : cases) {
        for (const QString &window : windows) {
            for (const char *name : {"txtMarca", "txtModello", "txtCodice", "txtAccessori", "txtNote",
                                        "txtPrezzo_con_Iva", "lblPosizione"})
                RecordEditor::setTextOf(Forms::control(window, QString::fromLatin1(name)), QStringLiteral("prima"));
            RecordEditor::setTextOf(Forms::control(window, "chkDisponibile"), "Sì");
        }
        auto finder = search(c.key, {{"txtCodice", "Z9"}});
        ASSERT_EQ(finder->lines().size(), 1);
        finder->selectRow(0);
        finder->lstRecordsDblClick();
        EXPECT_FALSE(finder->isVisible());
        for (const auto &[control, text] : c.written)
            EXPECT_EQ(TextOf(c.window, control), text) << c.key.toStdString() << " " << control.toStdString();
        for (const QString &other : windows) {
            if (other != c.window) {
                EXPECT_EQ(TextOf(other, "txtMarca"), "prima") << c.key.toStdString() << " " << other.toStdString();
            }
        }
    }
}

TEST_F(ComputerListWindows, ADoubleClickWithAnUnknownKeyWritesNothingAndCloses)
{
    folder.write("Computer.pro", Archive(Shop));
    for (const QString key : {"Computer", "lblMemory", "", "Lavoro"}) {
        RecordEditor::setTextOf(Forms::control(u"frmComputer", "txtMarca"), "prima");
        RecordEditor::setTextOf(Forms::control(u"frmLavoro", "txtMarca"), "prima");
        auto finder = search(key);
        finder->selectRow(1);
        finder->lstRecordsDblClick();
        EXPECT_FALSE(finder->isVisible());
        EXPECT_EQ(TextOf(u"frmComputer", "txtMarca"), "prima") << key.toStdString();
        EXPECT_EQ(TextOf(u"frmLavoro", "txtMarca"), "prima") << key.toStdString();
    }
}

TEST_F(ComputerListWindows, OfEqualLinesTheLaterComputerInTheArchiveIsTaken)
{
    // Two models that differ only after the 30 characters of their column
    // give two equal lines.
    Computer first{"Lenovo", "ThinkPad T14 Gen 3 Intel Core i5", "SAME", "Sì", "prima scheda"};
    Computer last{"Lenovo", "ThinkPad T14 Gen 3 Intel Core i7", "SAME", "Sì", "ultima scheda"};
    folder.write("Computer.pro", Archive({first, Shop[0], last}));
    for (int row : {0, 1}) {
        auto finder = search("computer", {{"txtCodice", "same"}});
        ASSERT_EQ(finder->lines().size(), 2);
        EXPECT_EQ(finder->lines()[0], finder->lines()[1]);
        finder->selectRow(row);
        finder->lstRecordsDblClick();
        EXPECT_EQ(TextOf(u"frmComputer", "txtNote"), "ultima scheda");
        EXPECT_EQ(TextOf(u"frmComputer", "txtModello"), "ThinkPad T14 Gen 3 Intel Core i7");
        EXPECT_EQ(TextOf(u"frmComputer", "lblPosizione"), "3");
    }
}

TEST_F(ComputerListWindows, ADoubleClickWithNoLineChosenClosesSilently)
{
    folder.write("Computer.pro", Archive(Shop));
    RecordEditor::setTextOf(Forms::control(u"frmComputer", "txtMarca"), "prima");
    auto finder = search("computer");
    finder->lstRecordsDblClick();
    EXPECT_FALSE(finder->isVisible());
    EXPECT_EQ(TextOf(u"frmComputer", "txtMarca"), "prima");
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(ComputerListWindows, TheTwoListsShowAvailableAndToOrderComputers)
{
    folder.write("Computer.pro", Archive({Shop[0], Shop[1], Shop[2], {"Asus", "Zenbook", "D4", "Sì"}}));
    TfrmDisponibili available;
    available.show();
    ASSERT_EQ(available.lines().size(), 2);
    EXPECT_TRUE(available.lines()[0].startsWith(u"Asus Zenbook"));
    EXPECT_TRUE(available.lines()[1].startsWith(u"HP ProBook"));
    EXPECT_EQ(available.windowTitle(), " Riepilogo computer disponibili subito");
    EXPECT_EQ(available.lblMemory, nullptr);
    EXPECT_EQ(available.lblTrovate, nullptr);

    TfrmDaOrdinare toOrder;
    toOrder.show();
    ASSERT_EQ(toOrder.lines().size(), 1);
    EXPECT_TRUE(toOrder.lines()[0].startsWith(u"Dell Latitude"));
    EXPECT_EQ(toOrder.windowTitle(), " Riepilogo computer disponibili su ordinazione");
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(ComputerListWindows, AListLoadsTheLaterEqualComputerEvenOfTheOtherAvailability)
{
    Computer toOrder{"HP", "ProBook", "SAME", "No", "da ordinare"};
    Computer available{"HP", "ProBook", "SAME", "Sì", "disponibile"};
    folder.write("Computer.pro", Archive({toOrder, available}));
    RecordEditor::setTextOf(Forms::control(u"frmComputer", "chkDisponibile"), "No");
    TfrmDaOrdinare list;
    list.show();
    ASSERT_EQ(list.lines().size(), 1);
    list.selectRow(0);
    list.lstRecordsDblClick();
    EXPECT_FALSE(list.isVisible());
    EXPECT_EQ(TextOf(u"frmComputer", "txtNote"), "disponibile");
    EXPECT_EQ(TextOf(u"frmComputer", "chkDisponibile"), "Sì");
    EXPECT_EQ(TextOf(u"frmComputer", "lblPosizione"), "2");
}

TEST_F(ComputerListWindows, AListThatCannotReadItsArchiveIsEmptyAndSaysNothing)
{
    folder.blockWithFolder("Computer.pro");
    TfrmDisponibili list;
    list.show();
    EXPECT_TRUE(list.lines().isEmpty());
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(ComputerListWindows, EveryListPrintsInLandscapeWithItsTitle)
{
    folder.write("Computer.pro", Archive(Shop));
    FixedClock clock(QDate(2024, 3, 5), QTime(9, 7, 3));
    struct Case {
        std::function<std::unique_ptr<ListWindow>()> open;
        QString title;
        int lines;
    };
    const Case cases[] = {
        {[&]() -> std::unique_ptr<ListWindow> { return search("computer"); }, "Listino computer", 3},
        {[] { auto w = std::make_unique<TfrmDisponibili>(); w->show(); return std::unique_ptr<ListWindow>(std::move(w)); },
         "Riepilogo computer disponibili subito", 1},
        {[] { auto w = std::make_unique<TfrmDaOrdinare>(); w->show(); return std::unique_ptr<ListWindow>(std::move(w)); },
         "Riepilogo computer disponibili su ordinazione", 1},
    };
    for (const Case &c : cases) {
        RecordingPrinter printer;
        printer.confirmDialog();
        messages.clear();
        messages.answerYes();
        messages.answerInput("2");
        auto window = c.open();
        window->btnStampaClick();

        EXPECT_EQ(messages.texts(), QStringList{"Si vuole stampare il presente riepilogo?"});
        ASSERT_EQ(printer.prints().size(), 1);
        EXPECT_EQ(printer.prints()[0].orientation, PageOrientation::Landscape);
        ASSERT_EQ(printer.jobs().size(), 2u);
        for (const auto &job : printer.jobs()) {
            const QStringList texts = job->textStrings();
            ASSERT_EQ(texts.size(), c.lines + 2);
            EXPECT_EQ(texts.first(), c.title);
            EXPECT_EQ(texts.mid(1, c.lines), window->lines());
            EXPECT_EQ(texts.last(), "Stampa eseguita in data 05/03/2024 alle ore 09:07:03");
        }
    }
}

TEST_F(ComputerListWindows, TheCardPrintTakesTheTwentyLinesFromTheEditorsControls)
{
    const QMap<QString, QString> shown{
        {"txtTipologia", "Portatile"}, {"txtCodice", " A1 "}, {"txtPrezzo", "899,00"}, {"txtMarca", "HP"},
        {"txtModello", ""}, {"txtNote", "nuovo"}, {"chkDisponibile", "Sì"}};
    const QList<CardLine> lines = ::ComputerLists::CardLines([&](const QString &c) { return shown.value(c); });
    ASSERT_EQ(lines.size(), 20);
    EXPECT_EQ(lines[0], (CardLine{"Tipologia computer:", "Portatile"}));
    EXPECT_EQ(lines[1], (CardLine{"Codice articolo:", "A1"}));
    EXPECT_EQ(lines[2], (CardLine{"Prezzo:", "€ 899,00"}));
    EXPECT_EQ(lines[3], (CardLine{"Marca e modello:", "HP "}));  // the brand and one space
    EXPECT_EQ(lines[11], (CardLine{"Lettori/Masterizzatori:", ""}));
    EXPECT_EQ(lines[18], (CardLine{"Note:", "nuovo"}));
    EXPECT_EQ(lines[19], (CardLine{"Disponibile subito:", "Sì"}));
    const QList<CardLine> notAvailable = ::ComputerLists::CardLines([](const QString &) { return QString(); });
    EXPECT_EQ(notAvailable[19].value, "No");
}

// The real printer's pages, as a PDF read back as text: the card and a list
// of three pages, with nothing lost off the edges.
TEST_F(ComputerListWindows, PrintsToAPdfThatReadsBack)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    TECNODESK_NEEDS_TOOL(!pdftotext.isEmpty(), "pdftotext");
    FixedClock clock(QDate(2024, 3, 5), QTime(9, 7, 3));

    const auto printToText = [&](const QString &name, PageOrientation orientation, const DrawJob &job) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setOutputFileName(folder.file(name + ".pdf"));
        EXPECT_TRUE(PrintService::printOn(printer, 1, orientation, job));
        // Kept for a look at the pages when TECNODESK_SCREENSHOTS names a folder.
        if (const QString dir = qEnvironmentVariable("TECNODESK_SCREENSHOTS"); !dir.isEmpty()) {
            QFile::remove(dir + "/" + name + ".pdf");
            QFile::copy(folder.file(name + ".pdf"), dir + "/" + name + ".pdf");
        }
        QProcess process;
        process.start(pdftotext, {"-layout", folder.file(name + ".pdf"), "-"});
        EXPECT_TRUE(process.waitForFinished());
        return QString::fromUtf8(process.readAllStandardOutput());
    };

    const QList<CardLine> card = ::ComputerLists::CardLines([](const QString &control) {
        return control == u"chkDisponibile" ? QStringLiteral("Sì") : control.mid(3) + QStringLiteral(" valore");
    });
    const QString cardText = printToText("scheda", PageOrientation::Portrait, [&](Canvas &canvas) {
        DrawCardPrint(canvas, {::ComputerLists::CardTitle, card, PrintLayout::PrintedOnLine()});
    });
    EXPECT_TRUE(cardText.contains(u"SCHEDA COMPUTER"));
    for (const CardLine &line : card) {
        EXPECT_TRUE(cardText.contains(line.label)) << line.label.toStdString();
        EXPECT_TRUE(cardText.contains(line.value)) << line.value.toStdString();
    }
    EXPECT_TRUE(cardText.contains(u"Stampa eseguita in data 05/03/2024 alle ore 09:07:03"));
    EXPECT_EQ(cardText.count(u'\f'), 1);  // one page

    QStringList lines;
    for (int i = 1; i <= 110; ++i) {
        TSchedaComputer c = Computer{"Marca", QStringLiteral("Modello %1").arg(i), QStringLiteral("C%1").arg(i)}.card();
        c.Prezzo = QStringLiteral("123456789012,00");  // the longest price the field holds
        lines.append(::ComputerLists::Line(c.toRecord()));
    }
    const QString listText = printToText("elenco", PageOrientation::Landscape, [&](Canvas &canvas) {
        DrawListPrint(canvas, {"Listino computer", lines, {}, PrintLayout::PrintedOnLine()});
    });
    EXPECT_EQ(listText.count(u'\f'), 3);
    EXPECT_EQ(listText.count(u"Prezzo: € 123456789012,00"), 110);
    EXPECT_TRUE(listText.contains(u"Stampa eseguita in data"));
}

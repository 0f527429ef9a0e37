#include "warehouse/core/ItemLists.h"
#include "warehouse/core/ItemPicker.h"
#include "warehouse/ui/ImportaMagazzino.h"
#include "documents/ui/Preventivi.h"
#include "invoices/ui/Fatture.h"
#include "receipts/ui/Ricevute.h"
#include "shared/core/RecordFile.h"
#include "shared/ui/ArchiveGuard.h"
#include "shared/ui/Forms.h"
#include "shared/ui/RecordEditor.h"

#include "support/AnotherCopysLock.h"
#include "support/OrdinaryUser.h"
#include "support/QStringPrinter.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedModalRunner.h"
#include "support/TempProgramFolder.h"
#include "warehouse/ItemCards.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include <sys/stat.h>

namespace {

using ItemCards::Archive;
using ItemCards::Item;

const QStringList kDocuments{"frmPreventivi", "frmFatture", "frmRicevute"};

// Every row control the picker may write, in the three document editors,
// with its text: "frmFatture/txtCodice07" -> "ART-1".
using Snapshot = QMap<QString, QString>;

QString RowControl(const QString &stem, int row)
{
    return stem + QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
}

Snapshot TakeSnapshot()
{
    Snapshot shown;
    for (const QString &window : kDocuments) {
        for (int row = 1; row <= 30; ++row) {
            for (const QString stem : {"txtQuant", "txtCodice", "txtDesc", "txtPrezzo"}) {
                const QString name = RowControl(stem, row);
                shown.insert(window + u'/' + name, RecordEditor::textOf(Forms::control(window, name)));
            }
        }
    }
    return shown;
}

TSchedaArticolo Stocked(const QString &code, const QString &stock, const QString &cost = QStringLiteral("2,50"))
{
    TSchedaArticolo item = Item(code, "HP", "1020", stock);
    item.Descrizione = "Descrizione di " + code;
    item.Costo = cost;
    item.Prezzo = "100,00";
    item.Prezzo_con_Iva = "122,00";
    item.Valore = "0,00";
    return item;
}

class ItemPickerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Forms::createGlobal(frmPreventivi);
        Forms::createGlobal(frmFatture);
        Forms::createGlobal(frmRicevute);
        for (const QString &window : kDocuments) {
            for (int row = 1; row <= 30; ++row) {
                for (const QString stem : {"txtQuant", "txtCodice", "txtDesc", "txtPrezzo"})
                    RecordEditor::setTextOf(Forms::control(window, RowControl(stem, row)), QStringLiteral("prima"));
            }
        }
    }
    void TearDown() override { Forms::destroyGlobals(); }

    // A picker as a row opens it, shown, searched for the code given.
    std::unique_ptr<TfrmImportaMagazzino> searched(const QString &key, const QString &code,
                                                   const QString &quantity = {})
    {
        auto picker = std::make_unique<TfrmImportaMagazzino>();
        picker->lblMemory->setText(key);
        if (!quantity.isNull())
            picker->txtQuant->setText(quantity);
        picker->show();
        picker->findChild<QLineEdit *>("txtCodice")->setText(code);
        picker->btnCercaClick();
        return picker;
    }
    // A click on the line, as the user makes it.
    static void click(TfrmImportaMagazzino &picker, int row)
    {
        QListView *list = picker.lstRecords;
        const QRect line = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, line.center());
    }
    QByteArray archive() const { return folder.read(TSchedaArticolo::FileName); }
    TSchedaArticolo stored(int number) const
    {
        return TSchedaArticolo::fromRecord(archive().mid((number - 1) * TSchedaArticolo::Size, TSchedaArticolo::Size));
    }

    TempProgramFolder folder;
    ScriptedMessages messages;
};

// The key is compared whole and trimmed, case included: only its own row
// of its own editor changes; the quantity is never written.
TEST_F(ItemPickerTest, EachKeyWritesItsRowAndNoOther)
{
    folder.write(TSchedaArticolo::FileName, Archive({Stocked("ART-1", "5")}));
    struct Case {
        QString key;
        QString window;  // empty: no row written
        int row;
    };
    const Case cases[] = {
        {"fat_art_01", "frmFatture", 1}, {"ric_art_30", "frmRicevute", 30}, {" pre_art_15 ", "frmPreventivi", 15},
        {"FAT_ART_07", "", 0},           {"fat_art_7", "", 0},              {"fat_art_31", "", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        const Snapshot before = TakeSnapshot();
        auto picker = searched(c.key, "ART-1");
        click(*picker, 0);
        picker->btnNonAggiornareClick();
        EXPECT_FALSE(picker->isVisible());
        Snapshot expected = before;
        if (!c.window.isEmpty()) {
            expected[c.window + "/" + RowControl("txtCodice", c.row)] = "ART-1";
            expected[c.window + "/" + RowControl("txtDesc", c.row)] = "Descrizione di ART-1";
            expected[c.window + "/" + RowControl("txtPrezzo", c.row)] = "100,00";  // without VAT
        }
        EXPECT_EQ(TakeSnapshot(), expected);
        for (const QString &window : kDocuments) {
            for (int row = 1; row <= 30; ++row)
                RecordEditor::setTextOf(Forms::control(window, RowControl("txtCodice", row)), "prima");
        }
    }
}

// The update rewrites the stock and the value of the item clicked, and not
// one other byte of the archive; then the row.
TEST_F(ItemPickerTest, TheUpdateRewritesOnlyStockAndValue)
{
    TSchedaArticolo full = ItemCards::Full();  // stock 5, cost 61,50
    folder.write(TSchedaArticolo::FileName, Archive({Stocked("ART-1", "9"), full}));
    const QByteArray before = archive();

    auto picker = searched("fat_art_07", "ART-042", "2");
    click(*picker, 0);
    EXPECT_EQ(picker->lblCodice->text(), "ART-042");
    EXPECT_EQ(picker->lblDescrizione->text(), "Stampante laser monocromatica");
    EXPECT_EQ(picker->lblGiacenza->text(), "5");
    EXPECT_EQ(picker->lblPosizione->text(), "2");
    EXPECT_EQ(picker->lblCosto->text(), "61,50");
    picker->btnAggiornaClick();
    EXPECT_FALSE(picker->isVisible());
    EXPECT_TRUE(messages.shown().isEmpty());

    const QByteArray after = archive();
    ASSERT_EQ(after.size(), before.size());
    const qsizetype record = TSchedaArticolo::Size;
    const FieldSlot stock = ItemLayout.slot(std::size_t(ItemField("Giacenza")));
    const FieldSlot value = ItemLayout.slot(std::size_t(ItemField("Valore")));
    for (qsizetype i = 0; i < after.size(); ++i) {
        const qsizetype at = i - record;
        const bool inStock = at >= stock.offset && at <= stock.offset + stock.capacity;
        const bool inValue = at >= value.offset && at <= value.offset + value.capacity;
        if (!inStock && !inValue) {
            ASSERT_EQ(after[i], before[i]) << "byte " << i;
        }
    }
    EXPECT_EQ(stored(2).Giacenza, "3");
    EXPECT_EQ(stored(2).Valore, "184,50");
    EXPECT_EQ(RecordEditor::textOf(Forms::control(u"frmFatture", "txtCodice07")), "ART-042");
    EXPECT_EQ(RecordEditor::textOf(Forms::control(u"frmFatture", "txtPrezzo07")), "100,00");
    EXPECT_EQ(RecordEditor::textOf(Forms::control(u"frmFatture", "txtQuant07")), "prima");
}

// With the keys alone: Enter in the quantity goes on to "Importa articolo e
// aggiorna giacenza", and the next Enter imports.
TEST_F(ItemPickerTest, EnterOnTheUpdateButtonImports)
{
    folder.write(TSchedaArticolo::FileName, Archive({Stocked("ART-1", "5")}));
    auto picker = searched("fat_art_02", "ART-1");
    click(*picker, 0);
    picker->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(picker.get()));
    picker->txtQuant->setFocus();
    QTest::keyClick(picker->txtQuant, Qt::Key_Backspace);
    QTest::keyClicks(picker->txtQuant, "2");
    QTest::keyClick(picker->txtQuant, Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), picker->btnAggiorna);
    QTest::keyClick(picker->btnAggiorna, Qt::Key_Return);
    EXPECT_FALSE(picker->isVisible());
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_EQ(stored(1).Giacenza, "3");
    EXPECT_EQ(RecordEditor::textOf(Forms::control(u"frmFatture", "txtCodice02")), "ART-1");
}

TEST_F(ItemPickerTest, TheQuantityAgainstTheStock)
{
    struct Case {
        QString stock;
        QString quantity;
        QString left;  // empty: the file stays byte for byte
        bool staysOpen;
        bool rowWritten;
    };
    const Case cases[] = {
        {"5", "2", "3", false, true},
        {"5", "5", "0", false, true},
        {"5", "6", "", true, false},
        {"4", "1,5", "2,5", false, true},
        {"5", "", "", false, false},  // an emptied quantity: closes, imports nothing
        {"5", "0", "5", false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.stock + " - " + c.quantity).toStdString());
        RecordEditor::setTextOf(Forms::control(u"frmRicevute", "txtCodice03"), "prima");
        folder.write(TSchedaArticolo::FileName, Archive({Stocked("ART-1", c.stock)}));
        const QByteArray before = archive();
        messages.clear();
        auto picker = searched("ric_art_03", "ART-1");
        click(*picker, 0);
        picker->txtQuant->setText(c.quantity);
        picker->btnAggiornaClick();

        EXPECT_EQ(picker->isVisible(), c.staysOpen);
        if (c.staysOpen) {
            EXPECT_EQ(messages.kinds(), QList{MessageKind::Warning});
            EXPECT_EQ(messages.texts(), QStringList{ItemPicker::kAboveStockWarning});
        } else {
            EXPECT_TRUE(messages.shown().isEmpty());
        }
        if (c.left.isEmpty()) {
            EXPECT_EQ(archive(), before);
        } else {
            EXPECT_EQ(stored(1).Giacenza, c.left);
        }
        EXPECT_EQ(RecordEditor::textOf(Forms::control(u"frmRicevute", "txtCodice03")),
                  c.rowWritten ? "ART-1" : "prima");
    }
    // Cost 2,50 by the 2,5 left.
    folder.write(TSchedaArticolo::FileName, Archive({Stocked("ART-1", "4")}));
    auto picker = searched("ric_art_03", "ART-1", "1,5");
    click(*picker, 0);
    picker->btnAggiornaClick();
    EXPECT_EQ(stored(1).Valore, "6,25");
}

// Of two items with the same line, each line unloads its own record; the
// plain import writes both into the row, the later one last.
TEST_F(ItemPickerTest, EqualLines)
{
    TSchedaArticolo first = Stocked("ART-1", "5");
    TSchedaArticolo second = first;
    second.Descrizione = "La seconda";
    second.Prezzo = "90,00";
    folder.write(TSchedaArticolo::FileName, Archive({first, Stocked("ART-2", "1"), second}));

    for (const int row : {0, 1}) {
        folder.write(TSchedaArticolo::FileName, Archive({first, Stocked("ART-2", "1"), second}));
        auto picker = searched("pre_art_02", "ART-1", "2");
        ASSERT_EQ(picker->lines().size(), 2);
        ASSERT_EQ(picker->lines()[0], picker->lines()[1]);
        click(*picker, row);
        picker->btnAggiornaClick();
        const int own = row == 0 ? 1 : 3;
        const int other = row == 0 ? 3 : 1;
        EXPECT_EQ(stored(own).Giacenza, "3") << row;
        EXPECT_EQ(stored(other).Giacenza, "5") << row;
        EXPECT_EQ(RecordEditor::textOf(Forms::control(u"frmPreventivi", "txtDesc02")),
                  row == 0 ? "Descrizione di ART-1" : "La seconda");
    }

    folder.write(TSchedaArticolo::FileName, Archive({first, Stocked("ART-2", "1"), second}));
    const QByteArray before = archive();
    auto picker = searched("pre_art_02", "ART-1", "2");
    picker->selectRow(0);  // found, not clicked: the plain import takes the line
    picker->btnNonAggiornareClick();
    EXPECT_FALSE(picker->isVisible());
    EXPECT_EQ(RecordEditor::textOf(Forms::control(u"frmPreventivi", "txtDesc02")), "La seconda");
    EXPECT_EQ(RecordEditor::textOf(Forms::control(u"frmPreventivi", "txtPrezzo02")), "90,00");
    EXPECT_EQ(archive(), before);
}

// Another workstation changes the item between the click on its line and
// the press (unloads it, reprices it, deletes its card, puts back a shorter
// archive or an empty one), or between the search and the click (the click
// then shows no item): neither import writes anything, a warning names the
// item and the stock stored now, or says its card is gone, and the picker
// stays open with its lines read again and no item chosen.
TEST_F(ItemPickerTest, AnItemChangedOrGoneMeanwhileIsSaidAndNothingIsImported)
{
    using ItemPicker::Import;
    TSchedaArticolo unloaded = Stocked("ART-1", "1");
    unloaded.Note = "scaricato altrove";
    TSchedaArticolo repriced = Stocked("ART-1", "5");
    repriced.Prezzo_con_Iva = "130,00";
    const TSchedaArticolo other = Stocked("ART-0", "7");
    struct Case {
        const char *what;
        QList<TSchedaArticolo> storedNow;  // the archive as the other workstation leaves it
        std::optional<QString> stockSaid;  // nothing: the card is said to be gone
        bool beforeTheClick = false;
    };
    const Case cases[] = {
        {"unloaded elsewhere", {other, unloaded}, "1"},
        {"repriced", {other, repriced}, "5"},
        {"deleted", {other, TSchedaArticolo::blankCard()}, "0"},
        {"unloaded before the click", {other, unloaded}, "1", true},
        {"a shorter archive put back", {other}, std::nullopt},
        {"an empty archive put back", {}, std::nullopt},
        {"a shorter archive put back before the click", {other}, std::nullopt, true},
    };
    const auto said = [](const std::optional<QString> &stock, Import import) {
        const QString notDone = import == Import::Unloading
                                    ? "L'articolo non è stato importato e la giacenza non è stata aggiornata"
                                    : "L'articolo non è stato importato";
        if (!stock) {
            return "Attenzione: la scheda dell'articolo ART-1 non si trova più nell'archivio di magazzino: è stata "
                   "rimossa da un'altra postazione dopo la selezione.\n\r\n\r"
                   + notDone + "; l'elenco mostra ora gli articoli presenti in archivio.";
        }
        return "Attenzione: la scheda dell'articolo ART-1 è stata modificata da un'altra postazione dopo la "
               "selezione; la giacenza in magazzino è ora "
               + *stock + ".\n\r\n\r" + notDone
               + ": selezionare di nuovo l'articolo dall'elenco aggiornato prima di premere il pulsante di "
                 "importazione.";
    };
    for (const Import import : {Import::Unloading, Import::Plain}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(import == Import::Unloading ? "update: " : "plain: ") + c.what);
            messages.clear();
            folder.write(TSchedaArticolo::FileName, Archive({other, Stocked("ART-1", "5")}));
            auto picker = searched("fat_art_01", "ART-1", "2");
            if (!c.beforeTheClick)
                click(*picker, 0);
            folder.write(TSchedaArticolo::FileName, Archive(c.storedNow));
            if (c.beforeTheClick)
                click(*picker, 0);
            EXPECT_EQ(picker->lblGiacenza->text(), c.beforeTheClick ? "" : "5");
            const QByteArray before = archive();
            if (import == Import::Unloading)
                picker->btnAggiornaClick();
            else
                picker->btnNonAggiornareClick();

            EXPECT_EQ(messages.kinds(), QList{MessageKind::Warning});
            EXPECT_EQ(messages.texts(), QStringList{said(c.stockSaid, import)});
            EXPECT_EQ(archive(), before);
            EXPECT_EQ(RecordEditor::textOf(Forms::control(u"frmFatture", "txtCodice01")), "prima");
            EXPECT_TRUE(picker->isVisible());
            QStringList fresh;
            for (const TSchedaArticolo &item : c.storedNow) {
                if (item.Codice == "ART-1")
                    fresh.append(ItemLists::FinderLine(item.toRecord()));
            }
            EXPECT_EQ(picker->lines(), fresh);
            EXPECT_EQ(picker->selectedRow(), -1);
            EXPECT_EQ(picker->lblCodice->text(), "");
            EXPECT_EQ(picker->lblGiacenza->text(), "");
            EXPECT_EQ(picker->lblPosizione->text(), "0");
        }
    }

    // The fresh line clicked and the press made again: the stock stored now
    // is unloaded.
    folder.write(TSchedaArticolo::FileName, Archive({other, Stocked("ART-1", "5")}));
    auto picker = searched("fat_art_01", "ART-1", "1");
    click(*picker, 0);
    folder.write(TSchedaArticolo::FileName, Archive({other, unloaded}));
    messages.clear();
    picker->btnAggiornaClick();
    click(*picker, 0);
    EXPECT_EQ(picker->lblGiacenza->text(), "1");
    picker->btnAggiornaClick();
    EXPECT_FALSE(picker->isVisible());
    EXPECT_EQ(messages.texts(), QStringList{said("1", Import::Unloading)});
    EXPECT_EQ(stored(2).Giacenza, "0");
    EXPECT_EQ(stored(2).Note, "scaricato altrove");
    EXPECT_EQ(RecordEditor::textOf(Forms::control(u"frmFatture", "txtCodice01")), "ART-1");
}

// The same line with its cost changed meanwhile: the update works out the
// new value from the stock and the cost stored now.
TEST_F(ItemPickerTest, TheStockStoredNowCounts)
{
    folder.write(TSchedaArticolo::FileName, Archive({Stocked("ART-1", "5")}));
    auto picker = searched("fat_art_01", "ART-1", "2");
    click(*picker, 0);
    folder.write(TSchedaArticolo::FileName, Archive({Stocked("ART-1", "5", "10,00")}));
    picker->btnAggiornaClick();
    EXPECT_EQ(stored(1).Giacenza, "3");
    EXPECT_EQ(stored(1).Valore, "30,00");
}

// An archive the update cannot write (a read-only file, or one another
// workstation keeps busy): the archive error box, no row filled, nothing
// written, and the picker stays open, so the item can still be imported
// without the update.
TEST_F(ItemPickerTest, AnArchiveThatCannotBeWrittenIsToldAndFillsNoRow)
{
    struct Case {
        const char *what;
        std::function<std::function<void()>()> hinder;  // gives what ends it
    };
    const QString path = folder.file(TSchedaArticolo::FileName);
    const Case cases[] = {
        {"read-only", [&]() -> std::function<void()> {
             ::chmod(QFile::encodeName(path).constData(), 0444);
             auto user = std::make_shared<OrdinaryUser>(folder.path());
             if (!user->active())
                 return nullptr;
             return [user, path]() mutable {
                 user.reset();
                 ::chmod(QFile::encodeName(path).constData(), 0644);
             };
         }},
        {"busy", [&]() -> std::function<void()> {
             RecordFile::setLockWait(std::chrono::milliseconds(100));
             auto other = std::make_shared<AnotherCopysLock>(path, F_WRLCK);
             return [other]() mutable {
                 other.reset();
                 RecordFile::setLockWait(std::chrono::seconds(5));
             };
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        folder.write(TSchedaArticolo::FileName, Archive({Stocked("ART-1", "5")}));
        const QByteArray before = archive();
        messages.clear();
        auto picker = searched("fat_art_04", "ART-1", "2");
        click(*picker, 0);
        std::function<void()> end = c.hinder();
        if (!end) {
            ADD_FAILURE() << "cannot take the identity of an ordinary user";
            continue;
        }
        picker->btnAggiornaClick();
        EXPECT_EQ(messages.kinds(), QList{MessageKind::Error});
        EXPECT_EQ(messages.texts(), QStringList{ArchiveGuard::Message});
        EXPECT_TRUE(picker->isVisible());
        EXPECT_EQ(RecordEditor::textOf(Forms::control(u"frmFatture", "txtCodice04")), "prima");
        EXPECT_EQ(picker->lblGiacenza->text(), "5");

        end();
        EXPECT_EQ(archive(), before);
        picker->btnNonAggiornareClick();
        EXPECT_FALSE(picker->isVisible());
        EXPECT_EQ(RecordEditor::textOf(Forms::control(u"frmFatture", "txtCodice04")), "ART-1");
        RecordEditor::setTextOf(Forms::control(u"frmFatture", "txtCodice04"), "prima");
    }
}

// Four workstations unload the same item through their pickers, 100 pieces
// each, at the same time: every press either unloads or says that another
// workstation changed the item (none does nothing in silence; item_unloader
// checks each), and no unload is lost.
TEST_F(ItemPickerTest, FourWorkstationsUnloadingTheSameItemLoseNoUnloadAndEveryPressIsSaid)
{
    folder.write(TSchedaArticolo::FileName, Archive({Stocked("ART-0", "7"), Stocked("ART-1", "1000")}));
    QProcess copies[4];
    for (QProcess &copy : copies) {
        copy.setProcessChannelMode(QProcess::SeparateChannels);
        copy.setReadChannel(QProcess::StandardOutput);
        copy.start(ITEM_UNLOADER, {folder.path(), "ART-1", "100"});
    }
    int warnings = 0;
    for (QProcess &copy : copies) {
        ASSERT_TRUE(copy.waitForFinished(300'000));
        EXPECT_EQ(copy.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(copy.exitCode(), 0) << "a press neither unloaded nor warned:\n"
                                      << copy.readAllStandardError().toStdString();
        const QStringList counts = QString::fromLatin1(copy.readAllStandardOutput()).split(u' ');
        ASSERT_EQ(counts.size(), 3) << counts.join(u' ').toStdString();
        const int presses = counts[0].toInt();
        EXPECT_EQ(counts[1].toInt(), 100);
        EXPECT_EQ(presses, counts[1].toInt() + counts[2].toInt());
        warnings += counts[2].toInt();
    }
    RecordProperty("warnings", warnings);
    EXPECT_EQ(stored(2).Giacenza, "600");
    EXPECT_EQ(stored(2).Valore, "1500,00");
    EXPECT_EQ(stored(1).Giacenza, "7");
}

// Either import needs a line; a line found with "Trova" does not change the
// item of the update.
TEST_F(ItemPickerTest, ImportsNeedASelectedLine)
{
    folder.write(TSchedaArticolo::FileName, Archive({Stocked("ART-1", "5"), Stocked("ART-2", "5")}));
    auto picker = searched("fat_art_01", "ART-");
    ASSERT_EQ(picker->selectedRow(), -1);
    picker->btnAggiornaClick();
    picker->btnNonAggiornareClick();
    EXPECT_EQ(messages.texts(), QStringList(2, ItemPicker::kSelectItemWarning));
    EXPECT_EQ(messages.kinds(), (QList{MessageKind::Warning, MessageKind::Warning}));
    EXPECT_TRUE(picker->isVisible());

    click(*picker, 0);
    picker->txtTrova->setText("ART-2");
    picker->btnTrovaClick();
    EXPECT_EQ(picker->selectedRow(), 1);
    EXPECT_EQ(picker->lblCodice->text(), "ART-1");
    picker->txtQuant->setText("1");
    picker->btnAggiornaClick();
    EXPECT_EQ(stored(1).Giacenza, "4");
    EXPECT_EQ(stored(2).Giacenza, "5");

    // A line found but never clicked names no item to unload: the warning
    // to select one, nothing written, the picker open.
    const QByteArray before = archive();
    messages.clear();
    picker = searched("fat_art_01", "ART-", "1");
    picker->txtTrova->setText("ART-2");
    picker->btnTrovaClick();
    picker->btnAggiornaClick();
    EXPECT_EQ(messages.texts(), QStringList{ItemPicker::kSelectItemWarning});
    EXPECT_TRUE(picker->isVisible());
    EXPECT_EQ(archive(), before);
    EXPECT_EQ(RecordEditor::textOf(Forms::control(u"frmFatture", "txtCodice01")), "ART-1");
}

// A double click takes nothing; the selection area follows the click.
TEST_F(ItemPickerTest, TheWindowAsItOpens)
{
    folder.write(TSchedaArticolo::FileName, Archive({Stocked("ART-1", "5")}));
    auto picker = searched("fat_art_01", "ART-1");
    EXPECT_EQ(picker->windowTitle(), " Importa articoli da magazzino");
    EXPECT_EQ(picker->txtQuant->text(), "0");
    EXPECT_TRUE(picker->lblPosizione->isHidden());
    EXPECT_TRUE(picker->btnValore->isHidden());
    EXPECT_EQ(picker->btnAggiorna->text(), "Importa articolo e aggiorna giacenza");
    EXPECT_EQ(picker->btnNonAggiornare->text(), "Importa articolo senza aggiornare giacenza");
    EXPECT_EQ(picker->txtQuant->accessibleName(), "Quantità da scaricare:");

    EXPECT_EQ(picker->lblCodice->text(), "");
    click(*picker, 0);
    EXPECT_EQ(picker->lblCodice->text(), "ART-1");
    QListView *list = picker->lstRecords;
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
    EXPECT_TRUE(picker->isVisible());
    EXPECT_EQ(RecordEditor::textOf(Forms::control(u"frmFatture", "txtCodice01")), "prima");

    // The quantity takes digits and the comma, six at most; Enter goes to
    // the update.
    picker->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(picker.get()));
    picker->txtQuant->clear();
    picker->txtQuant->setFocus();
    QTest::keyClicks(picker->txtQuant, "1a,5");
    EXPECT_EQ(picker->txtQuant->text(), "1,5");
    QTest::keyClick(picker->txtQuant, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), picker->btnAggiorna);

    // "Valore" of the hidden button: cost by stock of the labels.
    picker->lblGiacenza->setText("3");
    picker->btnValoreClick();
    EXPECT_EQ(picker->lblValore->text(), "7,50");
}

// A row's button of a document editor opens the picker with the row's key
// and quantity; the import fills that row.
TEST_F(ItemPickerTest, OneRowEndToEndFromADocumentEditor)
{
    folder.write(TSchedaArticolo::FileName, Archive({Stocked("ART-1", "5")}));
    frmFatture->show();
    RecordEditor::setTextOf(Forms::control(u"frmFatture", "txtQuant07"), " 2 ");
    RecordEditor::setTextOf(Forms::control(u"frmFatture", "txtQuant08"), "   ");
    ScriptedModalRunner modal;
    QString key, quantity;
    modal.then([&](QWidget &window) {
        auto &picker = static_cast<TfrmImportaMagazzino &>(window);
        key = picker.lblMemory->text();
        quantity = picker.txtQuant->text();
        picker.findChild<QLineEdit *>("txtCodice")->setText("ART-1");
        picker.findChild<QPushButton *>("btnCerca")->click();
        click(picker, 0);
        QTest::mouseClick(picker.btnAggiorna, Qt::LeftButton);
    });
    QTest::mouseClick(frmFatture->findChild<QPushButton *>("impMag07"), Qt::LeftButton);
    EXPECT_EQ(modal.shownClasses(), QStringList{"TfrmImportaMagazzino"});
    EXPECT_EQ(key, "fat_art_07");
    EXPECT_EQ(quantity, "2");
    EXPECT_EQ(stored(1).Giacenza, "3");
    EXPECT_EQ(RecordEditor::textOf(Forms::control(u"frmFatture", "txtCodice07")), "ART-1");
    EXPECT_EQ(RecordEditor::textOf(Forms::control(u"frmFatture", "txtDesc07")), "Descrizione di ART-1");
    EXPECT_EQ(RecordEditor::textOf(Forms::control(u"frmFatture", "txtQuant07")), " 2 ");

    // An empty quantity leaves the picker's own "0".
    modal.then([&](QWidget &window) { quantity = static_cast<TfrmImportaMagazzino &>(window).txtQuant->text(); });
    QTest::mouseClick(frmFatture->findChild<QPushButton *>("impMag08"), Qt::LeftButton);
    EXPECT_EQ(quantity, "0");

    // The receipt and quote editors have the rows' buttons too.
    for (GlobalWindow *editor : {static_cast<GlobalWindow *>(frmRicevute), static_cast<GlobalWindow *>(frmPreventivi)}) {
        editor->ensureBuilt();
        for (int row = 1; row <= 30; ++row)
            EXPECT_NE(editor->findChild<QPushButton *>(RowControl("impMag", row)), nullptr);
    }
    modal.then([&](QWidget &window) { key = static_cast<TfrmImportaMagazzino &>(window).lblMemory->text(); });
    frmRicevute->show();
    frmRicevute->findChild<QPushButton *>("impMag30")->click();
    EXPECT_EQ(key, "ric_art_30");
}

}  // namespace

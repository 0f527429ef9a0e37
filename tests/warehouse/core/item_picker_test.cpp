#include "warehouse/core/ItemPicker.h"

#include "warehouse/core/ItemLists.h"
#include "shared/core/ArchiveError.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

using namespace ItemPicker;
using Outcome = Unload::Outcome;

namespace {

constexpr qsizetype kGiacenza = 2659;
constexpr qsizetype kValore = 1855;
constexpr qsizetype kSlot = 16;  // a length byte and 15 characters

TSchedaArticolo Item(const QString &stock, const QString &cost)
{
    TSchedaArticolo item = TSchedaArticolo::blank();
    item.Codice = "ART-1";
    item.Marca = "HP";
    item.Modello = "1020";
    item.Descrizione = "Stampante laser";
    item.Prezzo = "100,00";
    item.PercIva = "22";
    item.Prezzo_con_Iva = "122,00";
    item.Giacenza = stock;
    item.Costo = cost;
    item.Valore = "999,99";
    return item;
}

QByteArray Slot(const QByteArray &text)
{
    return char(text.size()) + text + QByteArray(15 - text.size(), '\0');
}

}  // namespace

TEST(ItemPicker, TheKeyNamesARowWhole)
{
    struct Case {
        QString key;
        std::optional<RowTarget> target;
    };
    const Case cases[] = {
        {"fat_art_01", RowTarget{"frmFatture", "txtCodice01", "txtDesc01", "txtPrezzo01"}},
        {"ric_art_30", RowTarget{"frmRicevute", "txtCodice30", "txtDesc30", "txtPrezzo30"}},
        {" pre_art_15 ", RowTarget{"frmPreventivi", "txtCodice15", "txtDesc15", "txtPrezzo15"}},
        {"FAT_ART_07", std::nullopt},
        {"fat_art_7", std::nullopt},
        {"fat_art_31", std::nullopt},
        {"fat_art_00", std::nullopt},
        {"fat_art_07x", std::nullopt},
        {"fatture", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TargetFor(c.key), c.target) << qPrintable(c.key);

    const QStringList &keys = CallerKeys();
    ASSERT_EQ(keys.size(), 90);
    EXPECT_EQ(keys[0], "fat_art_01");
    EXPECT_EQ(keys[29], "fat_art_30");
    EXPECT_EQ(keys[30], "ric_art_01");
    EXPECT_EQ(keys[89], "pre_art_30");
}

TEST(ItemPicker, TheRowGetsCodeDescriptionAndPriceWithoutVat)
{
    const std::optional<ListLines::HandBack> row = RowHandBack("ric_art_07", Item("5", "2,00"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->window, "frmRicevute");
    EXPECT_EQ(row->writes, (QList<ListLines::ControlWrite>{{"txtCodice07", "ART-1"},
                                                           {"txtDesc07", "Stampante laser"},
                                                           {"txtPrezzo07", "100,00"}}));
    EXPECT_FALSE(RowHandBack("ric_art_7", Item("5", "2,00")));

    EXPECT_EQ(SelectionArea(Item("5", "2,00"), 12),
              (QList<ListLines::ControlWrite>{{"lblCodice", "ART-1"},
                                              {"lblDescrizione", "Stampante laser"},
                                              {"lblGiacenza", "5"},
                                              {"lblCosto", "2,00"},
                                              {"lblValore", "999,99"},
                                              {"lblPosizione", "12"}}));
}

TEST(ItemPicker, TheUnloadRewritesOnlyStockAndValue)
{
    QByteArray stored = Item("5", "2,00").toRecord();
    // Bytes after the texts, as an older card or another program may leave
    // them: kept as they are.
    stored[1839 + 10] = 'z';  // Costo
    stored[2691 + 200] = 'z';  // Note
    stored[4950 - 1] = 'z';    // CartellaDesc
    const QString clicked = ItemLists::FinderLine(stored);

    const Unload unload = UnloadStock(stored, clicked, "2");
    ASSERT_EQ(unload.outcome, Outcome::Unloaded);
    ASSERT_EQ(unload.record.size(), stored.size());
    EXPECT_EQ(unload.record.mid(kGiacenza, kSlot), Slot("3"));
    EXPECT_EQ(unload.record.mid(kValore, kSlot), Slot("6,00"));
    QByteArray rest = unload.record;
    QByteArray storedRest = stored;
    for (QByteArray *bytes : {&rest, &storedRest}) {
        bytes->remove(kGiacenza, kSlot);
        bytes->remove(kValore, kSlot);
    }
    EXPECT_EQ(rest, storedRest);
    EXPECT_EQ(unload.item.Giacenza, "3");
    EXPECT_EQ(unload.item.Valore, "6,00");
    EXPECT_EQ(unload.item.Prezzo, "100,00");
}

TEST(ItemPicker, TheQuantityIsTestedAgainstTheStockStoredNow)
{
    struct Case {
        QString stock;
        QString cost;
        QString quantity;
        Outcome outcome;
        QString newStock;
        QString newValue;
    };
    const Case cases[] = {
        {"5", "2,00", "5", Outcome::Unloaded, "0", "0,00"},      // the whole stock
        {"5", "2,00", "6", Outcome::AboveStock, {}, {}},
        {"4", "2,00", "1,5", Outcome::Unloaded, "2,5", "5,00"},  // decimals kept
        {"5", "2,00", "0", Outcome::Unloaded, "5", "10,00"},     // a row with no quantity
        {"5", "2,00", "", Outcome::NotANumber, {}, {}},          // the quantity emptied
        {"5", "2,00", "1,2,3", Outcome::NotANumber, {}, {}},
        {"", "2,00", "1", Outcome::NotANumber, {}, {}},
        {"5", "due", "1", Outcome::NotANumber, {}, {}},          // no value worked out of junk
        {"5", "", "1", Outcome::Unloaded, "4", "0,00"},          // an empty cost counts as 0
        {"-2", "2,00", "1", Outcome::AboveStock, {}, {}},
        {"123456789012345", "1", "0,5", Outcome::NotANumber, {}, {}},  // would not fit its field
    };
    for (const Case &c : cases) {
        const QByteArray stored = Item(c.stock, c.cost).toRecord();
        const Unload unload = UnloadStock(stored, ItemLists::FinderLine(stored), c.quantity);
        const std::string label = (c.stock + " - " + c.quantity).toStdString();
        EXPECT_EQ(unload.outcome, c.outcome) << label;
        if (c.outcome != Outcome::Unloaded) {
            EXPECT_TRUE(unload.record.isEmpty()) << label;
            continue;
        }
        const TSchedaArticolo written = TSchedaArticolo::fromRecord(unload.record);
        EXPECT_EQ(written.Giacenza, c.newStock) << label;
        EXPECT_EQ(written.Valore, c.newValue) << label;
    }
}

TEST(ItemPicker, ARecordThatNoLongerGivesTheClickedLineIsNotUnloaded)
{
    const QByteArray clickedRecord = Item("5", "2,00").toRecord();
    const QString clicked = ItemLists::FinderLine(clickedRecord);

    // Another workstation unloaded two pieces after the click: the stock
    // stored now is given for the warning, and no record to write.
    const QByteArray unloadedElsewhere = Item("3", "2,00").toRecord();
    const Unload overtaken = UnloadStock(unloadedElsewhere, clicked, "1");
    EXPECT_EQ(overtaken.outcome, Outcome::LineChanged);
    EXPECT_EQ(overtaken.item.Giacenza, "3");
    EXPECT_TRUE(overtaken.record.isEmpty());

    // The card was deleted, or its price changed.
    EXPECT_EQ(UnloadStock(TSchedaArticolo::blankCard().toRecord(), clicked, "1").outcome,
              Outcome::LineChanged);
    TSchedaArticolo repriced = Item("5", "2,00");
    repriced.Prezzo_con_Iva = "130,00";
    EXPECT_EQ(UnloadStock(repriced.toRecord(), clicked, "1").outcome, Outcome::LineChanged);

    // A change outside the line does not matter; the line is compared trimmed.
    TSchedaArticolo described = Item("5", "2,00");
    described.Descrizione = "Nuova descrizione";
    const Unload unload = UnloadStock(described.toRecord(), "  " + clicked + " ", "1");
    EXPECT_EQ(unload.outcome, Outcome::Unloaded);
    EXPECT_EQ(unload.item.Descrizione, "Nuova descrizione");

    EXPECT_THROW(UnloadStock(QByteArray(100, '\0'), clicked, "1"), ArchiveError);
}

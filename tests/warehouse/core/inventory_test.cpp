#include "warehouse/core/Inventory.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

using ItemLists::RecordTake;

namespace {

QByteArray Item(const QString &code, const QString &type, const QString &value)
{
    TSchedaArticolo item = TSchedaArticolo::blank();
    item.Codice = code;
    item.Tipologia = type;
    item.Valore = value;
    return item.toRecord();
}

}  // namespace

TEST(Inventory, TypeFilter)
{
    struct Case {
        QString type;
        QString filter;
        bool taken;
    };
    const Case cases[] = {
        {"Monitor LCD", "monitor", true},
        {"monitor", "monitor", true},
        {"", "monitor", false},            // an item with no type only in the whole inventory
        {"Hard Disk", "rd d", true},
        {"Hard Disk", "HARD", true},
        {"Hard Disk", " disk", true},      // the filter is looked for as typed
        {"Monitor", " monitor", false},
        {"Monitor", "monitor ", false},
        {"Stampanti", "monitor", false},
        {"Unità è", "UNITÀ", false},       // only a-z change case
        {"", "   ", true},                 // blanks only: every item
        {"Monitor", "", true},
        {"", "", true},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Inventory::TypeMatches(c.type, c.filter), c.taken)
            << qPrintable(c.type) << " / '" << qPrintable(c.filter) << "'";
    }
}

TEST(Inventory, TheTitleNamesTheTypeOrEveryItem)
{
    EXPECT_EQ(Inventory::TypeTitle("  monitor "), "monitor");
    EXPECT_EQ(Inventory::TypeTitle("   "), "Tutti gli articoli in magazzino.");
    EXPECT_EQ(Inventory::TypeTitle(""), "Tutti gli articoli in magazzino.");
    EXPECT_EQ(Inventory::PrintTitle(" monitor "), "Inventario merce - Tipologia: monitor");
}

TEST(Inventory, TheLineShowsCostStockAndValue)
{
    TSchedaArticolo item = TSchedaArticolo::blank();
    item.Codice = "MON-24-FULLHD-BLACK-01";  // 22 characters, cut to 20
    item.Marca = "Samsung";
    item.Modello = "S24";
    item.Costo = "89,90";
    item.Giacenza = "3";
    item.Valore = "269,70";
    EXPECT_EQ(Inventory::Line(item.toRecord()),
              "MON-24-FULLHD-BLACK-" + QString("  ") + "Samsung S24" + QString(24, u' ')
                  + "  Costo: 89,90" + QString(7, u' ') + "  Giac. 3" + QString(9, u' ')
                  + "  Valore: 269,70");
}

TEST(Inventory, TotalAndCount)
{
    Inventory::Fill fill("monitor");
    EXPECT_EQ(fill.add(Item("M1", "Monitor LCD", "10,50"), 1), RecordTake::Taken);
    EXPECT_EQ(fill.add(Item("S1", "Stampante", "1000"), 2), RecordTake::Left);
    EXPECT_EQ(fill.add(Item("M2", "monitor", "2,25"), 3), RecordTake::Taken);
    EXPECT_EQ(fill.lines().size(), 2);
    EXPECT_EQ(fill.totalText(), "€ 12,75");
    EXPECT_EQ(fill.countLine(), "Il presente inventario contiene 2 articoli.");
    EXPECT_EQ(fill.typeTitle(), "monitor");
    EXPECT_TRUE(fill.skipped().isEmpty());
    EXPECT_EQ(Inventory::PrintedTotal(" " + fill.totalText()), "VALORE TOTALE: € 12,75");

    const Inventory::Fill empty("");
    EXPECT_EQ(empty.totalText(), "€ 0,00");
    EXPECT_EQ(empty.countLine(), "Il presente inventario contiene 0 articoli.");

    // The sum of amounts a double cannot hold exactly is shown as an amount.
    Inventory::Fill tenths("");
    tenths.add(Item("A", "", "0,1"), 1);
    tenths.add(Item("B", "", "0,2"), 2);
    EXPECT_EQ(tenths.totalText(), "€ 0,30");
}

TEST(Inventory, ADeletedCardCountsOnlyInTheWholeInventory)
{
    const QByteArray deleted = TSchedaArticolo::blankCard().toRecord();
    Inventory::Fill all("  ");
    EXPECT_EQ(all.add(Item("M1", "Monitor", "5"), 1), RecordTake::Taken);
    EXPECT_EQ(all.add(deleted, 2), RecordTake::Taken);
    EXPECT_EQ(all.countLine(), "Il presente inventario contiene 2 articoli.");
    EXPECT_EQ(all.totalText(), "€ 5,00");

    Inventory::Fill monitors("Monitor");
    EXPECT_EQ(monitors.add(deleted, 1), RecordTake::Left);
    EXPECT_TRUE(monitors.lines().isEmpty());
}

TEST(Inventory, ARecordWhoseValueDoesNotReadIsLeftOutAndNamed)
{
    Inventory::Fill fill("monitor");
    fill.add(Item("M1", "Monitor", "10,50"), 1);
    EXPECT_EQ(fill.add(Item("M2", "Monitor", "dieci"), 2), RecordTake::Unreadable);
    EXPECT_EQ(fill.add(Item("S1", "Stampante", "x"), 3), RecordTake::Left);  // not of this inventory
    EXPECT_EQ(fill.add(Item("M3", "Monitor", ""), 4), RecordTake::Unreadable);
    fill.add(Item("M4", "Monitor", "2,25"), 5);

    EXPECT_EQ(fill.lines().size(), 2);
    EXPECT_EQ(fill.totalText(), "€ 12,75");
    EXPECT_EQ(fill.countLine(), "Il presente inventario contiene 2 articoli.");
    EXPECT_EQ(fill.skipped().positions(), (QList<qint64>{2, 4}));
    EXPECT_EQ(fill.skipped().warning(), "Attenzione: non sono compresi nell'elenco gli articoli in "
                                        "archivio con valori non validi (posizioni: 2, 4).");
}

#include "warehouse/core/ItemLists.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

using namespace ItemLists;

namespace {

QString Blanks(int n)
{
    return QString(n, u' ');
}

TSchedaArticolo Item(const QString &code, const QString &make, const QString &model)
{
    TSchedaArticolo item = TSchedaArticolo::blank();
    item.Codice = code;
    item.Marca = make;
    item.Modello = model;
    return item;
}

QByteArray Stocked(const QString &stock, const QString &minimum)
{
    TSchedaArticolo item = Item("ART", "HP", "");
    item.Giacenza = stock;
    item.Sottoscorta = minimum;
    return item.toRecord();
}

}  // namespace

TEST(ItemLists, FinderAndUnderStockLines)
{
    TSchedaArticolo item = Item(" ART-1 ", " HP ", " LaserJet 1020 ");
    item.Prezzo = "100,00";
    item.Prezzo_con_Iva = "122,00";
    item.Costo = "61,5";
    item.Giacenza = " 5 ";
    const QByteArray record = item.toRecord();

    const QString start = "ART-1" + Blanks(25) + "  " + "HP LaserJet 1020" + Blanks(24);
    EXPECT_EQ(FinderLine(record), start + "  Prezzo: 122,00" + Blanks(9) + "  Giacenza: 5");
    EXPECT_EQ(UnderStockLine(record), start + "  Costo: 61,5" + Blanks(11) + "  Giacenza: 5");

    // The code a line shows, as a warning names the item.
    EXPECT_EQ(FinderLineCode(FinderLine(record)), "ART-1");
    EXPECT_EQ(FinderLineCode(FinderLine(Item("ART 1", "", "").toRecord())), "ART 1");
}

TEST(ItemLists, LongFieldsAreCutToTheirColumns)
{
    TSchedaArticolo item = Item(QString(30, u'C') + "XYZ", QString(25, u'M'), QString(20, u'm'));
    item.Prezzo_con_Iva = "123456789012345";
    item.Giacenza = "123456789012345";
    const QString line = FinderLine(item.toRecord());
    EXPECT_EQ(line, QString(30, u'C') + "  " + QString(25, u'M') + ' ' + QString(14, u'm')
                        + "  Prezzo: 123456789012345  Giacenza: 123456789012345");
    EXPECT_EQ(FinderLineCode(line), QString(30, u'C'));
}

TEST(ItemLists, MakeAndModelAreJoinedByOneBlank)
{
    EXPECT_EQ(MakeAndModel(" HP ", " 1020 "), "HP 1020");
    EXPECT_EQ(MakeAndModel("HP", ""), "HP ");
    EXPECT_EQ(MakeAndModel("", "1020"), " 1020");

    // A make with no model: the blank is part of its padded column.
    const QString line = FinderLine(Item("A", "HP", "").toRecord());
    EXPECT_EQ(line.mid(32, 40), "HP" + Blanks(38));
}

// The joined column keeps its leading blank when there is no make: it is
// padded as it is, never trimmed again.
TEST(ItemLists, AnItemWithNoMakeShowsItsModelAfterTheBlank)
{
    const QString line = FinderLine(Item("A", "", "1020").toRecord());
    EXPECT_EQ(line.mid(32, 40), " 1020" + Blanks(35));
}

TEST(ItemLists, ItemsThatDifferOutsideTheirLinesShowEqualLines)
{
    TSchedaArticolo first = Item("ART-1", "HP", "1020");
    first.Descrizione = "Stampante laser";
    first.Prezzo_con_Iva = "122,00";
    TSchedaArticolo second = first;
    second.Descrizione = "Stampante laser ricondizionata";
    second.Prezzo = "90,00";
    second.Costo = "50,00";  // shown in the under-stock line, not in the finder's
    EXPECT_EQ(FinderLine(first.toRecord()), FinderLine(second.toRecord()));
    EXPECT_NE(UnderStockLine(first.toRecord()), UnderStockLine(second.toRecord()));

    // Codes that differ only after the 30th character.
    const TSchedaArticolo longFirst = Item(QString(30, u'A') + "1", "HP", "1020");
    const TSchedaArticolo longSecond = Item(QString(30, u'A') + "2", "HP", "1020");
    EXPECT_EQ(FinderLine(longFirst.toRecord()), FinderLine(longSecond.toRecord()));
}

TEST(ItemLists, UnderStockComparesStockAndMinimumAsNumbers)
{
    struct Case {
        QString stock;
        QString minimum;
        RecordTake take;
    };
    const Case cases[] = {
        {"2", "2", RecordTake::Taken},
        {"3", "2", RecordTake::Left},
        {"9", "10", RecordTake::Taken},  // below, although "9" sorts after "10"
        {"-2", "0", RecordTake::Taken},
        {"0", "0", RecordTake::Taken},   // a new or deleted card
        {"2,5", "2", RecordTake::Left},
        {"1,5", "2", RecordTake::Taken},
        {"x", "2", RecordTake::Unreadable},
        {"", "0", RecordTake::Unreadable},
        {"2", "", RecordTake::Unreadable},
        {"2", "1.000", RecordTake::Unreadable},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(UnderStock(Stocked(c.stock, c.minimum)), c.take)
            << qPrintable(c.stock) << " / " << qPrintable(c.minimum);
    }
}

TEST(ItemLists, SkippedRecordsAreNamedByPosition)
{
    SkippedRecords none;
    EXPECT_TRUE(none.warning().isEmpty());

    SkippedRecords two;
    two.add(4);
    two.add(17);
    EXPECT_EQ(two.warning(), "Attenzione: non sono compresi nell'elenco gli articoli in archivio con "
                             "valori non validi (posizioni: 4, 17).");

    SkippedRecords twenty;
    SkippedRecords many;
    for (int position = 1; position <= 25; ++position) {
        if (position <= 20)
            twenty.add(position);
        many.add(position);
    }
    const QString first20 = "1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20";
    EXPECT_TRUE(twenty.warning().endsWith("(posizioni: " + first20 + ")."));
    EXPECT_TRUE(many.warning().endsWith("(posizioni: " + first20 + ", ...)."));
    EXPECT_EQ(many.positions().size(), 25);
}

TEST(ItemLists, FinderCriteriaLookInTheirFields)
{
    const std::tuple<const char *, const char *, QString TSchedaArticolo::*> expected[] = {
        {"txtCodice", "Codice articolo:", &TSchedaArticolo::Codice},
        {"txtTipologia", "Tipologia:", &TSchedaArticolo::Tipologia},
        {"txtMarca", "Marca:", &TSchedaArticolo::Marca},
        {"txtModello", "Modello:", &TSchedaArticolo::Modello},
        {"txtDescrizione", "Descrizione:", &TSchedaArticolo::Descrizione},
        {"txtAccessori", "Accessori:", &TSchedaArticolo::Accessori},
        {"txtFornitore", "Fornitore:", &TSchedaArticolo::Fornitore},
        {"txtDocumento", "Estremi documento di acquisto:", &TSchedaArticolo::Documento},
        {"txtCollocazione", "Collocazione in magazzino:", &TSchedaArticolo::Collocazione},
        {"txtNote", "Note:", &TSchedaArticolo::Note},
    };
    const QList<CriterionField> &criteria = Criteria();
    ASSERT_EQ(criteria.size(), 10);
    for (int i = 0; i < 10; ++i) {
        const auto &[control, label, member] = expected[i];
        EXPECT_EQ(criteria[i].control, control);
        EXPECT_EQ(criteria[i].label, QString::fromUtf8(label));

        // The criterion finds "hp" in its own field of a stored record, in
        // any case, and in no other.
        TSchedaArticolo item;
        item.*member = "Xx Hp xX";
        const QByteArray record = item.toRecord();
        const ListLines::Criteria search({{"hp", criteria[i].field}});
        EXPECT_TRUE(search.matches([&](int field) { return Field(record, field); })) << control;
        TSchedaArticolo other;
        other.Codice = other.Note = "Hp";
        if (member != &TSchedaArticolo::Codice && member != &TSchedaArticolo::Note) {
            const QByteArray otherRecord = other.toRecord();
            EXPECT_FALSE(search.matches([&](int field) { return Field(otherRecord, field); })) << control;
        }
    }
}

TEST(ItemLists, AChosenCardIsLoadedIntoTheEditorWhole)
{
    TSchedaArticolo item = Item("ART-1", "HP", "1020");
    item.Prezzo_con_Iva = "122,00";
    item.File02 = "C:\\doc.pdf";
    item.Cartella = "C:\\Foto";
    item.CartellaDesc = "Foto";
    const HandBack load = EditorLoad(item, 7);
    EXPECT_EQ(load.window, "frmMagazzino");
    ASSERT_EQ(load.writes.size(), 29);
    EXPECT_EQ(load.writes[0], (ControlWrite{"txtCodice", "ART-1"}));
    EXPECT_EQ(load.writes[15], (ControlWrite{"txtPrezzo_con_Iva", "122,00"}));
    EXPECT_EQ(load.writes[21], (ControlWrite{"lblFile02", "C:\\doc.pdf"}));
    EXPECT_EQ(load.writes[26], (ControlWrite{"lblCartella", "C:\\Foto"}));
    EXPECT_EQ(load.writes[27], (ControlWrite{"lblCartellaDesc", "Foto"}));
    EXPECT_EQ(load.writes[28], (ControlWrite{"lblPosizione", "7"}));

    ASSERT_TRUE(FinderHandBack(" magazzino ", item, 7));
    EXPECT_EQ(FinderHandBack(" magazzino ", item, 7)->writes, load.writes);
    for (const char *key : {"Magazzino", "computer", "", "magazzino2"})
        EXPECT_FALSE(FinderHandBack(key, item, 7)) << key;
}

TEST(ItemLists, TheCardPrintShowsNineteenTrimmedLines)
{
    const QList<CardLine> lines = CardLines([](const QString &control) {
        return "  " + control + "  ";
    });
    ASSERT_EQ(lines.size(), 19);
    EXPECT_EQ(lines[0], (CardLine{"Codice articolo:", "txtCodice"}));
    EXPECT_EQ(lines[10], (CardLine{"Modalità ordine merce:", "txtOrdine"}));
    EXPECT_EQ(lines[11], (CardLine{"Giacenza:", "txtGiacenza"}));
    EXPECT_EQ(lines[12], (CardLine{"Costo:", "txtCosto"}));
    EXPECT_EQ(lines[14], (CardLine{"Prezzo senza IVA:", "txtPrezzo"}));
    EXPECT_EQ(lines[18], (CardLine{"Note:", "txtNote"}));
    for (const CardLine &line : lines)
        EXPECT_NE(line.value, "txtSottoscorta");
}

#include "warehouse/core/ItemCalculations.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

using namespace ItemCalculations;

namespace ItemCalculations {

void PrintTo(const PriceFields &f, std::ostream *os)
{
    *os << '{' << f.prezzo.toStdString() << " | " << f.percIva.toStdString() << " | "
        << f.prezzoConIva.toStdString() << '}';
}

void PrintTo(const StockValueFields &f, std::ostream *os)
{
    *os << '{' << f.costo.toStdString() << " | " << f.giacenza.toStdString() << " | "
        << f.valore.toStdString() << '}';
}

}  // namespace ItemCalculations

namespace {

const PriceFields kPriceReset{"0,00", "0", "0,00"};

}  // namespace

// The calculations of the card, each given the texts of its fields as typed
// and giving back their new texts.
TEST(ItemCalculations, PriceWithAndWithoutVat)
{
    struct Case {
        PriceResult (*calculation)(const PriceFields &);
        PriceFields typed;
        PriceFields expected;
    };
    const Case cases[] = {
        {Calcola, {"100", "22", "0,00"}, {"100", "22", "122,00"}},
        {Calcola, {"10,50", "4", "0,00"}, {"10,50", "4", "10,92"}},
        {Calcola, {"0,01", "22", "0,00"}, {"0,01", "22", "0,01"}},     // 0,0122 rounds down
        {Calcola, {"2,675", "0", "0,00"}, {"2,675", "0", "2,67"}},     // 2,675 is held below itself
        {Calcola, {"10", "22", ""}, {"10", "22", "12,20"}},            // one decimal completed
        {Calcola, {"15", "0", "3"}, {"15", "0", "15,00"}},             // none completed
        {Calcola, {"0", "22", "130"}, {"0", "22", "0,00"}},
        {Calcola, {"100", "07", "130"}, {"100", "07", "107,00"}},      // the rate stays as typed
        {Calcola, {"", "", ""}, {"0,00", "0", "0,00"}},                // empty fields: start values
        {Calcola, {" ", "22", " "}, {"0,00", "22", "0,00"}},
        {Scorpora, {"0,00", "22", "122"}, {"100,00", "22", "122"}},
        {Scorpora, {"0,00", "22", "10"}, {"8,20", "22", "10"}},        // 8,1967...
        {Scorpora, {"", "07", "10,70"}, {"10,00", "7", "10,70"}},      // the rate written back as read
        {Scorpora, {"junk", "22", "122"}, {"100,00", "22", "122"}},    // the price is not read
        {Scorpora, {"5", "", "10,5"}, {"10,50", "0", "10,5"}},         // rate 0: the price with VAT back
        {Scorpora, {"5", "", ""}, {"0,00", "0", "0,00"}},
    };
    for (const Case &c : cases) {
        const PriceResult result = c.calculation(c.typed);
        const std::string label = (c.calculation == Calcola ? "Calcola " : "Scorpora ")
                                  + testing::PrintToString(c.typed);
        EXPECT_FALSE(result.failed) << label;
        EXPECT_TRUE(result.warning.isEmpty()) << label;
        EXPECT_EQ(result.fields, c.expected) << label;
    }
}

TEST(ItemCalculations, PriceCalculationsRefuseWhatIsNotANumber)
{
    const QString calcola = "Attenzione: valori non validi.\r\n\r\nInserire correttamente il prezzo e "
                            "l'aliquota IVA prima di premere il pulsante Calcola.";
    const QString scorpora = "Attenzione: valori non validi.\r\n\r\nInserire correttamente il prezzo "
                             "IVA inclusa e l'aliquota IVA prima di premere il pulsante Scorpora.";
    struct Case {
        PriceResult (*calculation)(const PriceFields &);
        PriceFields typed;
    };
    const Case cases[] = {
        {Calcola, {"abc", "22", "0,00"}},
        {Calcola, {"100", "2a", "0,00"}},
        {Calcola, {"100", "22", "12.20"}},   // unused, but it must read as a number too
        {Calcola, {"1.000", "22", "0,00"}},  // no thousands separator
        {Calcola, {"1,2,3", "22", "0,00"}},
        {Calcola, {"1E308", "99", "0,00"}},  // a price with VAT beyond any number, never "INF"
        {Scorpora, {"0,00", "x", "122"}},
        {Scorpora, {"0,00", "22", "122 euro"}},
        {Scorpora, {"0,00", "-100", "122"}},  // no price divides by zero
    };
    for (const Case &c : cases) {
        const PriceResult result = c.calculation(c.typed);
        EXPECT_TRUE(result.failed) << testing::PrintToString(c.typed);
        EXPECT_EQ(result.warning, c.calculation == Calcola ? calcola : scorpora);
        EXPECT_EQ(result.fields, kPriceReset);
    }
}

TEST(ItemCalculations, StockValue)
{
    struct Case {
        StockValueFields typed;
        StockValueFields expected;
        bool failed;
    };
    const Case cases[] = {
        {{"2,50", "3", "0,00"}, {"2,50", "3", "7,50"}, false},
        {{"2,50", "4", "99,99"}, {"2,50", "4", "10,00"}, false},  // the value typed is replaced
        {{"2,50", "0", "1"}, {"2,50", "0", "0,00"}, false},
        {{"2,50", "-2", ""}, {"2,50", "-2", "-5,00"}, false},
        {{"0,333", "3", "x"}, {"0,333", "3", "1,00"}, false},     // the value field is not read
        {{"", "", ""}, {"0,00", "0", "0,00"}, false},
        {{"abc", "3", "7,50"}, {"0,00", "0", "0,00"}, true},
        {{"2,50", "tre", "7,50"}, {"0,00", "0", "0,00"}, true},
    };
    for (const Case &c : cases) {
        const StockValueResult result = CalcolaValore(c.typed);
        EXPECT_EQ(result.failed, c.failed) << testing::PrintToString(c.typed);
        EXPECT_EQ(result.fields, c.expected) << testing::PrintToString(c.typed);
    }
}

TEST(ItemCalculations, SaveWorksOutEveryValue)
{
    TSchedaArticolo typed;
    typed.Codice = "ART-1";
    typed.Prezzo = "100";
    typed.PercIva = "22";
    typed.Prezzo_con_Iva = "130";  // typed by hand: worked out again
    typed.Costo = "2,50";
    typed.Giacenza = "3,5";
    typed.Sottoscorta = "2,4";
    typed.Valore = "1";

    const SaveValues save = WorkOutSave(typed);
    ASSERT_FALSE(save.refusal);
    TSchedaArticolo expected = typed;
    expected.Prezzo_con_Iva = "122,00";
    expected.Giacenza = "4";
    expected.Sottoscorta = "2";
    expected.Valore = "10,00";  // from the rounded stock
    EXPECT_EQ(save.card, expected);
}

TEST(ItemCalculations, SaveRoundsANegativeStockSymmetrically)
{
    struct Case {
        QString stock;
        QString rounded;
        QString value;  // at a cost of 2,50
    };
    const Case cases[] = {
        {"-2", "-2", "-5,00"},
        {"-2,5", "-3", "-7,50"},
        {"-2,4", "-2", "-5,00"},
        {"-0,4", "0", "0,00"},
    };
    for (const Case &c : cases) {
        TSchedaArticolo typed = TSchedaArticolo::blank();
        typed.Codice = "ART-1";
        typed.Costo = "2,50";
        typed.Giacenza = c.stock;
        const SaveValues save = WorkOutSave(typed);
        ASSERT_FALSE(save.refusal) << qPrintable(c.stock);
        EXPECT_EQ(save.card.Giacenza, c.rounded) << qPrintable(c.stock);
        EXPECT_EQ(save.card.Valore, c.value) << qPrintable(c.stock);
    }
}

// Save never zeroes a field to get through: the first value that does not
// read stops it, naming its field and its warning.
TEST(ItemCalculations, SaveStopsAtTheFirstValueThatIsNotANumber)
{
    struct Case {
        QString TSchedaArticolo::*field;
        QString control;
        QString warning;
    };
    const Case cases[] = {
        {&TSchedaArticolo::Giacenza, "txtGiacenza", kArchiveWarning},
        {&TSchedaArticolo::Sottoscorta, "txtSottoscorta", kArchiveWarning},
        {&TSchedaArticolo::Prezzo, "txtPrezzo", kCalcolaWarning},
        {&TSchedaArticolo::PercIva, "txtPercIva", kCalcolaWarning},
        {&TSchedaArticolo::Prezzo_con_Iva, "txtPrezzo_con_Iva", kCalcolaWarning},
        {&TSchedaArticolo::Costo, "txtCosto", kCostWarning},
    };
    for (const Case &c : cases) {
        TSchedaArticolo typed = TSchedaArticolo::blank();
        typed.Codice = "ART-1";
        typed.*c.field = "1,2,3";
        const SaveValues save = WorkOutSave(typed);
        ASSERT_TRUE(save.refusal) << qPrintable(c.control);
        EXPECT_EQ(*save.refusal, (SaveRefusal{c.control, c.warning}));
    }

    // The stock is worked out before the cost.
    TSchedaArticolo both = TSchedaArticolo::blank();
    both.Giacenza = "x";
    both.Costo = "x";
    ASSERT_TRUE(WorkOutSave(both).refusal);
    EXPECT_EQ(WorkOutSave(both).refusal->control, "txtGiacenza");

    EXPECT_EQ(kArchiveWarning, "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                               "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                               "installazione del programma.");
    EXPECT_EQ(kCostWarning, "Attenzione: valori non validi.\r\n\r\nInserire correttamente il costo e "
                            "la giacenza prima di salvare la scheda.");
}

#include "warehouse/core/StockAdjustment.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

using namespace StockAdjustment;

namespace StockAdjustment {

void PrintTo(const Fields &f, std::ostream *os)
{
    *os << '{' << f.giacenza.toStdString() << " | " << f.aggiunta.toStdString() << " | "
        << f.totale.toStdString() << '}';
}

}  // namespace StockAdjustment

// "Calcola totale" by the caption of the quantity, compared exactly once
// trimmed; any other caption leaves the total as it was.
TEST(StockAdjustment, TotalByTheCaption)
{
    const struct {
        QString caption;
        Fields typed;
        Fields expected;
        bool failed;
    } cases[] = {
        {kAdd, {"3", "5", "3"}, {"3", "5", "8"}, false},
        {kSubtract, {"3", "5", "3"}, {"3", "5", "-2"}, false},
        {kSubtract, {"-2", "1", "-2"}, {"-2", "1", "-3"}, false},
        {"  " + kAdd + "\t", {"10", "0", "10"}, {"10", "0", "10"}, false},
        {kAdd, {"", "", ""}, {"0", "0", "0"}, false},
        {kSubtract, {"4", " ", "4"}, {"4", "0", "4"}, false},
        {kAdd, {"2,5", "1", "2,5"}, {"2,5", "1", "3,5"}, false},  // a picker's stock with decimals
        {"Quantità:", {"3", "5", "3"}, {"3", "5", "3"}, false},
        {"quantità da aggiungere:", {"3", "5", "7"}, {"3", "5", "7"}, false},
        {"Quantità da sottrarre", {"3", "5", ""}, {"3", "5", "0"}, false},
        {kAdd, {"tre", "5", "3"}, {"0", "0", "0"}, true},
        {kSubtract, {"3", "1.000", "3"}, {"0", "0", "0"}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        const Result result = Total(c.caption, c.typed);
        EXPECT_EQ(result.fields, c.expected);
        EXPECT_EQ(result.failed, c.failed);
    }
}

#include "warehouse/core/StockAdjustment.h"

#include "shared/core/TextFunctions.h"

#include <optional>

namespace StockAdjustment {

Result Total(const QString &caption, const Fields &fields)
{
    const auto orZero = [](const QString &text) { return Trim(text).isEmpty() ? QStringLiteral("0") : text; };
    Fields result{orZero(fields.giacenza), orZero(fields.aggiunta), orZero(fields.totale)};

    const std::optional<double> stock = TextToNumber(result.giacenza);
    const std::optional<double> quantity = TextToNumber(result.aggiunta);
    if (!stock || !quantity) {
        const QString zero = QStringLiteral("0");
        return {{zero, zero, zero}, true};
    }
    const QString shown = Trim(caption);
    if (shown == kAdd)
        result.totale = NumberToText(*stock + *quantity);
    else if (shown == kSubtract)
        result.totale = NumberToText(*stock - *quantity);
    return {result, false};
}

}  // namespace StockAdjustment

// The four checkers take whatever a user types or pastes into their fields:
// every text must get a verdict, with no read outside the text or the tables.
#include "FuzzInput.h"

#include "shared/core/Checkers.h"
#include "shared/core/TextFunctions.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void CheckAll(const QString &text)
{
    using namespace Checkers;

    const Verdict taxCode = CheckTaxCodeField(text);
    Require(!taxCode.message.isEmpty());
    Require(taxCode.kind != Verdict::Kind::Valid || CheckCF(UpperAZ(text)));

    const VatNumberVerdict vatNumber = CheckVatNumberField(text);
    Require(!vatNumber.message.isEmpty());
    Require(vatNumber.kind == Verdict::Kind::Valid || vatNumber.office.isEmpty());
    CheckerForTaxCodeField(text);

    const Verdict iban = CheckIbanField(text);
    Require(!iban.message.isEmpty());
    const int remainder = CalculateDigits(text);
    Require(remainder >= 0 && remainder < 97);
    ChangeAlpha(text);

    const CardVerdict card = CheckCardField(text);
    Require(!card.message.isEmpty());
    Require((card.kind == Verdict::Kind::Valid) == !card.cardType.isEmpty());
    Require(Vc(text) >= -2 && Vc(text) <= 7);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    for (const QString &text : InputTexts(data, size))
        CheckAll(text);
    return 0;
}

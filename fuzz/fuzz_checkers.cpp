// The four checkers take whatever a user types or pastes into their fields:
// every text must get a verdict, with no read outside the text or the tables.
#include "shared/core/Checkers.h"
#include "shared/core/TextFunctions.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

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
    const auto *bytes = reinterpret_cast<const char *>(data);
    CheckAll(QString::fromLatin1(bytes, qsizetype(size)));
    // Any pair of bytes is one UTF-16 unit, unpaired surrogates included;
    // copied, since the input need not be aligned for 16-bit reads.
    QString utf16(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(utf16.data(), data, size_t(utf16.size()) * sizeof(QChar));
    CheckAll(utf16);
    return 0;
}

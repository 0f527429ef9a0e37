/*
 * Turns the text of a checker window's field into a Verdict with a fixed message. Each
 * Check...Field first tidies the text in its own way (upper-casing, trimming or removing spaces).
 * It answers Incomplete on a wrong length or an empty card field, then runs the matching check
 * (CheckCF, CheckPIVA, CheckIBAN, or Vc followed by CardType) to choose Valid or Wrong. The VAT
 * and card checks share LuhnCheckDigit, the tax code uses its two position tables, and the IBAN is
 * reduced modulo 97 digit by digit. None of these functions keeps state between calls.
 */
#include "shared/core/Checkers.h"

#include "shared/core/TextFunctions.h"
#include "shared/core/UfficiIva.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace Checkers {

namespace {

// ---- The texts of the verdicts

const QString kTaxCodeLengthWarning =
    QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.");
const QString kTaxCodeValid = QStringLiteral("Il codice fiscale digitato è VALIDO.");
const QString kTaxCodeWrong = QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO.");

const QString kVatNumberLengthWarning =
    QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.");
const QString kVatNumberWrong =
    QStringLiteral("Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
                   "Non è quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha "
                   "rilasciato.");
// Ends in a blank line because CheckVatNumberField appends either the office sentence or the
// unknown-office sentence to it.
const QString kVatNumberValid = QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n");
const QString kVatNumberOffice = QStringLiteral("E' stato rilasciato dall'Ufficio IVA del Comune di %1.");
const QString kVatNumberUnknownOffice =
    QStringLiteral("Il codice %1 dell'Ufficio IVA che lo ha rilasciato non è presente nell'elenco degli "
                   "uffici conosciuti.");

const QString kIbanLengthWarning =
    QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.");
const QString kIbanValid = QStringLiteral("L'IBAN digitato è VALIDO.");
const QString kIbanWrong = QStringLiteral("Attenzione: l'IBAN digitato è ERRATO!");

const QString kCardEmpty = QStringLiteral(
    "Attenzione: immettere il numero di carta di credito prima di premere il pulsante di controllo.");
// %1 takes the trimmed number as typed and %2 the card type.
const QString kCardValid = QStringLiteral("Il numero di carta di credito %1 risulta valido.\r\n\r\n"
                                          "La carta di credito è del tipo %2.");
const QString kCardWrong =
    QStringLiteral("Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
                   "Non è quindi possibile fornire informazioni relative al tipo di carta di credito.");

// ---- Characters

bool IsDecimalDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool IsCapitalAZ(QChar c) { return c >= u'A' && c <= u'Z'; }
// Meaningful only for '0' to '9'; every caller has checked the character before using it.
int DigitValue(QChar c) { return c.unicode() - u'0'; }

// The Luhn check digit of a run of decimal digits: from the last digit
// leftwards every other digit, the last one first, is doubled, less 9 when
// that reaches 10; the check digit brings the sum of all up to a multiple of
// 10.
int LuhnCheckDigit(QStringView digits)
{
    int sum = 0;
    // The check digit itself is not passed, so the rightmost passed digit stands in a doubled
    // place. For "12": 2 doubles to 4, plus 1 gives 5, so the check digit is 5.
    bool doubled = true;
    for (qsizetype i = digits.size(); i-- > 0;) {
        int value = DigitValue(digits[i]);
        if (doubled)
            value = value * 2 > 9 ? value * 2 - 9 : value * 2;
        sum += value;
        doubled = !doubled;
    }
    // The outer % 10 gives 0, not 10, when the sum is already a multiple of 10.
    return (10 - sum % 10) % 10;
}

// ---- Tax code tables

// A tax code's characters are the digits and the capitals A-Z: their place
// in "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ", nothing for any other.
std::optional<int> TaxCodeIndex(QChar c)
{
    if (IsDecimalDigit(c))
        return DigitValue(c);
    if (IsCapitalAZ(c))
        return 10 + (c.unicode() - u'A');
    return std::nullopt;
}

// What a character counts at an odd position (1, 3, ... 15), by TaxCodeIndex:
// a digit counts as the letter at the same place of the alphabet.
constexpr std::array<std::uint8_t, 36> kOddPositionValue = {
    1, 0, 5, 7, 9, 13, 15, 17, 19, 21,                                           // 0-9
    1, 0, 5, 7, 9, 13, 15, 17, 19, 21, 2, 4, 18, 20, 11, 3, 6, 8, 12, 14, 16,   // A-U
    10, 22, 25, 24, 23,                                                          // V-Z
};

// At an even position a digit counts its value and a letter its place in the
// alphabet from 0.
int EvenPositionValue(int index) { return index < 10 ? index : index - 10; }

// ---- Card types

struct CardPrefix {
    QStringView start;
    QStringView type;
};

// The cards whose numbers begin with 3 are told apart by their second digit.
constexpr std::array<CardPrefix, 8> kCardsBeginningWith3 = {{
    {u"30", u"Diner's Club / Carte Blanche"},
    {u"36", u"Diner's Club / Carte Blanche"},
    {u"38", u"Diner's Club / Carte Blanche"},
    {u"34", u"American Express"},
    {u"37", u"American Express"},
    {u"31", u"JCB"},
    {u"33", u"JCB"},
    {u"35", u"JCB"},
}};

Verdict MakeVerdict(Verdict::Kind kind, const QString &message) { return Verdict{kind, message}; }

}  // namespace

// ---- Tax code

bool CheckCF(QStringView code)
{
    // The length is tested first, so the loop always meets the check letter at index 15.
    if (code.size() != kTaxCodeLength)
        return false;
    int sum = 0;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const std::optional<int> index = TaxCodeIndex(code[i]);
        if (!index)
            return false;
        // The 16th character must still be a digit or a capital, but it is compared rather than
        // summed.
        if (i == kTaxCodeLength - 1)
            break;
        // Positions count from 1, so the even indexes are the odd positions.
        sum += i % 2 == 0 ? kOddPositionValue[*index] : EvenPositionValue(*index);
    }
    // A sum of 53 leaves 1, so the 16th character must be 'B'. A digit in that place never
    // matches.
    return code.back() == QChar(u'A' + sum % 26);
}

Verdict CheckTaxCodeField(const QString &fieldText)
{
    // The text is not trimmed, so a surrounding space makes the length 17 and gives Incomplete
    // rather than Wrong.
    const QString code = UpperAZ(fieldText);
    if (code.size() != kTaxCodeLength)
        return MakeVerdict(Verdict::Kind::Incomplete, kTaxCodeLengthWarning);
    if (CheckCF(code))
        return MakeVerdict(Verdict::Kind::Valid, kTaxCodeValid);
    return MakeVerdict(Verdict::Kind::Wrong, kTaxCodeWrong);
}

// ---- VAT number

bool CheckPIVA(QStringView number)
{
    if (number.size() != kVatNumberLength || !std::ranges::all_of(number, IsDecimalDigit))
        return false;
    return LuhnCheckDigit(number.chopped(1)) == DigitValue(number.back());
}

VatNumberVerdict CheckVatNumberField(const QString &fieldText)
{
    // Upper-casing leaves a letter a letter, so eleven characters that include a letter give Wrong
    // rather than Incomplete.
    const QString number = UpperAZ(fieldText);
    VatNumberVerdict verdict;
    if (number.size() != kVatNumberLength) {
        verdict.kind = Verdict::Kind::Incomplete;
        verdict.message = kVatNumberLengthWarning;
        return verdict;
    }
    if (!CheckPIVA(number)) {
        verdict.kind = Verdict::Kind::Wrong;
        verdict.message = kVatNumberWrong;
        return verdict;
    }
    verdict.kind = Verdict::Kind::Valid;
    verdict.officeCode = MidStr(number, 8, 3);
    // An unknown office code still leaves the verdict Valid; only the appended sentence changes,
    // and it quotes the code.
    verdict.office = UfficiIva::NameFor(verdict.officeCode).value_or(QString());
    verdict.message = kVatNumberValid
                      + (verdict.office.isEmpty() ? kVatNumberUnknownOffice.arg(verdict.officeCode)
                                                  : kVatNumberOffice.arg(verdict.office));
    return verdict;
}

TaxCodeChecker CheckerForTaxCodeField(const QString &fieldText)
{
    const QString text = Trim(fieldText);
    // An empty or all-blank field stays with the tax-code window.
    return !text.isEmpty() && IsStrANumber(text) ? TaxCodeChecker::VatNumber : TaxCodeChecker::TaxCode;
}

// ---- IBAN

QString ChangeAlpha(QStringView text)
{
    QString changed;
    changed.reserve(text.size() * 2);
    for (QChar c : text) {
        if (IsCapitalAZ(c))
            changed += QString::number(10 + (c.unicode() - u'A'));
        else
            changed += c;
    }
    return changed;
}

int CalculateDigits(QStringView iban)
{
    QString text = UpperAZ(iban.toString());
    const qsizetype prefix = text.indexOf(u"IBAN");
    if (prefix >= 0)
        text.remove(prefix, 4);
    // The first four characters go to the end before the letters change. A text shorter than four
    // is taken whole and unmoved.
    const QString digits = ChangeAlpha(QString(text.mid(4) + text.left(4)));
    if (digits.isEmpty())
        return 0;
    // Taking the digits one at a time gives the same remainder as taking
    // them in pieces of nine; the carry never exceeds 96.
    int remainder = 0;
    for (QChar c : digits) {
        // A space or any other leftover character returns 0, which never equals 1, so CheckIBAN
        // fails.
        if (!IsDecimalDigit(c))
            return 0;
        remainder = (remainder * 10 + DigitValue(c)) % 97;
    }
    return remainder;
}

bool CheckIBAN(QStringView iban)
{
    QString compact = iban.toString();
    // Spaces are removed here because CalculateDigits would return 0 on them.
    compact.remove(u' ');
    return CalculateDigits(compact) == 1;
}

Verdict CheckIbanField(const QString &fieldText)
{
    QString iban = Trim(fieldText);
    iban.remove(u' ');
    // The length is counted after removing spaces, so grouped and ungrouped IBANs reach the same
    // check.
    if (iban.size() != kIbanLength)
        return MakeVerdict(Verdict::Kind::Incomplete, kIbanLengthWarning);
    if (CheckIBAN(iban))
        return MakeVerdict(Verdict::Kind::Valid, kIbanValid);
    return MakeVerdict(Verdict::Kind::Wrong, kIbanWrong);
}

// ---- Credit card number

int Vc(QStringView number)
{
    QString digits;
    // Digits after the twentieth character are never read.
    for (QChar c : number.first(std::min<qsizetype>(number.size(), 20))) {
        if (IsDecimalDigit(c))
            digits += c;
    }
    // An empty run gives 0. A lone digit passes only if it is 0, because the check digit of
    // nothing is 0; it then gives -2, which names no type.
    if (digits.isEmpty() || LuhnCheckDigit(QStringView(digits).chopped(1)) != DigitValue(digits.back()))
        return 0;
    // A first digit of 4 gives 2, which CardType reads as Visa.
    return DigitValue(digits.front()) - 2;
}

QString CardType(int vc, QStringView trimmedNumber)
{
    switch (vc) {
    case 1: {
        // At most two characters of the trimmed text are compared, so a shorter text matches no
        // entry.
        const QStringView start = trimmedNumber.first(std::min<qsizetype>(trimmedNumber.size(), 2));
        const auto card = std::ranges::find(kCardsBeginningWith3, start, &CardPrefix::start);
        return card == kCardsBeginningWith3.end() ? QString() : card->type.toString();
    }
    case 2:
        return QStringLiteral("Visa");
    case 3:
        return QStringLiteral("MasterCard");
    case 4:
        return QStringLiteral("Discover");
    default:
        return QString();
    }
}

CardVerdict CheckCardField(const QString &fieldText)
{
    const QString number = Trim(fieldText);
    CardVerdict verdict;
    if (number.isEmpty()) {
        verdict.kind = Verdict::Kind::Incomplete;
        verdict.message = kCardEmpty;
        return verdict;
    }
    // Vc reads the field as typed, while the prefix for type 1 comes from the trimmed number.
    verdict.cardType = CardType(Vc(fieldText), number);
    // An empty type covers both a failed check digit (Vc 0) and a number of no known type.
    if (verdict.cardType.isEmpty()) {
        verdict.kind = Verdict::Kind::Wrong;
        verdict.message = kCardWrong;
        return verdict;
    }
    verdict.kind = Verdict::Kind::Valid;
    verdict.message = kCardValid.arg(number, verdict.cardType);
    return verdict;
}

}  // namespace Checkers

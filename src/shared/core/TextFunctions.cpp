#include "shared/core/TextFunctions.h"

#include "shared/core/Clock.h"

#include <QStringList>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

// ---------------------------------------------------------------------------
// Plain text

QString Trim(const QString &text)
{
    const QStringView kept = TrimView(text);
    return kept.size() == text.size() ? text : kept.toString();
}

QStringView TrimView(QStringView text)
{
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text[first].unicode() <= u' ')
        ++first;
    while (end > first && text[end - 1].unicode() <= u' ')
        --end;
    return text.sliced(first, end - first);
}

QString UpperAZ(const QString &text)
{
    QString upper = text;
    for (QChar &c : upper) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    }
    return upper;
}

QString LeftStr(const QString &text, std::uint16_t n)
{
    return text.left(n);
}

QString RightStr(const QString &text, std::uint16_t n)
{
    return text.right(n);
}

QString MidStr(const QString &text, std::uint16_t p, std::uint16_t n)
{
    const qsizetype start = p == 0 ? 0 : p - 1;
    if (start >= text.size())
        return {};
    return text.mid(start, n);
}

bool IsStrANumber(const QString &text)
{
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Rounding

namespace {

// 10^k in double precision, multiplied up one step at a time; 1 for k <= 0.
double DecimalFactor(std::int32_t k)
{
    double factor = 1.0;
    for (std::int32_t i = 0; i < k && std::isfinite(factor); ++i)
        factor *= 10.0;
    return factor;
}

}  // namespace

double Rounder(double x, std::int32_t k)
{
    if (!std::isfinite(x))
        return x;
    if (x < 0)
        return -Rounder(-x, k);
    const double factor = DecimalFactor(k);
    // More decimals than a double can hold: nothing is left to round.
    if (!std::isfinite(factor))
        return x;
    // Extended precision keeps x * 10^4 of a 15-digit amount exact, and truncl
    // has no 64-bit integer to overflow.
    const long double t = static_cast<long double>(x) * factor + 0.5L;
    return static_cast<double>(truncl(t) / factor);
}

// ---------------------------------------------------------------------------
// Numbers as text

namespace {

bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// Reads a text one character at a time; past the end it sees U+0000.
class Scanner
{
public:
    explicit Scanner(const QString &text) : text_(text) {}

    char16_t peek(qsizetype ahead = 0) const
    {
        const qsizetype at = pos_ + ahead;
        return at < text_.size() ? text_[at].unicode() : u'\0';
    }
    void advance(qsizetype count = 1) { pos_ += count; }
    bool take(char16_t c)
    {
        if (peek() != c)
            return false;
        advance();
        return true;
    }
    void skipSpaces()
    {
        while (take(u' ')) {
        }
    }
    bool atEnd() const { return pos_ >= text_.size(); }

private:
    const QString &text_;
    qsizetype pos_ = 0;
};

// A decimal number as written: value = 0.digits x 10^exponent, digits with
// no leading zeros (empty for zero).
struct DecimalText {
    bool negative = false;
    std::string digits;
    long long exponent = 0;
};

// Beyond these a double is surely infinite or zero; the bound also keeps the
// exponent sum far from overflowing.
constexpr long long kExponentBound = 100000;

// Exponent digits, saturating so that a long run cannot overflow.
long long ReadExponentDigits(Scanner &in)
{
    long long value = 0;
    while (IsDigit(in.peek())) {
        value = std::min(value * 10 + (in.peek() - u'0'), kExponentBound);
        in.advance();
    }
    return value;
}

// The grammar of a number text; nothing when it does not match.
std::optional<DecimalText> ScanNumber(const QString &text)
{
    Scanner in(text);
    DecimalText number;
    in.skipSpaces();
    if (!in.take(u'+'))
        number.negative = in.take(u'-');

    bool consumed = false;
    while (IsDigit(in.peek())) {
        const char digit = char(in.peek());
        if (!number.digits.empty() || digit != '0') {
            number.digits.push_back(digit);
            ++number.exponent;
        }
        consumed = true;
        in.advance();
    }
    if (in.take(u',')) {
        consumed = true;
        while (IsDigit(in.peek())) {
            const char digit = char(in.peek());
            if (number.digits.empty() && digit == '0')
                --number.exponent;
            else
                number.digits.push_back(digit);
            in.advance();
        }
    }
    if (!consumed)
        return std::nullopt;

    // An exponent needs its digits; a bare E is left over and fails below.
    const char16_t e = in.peek();
    if (e == u'E' || e == u'e') {
        const char16_t sign = in.peek(1);
        const qsizetype signLength = (sign == u'+' || sign == u'-') ? 1 : 0;
        if (IsDigit(in.peek(1 + signLength))) {
            in.advance(1 + signLength);
            const long long written = ReadExponentDigits(in);
            number.exponent += sign == u'-' ? -written : written;
        }
    }

    in.skipSpaces();
    if (!in.atEnd())
        return std::nullopt;
    return number;
}

}  // namespace

std::optional<double> TextToNumber(const QString &text)
{
    const std::optional<DecimalText> number = ScanNumber(text);
    if (!number)
        return std::nullopt;
    if (number->digits.empty() || number->exponent < -kExponentBound)
        return 0.0;
    if (number->exponent > kExponentBound)
        return std::nullopt;

    const std::string plain = "0." + number->digits + "e" + std::to_string(number->exponent);
    double value = 0.0;
    const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // Out of range: too large fails, too small is 0.
    if (result.ec != std::errc() || !std::isfinite(value))
        return number->exponent > 0 ? std::nullopt : std::optional<double>(0.0);
    return number->negative ? -value : value;
}

namespace {

constexpr int kSignificantDigits = 15;

// The decimal digits of |value| rounded to 15 significant digits, trailing
// zeros dropped, and the power of ten of the first one.
struct RoundedDigits {
    std::string digits;
    int exponent = 0;
};

RoundedDigits RoundToSignificant(double magnitude)
{
    // "d.dddddddddddddde+XX": std::to_chars does not look at the locale.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                      std::chars_format::scientific, kSignificantDigits - 1);
    const std::string written(buffer, result.ptr);
    const std::size_t e = written.find('e');

    RoundedDigits rounded;
    for (std::size_t i = 0; i < e; ++i) {
        if (written[i] != '.')
            rounded.digits.push_back(written[i]);
    }
    rounded.digits.erase(rounded.digits.find_last_not_of('0') + 1);
    std::from_chars(written.data() + e + 1 + (written[e + 1] == '+'), written.data() + written.size(),
                    rounded.exponent);
    return rounded;
}

QString FixedForm(const RoundedDigits &r)
{
    std::string text;
    if (r.exponent < 0) {
        text = "0," + std::string(std::size_t(-r.exponent - 1), '0') + r.digits;
    } else {
        const std::size_t whole = std::size_t(r.exponent) + 1;
        if (r.digits.size() <= whole) {
            text = r.digits + std::string(whole - r.digits.size(), '0');
        } else {
            text = r.digits.substr(0, whole) + "," + r.digits.substr(whole);
        }
    }
    return QString::fromLatin1(text);
}

QString ScientificForm(const RoundedDigits &r)
{
    std::string text = r.digits.substr(0, 1);
    if (r.digits.size() > 1)
        text += "," + r.digits.substr(1);
    text += "E" + std::to_string(r.exponent);
    return QString::fromLatin1(text);
}

}  // namespace

QString NumberToText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (value == 0)
        return QStringLiteral("0");

    // The form is chosen on the rounded value: 999999999999999,9 rounds to
    // 1E15, 0,0000099999999999999999 to 0,00001.
    const RoundedDigits rounded = RoundToSignificant(std::fabs(value));
    const bool fixed = rounded.exponent >= -5 && rounded.exponent < kSignificantDigits;
    const QString text = fixed ? FixedForm(rounded) : ScientificForm(rounded);
    return value < 0 ? u'-' + text : text;
}

QString CompleteMoneyDecimals(const QString &numberText)
{
    if (numberText.contains(u'E'))
        return numberText;
    const qsizetype comma = numberText.indexOf(u',');
    if (comma < 0)
        return numberText + QStringLiteral(",00");
    if (comma == numberText.size() - 2)
        return numberText + u'0';
    return numberText;
}

// ---------------------------------------------------------------------------
// Number field rules

namespace {

QString CutTo(const QString &text, int length)
{
    return length > 0 ? LeftStr(text, std::uint16_t(length)) : text;
}

// The steps the three rules share: cut, blank value, conversion, rounding,
// back to text. `complete` finishes a converted number text (the money
// decimals); the blank and failure values are taken as they are.
template <typename Complete>
QString ApplyRule(const QString &text, const NumberFieldRule &rule, std::int32_t decimals,
                  bool keepBlank, Complete complete)
{
    const QString typed = rule.cutAfter ? text : CutTo(text, rule.length);
    QString result;
    if (Trim(typed).isEmpty()) {
        result = keepBlank ? typed : rule.blank;
    } else if (const std::optional<double> number = TextToNumber(typed)) {
        result = complete(NumberToText(Rounder(*number, decimals)));
    } else {
        result = rule.failure;
    }
    return rule.cutAfter ? CutTo(result, rule.length) : result;
}

QString AsItIs(const QString &numberText)
{
    return numberText;
}

}  // namespace

QString FormattaImporto(const QString &text, const NumberFieldRule &rule)
{
    return ApplyRule(text, rule, 4, rule.blankUnchanged, CompleteMoneyDecimals);
}

QString FormattaDecimale(const QString &text, const NumberFieldRule &rule)
{
    return ApplyRule(text, rule, 4, rule.blankUnchanged || rule.blank.isEmpty(), AsItIs);
}

QString FormattaIntero(const QString &text, const NumberFieldRule &rule)
{
    return ApplyRule(text, rule, 0, rule.blankUnchanged, AsItIs);
}

QString Formatta(const QString &text, const NumberFieldRule &rule)
{
    switch (rule.kind) {
    case NumberFieldRule::Kind::Importo:
        return FormattaImporto(text, rule);
    case NumberFieldRule::Kind::Decimale:
        return FormattaDecimale(text, rule);
    case NumberFieldRule::Kind::Intero:
        return FormattaIntero(text, rule);
    }
    return FormattaIntero(text, rule);  // not reached: every kind is handled above
}

namespace {

using Kind = NumberFieldRule::Kind;

// One line of the table of number fields: the windows, the fields (for the
// document rows the stem that the numbers 01 to 30 complete) and their rule.
struct NumberFieldGroup {
    QStringList windows;
    QStringList fields;
    bool documentRows = false;
    NumberFieldRule rule;
};

constexpr int kDocumentRows = 30;

NumberFieldRule Rule(Kind kind, int length, const QString &blank, const QString &failure)
{
    NumberFieldRule rule;
    rule.kind = kind;
    rule.length = length;
    rule.blank = blank;
    rule.failure = failure;
    return rule;
}

std::vector<NumberFieldGroup> BuildNumberFieldTable()
{
    const QString empty;
    const QString zero = QStringLiteral("0");
    const QString one = QStringLiteral("1");
    const QString money = QStringLiteral("0,00");
    const QStringList documentEditors = {"TfrmPreventivi", "TfrmFatture", "TfrmRicevute"};

    NumberFieldRule importedQuantity = Rule(Kind::Decimale, 6, empty, zero);
    importedQuantity.blankUnchanged = true;
    NumberFieldRule contractHours = Rule(Kind::Intero, 11, zero, zero);
    contractHours.cutAfter = true;

    return {
        {{"TfrmComputer"}, {"txtPrezzo"}, false, Rule(Kind::Importo, 15, money, money)},
        {{"TfrmMagazzino"}, {"txtCosto", "txtPrezzo", "txtPrezzo_con_Iva", "txtValore"}, false,
         Rule(Kind::Importo, 15, money, money)},
        {{"TfrmContratti"}, {"txtCorrispettivo"}, false, Rule(Kind::Importo, 15, money, money)},
        {documentEditors, {"txtPrezzo"}, true, Rule(Kind::Importo, 10, empty, money)},
        {documentEditors, {"txtQuant", "txtPercSconto"}, true, Rule(Kind::Decimale, 6, empty, empty)},
        {documentEditors, {"txtPercIva"}, false, Rule(Kind::Decimale, 10, empty, empty)},
        {{"TfrmImportaMagazzino"}, {"txtQuant"}, false, importedQuantity},
        {{"TfrmNumerazione", "TfrmNumerazioneLavoro"}, {"txtInizio"}, false,
         Rule(Kind::Intero, 5, one, one)},
        {{"TfrmStampaLav", "TfrmStampaPre", "TfrmStampaFat", "TfrmStampaRic"}, {"txtCopie"}, false,
         Rule(Kind::Intero, 5, one, one)},
        {{"TfrmMagazzino"}, {"txtGiacenza", "txtSottoscorta"}, false, Rule(Kind::Intero, 15, zero, zero)},
        {{"TfrmMagazzino"}, {"txtPercIva"}, false, Rule(Kind::Intero, 2, zero, zero)},
        {{"TfrmGiacenza"}, {"txtGiacenza", "txtAggiunta"}, false, Rule(Kind::Intero, 0, zero, zero)},
        {{"TfrmContratti"}, {"txtOre", "txtLavorate", "txtRimanenti"}, false, contractHours},
    };
}

const std::vector<NumberFieldGroup> &NumberFieldTable()
{
    static const std::vector<NumberFieldGroup> table = BuildNumberFieldTable();
    return table;
}

// True when field is stem followed by a row number 01 to 30.
bool IsDocumentRowField(const QString &field, const QString &stem)
{
    if (field.size() != stem.size() + 2 || !field.startsWith(stem))
        return false;
    const QString number = field.right(2);
    if (!IsStrANumber(number))
        return false;
    const int row = number.toInt();
    return row >= 1 && row <= kDocumentRows;
}

}  // namespace

std::optional<NumberFieldRule> NumberRuleFor(const QString &windowClass, const QString &field)
{
    for (const NumberFieldGroup &group : NumberFieldTable()) {
        if (!group.windows.contains(windowClass))
            continue;
        for (const QString &name : group.fields) {
            if (group.documentRows ? IsDocumentRowField(field, name) : field == name)
                return group.rule;
        }
    }
    return std::nullopt;
}

// ---------------------------------------------------------------------------
// Dates

namespace {

// One number of a date: spaces, then digits taken while the value read so
// far is below 1000, so at most four significant digits; a digit left over
// makes the text fail where a separator or the end is expected.
struct DateNumber {
    int value = 0;
    int written = 0;  // digits read, leading zeros included
};

std::optional<DateNumber> ReadDateNumber(Scanner &in)
{
    in.skipSpaces();
    DateNumber number;
    while (IsDigit(in.peek()) && number.value < 1000) {
        number.value = number.value * 10 + (in.peek() - u'0');
        ++number.written;
        in.advance();
    }
    if (number.written == 0)
        return std::nullopt;
    return number;
}

// A year of one or two digits falls in the hundred years from fifty before
// the current year: in 2026, 75 is 2075 and 76 is 1976.
int PlaceShortYear(int year, int currentYear)
{
    const int first = currentYear - 50;
    const int century = first - ((first % 100) + 100) % 100;
    const int placed = century + year;
    return placed < first ? placed + 100 : placed;
}

}  // namespace

std::optional<QDate> TextToDate(const QString &text, int currentYear)
{
    constexpr char16_t separator = u'/';
    Scanner in(text);

    const std::optional<DateNumber> day = ReadDateNumber(in);
    if (!day || !in.take(separator))
        return std::nullopt;
    const std::optional<DateNumber> month = ReadDateNumber(in);
    if (!month)
        return std::nullopt;

    int year = currentYear;
    if (in.take(separator)) {
        const std::optional<DateNumber> written = ReadDateNumber(in);
        if (!written)
            return std::nullopt;
        year = written->written <= 2 ? PlaceShortYear(written->value, currentYear) : written->value;
        in.take(separator);
    }
    in.skipSpaces();
    if (!in.atEnd())
        return std::nullopt;

    if (year < 1 || year > 9999 || !QDate::isValid(year, month->value, day->value))
        return std::nullopt;
    return QDate(year, month->value, day->value);
}

bool IsDate(const QString &text, int currentYear)
{
    return TextToDate(text, currentYear).has_value();
}

bool IsDate(const QString &text)
{
    return IsDate(text, Clock::today().year());
}

// Feeds arbitrary text to the number, money-text and date readers (the
// stored dates of documents among them), and
// checks what must hold whatever the user types or pastes.

#include "FuzzInput.h"

#include "documents/core/StoredDate.h"
#include "shared/core/TextFunctions.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace {

// A text in the number grammar, from a value, reads back as the same text.
// Exceptions: values whose 15 digits round above the largest double, and
// subnormal values, which hold fewer than 15 digits.
void CheckNumberText(double value)
{
    Require(std::isfinite(value));
    const QString text = NumberToText(value);
    const double magnitude = std::fabs(value);
    if (magnitude > 1.7976931348623e308)
        return;
    const std::optional<double> back = TextToNumber(text);
    Require(back.has_value());
    if (magnitude == 0 || magnitude >= std::numeric_limits<double>::min())
        Require(NumberToText(*back) == text);
}

// What the key filter of a number field lets through: digits and commas.
bool Typeable(const QString &text)
{
    for (const QChar c : text) {
        if (c != u',' && (c < u'0' || c > u'9'))
            return false;
    }
    return true;
}

// A rule gives its blank value, its failure value, the blank text it was
// left, or a number text. A typeable text is left as it is by the same rule
// again: leaving a field twice changes nothing.
void CheckRule(const QString &text, const NumberFieldRule &rule)
{
    const QString result = Formatta(text, rule);
    if (result == rule.blank || result == rule.failure || Trim(result).isEmpty())
        return;
    // A cut after the conversion can split a long or scientific number text;
    // the field's own cut on every key release keeps typed digits short.
    const bool exponent = text.contains(u'E') || text.contains(u'e');
    if (rule.cutAfter && (exponent || text.size() > rule.length))
        return;
    Require(TextToNumber(result).has_value());
    if (Typeable(text) && !rule.cutAfter)
        Require(Formatta(result, rule) == result);
}

void CheckDate(const QString &text)
{
    const std::optional<QDate> date = TextToDate(text, 2026);
    if (!date)
        return;
    Require(date->isValid() && date->year() >= 1 && date->year() <= 9999);
    const QString written = date->toString(QStringLiteral("dd/MM/yyyy"));
    Require(TextToDate(written, 2026) == date);
}

// A stored date is read as the date test read it when it was typed: the
// same month and year, or nothing when the test refused it.
void CheckStoredDate(const QString &text)
{
    for (int archiveYear : {2014, 2026}) {
        const std::optional<QDate> date = TextToDate(Trim(text), archiveYear);
        const std::optional<StoredDate::YearMonth> stored = StoredDate::MonthOf(text, archiveYear);
        Require(stored.has_value() == date.has_value());
        if (stored)
            Require(stored->year == date->year() && stored->month == date->month() && stored->month >= 1
                    && stored->month <= 12);
    }
}

void CheckText(const QString &text)
{
    if (const std::optional<double> number = TextToNumber(text)) {
        CheckNumberText(*number);
        for (std::int32_t k : {0, 2, 4})
            CheckNumberText(Rounder(*number, k));
    }

    static const std::pair<const char *, const char *> fields[] = {
        {"TfrmComputer", "txtPrezzo"},     {"TfrmFatture", "txtPrezzo12"},
        {"TfrmRicevute", "txtQuant03"},    {"TfrmPreventivi", "txtPercIva"},
        {"TfrmImportaMagazzino", "txtQuant"}, {"TfrmNumerazione", "txtInizio"},
        {"TfrmMagazzino", "txtPercIva"},   {"TfrmGiacenza", "txtGiacenza"},
        {"TfrmContratti", "txtOre"},
    };
    for (const auto &[window, field] : fields) {
        const std::optional<NumberFieldRule> rule =
            NumberRuleFor(QString::fromLatin1(window), QString::fromLatin1(field));
        Require(rule.has_value());
        CheckRule(text, *rule);
    }

    CheckDate(text);
    CheckStoredDate(text);
    Require(IsDate(text, 2026) == TextToDate(text, 2026).has_value());
    Require(Trim(text).size() <= text.size());
    Require(UpperAZ(text).size() == text.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    for (const QString &text : InputTexts(data, size))
        CheckText(text);
    return 0;
}

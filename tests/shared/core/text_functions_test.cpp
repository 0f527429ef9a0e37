/*
 * Tests, with GoogleTest, the shared text helpers: trimming, A–Z upper-casing, 1-based substrings,
 * digit checks, half-up rounding, conversion between doubles and text that uses a comma as the
 * decimal separator, the per-field number rules and their lookup by window and field name, and
 * date reading. Q and Rule only build inputs. Most tests are tables of cases, with each failure
 * tagged by its input. The locale test switches the process locale and sets it back at its end.
 * The date tests that give no year depend on the program's clock, which FixedClock sets for the
 * scope of one loop pass.
 */
#include "shared/core/TextFunctions.h"

#include "support/FixedClock.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace {

// Reads the literal as UTF-8, so the non-ASCII cases reach the functions as single characters
// rather than byte pairs.
QString Q(const char *text)
{
    return QString::fromUtf8(text);
}

// Sets only kind, cut length, blank value and failure value; tests that need cutAfter or
// blankUnchanged assign them on the result.
NumberFieldRule Rule(NumberFieldRule::Kind kind, int length, const char *blank, const char *failure)
{
    NumberFieldRule rule;
    rule.kind = kind;
    rule.length = length;
    rule.blank = Q(blank);
    rule.failure = Q(failure);
    return rule;
}

}  // namespace

// ---------------------------------------------------------------------------
// Plain text

TEST(TextFunctions, TrimDropsEveryControlCharacterAndSpaceAtBothEnds)
{
    // Only characters up to the space code are dropped, and DEL (0x7F) is kept. The trailing space
    // goes, but the 0x7F before it stops the trim, which also shields the 0x1F and the inner
    // space.
    EXPECT_EQ(Trim(Q(" \t\r\n\x01 a b \x1f\x7f ")), Q("a b \x1f\x7f"));
    // The no-break space lies above the space code, so it is not trimmed.
    EXPECT_EQ(Trim(QStringLiteral("\u00a0x\u00a0")), QStringLiteral("\u00a0x\u00a0"));
    EXPECT_EQ(Trim(Q(" \t ")), QString());
}

TEST(TextFunctions, UpperCasingChangesOnlyAToZ)
{
    // Accented lower-case letters stay as they are, because only ASCII a to z is mapped.
    EXPECT_EQ(UpperAZ(Q("città perché zZ 9")), Q("CITTà PERCHé ZZ 9"));
}

TEST(TextFunctions, SubstringsCountFromOneAndStopAtTheEnds)
{
    struct Case { QString result; const char *expected; };
    const QString abc = Q("abc");
    // Positions start at 1, and a start of 0 acts like 1. A start past the end gives empty text. A
    // length past the end stops at the last character. 65535 probes the largest argument in use.
    const Case cases[] = {
        {LeftStr(abc, 0), ""},
        {LeftStr(abc, 2), "ab"},
        {LeftStr(abc, 3), "abc"},
        {LeftStr(abc, 65535), "abc"},
        {RightStr(abc, 2), "bc"},
        {RightStr(abc, 5), "abc"},
        {RightStr(abc, 0), ""},
        {MidStr(abc, 0, 2), "ab"},
        {MidStr(abc, 1, 2), "ab"},
        {MidStr(abc, 2, 5), "bc"},
        {MidStr(abc, 3, 1), "c"},
        {MidStr(abc, 4, 1), ""},
        {MidStr(abc, 65535, 65535), ""},
        {MidStr(abc, 2, 0), ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.result, Q(c.expected));
}

TEST(TextFunctions, IsStrANumberAcceptsOnlyAsciiDigits)
{
    // The empty string counts as a number, since it holds no non-digit.
    for (const char *yes : {"", "0", "007", "1234567890"})
        EXPECT_TRUE(IsStrANumber(Q(yes))) << yes;
    // Signs, separators, padding and non-ASCII digits all fail.
    for (const char *no : {"1,5", " 12", "12 ", "-3", "+3", "1.5", "1a", "١٢"})
        EXPECT_FALSE(IsStrANumber(Q(no))) << no;
}

// ---------------------------------------------------------------------------
// Rounding

TEST(Rounder, RoundsHalfUpAsTheDoubleLies)
{
    struct Case { double x; int k; double expected; };
    // Halves go up, but the check is on the stored double. 0.125 is exact and gives 0.13, while
    // 2.675 and 1.005 are stored just below and round down. Any k below 0 acts as 0.
    const Case cases[] = {
        {2.5, 0, 3},
        {2.4999, 0, 2},
        {1.23456, 4, 1.2346},
        {0.125, 2, 0.13},
        {2.675, 2, 2.67},  // held a little below 2.675
        {1.005, 2, 1},     // held a little below 1.005
        {12.345, 4, 12.345},
        {0.00005, 4, 0.0001},
        {0.00004999, 4, 0},
        {1234.5, -1, 1235},  // k below 0 rounds to whole units
        {1234.4, -7, 1234},
        {0, 4, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Rounder(c.x, c.k), c.expected) << c.x << " at " << c.k;
}

TEST(Rounder, NegativeValuesMirrorThePositiveOnes)
{
    struct Case { double x; int k; double expected; };
    // Rounding goes half away from zero: -2.5 gives -3, the mirror of 2.5 giving 3.
    const Case cases[] = {
        {-2, 0, -2},
        {-2.7, 0, -3},
        {-2.5, 0, -3},
        {-2.4, 0, -2},
        {-1.23456, 4, -1.2346},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Rounder(c.x, c.k), c.expected) << c.x << " at " << c.k;
}

TEST(Rounder, FifteenDigitAmountsDoNotOverflow)
{
    // x * 10^4 of these passes 2^63: a cast to a 64-bit integer would break.
    EXPECT_EQ(Rounder(999999999999999.0, 4), 999999999999999.0);
    EXPECT_EQ(Rounder(-999999999999999.0, 4), -999999999999999.0);
    EXPECT_EQ(Rounder(123456789012345.0, 4), 123456789012345.0);
    // Huge values come back unchanged rather than as infinity from the scaling.
    EXPECT_EQ(Rounder(1e300, 4), 1e300);
    EXPECT_EQ(Rounder(std::numeric_limits<double>::max(), 4), std::numeric_limits<double>::max());
}

TEST(Rounder, MoreDecimalsThanADoubleHoldsLeaveTheValue)
{
    // A scale of 10^400 is beyond any double, so the value is returned untouched rather than
    // turned into infinity or zero.
    EXPECT_EQ(Rounder(0.1, 400), 0.1);
    EXPECT_EQ(Rounder(0, 400), 0);
    EXPECT_EQ(Rounder(1e-300, 320), 1e-300);
    // NaN passes through.
    EXPECT_TRUE(std::isnan(Rounder(std::nan(""), 2)));
}

// ---------------------------------------------------------------------------
// Text to number

TEST(TextToNumber, AcceptsTheCommaGrammar)
{
    struct Case { const char *text; double expected; };
    // The accepted grammar: optional sign, digits with at most one comma (either side may be
    // empty), and an optional E or e exponent with optional sign. Surrounding spaces are allowed.
    // An exponent that underflows gives 0 and is accepted.
    const Case cases[] = {
        {"12", 12},
        {"007", 7},
        {"12,5", 12.5},
        {",5", 0.5},
        {"12,", 12},
        {",", 0},
        {"-,", 0},
        {"+3", 3},
        {"-3,25", -3.25},
        {"   7  ", 7},
        {"1E3", 1000},
        {"1,5e-3", 0.0015},
        {"2E+2", 200},
        {",5E1", 5},
        {"0,000000000000000000000000000001", 1e-30},
        {"1E-99999", 0},  // below the smallest double
        {"0E99999", 0},
        {"000000000000000000000000000000000000012,50", 12.5},
        {"1,7976931348623E308", 1.7976931348623e308},
        {"4,94065645841247E-324", 4.94065645841247e-324},
        {"0,1", 0.1},  // correctly rounded, not summed digit by digit
        {"123456789012345,6789", 123456789012345.6789},
    };
    for (const Case &c : cases) {
        const std::optional<double> value = TextToNumber(Q(c.text));
        ASSERT_TRUE(value.has_value()) << c.text;
        EXPECT_EQ(*value, c.expected) << c.text;
    }
}

TEST(TextToNumber, RefusesEverythingElse)
{
    // Tabs are refused even at the ends, unlike in Trim. An exponent that overflows is refused, so
    // "1E400" fails while "1E-99999" gives 0. The 15-digit text of the largest double lies more
    // than half a step above it, so it overflows too.
    for (const char *text : {"", "   ", "+", "-", "E5", "1E", "1E+", "1,2,3", "1.5", "1.000",
                             "1 000", "12a", "a12", "\t12", "12\t", "12 ,5", "--1", "+-1", "1E5,5",
                             "1E400", "-1E400", "1e99999999999999999999", "١٢", "12€",
                             "1,79769313486232E308"}) {  // the largest double, written with 15 digits
        EXPECT_FALSE(TextToNumber(Q(text)).has_value()) << text;
    }
}

// ---------------------------------------------------------------------------
// Number to text

TEST(NumberToText, WritesFifteenSignificantDigitsWithTheComma)
{
    // Fifteen significant digits, comma, no trailing zeros. -0 prints as "0". 0.1 + 0.2 shows as
    // "0,3" because its error lies past the fifteenth digit.
    struct Case { double value; const char *expected; };
    const Case cases[] = {
        {2.5, "2,5"},
        {12, "12"},
        {0.0001, "0,0001"},
        {1234567.89, "1234567,89"},
        {-2.5, "-2,5"},
        {0, "0"},
        {-0.0, "0"},
        {0.1 + 0.2, "0,3"},
        {1.0 / 3, "0,333333333333333"},
        {2.0 / 3, "0,666666666666667"},
        {100, "100"},
        {999999999999999, "999999999999999"},
        {123456789012345.6, "123456789012346"},
        {0.00001, "0,00001"},
        {0.0000123, "0,0000123"},
        {9.999999999999996e-6, "0,00001"},  // rounds up into the fixed form
    };
    for (const Case &c : cases)
        EXPECT_EQ(NumberToText(c.value), Q(c.expected)) << c.value;
}

TEST(NumberToText, WritesVeryLargeAndVerySmallValuesInScientificForm)
{
    struct Case { double value; const char *expected; };
    // The fixed form covers magnitudes from 1e-5 up to below 1e15, and the rest go scientific with
    // a bare E and no plus sign. The choice is made after rounding to 15 digits, so
    // 999999999999999.9 becomes "1E15" and 9.999999999999996e-6 becomes "0,00001".
    const Case cases[] = {
        {1e15, "1E15"},
        {999999999999999.9, "1E15"},  // rounds up out of the fixed form
        {1.5e15, "1,5E15"},
        {-2.5e20, "-2,5E20"},
        {123456789012345678.0, "1,23456789012346E17"},
        {0.000001, "1E-6"},
        {0.0000015, "1,5E-6"},
        {-1e-300, "-1E-300"},
        {std::numeric_limits<double>::max(), "1,79769313486232E308"},
        {std::numeric_limits<double>::denorm_min(), "4,94065645841247E-324"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(NumberToText(c.value), Q(c.expected)) << c.value;
}

TEST(NumberToText, ItsTextConvertsBackToTheSameText)
{
    // Texts are compared, not doubles, since 15 digits cannot hold every double (1/7 comes back
    // slightly different). The largest double is left out because its text is refused above.
    for (double value : {0.1, 1.0 / 7, 123456.789, 1e15, 7.77e-6, -3.3e200, 2.2250738585072014e-308}) {
        const QString text = NumberToText(value);
        const std::optional<double> back = TextToNumber(text);
        ASSERT_TRUE(back.has_value()) << text.toStdString();
        EXPECT_EQ(NumberToText(*back), text);
    }
}

// ---------------------------------------------------------------------------
// The three field rules

// The process locale decides how the C library reads and writes numbers
// ("1,5" or "1.5"); the program's own conversions must not follow it. The
// run under LC_ALL=it_IT.UTF-8 is only worth having if that locale is really
// in force, so it is checked; then both locales are tried in turn.
TEST(TextToNumber, ConvertsTheSameUnderEveryProcessLocale)
{
    // When LC_ALL asks for Italian, the decimal point must really be a comma, or the Italian pass
    // would prove nothing.
    const char *asked = std::getenv("LC_ALL");
    if (asked && std::strncmp(asked, "it_IT", 5) == 0) {
        EXPECT_STREQ(std::localeconv()->decimal_point, ",") << "the Italian locale is not installed";
    }

    // setlocale's returned string may be overwritten by the next call, so it is copied before the
    // loop changes the locale.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    for (const char *locale : {"C", "it_IT.UTF-8"}) {
        ASSERT_NE(std::setlocale(LC_ALL, locale), nullptr) << locale;
        EXPECT_EQ(TextToNumber(Q("1,5")), 1.5) << locale;
        EXPECT_EQ(TextToNumber(Q("1.5")), std::nullopt) << locale;
        EXPECT_EQ(TextToNumber(Q("1.234,5")), std::nullopt) << locale;
        EXPECT_EQ(NumberToText(1234567.89), Q("1234567,89")) << locale;
        EXPECT_EQ(NumberToText(-0.0001), Q("-0,0001")) << locale;
        // A field rule goes through the same conversions, so it must also pad "12,5" to "12,50"
        // whatever the locale.
        EXPECT_EQ(FormattaImporto(Q("12,5"), Rule(NumberFieldRule::Kind::Importo, 15, "0,00", "0,00")),
                  Q("12,50"))
            << locale;
    }
    // Puts back the locale in force before the test, so later tests run under it.
    std::setlocale(LC_ALL, previous.c_str());
}

TEST(FieldRules, FollowTheTableOfTypedTexts)
{
    using Kind = NumberFieldRule::Kind;
    // The three kinds with typical blank and failure values. An empty text gives the blank value,
    // and a text that does not convert gives the failure value.
    const NumberFieldRule importo = Rule(Kind::Importo, 15, "0,00", "0,00");
    const NumberFieldRule decimale = Rule(Kind::Decimale, 15, "", "");
    const NumberFieldRule intero = Rule(Kind::Intero, 15, "1", "1");

    struct Case { const char *typed; const char *importo; const char *decimale; const char *intero; };
    // Row walk for "12,5": Importo pads to two decimals, "12,50". Decimale drops the trailing
    // zero, "12,5". Intero rounds half up to "13". "1,23456" is rounded to four decimals,
    // "1,2346". "," converts to 0, so Intero gives "0" rather than its blank "1". "1,2,3" and
    // "1.5" fail and take the failure values.
    const Case cases[] = {
        {"", "0,00", "", "1"},
        {"12", "12,00", "12", "12"},
        {"12,5", "12,50", "12,5", "13"},
        {"12,50", "12,50", "12,5", "13"},
        {"12,345", "12,345", "12,345", "12"},
        {"1,23456", "1,2346", "1,2346", "1"},
        {"12,34567", "12,3457", "12,3457", "12"},
        {"007", "7,00", "7", "7"},
        {",", "0,00", "0", "0"},
        {",5", "0,50", "0,5", "1"},
        {"12,", "12,00", "12", "12"},
        {"1,2,3", "0,00", "", "1"},
        {"2,4", "2,40", "2,4", "2"},
        {" 3 ", "3,00", "3", "3"},
        {"1.5", "0,00", "", "1"},
    };
    for (const Case &c : cases) {
        const QString typed = Q(c.typed);
        EXPECT_EQ(FormattaImporto(typed, importo), Q(c.importo)) << c.typed;
        EXPECT_EQ(FormattaDecimale(typed, decimale), Q(c.decimale)) << c.typed;
        EXPECT_EQ(FormattaIntero(typed, intero), Q(c.intero)) << c.typed;
        // Formatta picks the conversion from rule.kind and must agree with each specific function.
        EXPECT_EQ(Formatta(typed, importo), Q(c.importo)) << c.typed;
        EXPECT_EQ(Formatta(typed, decimale), Q(c.decimale)) << c.typed;
        EXPECT_EQ(Formatta(typed, intero), Q(c.intero)) << c.typed;
    }
}

TEST(FieldRules, CutTheTypedTextBeforeConverting)
{
    using Kind = NumberFieldRule::Kind;
    // The ",00" comes after the cut: 15 digits leave the field with 18.
    EXPECT_EQ(FormattaImporto(Q("123456789012345"), Rule(Kind::Importo, 15, "0,00", "0,00")),
              Q("123456789012345,00"));
    // The 16-digit text is cut to 15 characters before reading, so the last digit is lost.
    EXPECT_EQ(FormattaImporto(Q("1234567890123456"), Rule(Kind::Importo, 15, "0,00", "0,00")),
              Q("123456789012345,00"));
    // Length 10 keeps "123456,789". Importo pads only up to two decimals and keeps the third.
    EXPECT_EQ(FormattaImporto(Q("123456,78912"), Rule(Kind::Importo, 10, "", "0,00")), Q("123456,789"));
    // The cut comes before rounding, so "1,2345" results, not "1,2346".
    EXPECT_EQ(FormattaDecimale(Q("1,23456"), Rule(Kind::Decimale, 6, "", "")), Q("1,2345"));
    EXPECT_EQ(FormattaIntero(Q("123456"), Rule(Kind::Intero, 5, "1", "1")), Q("12345"));
    // A cut that leaves only spaces gives the blank value.
    EXPECT_EQ(FormattaIntero(Q("     9"), Rule(Kind::Intero, 5, "1", "1")), Q("1"));
    // No cut length: nothing is cut.
    EXPECT_EQ(FormattaIntero(Q("1234567890123456789"), Rule(Kind::Intero, 0, "0", "0")),
              Q("1,23456789012346E18"));
}

TEST(FieldRules, TreatBlankTextsByTheirBlankValue)
{
    using Kind = NumberFieldRule::Kind;
    // Row prices: a blank text empties the field rather than giving "0,00".
    EXPECT_EQ(FormattaImporto(Q("   "), Rule(Kind::Importo, 10, "", "0,00")), QString());
    // Quantities: an empty blank value leaves the blank text as it is.
    EXPECT_EQ(FormattaDecimale(Q("  "), Rule(Kind::Decimale, 6, "", "")), Q("  "));
    // A tab counts as blank here, although TextToNumber refuses it.
    EXPECT_EQ(FormattaDecimale(Q("\t"), Rule(Kind::Decimale, 6, "", "")), Q("\t"));
    // A blank value that is not empty replaces it.
    EXPECT_EQ(FormattaIntero(Q(" "), Rule(Kind::Intero, 5, "1", "1")), Q("1"));
    // A text that is not blank and does not convert takes the failure value.
    EXPECT_EQ(FormattaDecimale(Q("\t5"), Rule(Kind::Decimale, 6, "", "0")), Q("0"));

    // With blankUnchanged, a blank text is returned as typed, while a text that fails still takes
    // the failure value "0".
    NumberFieldRule unchanged = Rule(Kind::Decimale, 6, "", "0");
    unchanged.blankUnchanged = true;
    EXPECT_EQ(FormattaDecimale(Q("   "), unchanged), Q("   "));
    EXPECT_EQ(FormattaDecimale(Q("1,2,3"), unchanged), Q("0"));
}

TEST(FieldRules, CutAfterCutsTheWrittenResult)
{
    // cutAfter converts the whole text first, then cuts the written result to 11 characters. "7,5"
    // becomes "8", and fifteen digits keep their first eleven.
    NumberFieldRule hours = Rule(NumberFieldRule::Kind::Intero, 11, "0", "0");
    hours.cutAfter = true;
    EXPECT_EQ(FormattaIntero(Q("0040"), hours), Q("40"));
    EXPECT_EQ(FormattaIntero(Q("7,5"), hours), Q("8"));
    // Cutting first would leave 00000000000 and give 0.
    EXPECT_EQ(FormattaIntero(Q("0000000000012"), hours), Q("12"));
    EXPECT_EQ(FormattaIntero(Q("123456789012345"), hours), Q("12345678901"));
}

TEST(FieldRules, NegativeAndScientificValuesStayNumbers)
{
    using Kind = NumberFieldRule::Kind;
    const NumberFieldRule importo = Rule(Kind::Importo, 15, "0,00", "0,00");
    // The sign survives, and Importo pads "-2,5" to "-2,50".
    EXPECT_EQ(FormattaImporto(Q("-2,5"), importo), Q("-2,50"));
    // Intero rounds half away from zero, as Rounder does: -2,5 gives -3.
    EXPECT_EQ(FormattaIntero(Q("-2,5"), Rule(Kind::Intero, 5, "0", "0")), Q("-3"));
    // A pasted exponent can reach the scientific form; ",00" after it would
    // leave a text that is no number.
    EXPECT_EQ(FormattaImporto(Q("1E15"), importo), Q("1E15"));
    // 1E-9 rounds to 0 at four decimals, so it is written as "0,00".
    EXPECT_EQ(FormattaImporto(Q("1E-9"), importo), Q("0,00"));
}

TEST(FieldRules, CompleteMoneyDecimalsPadsToTwoDecimals)
{
    struct Case { const char *text; const char *expected; };
    // Pads only when fewer than two decimals are present. Longer decimals and scientific texts are
    // left alone.
    const Case cases[] = {
        {"15", "15,00"}, {"12,2", "12,20"}, {"12,25", "12,25"}, {"3,1416", "3,1416"},
        {"-4", "-4,00"}, {"-4,5", "-4,50"}, {"1,5E-6", "1,5E-6"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CompleteMoneyDecimals(Q(c.text)), Q(c.expected)) << c.text;
}

// ---------------------------------------------------------------------------
// The number fields of the windows

TEST(NumberRuleFor, FindsTheRuleOfEachFieldOfTheTable)
{
    using Kind = NumberFieldRule::Kind;
    struct Case {
        const char *window;
        const char *field;
        Kind kind;
        int length;
        const char *blank;
        const char *failure;
        bool cutAfter;
        bool blankUnchanged;
    };
    // The same field name can carry different rules in different windows, as txtPercIva shows.
    // Only TfrmImportaMagazzino's txtQuant sets blankUnchanged, and only TfrmContratti's
    // txtRimanenti sets cutAfter.
    const Case cases[] = {
        {"TfrmComputer", "txtPrezzo", Kind::Importo, 15, "0,00", "0,00", false, false},
        {"TfrmMagazzino", "txtPrezzo_con_Iva", Kind::Importo, 15, "0,00", "0,00", false, false},
        {"TfrmFatture", "txtPrezzo07", Kind::Importo, 10, "", "0,00", false, false},
        {"TfrmRicevute", "txtPercSconto30", Kind::Decimale, 6, "", "", false, false},
        {"TfrmPreventivi", "txtQuant01", Kind::Decimale, 6, "", "", false, false},
        {"TfrmPreventivi", "txtPercIva", Kind::Decimale, 10, "", "", false, false},
        {"TfrmMagazzino", "txtPercIva", Kind::Intero, 2, "0", "0", false, false},
        {"TfrmImportaMagazzino", "txtQuant", Kind::Decimale, 6, "", "0", false, true},
        {"TfrmNumerazioneLavoro", "txtInizio", Kind::Intero, 5, "1", "1", false, false},
        {"TfrmStampaRic", "txtCopie", Kind::Intero, 5, "1", "1", false, false},
        {"TfrmGiacenza", "txtAggiunta", Kind::Intero, 0, "0", "0", false, false},
        {"TfrmContratti", "txtRimanenti", Kind::Intero, 11, "0", "0", true, false},
    };
    for (const Case &c : cases) {
        const std::optional<NumberFieldRule> rule = NumberRuleFor(Q(c.window), Q(c.field));
        ASSERT_TRUE(rule.has_value()) << c.window << " " << c.field;
        EXPECT_EQ(rule->kind, c.kind) << c.field;
        EXPECT_EQ(rule->length, c.length) << c.field;
        EXPECT_EQ(rule->blank, Q(c.blank)) << c.field;
        EXPECT_EQ(rule->failure, Q(c.failure)) << c.field;
        EXPECT_EQ(rule->cutAfter, c.cutAfter) << c.field;
        EXPECT_EQ(rule->blankUnchanged, c.blankUnchanged) << c.field;
    }
}

TEST(NumberRuleFor, KnowsNothingOfOtherFields)
{
    // Lookup is by exact, case-sensitive names. Row suffixes 00 and 31, a one-digit suffix and the
    // bare row name have no rule.
    const char *const cases[][2] = {
        {"TfrmFatture", "txtPrezzo"},       // the rows carry their number
        {"TfrmFatture", "txtPrezzo00"},
        {"TfrmFatture", "txtPrezzo31"},
        {"TfrmFatture", "txtPrezzo1"},
        {"TfrmFatture", "txtImporto01"},
        {"TfrmComputer", "txtPrezzo01"},
        {"TfrmComputer", "txtprezzo"},      // names are exact
        {"TfrmAnagrafica", "txtPrezzo"},
        {"TfrmMagazzino", "txtQuant"},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_FALSE(NumberRuleFor(Q(c[0]), Q(c[1])).has_value()) << c[0] << " " << c[1];
}

// ---------------------------------------------------------------------------
// Dates

TEST(IsDate, AcceptsWhatTheShortDateFormatReads)
{
    // The year is passed in, so the cases do not depend on today's date.
    constexpr int year = 2026;
    struct Case { const char *text; int y; int m; int d; };
    // A missing year takes the given year. One- and two-digit years fall in the range from year -
    // 50 to year + 49: with 2026, "75" is 2075 and "76" is 1976. Three or more digits are taken as
    // written, so "024" is year 24. A single trailing slash and spaces after a slash or around the
    // whole text are allowed.
    const Case cases[] = {
        {"29/02/2024", 2024, 2, 29},
        {"01/02/2024", 2024, 2, 1},
        {"1/2", 2026, 2, 1},
        {"01/02/24", 2024, 2, 1},
        {"01/02/2024/", 2024, 2, 1},
        {"  01/02/2024  ", 2024, 2, 1},
        {"1/ 2/ 2024", 2024, 2, 1},
        {"01/02/2024/  ", 2024, 2, 1},
        {"1/2/75", 2075, 2, 1},
        {"1/2/76", 1976, 2, 1},
        {"1/2/0", 2000, 2, 1},
        {"1/2/00", 2000, 2, 1},
        {"1/2/024", 24, 2, 1},  // three digits: the year as written
        {"1/2/202", 202, 2, 1},
        {"0001/0002/2024", 2024, 2, 1},
        {"1/2/0009999", 9999, 2, 1},
        {"31/12/1", 2001, 12, 31},
        {"29/02/2000", 2000, 2, 29},
    };
    for (const Case &c : cases) {
        EXPECT_TRUE(IsDate(Q(c.text), year)) << c.text;
        EXPECT_EQ(TextToDate(Q(c.text), year), QDate(c.y, c.m, c.d)) << c.text;
    }
}

TEST(IsDate, RefusesEverythingElse)
{
    constexpr int year = 2026;
    // Refused: impossible calendar days, a space before a slash, other separators, year 0 and
    // years past 9999, tabs, doubled trailing slashes, signs and non-ASCII digits.
    for (const char *text : {"29/02/2023", "31/04/2024", "29/02/1900", "1/2/", "1 /2/2024",
                             "01/02/2024 /", "01-02-2024", "01.02.2024", "01/02/2024a", "00/02/2024",
                             "01/00/2024", "01/13/2024", "32/01/2024", "01/02/0000", "01/02/000",
                             "01/02/10000", "", "   ", "1", "1/", "/2/2024", "1/2/2024//",
                             "1/2/2024 x", "\t1/2/2024", "1/2\t", "+1/2/2024", "１/２/2024"}) {
        EXPECT_FALSE(IsDate(Q(text), year)) << text;
    }
}

TEST(IsDate, PlacesShortYearsAroundTheCurrentYear)
{
    // Two-digit years at both ends of the range: with 2000, 49 gives 2049 and 50 gives 1950. With
    // 2050, 99 gives 2099 and 00 gives 2000.
    EXPECT_EQ(TextToDate(Q("1/1/49"), 2000), QDate(2049, 1, 1));
    EXPECT_EQ(TextToDate(Q("1/1/50"), 2000), QDate(1950, 1, 1));
    EXPECT_EQ(TextToDate(Q("1/1/99"), 2050), QDate(2099, 1, 1));
    EXPECT_EQ(TextToDate(Q("1/1/00"), 2050), QDate(2000, 1, 1));
    EXPECT_EQ(TextToDate(Q("1/1/2"), 2026), QDate(2002, 1, 1));
}

TEST(IsDate, ReadsTodaysYearWithoutOne)
{
    // Uses the real date, so it relies on no FixedClock being alive while it runs.
    const QDate today = QDate::currentDate();
    EXPECT_TRUE(IsDate(QStringLiteral("%1/%2").arg(today.day()).arg(today.month())));
    // 31 February fails in any year.
    EXPECT_FALSE(IsDate(QStringLiteral("31/02")));
}

// Today's year is the program's clock's, as every date the program stamps.
TEST(IsDate, TakesTodaysYearFromTheProgramsClock)
{
    struct Case {
        int clockYear;
        const char *text;
        bool valid;
    };
    const Case cases[] = {
        {2028, "29/02", true},
        {2030, "29/02", false},
        {2028, "29/2/00", true},   // 2000
        {2060, "29/2/00", false},  // 2100, no leap year
    };
    for (const Case &c : cases) {
        // The clock lives for one pass only. With a 2060 clock, "00" falls in 2010 to 2109, so it
        // reads as 2100, which is not a leap year. With 2028 it reads as 2000, which is.
        const FixedClock clock(QDate(c.clockYear, 6, 1));
        EXPECT_EQ(IsDate(QString::fromLatin1(c.text)), c.valid) << c.text << " in " << c.clockYear;
    }
}

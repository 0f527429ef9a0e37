/*
 * Runs tables of typed field texts through the four field checks (tax code, VAT number, IBAN,
 * credit card), each of which answers with a Verdict whose kind is Incomplete, Valid or Wrong and
 * whose message is shown to the user. It also tests the lower-level helpers those checks use:
 * CheckCF, CheckPIVA, CalculateDigits, ChangeAlpha, Vc, CardType and the VAT office table. The
 * tests need no shared state and can run in any order. Show and Name only format failure output,
 * so a failing case names its input and the kind it got back.
 */
#include "shared/core/Checkers.h"
#include "shared/core/UfficiIva.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace Checkers;
using Kind = Verdict::Kind;

namespace {

// Quotes the text so that leading or trailing blanks and empty fields can be seen in a failure
// message.
std::string Show(const QString &text) { return ('"' + text + '"').toStdString(); }

// Turns a kind into a word for failure output; the "?" after the switch is reached only for a
// value outside the three enumerators.
const char *Name(Kind kind)
{
    switch (kind) {
    case Kind::Incomplete:
        return "Incomplete";
    case Kind::Valid:
        return "Valid";
    case Kind::Wrong:
        return "Wrong";
    }
    return "?";
}

}  // namespace

// ---- Tax code

TEST(TaxCodeChecker, GivesTheVerdictOfTheCheckButton)
{
    struct Case {
        QString field;
        Kind kind;
    };
    // Length alone decides Incomplete: 15 or 17 characters, or a leading space, never reach the
    // check letter. A lower-case code is Valid here but refused by CheckCF further down, so the
    // upper-casing happens in CheckTaxCodeField.
    const Case cases[] = {
        {"RSSMRA85T10A562S", Kind::Valid},
        {"BNCGVN80A01F205M", Kind::Valid},
        {"VRDLGU70M41H501J", Kind::Valid},
        {"rssmra85t10a562s", Kind::Valid},    // upper-cased as the field does
        {"RsSmRa85T10a562s", Kind::Valid},
        {"RSSMRA85T10A56ZK", Kind::Valid},    // a letter in a digit's place: only the check letter counts
        {"000000000000000I", Kind::Valid},
        {"RSSMRA85T10A562T", Kind::Wrong},    // wrong check letter
        {"RSSMRA85T10A562A", Kind::Wrong},
        {"RSSMRA58T10A562S", Kind::Wrong},    // two characters swapped
        {"RSSMRA85T10A5626", Kind::Wrong},    // a digit where the check letter goes
        {"RSSMRA85T10A5:2M", Kind::Wrong},    // punctuation would count 0 and pass: it is refused
        {"RSSMRA85T10A562", Kind::Incomplete},
        {"RSSMRA85T10A562SS", Kind::Incomplete},
        {" RSSMRA85T10A562S", Kind::Incomplete},  // the check does not trim
        {"", Kind::Incomplete},
    };
    for (const Case &c : cases) {
        const Verdict verdict = CheckTaxCodeField(c.field);
        EXPECT_EQ(verdict.kind, c.kind) << Show(c.field) << " gave " << Name(verdict.kind);
    }
}

// Only the Incomplete verdict keeps the window open; a Wrong one is a warning that still lets the
// window close.
TEST(TaxCodeChecker, ShowsTheExactTexts)
{
    const Verdict valid = CheckTaxCodeField("RSSMRA85T10A562S");
    EXPECT_EQ(valid.message, "Il codice fiscale digitato è VALIDO.");
    EXPECT_FALSE(valid.IsWarning());
    EXPECT_FALSE(valid.KeepsWindowOpen());

    const Verdict wrong = CheckTaxCodeField("RSSMRA85T10A562T");
    EXPECT_EQ(wrong.message, "Attenzione: il codice fiscale digitato è ERRATO.");
    EXPECT_TRUE(wrong.IsWarning());
    EXPECT_FALSE(wrong.KeepsWindowOpen());

    const Verdict shortCode = CheckTaxCodeField("RSSMRA85T10A562");
    EXPECT_EQ(shortCode.message,
              "Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.");
    EXPECT_TRUE(shortCode.IsWarning());
    EXPECT_TRUE(shortCode.KeepsWindowOpen());
}

// Includes a lone surrogate, NUL, tab, accented letters and a lower-case 'a', each put in every
// position in turn.
TEST(TaxCodeChecker, RefusesEveryCharacterOutsideDigitsAndCapitals)
{
    // Characters the check tables hold no value for, in every position of a
    // valid code: none may be counted, whatever the sum would give.
    const QString valid = "RSSMRA85T10A562S";
    const QChar strangers[] = {u':', u'@', u'[', u'/', u' ', u'\0', u'\t', u'À', u'ß', u'€',
                               QChar(0xD800), QChar(0xDFFF), u'a'};
    // 16 positions times 13 characters gives 208 codes, and each one must be refused.
    for (qsizetype at = 0; at < valid.size(); ++at) {
        for (QChar stranger : strangers) {
            QString code = valid;
            code[at] = stranger;
            EXPECT_FALSE(CheckCF(code)) << "position " << at + 1 << " char " << int(stranger.unicode());
        }
    }
    // The untouched code passes, so each refusal above comes from the substituted character; codes
    // of 0, 15 and 32 characters fail.
    EXPECT_TRUE(CheckCF(valid));
    EXPECT_FALSE(CheckCF(u""));
    EXPECT_FALSE(CheckCF(u"RSSMRA85T10A562"));
    EXPECT_FALSE(CheckCF(u"RSSMRA85T10A562SRSSMRA85T10A562S"));
}

// ---- VAT number

TEST(VatNumberChecker, NamesTheIssuingOfficeOfAValidNumber)
{
    struct Case {
        QString field;
        QString officeCode;
        QString office;
    };
    // The office code is characters 8 to 10 of the 11 digits, so "12345670488" gives "048" and
    // "00488410010" gives "001". An unknown code still gives Valid, with an empty office name.
    const Case cases[] = {
        {"12345670488", "048", "Firenze 1"},
        {"00488410010", "001", "Torino"},
        {"00743110157", "015", "Milano 1"},
        {"00000000992", "099", "Chiavari (Genova 2)"},
        {"00000001206", "120", "Bologna 2"},  // a later code for an office already listed
        {"00000000000", "000", ""},           // the check digit is 0, and no office has 000
        {"00000001032", "103", ""},
    };
    // Every number here must be Valid and report both its office code and its office name.
    for (const Case &c : cases) {
        const VatNumberVerdict verdict = CheckVatNumberField(c.field);
        EXPECT_EQ(verdict.kind, Kind::Valid) << Show(c.field) << " gave " << Name(verdict.kind);
        EXPECT_EQ(verdict.officeCode, c.officeCode) << Show(c.field);
        EXPECT_EQ(verdict.office, c.office) << Show(c.field);
    }

    // One message names the office; the other reports an office code missing from the list.
    EXPECT_EQ(CheckVatNumberField("12345670488").message,
              "Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
              "E' stato rilasciato dall'Ufficio IVA del Comune di Firenze 1.");
    EXPECT_EQ(CheckVatNumberField("00000000000").message,
              "Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
              "Il codice 000 dell'Ufficio IVA che lo ha rilasciato non è presente nell'elenco degli "
              "uffici conosciuti.");
}

TEST(VatNumberChecker, RefusesWrongNumbers)
{
    struct Case {
        QString field;
        Kind kind;
    };
    // Exactly 11 characters with a non-digit gives Wrong, while any other length gives Incomplete.
    // " 1234567048" is 11 characters, so the check does not trim; full-width digits count as
    // non-digits.
    const Case cases[] = {
        {"12345670489", Kind::Wrong},   // wrong check digit
        {"21345670488", Kind::Wrong},   // two digits swapped
        {"1234567048A", Kind::Wrong},   // a letter, 11 characters long
        {" 1234567048", Kind::Wrong},
        {QString("1234567048") + QChar(0), Kind::Wrong},
        {"１２３４５６７０４８８", Kind::Wrong},  // full-width digits are not decimal digits here
        {"1234567048", Kind::Incomplete},
        {"123456704888", Kind::Incomplete},
        {"", Kind::Incomplete},
    };
    // A number that is not Valid never gets an office name.
    for (const Case &c : cases) {
        const VatNumberVerdict verdict = CheckVatNumberField(c.field);
        EXPECT_EQ(verdict.kind, c.kind) << Show(c.field) << " gave " << Name(verdict.kind);
        EXPECT_TRUE(verdict.office.isEmpty()) << Show(c.field);
    }

    EXPECT_EQ(CheckVatNumberField("12345670489").message,
              "Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
              "Non è quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha "
              "rilasciato.");
    EXPECT_EQ(CheckVatNumberField("1234567048").message,
              "Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.");
}

// Each of the 11 digits is replaced by each of the 9 others, giving 99 numbers, and every one must
// fail the check digit.
TEST(VatNumberChecker, CatchesEveryMistypedDigit)
{
    const QString valid = "00743110157";
    ASSERT_TRUE(CheckPIVA(valid));
    for (qsizetype at = 0; at < valid.size(); ++at) {
        for (char16_t digit = u'0'; digit <= u'9'; ++digit) {
            if (valid[at] == QChar(digit))
                continue;
            QString number = valid;
            number[at] = QChar(digit);
            EXPECT_FALSE(CheckPIVA(number)) << Show(number);
        }
    }
}

// The table must hold 104 offices, the first being 001 Torino and the last 121. Each code must be
// 3 characters and each name non-empty. A set of 104 codes shows that none repeats.
TEST(VatOffices, HoldEveryOfficeOnceInItsOrder)
{
    const auto offices = UfficiIva::Offices();
    ASSERT_EQ(offices.size(), 104u);
    EXPECT_EQ(offices.front().code, u"001");
    EXPECT_EQ(offices.front().name, u"Torino");
    EXPECT_EQ(offices.back().code, u"121");

    QSet<QString> codes;
    for (const UfficiIva::Office &office : offices) {
        EXPECT_EQ(office.code.size(), 3) << office.code.toString().toStdString();
        EXPECT_FALSE(office.name.isEmpty());
        codes.insert(office.code.toString());
    }
    EXPECT_EQ(codes.size(), 104);

    struct Case {
        const char16_t *code;
        std::optional<QString> name;
    };
    // Two codes, 102 and 121, can share one name. Unlisted, short or empty codes give nullopt
    // rather than an empty name.
    const Case cases[] = {
        {u"040", "Forlì"},
        {u"066", "Aquila"},
        {u"096", "Monza (Milano 2)"},
        {u"102", "Napoli 2"},
        {u"121", "Napoli 2"},
        {u"103", std::nullopt},
        {u"000", std::nullopt},
        {u"48", std::nullopt},
        {u"", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(UfficiIva::NameFor(c.code), c.name) << QString::fromUtf16(c.code).toStdString();
}

// After trimming, text made only of digits goes to the VAT check, whatever its length ("123"
// included). A space inside the digits, an empty field or a blank field goes to the tax code
// check.
TEST(TaxCodeFieldButton, OpensTheVatWindowForDigitsOnly)
{
    struct Case {
        QString field;
        TaxCodeChecker checker;
    };
    const Case cases[] = {
        {"12345670488", TaxCodeChecker::VatNumber},
        {"  12345670488 ", TaxCodeChecker::VatNumber},
        {"123", TaxCodeChecker::VatNumber},
        {"RSSMRA85T10A562S", TaxCodeChecker::TaxCode},
        {"1234 5670488", TaxCodeChecker::TaxCode},
        {"", TaxCodeChecker::TaxCode},
        {"   ", TaxCodeChecker::TaxCode},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CheckerForTaxCodeField(c.field), c.checker) << Show(c.field);
}

// ---- IBAN

TEST(IbanChecker, GivesTheVerdictOfTheCheckButton)
{
    struct Case {
        QString field;
        Kind kind;
    };
    // Outer blanks are trimmed, case does not matter, and inner spaces are dropped before the
    // length is counted. Hyphens are kept, so the hyphenated form is too long and gives
    // Incomplete. Any length other than 27 gives Incomplete, even for a well-formed foreign IBAN;
    // a French one of 27 passes.
    const Case cases[] = {
        {"IT60X0542811101000000123456", Kind::Valid},
        {"it60x0542811101000000123456", Kind::Valid},
        {"  IT60X0542811101000000123456\t", Kind::Valid},
        {"IT60 X054 2811 1010 0000 0123 456", Kind::Valid},  // written in groups of four
        {"IT60  X0542811101000000 123456", Kind::Valid},
        {"FR1420041010050500013M02606", Kind::Valid},        // 27 characters, like an Italian one
        {"IT61X0542811101000000123456", Kind::Wrong},        // wrong check digits
        {"IT60X0542811101000000123457", Kind::Wrong},
        {"IT60X0542811101000000123465", Kind::Wrong},        // two digits swapped
        {"IT60X05428111010000001234.6", Kind::Wrong},
        {"IT60X05428111010000001234À6", Kind::Wrong},
        {"IT60 X054 2811 1010 0000 0123 45", Kind::Incomplete},
        {"DE89370400440532013000", Kind::Incomplete},        // valid, but not 27 characters
        {"GB82WEST12345698765432", Kind::Incomplete},
        {"IT60-X054-2811-1010-0000-0123-456", Kind::Incomplete},
        {"", Kind::Incomplete},
    };
    for (const Case &c : cases) {
        const Verdict verdict = CheckIbanField(c.field);
        EXPECT_EQ(verdict.kind, c.kind) << Show(c.field) << " gave " << Name(verdict.kind);
    }

    // The three messages, in order, are for Valid, Wrong and Incomplete.
    EXPECT_EQ(CheckIbanField("IT60X0542811101000000123456").message, "L'IBAN digitato è VALIDO.");
    EXPECT_EQ(CheckIbanField("IT61X0542811101000000123456").message,
              "Attenzione: l'IBAN digitato è ERRATO!");
    EXPECT_EQ(CheckIbanField("DE89370400440532013000").message,
              "Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.");
}

// 27 characters plus 6 separating spaces make 33, the length the field must allow.
TEST(IbanChecker, FieldHoldsAnIbanInGroupsOfFour)
{
    const QString grouped = "IT60 X054 2811 1010 0000 0123 456";
    EXPECT_EQ(grouped.size(), kIbanFieldLength);
}

TEST(IbanCheck, ComputesTheRemainderModulo97)
{
    struct Case {
        QString iban;
        int remainder;
    };
    // A correct IBAN gives remainder 1. A single "IBAN" at the start or end is dropped. Any
    // character that is not a letter or digit, such as a space, a hyphen or an accented letter,
    // makes the function answer 0, as do an empty text and "IBAN" alone.
    const Case cases[] = {
        {"IT60X0542811101000000123456", 1},
        {"IT61X0542811101000000123456", 2},
        {"IT60X0542811101000000123457", 28},
        {"it60x0542811101000000123456", 1},
        {"DE89370400440532013000", 1},
        {"GB82WEST12345698765432", 1},
        {"IBANIT60X0542811101000000123456", 1},   // the first "IBAN" is dropped
        {"IT60X0542811101000000123456IBAN", 1},
        {"IT60 X0542811101000000123456", 0},      // a space is not a digit here
        {"IT60X054281110100000012345-", 0},
        {"ÀT60X0542811101000000123456", 0},
        {"", 0},
        {"IBAN", 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CalculateDigits(c.iban), c.remainder) << Show(c.iban);

    // CheckIBAN accepts spaced groups and a leading "IBAN " even though CalculateDigits gives 0
    // for a space, so it removes spaces first; a tab is not removed and fails.
    EXPECT_TRUE(CheckIBAN(u"IT60 X054 2811 1010 0000 0123 456"));
    EXPECT_TRUE(CheckIBAN(u"IBAN IT60 X054 2811 1010 0000 0123 456"));
    EXPECT_TRUE(CheckIBAN(u"GB82 WEST 1234 5698 7654 32"));
    EXPECT_FALSE(CheckIBAN(u"IT60\tX0542811101000000123456"));
    EXPECT_FALSE(CheckIBAN(u""));
}

// A=10 up to Z=35, so "IT60X" becomes 18, 29, 6, 0, 33, that is "18296033". Lower-case letters,
// digits, punctuation and accented letters are left unchanged.
TEST(IbanCheck, ChangesCapitalsToTheirNumbers)
{
    EXPECT_EQ(ChangeAlpha(u"A"), "10");
    EXPECT_EQ(ChangeAlpha(u"Z"), "35");
    EXPECT_EQ(ChangeAlpha(u"IT60X"), "18296033");
    EXPECT_EQ(ChangeAlpha(u"a1-À"), "a1-À");
    EXPECT_EQ(ChangeAlpha(u""), "");
}

// ---- Credit card number

TEST(CardChecker, NamesTheTypeOfAValidNumber)
{
    struct Case {
        QString field;
        QString type;
    };
    // The type comes from the leading digits. Blanks between groups are skipped, and a 20-digit
    // number still passes, since no length is required.
    const Case cases[] = {
        {"4111111111111111", "Visa"},
        {"5500005555555559", "MasterCard"},
        {"6011111111111117", "Discover"},
        {"378282246310005", "American Express"},
        {"30569309025904", "Diner's Club / Carte Blanche"},
        {"3530111333300000", "JCB"},
        {"4111 1111 1111 1111", "Visa"},           // separators are skipped
        {"41111111111111111115", "Visa"},          // no length rule: 20 digits
    };
    for (const Case &c : cases) {
        const CardVerdict verdict = CheckCardField(c.field);
        EXPECT_EQ(verdict.kind, Kind::Valid) << Show(c.field) << " gave " << Name(verdict.kind);
        EXPECT_EQ(verdict.cardType, c.type) << Show(c.field);
    }

    // Outer blanks are trimmed from the number in the message. A "%2" typed into the field stays
    // literal rather than being replaced by the card type.
    EXPECT_EQ(CheckCardField(" 4111 1111 1111 1111 ").message,
              "Il numero di carta di credito 4111 1111 1111 1111 risulta valido.\r\n\r\n"
              "La carta di credito è del tipo Visa.");
    // The number is shown as typed, placeholders included.
    EXPECT_EQ(CheckCardField("4111 1111 1111 1111 %2").message,
              "Il numero di carta di credito 4111 1111 1111 1111 %2 risulta valido.\r\n\r\n"
              "La carta di credito è del tipo Visa.");
}

TEST(CardChecker, RefusesWrongNumbers)
{
    struct Case {
        QString field;
        Kind kind;
    };
    // A correct check digit is not enough: prefixes 32, 39, 7 and 0 name no card and give Wrong.
    // Only an empty or all-blank field gives Incomplete; "abc" gives Wrong.
    const Case cases[] = {
        {"4111111111111112", Kind::Wrong},       // wrong check digit
        {"4111111111111121", Kind::Wrong},
        {"3211111111111112", Kind::Wrong},       // check digit right, but 32 names no card
        {"3911111111111115", Kind::Wrong},
        {"7111111111111114", Kind::Wrong},       // check digit right, first digit 7
        {"0123456789012347", Kind::Wrong},       // check digit right, first digit 0
        {"411111111111111111117", Kind::Wrong},  // only the first 20 characters count
        {"abc", Kind::Wrong},
        {"", Kind::Incomplete},
        {" \t ", Kind::Incomplete},
    };
    // No card type is given unless the number is Valid.
    for (const Case &c : cases) {
        const CardVerdict verdict = CheckCardField(c.field);
        EXPECT_EQ(verdict.kind, c.kind) << Show(c.field) << " gave " << Name(verdict.kind);
        EXPECT_TRUE(verdict.cardType.isEmpty()) << Show(c.field);
    }

    EXPECT_EQ(CheckCardField("4111111111111112").message,
              "Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
              "Non è quindi possibile fornire informazioni relative al tipo di carta di credito.");
    EXPECT_EQ(CheckCardField("").message,
              "Attenzione: immettere il numero di carta di credito prima di premere il pulsante di "
              "controllo.");
}

TEST(CardCheck, ReadsTheDigitsOfTheFirstTwentyCharacters)
{
    struct Case {
        QString number;
        int vc;
    };
    // A valid number gives a class from its first digit: 3 gives 1, 4 gives 2, 5 gives 3, 6 gives
    // 4 and 7 gives 5. An invalid number gives 0. Five spaces plus 16 digits make 21 characters,
    // so the last digit is cut off and the check fails. Hyphens are skipped.
    const Case cases[] = {
        {"378282246310005", 1},
        {"4111111111111111", 2},
        {"5500005555555559", 3},
        {"6011111111111117", 4},
        {"7111111111111114", 5},
        {"4111-1111-1111-1111", 2},
        {"     4111111111111111", 0},  // five spaces push the last digit past the 20th character
        {"4111111111111112", 0},
        {"", 0},
        {"---", 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Vc(c.number), c.vc) << Show(c.number);

    // Class 1 needs the two characters "30" to give Diner's Club, so "32", "3" or an empty prefix
    // give nothing. Class 2 gives Visa whatever the prefix; classes 0 and 5 give nothing.
    EXPECT_EQ(CardType(1, u"30"), "Diner's Club / Carte Blanche");
    EXPECT_EQ(CardType(1, u"32"), "");
    EXPECT_EQ(CardType(1, u"3"), "");
    EXPECT_EQ(CardType(1, u""), "");
    EXPECT_EQ(CardType(2, u"-4"), "Visa");
    EXPECT_EQ(CardType(0, u"4111"), "");
    EXPECT_EQ(CardType(5, u"7"), "");
}

// ---- Any text at all

TEST(Checkers, AnswerEveryTextWithAVerdict)
{
    // A low surrogate followed by a high one, both unpaired; repeated 8 times this is 16 UTF-16
    // units, the length of a tax code.
    QString unpaired;
    unpaired += QChar(0xDC00);
    unpaired += QChar(0xD800);
    // The emoji text is also 16 UTF-16 units. The two texts of 100,000 characters test very long
    // input.
    const QString texts[] = {
        QString(),
        QString(1, QChar(u'\0')),
        unpaired.repeated(8),
        QString("😀").repeated(8),
        QString(100000, u'9'),
        QString(100000, u'A'),
        QString("\r\n\t\x7f"),
    };
    // Every text must get a message from every check. Only the all-digit text is sent to the VAT
    // check, since it is the only one made purely of digits.
    for (const QString &text : texts) {
        EXPECT_FALSE(CheckTaxCodeField(text).message.isEmpty());
        EXPECT_FALSE(CheckVatNumberField(text).message.isEmpty());
        EXPECT_FALSE(CheckIbanField(text).message.isEmpty());
        EXPECT_FALSE(CheckCardField(text).message.isEmpty());
        EXPECT_EQ(CheckerForTaxCodeField(text),
                  text == QString(100000, u'9') ? TaxCodeChecker::VatNumber : TaxCodeChecker::TaxCode);
    }
}

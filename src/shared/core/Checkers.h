#pragma once

#include <QString>
#include <QStringView>

// The checks of the four codes the shop writes on its cards: the Italian tax
// code (codice fiscale), the VAT number (partita IVA), the bank account
// (IBAN) and the credit card number. Each checker window passes the text of
// its field to one of the Check...Field functions and shows the verdict it
// gets back, so every rule and every text of the verdict lives here.
//
// Every function takes any text at all (any length, control characters,
// unpaired surrogates) and answers with a verdict; none reads outside its
// input or its tables.
namespace Checkers {

// What a checker window does after its check button.
struct Verdict {
    enum class Kind {
        Incomplete,  // a warning; the window stays open and focuses its field
        Valid,       // an information box; then the window closes
        Wrong,       // a warning; then the window closes
    };
    Kind kind = Kind::Wrong;
    QString message;  // the exact text of the message box

    bool IsWarning() const { return kind != Kind::Valid; }
    bool KeepsWindowOpen() const { return kind == Kind::Incomplete; }
};

struct VatNumberVerdict : Verdict {
    QString officeCode;  // digits 8 to 10 of a valid number
    QString office;      // the issuing office; empty when the code is unknown
};

struct CardVerdict : Verdict {
    QString cardType;  // the type a valid number belongs to ("Visa")
};

// ---- Tax code (codice fiscale), 16 characters

inline constexpr int kTaxCodeLength = 16;

// True when the code has 16 characters, each a digit or a capital A-Z, and
// the 16th is the check letter of the first 15. Only the check letter is
// verified, not the pattern of letters and digits, the birth date or the
// town.
bool CheckCF(QStringView code);

// The tax-code window's verdict on its field: the text is upper-cased (a-z
// only) but not trimmed.
Verdict CheckTaxCodeField(const QString &fieldText);

// ---- VAT number (partita IVA), 11 digits

inline constexpr int kVatNumberLength = 11;

// True when the number is 11 decimal digits and the last is the Luhn check
// digit of the first ten.
bool CheckPIVA(QStringView number);

// The VAT window's verdict on its field, naming the issuing office of a
// valid number (UfficiIva).
VatNumberVerdict CheckVatNumberField(const QString &fieldText);

// A tax-code field of the editors may hold a company's VAT number instead of
// a person's tax code: its checker button opens the VAT window when the
// trimmed field is not empty and holds digits only.
enum class TaxCodeChecker { TaxCode, VatNumber };
TaxCodeChecker CheckerForTaxCodeField(const QString &fieldText);

// ---- IBAN, 27 characters for an Italian account (ISO 13616, MOD 97-10)

inline constexpr int kIbanLength = 27;
// The IBAN field holds an IBAN written in groups of four, spaces included.
inline constexpr int kIbanFieldLength = kIbanLength + (kIbanLength - 1) / 4;

// Each capital A-Z replaced by its two-digit number, A = 10 to Z = 35;
// every other character stays as it is.
QString ChangeAlpha(QStringView text);

// The IBAN's remainder modulo 97: the text upper-cased, the first "IBAN" in
// it deleted, its first four characters moved to the end, the letters
// changed to numbers. 0 for an empty text and for any character that is
// neither a digit nor a letter A-Z (spaces included).
int CalculateDigits(QStringView iban);

// True when the IBAN, without its spaces, leaves the remainder 1. The length
// is not looked at: that is the window's rule.
bool CheckIBAN(QStringView iban);

// The IBAN window's verdict on its field: the trimmed text without its
// spaces must have 27 characters and pass CheckIBAN, so an IBAN written in
// groups of four is checked as the same IBAN written in one piece.
Verdict CheckIbanField(const QString &fieldText);

// ---- Credit card number, Luhn

// The digits among the first 20 characters of the text are the number; every
// other character is skipped. 0 when there are none or the last is not the
// Luhn check digit of the others; otherwise the first digit minus 2 (1 for
// 3, 2 for 4, 3 for 5, 4 for 6, and below 1 or above 4 for any other first
// digit, which names no card type).
int Vc(QStringView number);

// The card type of a valid number, from Vc's result and the trimmed text
// ("Visa", "MasterCard", "Discover"; by the first two characters when it
// begins with 3). Empty when no type matches.
QString CardType(int vc, QStringView trimmedNumber);

// The card window's verdict on its field. A number that passes the check
// digit but names no known card type is reported as wrong, since the window
// can tell the user nothing about it.
CardVerdict CheckCardField(const QString &fieldText);

}  // namespace Checkers

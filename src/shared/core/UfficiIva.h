#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <span>

// The provincial VAT offices that issue Italian VAT numbers. Digits 8 to 10
// of a VAT number hold the three-digit code of the issuing office.
namespace UfficiIva {

struct Office {
    QStringView code;  // three digits, "001" to "121"
    QStringView name;  // as the VAT checker names it: "Firenze 1"
};

// The 104 offices in their fixed order. The codes 120 and 121 were given out
// later to the offices already known as 101 and 102, and repeat their names.
std::span<const Office> Offices();

// The name of the office with the given code; nothing when no office has it.
std::optional<QString> NameFor(QStringView code);

}  // namespace UfficiIva

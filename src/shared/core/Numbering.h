#pragma once

#include "shared/core/IniFile.h"

#include <QString>

// The numbering of quotes, invoices and receipts in the settings file: each
// kind has its own section ("Numerazione Fatture") holding the first number
// of a year's documents and whether the calendar year follows the number.
namespace Numbering {

inline const QString SettingsFile = QStringLiteral("Tecnodesk.ini");
inline const QString StartKey = QStringLiteral("Inizio");
inline const QString YearKey = QStringLiteral("Indicazione Anno Solare");

struct Setting {
    QString start;            // the first number, as text
    bool withYear = false;    // "/" and the year after the number

    friend bool operator==(const Setting &, const Setting &) = default;
};

// The setting of a section as stored: the start exactly as read (empty when
// missing), the year only when the value reads exactly "Sì".
Setting Read(const IniFile &settings, const QString &section);

// Stores the trimmed start and "Sì" or "No".
void Write(IniFile &settings, const QString &section, const Setting &setting);

}  // namespace Numbering

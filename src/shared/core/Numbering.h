#pragma once

#include "shared/core/CallerKeys.h"
#include "shared/core/IniFile.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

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

// A numbering window as a row of values: the document numbering window
// TfrmNumerazione, and its twin of the work sheets, which has one caller,
// no year box and only the key "Inizio".
struct WindowTable {
    QString windowClass;        // its txtInizio follows NumberRuleFor of this class
    QStringList lines;          // the sentence that tells what the window is for
    QStringList warningLines;   // the warning below it
    QList<CallerKeys::Caller> callers;  // each key with its settings section
    bool yearBox = false;       // chkTipo and the key "Indicazione Anno Solare"
    bool redWarning = false;    // the warning in red, else as the sentence above it
};

// The document numbering window: quotes, invoices and receipts.
const WindowTable &DocumentWindow();

// What the window shows for the caller key: the setting of its section as
// stored (the year only with a year box); nothing for a key that matches no
// caller.
std::optional<Setting> Shown(const WindowTable &window, const IniFile &settings, const QString &key);

// "Applica e chiudi": stores the setting in the section of the caller key,
// the start trimmed, the year as "Sì" or "No" only with a year box. False,
// with nothing written, for a key that matches no caller.
bool Store(const WindowTable &window, IniFile &settings, const QString &key, const Setting &setting);

}  // namespace Numbering

#pragma once

#include "shared/core/PasswordFile.h"

#include <QString>

#include <optional>

// The one password that guards the program. The password file keeps the
// text the user chose, trimmed and with the letters a to z in capitals,
// enciphered by TCrypt; a typed password opens the program when, trimmed and
// upper-cased the same way, it equals the deciphered value. So the case of
// a to z and the spaces around a password do not matter, while accented
// letters must be typed as they were stored.
//
// The file is read anew at every check, so a password changed by another
// copy of the program counts at once. Only a successful change writes it.
namespace Login {

// The longest password the program keeps: the cipher of the first
// installations counted characters in one byte.
constexpr qsizetype MaxLength = 255;

// The typed text as it is stored and compared: a to z in capitals, trimmed.
QString Normalised(const QString &typed);

// The stored password, deciphered: empty when the file or its value is
// missing; nothing when the file cannot be read or its value is damaged
// (not hexadecimal).
std::optional<QString> ReadStored(const QString &path = PasswordFile::defaultPath());

enum class CheckOutcome {
    Accepted,    // the typed password is the stored one
    Refused,     // it is not (also: no password stored, or nothing typed)
    ReadFailed,  // the file could not be read or its value is damaged
};

// The login: compares the typed password with the stored one. Never writes
// the file. Nothing typed is never accepted, not even when no password is
// stored. The deciphered password never leaves this function: a window
// that kept it in a control would show it to every accessibility tool.
CheckOutcome CheckPassword(const QString &typed, const QString &path = PasswordFile::defaultPath());

enum class ChangeOutcome {
    Changed,           // the new password is stored
    WrongOldPassword,  // the old password typed is not the stored one
    NotConfirmed,      // new password and confirmation differ (case included)
    CharacterNotKept,  // the new password holds a character above U+00FF
    TooLong,           // the new password is longer than MaxLength
    Failed,            // the file could not be read, or not written
};

// The password change: checks the old password, the confirmation and the
// new password, in that order, and stores the new one, keeping every other
// section and key of the file. Only Changed writes the file. A password the
// cipher would not give back whole (a character above U+00FF, or more than
// MaxLength characters) is refused: stored, it would match nothing the user
// can type, and the program has no other way in. Like the login, it hands
// back no password.
ChangeOutcome ChangePassword(const QString &oldTyped, const QString &newTyped, const QString &confirmation,
                             const QString &path = PasswordFile::defaultPath());

}  // namespace Login

/*
 * Checks and changes the program's one password, kept in a file read through PasswordFile and
 * deciphered by TCrypt. ReadStored gives the deciphered text, or nothing when reading or
 * deciphering fails. CheckPassword and ChangePassword both start from it and compare through
 * Matches. ChangePassword writes only after every check has passed.
 */
#include "app/core/Login.h"

#include "shared/core/Crypt.h"
#include "shared/core/TextFunctions.h"

#include <algorithm>

namespace Login {

namespace {

// Only the typed side is upper-cased; the stored side is just trimmed. An empty entry is refused
// first, so an empty stored password never matches. Example: typed "  abc " becomes "ABC" and
// matches a stored "ABC ".
bool Matches(const QString &stored, const QString &typed)
{
    const QString password = Normalised(typed);
    return !password.isEmpty() && Trim(stored) == password;
}

// Why a new password cannot be kept, if it cannot.
std::optional<ChangeOutcome> ProblemWith(const QString &password)
{
    // This test comes before the length test, so a long text that also holds a character above
    // U+00FF reports CharacterNotKept.
    const bool everyCharacterKept = std::all_of(password.cbegin(), password.cend(),
                                                [](QChar c) { return c.unicode() <= 0xFF; });
    if (!everyCharacterKept)
        return ChangeOutcome::CharacterNotKept;
    if (password.size() > MaxLength)
        return ChangeOutcome::TooLong;
    return std::nullopt;
}

}  // namespace

QString Normalised(const QString &typed)
{
    return Trim(UpperAZ(typed));
}

std::optional<QString> ReadStored(const QString &path)
{
    const std::optional<QString> enciphered = PasswordFile::read(path);
    if (!enciphered)
        return std::nullopt;
    try {
        return TCrypt::Desencripta(*enciphered);
    } catch (const CryptError &) {
        return std::nullopt;
    }
}

CheckOutcome CheckPassword(const QString &typed, const QString &path)
{
    const std::optional<QString> stored = ReadStored(path);
    if (!stored)
        return CheckOutcome::ReadFailed;
    return Matches(*stored, typed) ? CheckOutcome::Accepted : CheckOutcome::Refused;
}

ChangeOutcome ChangePassword(const QString &oldTyped, const QString &newTyped, const QString &confirmation,
                             const QString &path)
{
    const std::optional<QString> stored = ReadStored(path);
    if (!stored)
        return ChangeOutcome::Failed;
    if (!Matches(*stored, oldTyped))
        return ChangeOutcome::WrongOldPassword;
    // The comparison is made before upper-casing, so "abc" and "ABC" count as different.
    if (Trim(newTyped) != Trim(confirmation))
        return ChangeOutcome::NotConfirmed;

    const QString password = Normalised(newTyped);
    if (const std::optional<ChangeOutcome> problem = ProblemWith(password))
        return *problem;
    if (!PasswordFile::write(Trim(TCrypt::Encripta(password)), path))
        return ChangeOutcome::Failed;
    return ChangeOutcome::Changed;
}

}  // namespace Login

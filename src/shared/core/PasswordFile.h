#pragma once

#include <QString>

#include <optional>

// The password file unins000.dll in the program's folder: INI text whose
// section "Accesso" holds, under the key "Valore", the password enciphered
// by TCrypt::Encripta.
class PasswordFile {
public:
    inline static const QString FileName = QStringLiteral("unins000.dll");
    inline static const QString Section = QStringLiteral("Accesso");
    inline static const QString Key = QStringLiteral("Valore");

    // The file in the program's folder.
    static QString defaultPath();

    // The stored enciphered value: empty when the file or the key is
    // missing, nothing when the file exists but cannot be read (larger than
    // IniFile::MaxBytes included). Reading never writes the file.
    static std::optional<QString> read(const QString &path = defaultPath());

    // Stores the enciphered value, keeping every other section and key of
    // the file as it was; the file is replaced whole, so a failure leaves
    // the old one. False when the file could not be read or written.
    [[nodiscard]] static bool write(const QString &enciphered, const QString &path = defaultPath());
};

// Reads arbitrary bytes as a settings file, as a hand-edited or damaged
// Tecnodesk.ini would hand them over, and checks that what was read is
// written back in a form that reads the same.

#include "FuzzInput.h"

#include "shared/core/IniFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = InputBytes(data, size);
    const IniFile ini = IniFile::parse(bytes);

    // Every listed key reads as something, found by any case of its names.
    for (const QString &section : ini.sections()) {
        for (const QString &key : ini.keys(section)) {
            const QString value = ini.value(section, key, QStringLiteral("\n"));
            Require(!value.contains(u'\n') && !value.contains(u'\r'));
            Require(ini.value(section.toUpper(), key.toLower(), QStringLiteral("\n")) == value);
        }
    }

    const QByteArray written = ini.toBytes();
    const IniFile reread = IniFile::parse(written);
    Require(reread == ini);
    Require(reread.sections() == ini.sections());
    Require(reread.toBytes() == written);

    // A value set, with line breaks in it, stays on its own line.
    IniFile changed = ini;
    changed.setValue(QStringLiteral("Accesso"), QStringLiteral("Valore"), QString::fromUtf8(bytes.left(64)));
    Require(IniFile::parse(changed.toBytes()) == changed);
    return 0;
}

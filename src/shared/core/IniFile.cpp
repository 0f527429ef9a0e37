#include "shared/core/IniFile.h"

#include "shared/core/TextFunctions.h"
#include "shared/core/WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>

namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF", 3);
const QByteArray kUtf16LeBom("\xFF\xFE", 2);
const QByteArray kUtf16BeBom("\xFE\xFF", 2);

QString decodeAs(QStringConverter::Encoding encoding, QByteArrayView bytes)
{
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

// The byte-order mark chooses the encoding; without one the text is UTF-8.
// The result is made valid UTF-16 (a lone surrogate of a UTF-16 file
// becomes U+FFFD), so that what is read can always be written back as it
// was read.
QString decodeText(const QByteArray &bytes)
{
    QString text;
    if (bytes.startsWith(kUtf8Bom))
        text = decodeAs(QStringConverter::Utf8, QByteArrayView(bytes).sliced(kUtf8Bom.size()));
    else if (bytes.startsWith(kUtf16LeBom))
        text = decodeAs(QStringConverter::Utf16LE, QByteArrayView(bytes).sliced(kUtf16LeBom.size()));
    else if (bytes.startsWith(kUtf16BeBom))
        text = decodeAs(QStringConverter::Utf16BE, QByteArrayView(bytes).sliced(kUtf16BeBom.size()));
    else
        text = decodeAs(QStringConverter::Utf8, bytes);
    if (!text.isValidUtf16())
        text = QString::fromUtf8(text.toUtf8());
    return text;
}

QStringList splitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\n' && c != u'\r')
            continue;
        lines.append(text.sliced(start, i - start));
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.append(text.sliced(start));
    return lines;
}

QString withoutLineBreaks(QString text)
{
    return text.replace(u'\r', u' ').replace(u'\n', u' ');
}

// The form a name is stored and looked up in.
QString normalName(const QString &name)
{
    return Trim(withoutLineBreaks(name));
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

}  // namespace

IniFile IniFile::open(const QString &path)
{
    IniFile ini;
    const QFileInfo info(path);
    if (info.exists()) {
        QFile file(path);
        if (info.isFile() && file.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = file.readAll();
            if (file.error() == QFileDevice::NoError)
                ini = parse(bytes);
            else
                ini.readFailed_ = true;
        } else {
            ini.readFailed_ = true;
        }
    }
    ini.path_ = path;
    return ini;
}

IniFile IniFile::parse(const QByteArray &bytes)
{
    IniFile ini;
    Section *current = nullptr;
    for (const QString &line : splitLines(decodeText(bytes))) {
        const QString trimmed = Trim(line);
        if (trimmed.isEmpty())
            continue;
        if (trimmed.startsWith(u'[') && trimmed.endsWith(u']')) {
            const QString name = Trim(trimmed.sliced(1, trimmed.size() - 2));
            const qsizetype found = ini.findSection(name);
            current = found >= 0 ? &ini.sections_[found] : &ini.sections_.emplace_back(Section{name, {}});
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (current == nullptr || equals < 0)
            continue;
        const QString key = Trim(line.left(equals));
        if (key.isEmpty())
            continue;
        const bool known = std::any_of(current->entries.begin(), current->entries.end(),
                                       [&](const Entry &e) { return sameName(e.key, key); });
        if (!known)
            current->entries.push_back(Entry{key, line.sliced(equals + 1)});
    }
    return ini;
}

qsizetype IniFile::findSection(const QString &name) const
{
    const QString wanted = normalName(name);
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        if (sameName(sections_[i].name, wanted))
            return qsizetype(i);
    }
    return -1;
}

QString IniFile::value(const QString &section, const QString &key, const QString &fallback) const
{
    if (const qsizetype found = findSection(section); found >= 0) {
        const QString wanted = normalName(key);
        for (const Entry &entry : sections_[found].entries) {
            if (sameName(entry.key, wanted))
                return entry.value;
        }
    }
    return fallback;
}

void IniFile::setValue(const QString &section, const QString &key, const QString &value)
{
    const qsizetype found = findSection(section);
    Section &target = found >= 0 ? sections_[found] : sections_.emplace_back(Section{normalName(section), {}});
    const QString name = normalName(key);
    const QString stored = withoutLineBreaks(value);
    for (Entry &entry : target.entries) {
        if (sameName(entry.key, name)) {
            entry.value = stored;
            return;
        }
    }
    target.entries.push_back(Entry{name, stored});
}

QStringList IniFile::sections() const
{
    QStringList names;
    for (const Section &section : sections_)
        names.append(section.name);
    return names;
}

QStringList IniFile::keys(const QString &section) const
{
    QStringList names;
    if (const qsizetype found = findSection(section); found >= 0) {
        for (const Entry &entry : sections_[found].entries)
            names.append(entry.key);
    }
    return names;
}

QByteArray IniFile::toBytes() const
{
    QString text;
    for (const Section &section : sections_) {
        text += u'[' + section.name + QStringLiteral("]\n");
        for (const Entry &entry : section.entries)
            text += entry.key + u'=' + entry.value + u'\n';
        text += u'\n';
    }
    return kUtf8Bom + text.toUtf8();
}

bool IniFile::save() const
{
    if (path_.isEmpty() || readFailed_)
        return false;
    return WholeFile::Replace(path_, toBytes());
}

bool IniFile::operator==(const IniFile &other) const
{
    return toBytes() == other.toBytes();
}

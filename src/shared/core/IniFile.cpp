/*
 * Reads INI bytes into an ordered list of sections, each an ordered list of entries, with
 * case-insensitive hash indexes from a name to its position, and writes them back in one fixed
 * form. open() reads the file whole and hands the bytes to parse(), which decodes them by
 * byte-order mark, splits them into lines and adds sections and keys through section() and
 * Section::add(), so the first place a name appears wins. value() and setValue() first turn line
 * breaks in names into spaces and trim them, then look them up. save() refuses when there is no
 * path or the read failed; otherwise it replaces the file whole with toBytes().
 */
#include "shared/core/IniFile.h"

#include "shared/core/TextFunctions.h"
#include "shared/core/WholeFile.h"
#include "shared/core/WholeRead.h"

#include <QStringDecoder>

#include <cstdint>


namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF", 3);
const QByteArray kUtf16LeBom("\xFF\xFE", 2);
const QByteArray kUtf16BeBom("\xFE\xFF", 2);

QString decodeAs(QStringConverter::Encoding encoding, QByteArrayView bytes)
{
    // A fresh stateless decoder on each call, so no partial sequence is carried from one decode to
    // another.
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

// The lines of the text, as views into it: each ends at "\n", "\r\n" or "\r".
std::vector<QStringView> splitLines(QStringView text)
{
    std::vector<QStringView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\n' && c != u'\r')
            continue;
        lines.push_back(text.sliced(start, i - start));
        // Skipping the "\n" of "\r\n" makes it one line end: "a\r\nb\rc\n" gives "a", "b" and "c",
        // with no empty line between "a" and "b".
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    // A last line without a line break is still kept; an empty text gives no lines.
    if (start < text.size())
        lines.push_back(text.sliced(start));
    return lines;
}

QString withoutLineBreaks(QString text)
{
    // Each break becomes one space, so "a\r\nb" becomes "a  b", with two spaces.
    return text.replace(u'\r', u' ').replace(u'\n', u' ');
}

// The form a name is stored and looked up in.
QString normalName(const QString &name)
{
    // Trimming after the replacement means " Key\n" is looked up as "Key", the form parse()
    // stores.
    return Trim(withoutLineBreaks(name));
}

}  // namespace

IniFile IniFile::open(const QString &path)
{
    const WholeRead read = ReadWhole(path, MaxBytes);
    IniFile ini = parse(read.bytes);
    // The path is kept even after a failed read; readFailed_ alone makes save() refuse.
    ini.readFailed_ = read.outcome == WholeRead::Outcome::Failed;
    ini.path_ = path;
    return ini;
}

std::size_t IniFile::FoldedHash::operator()(const QString &name) const
{
    // FNV-1a over the case-folded characters, a surrogate pair counting as
    // the one character it stands for.
    std::uint64_t hash = 0xcbf29ce484222325u;
    const qsizetype size = name.size();
    for (qsizetype i = 0; i < size; ++i) {
        char32_t c = name.at(i).unicode();
        // A high surrogate with no low surrogate after it is hashed as the single unit it is.
        if (QChar::isHighSurrogate(c) && i + 1 < size && name.at(i + 1).isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), name.at(++i).unicode());
        // Folding each code point before it is mixed in makes "KEY" and "key" hash alike.
        hash = (hash ^ QChar::toCaseFolded(c)) * 0x100000001b3u;
    }
    return std::size_t(hash);
}

bool IniFile::FoldedEqual::operator()(const QString &a, const QString &b) const
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

IniFile IniFile::parse(const QByteArray &bytes)
{
    IniFile ini;
    Section *current = nullptr;
    const QString text = decodeText(bytes);
    for (const QStringView line : splitLines(text)) {
        const QStringView trimmed = TrimView(line);
        if (trimmed.isEmpty())
            continue;
        // "[]" opens a section with an empty name; a line such as "[a" falls through to the key
        // test.
        if (trimmed.startsWith(u'[') && trimmed.endsWith(u']')) {
            current = &ini.section(TrimView(trimmed.sliced(1, trimmed.size() - 2)).toString());
            continue;
        }
        // The "=" is found in the untrimmed line: " k = v " gives the key "k" and the value " v ",
        // spaces kept.
        const qsizetype equals = line.indexOf(u'=');
        if (current == nullptr || equals < 0)
            continue;
        const QString key = TrimView(line.first(equals)).toString();
        if (key.isEmpty())
            continue;
        // Only a newly added key takes the value, so a repeated key keeps its first value.
        if (const auto [entry, added] = current->add(key); added)
            entry->value = line.sliced(equals + 1).toString();
    }
    return ini;
}

const IniFile::Entry *IniFile::Section::find(const QString &key) const
{
    const auto found = keyIndex.find(key);
    // The index holds positions, not pointers, so it stays valid when a push_back moves the
    // vector.
    return found == keyIndex.end() ? nullptr : &entries[found->second];
}

std::pair<IniFile::Entry *, bool> IniFile::Section::add(const QString &key)
{
    // For a name already held, try_emplace returns its old position and stores nothing.
    const auto [found, added] = keyIndex.try_emplace(key, entries.size());
    if (added)
        entries.push_back(Entry{key, {}});
    return {&entries[found->second], added};
}

const IniFile::Section *IniFile::findSection(const QString &name) const
{
    const auto found = sectionIndex_.find(name);
    return found == sectionIndex_.end() ? nullptr : &sections_[found->second];
}

IniFile::Section &IniFile::section(const QString &name)
{
    const auto [found, added] = sectionIndex_.try_emplace(name, sections_.size());
    if (added)
        sections_.push_back(Section{name, {}, {}});
    return sections_[found->second];
}

QString IniFile::value(const QString &section, const QString &key, const QString &fallback) const
{
    if (const Section *found = findSection(normalName(section))) {
        if (const Entry *entry = found->find(normalName(key)))
            return entry->value;
    }
    return fallback;
}

void IniFile::setValue(const QString &section, const QString &key, const QString &value)
{
    Section &target = this->section(normalName(section));
    target.add(normalName(key)).first->value = withoutLineBreaks(value);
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
    if (const Section *found = findSection(normalName(section))) {
        for (const Entry &entry : found->entries)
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
    // Equality compares written bytes: path and readFailed are ignored, while names differing only
    // in case make the contents differ.
    return toBytes() == other.toBytes();
}

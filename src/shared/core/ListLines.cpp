#include "shared/core/ListLines.h"

#include "shared/core/TextFunctions.h"
#include "shared/core/Win1252.h"

#include <algorithm>

namespace ListLines {

namespace {

// The only letters the lists fold: a-z to A-Z. Accented letters and every
// other character keep their code, so the lists behave the same whatever the
// language of the machine.
constexpr char16_t FoldAZ(char16_t c)
{
    return (c >= u'a' && c <= u'z') ? char16_t(c - (u'a' - u'A')) : c;
}

bool StartsFoldedAt(QStringView text, qsizetype from, QStringView key)
{
    for (qsizetype k = 0; k < key.size(); ++k) {
        if (FoldAZ(text[from + k].unicode()) != FoldAZ(key[k].unicode()))
            return false;
    }
    return true;
}

// The stored bytes without the blanks and control characters at both ends:
// in Windows-1252 the bytes up to 0x20 are exactly the characters up to
// U+0020 that Trim removes.
QByteArrayView TrimmedBytes(QByteArrayView bytes)
{
    qsizetype first = 0;
    qsizetype end = bytes.size();
    while (first < end && static_cast<unsigned char>(bytes[first]) <= 0x20)
        ++first;
    while (end > first && static_cast<unsigned char>(bytes[end - 1]) <= 0x20)
        --end;
    return bytes.sliced(first, end - first);
}

// Windows-1252 is Latin-1 but for the bytes 80 to 9F: text without them is
// appended as Latin-1, at once.
void AppendDecoded(QString &line, QByteArrayView bytes)
{
    const bool latin1 = std::none_of(bytes.begin(), bytes.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b >= 0x80 && b < 0xA0;
    });
    if (latin1)
        line.append(QLatin1StringView(bytes.data(), bytes.size()));
    else
        line.append(Win1252::decode(bytes.data(), bytes.size()));
}

}  // namespace

LineBuilder::LineBuilder(qsizetype expectedLength)
{
    line_.reserve(expectedLength);
}

LineBuilder &LineBuilder::padded(const QString &text, qsizetype width)
{
    const QString trimmed = Trim(text);
    const qsizetype kept = std::min(trimmed.size(), width);
    line_.append(QStringView(trimmed).first(kept));
    line_.resize(line_.size() + width - kept, QLatin1Char(' '));
    return *this;
}

LineBuilder &LineBuilder::paddedStored(QByteArrayView stored, qsizetype width)
{
    // One byte is one character.
    const QByteArrayView trimmed = TrimmedBytes(stored);
    const QByteArrayView kept = trimmed.first(std::min(trimmed.size(), width));
    AppendDecoded(line_, kept);
    line_.resize(line_.size() + width - kept.size(), QLatin1Char(' '));
    return *this;
}

LineBuilder &LineBuilder::lastStored(QByteArrayView stored)
{
    AppendDecoded(line_, TrimmedBytes(stored));
    return *this;
}

LineBuilder &LineBuilder::caption(QStringView literal)
{
    line_.append(literal);
    return *this;
}

LineBuilder &LineBuilder::last(const QString &text)
{
    line_.append(Trim(text));
    return *this;
}

QList<CriterionField> CriteriaOf(std::initializer_list<std::pair<int, const char *>> table,
                                 const std::function<QString(int field)> &controlOf)
{
    QList<CriterionField> criteria;
    for (const auto &[field, label] : table)
        criteria.append({controlOf(field), QString::fromUtf8(label), field});
    return criteria;
}

Criteria::Criteria(const QList<Criterion> &criteria)
{
    for (const Criterion &c : criteria) {
        if (!Trim(c.typed).isEmpty())
            filled_.append(c);
    }
}

bool Criteria::ContainsFolded(QStringView text, QStringView key)
{
    if (key.isEmpty())
        return false;
    for (qsizetype from = 0; from + key.size() <= text.size(); ++from) {
        if (StartsFoldedAt(text, from, key))
            return true;
    }
    return false;
}

bool ListOrderLess(QStringView a, QStringView b)
{
    const qsizetype common = std::min(a.size(), b.size());
    const char16_t *pa = a.utf16();
    const char16_t *pb = b.utf16();
    for (qsizetype i = 0; i < common; ++i) {
        if (pa[i] == pb[i])
            continue;
        const char16_t ca = FoldAZ(pa[i]);
        const char16_t cb = FoldAZ(pb[i]);
        if (ca != cb)
            return ca < cb;
    }
    return a.size() < b.size();
}

void SortLines(QStringList &lines)
{
    std::stable_sort(lines.begin(), lines.end(),
                     [](const QString &a, const QString &b) { return ListOrderLess(a, b); });
}

int ListFind::find(const QStringList &lines, int selected, const QString &typed)
{
    const int count = int(lines.size());
    if (count == 0)
        return -1;
    if (selected < 0 || selected >= count)
        selected = 0;

    const QString key = UpperAZ(typed);
    const bool sameKey = (key == lastKey_);
    lastKey_ = key;
    if (key.isEmpty())
        return selected;

    const auto matches = [&](int row) { return Criteria::ContainsFolded(lines[row], key); };
    // A new key tests its starting line, the first, before moving on; the
    // same key again moves on from the selected line, which it tests last.
    const int start = sameKey ? selected : 0;
    if (!sameKey && matches(start))
        return start;
    for (int step = 1; step <= count; ++step) {
        const int row = (start + step) % count;
        if (matches(row))
            return row;
    }
    return selected;
}

bool SameLine(const QString &built, const QString &chosen)
{
    return Trim(built) == Trim(chosen);
}

}  // namespace ListLines

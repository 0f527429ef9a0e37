#include "shared/core/ListLines.h"

#include "shared/core/TextFunctions.h"
#include "shared/core/Win1252.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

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

}  // namespace

LineBuilder::LineBuilder(qsizetype expectedLength)
{
    line_.reserve(expectedLength);
}

namespace {

// Trimming the stored bytes trims the same characters as trimming the
// decoded text: the bytes up to 20 are the characters up to U+0020.
QByteArrayView TrimmedBytes(QByteArrayView bytes)
{
    const char *begin = bytes.data();
    const char *end = begin + bytes.size();
    while (begin != end && static_cast<unsigned char>(*begin) <= ' ')
        ++begin;
    while (end != begin && static_cast<unsigned char>(end[-1]) <= ' ')
        --end;
    return QByteArrayView(begin, end - begin);
}

// Room for n more characters at the end of the line, where they are written.
QChar *Extend(QString &line, qsizetype n)
{
    const qsizetype at = line.size();
    line.resize(at + n);
    return line.data() + at;
}

void AppendTrimmed(QString &line, QStringView text)
{
    line.append(TrimView(text));
}

void AppendTrimmed(QString &line, StoredField field)
{
    const QByteArrayView text = TrimmedBytes(field.bytes);
    Win1252::decodeInto(text.data(), text.size(), Extend(line, text.size()));
}

}  // namespace

template <typename Piece>
LineBuilder &LineBuilder::column(std::initializer_list<Piece> pieces, QStringView separator, qsizetype width)
{
    const qsizetype start = line_.size();
    for (const Piece *piece = pieces.begin(); piece != pieces.end(); ++piece) {
        if (piece != pieces.begin())
            line_.append(separator);
        AppendTrimmed(line_, *piece);
    }
    if (line_.size() - start > width)
        line_.truncate(start + width);
    else
        line_.resize(start + width, QLatin1Char(' '));
    return *this;
}

// The column of one field, the most common, written in one step.
LineBuilder &LineBuilder::padded(QStringView text, qsizetype width)
{
    const QStringView trimmed = TrimView(text);
    const QStringView kept = trimmed.first(std::min(trimmed.size(), width));
    QChar *out = Extend(line_, width);
    std::copy(kept.begin(), kept.end(), out);
    std::fill(out + kept.size(), out + width, QLatin1Char(' '));
    return *this;
}

LineBuilder &LineBuilder::padded(StoredField field, qsizetype width)
{
    const QByteArrayView text = TrimmedBytes(field.bytes);
    const qsizetype kept = std::min(text.size(), width);
    QChar *out = Extend(line_, width);
    Win1252::decodeInto(text.data(), kept, out);
    std::fill(out + kept, out + width, QLatin1Char(' '));
    return *this;
}

LineBuilder &LineBuilder::joined(std::initializer_list<QStringView> texts, QStringView separator, qsizetype width)
{
    return column(texts, separator, width);
}

LineBuilder &LineBuilder::joined(std::initializer_list<StoredField> fields, QStringView separator, qsizetype width)
{
    return column(fields, separator, width);
}

LineBuilder &LineBuilder::caption(QStringView literal)
{
    line_.append(literal);
    return *this;
}

LineBuilder &LineBuilder::last(QStringView text)
{
    AppendTrimmed(line_, text);
    return *this;
}

LineBuilder &LineBuilder::last(StoredField field)
{
    AppendTrimmed(line_, field);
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

namespace {

// A line's place in the sort: the start of the line, folded, packed into
// whole numbers that compare as the characters do (four code units to a
// number, the first in the highest bits, missing units as 0), and the line's
// number. Sorting these instead of the lines keeps the sort in one run of
// memory; only lines whose starts are equal are compared in full.
struct SortKey {
    static constexpr int Words = 5;
    static constexpr qsizetype Units = Words * 4;

    std::array<std::uint64_t, Words> start{};
    qsizetype line = 0;
};

SortKey KeyOf(QStringView text, qsizetype line)
{
    SortKey key;
    key.line = line;
    const qsizetype units = std::min(text.size(), SortKey::Units);
    for (qsizetype i = 0; i < units; ++i) {
        const std::uint64_t unit = FoldAZ(text[i].unicode());
        key.start[std::size_t(i / 4)] |= unit << (16 * (3 - i % 4));
    }
    return key;
}

}  // namespace

namespace {

// The lines' numbers in list order.
std::vector<SortKey> SortedKeys(const QStringList &lines)
{
    std::vector<SortKey> keys;
    keys.reserve(std::size_t(lines.size()));
    for (qsizetype i = 0; i < lines.size(); ++i)
        keys.push_back(KeyOf(lines[i], i));
    // Starts that differ order the lines as the whole lines would: a line
    // ending early is padded with 0, which sorts before any character but
    // the 0 itself, and equal starts are decided on the whole lines. Equal
    // lines keep the order they were added in.
    std::sort(keys.begin(), keys.end(), [&](const SortKey &a, const SortKey &b) {
        if (a.start != b.start)
            return a.start < b.start;
        const QString &lineA = lines[a.line];
        const QString &lineB = lines[b.line];
        if (ListOrderLess(lineA, lineB))
            return true;
        if (ListOrderLess(lineB, lineA))
            return false;
        return a.line < b.line;
    });
    return keys;
}

}  // namespace

void SortLines(QStringList &lines)
{
    const std::vector<SortKey> keys = SortedKeys(lines);
    QStringList sorted;
    sorted.reserve(lines.size());
    for (const SortKey &key : keys)
        sorted.append(std::move(lines[key.line]));
    lines = std::move(sorted);
}

void SortLines(QStringList &lines, QList<qint64> &numbers)
{
    Q_ASSERT(numbers.size() == lines.size());
    const std::vector<SortKey> keys = SortedKeys(lines);
    QStringList sorted;
    QList<qint64> sortedNumbers;
    sorted.reserve(lines.size());
    sortedNumbers.reserve(numbers.size());
    for (const SortKey &key : keys) {
        sorted.append(std::move(lines[key.line]));
        sortedNumbers.append(numbers[key.line]);
    }
    lines = std::move(sorted);
    numbers = std::move(sortedNumbers);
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

QString SkippedRecords::warning() const
{
    if (positions_.isEmpty())
        return {};
    QStringList named;
    for (qsizetype i = 0; i < positions_.size() && i < NamedPositions; ++i)
        named.append(QString::number(positions_[i]));
    if (positions_.size() > NamedPositions)
        named.append(QStringLiteral("..."));
    return QStringLiteral("Attenzione: non sono compresi nell'elenco ") + which_
           + QStringLiteral(" (posizioni: ") + named.join(QStringLiteral(", ")) + QStringLiteral(").");
}

bool SameLine(const QString &built, const QString &chosen)
{
    return Trim(built) == Trim(chosen);
}

}  // namespace ListLines

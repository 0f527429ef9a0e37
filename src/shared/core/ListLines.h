#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <initializer_list>
#include <utility>

// The rules every list window shares, kept apart from the list widget: how a
// record becomes one line of padded columns, which records a finder's
// criteria let through, the order of a sorted list, find-in-list, and which
// record a chosen line stands for.
namespace ListLines {

// Builds one list line from left to right. A padded column of width N holds
// the trimmed text followed by spaces up to exactly N characters, or the
// text's first N characters when it is longer; a caption is written as it is
// (captions begin with two spaces, "  Cod. "); the last column is the trimmed
// text with no padding.
class LineBuilder {
public:
    explicit LineBuilder(qsizetype expectedLength = 192);

    LineBuilder &padded(const QString &text, qsizetype width);
    LineBuilder &caption(QStringView literal);
    LineBuilder &last(const QString &text);

    // The same columns from a field as the record stores it, in
    // Windows-1252 (RecordField::storedBytes): trimmed and decoded straight
    // into the line, with no text of the field's own in between, for the
    // lists of the largest archives.
    LineBuilder &paddedStored(QByteArrayView stored, qsizetype width);
    LineBuilder &lastStored(QByteArrayView stored);

    const QString &text() const { return line_; }

private:
    QString line_;
};

// A criterion field of a finder's window: its control, its label, and the
// 0-based index of the record field it is looked for in.
struct CriterionField {
    QString control;
    QString label;
    int field = 0;
};

// A finder's criterion fields from a table of record fields and their
// labels (UTF-8), in the order of the Enter chain; each criterion's control
// is named by controlOf(field), as the archive's editor names its field.
QList<CriterionField> CriteriaOf(std::initializer_list<std::pair<int, const char *>> table,
                                 const std::function<QString(int field)> &controlOf);

// One criterion of a finder: the text as typed and the record field it is
// looked for in.
struct Criterion {
    QString typed;
    int field = 0;
};

// The criteria of one search. A criterion counts when its text is not empty
// after trimming; it is then looked for as typed (spaces kept), with the
// letters a-z and A-Z taken as equal and every other character, accented
// letters included, compared as it is. A record passes when every counted
// criterion occurs in its field; with none counted every record passes.
class Criteria {
public:
    explicit Criteria(const QList<Criterion> &criteria);

    // The number of criteria that count (the finder shows it in lblConta).
    int filledCount() const { return int(filled_.size()); }

    // fieldText(field) gives the record's text of one field.
    template <typename FieldText>
    bool matches(FieldText &&fieldText) const
    {
        for (const Criterion &c : filled_) {
            if (!ContainsFolded(fieldText(c.field), c.typed))
                return false;
        }
        return true;
    }

    // True when `key` occurs in `text`, the letters a-z and A-Z taken as
    // equal. An empty key occurs nowhere.
    static bool ContainsFolded(QStringView text, QStringView key);

private:
    QList<Criterion> filled_;
};

// The order of the sorted lists: character by character on the UTF-16 code
// units, the letters a-z counted as A-Z, a shorter line before the longer
// line it begins. It is the same on every machine, whatever its language.
bool ListOrderLess(QStringView a, QStringView b);

// Sorts lines in list order; lines equal in that order keep the order in
// which they were added.
void SortLines(QStringList &lines);

// Find-in-list with its memory of the previous key. A new key is looked for
// from the first line, which is tested first; the same key again is looked
// for from the line after the selected one. The search goes down, continues
// once from the last line to the first, and ends at its starting line.
class ListFind {
public:
    // Forgets the previous key (each time the window is shown).
    void reset() { lastKey_.clear(); }

    // The line selected after a click on "Trova": `selected` is the selected
    // line, or -1 for none, which first selects line 0. When no line matches
    // the selection stays. Call it only with a list that has lines.
    int find(const QStringList &lines, int selected, const QString &typed);

private:
    QString lastKey_;
};

// What a list hands back for a chosen record: texts for controls of a global
// window, found by their names, written in order. A check box takes "Sì"
// (ticked) or "No" (cleared); any other text leaves it as it is.
struct ControlWrite {
    QString control;
    QString text;

    friend bool operator==(const ControlWrite &, const ControlWrite &) = default;
};

struct HandBack {
    QString window;  // the global name, "frmComputer"
    QList<ControlWrite> writes;
};

// The double-click rule: a record stands for the chosen line when its line,
// built exactly as the list builds it, equals the chosen line, both trimmed,
// case included.
bool SameLine(const QString &built, const QString &chosen);

}  // namespace ListLines

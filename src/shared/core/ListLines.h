#pragma once

#include "shared/core/RecordLayout.h"
#include "shared/core/ShownCard.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

// The rules every list window shares, kept apart from the list widget: how a
// record becomes one line of padded columns, which records a finder's
// criteria let through, the order of a sorted list, find-in-list, and which
// record a chosen line stands for.
namespace ListLines {

// A field of a record as the archive stores it: its text in Windows-1252,
// untrimmed. A line built from stored fields decodes them straight into the
// line, with no text of their own on the way.
struct StoredField {
    QByteArrayView bytes;
};

// Builds one list line from left to right. A padded column of width N holds
// its text followed by spaces up to exactly N characters, or the text's
// first N characters when it is longer; a caption is written as it is
// (captions begin with two spaces, "  Cod. "); the last column is the
// trimmed text with no padding.
//
// A column of one field holds the field trimmed. A column joining several
// fields ("Marca" + " " + "Modello") trims each field on its own and then
// joins them: the joined text is padded or cut as it is, never trimmed
// again, so an empty brand leaves the column starting with the space
// (" Aspire 5"), and the line sorts before the lines that have a brand.
class LineBuilder {
public:
    explicit LineBuilder(qsizetype expectedLength = 192);

    LineBuilder &padded(QStringView text, qsizetype width);
    LineBuilder &padded(StoredField field, qsizetype width);
    LineBuilder &joined(std::initializer_list<QStringView> texts, QStringView separator, qsizetype width);
    LineBuilder &joined(std::initializer_list<StoredField> fields, QStringView separator, qsizetype width);
    LineBuilder &caption(QStringView literal);
    LineBuilder &last(QStringView text);
    LineBuilder &last(StoredField field);

    const QString &text() const { return line_; }

private:
    template <typename Piece>
    LineBuilder &column(std::initializer_list<Piece> pieces, QStringView separator, qsizetype width);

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
// The same, each line taking its number (the record it stands for) along:
// numbers[i] belongs to lines[i] before and after.
void SortLines(QStringList &lines, QList<qint64> &numbers);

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

    // The record the hand-back was made from, as the list window read it:
    // its archive (the full path), its 1-based number and its bytes. A
    // hand-back that loads a card into its editor (it writes lblPosizione)
    // tells the editor so which record it now shows, for its Save and
    // Delete to see whether the card changes in the archive after.
    std::optional<RecordEditorRules::ShownRecord> source = {};
};

// A card loaded into its own editor by a double click, as browsing loads
// it: each field into the control that shows it (`controls` in record
// order), then the card's 1-based number into lblPosizione, so that the
// editor's next Save rewrites that card.
template <class Card, std::size_t N>
HandBack CardLoad(const QString &window, const std::array<CardField<Card>, N> &fields, const QStringList &controls,
                  const Card &card, qint64 number)
{
    HandBack load{window, {}};
    for (std::size_t i = 0; i < N; ++i)
        load.writes.append({controls.at(qsizetype(i)), card.*(fields[i].member)});
    load.writes.append({QStringLiteral("lblPosizione"), QString::number(number)});
    return load;
}

// What a filtered list does with one record.
enum class RecordTake {
    Taken,       // it gets a line
    Left,        // the filter leaves it out
    Unreadable,  // a value it is tested on does not read: left out and named
};

// The records a list leaves out because a value it tests does not read, by
// their 1-based position in the archive, in the order they were met; once
// the list is shown one warning names them. Each list says which records
// these are, in the words the warning uses ("gli articoli in archivio con
// valori non validi").
class SkippedRecords {
public:
    explicit SkippedRecords(QString which) : which_(std::move(which)) {}

    void add(qint64 position) { positions_.append(position); }
    bool isEmpty() const { return positions_.isEmpty(); }
    const QList<qint64> &positions() const { return positions_; }

    // "Attenzione: non sono compresi nell'elenco " + which + " (posizioni:
    // 4, 17).", naming at most 20 positions and then ", ..."; empty when no
    // record was left out.
    QString warning() const;

    static constexpr int NamedPositions = 20;

private:
    QString which_;
    QList<qint64> positions_;
};

// The double-click rule: a record stands for the chosen line when its line,
// built exactly as the list builds it, equals the chosen line, both trimmed,
// case included.
bool SameLine(const QString &built, const QString &chosen);

}  // namespace ListLines

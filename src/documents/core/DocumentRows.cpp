#include "documents/core/DocumentRows.h"

#include "documents/core/DocumentCalculation.h"
#include "documents/core/SchedaDocumento.h"
#include "shared/core/TextFunctions.h"

#include <Qt>

using namespace Qt::StringLiterals;

namespace DocumentRows {

namespace {

const QString kPercIva = u"txtPercIva"_s;
const QString kPercIvaNext = u"txtNote"_s;

int CapacityOf(const char *field)
{
    for (const DocumentFieldGroup &group : DocumentFieldGroups) {
        if (std::string_view(group.name) == field)
            return group.capacity;
    }
    return 0;
}

QStringList Totals()
{
    const auto &totals = DocumentCalculation::TotalControls();
    return QStringList(totals.begin(), totals.end());
}

// The number key rule, after the labels are emptied.
KeyDown NumberKey(QStringList emptied, const QString &next, int capacity, int key, const QString &typed,
                  const QString &fieldText)
{
    KeyDown outcome;
    outcome.emptied = std::move(emptied);
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        outcome.action = KeyDown::Action::MoveToNext;
        outcome.next = next;
        return outcome;
    }
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete || key == Qt::Key_Left || key == Qt::Key_Right)
        return outcome;
    const char16_t c = typed.size() == 1 ? typed[0].unicode() : u'\0';
    const bool wanted = (c >= u'0' && c <= u'9') || c == u',';
    outcome.action = wanted ? KeyDown::Action::Pass : KeyDown::Action::Discard;
    outcome.emptyField = !Trim(fieldText).isEmpty() && fieldText.size() > capacity;
    return outcome;
}

}  // namespace

const std::array<RowFieldRule, 5> &RowFieldRules()
{
    static const std::array<RowFieldRule, 5> rules = {{
        {u"txtQuant"_s, CapacityOf("Quant"), true, u"txtCodice"_s},
        {u"txtCodice"_s, CapacityOf("Codice"), false, u"txtDesc"_s},
        {u"txtDesc"_s, CapacityOf("Desc"), false, u"txtPrezzo"_s},
        {u"txtPrezzo"_s, CapacityOf("Prezzo"), true, u"txtPercSconto"_s},
        {u"txtPercSconto"_s, CapacityOf("PercSconto"), true, u"chkEs"_s},
    }};
    return rules;
}

std::optional<RowField> RowFieldOf(const QString &control)
{
    for (const RowFieldRule &rule : RowFieldRules()) {
        if (control.size() != rule.stem.size() + 2 || !control.startsWith(rule.stem))
            continue;
        const QString number = control.right(2);
        if (!IsStrANumber(number))
            return std::nullopt;
        const int row = (number[0].unicode() - u'0') * 10 + (number[1].unicode() - u'0');
        if (row < 1 || row > kDocumentRows)
            return std::nullopt;
        return RowField{&rule, row};
    }
    return std::nullopt;
}

KeyDown KeyDownIn(const QString &control, int key, const QString &typed, const QString &fieldText)
{
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return {{}, KeyDown::Action::Window, {}, false};
    if (control == kPercIva)
        return NumberKey(Totals(), kPercIvaNext, CapacityOf("PercIva"), key, typed, fieldText);

    const std::optional<RowField> field = RowFieldOf(control);
    if (!field)
        return {};
    const QString next = DocumentRowControl(field->rule->next, field->row);
    if (!field->rule->numeric) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return {{}, KeyDown::Action::MoveToNext, next, false};
        return {};
    }
    QStringList emptied{DocumentRowControl(u"txtImporto"_s, field->row)};
    emptied += Totals();
    return NumberKey(emptied, next, field->rule->capacity, key, typed, fieldText);
}

int PageOf(int row)
{
    return (row - 1) / kRowsPerPage + 1;
}

QString PageControl(int page)
{
    return DocumentRowControl(u"grpPage"_s, page);
}

QString FirstQuantityOf(int page)
{
    return DocumentRowControl(u"txtQuant"_s, (page - 1) * kRowsPerPage + 1);
}

}  // namespace DocumentRows

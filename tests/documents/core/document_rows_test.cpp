/*
 * Checks how the row controls of the document editor react to keys, how their names are parsed,
 * and how rows map to pages. The table-driven test passes KeyDownIn a control name, a key code,
 * the text the key types and the field's current text. It then compares all four parts of the
 * returned KeyDown: the controls to empty, the action, the next control and whether the field
 * itself must be emptied. A second test follows Return from each row's quantity to the end of the
 * row, and a third checks RowFieldOf and the page helpers.
 */
#include "documents/core/DocumentRows.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <Qt>

using namespace DocumentRows;
using Action = KeyDown::Action;

namespace {

// The order matters, because EXPECT_EQ compares QStringLists element by element.
const QStringList kTotals = {"txtTotImponibile", "txtTotImposta", "txtTotIva", "txtTotEsente",
                             "txtTotFattura"};

// The row's own amount comes first, then the totals: AmountAndTotals("txtImporto05") gives six
// names.
QStringList AmountAndTotals(const char *amount)
{
    return QStringList{amount} + kTotals;
}

}  // namespace

TEST(DocumentRows, KeyDown)
{
    // typed is the text the key produces, empty for navigation keys. fieldText is the field's
    // content before the key.
    struct Case {
        const char *control;
        int key;
        QString typed;
        QString fieldText;
        KeyDown expected;
    };
    const QStringList none;
    // The capacity cases rest on the capacities checked in FieldsAndPages. txtQuant holds 6, so
    // seven digits is over and six is not; txtPrezzo holds 10, so eleven characters is over. The
    // non-ASCII digit with Key_unknown is discarded, so only ASCII digits pass. Row 31 gives no
    // outcome, because RowFieldOf rejects it.
    const Case cases[] = {
        // Digits and the comma pass, the comma more than once; every key
        // empties the row's amount and the totals.
        {"txtQuant05", Qt::Key_5, "5", "1", {AmountAndTotals("txtImporto05"), Action::Pass, {}, false}},
        {"txtPrezzo12", Qt::Key_Comma, ",", "12,5,", {AmountAndTotals("txtImporto12"), Action::Pass, {}, false}},
        {"txtPercSconto30", Qt::Key_0, "0", "", {AmountAndTotals("txtImporto30"), Action::Pass, {}, false}},
        // Anything else is cancelled, and still empties them.
        {"txtPrezzo12", Qt::Key_Period, ".", "12", {AmountAndTotals("txtImporto12"), Action::Discard, {}, false}},
        {"txtQuant01", Qt::Key_Minus, "-", "", {AmountAndTotals("txtImporto01"), Action::Discard, {}, false}},
        {"txtQuant01", Qt::Key_A, "a", "", {AmountAndTotals("txtImporto01"), Action::Discard, {}, false}},
        {"txtQuant01", Qt::Key_Space, " ", "", {AmountAndTotals("txtImporto01"), Action::Discard, {}, false}},
        {"txtQuant01", Qt::Key_Up, "", "3", {AmountAndTotals("txtImporto01"), Action::Discard, {}, false}},
        {"txtQuant01", Qt::Key_Home, "", "3", {AmountAndTotals("txtImporto01"), Action::Discard, {}, false}},
        {"txtQuant01", Qt::Key_unknown, QString(u'\u0663'), "", {AmountAndTotals("txtImporto01"), Action::Discard, {}, false}},
        // The editing keys pass.
        {"txtQuant02", Qt::Key_Backspace, "\b", "12", {AmountAndTotals("txtImporto02"), Action::Pass, {}, false}},
        {"txtQuant02", Qt::Key_Delete, "", "12", {AmountAndTotals("txtImporto02"), Action::Pass, {}, false}},
        {"txtQuant02", Qt::Key_Left, "", "12", {AmountAndTotals("txtImporto02"), Action::Pass, {}, false}},
        {"txtQuant02", Qt::Key_Right, "", "12", {AmountAndTotals("txtImporto02"), Action::Pass, {}, false}},
        // Return moves along the row, and empties all the same.
        {"txtQuant05", Qt::Key_Return, "\r", "2", {AmountAndTotals("txtImporto05"), Action::MoveToNext, "txtCodice05", false}},
        {"txtPrezzo05", Qt::Key_Enter, "\r", "", {AmountAndTotals("txtImporto05"), Action::MoveToNext, "txtPercSconto05", false}},
        {"txtPercSconto05", Qt::Key_Return, "\r", "", {AmountAndTotals("txtImporto05"), Action::MoveToNext, "chkEs05", false}},
        // Tab belongs to the window and empties nothing.
        {"txtQuant05", Qt::Key_Tab, "\t", "2", {none, Action::Window, {}, false}},
        {"txtPrezzo05", Qt::Key_Backtab, "", "2", {none, Action::Window, {}, false}},
        // A pasted text over the capacity, not blank, is emptied by the next
        // key other than Return and the editing keys, let through or not.
        {"txtQuant03", Qt::Key_1, "1", "1234567", {AmountAndTotals("txtImporto03"), Action::Pass, {}, true}},
        {"txtQuant03", Qt::Key_X, "x", "1234567", {AmountAndTotals("txtImporto03"), Action::Discard, {}, true}},
        {"txtQuant03", Qt::Key_1, "1", "123456", {AmountAndTotals("txtImporto03"), Action::Pass, {}, false}},
        {"txtQuant03", Qt::Key_1, "1", "        ", {AmountAndTotals("txtImporto03"), Action::Pass, {}, false}},
        {"txtQuant03", Qt::Key_Backspace, "\b", "1234567", {AmountAndTotals("txtImporto03"), Action::Pass, {}, false}},
        {"txtPrezzo03", Qt::Key_1, "1", "1234567890", {AmountAndTotals("txtImporto03"), Action::Pass, {}, false}},
        {"txtPrezzo03", Qt::Key_1, "1", "12345678901", {AmountAndTotals("txtImporto03"), Action::Pass, {}, true}},
        // The code and the description empty nothing; Return moves on.
        {"txtCodice05", Qt::Key_A, "a", "", {none, Action::Pass, {}, false}},
        {"txtCodice05", Qt::Key_Return, "\r", "", {none, Action::MoveToNext, "txtDesc05", false}},
        {"txtDesc05", Qt::Key_Return, "\r", "", {none, Action::MoveToNext, "txtPrezzo05", false}},
        {"txtDesc05", Qt::Key_Period, ".", QString(80, u'x'), {none, Action::Pass, {}, false}},
        // The VAT rate empties the totals, not the row amounts.
        {"txtPercIva", Qt::Key_2, "2", "", {kTotals, Action::Pass, {}, false}},
        {"txtPercIva", Qt::Key_Return, "\r", "22", {kTotals, Action::MoveToNext, "txtNote", false}},
        {"txtPercIva", Qt::Key_2, "2", "12345678901", {kTotals, Action::Pass, {}, true}},
        // Return on an exempt box does nothing; other controls are left alone.
        {"chkEs05", Qt::Key_Return, "\r", "", {none, Action::Pass, {}, false}},
        {"txtCliente", Qt::Key_Return, "\r", "", {none, Action::Pass, {}, false}},
        {"txtQuant31", Qt::Key_5, "5", "", {none, Action::Pass, {}, false}},
    };
    // KeyDownIn is called as a free function on each case's own values, so no case depends on the
    // one before it.
    for (const Case &c : cases) {
        const KeyDown outcome = KeyDownIn(c.control, c.key, c.typed, c.fieldText);
        // The label names the control, the numeric key code and the field text, so a failing row
        // of the table can be found.
        const std::string label = std::string(c.control) + " key " + std::to_string(c.key) + " on \""
                                  + c.fieldText.toStdString() + '"';
        EXPECT_EQ(outcome.emptied, c.expected.emptied) << label;
        EXPECT_EQ(outcome.action, c.expected.action) << label;
        EXPECT_EQ(outcome.next, c.expected.next) << label;
        EXPECT_EQ(outcome.emptyField, c.expected.emptyField) << label;
    }
}

TEST(DocumentRows, ReturnWalksTheRowAndNeverLeavesIt)
{
    // Rows run from 1 to 30; FieldsAndPages shows that row 31 is no row field.
    for (int row = 1; row <= 30; ++row) {
        // The row number is padded to two digits: row 7 gives "07" and row 12 gives "12".
        const QString nn = (row < 10 ? "0" : "") + QString::number(row);
        QStringList walked{"txtQuant" + nn};
        // The cap of ten names keeps the loop finite if Return ever went round in a circle. A
        // correct walk stops at six names, because Return on the exempt box gives Pass.
        while (walked.size() < 10) {
            const KeyDown step = KeyDownIn(walked.last(), Qt::Key_Return, "\r", {});
            // The walk ends at the first control where Return does not move on.
            if (step.action != Action::MoveToNext)
                break;
            walked << step.next;
        }
        // The row is walked as quantity, code, description, price, discount and then the exempt
        // box.
        EXPECT_EQ(walked, QStringList({"txtQuant" + nn, "txtCodice" + nn, "txtDesc" + nn, "txtPrezzo" + nn,
                                       "txtPercSconto" + nn, "chkEs" + nn}))
            << "row " << row;
    }
}

TEST(DocumentRows, FieldsAndPages)
{
    // capacity is the number of characters past which a pasted text counts as over.
    struct Field {
        const char *control;
        const char *stem;
        int row;
        int capacity;
    };
    const Field fields[] = {
        {"txtQuant01", "txtQuant", 1, 6},   {"txtCodice12", "txtCodice", 12, 20},
        {"txtDesc30", "txtDesc", 30, 55},   {"txtPrezzo07", "txtPrezzo", 7, 10},
        {"txtPercSconto09", "txtPercSconto", 9, 6},
    };
    for (const Field &f : fields) {
        const auto field = RowFieldOf(f.control);
        ASSERT_TRUE(field) << f.control;
        EXPECT_EQ(field->rule->stem, f.stem);
        EXPECT_EQ(field->row, f.row);
        EXPECT_EQ(field->rule->capacity, f.capacity) << f.control;
    }
    // These names are rejected: rows 00 and 31, one or three digits, letters, the bare stem, and
    // the amount and exempt controls, which are no row fields here.
    for (const char *other : {"txtQuant00", "txtQuant31", "txtQuant1", "txtQuant001", "txtQuantAB", "txtImporto01",
                              "chkEs01", "txtQuant"})
        EXPECT_FALSE(RowFieldOf(other)) << other;

    // The expected values fit five rows to a page: rows 1 to 5 are on page 1, row 6 on page 2, and
    // rows 26 to 30 on page 6.
    EXPECT_EQ(PageOf(1), 1);
    EXPECT_EQ(PageOf(5), 1);
    EXPECT_EQ(PageOf(6), 2);
    EXPECT_EQ(PageOf(26), 6);
    EXPECT_EQ(PageOf(30), 6);
    // The page number is padded to two digits.
    EXPECT_EQ(PageControl(1), "grpPage01");
    EXPECT_EQ(PageControl(6), "grpPage06");
    // Each page starts five rows after the one before, so page 3 starts at txtQuant11.
    const char *firsts[] = {"txtQuant01", "txtQuant06", "txtQuant11", "txtQuant16", "txtQuant21", "txtQuant26"};
    // firsts is indexed up to kPages, so it needs an entry for every page.
    for (int page = 1; page <= kPages; ++page)
        EXPECT_EQ(FirstQuantityOf(page), firsts[page - 1]);
}

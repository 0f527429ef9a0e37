#include "app/ui/Startup.h"
#include "shared/ui/FieldWidth.h"
#include "shared/ui/Forms.h"
#include "shared/ui/RecordEditor.h"

#include "support/FreshWindows.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedModalRunner.h"
#include "support/TempProgramFolder.h"
#include "support/UsualPattern.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionFrame>

#include <gtest/gtest.h>

#include <algorithm>

// Every window at work on a 1024 x 768 screen, the smallest a shop runs the
// program on: a maximised window has the client area that screen leaves
// inside a window manager's frame, and shows every control in it without
// scrolling; a window of its own size lies within the screen; the fields
// that hold codes, dates and amounts show their usual content whole.

namespace {

using namespace Qt::StringLiterals;

// The client area of a maximised window on a 1024 x 768 screen.
constexpr QSize kWorkArea(1016, 713);

bool Fits(QSize size, QSize room)
{
    return size.width() <= room.width() && size.height() <= room.height();
}

std::string Show(QSize size)
{
    return std::to_string(size.width()) + " x " + std::to_string(size.height());
}

// The window laid out at the client area of the small screen.
void LayOutAtWorkArea(QWidget &window)
{
    window.setWindowState(Qt::WindowNoState);
    window.resize(kWorkArea);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (QLayout *layout = window.layout())
        layout->activate();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

// A window on the small screen: it asks for no more than the client area,
// keeps that size, scrolls none of its panels and has every control a user
// clicks or types in inside it.
void ExpectFitsTheWorkArea(QWidget &window, const QString &what)
{
    SCOPED_TRACE(what.toStdString());
    LayOutAtWorkArea(window);
    EXPECT_TRUE(Fits(window.minimumSizeHint(), kWorkArea)) << Show(window.minimumSizeHint());
    EXPECT_EQ(Show(window.size()), Show(kWorkArea));
    for (const QScrollArea *area : window.findChildren<QScrollArea *>()) {
        if (!area->isVisibleTo(&window) || !area->widget())
            continue;
        EXPECT_TRUE(Fits(area->widget()->minimumSizeHint(), area->viewport()->size()))
            << area->objectName().toStdString() << " needs " << Show(area->widget()->minimumSizeHint())
            << " in " << Show(area->viewport()->size());
    }
    const QRect inside = window.rect();
    for (QWidget *control : window.findChildren<QWidget *>()) {
        const bool used = qobject_cast<QAbstractButton *>(control) || qobject_cast<QLineEdit *>(control)
                          || qobject_cast<QComboBox *>(control);
        if (!used || !control->isVisibleTo(&window) || control->objectName().isEmpty())
            continue;
        const QRect at(control->mapTo(&window, QPoint(0, 0)), control->size());
        EXPECT_TRUE(inside.contains(at)) << control->objectName().toStdString() << " at "
                                         << at.x() << "," << at.y() << " " << Show(at.size());
    }
}

// The program at its start, every global window created; boxes are
// answered, modal windows shown and closed.
class WindowFitTest : public ::testing::Test {
protected:
    TempProgramFolder folder;
    ScriptedMessages messages;
    Startup startup;
};

// Every global window, and the work panel of those that open on a year.
TEST_F(WindowFitTest, EveryGlobalWindowWorksInTheClientAreaOfA1024x768Screen)
{
    for (GlobalWindow *window : Forms::globals()) {
        const QString name = window->objectName();
        window->showWindow();
        if (!window->isMaximized()) {
            // The login and the password change keep their own size.
            EXPECT_TRUE(Fits(window->size(), kWorkArea)) << name.toStdString() << " " << Show(window->size());
            window->hide();
            continue;
        }
        ExpectFitsTheWorkArea(*window, name);
        if (auto *open = window->findChild<QAbstractButton *>(u"btnApri"_s); open && open->isVisible()) {
            window->findChild<QLineEdit *>(u"txtAnno"_s)->setText(u"2026"_s);
            open->click();
            ExpectFitsTheWorkArea(*window, name + u" with a year open"_s);
        }
        window->hide();
    }
}

// Every window created for one use: the finders, pickers, lists, exports,
// print windows, summaries, numbering windows and dialogs lie within the
// screen, frame and all; those that open maximised work in its client area.
TEST_F(WindowFitTest, EveryFreshWindowLiesWithinA1024x768Screen)
{
    QWidget opener;
    for (const auto &[className, open] : FreshWindows()) {
        SCOPED_TRACE(className);
        ScriptedModalRunner modal;
        modal.then([](QWidget &window) {
            // A window of its own size lies on the screen, its frame included.
            const QSize size = window.isMaximized() ? window.minimumSizeHint() : window.size();
            EXPECT_TRUE(Fits(size, kWorkArea)) << Show(size);
            EXPECT_TRUE(Fits(window.minimumSizeHint(), kWorkArea)) << Show(window.minimumSizeHint());
            // Its controls have the room they need in it: none is squeezed.
            EXPECT_TRUE(Fits(window.minimumSizeHint(), window.size()))
                << Show(window.minimumSizeHint()) << " in " << Show(window.size());
            if (window.isMaximized())
                ExpectFitsTheWorkArea(window, QString::fromLatin1(window.metaObject()->className()));
        });
        open(&opener);
        EXPECT_EQ(modal.shownClasses(), QStringList{QString::fromLatin1(className)});
    }
}

// The widget that shows a field's text: a combo edit's line edit.
QWidget *TextOf(QWidget *field)
{
    if (auto *combo = qobject_cast<QComboBox *>(field))
        return combo->lineEdit();
    return field;
}

// The room a field leaves for its text: its contents less its frame, its
// text margins and the two pixels a line edit keeps on either side.
int TextRoom(QWidget *field)
{
    QLineEdit *edit = qobject_cast<QLineEdit *>(TextOf(field));
    if (!edit) {
        auto *label = qobject_cast<QLabel *>(field);
        return label ? label->contentsRect().width() - 2 * label->margin() : 0;
    }
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    constexpr int lineEditMargin = 2;
    return contents.width() - edit->textMargins().left() - edit->textMargins().right() - 2 * lineEditMargin;
}

// What the fields hold at their longest.
const UsualPattern kPostcode = Code("#####");
const UsualPattern kProvince = Code("AA");
const UsualPattern kDate = Code("##/##/####");
const UsualPattern kAmount = Code("#######,##");
const UsualPattern kHours = Code("######");
const UsualPattern kVatNumber = Code("###########");
const UsualPattern kTaxCode = Code("AAAAAANNANNANNNA");
const UsualPattern kIban = Code("IT##A##########XXXXXXXXXXXX");
const UsualPattern kCardNumber = Code("################");
const UsualPattern kSixFigures = Code("######");
const UsualPattern kEmail = Words("giovanna.moretti@posta.it");  // 25 characters
const UsualPattern kTown = Words("Reggio nell'Emilia");
const UsualPattern kStreet = Words("Via Giuseppe Garibaldi, 128");
const UsualPattern kShop = Words("Tecnodesk Riparazioni Srl");  // a shop's name, 25 characters

// An editor shown and laid out in its maximised window on the small
// screen, a yearly one with a year open.
void ShowAtWorkArea(GlobalWindow &window)
{
    window.showWindow();
    if (auto *open = window.findChild<QAbstractButton *>(u"btnApri"_s); open && open->isVisible()) {
        window.findChild<QLineEdit *>(u"txtAnno"_s)->setText(u"2026"_s);
        open->click();
    }
    LayOutAtWorkArea(window);
}

struct FieldCase {
    const char *field;
    const UsualPattern &usual;
};

struct EditorCase {
    const char *window;
    std::vector<FieldCase> fields;
};

// The issuer's and the customer's fields of the work sheet and the
// documents.
const std::vector<FieldCase> kParties = {
    {"txtDitta", kShop},
    {"txtViaDitta", kStreet},
    {"txtCapDitta", kPostcode},
    {"txtCittaDitta", kTown},
    {"txtProvDitta", kProvince},
    {"txtIvaDitta", kVatNumber},
    {"txtCodFiscDitta", kTaxCode},
    {"txtViaCliente", kStreet},
    {"txtCapCliente", kPostcode},
    {"txtCittaCliente", kTown},
    {"txtProvCliente", kProvince},
    {"txtIvaCliente", kVatNumber},
    {"txtCodFiscCliente", kTaxCode},
};

std::vector<FieldCase> WithParties(const std::vector<FieldCase> &fields)
{
    std::vector<FieldCase> all = kParties;
    for (const FieldCase &field : fields)
        all.push_back(field);
    return all;
}

// A document's header and rows, the same in the three document editors.
const std::vector<FieldCase> kDocumentFields = WithParties({
    {"txtData", kDate},
    {"txtIban", kIban},
    {"txtQuant01", kSixFigures},
    {"txtPrezzo01", kAmount},
    {"txtPercSconto01", kSixFigures},
    {"txtImporto01", kAmount},
    {"txtTotImponibile", kAmount},
    {"txtTotFattura", kAmount},
});

// Every field of the editors that holds a code, a date, an amount or a
// short name, with what it holds.
const EditorCase kEditors[] = {
    {"frmAnagrafica",
     {{"txtVia", kStreet},
      {"txtCap", kPostcode},
      {"txtCitta", kTown},
      {"txtProv", kProvince},
      {"txtEmail", kEmail},
      {"txtCodFisc", kTaxCode},
      {"txtCarta", kCardNumber},
      {"txtScadeCarta", kDate},
      {"txtPartitaIva", kVatNumber},
      {"txtIban", kIban}}},
    {"frmComputer", {{"txtPrezzo", kAmount}}},
    {"frmMagazzino",
     {{"txtData", kDate},
      {"txtGiacenza", kHours},
      {"txtCosto", kAmount},
      {"txtValore", kAmount},
      {"txtPrezzo", kAmount},
      {"txtPrezzo_con_Iva", kAmount}}},
    {"frmLavoro", WithParties({{"txtEmail", kEmail}, {"txtData", kDate}})},
    {"frmPreventivi", kDocumentFields},
    {"frmFatture", kDocumentFields},
    {"frmRicevute", kDocumentFields},
    {"frmContratti",
     {{"txtData", kDate},
      {"txtScadenza", kDate},
      {"txtCodFisc", kTaxCode},
      {"txtPartitaIva", kVatNumber},
      {"txtCitta", kTown},
      {"txtProv", kProvince},
      {"txtCap", kPostcode},
      {"txtVia", kStreet},
      {"txtEmail", kEmail},
      {"txtOre", kHours},
      {"txtLavorate", kHours},
      {"txtRimanenti", kHours},
      {"txtCorrispettivo", kAmount}}},
};

// Every field of the table, laid out in its editor's maximised window on
// the small screen, has room in its own font for the widest text it may
// hold: an IBAN whose account is all "W"s, a tax code of "M"s and "W"s. A
// field the editors size by their usual content is in the table.
TEST_F(WindowFitTest, FieldsShowTheWidestOfTheirUsualContentWholeOnA1024x768Screen)
{
    for (const EditorCase &e : kEditors) {
        SCOPED_TRACE(e.window);
        auto *editor = qobject_cast<RecordEditor *>(Forms::global(QString::fromLatin1(e.window)));
        ASSERT_NE(editor, nullptr);
        ShowAtWorkArea(*editor);
        QStringList listed;
        for (const FieldCase &c : e.fields) {
            SCOPED_TRACE(c.field);
            auto *field = editor->findChild<QWidget *>(QString::fromLatin1(c.field));
            ASSERT_NE(field, nullptr);
            EXPECT_TRUE(field->isVisibleTo(editor));
            const QString widest = WidestOf(c.usual, TextOf(field)->fontMetrics());
            EXPECT_GE(TextRoom(field), TextOf(field)->fontMetrics().horizontalAdvance(widest))
                << widest.toStdString() << " in " << field->width() << " px";
            listed << field->objectName();
        }
        // A document's rows stand for them all in the first row.
        static const QRegularExpression row(u"\\d\\d$"_s);
        for (QWidget *field : editor->findChildren<QWidget *>()) {
            const QString name = field->objectName();
            const bool sized = !FieldWidth::UsualContent(editor->config().windowClass, name).isEmpty();
            EXPECT_TRUE(!sized || !field->isVisibleTo(editor) || listed.contains(QString(name).replace(row, u"01"_s)))
                << name.toStdString() << " is sized by its usual content but not in the table";
        }
        editor->hide();
    }
}

}  // namespace

#include "app/ui/Info.h"
#include "app/ui/Splash.h"
#include "app/ui/Startup.h"
#include "computers/ui/DaOrdinare.h"
#include "computers/ui/Disponibili.h"
#include "computers/ui/ExpComputer.h"
#include "computers/ui/TrovaComputer.h"
#include "contracts/ui/ExpContratti.h"
#include "contracts/ui/Scadute.h"
#include "contracts/ui/StampaCon.h"
#include "contracts/ui/TrovaContratti.h"
#include "customers/ui/ExpClienti.h"
#include "customers/ui/Pubblicita.h"
#include "customers/ui/Ricontatta.h"
#include "customers/ui/TrovaClienti.h"
#include "documents/ui/ExpPreventivi.h"
#include "documents/ui/ImportaPreventivi.h"
#include "documents/ui/SospesePre.h"
#include "documents/ui/StampaFat.h"
#include "documents/ui/StampaPre.h"
#include "documents/ui/StampaRic.h"
#include "documents/ui/TrovaPreventivi.h"
#include "invoices/ui/ExpFatture.h"
#include "invoices/ui/RiepAnnuale.h"
#include "invoices/ui/RiepMensile.h"
#include "invoices/ui/RiepTrimestrale.h"
#include "invoices/ui/Sospese.h"
#include "invoices/ui/TrovaFatture.h"
#include "receipts/ui/ExpRicevute.h"
#include "receipts/ui/RiepAnnualeRic.h"
#include "receipts/ui/RiepMensileRic.h"
#include "receipts/ui/RiepTrimestraleRic.h"
#include "receipts/ui/SospeseRic.h"
#include "receipts/ui/TrovaRicevute.h"
#include "shared/ui/AllegaCartella.h"
#include "shared/ui/Carta.h"
#include "shared/ui/CodFisc.h"
#include "shared/ui/DatiComputer.h"
#include "shared/ui/FieldWidth.h"
#include "shared/ui/Forms.h"
#include "shared/ui/Guida.h"
#include "shared/ui/Iban.h"
#include "shared/ui/Logo.h"
#include "shared/ui/Numerazione.h"
#include "shared/ui/PartitaIva.h"
#include "shared/ui/RecordEditor.h"
#include "warehouse/ui/ExpMagazzino.h"
#include "warehouse/ui/Giacenza.h"
#include "warehouse/ui/ImportaMagazzino.h"
#include "warehouse/ui/Riepilogo.h"
#include "warehouse/ui/Sottoscorta.h"
#include "warehouse/ui/TrovaMagazzino.h"
#include "worksheets/ui/ExpLavoro.h"
#include "worksheets/ui/NumerazioneLavoro.h"
#include "worksheets/ui/SospeseLav.h"
#include "worksheets/ui/StampaLav.h"
#include "worksheets/ui/TrovaLavoro.h"

#include "support/ScriptedMessages.h"
#include "support/ScriptedModalRunner.h"
#include "support/TempProgramFolder.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionFrame>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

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

template <class W>
std::pair<const char *, std::function<void(QWidget *)>> Fresh(const char *name)
{
    return {name, [](QWidget *opener) { Forms::showFresh<W>(opener); }};
}

// Every window created for one use: the finders, pickers, lists, exports,
// print windows, summaries, numbering windows and dialogs lie within the
// screen, frame and all; those that open maximised work in its client area.
TEST_F(WindowFitTest, EveryFreshWindowLiesWithinA1024x768Screen)
{
    const std::pair<const char *, std::function<void(QWidget *)>> windows[] = {
        Fresh<TfrmSplash>("TfrmSplash"),
        Fresh<TfrmInfo>("TfrmInfo"),
        Fresh<TfrmGuida>("TfrmGuida"),
        Fresh<TfrmCodFisc>("TfrmCodFisc"),
        Fresh<TfrmPartitaIva>("TfrmPartitaIva"),
        Fresh<TfrmIban>("TfrmIban"),
        Fresh<TfrmCarta>("TfrmCarta"),
        Fresh<TfrmAllegaCartella>("TfrmAllegaCartella"),
        Fresh<TfrmDatiComputer>("TfrmDatiComputer"),
        Fresh<TfrmNumerazione>("TfrmNumerazione"),
        Fresh<TfrmLogo>("TfrmLogo"),
        Fresh<TfrmTrovaComputer>("TfrmTrovaComputer"),
        Fresh<TfrmExpComputer>("TfrmExpComputer"),
        Fresh<TfrmDisponibili>("TfrmDisponibili"),
        Fresh<TfrmDaOrdinare>("TfrmDaOrdinare"),
        Fresh<TfrmTrovaClienti>("TfrmTrovaClienti"),
        Fresh<TfrmExpClienti>("TfrmExpClienti"),
        Fresh<TfrmRicontatta>("TfrmRicontatta"),
        Fresh<TfrmPubblicita>("TfrmPubblicita"),
        Fresh<TfrmTrovaMagazzino>("TfrmTrovaMagazzino"),
        Fresh<TfrmGiacenza>("TfrmGiacenza"),
        Fresh<TfrmSottoscorta>("TfrmSottoscorta"),
        Fresh<TfrmExpMagazzino>("TfrmExpMagazzino"),
        Fresh<TfrmImportaMagazzino>("TfrmImportaMagazzino"),
        Fresh<TfrmRiepilogo>("TfrmRiepilogo"),
        Fresh<TfrmTrovaLavoro>("TfrmTrovaLavoro"),
        Fresh<TfrmSospeseLav>("TfrmSospeseLav"),
        Fresh<TfrmExpLavoro>("TfrmExpLavoro"),
        Fresh<TfrmStampaLav>("TfrmStampaLav"),
        Fresh<TfrmNumerazioneLavoro>("TfrmNumerazioneLavoro"),
        Fresh<TfrmTrovaPreventivi>("TfrmTrovaPreventivi"),
        Fresh<TfrmSospesePre>("TfrmSospesePre"),
        Fresh<TfrmExpPreventivi>("TfrmExpPreventivi"),
        Fresh<TfrmStampaPre>("TfrmStampaPre"),
        Fresh<TfrmImportaPreventivi>("TfrmImportaPreventivi"),
        Fresh<TfrmTrovaFatture>("TfrmTrovaFatture"),
        Fresh<TfrmSospese>("TfrmSospese"),
        Fresh<TfrmExpFatture>("TfrmExpFatture"),
        Fresh<TfrmStampaFat>("TfrmStampaFat"),
        Fresh<TfrmRiepMensile>("TfrmRiepMensile"),
        Fresh<TfrmRiepTrimestrale>("TfrmRiepTrimestrale"),
        Fresh<TfrmRiepAnnuale>("TfrmRiepAnnuale"),
        Fresh<TfrmTrovaRicevute>("TfrmTrovaRicevute"),
        Fresh<TfrmSospeseRic>("TfrmSospeseRic"),
        Fresh<TfrmExpRicevute>("TfrmExpRicevute"),
        Fresh<TfrmStampaRic>("TfrmStampaRic"),
        Fresh<TfrmRiepMensileRic>("TfrmRiepMensileRic"),
        Fresh<TfrmRiepTrimestraleRic>("TfrmRiepTrimestraleRic"),
        Fresh<TfrmRiepAnnualeRic>("TfrmRiepAnnualeRic"),
        Fresh<TfrmStampaCon>("TfrmStampaCon"),
        Fresh<TfrmTrovaContratti>("TfrmTrovaContratti"),
        Fresh<TfrmScadute>("TfrmScadute"),
        Fresh<TfrmExpContratti>("TfrmExpContratti"),
    };
    QWidget opener;
    for (const auto &[className, open] : windows) {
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

// The usual content of the fields that hold codes, dates and amounts, as
// long as it runs, each for the kind of content the editors know a field
// by (FieldWidth::UsualContent).
const QString kPostcode = u"00100"_s;
const QString kProvince = u"MM"_s;  // the widest two capitals
const QString kDate = u"28/12/2026"_s;
const QString kAmount = u"9999999,99"_s;
const QString kHours = u"999999"_s;
const QString kVatNumber = u"01234567890"_s;
const QString kTaxCode = u"MRNGNN85M41H501W"_s;
const QString kEmail = u"giovanna.moretti@posta.it"_s;  // 25 characters
const QString kTown = u"Reggio nell'Emilia"_s;
const QString kShop = u"Tecnodesk Riparazioni Srl"_s;  // a shop's name, 25 characters

const std::pair<const QString &, const QString &> kUsualContents[] = {
    {FieldWidth::Postcode, kPostcode}, {FieldWidth::Province, kProvince},   {FieldWidth::Date, kDate},
    {FieldWidth::Amount, kAmount},     {FieldWidth::Hours, kHours},         {FieldWidth::VatNumber, kVatNumber},
    {FieldWidth::TaxCode, kTaxCode},   {FieldWidth::Email, kEmail},         {FieldWidth::Town, kTown},
};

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

// The field has room for `content` in its own font.
void ExpectShowsWhole(QWidget *field, const QString &content)
{
    const int needed = TextOf(field)->fontMetrics().horizontalAdvance(content);
    EXPECT_GE(TextRoom(field), needed) << content.toStdString() << " in " << field->width() << " px";
}

// Every field of every editor known for a usual content, laid out in its
// maximised window on the small screen, has room for that content in its
// own font; each editor has some.
TEST_F(WindowFitTest, FieldsShowTheirUsualContentWholeOnA1024x768Screen)
{
    for (GlobalWindow *window : Forms::globals()) {
        auto *editor = qobject_cast<RecordEditor *>(window);
        if (!editor)
            continue;
        SCOPED_TRACE(editor->objectName().toStdString());
        ShowAtWorkArea(*editor);
        int fields = 0;
        for (QWidget *field : editor->findChildren<QWidget *>()) {
            const bool shows = qobject_cast<QLineEdit *>(field) || qobject_cast<QComboBox *>(field)
                               || qobject_cast<QLabel *>(field);
            const QString usual = FieldWidth::UsualContent(editor->config().windowClass, field->objectName());
            if (!shows || usual.isEmpty() || !field->isVisibleTo(editor))
                continue;
            SCOPED_TRACE(field->objectName().toStdString());
            const auto sample = std::ranges::find_if(kUsualContents, [&](const auto &c) { return c.first == usual; });
            ASSERT_NE(sample, std::end(kUsualContents)) << usual.toStdString();
            ExpectShowsWhole(field, sample->second);
            ++fields;
        }
        EXPECT_GT(fields, 0);
        editor->hide();
    }
}

struct FieldCase {
    const char *window;
    const char *field;
    const QString &content;
};

// Fields that take their widths from their places: a shop's name, and a
// document's row and total amounts in their columns.
const FieldCase kFields[] = {
    {"frmLavoro", "txtDitta", kShop},
    {"frmPreventivi", "txtDitta", kShop},
    {"frmPreventivi", "txtPrezzo01", kAmount},
    {"frmPreventivi", "txtImporto01", kAmount},
    {"frmPreventivi", "txtTotFattura", kAmount},
    {"frmFatture", "txtTotFattura", kAmount},
    {"frmRicevute", "txtTotFattura", kAmount},
};

TEST_F(WindowFitTest, FieldsShowTheContentOfTheirPlacesWholeOnA1024x768Screen)
{
    for (const FieldCase &c : kFields) {
        SCOPED_TRACE(std::string(c.window) + "." + c.field);
        GlobalWindow *window = Forms::global(QString::fromLatin1(c.window));
        ASSERT_NE(window, nullptr);
        ShowAtWorkArea(*window);
        auto *field = window->findChild<QWidget *>(QString::fromLatin1(c.field));
        ASSERT_NE(field, nullptr);
        EXPECT_TRUE(field->isVisibleTo(window));
        ExpectShowsWhole(field, c.content);
        window->hide();
    }
}

}  // namespace

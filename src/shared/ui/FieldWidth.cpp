#include "shared/ui/FieldWidth.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>

#include <algorithm>
#include <array>

namespace FieldWidth {

namespace {

// The room a line edit keeps between its contents and its text on either
// side, and the caret after the last letter.
constexpr int kLineEditMargin = 2;
constexpr int kCaret = 1;

int TextWidth(const QWidget &field, const QString &text)
{
    return field.fontMetrics().horizontalAdvance(text) + 2 * kLineEditMargin + kCaret;
}

struct UsualField {
    QLatin1StringView stem;
    const Content &content;
    QLatin1StringView window = {};  // only in the windows of this class; empty: in every one
    bool rows = false;              // the stem of a document's row fields, followed by the row's number
};

// The fields' stems and their usual contents. The hours of a contract are
// its own: the work sheet's "txtOre" is the time a repair takes, in words.
// A document's row fields stand in columns of figures; the description
// takes the rest of the row.
const std::array kUsualFields{
    UsualField{QLatin1StringView("txtCap"), Postcode},
    UsualField{QLatin1StringView("txtProv"), Province},
    UsualField{QLatin1StringView("txtCitta"), Town},
    UsualField{QLatin1StringView("txtVia"), Street},
    UsualField{QLatin1StringView("txtIva"), VatNumber},
    UsualField{QLatin1StringView("txtPartitaIva"), VatNumber},
    UsualField{QLatin1StringView("txtCodFisc"), TaxCode},
    UsualField{QLatin1StringView("txtIban"), Iban},
    UsualField{QLatin1StringView("txtCarta"), CardNumber},
    UsualField{QLatin1StringView("txtEmail"), Email},
    UsualField{QLatin1StringView("txtData"), Date},
    UsualField{QLatin1StringView("txtScadenza"), Date},
    UsualField{QLatin1StringView("txtScadeCarta"), Date},
    UsualField{QLatin1StringView("txtPrezzo"), Amount},
    UsualField{QLatin1StringView("txtPrezzo_con_Iva"), Amount},
    UsualField{QLatin1StringView("txtCosto"), Amount},
    UsualField{QLatin1StringView("txtValore"), Amount},
    UsualField{QLatin1StringView("txtCorrispettivo"), Amount},
    UsualField{QLatin1StringView("txtGiacenza"), Hours},
    UsualField{QLatin1StringView("txtOre"), Hours, QLatin1StringView("TfrmContratti")},
    UsualField{QLatin1StringView("txtLavorate"), Hours, QLatin1StringView("TfrmContratti")},
    UsualField{QLatin1StringView("txtRimanenti"), Hours, QLatin1StringView("TfrmContratti")},
    UsualField{QLatin1StringView("txtQuant"), Quantity, {}, true},
    UsualField{QLatin1StringView("txtPrezzo"), Amount, {}, true},
    UsualField{QLatin1StringView("txtPercSconto"), Discount, {}, true},
};

// The parties a field may describe, after its stem.
constexpr std::array<QLatin1StringView, 3> kParties{QLatin1StringView(""), QLatin1StringView("Ditta"),
                                                    QLatin1StringView("Cliente")};

bool Names(const UsualField &usual, const QString &field)
{
    if (!field.startsWith(usual.stem))
        return false;
    const QStringView rest = QStringView(field).mid(usual.stem.size());
    if (usual.rows)
        return rest.size() == 2 && rest[0].isDigit() && rest[1].isDigit();
    return std::ranges::any_of(kParties, [&](QLatin1StringView p) { return rest == p; });
}

}  // namespace

Content Content::Text(QStringView text)
{
    Content content;
    for (const QChar letter : text)
        content.m_runs.push_back({QString(letter), 1});
    return content;
}

Content Content::then(QStringView letters, int places) const
{
    Q_ASSERT(!letters.isEmpty() && places > 0);
    Content longer = *this;
    longer.m_runs.push_back({letters.toString(), places});
    return longer;
}

QString Content::widestIn(const QFontMetrics &metrics) const
{
    // A run of one letter is measured whole: the advances of its letters
    // add up in fractions of a pixel.
    QString widest;
    for (const Run &run : m_runs) {
        const auto letter = std::ranges::max_element(
            run.letters, {}, [&](QChar c) { return metrics.horizontalAdvance(QString(run.places, c)); });
        widest += QString(run.places, *letter);
    }
    return widest;
}

Content UsualContent(const QString &window, const QString &field)
{
    for (const UsualField &usual : kUsualFields) {
        if (Names(usual, field) && (usual.window.isEmpty() || usual.window == window))
            return usual.content;
    }
    return {};
}

void ShowUsualContent(QWidget *area, const QString &window)
{
    for (QWidget *field : area->findChildren<QWidget *>()) {
        const bool shows = qobject_cast<QLineEdit *>(field) || qobject_cast<QComboBox *>(field)
                           || qobject_cast<QLabel *>(field);
        if (!shows || field->objectName().isEmpty())
            continue;
        if (const Content content = UsualContent(window, field->objectName()); !content.isEmpty())
            ShowWhole(field, content);
    }
}

void ShowWhole(QWidget *field, const Content &content)
{
    if (auto *label = qobject_cast<QLabel *>(field)) {
        // A label lays out its own text: its size for the content counts
        // its frame, padding and indent.
        const QString shown = label->text();
        label->setText(content.widestIn(label->fontMetrics()));
        const int width = label->sizeHint().width();
        label->setText(shown);
        label->setMinimumWidth(std::max(label->minimumWidth(), width));
        return;
    }
    if (auto *combo = qobject_cast<QComboBox *>(field)) {
        const QWidget &shows = combo->lineEdit() ? static_cast<const QWidget &>(*combo->lineEdit()) : *combo;
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        const int text = TextWidth(shows, content.widestIn(shows.fontMetrics()));
        const QSize size = combo->style()->sizeFromContents(QStyle::CT_ComboBox, &option,
                                                            QSize(text, combo->fontMetrics().height()), combo);
        combo->setMinimumWidth(std::max(combo->minimumWidth(), size.width()));
        return;
    }
    if (auto *edit = qobject_cast<QLineEdit *>(field)) {
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
        const QMargins margins = edit->textMargins();
        const int text = TextWidth(*edit, content.widestIn(edit->fontMetrics())) + margins.left() + margins.right();
        const QSize size = edit->style()->sizeFromContents(QStyle::CT_LineEdit, &option,
                                                           QSize(text, edit->fontMetrics().height()), edit);
        edit->setMinimumWidth(std::max(edit->minimumWidth(), size.width()));
    }
}

void FitWhole(QWidget *field, const Content &content)
{
    ShowWhole(field, content);
    field->setMaximumWidth(field->minimumWidth());
}

}  // namespace FieldWidth

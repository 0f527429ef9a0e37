#include "shared/ui/FieldWidth.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>

#include <algorithm>

namespace FieldWidth {

namespace {

// The room a line edit keeps between its contents and its text on either
// side, and the caret after the last letter.
constexpr int kLineEditMargin = 2;
constexpr int kCaret = 1;

int TextWidth(const QWidget &field, const QString &content)
{
    return field.fontMetrics().horizontalAdvance(content) + 2 * kLineEditMargin + kCaret;
}

}  // namespace

void ShowWhole(QWidget *field, const QString &content)
{
    if (auto *label = qobject_cast<QLabel *>(field)) {
        // A label lays out its own text: its size for the content counts
        // its frame, padding and indent.
        const QString shown = label->text();
        label->setText(content);
        const int width = label->sizeHint().width();
        label->setText(shown);
        label->setMinimumWidth(std::max(label->minimumWidth(), width));
        return;
    }
    if (auto *combo = qobject_cast<QComboBox *>(field)) {
        const QLineEdit *edit = combo->lineEdit();
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        const int text = TextWidth(edit ? static_cast<const QWidget &>(*edit) : *combo, content);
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
        const int text = TextWidth(*edit, content) + margins.left() + margins.right();
        const QSize size = edit->style()->sizeFromContents(QStyle::CT_LineEdit, &option,
                                                           QSize(text, edit->fontMetrics().height()), edit);
        edit->setMinimumWidth(std::max(edit->minimumWidth(), size.width()));
    }
}

}  // namespace FieldWidth

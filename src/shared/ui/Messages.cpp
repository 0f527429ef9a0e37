/*
 * Routes every message box and input query through one backend. ModalBoxes builds real Qt dialogs,
 * centred on the screen as they are shown, unless setBackend has installed a replacement, which
 * then receives each call instead. The Messages functions add the shared caption. Every kind
 * except a confirmation gets a Yes default. displayText turns line-break pairs into single line
 * feeds before a box shows the text.
 */
#include "shared/ui/Messages.h"

#include "shared/ui/Forms.h"

#include <QApplication>
#include <QEvent>
#include <QInputDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QStyle>

#include <utility>

namespace {

// Puts a dialog in the middle of its screen as it is shown, whatever window
// it belongs to.
class CentreOnScreen : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Centres on every Show event, a re-show included. Returning false lets the dialog handle
        // the event as usual.
        if (event->type() == QEvent::Show)
            Forms::centreOnScreen(*static_cast<QWidget *>(watched));
        return false;
    }
};

void centreOnScreen(QWidget &dialog)
{
    // The filter is parented to the dialog, so Qt deletes it together with the dialog.
    dialog.installEventFilter(new CentreOnScreen(&dialog));
}

class ModalBoxes : public MessageBackend {
public:
    bool show(MessageKind kind, const QString &text, const QString &caption, DefaultAnswer byDefault) override
    {
        // The box is owned by the active window when there is one. The text is normalised here, so
        // callers can pass texts with "\n\r" pairs.
        QMessageBox box(iconOf(kind), caption, Messages::displayText(text), QMessageBox::NoButton,
                        QApplication::activeWindow());
        switch (kind) {
        case MessageKind::Warning:
        case MessageKind::Error:
        case MessageKind::Information:
            // These kinds show OK and Cancel, but the result below is true for them whatever the
            // user clicks.
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            box.setDefaultButton(QMessageBox::Ok);
            break;
        case MessageKind::Confirmation:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(byDefault == DefaultAnswer::No ? QMessageBox::No : QMessageBox::Yes);
            // Esc and closing the box both pick No. The clicked button is then not Yes, and the
            // result is false.
            box.setEscapeButton(QMessageBox::No);
            break;
        case MessageKind::Notice:
            box.setStandardButtons(QMessageBox::Ok);
            break;
        }
        centreOnScreen(box);
        box.exec();
        return kind != MessageKind::Confirmation || box.clickedButton() == box.button(QMessageBox::Yes);
    }

    std::optional<QString> inputQuery(const QString &caption, const QString &prompt,
                                      const QString &value) override
    {
        QInputDialog dialog(QApplication::activeWindow());
        dialog.setWindowTitle(caption);
        dialog.setLabelText(prompt);
        dialog.setTextValue(value);
        widenForTitle(dialog, caption);
        centreOnScreen(dialog);
        // Cancel, Esc or closing the box return nothing. Only acceptance returns the text, which
        // may be empty.
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.textValue();
    }

private:
    // A title bar wide enough for the whole caption, in the bold title font
    // most window managers use, centred between the window's icon and its
    // three buttons (room for three on each side): a small box would
    // otherwise cut its own title ("Numero copie da...").
    // The dialog takes its size from its layout, made as it is shown, so the
    // width goes to the prompt, which spans it between the layout's margins.
    static void widenForTitle(QInputDialog &dialog, const QString &caption)
    {
        QFont titleFont = dialog.font();
        titleFont.setBold(true);
        const QStyle &style = *dialog.style();
        const int titleBar = style.pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &dialog);
        const int margins = style.pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, &dialog)
            + style.pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, &dialog);
        // Six title-bar heights leave room for three buttons on each side. A 200-pixel caption
        // with 30-pixel bars asks for 200 + 180 = 380, and the prompt gets 380 minus the layout
        // margins.
        const int width = QFontMetrics(titleFont).horizontalAdvance(caption) + 6 * titleBar;
        // The first label child is taken as the prompt. Without one, the dialog keeps its own
        // width.
        if (auto *prompt = dialog.findChild<QLabel *>())
            prompt->setMinimumWidth(width - margins);
    }

    static QMessageBox::Icon iconOf(MessageKind kind)
    {
        switch (kind) {
        case MessageKind::Warning: return QMessageBox::Warning;
        case MessageKind::Error: return QMessageBox::Critical;
        case MessageKind::Information: return QMessageBox::Information;
        case MessageKind::Confirmation: return QMessageBox::Question;
        case MessageKind::Notice: return QMessageBox::NoIcon;
        }
        // Reached only for a value outside the enumerators.
        return QMessageBox::NoIcon;
    }
};

MessageBackend *&replacement()
{
    // Null means no replacement, and backend() then falls back to the static ModalBoxes.
    static MessageBackend *backend = nullptr;
    return backend;
}

MessageBackend &backend()
{
    static ModalBoxes boxes;
    return replacement() ? *replacement() : boxes;
}

}  // namespace

QString Messages::caption()
{
    return QStringLiteral("Tecnodesk");
}

void Messages::warning(const QString &text) { show(MessageKind::Warning, text); }
void Messages::error(const QString &text) { show(MessageKind::Error, text); }
void Messages::information(const QString &text) { show(MessageKind::Information, text); }
bool Messages::confirm(const QString &text, DefaultAnswer byDefault)
{
    return backend().show(MessageKind::Confirmation, text, caption(), byDefault);
}
void Messages::notice(const QString &text) { show(MessageKind::Notice, text); }

bool Messages::show(MessageKind kind, const QString &text)
{
    return backend().show(kind, text, caption(), DefaultAnswer::Yes);
}

std::optional<QString> Messages::inputQuery(const QString &caption, const QString &prompt,
                                            const QString &value)
{
    return backend().inputQuery(caption, prompt, value);
}

QString Messages::displayText(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Each \r or \n adds one line feed. A directly following break of the other kind is
        // swallowed, so "\n\r\n\r" gives two feeds, which show as one blank line. "\n\n" also
        // stays two feeds, because a repeated character does not form a pair.
        if (c != u'\r' && c != u'\n') {
            shown += c;
            continue;
        }
        shown += u'\n';
        const bool pair = i + 1 < text.size() && (text.at(i + 1) == u'\r' || text.at(i + 1) == u'\n')
            && text.at(i + 1) != c;
        if (pair)
            ++i;
    }
    return shown;
}

MessageBackend *Messages::setBackend(MessageBackend *backend)
{
    // Returns the replacement that was installed before, or null when the real boxes were in use.
    return std::exchange(replacement(), backend);
}

/*
 * Provides picture labels drawn from SVG resources, and a text link that can be clicked.
 * TLinkLabel underlines its text and uses the does string as its tooltip and accessible name. It
 * emits clicked on a left-button release inside it, or on Return, Enter or Space. Pictures joined
 * with addPicture are filtered so that their presses and releases act on the link the same way. A
 * left press turns the text PressedColour, and any left release or click turns it back to
 * LinkColour.
 */
#include "shared/ui/LinkLabel.h"

#include "shared/ui/WindowFont.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

using namespace Qt::StringLiterals;

namespace {

QFont LinkFont()
{
    // DejaVu Sans stands in for Tahoma where it is not installed.
    QFont font = WindowFont({u"Tahoma"_s, u"DejaVu Sans"_s, u"Liberation Sans"_s}, 14);
    font.setUnderline(true);
    return font;
}

}  // namespace

QLabel *PictureLabel(const QString &name, const QString &resource, const QSize &size, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setFixedSize(size);
    QSvgRenderer renderer(resource);
    // An unreadable resource leaves the label blank, but it keeps its fixed size in the layout.
    if (!renderer.isValid())
        return label;
    // Drawn for the screen's pixel ratio, so the picture stays sharp.
    const qreal ratio = parent->devicePixelRatioF();
    // For example, a 32 x 32 picture on a screen with ratio 2 is rendered into a 64 x 64 pixmap
    // that still lays out as 32 x 32.
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    label->setPixmap(pixmap);
    return label;
}

TLinkLabel::TLinkLabel(const QString &name, const QString &text, const QString &does, QWidget *parent)
    : QLabel(text, parent), m_does(does)
{
    setObjectName(name);
    setFont(LinkFont());
    setFocusPolicy(Qt::StrongFocus);  // reachable and clicked from the keyboard too
    setCursor(Qt::PointingHandCursor);
    setToolTip(does);
    setAccessibleName(does);
    setColour(LinkColour);
}

void TLinkLabel::addPicture(QLabel *picture)
{
    picture->setCursor(Qt::PointingHandCursor);
    picture->setToolTip(m_does);
    picture->setAccessibleName(m_does);
    picture->installEventFilter(this);
}

void TLinkLabel::click()
{
    setColour(LinkColour);
    emit clicked();
}

void TLinkLabel::mousePressEvent(QMouseEvent *event)
{
    press(*event);
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    release(*this, *event);
}

void TLinkLabel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        click();
        break;
    default:
        QLabel::keyPressEvent(event);
    }
}

bool TLinkLabel::eventFilter(QObject *watched, QEvent *event)
{
    auto *picture = qobject_cast<QWidget *>(watched);
    // A watched widget is a picture joined with addPicture. Its press or release is consumed by
    // returning true, so the picture does nothing else with it.
    if (!picture)
        return QLabel::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        press(*static_cast<QMouseEvent *>(event));
        return true;
    case QEvent::MouseButtonRelease:
        release(*picture, *static_cast<QMouseEvent *>(event));
        return true;
    default:
        return QLabel::eventFilter(watched, event);
    }
}

void TLinkLabel::press(const QMouseEvent &event)
{
    if (event.button() == Qt::LeftButton)
        setColour(PressedColour);
}

// Letting go away from the control gives the press up, as with a button.
void TLinkLabel::release(const QWidget &control, const QMouseEvent &event)
{
    if (event.button() != Qt::LeftButton)
        return;
    setColour(LinkColour);
    // The position is in the releasing control's own coordinates, so a release on a picture is
    // tested against the picture's rectangle, not the label's.
    if (control.rect().contains(event.position().toPoint()))
        click();
}

void TLinkLabel::setColour(const QColor &colour)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, colour);
    setPalette(palette);
}

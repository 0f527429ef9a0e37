#pragma once

#include <QColor>
#include <QLabel>
#include <QSize>
#include <QString>

class QKeyEvent;
class QMouseEvent;

// A label showing a picture of the program's resources (an SVG) drawn at a
// fixed size; with no picture when the resource cannot be read.
QLabel *PictureLabel(const QString &name, const QString &resource, const QSize &size, QWidget *parent);

// A link of the program's small windows: an underlined text in dark blue,
// with a hand cursor, that the window connects to what it opens.
//
// The link and the pictures joined to it react alike: pressed, the link
// turns orange; released, dark blue again, and a release over the control
// that was pressed clicks the link. From the keyboard the link takes the
// focus and clicks with Enter or Space.
class TLinkLabel : public QLabel {
    Q_OBJECT

public:
    static inline const QColor LinkColour{0x00, 0x00, 0x8B};     // dark blue
    static inline const QColor PressedColour{0xFF, 0xA5, 0x00};  // orange

    // `does` says what the link does: the tooltip and accessible name of the
    // link and of its pictures.
    TLinkLabel(const QString &name, const QString &text, const QString &does, QWidget *parent);

    // A picture beside the link that acts as the link does.
    void addPicture(QLabel *picture);

    // Dark blue again, and clicked().
    void click();

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void press(const QMouseEvent &event);
    void release(const QWidget &control, const QMouseEvent &event);
    void setColour(const QColor &colour);

    QString m_does;
};

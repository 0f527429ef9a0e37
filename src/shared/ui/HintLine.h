#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class QLabel;
class QWidget;

// The hint line (panInfo) at the bottom of a window. Moving the mouse over a
// control that has a hint writes that hint into the line; moving it over the
// window's background (the window, its panels, pictures and labels) empties
// the line; moving it over a text field, a combo or a memo leaves the line as
// it was. A window gives its hints as a table of control name and text. Every
// control of the window is watched, those added after the line was installed
// too.
//
// Every hint line is one bar: white text on slate blue (kBarColour); the
// window gives it its font and its padding.
//
// A hint is always shown whole: on one line in the line's own font when it
// fits, else in a smaller font, else on two lines, never below 9 points.
// The line keeps room for two lines from the start, so the window does not
// move under the mouse when a long hint comes up.
class HintLine : public QObject {
    Q_OBJECT

public:
    using Table = std::vector<std::pair<QString, QString>>;

    // The smallest font a hint is shown in, in points.
    static constexpr qreal kSmallestPoints = 9.0;
    // The bar behind the hints: slate blue.
    static const QColor kBarColour;

    // Makes `line` the window's hint line and watches the window and every
    // control it holds, now and later.
    static HintLine *install(QWidget *window, QLabel *line, const Table &hints);

    // The hint of a control, empty when it has none.
    QString hintOf(const QString &controlName) const { return m_hints.value(controlName); }
    // Every hint of the window, each once.
    QStringList hints() const;

    // Writes `text` into the line, whole (below).
    void show(const QString &text);

    // The font in which `text` shows whole in a space of `room`, starting
    // from `font` and going down by half points to 9 points, and whether it
    // takes two lines: one line as large as it goes, else two lines as large
    // as the height holds. A text too long even for two lines at 9 points
    // gets 9 points and two lines.
    struct Fit {
        QFont font;
        bool twoLines = false;
    };
    static Fit FitText(const QString &text, const QFont &font, QSize room);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    HintLine(QWidget *window, QLabel *line, const Table &hints);
    // Watches `widget` and every control inside it.
    void watch(QWidget *widget);
    void pointAt(QWidget *widget);
    void fit();

    QWidget *m_window;
    QLabel *m_line;
    QFont m_font;  // the line's own font, before any hint made it smaller
    QHash<QString, QString> m_hints;
};

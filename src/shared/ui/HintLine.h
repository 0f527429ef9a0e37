#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <utility>
#include <vector>

class QLabel;
class QWidget;

// The hint line (panInfo) at the bottom of a window. Moving the mouse over a
// control that has a hint writes that hint into the line; moving it over the
// window's background (the window, its panels, pictures and labels) empties
// the line; moving it over a text field, a combo or a memo leaves the line as
// it was. A window gives its hints as a table of control name and text.
class HintLine : public QObject {
    Q_OBJECT

public:
    using Table = std::vector<std::pair<QString, QString>>;

    // Watches the window and every control it holds now.
    static HintLine *install(QWidget *window, QLabel *line, const Table &hints);

    // The hint of a control, empty when it has none.
    QString hintOf(const QString &controlName) const { return m_hints.value(controlName); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    HintLine(QWidget *window, QLabel *line, const Table &hints);
    void watch(QWidget *widget);
    void pointAt(QWidget *widget);

    QWidget *m_window;
    QLabel *m_line;
    QHash<QString, QString> m_hints;
};

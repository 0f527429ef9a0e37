#pragma once

#include <QAbstractListModel>
#include <QFont>
#include <QSize>
#include <QStringList>

// The lines of a list window as its list view shows them: one item per line
// in the list's monospaced font, black, every item as wide as the list's
// item width so that long lines scroll sideways. All items have one size,
// so a view with uniform item sizes shows a hundred thousand lines at once.
class ListLinesModel : public QAbstractListModel {
    Q_OBJECT

public:
    ListLinesModel(const QFont &font, int itemWidth, QObject *parent = nullptr);

    const QStringList &lines() const { return m_lines; }
    void setLines(QStringList lines);
    void clear() { setLines({}); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QStringList m_lines;
    QFont m_font;
    QSize m_itemSize;
};

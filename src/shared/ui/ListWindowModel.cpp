/*
 * Serves a list of text lines to a view, one row per line. Each row gives its text, the stored
 * font, black ink and one shared size, and setLines swaps the whole list inside a model reset.
 */
#include "shared/ui/ListWindowModel.h"

#include <QBrush>
#include <QFontMetrics>

ListLinesModel::ListLinesModel(const QFont &font, int itemWidth, QObject *parent)
    : QAbstractListModel(parent), m_font(font), m_itemSize(itemWidth, QFontMetrics(font).height() + 2)
{
}

void ListLinesModel::setLines(QStringList lines)
{
    beginResetModel();
    m_lines = std::move(lines);
    endResetModel();
}

int ListLinesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_lines.size());
}

QVariant ListLinesModel::data(const QModelIndex &index, int role) const
{
    // A row past the list's end gives an empty value, like any role not handled below.
    if (!index.isValid() || index.row() >= m_lines.size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return m_lines.at(index.row());
    case Qt::FontRole:
        return m_font;
    case Qt::ForegroundRole:
        return QBrush(Qt::black);
    case Qt::SizeHintRole:
        return m_itemSize;
    default:
        return {};
    }
}

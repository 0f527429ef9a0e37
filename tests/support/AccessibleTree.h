#pragma once

#include <QAccessible>
#include <QList>
#include <QString>

class QObject;

// What assistive technology reads of a window: every accessible interface
// under it, found as a screen reader walks them (child by child from the
// window's own), with each of its texts.
struct AccessibleNode {
    QObject *object = nullptr;  // nullptr for the items of a list or table
    QAccessible::Role role = QAccessible::NoRole;
    bool invisible = false;
    QString name;
    QString description;
    QString value;  // the Value text, or the value interface's current value
    QString text;   // the whole text of the text interface
    QString help;

    // Every non-empty text of the node.
    QStringList texts() const;
};

QList<AccessibleNode> AccessibleTree(QObject &root);

// The nodes of the tree with a text that holds `needle`, ignoring case.
QList<AccessibleNode> NodesHolding(QObject &root, const QString &needle);

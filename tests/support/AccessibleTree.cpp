#include "support/AccessibleTree.h"

#include <QObject>
#include <QVariant>

namespace {

// Deep enough for any window of the program; a cycle in the tree would stop here.
constexpr int MaxDepth = 40;

void Walk(QAccessibleInterface *node, int depth, QList<AccessibleNode> &out)
{
    if (!node || !node->isValid() || depth > MaxDepth)
        return;
    AccessibleNode seen;
    seen.object = node->object();
    seen.role = node->role();
    seen.invisible = node->state().invisible;
    seen.name = node->text(QAccessible::Name);
    seen.description = node->text(QAccessible::Description);
    seen.value = node->text(QAccessible::Value);
    if (QAccessibleValueInterface *value = node->valueInterface())
        seen.value += value->currentValue().toString();
    if (QAccessibleTextInterface *text = node->textInterface())
        seen.text = text->text(0, text->characterCount());
    seen.help = node->text(QAccessible::Help);
    out.append(seen);
    for (int i = 0; i < node->childCount(); ++i)
        Walk(node->child(i), depth + 1, out);
}

}  // namespace

QStringList AccessibleNode::texts() const
{
    QStringList all;
    for (const QString &each : {name, description, value, text, help}) {
        if (!each.isEmpty())
            all << each;
    }
    return all;
}

QList<AccessibleNode> AccessibleTree(QObject &root)
{
    QList<AccessibleNode> nodes;
    Walk(QAccessible::queryAccessibleInterface(&root), 0, nodes);
    return nodes;
}

QList<AccessibleNode> NodesHolding(QObject &root, const QString &needle)
{
    QList<AccessibleNode> holding;
    for (const AccessibleNode &node : AccessibleTree(root)) {
        for (const QString &text : node.texts()) {
            if (text.contains(needle, Qt::CaseInsensitive)) {
                holding.append(node);
                break;
            }
        }
    }
    return holding;
}

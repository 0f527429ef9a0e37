#include "shared/ui/CallerKeyDialog.h"

#include "shared/ui/Accessibility.h"

#include <QLabel>

using namespace Qt::StringLiterals;

TCallerKeyDialog::TCallerKeyDialog(const QString &objectName, QWidget *parent)
    : TApplyDialog(objectName, parent)
{
    // Until an opener writes its key the label reads its own name, which
    // matches no caller.
    lblMemory = Accessibility::MemoryLabel(this, u"lblMemory"_s, u"lblMemory"_s);
}

QString TCallerKeyDialog::callerKey() const
{
    return lblMemory->text();
}

void TCallerKeyDialog::setCallerKey(const QString &key)
{
    lblMemory->setText(key);
}

void TCallerKeyDialog::handBackAndClose(const std::optional<ListLines::HandBack> &result)
{
    if (!result)
        return;
    Forms::handBack(*result);
    close();
}

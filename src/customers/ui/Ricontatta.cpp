#include "customers/ui/Ricontatta.h"

#include "customers/core/CustomerLists.h"
#include "customers/ui/TrovaClienti.h"

TfrmRicontatta::TfrmRicontatta(QWidget *parent)
    : ListWindow(CustomerFilteredListSpec(QStringLiteral("TfrmRicontatta"), QStringLiteral("Clienti da ricontattare"),
                                          &CustomerLists::ToCallBack),
                 parent)
{
}

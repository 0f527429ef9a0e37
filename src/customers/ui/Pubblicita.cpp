#include "customers/ui/Pubblicita.h"

#include "customers/core/CustomerLists.h"
#include "customers/ui/TrovaClienti.h"

TfrmPubblicita::TfrmPubblicita(QWidget *parent)
    : ListWindow(CustomerFilteredListSpec(QStringLiteral("TfrmPubblicita"),
                                          QStringLiteral("Clienti che accettano pubblicità"),
                                          &CustomerLists::AcceptsAdvertising),
                 parent)
{
}

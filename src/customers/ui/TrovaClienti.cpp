#include "customers/ui/TrovaClienti.h"

#include "customers/core/CustomerLists.h"
#include "shared/ui/Forms.h"

#include <QLabel>
#include <QPushButton>

ListWindowSpec CustomerListSpec(const QString &windowClass, const QString &caption, const QString &printTitle)
{
    ListWindowSpec config;
    config.windowClass = windowClass;
    config.caption = caption;
    config.fixedSize = QSize(862, 560);
    config.archive = [] { return TSchedaCliente::FileName; };
    config.recordSize = TSchedaCliente::Size;
    config.fieldSlots = CustomerLayout.fieldSlots();
    config.line = &CustomerLists::Line;
    config.handBack = [](const QString &, const QByteArray &record, qint64 number) {
        return std::optional(CustomerLists::EditorLoad(TSchedaCliente::fromRecord(record), number));
    };
    config.printQuestion = QStringLiteral("Si vuole stampare il presente elenco?");
    config.printTitle = printTitle;
    // The customer lists print in the orientation the printer has.
    return config;
}

ListWindowSpec CustomerFilteredListSpec(const QString &windowClass, const QString &title,
                                        bool (*filter)(const QByteArray &record))
{
    ListWindowSpec config = CustomerListSpec(windowClass, u' ' + title, title);
    config.filter = filter;
    return config;
}

namespace {

ListWindowSpec FinderSpec()
{
    ListWindowSpec config = CustomerListSpec(QStringLiteral("TfrmTrovaClienti"),
                                             QStringLiteral(" Trova Clienti in archivio"),
                                             QStringLiteral("Rubrica Clienti"));
    config.criteria = CustomerLists::Criteria();
    config.handBack = [](const QString &key, const QByteArray &record, qint64 number) {
        return CustomerLists::PickerHandBack(key, TSchedaCliente::fromRecord(record), number);
    };
    return config;
}

}  // namespace

TfrmTrovaClienti::TfrmTrovaClienti(QWidget *parent) : ListWindow(FinderSpec(), parent) {}

void openCustomerPicker(QWidget *opener, const QString &callerKey)
{
    Forms::showFresh<TfrmTrovaClienti>(opener, [&](TfrmTrovaClienti &picker) {
        picker.lblMemory->setText(callerKey);
    });
}

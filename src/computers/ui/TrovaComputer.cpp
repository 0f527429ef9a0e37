#include "computers/ui/TrovaComputer.h"

#include "computers/core/ComputerLists.h"

ListWindowSpec ComputerListSpec(const QString &windowClass, const QString &caption, const QString &printTitle)
{
    ListWindowSpec spec;
    spec.windowClass = windowClass;
    spec.caption = caption;
    spec.archive = [] { return TSchedaComputer::FileName; };
    spec.recordSize = TSchedaComputer::Size;
    spec.fieldSlots = ComputerLayout.fieldSlots();
    spec.line = &ComputerLists::Line;
    spec.handBack = [](const QString &, const QByteArray &record, qint64 number) {
        return std::optional(ComputerLists::EditorLoad(TSchedaComputer::fromRecord(record), number));
    };
    spec.printQuestion = QStringLiteral("Si vuole stampare il presente riepilogo?");
    spec.printTitle = printTitle;
    spec.printOrientation = PageOrientation::Landscape;
    return spec;
}

namespace {

ListWindowSpec FinderSpec()
{
    ListWindowSpec spec = ComputerListSpec(QStringLiteral("TfrmTrovaComputer"),
                                           QStringLiteral(" Trova computer in listino"),
                                           QStringLiteral("Listino computer"));
    spec.criteria = ComputerLists::Criteria();
    spec.handBack = [](const QString &key, const QByteArray &record, qint64 number) {
        return ComputerLists::PickerHandBack(key, TSchedaComputer::fromRecord(record), number);
    };
    return spec;
}

}  // namespace

TfrmTrovaComputer::TfrmTrovaComputer(QWidget *parent) : ListWindow(FinderSpec(), parent) {}

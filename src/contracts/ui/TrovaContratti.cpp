#include "contracts/ui/TrovaContratti.h"

#include "contracts/core/ContractLists.h"

ListWindowSpec ContractListSpec(const QString &windowClass, const QString &caption, const QString &printTitle)
{
    ListWindowSpec config;
    config.windowClass = windowClass;
    config.caption = caption;
    config.fixedSize = QSize(862, 560);
    config.archive = [] { return TSchedaContratto::FileName; };
    config.recordSize = TSchedaContratto::Size;
    config.fieldSlots = ContractLayout.fieldSlots();
    config.printQuestion = ContractLists::kPrintQuestion;
    config.printTitle = printTitle;
    config.printOrientation = PageOrientation::Landscape;
    config.gradient = true;
    // The find text under its two instruction lines; "Chiudi" at the left,
    // "Stampa" (in the finder's criteria, "Cerca") at the right.
    config.findUnderInstructions = true;
    config.closeOnLeft = true;
    return config;
}

namespace {

ListWindowSpec FinderSpec()
{
    ListWindowSpec config = ContractListSpec(QStringLiteral("TfrmTrovaContratti"),
                                             QStringLiteral(" Trova Contratti di Assistenza in archivio"),
                                             ContractLists::kFinderPrintTitle);
    config.line = &ContractLists::FinderLine;
    config.criteria = ContractLists::Criteria();
    // Under their three instruction lines, in two columns; the software
    // and the notes across both.
    config.criteriaUnderInstructions = true;
    config.criteriaColumns = 2;
    config.wideCriteria = {QStringLiteral("txtSoftware"), QStringLiteral("txtNote")};
    config.handBack = &ContractLists::FinderHandBack;
    return config;
}

}  // namespace

TfrmTrovaContratti::TfrmTrovaContratti(QWidget *parent) : ListWindow(FinderSpec(), parent) {}

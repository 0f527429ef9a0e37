#include "warehouse/ui/Sottoscorta.h"

#include "warehouse/core/ItemLists.h"
#include "warehouse/ui/TrovaMagazzino.h"
#include "shared/ui/Forms.h"

namespace {

ListWindowSpec UnderStockSpec()
{
    ListWindowSpec config = ItemListSpec(QStringLiteral("TfrmSottoscorta"), QStringLiteral(" Materiali in Esaurimento"),
                                         ItemLists::kUnderStockPrintTitle);
    config.line = &ItemLists::UnderStockLine;
    config.take = &ItemLists::UnderStock;
    config.skipped = ItemLists::SkippedRecords();
    // Every record whose line equals the chosen one is loaded, also one
    // above its minimum: the last stays.
    config.handBack = [](const QString &, const QByteArray &record, qint64 number) {
        return std::optional(ItemLists::EditorLoad(TSchedaArticolo::fromRecord(record), number));
    };
    return config;
}

}  // namespace

TfrmSottoscorta::TfrmSottoscorta(QWidget *parent) : ListWindow(UnderStockSpec(), parent) {}

void openUnderStockList(QWidget *opener)
{
    Forms::showFresh<TfrmSottoscorta>(opener);
}

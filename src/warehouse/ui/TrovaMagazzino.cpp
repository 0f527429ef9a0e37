/*
 * Builds the specs of the warehouse item lists and opens the warehouse finder. ItemListSpec sets
 * the archive, record layout, window size and print question every item list shares;
 * ItemFinderSpec adds the finder's criteria and line; FinderSpec adds the hand-back that turns a
 * double-clicked record into a card for the caller.
 */
#include "warehouse/ui/TrovaMagazzino.h"

#include "warehouse/core/ItemLists.h"
#include "shared/ui/Forms.h"

#include <QLabel>

ListWindowSpec ItemListSpec(const QString &windowClass, const QString &caption, const QString &printTitle)
{
    ListWindowSpec config;
    config.windowClass = windowClass;
    config.caption = caption;
    config.fixedSize = QSize(900, 600);
    config.archive = [] { return TSchedaArticolo::FileName; };
    config.recordSize = TSchedaArticolo::Size;
    config.fieldSlots = ItemLayout.fieldSlots();
    config.printQuestion = ItemLists::kPrintQuestion;
    config.printTitle = printTitle;
    // The item lists print in the orientation the printer has.
    return config;
}

ListWindowSpec ItemFinderSpec(const QString &windowClass, const QString &caption)
{
    ListWindowSpec config = ItemListSpec(windowClass, caption, ItemLists::kFinderPrintTitle);
    config.criteria = ItemLists::Criteria();
    config.line = &ItemLists::FinderLine;
    return config;
}

namespace {

ListWindowSpec FinderSpec()
{
    ListWindowSpec config =
        ItemFinderSpec(QStringLiteral("TfrmTrovaMagazzino"), QStringLiteral(" Trova articoli in magazzino"));
    // The record is decoded into a card before ItemLists decides, from the key, what to hand back.
    config.handBack = [](const QString &key, const QByteArray &record, qint64 number) {
        return ItemLists::FinderHandBack(key, TSchedaArticolo::fromRecord(record), number);
    };
    return config;
}

}  // namespace

TfrmTrovaMagazzino::TfrmTrovaMagazzino(QWidget *parent) : ListWindow(FinderSpec(), parent) {}

void openItemFinder(QWidget *opener)
{
    Forms::showFresh<TfrmTrovaMagazzino>(opener, [](TfrmTrovaMagazzino &finder) {
        // Sets the key "magazzino" in lblMemory before the finder is shown.
        finder.lblMemory->setText(QStringLiteral("magazzino"));
    });
}

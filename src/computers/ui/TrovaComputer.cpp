/*
 * Builds the specs of the three list windows over the computer archive and opens the finder.
 * ComputerListSpec holds what all three share, including a hand-back that loads the double-clicked
 * record into the editor. ComputerFilteredListSpec adds a record filter to it. FinderSpec adds the
 * search criteria and swaps in a hand-back chosen by the caller key. openComputerFinder writes
 * that key into the finder's lblMemory.
 */
#include "computers/ui/TrovaComputer.h"

#include "computers/core/ComputerLists.h"
#include "shared/ui/Forms.h"

#include <QLabel>

ListWindowSpec ComputerListSpec(const QString &windowClass, const QString &caption, const QString &printTitle)
{
    ListWindowSpec config;
    config.windowClass = windowClass;
    config.caption = caption;
    config.archive = [] { return TSchedaComputer::FileName; };
    config.recordSize = TSchedaComputer::Size;
    config.fieldSlots = ComputerLayout.fieldSlots();
    config.line = &ComputerLists::Line;
    // This hand-back ignores the caller key: every double click loads the decoded card, with its
    // record number, into the computer editor.
    config.handBack = [](const QString &, const QByteArray &record, qint64 number) {
        return std::optional(ComputerLists::EditorLoad(TSchedaComputer::fromRecord(record), number));
    };
    config.printQuestion = QStringLiteral("Si vuole stampare il presente riepilogo?");
    config.printTitle = printTitle;
    config.printOrientation = PageOrientation::Landscape;
    return config;
}

ListWindowSpec ComputerFilteredListSpec(const QString &windowClass, const QString &title,
                                        bool (*filter)(const QByteArray &record))
{
    // The caption gets a leading space and the print title does not, so "Riepilogo computer
    // disponibili subito" shows as " Riepilogo computer disponibili subito" on screen.
    ListWindowSpec config = ComputerListSpec(windowClass, u' ' + title, title);
    config.filter = filter;
    return config;
}

namespace {

ListWindowSpec FinderSpec()
{
    ListWindowSpec config = ComputerListSpec(QStringLiteral("TfrmTrovaComputer"),
                                           QStringLiteral(" Trova computer in listino"),
                                           QStringLiteral("Listino computer"));
    config.criteria = ComputerLists::Criteria();
    // Replaces the shared hand-back: here the key decides where the card goes, and for an unknown
    // key PickerHandBack gives nothing back.
    config.handBack = [](const QString &key, const QByteArray &record, qint64 number) {
        return ComputerLists::PickerHandBack(key, TSchedaComputer::fromRecord(record), number);
    };
    return config;
}

}  // namespace

TfrmTrovaComputer::TfrmTrovaComputer(QWidget *parent) : ListWindow(FinderSpec(), parent) {}

void openComputerFinder(QWidget *opener, const QString &callerKey)
{
    Forms::showFresh<TfrmTrovaComputer>(opener, [&](TfrmTrovaComputer &finder) {
        // The caller key travels as the text of the finder's lblMemory.
        finder.lblMemory->setText(callerKey);
    });
}

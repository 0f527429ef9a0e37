#include "shared/ui/CardPrint.h"

#include "shared/core/ListPrintLayout.h"
#include "shared/ui/Messages.h"

const QString CardPrint::Question = QStringLiteral("Si vuole stampare la presente scheda?");
const QString CardPrint::PrintFailed = QStringLiteral(
    "Attenzione: il sistema non permette di stampare.\n\r\n\r"
    "Accertarsi che la stampante sia collegata e funzioni correttamente.");

void CardPrint::printWithCopies(QWidget *parent, const QString &question, PageOrientation orientation,
                                const DrawJob &drawJob)
{
    if (!Messages::confirm(question))
        return;
    const std::optional<QString> answer = Messages::inputQuery(
        QStringLiteral("Numero copie da stampare"), QStringLiteral("Copie:"), QStringLiteral("1"));
    if (!answer)
        return;
    const std::optional<int> copies =
        PrintService::printDialog(parent, PrintLayout::CopiesFromAnswer(*answer));
    if (!copies)
        return;
    // A printer that cannot take the job would otherwise leave the user
    // waiting for pages that never come.
    if (!PrintService::print(*copies, orientation, drawJob))
        Messages::warning(PrintFailed);
}

void CardPrint::printCard(QWidget *editor, const QString &title, const QList<CardLine> &lines)
{
    // The printer is shared by the whole program: a list printed across the
    // page just before must not turn the card.
    printWithCopies(editor, Question, PageOrientation::Portrait, [&](Canvas &canvas) {
        DrawCardPrint(canvas, {title, lines, PrintLayout::PrintedOnLine()});
    });
}

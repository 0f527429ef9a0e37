/*
 * Converts a CellPart caption from UTF-8 to Windows-1252 once, at construction, and supplies the
 * Italian texts of the question before an export, the question after it and the failure notice.
 */
#include "shared/core/SpreadsheetExport.h"

#include "shared/core/Win1252.h"

CellPart::CellPart(const char *utf8Caption)
    : caption(Win1252::encode(QString::fromUtf8(utf8Caption)))
{
}

// ---------------------------------------------------------------- texts

namespace ExportTexts {

QString confirmExport()
{
    // Each "\r\n\r\n" leaves a blank line between the two sentences of the message.
    return QStringLiteral(
        "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero "
        "di schede presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?");
}

QString confirmOpen()
{
    return QStringLiteral(
        "Le schede in archivio sono state esportate con successo.\r\n\r\n"
        "Si vuole aprire il file di Excel?");
}

QString failure()
{
    return QStringLiteral(
        "Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
        "Accertarsi che il file di Excel non sia già aperto.");
}

}  // namespace ExportTexts

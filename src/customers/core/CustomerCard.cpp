/*
 * Builds the lines of the printed customer card from the editor's controls, read by name through
 * the function the caller passes.
 */
#include "customers/core/CustomerCard.h"

#include "shared/core/TextFunctions.h"

namespace CustomerCard {

// Returns the lines in print order. The textOf function is called once per part, including once
// for each part of the combined lines.
QList<CardLine> CardLines(const std::function<QString(const QString &control)> &textOf)
{
    // Each value is trimmed, but an empty value still keeps the fixed separators around it in the
    // combined lines.
    const auto value = [&](const char *control) { return Trim(textOf(QString::fromLatin1(control))); };
    // For example, an address with only the town Roma reads " -  Roma ", a missing credit card
    // reads "N.  - Scadenza: ", and empty hardware reads "CPU:   RAM:   HD: ".
    return {
        {QStringLiteral("Codice Cliente:"), value("txtCodCliente")},
        {QStringLiteral("Cognome e nome Cliente:"), value("txtCliente")},
        {QStringLiteral("Recapito preferenziale:"), value("txtRecapito")},
        {QStringLiteral("Indirizzo:"), value("txtVia") + QStringLiteral(" - ") + value("txtCap")
                                           + QLatin1Char(' ') + value("txtCitta") + QLatin1Char(' ')
                                           + value("txtProv")},
        {QStringLiteral("Zona di appartenenza:"), value("txtZona")},
        {QStringLiteral("Tel. casa:"), value("txtTelCasa")},
        {QStringLiteral("Tel. ufficio:"), value("txtTelUff")},
        {QStringLiteral("Tel. cellulare:"), value("txtTelCel")},
        {QStringLiteral("Fax:"), value("txtFax")},
        {QStringLiteral("E-mail:"), value("txtEmail")},
        {QStringLiteral("Codice fiscale:"), value("txtCodFisc")},
        {QStringLiteral("Carta di credito:"),
         QStringLiteral("N. ") + value("txtCarta") + QStringLiteral(" - Scadenza: ") + value("txtScadeCarta")},
        {QStringLiteral("Partita IVA:"), value("txtPartitaIva")},
        {QStringLiteral("IBAN:"), value("txtIban")},
        {QStringLiteral("Codice articolo:"), value("txtCodice")},
        {QStringLiteral("Marca e modello:"), value("txtMarca")},
        {QStringLiteral("Sistema operativo:"), value("txtOS")},
        {QStringLiteral("Hardware:"), QStringLiteral("CPU: ") + value("txtProcessore") + QStringLiteral("  RAM: ")
                                          + value("txtRAM") + QStringLiteral("  HD: ") + value("txtDisco")},
        {QStringLiteral("Questioni in sospeso:"), value("txtQuestioni")},
        {QStringLiteral("Note:"), value("txtNote")},
    };
}

}  // namespace CustomerCard

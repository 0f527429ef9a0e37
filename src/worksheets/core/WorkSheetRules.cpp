/*
 * Holds the rules of the work sheet editor: the 39 entries with their caption, length, input kind
 * and panel; the panel names; the status choices; the numbering start; the next number; and the
 * checks run before saving. StartText reads the start from the settings, with "1" when it is
 * blank. NewNumber adds the record count to that start. FirstFailedRule runs SaveRules in order
 * and returns the first rule that rejects its control's text.
 */
#include "worksheets/core/WorkSheetRules.h"

#include "shared/core/ArchiveError.h"
#include "shared/core/Numbering.h"
#include "shared/core/RecordEditorRules.h"
#include "shared/core/TextFunctions.h"

#include <limits>

namespace WorkSheetRules {

namespace {

const QString kNumberMissing = QStringLiteral(
    "Attenzione: per salvare la scheda è necessario indicare il numero della Scheda di Lavoro.");
const QString kDateMissing =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data di emissione.");
const QString kCustomerMissing =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del Cliente.");

// Text made only of blanks counts as not filled.
bool Filled(const QString &text)
{
    return !Trim(text).isEmpty();
}

// The whole number a text holds: trimmed, an optional sign, then digits
// only; nothing for anything else or a number beyond 64 bits.
std::optional<qint64> WholeNumber(const QString &text)
{
    // Worked: " +42 " gives 42 and "-7" gives -7, while "", "-" and "4a" give nothing.
    const QString trimmed = Trim(text);
    qsizetype i = 0;
    bool negative = false;
    if (i < trimmed.size() && (trimmed[i] == u'+' || trimmed[i] == u'-'))
        negative = trimmed[i++] == u'-';
    // Reached with nothing to read when the text is empty or holds only a sign.
    if (i == trimmed.size())
        return std::nullopt;
    qint64 value = 0;
    for (; i < trimmed.size(); ++i) {
        const char16_t c = trimmed[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const int digit = c - u'0';
        // Rejects a digit that would go past the 64-bit maximum. Worked: with value
        // 922337203685477580, digit 7 still fits and gives the maximum, but digit 8 fails, since
        // (max − 8) / 10 is 922337203685477579. So the most negative 64-bit number is also
        // rejected.
        if (value > (std::numeric_limits<qint64>::max() - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

}  // namespace

// Each entry gives the control, its caption, its maximum length, its input kind and its panel. The
// two check boxes have length 0.
const std::array<EditorEntry, 39> &EditorEntries()
{
    using enum Input;
    using enum Panel;
    static const std::array<EditorEntry, 39> entries{{
        {"txtDitta", "Ditta emittente:", 50, Plain, Ditta},
        {"txtViaDitta", "Via e numero civico:", 50, Plain, Ditta},
        {"txtCapDitta", "CAP:", 12, Plain, Ditta},
        {"txtCittaDitta", "Città:", 50, Plain, Ditta},
        {"txtProvDitta", "Prov.", 2, Province, Ditta},
        {"txtIvaDitta", "Partita IVA:", 11, Digits, Ditta},
        {"txtCodFiscDitta", "Codice fiscale:", 16, TaxCode, Ditta},
        {"txtLibero01", "Campo libero 1:", 50, Plain, Ditta},
        {"txtLibero02", "Campo libero 2:", 50, Plain, Ditta},
        {"txtCliente", "Cognome e nome o ragione sociale Cliente:", 50, Plain, Cliente},
        {"txtViaCliente", "Via e numero civico:", 50, Plain, Cliente},
        {"txtCapCliente", "CAP:", 12, Plain, Cliente},
        {"txtCittaCliente", "Città:", 50, Plain, Cliente},
        {"txtProvCliente", "Prov.", 2, Province, Cliente},
        {"txtIvaCliente", "Partita IVA:", 11, Digits, Cliente},
        {"txtCodFiscCliente", "Codice fiscale:", 16, TaxCode, Cliente},
        {"txtRecapito", "Recapito tel.", 50, Plain, Cliente},
        {"txtEmail", "E-mail:", 50, Email, Cliente},
        {"txtNumScheda", "Scheda Lavoro n.", 30, Centred, NumScheda},
        {"txtData", "Data emissione:", 20, Plain, NumScheda},
        {"txtPagamento", "Pagamento:", 50, Plain, NumScheda},
        {"txtStato", "Stato lavori:", 50, Status, NumScheda},
        {"txtFattura", "Estremi ricevuta o fattura:", 50, Plain, NumScheda},
        {"txtCodice", "Codice articolo:", 30, Plain, Riparazione},
        {"txtMarca", "Marca e modello:", 50, Plain, Riparazione},
        {"txtOS", "Sistema operativo:", 50, Plain, Riparazione},
        {"txtProcessore", "Processore:", 50, Plain, Riparazione},
        {"txtRAM", "RAM:", 50, Plain, Riparazione},
        {"txtDisco", "Disco rigido:", 50, Plain, Riparazione},
        {"txtAccessori", "Accessori:", 250, Plain, Riparazione},
        {"txtGuasto", "Guasto da riparare:", 250, Plain, Riparazione},
        {"txtDati", "Dati da salvare:", 250, Plain, Riparazione},
        {"txtSoftware", "Software da reinstallare:", 250, Plain, Riparazione},
        {"txtPassword", "Password all'accensione:", 50, Plain, Riparazione},
        {"txtIntervento", "Intervento tecnico eseguito:", 250, Plain, Riparazione},
        {"txtOre", "Ore occorrenti:", 50, Plain, Riparazione},
        {"txtRicambi", "Ricambi sostituiti:", 250, Plain, Riparazione},
        {"chkGaranzia", "In garanzia", 0, CheckBox, Riparazione},
        {"chkSaldato", "Saldato", 0, CheckBox, Riparazione},
    }};
    return entries;
}

QString PanelName(Panel panel)
{
    switch (panel) {
    case Panel::Ditta:
        return QStringLiteral("panDitta");
    case Panel::Cliente:
        return QStringLiteral("panCliente");
    case Panel::NumScheda:
        return QStringLiteral("panNumScheda");
    case Panel::Riparazione:
        return QStringLiteral("panRiparazione");
    }
    // Reached only for a value outside the four cases, and gives an empty name.
    return {};
}

const QStringList &StatusChoices()
{
    static const QStringList choices{QStringLiteral("In attesa"), QStringLiteral("In riparazione"),
                                     QStringLiteral("Non riparabile"), QStringLiteral("Riparato")};
    return choices;
}

QString StartText(const IniFile &settings)
{
    // A blank or missing start becomes "1". Any other start is returned untrimmed, because
    // WholeNumber trims it later.
    const QString start = settings.value(NumberingSection, Numbering::StartKey);
    return Trim(start).isEmpty() ? QStringLiteral("1") : start;
}

// Worked: start "1" with 0 records gives "1", and start "100" with 4 records gives "104".
QString NewNumber(const QString &start, qint64 records)
{
    const std::optional<qint64> first = WholeNumber(start);
    qint64 number = 0;
    // Throws for a start that is not a whole number, for a negative count, and for a sum beyond 64
    // bits. __builtin_add_overflow is a GCC and Clang builtin that reports the overflow.
    if (!first || records < 0 || __builtin_add_overflow(*first, records, &number))
        throw ArchiveError(QStringLiteral("The work sheet numbering starts at \"%1\", no whole number")
                               .arg(start));
    return QString::number(number);
}

const QList<SaveRule> &SaveRules()
{
    // The rules run in this order. An empty date gets the missing-date message before the date is
    // checked as a date.
    static const QList<SaveRule> rules{
        {QStringLiteral("txtNumScheda"), kNumberMissing, &Filled},
        {QStringLiteral("txtData"), kDateMissing, &Filled},
        {QStringLiteral("txtData"), RecordEditorRules::kDateInvalid, [](const QString &text) { return IsDate(text); }},
        {QStringLiteral("txtCliente"), kCustomerMissing, &Filled},
    };
    return rules;
}

// Calls textOf once per rule, so txtData is asked for twice. Returns a copy of the first failing
// rule, or nothing when every rule accepts its text.
std::optional<SaveRule> FirstFailedRule(const std::function<QString(const QString &control)> &textOf)
{
    for (const SaveRule &rule : SaveRules()) {
        if (!rule.accepts(textOf(rule.control)))
            return rule;
    }
    return std::nullopt;
}

}  // namespace WorkSheetRules

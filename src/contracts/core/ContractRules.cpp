#include "contracts/core/ContractRules.h"

#include "shared/core/Clock.h"
#include "shared/core/RecordLayout.h"
#include "shared/core/TextFunctions.h"

namespace ContractRules {

namespace {

const QString kOre = QStringLiteral("txtOre");
const QString kLavorate = QStringLiteral("txtLavorate");
const QString kRimanenti = QStringLiteral("txtRimanenti");
const QString kData = QStringLiteral("txtData");
const QString kScadenza = QStringLiteral("txtScadenza");

bool Filled(const QString &text)
{
    return !Trim(text).isEmpty();
}

bool ReadsAsDate(const QString &text)
{
    return IsDate(text);
}

// The text of a control after "Calcola" has written into it.
QString TextAfter(const QList<ControlWrite> &writes, const TextOf &textOf, const QString &control)
{
    for (qsizetype i = writes.size() - 1; i >= 0; --i) {
        if (writes[i].control == control)
            return writes[i].text;
    }
    return textOf(control);
}

}  // namespace

HoursLeft CountHours(const TextOf &textOf)
{
    HoursLeft result;
    for (const QString &control : {kOre, kLavorate, kRimanenti}) {
        if (!Filled(textOf(control)))
            result.writes.append({control, QStringLiteral("0")});
    }
    const std::optional<double> bought = TextToNumber(TextAfter(result.writes, textOf, kOre));
    const std::optional<double> used = TextToNumber(TextAfter(result.writes, textOf, kLavorate));
    if (!bought) {
        result.failed = kOre;
        return result;
    }
    if (!used) {
        result.failed = kLavorate;
        return result;
    }
    result.writes.append({kRimanenti, NumberToText(*bought - *used)});
    return result;
}

const QList<SaveCheck> &SaveChecks()
{
    static const QList<SaveCheck> checks = {
        {QStringLiteral("txtLuogo"),
         QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il luogo della stipula del "
                        "contratto."),
         Filled},
        {QStringLiteral("txtCliente"),
         QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome o la ragione "
                        "sociale del Cliente."),
         Filled},
        {QStringLiteral("txtDitta"),
         QStringLiteral("Attenzione: per salvare la scheda è necessario indicare i dati della Ditta "
                        "proponente."),
         Filled},
        {kData,
         QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data della stipula del "
                        "contratto."),
         Filled},
        {kData, kDateInvalid, ReadsAsDate},
        {kScadenza,
         QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data di scadenza del "
                        "contratto."),
         Filled},
        {kScadenza, kDateInvalid, ReadsAsDate},
    };
    return checks;
}

std::optional<SaveCheck> FirstFailedCheck(const TextOf &textOf)
{
    for (const SaveCheck &check : SaveChecks()) {
        if (!check.accepts(textOf(check.control)))
            return check;
    }
    return std::nullopt;
}

std::optional<QString> PeriodNotice(const QString &data, const QString &scadenza)
{
    const int year = Clock::today().year();
    const std::optional<QDate> signing = TextToDate(data, year);
    const std::optional<QDate> expiry = TextToDate(scadenza, year);
    if (!signing || !expiry || *signing <= *expiry)
        return std::nullopt;
    return QStringLiteral("Attenzione: la data di scadenza del contratto (") + Trim(scadenza)
           + QStringLiteral(") non può essere anteriore a quella della stipula (") + Trim(data)
           + QStringLiteral(").\n\r\n\rPer poter salvare il Contratto di Assistenza è necessario indicare un "
                            "intervallo di tempo valido.");
}

QString CompletedDate(const QString &text)
{
    const std::optional<QDate> date = TextToDate(text, Clock::today().year());
    // A date the program reads has one separator only when it was written
    // as a day and a month.
    if (!date || text.count(u'/') != 1)
        return text;
    return Trim(text) + QLatin1Char('/') + QStringLiteral("%1").arg(date->year(), 4, 10, QLatin1Char('0'));
}

SavePlan PlanSave(const TextOf &textOf)
{
    SavePlan plan;
    const HoursLeft hours = CountHours(textOf);
    plan.writes = hours.writes;
    if (!hours.counted()) {
        plan.kind = SavePlan::Kind::Refused;
        plan.message = kHoursNotANumber;
        plan.focus = hours.failed;
        return plan;
    }
    const TextOf shown = [&](const QString &control) { return TextAfter(plan.writes, textOf, control); };
    if (const std::optional<SaveCheck> failed = FirstFailedCheck(shown)) {
        plan.kind = SavePlan::Kind::Refused;
        plan.message = failed->warning;
        plan.focus = failed->control;
        return plan;
    }
    if (const std::optional<QString> notice = PeriodNotice(shown(kData), shown(kScadenza))) {
        plan.kind = SavePlan::Kind::Notice;
        plan.message = *notice;
        return plan;
    }
    for (const QString &control : {kData, kScadenza}) {
        const QString typed = shown(control);
        const QString completed = CompletedDate(typed);
        if (completed != typed)
            plan.writes.append({control, completed});
    }
    plan.kind = SavePlan::Kind::Store;
    return plan;
}

TSchedaContratto CardOf(const TextOf &textOf)
{
    TSchedaContratto card;
    const QStringList &controls = ContractEditorControls();
    for (std::size_t i = 0; i < ContractFields.size(); ++i)
        card.*(ContractFields[i].member) = textOf(controls[qsizetype(i)]);
    card.Archivia = YesNo::text(Trim(card.Archivia) == YesNo::Si);
    return card;
}

QList<ControlWrite> NewCard()
{
    QList<ControlWrite> writes;
    TSchedaContratto card;
    card.Data = Clock::todayText();
    card.Ore = card.Lavorate = card.Rimanenti = QStringLiteral("0");
    card.Corrispettivo = QStringLiteral("0,00");
    card.Archivia = YesNo::No;
    const QStringList &controls = ContractEditorControls();
    const QStringList kept = Defaults().controls();
    for (std::size_t i = 0; i < ContractFields.size(); ++i) {
        if (!kept.contains(controls[qsizetype(i)]))
            writes.append({controls[qsizetype(i)], card.*(ContractFields[i].member)});
    }
    writes.append({QStringLiteral("lblPosizione"), QString()});
    return writes;
}

QList<ControlWrite> DuplicateCard(const TextOf &textOf)
{
    QList<ControlWrite> writes = {
        {kData, QString()},
        {kScadenza, QString()},
        {kLavorate, QStringLiteral("0")},
        {kRimanenti, Trim(textOf(kOre))},
        {QStringLiteral("chkArchivia"), YesNo::No},
    };
    for (const QString &label : ContractAttachmentLabels())
        writes.append({label, QString()});
    writes.append({QStringLiteral("lblPosizione"), QString()});
    return writes;
}

const ShopDefaultsTable &Defaults()
{
    static const ShopDefaultsTable table{QStringLiteral("Contratti Assistenza"),
                                         {{QStringLiteral("Nome Ditta"), QStringLiteral("txtDitta")},
                                          {QStringLiteral("Luogo Stipula"), QStringLiteral("txtLuogo")}}};
    return table;
}

}  // namespace ContractRules

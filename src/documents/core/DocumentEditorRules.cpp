#include "documents/core/DocumentEditorRules.h"

#include "documents/core/DocumentCalculation.h"
#include "documents/core/SchedaDocumento.h"
#include "shared/core/Numbering.h"
#include "shared/core/RecordLayout.h"
#include "shared/core/ShopDefaults.h"
#include "shared/core/TextFunctions.h"

#include <limits>
#include <string>

using namespace Qt::StringLiterals;

namespace DocumentEditorRules {

// --- New ---------------------------------------------------------------------

NumberingLabels ReadNumbering(const IniFile &settings, TTipoDocumento kind)
{
    const QString &section = KindValues(kind).numberingSection;
    NumberingLabels labels{settings.value(section, Numbering::StartKey),
                           settings.value(section, Numbering::YearKey)};
    if (Trim(labels.inizio).isEmpty())
        labels.inizio = u"1"_s;
    return labels;
}

std::optional<QString> NewNumber(const NumberingLabels &labels, std::int64_t records,
                                 const QString &archiveYear)
{
    // A whole number, with its sign if any: "10", "+10", "-3"; not "10,0",
    // "1E2" or "dieci".
    const QString start = Trim(labels.inizio);
    const bool signed_ = start.startsWith(u'+') || start.startsWith(u'-');
    const QString digits = signed_ ? start.mid(1) : start;
    if (digits.isEmpty() || !IsStrANumber(digits))
        return std::nullopt;
    bool ok = false;
    const qlonglong first = start.toLongLong(&ok);  // locale-independent
    if (!ok || (records > 0 && first > std::numeric_limits<qlonglong>::max() - records))
        return std::nullopt;

    QString number = QString::fromStdString(std::to_string(first + records));
    if (Trim(labels.solare) == YesNo::Si)
        number += u'/' + Trim(archiveYear);
    return number;
}

// --- Save --------------------------------------------------------------------

std::vector<DocumentSaveCheck> SaveChecks(TTipoDocumento kind)
{
    const DocumentKindValues &values = KindValues(kind);
    const QString data = u"txtData"_s;
    return {
        {u"txtCliente"_s, kCustomerRequired, {}},
        {u"txtNumFatt"_s, values.numberRequired, {}},
        {data, values.dateRequired, {}},
        {data, kDateInvalid, [](const QString &text) { return IsDate(text); }},
    };
}

std::optional<Refusal> FirstRefusal(TTipoDocumento kind,
                                    const std::function<QString(const QString &control)> &textOf)
{
    for (const DocumentSaveCheck &check : SaveChecks(kind)) {
        const QString text = textOf(check.control);
        const bool passes = check.accepts ? check.accepts(text) : !Trim(text).isEmpty();
        if (!passes)
            return Refusal{check.control, check.warning};
    }
    return std::nullopt;
}

// --- a new document ----------------------------------------------------------

const NewDocumentClearing &NewDocument()
{
    static const NewDocumentClearing clearing = [] {
        NewDocumentClearing c;
        c.emptied = {u"txtNumFatt"_s,      u"txtData"_s,         u"txtCliente"_s,     u"txtViaCliente"_s,
                     u"txtCapCliente"_s,   u"txtCittaCliente"_s, u"txtProvCliente"_s, u"txtIvaCliente"_s,
                     u"txtCodFiscCliente"_s, u"txtRiferimenti"_s, u"txtNote"_s,        u"memCodice"_s,
                     u"memMarca"_s,        u"memOS"_s,           u"memProcessore"_s,  u"memRAM"_s,
                     u"memDisco"_s};
        for (const QString &stem : {u"txtQuant"_s, u"txtCodice"_s, u"txtDesc"_s, u"txtPrezzo"_s,
                                   u"txtPercSconto"_s, u"txtImporto"_s}) {
            for (int row = 1; row <= kDocumentRows; ++row)
                c.emptied.append(DocumentRowControl(stem, row));
        }
        for (const QString &total : DocumentCalculation::TotalControls())
            c.emptied.append(total);
        for (int row = 1; row <= kDocumentRows; ++row)
            c.unticked.append(DocumentRowControl(u"chkEs"_s, row));
        c.unticked.append(u"chkSaldata"_s);
        c.kept = Issuer::DocumentDefaults().controls();
        return c;
    }();
    return clearing;
}

}  // namespace DocumentEditorRules

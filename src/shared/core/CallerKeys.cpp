#include "shared/core/CallerKeys.h"

#include "shared/core/TextFunctions.h"

namespace CallerKeys {

std::optional<QString> TargetFor(const QList<Caller> &callers, const QString &key)
{
    const QString trimmed = Trim(key);
    for (const Caller &caller : callers) {
        if (caller.key == trimmed)
            return caller.target;
    }
    return std::nullopt;
}

const QList<Caller> &AttachmentCallers()
{
    static const QList<Caller> callers{
        {QStringLiteral("computer"), QStringLiteral("frmComputer")},
        {QStringLiteral("magazzino"), QStringLiteral("frmMagazzino")},
        {QStringLiteral("anagrafica"), QStringLiteral("frmAnagrafica")},
        {QStringLiteral("contratti"), QStringLiteral("frmContratti")},
    };
    return callers;
}

const QList<Caller> &ComputerDataCallers()
{
    static const QList<Caller> callers{
        {QStringLiteral("preventivi"), QStringLiteral("frmPreventivi")},
        {QStringLiteral("ricevute"), QStringLiteral("frmRicevute")},
        {QStringLiteral("fatture"), QStringLiteral("frmFatture")},
    };
    return callers;
}

const QList<Caller> &NumberingCallers()
{
    static const QList<Caller> callers{
        {QStringLiteral("fatture"), QStringLiteral("Numerazione Fatture")},
        {QStringLiteral("ricevute"), QStringLiteral("Numerazione Ricevute")},
        {QStringLiteral("preventivi"), QStringLiteral("Numerazione Preventivi")},
    };
    return callers;
}

QString RowControl(const QString &stem, int row)
{
    return stem + QStringLiteral("%1").arg(row + 1, 2, 10, QLatin1Char('0'));
}

std::optional<ListLines::HandBack> AttachmentsHandBack(const QString &key, const Attachments &attachments)
{
    const std::optional<QString> window = TargetFor(AttachmentCallers(), key);
    if (!window)
        return std::nullopt;
    ListLines::HandBack result{*window, {}};
    for (int row = 0; row < AttachmentRows; ++row)
        result.writes.append({RowControl(QStringLiteral("lblFile"), row), Trim(attachments[row].path)});
    for (int row = 0; row < AttachmentRows; ++row)
        result.writes.append({RowControl(QStringLiteral("lblDesc"), row), Trim(attachments[row].description)});
    return result;
}

const std::array<ComputerDataField, ComputerDataCount> &ComputerDataFields()
{
    static const std::array<ComputerDataField, ComputerDataCount> fields{{
        {QStringLiteral("txtCodice"), QStringLiteral("Codice articolo:"), 30, QStringLiteral("memCodice")},
        {QStringLiteral("txtMarca"), QStringLiteral("Marca e modello:"), 50, QStringLiteral("memMarca")},
        {QStringLiteral("txtOS"), QStringLiteral("Sistema operativo:"), 50, QStringLiteral("memOS")},
        {QStringLiteral("txtProcessore"), QStringLiteral("Processore:"), 50, QStringLiteral("memProcessore")},
        {QStringLiteral("txtRAM"), QStringLiteral("RAM:"), 50, QStringLiteral("memRAM")},
        {QStringLiteral("txtDisco"), QStringLiteral("Disco rigido:"), 50, QStringLiteral("memDisco")},
    }};
    return fields;
}

std::optional<ListLines::HandBack> ComputerDataHandBack(const QString &key, const ComputerData &data)
{
    const std::optional<QString> window = TargetFor(ComputerDataCallers(), key);
    if (!window)
        return std::nullopt;
    ListLines::HandBack result{*window, {}};
    for (int i = 0; i < ComputerDataCount; ++i)
        result.writes.append({ComputerDataFields()[i].callerLabel, Trim(data[i])});
    return result;
}

}  // namespace CallerKeys

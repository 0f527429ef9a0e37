#pragma once

#include "customers/core/SchedaCliente.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <string_view>

// Customer cards for the tests of the customer lists, the picker and the
// export.
namespace CustomerCards {

// A card with every field filled, as the editor would store it.
inline TSchedaCliente Full()
{
    TSchedaCliente c;
    c.CodCliente = QStringLiteral("CL-0042");
    c.Cliente = QStringLiteral("Rossi Mario");
    c.Recapito = QStringLiteral("cellulare");
    c.Via = QStringLiteral("Via Roma 1");
    c.Cap = QStringLiteral("00100");
    c.Citta = QStringLiteral("Roma");
    c.Prov = QStringLiteral("RM");
    c.Zona = QStringLiteral("Centro");
    c.TelCasa = QStringLiteral("06 1234567");
    c.TelUff = QStringLiteral("06 7654321");
    c.TelCel = QStringLiteral("333 1234567");
    c.Fax = QStringLiteral("06 1111111");
    c.Email = QStringLiteral("mario.rossi@example.it");
    c.CodFisc = QStringLiteral("RSSMRA80A01H501U");
    c.Carta = QStringLiteral("4111111111111111");
    c.ScadeCarta = QStringLiteral("12/2027");
    c.PartitaIva = QStringLiteral("01234567890");
    c.Iban = QStringLiteral("IT60X0542811101000000123456");
    c.Codice = QStringLiteral("NB-001");
    c.Marca = QStringLiteral("Lumina Aria 14");
    c.OS = QStringLiteral("Linux");
    c.Processore = QStringLiteral("8 core");
    c.RAM = QStringLiteral("16 GB");
    c.Disco = QStringLiteral("SSD 1 TB");
    c.Questioni = QStringLiteral("Preventivo da rivedere");
    c.Note = QStringLiteral("Cliente dal 2019");
    c.Ricontatta = QStringLiteral("Sì");
    c.Pubblicita = QStringLiteral("No");
    c.File01 = QStringLiteral("/allegati/contratto.pdf");
    c.File02 = QStringLiteral("/allegati/fattura.pdf");
    c.File03 = QStringLiteral("/allegati/foto.jpg");
    c.Desc01 = QStringLiteral("Contratto");
    c.Desc02 = QStringLiteral("Fattura");
    c.Desc03 = QStringLiteral("Foto");
    return c;
}

// A card of which the list line shows the code, the name, the preferred
// contact and the article code; both marks "No".
inline TSchedaCliente Listed(const QString &code, const QString &name, const QString &contact = {},
                             const QString &article = {})
{
    TSchedaCliente c;
    c.CodCliente = code;
    c.Cliente = name;
    c.Recapito = contact;
    c.Codice = article;
    c.Ricontatta = c.Pubblicita = QStringLiteral("No");
    return c;
}

inline QByteArray Archive(const QList<TSchedaCliente> &cards)
{
    QByteArray bytes;
    for (const TSchedaCliente &card : cards)
        bytes += card.toRecord();
    return bytes;
}

// Writes the bytes of one field of a record as they are, untrimmed, as
// another program could have left them.
inline void PutRawField(QByteArray &record, std::string_view field, const QByteArray &bytes)
{
    std::size_t index = 0;
    while (std::string_view(CustomerFields[index].name) != field)
        ++index;
    const FieldSlot slot = CustomerLayout.slot(index);
    record[slot.offset] = char(bytes.size());
    record.replace(slot.offset + 1, bytes.size(), bytes);
}

}  // namespace CustomerCards

#include "customers/core/SchedaCliente.h"

TSchedaCliente TSchedaCliente::blankCard()
{
    TSchedaCliente card;
    card.CodCliente = BlankCode;
    card.Note = BlankNote;
    card.Ricontatta = YesNo::No;
    card.Pubblicita = YesNo::No;
    return card;
}

TSchedaCliente TSchedaCliente::fromRecord(const QByteArray &record)
{
    return DecodeCard(CustomerFields, CustomerLayout, record);
}

QByteArray TSchedaCliente::toRecord() const
{
    return EncodeCard(CustomerFields, CustomerLayout, *this);
}

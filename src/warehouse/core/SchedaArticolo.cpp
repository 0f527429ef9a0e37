#include "warehouse/core/SchedaArticolo.h"

TSchedaArticolo TSchedaArticolo::blank()
{
    TSchedaArticolo card;
    card.Costo = card.Valore = card.Prezzo = card.Prezzo_con_Iva = QStringLiteral("0,00");
    card.PercIva = card.Giacenza = card.Sottoscorta = QStringLiteral("0");
    return card;
}

TSchedaArticolo TSchedaArticolo::blankCard()
{
    TSchedaArticolo card = blank();
    card.Codice = BlankCode;
    card.Note = BlankNote;
    return card;
}

TSchedaArticolo TSchedaArticolo::fromRecord(const QByteArray &record)
{
    return DecodeCard(ItemFields, ItemLayout, record);
}

QByteArray TSchedaArticolo::toRecord() const
{
    return EncodeCard(ItemFields, ItemLayout, *this);
}

const QStringList &ItemEditorControls()
{
    static const QStringList controls = [] {
        constexpr int firstHidden = ItemField("File01");
        QStringList names;
        for (int i = 0; i < int(ItemFields.size()); ++i)
            names.append((i < firstHidden ? QStringLiteral("txt") : QStringLiteral("lbl"))
                         + QString::fromLatin1(ItemFields[std::size_t(i)].name));
        return names;
    }();
    return controls;
}

#pragma once

#include "warehouse/core/SchedaArticolo.h"
#include "shared/ui/Forms.h"

#include <QByteArray>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QString>

// Items and archives for the tests of the warehouse windows.
namespace ItemCards {

// An item as the editor stores it: the number fields of a new card, the
// code, make, model and the prices, stock and cost given.
inline TSchedaArticolo Item(const QString &code, const QString &make, const QString &model,
                            const QString &stock = QStringLiteral("0"), const QString &minimum = QStringLiteral("0"))
{
    TSchedaArticolo item = TSchedaArticolo::blank();
    item.Codice = code;
    item.Marca = make;
    item.Modello = model;
    item.Giacenza = stock;
    item.Sottoscorta = minimum;
    return item;
}

// Every field filled, the folder too.
inline TSchedaArticolo Full()
{
    TSchedaArticolo item = Item("ART-042", "HP", "LaserJet 1020", "5", "2");
    item.Tipologia = "Stampanti";
    item.Accessori = "Cavo USB";
    item.Descrizione = "Stampante laser monocromatica";
    item.Fornitore = "Ingrosso Srl";
    item.Recapiti = "0543 123456";
    item.Data = "12/03/2024";
    item.Costo = "61,50";
    item.Valore = "307,50";
    item.Documento = "Fattura 12/2024";
    item.Ordine = "Telefono";
    item.Prezzo = "100,00";
    item.PercIva = "22";
    item.Prezzo_con_Iva = "122,00";
    item.Collocazione = "Scaffale B";
    item.Note = "Toner compatibile";
    item.File01 = "/doc/manuale.pdf";
    item.Desc01 = "Manuale";
    item.Cartella = "/foto/articoli";
    item.CartellaDesc = "Foto";
    return item;
}

inline QByteArray Archive(const QList<TSchedaArticolo> &items)
{
    QByteArray bytes;
    for (const TSchedaArticolo &item : items)
        bytes += item.toRecord();
    return bytes;
}

// The warehouse editor with a control for every field of the card and its
// lblPosizione, whatever holds its place: what a list loads a card into.
inline void GiveEditorEveryControl(QWidget &editor)
{
    QStringList names = ItemEditorControls();
    names << QStringLiteral("lblPosizione");
    for (const QString &name : names) {
        if (Forms::control(u"frmMagazzino", name))
            continue;
        QWidget *control = name.startsWith(u"txt") ? static_cast<QWidget *>(new QLineEdit(&editor))
                                                   : static_cast<QWidget *>(new QLabel(&editor));
        control->setObjectName(name);
    }
}

}  // namespace ItemCards

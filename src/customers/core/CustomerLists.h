#pragma once

#include "customers/core/SchedaCliente.h"
#include "shared/core/ListLines.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The tables of the three list windows over Clienti.pro: the customer finder
// and picker, the customers to call back and those who accept advertising.
namespace CustomerLists {

using ListLines::ControlWrite;
using ListLines::CriterionField;
using ListLines::HandBack;

// The finder's ten criteria in the order of their Enter chain.
const QList<CriterionField> &Criteria();

// One stored field of a record of Clienti.pro, trimmed, by its index.
QString Field(const QByteArray &record, int field);

// The line of one card: the customer code (25), two blanks, the name (35),
// two blanks, the preferred contact (20), then "  Cod. art. " and the
// article code of the customer's computer. Only the fields of the line are
// decoded, so long archives list quickly.
QString Line(const QByteArray &record);

// The filters of the two lists: the mark is "Sì". A card whose mark holds
// anything else (empty, zero bytes) is in neither list.
bool ToCallBack(const QByteArray &record);
bool AcceptsAdvertising(const QByteArray &record);

// The control of the customer editor that shows a field: the text fields
// "txt" + name, the marks chkRicontatta and chkPubblicita, the attachments
// "lbl" + name.
QString EditorControl(int field);

// One control a caller of the picker receives: the card's field, trimmed,
// into the control of that name.
struct PickerWrite {
    int field = 0;
    QString control;
};

// One caller of the picker: its key, its global window and what it receives,
// in the order written. The customer editor then also gets the card's
// number in lblPosizione, so that its next Save updates the card in place.
struct PickerCaller {
    QString key;
    QString window;
    QList<PickerWrite> writes;
    bool position = false;
};

// The callers in the order their keys are compared: "anagrafica",
// "preventivi", "ricevute", "fatture", "lavoro", "contratti".
const QList<PickerCaller> &PickerCallers();

// The caller whose key equals the trimmed key exactly, case included;
// nullptr for none.
const PickerCaller *CallerOf(const QString &key);

// What the picker hands back to the caller of the key for the card numbered
// `number` (from 1); nothing for a key that names no caller.
std::optional<HandBack> PickerHandBack(const QString &key, const TSchedaCliente &card, qint64 number);

// The card loaded into the customer editor, as browsing loads it: every
// field into its control, then the number into lblPosizione. The two lists
// hand their cards back this way.
HandBack EditorLoad(const TSchedaCliente &card, qint64 number);

}  // namespace CustomerLists

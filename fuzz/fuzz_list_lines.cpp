// Builds the list lines of every archive from arbitrary records, as a
// damaged archive hands them over: customers, computers, warehouse items,
// work sheets, documents of the three kinds and contracts. Each line is read
// from the record's bytes alone, with no read past them, and must equal the
// line its columns describe, built from the card read whole: each padded
// column at its width holding the field trimmed (cut when longer), the
// captions where they belong, the last column the trimmed field. The fields
// and filters the lists read straight from the bytes agree with the card.

#include "FuzzInput.h"

#include "computers/core/ComputerLists.h"
#include "contracts/core/ContractLists.h"
#include "customers/core/CustomerLists.h"
#include "documents/core/DocumentLists.h"
#include "shared/core/TextFunctions.h"
#include "warehouse/core/ItemLists.h"
#include "worksheets/core/WorkSheetLists.h"

#include <QDate>

namespace {

// The line a list's columns describe, built plainly from the card's texts.
class ExpectedLine {
public:
    // Trims first, then cuts to the width, then pads with spaces on the right, so the column
    // always takes exactly width characters: with width 4, "  ab  " becomes "ab  " and "abcdef"
    // becomes "abcd".
    ExpectedLine &padded(const QString &text, qsizetype width)
    {
        line_ += Trim(text).left(width).leftJustified(width, u' ');
        return *this;
    }
    // Each text trimmed on its own, then joined; the joined text is not
    // trimmed again.
    ExpectedLine &joined(const QString &a, const QString &b, qsizetype width, const QString &separator = QStringLiteral(" "))
    {
        // The separator stays even when a text is empty, so "HP" and an empty model give "HP "
        // before padding. The cut comes after joining, so a long first text can push the separator
        // and the second text out of the column.
        line_ += (Trim(a) + separator + Trim(b)).left(width).leftJustified(width, u' ');
        return *this;
    }
    // Captions go in as given, neither trimmed nor cut, so their leading spaces are what separate
    // one column from the next.
    ExpectedLine &caption(const QString &literal)
    {
        line_ += literal;
        return *this;
    }
    // The last column is trimmed but neither cut nor padded, so the expected line's length follows
    // the last field. It returns a copy and leaves line_ as it was.
    QString last(const QString &text) const { return line_ + Trim(text); }

private:
    // Grows from left to right as the chained calls append. Each builder returns *this, so a whole
    // line reads as one expression.
    QString line_;
};

// Each field read straight from the record equals the card's.
template <class Card, std::size_t N, class FieldOf>
void CheckFields(const Card &card, const std::array<CardField<Card>, N> &fields, FieldOf fieldOf)
{
    // Indices follow the order of the card's field table, so the list code's Field(record, i) must
    // number fields the same way. Any drift makes a field compare against its neighbour.
    for (std::size_t i = 0; i < N; ++i)
        Require(fieldOf(int(i)) == card.*(fields[i].member));
}

void CheckCustomer(const QByteArray &record)
{
    const TSchedaCliente c = TSchedaCliente::fromRecord(record);
    CheckFields(c, CustomerFields, [&](int field) { return CustomerLists::Field(record, field); });
    // Three padded columns with two-space gaps, then the code after its caption as the unpadded
    // last column.
    Require(CustomerLists::Line(record)
            == ExpectedLine()
                   .padded(c.CodCliente, 25)
                   .caption(QStringLiteral("  "))
                   .padded(c.Cliente, 35)
                   .caption(QStringLiteral("  "))
                   .padded(c.Recapito, 20)
                   .caption(QStringLiteral("  Cod. art. "))
                   .last(c.Codice));
    // Both flags are compared only with Si, so any other stored byte, damaged ones included, must
    // read as false.
    Require(CustomerLists::ToCallBack(record) == (c.Ricontatta == YesNo::Si));
    Require(CustomerLists::AcceptsAdvertising(record) == (c.Pubblicita == YesNo::Si));
}

void CheckComputer(const QByteArray &record)
{
    const TSchedaComputer c = TSchedaComputer::fromRecord(record);
    CheckFields(c, ComputerFields, [&](int field) { return ComputerLists::Field(record, field); });
    Require(ComputerLists::Line(record)
            == ExpectedLine()
                   .joined(c.Marca, c.Modello, 30)
                   .caption(QStringLiteral("  Cod. "))
                   .padded(c.Codice, 30)
                   .caption(QStringLiteral("  CPU: "))
                   .padded(c.Processore, 22)
                   .caption(QStringLiteral("  RAM: "))
                   .padded(c.RAM, 22)
                   .caption(QStringLiteral("  HD: "))
                   .padded(c.Disco, 21)
                   .caption(QStringLiteral("  Prezzo: € "))
                   .last(c.Prezzo));
    Require(ComputerLists::AvailableNow(record) == (c.Disponibile == YesNo::Si));
    // Availability is tested against Si and against No separately, so a value that is neither must
    // make both checks false.
    Require(ComputerLists::ToOrder(record) == (c.Disponibile == YesNo::No));
}

void CheckItem(const QByteArray &record)
{
    const TSchedaArticolo c = TSchedaArticolo::fromRecord(record);
    CheckFields(c, ItemFields, [&](int field) { return ItemLists::Field(record, field); });
    // The finder line and the under-stock line differ only in the caption and the amount of the
    // third column, so one builder serves both.
    const auto itemLine = [&](const QString &caption, const QString &amount) {
        return ExpectedLine()
            .padded(c.Codice, 30)
            .caption(QStringLiteral("  "))
            .joined(c.Marca, c.Modello, 40)
            .caption(caption)
            .padded(amount, 15)
            .caption(QStringLiteral("  Giacenza: "))
            .last(c.Giacenza);
    };
    Require(ItemLists::FinderLine(record) == itemLine(QStringLiteral("  Prezzo: "), c.Prezzo_con_Iva));
    Require(ItemLists::UnderStockLine(record) == itemLine(QStringLiteral("  Costo: "), c.Costo));
    // Unlike the joined column, this joins the raw texts untrimmed, with exactly one space between
    // them.
    Require(ItemLists::MakeAndModel(c.Marca, c.Modello) == c.Marca + u' ' + c.Modello);

    const std::optional<double> stock = TextToNumber(c.Giacenza);
    const std::optional<double> minimum = TextToNumber(c.Sottoscorta);
    const ListLines::RecordTake take = ItemLists::UnderStock(record);
    // A stock or minimum that does not read as a number must give Unreadable before any
    // comparison. Otherwise a stock equal to its minimum counts as under stock: 5 against 5 is
    // Taken.
    if (!stock || !minimum)
        Require(take == ListLines::RecordTake::Unreadable);
    else
        Require(take == (*stock <= *minimum ? ListLines::RecordTake::Taken : ListLines::RecordTake::Left));
}

void CheckWorkSheet(const QByteArray &record)
{
    const TSchedaLavoro c = TSchedaLavoro::fromRecord(record);
    CheckFields(c, WorkSheetFields, [&](int field) { return WorkSheetLists::Field(record, field); });
    // The number and the date are joined with their captions before padded trims the whole text,
    // so spaces inside the joined text are kept, unlike a joined column.
    Require(WorkSheetLists::Line(record)
            == ExpectedLine()
                   .padded(QStringLiteral("Scheda n. ") + c.NumScheda + QStringLiteral(" del ") + c.Data, 22)
                   .caption(QStringLiteral("  Cliente: "))
                   .padded(c.Cliente, 26)
                   .caption(QStringLiteral("  Tel. "))
                   .padded(c.Recapito, 12)
                   .caption(QStringLiteral("  P.I. "))
                   .padded(c.IvaCliente, 11)
                   .caption(QStringLiteral("  "))
                   .padded(c.Intervento, 40)
                   .caption(QStringLiteral("  Stato: "))
                   .last(c.Stato));
    Require(WorkSheetLists::Unpaid(record) == (c.Saldato == YesNo::No));
}

void CheckDocument(const QByteArray &record)
{
    const TSchedaDocumento c = TSchedaDocumento::fromRecord(record);
    // One running index covers every document text: a group with rows takes one index per row, and
    // a single field takes one, all in group order.
    int field = 0;
    for (const DocumentFieldGroup &group : DocumentFieldGroups) {
        if (group.rows) {
            for (const QString &text : c.*(group.rows))
                Require(DocumentLists::Field(record, field++) == text);
        } else {
            Require(DocumentLists::Field(record, field++) == c.*(group.single));
        }
    }
    // The same record is read as each of the three kinds. Only the list prefix and the open value
    // depend on the kind.
    for (TTipoDocumento kind : {TTipoDocumento::tdPreventivo, TTipoDocumento::tdFattura, TTipoDocumento::tdRicevuta}) {
        const DocumentKindValues &values = KindValues(kind);
        Require(DocumentLists::Line(kind, record)
                == ExpectedLine()
                       .caption(values.listPrefix)
                       .joined(c.NumFatt, c.Data, 25, QStringLiteral(" del "))
                       .caption(QStringLiteral("  Cliente: "))
                       .padded(c.Cliente, 35)
                       .caption(QStringLiteral("  P.I. "))
                       .padded(c.IvaCliente, 11)
                       .caption(QStringLiteral("  Rif. "))
                       .padded(c.Riferimenti, 40)
                       .caption(QStringLiteral("  TOTALE: "))
                       .last(c.TotFattura));
        // A document counts as open only when Saldata equals the kind's own open value exactly as
        // stored.
        Require(DocumentLists::IsOpen(kind, record) == (c.Saldata == values.openValue));
    }
}

void CheckContract(const QByteArray &record)
{
    const TSchedaContratto c = TSchedaContratto::fromRecord(record);
    CheckFields(c, ContractFields, [&](int field) { return ContractLists::Field(record, field); });
    const auto contractLine = [&](bool hoursLeft) {
        ExpectedLine line;
        line.padded(c.Cliente, 28)
            .caption(QStringLiteral("  Tel. "))
            .padded(c.Recapito, 15)
            .caption(QStringLiteral("  Data stip. "))
            .padded(c.Data, 10)
            .caption(QStringLiteral("  Data scad. "))
            .padded(c.Scadenza, 10);
        // Only the finder line carries the remaining hours. The expired line skips both that
        // column and its caption.
        if (hoursLeft)
            line.caption(QStringLiteral("  Ore rim. ")).padded(c.Rimanenti, 10);
        return line.caption(QStringLiteral("  Note: ")).last(c.Note);
    };
    Require(ContractLists::ExpiredLine(record) == contractLine(false));
    Require(ContractLists::FinderLine(record) == contractLine(true));

    // A fixed day keeps the verdict the same for the same input on any run. Its year is also the
    // one passed to TextToDate.
    const QDate today(2026, 12, 12);
    const ListLines::RecordTake take = ContractLists::Expired(record, today);
    // An Archivia of anything but No must give Left without the date being judged, so even an
    // unreadable expiry stays Left.
    if (c.Archivia != YesNo::No) {
        Require(take == ListLines::RecordTake::Left);
    } else {
        const std::optional<QDate> expiry = TextToDate(c.Scadenza, today.year());
        Require((take == ListLines::RecordTake::Unreadable) == !expiry.has_value());
        // An expiry on the day itself already counts as expired.
        Require(!expiry || (take == ListLines::RecordTake::Taken) == (*expiry <= today));
    }
}

// The record of `size` bytes from the input, in a buffer of its own size.
template <class Check>
void WithRecord(const QByteArray &input, qsizetype size, Check check)
{
    // The record is passed on from its own exact-size buffer, so the list code is handed no bytes
    // beyond the record.
    const ExactBytes record(RecordFrom(input, size));
    check(record.bytes());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input = InputBytes(data, size);
    // Each archive reads the same input as a record of its own size, so one input exercises all
    // six readers.
    WithRecord(input, TSchedaCliente::Size, CheckCustomer);
    WithRecord(input, TSchedaComputer::Size, CheckComputer);
    WithRecord(input, TSchedaArticolo::Size, CheckItem);
    WithRecord(input, TSchedaLavoro::Size, CheckWorkSheet);
    WithRecord(input, TSchedaDocumento::Size, CheckDocument);
    WithRecord(input, TSchedaContratto::Size, CheckContract);
    return 0;
}

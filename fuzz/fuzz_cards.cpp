// Reads arbitrary bytes as a record of each archive but the computers' (which
// has fuzz_record): customer, warehouse item, work sheet, document and
// contract, as a damaged archive would hand them over. A whole record read,
// stored and read again gives the same card, every text within its field's
// capacity and trimmed; anything else is refused without a read past its bytes.

#include "FuzzInput.h"

#include "contracts/core/SchedaContratto.h"
#include "customers/core/SchedaCliente.h"
#include "documents/core/SchedaDocumento.h"
#include "warehouse/core/SchedaArticolo.h"
#include "worksheets/core/SchedaLavoro.h"

namespace {

// Fails the run unless reading the bytes throws ArchiveError.
template <class Card>
void RequireRefused(const QByteArray &bytes)
{
    try {
        Card::fromRecord(bytes);
    } catch (const ArchiveError &) {
        return;
    }
    std::abort();
}

// forEachText(card, visit) calls visit(text, capacity) for every field of the
// card in record order and gives the number of fields.
template <class Card, class ForEachText>
void CheckRecord(const QByteArray &input, std::size_t fieldCount, ForEachText forEachText)
{
    // The input itself lies in a buffer of its own size; so does a record
    // one byte short.
    if (input.size() != Card::Size)
        RequireRefused<Card>(ExactBytes(input).bytes());
    const QByteArray whole = RecordFrom(input, Card::Size);
    RequireRefused<Card>(ExactBytes(whole.left(Card::Size - 1)).bytes());

    const ExactBytes record(whole);
    const Card card = Card::fromRecord(record.bytes());
    std::size_t fields = 0;
    forEachText(card, [&](const QString &text, int capacity) {
        ++fields;
        Require(text.size() <= capacity);
        Require(text.isEmpty() || (text.front() > u' ' && text.back() > u' '));
    });
    Require(fields == fieldCount);

    const QByteArray stored = card.toRecord();
    Require(stored.size() == Card::Size);
    const Card again = Card::fromRecord(stored);
    Require(again == card);
    Require(again.toRecord() == stored);
}

// The cards described by a table of (name, capacity, member).
template <class Card, std::size_t N>
void CheckCard(const QByteArray &input, const std::array<CardField<Card>, N> &table)
{
    CheckRecord<Card>(input, N, [&](const Card &card, auto visit) {
        for (const CardField<Card> &field : table)
            visit(card.*(field.member), field.capacity);
    });
}

// The document, whose rows are stored family by family.
void CheckDocument(const QByteArray &input)
{
    CheckRecord<TSchedaDocumento>(input, kDocumentFieldCount, [](const TSchedaDocumento &document, auto visit) {
        for (const DocumentFieldGroup &group : DocumentFieldGroups) {
            if (group.rows) {
                for (const QString &text : document.*(group.rows))
                    visit(text, group.capacity);
            } else {
                visit(document.*(group.single), group.capacity);
            }
        }
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input = InputBytes(data, size);
    CheckCard(input, CustomerFields);
    CheckCard(input, ItemFields);
    CheckCard(input, WorkSheetFields);
    CheckCard(input, ContractFields);
    CheckDocument(input);
    return 0;
}

// Reads arbitrary bytes as a computer card, as a damaged Computer.pro would
// hand them over, and checks that a card read, stored and read again stays
// the same.

#include "FuzzInput.h"

#include "computers/core/SchedaComputer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = InputBytes(data, size);

    // Anything but a whole record gives no card, without reading past it.
    if (bytes.size() != TSchedaComputer::Size) {
        try {
            TSchedaComputer::fromRecord(bytes);
            std::abort();
        } catch (const ArchiveError &) {
        }
    }

    QByteArray record = bytes.left(TSchedaComputer::Size);
    record.append(QByteArray(TSchedaComputer::Size - record.size(), '\0'));

    const TSchedaComputer card = TSchedaComputer::fromRecord(record);
    for (std::size_t i = 0; i < ComputerFields.size(); ++i) {
        const QString &text = card.*(ComputerFields[i].member);
        Require(text.size() <= ComputerFields[i].capacity);
    }

    const QByteArray stored = card.toRecord();
    Require(stored.size() == TSchedaComputer::Size);
    const TSchedaComputer again = TSchedaComputer::fromRecord(stored);
    Require(again == card);
    Require(again.toRecord() == stored);
    return 0;
}

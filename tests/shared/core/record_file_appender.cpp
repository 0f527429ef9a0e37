// Appends numbered records to one archive, as a copy of the program saving
// new cards does: for each card it opens the archive, appends and closes it,
// then reads the card back under the number the append gave. The record
// file test starts two of these at once on the same archive.
//
//   record_file_appender <archive> <record size> <tag letter> <count> [counted|held]
//
// With "counted" each card carries, in place of its own count, the number of
// records found under the append's lock, as a new document takes its number
// from the count of documents: card n of the archive then reads n. With
// "held" each card also carries, at the end, the number a new document takes
// under the append's lock: 1 + the count, or the first after it that no card
// of the archive holds.
//
// Exits with 0 when every card was saved and read back under its number.

#include "RecordFileAppender.h"

#include "shared/core/ArchiveError.h"
#include "shared/core/HeldNumbers.h"
#include "shared/core/RecordFile.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char *argv[])
{
    const bool held = argc == 6 && std::strcmp(argv[5], "held") == 0;
    const bool counted = held || (argc == 6 && std::strcmp(argv[5], "counted") == 0);
    if (argc != 5 && !counted) {
        std::fprintf(stderr, "usage: %s <archive> <record size> <tag letter> <count> [counted|held]\n", argv[0]);
        return 2;
    }
    const QString archive = QString::fromLocal8Bit(argv[1]);
    const qsizetype size = std::atoi(argv[2]);
    const char tag = argv[3][0];
    const int count = std::atoi(argv[4]);
    int failures = 0;
    for (int i = 0; i < count; ++i) {
        QByteArray record = AppendedRecord(tag, i, size);
        try {
            RecordFile file(archive, size);
            const qint64 number = !counted ? file.append(record) : file.append([&](qint64 records) {
                if (!held) {
                    record = AppendedRecord(tag, int(records), size);
                } else {
                    const Numbering::HeldNumbers numbers =
                        Numbering::ReadHeld(file, records, AppendedNumberSlot(size));
                    const QString free = Numbering::FirstFree(
                        numbers, records, [](qint64 count) { return QString::number(1 + count); });
                    record = NumberedAppendedRecord(tag, int(records), free, size);
                }
                return record;
            });
            file.seek(number);
            if (file.read() != record) {
                std::fprintf(stderr, "%c%d: another record under number %lld\n", tag, i,
                             static_cast<long long>(number));
                ++failures;
            }
            file.close();
        } catch (const ArchiveError &error) {
            std::fprintf(stderr, "%c%d: %s\n", tag, i, error.what());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}

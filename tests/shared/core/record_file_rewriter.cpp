// Rewrites the last card of an archive over and over, as a copy of the
// program saving the same card again and again does: for each save it opens
// the archive, writes the card in place and closes it. The card is one
// letter repeated, 'A' and 'B' by turns, so a reader that sees both letters
// in one card has read it half old and half new. The record file test reads
// the card at the same time.
//
//   record_file_rewriter <archive> <record size> <count>
//
// Exits with 0 when every save was written.

#include "shared/core/ArchiveError.h"
#include "shared/core/RecordFile.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <archive> <record size> <count>\n", argv[0]);
        return 2;
    }
    const QString archive = QString::fromLocal8Bit(argv[1]);
    const qsizetype size = std::atoi(argv[2]);
    const int count = std::atoi(argv[3]);
    int failures = 0;
    for (int i = 0; i < count; ++i) {
        try {
            RecordFile file(archive, size);
            file.seek(file.size() - 1);
            file.write(QByteArray(size, i % 2 == 0 ? 'A' : 'B'));
            file.close();
        } catch (const ArchiveError &error) {
            std::fprintf(stderr, "save %d: %s\n", i, error.what());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}

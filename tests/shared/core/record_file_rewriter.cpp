// Rewrites the last card of an archive over and over, as a copy of the
// program saving the same card again and again does: for each save it opens
// the archive, writes the card in place and closes it. The card is one
// letter repeated, 'B' and 'A' by turns, so a reader that sees both letters
// in one card has read it half old and half new. The record file test reads
// the card meanwhile, and closes this program's input when it has done.
//
//   record_file_rewriter <archive> <record size>
//
// Saves until its input ends, then writes the number of saves and exits
// with 0 when every save was written.

#include "shared/core/ArchiveError.h"
#include "shared/core/RecordFile.h"

#include <cstdio>
#include <cstdlib>

#include <poll.h>

namespace {

// True once the standard input has ended (or has something to read).
bool InputEnded()
{
    pollfd input{0, POLLIN, 0};
    return ::poll(&input, 1, 0) != 0;
}

}  // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <archive> <record size>\n", argv[0]);
        return 2;
    }
    const QString archive = QString::fromLocal8Bit(argv[1]);
    const qsizetype size = std::atoi(argv[2]);
    int saves = 0;
    int failures = 0;
    while (!InputEnded()) {
        try {
            RecordFile file(archive, size);
            file.seek(file.size() - 1);
            file.write(QByteArray(size, saves % 2 == 0 ? 'B' : 'A'));
            file.close();
        } catch (const ArchiveError &error) {
            std::fprintf(stderr, "save %d: %s\n", saves, error.what());
            ++failures;
        }
        ++saves;
    }
    std::printf("%d\n", saves);
    return failures == 0 ? 0 : 1;
}

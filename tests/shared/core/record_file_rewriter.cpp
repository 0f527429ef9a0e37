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
//
//   record_file_rewriter <archive> <record size> cut <record> <fill> <step> <bytes>
//
// Saves record n (counted from 0) once, as the letter <fill> repeated, and
// kills itself, as a kill from outside would, where the save reaches the
// step (journal, record or synced) with that many bytes of it written
// (RecordFile::SaveWatch), or, for the step "sync", where the card is
// written whole and the archive is about to be synced. Exits with 0 when
// the save ended before it got there.
//
//   record_file_rewriter <archive> <record size> read
//   record_file_rewriter <archive> <record size> save <record> <fill>
//   record_file_rewriter <archive> <record size> append <fill>
//
// A copy of the program that opens the archive once and reads every whole
// card (written to the standard output as they are), saves record n as the
// letter repeated, or adds a card of it at the end. Exits with 0 when it
// was done, 1 (the error on the standard error) when it failed.

#include "shared/core/ArchiveError.h"
#include "shared/core/RecordFile.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <poll.h>
#include <signal.h>

namespace {

// True once the standard input has ended (or has something to read).
bool InputEnded()
{
    pollfd input{0, POLLIN, 0};
    return ::poll(&input, 1, 0) != 0;
}

// Saves the record once and dies at the step given.
int CutSave(const QString &archive, qsizetype size, char *argv[])
{
    const qint64 record = std::atoll(argv[0]);
    const char fill = argv[1][0];
    const char *const steps[] = {"journal", "record", "synced"};
    int step = 0;
    while (step < 3 && std::strcmp(argv[2], steps[step]) != 0)
        ++step;
    const qsizetype bytes = std::atoll(argv[3]);
    RecordFile::setSaveWatch([step, bytes](RecordFile::SaveStep each, qsizetype written) {
        if (int(each) == step && written == bytes)
            ::raise(SIGKILL);
    });
    if (std::strcmp(argv[2], "sync") == 0) {
        RecordFile::setDiskGate([](RecordFile::DiskCall call) {
            if (call == RecordFile::DiskCall::ArchiveSync)
                ::raise(SIGKILL);
            return 0;
        });
    }
    try {
        RecordFile file(archive, size);
        file.update(record, [&](const QByteArray &) { return QByteArray(size, fill); });
        file.close();
    } catch (const ArchiveError &error) {
        std::fprintf(stderr, "cut save: %s\n", error.what());
        return 1;
    }
    return 0;
}

// Opens the archive once and reads, saves or appends as `argv` says.
int Once(const QString &archive, qsizetype size, int argc, char *argv[])
{
    try {
        RecordFile file(archive, size);
        if (argc == 1 && std::strcmp(argv[0], "read") == 0) {
            const qint64 cards = file.size();
            const QByteArray bytes = cards > 0 ? file.read(cards) : QByteArray();
            std::fwrite(bytes.constData(), 1, bytes.size(), stdout);
        } else if (argc == 3 && std::strcmp(argv[0], "save") == 0) {
            file.update(std::atoll(argv[1]), [&](const QByteArray &) { return QByteArray(size, argv[2][0]); });
        } else if (argc == 2 && std::strcmp(argv[0], "append") == 0) {
            file.append(QByteArray(size, argv[1][0]));
        } else {
            std::fprintf(stderr, "unknown operation %s\n", argv[0]);
            return 2;
        }
        file.close();
    } catch (const ArchiveError &error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char *argv[])
{
    if (argc == 8 && std::strcmp(argv[3], "cut") == 0)
        return CutSave(QString::fromLocal8Bit(argv[1]), std::atoi(argv[2]), argv + 4);
    if (argc >= 4 && std::strcmp(argv[3], "cut") != 0)
        return Once(QString::fromLocal8Bit(argv[1]), std::atoi(argv[2]), argc - 3, argv + 3);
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

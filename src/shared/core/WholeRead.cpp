#include "shared/core/WholeRead.h"

#include "shared/core/Descriptor.h"
#include "shared/core/FinalFile.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The least a growing file's buffer grows by.
constexpr qint64 kLeastGrowth = 64 * 1024;

WholeRead Found(WholeRead::Outcome outcome, QByteArray bytes = {})
{
    return WholeRead{outcome, std::move(bytes)};
}

// Whether the failure of a look at a name says that nothing is there: no
// file, or a file where the path wants a folder.
bool NothingThere(int error)
{
    return error == ENOENT || error == ENOTDIR;
}

// The bytes of the open file `fd`, read to its end while they are no more
// than `bound`; nothing when it errs or goes past the bound. `size`, the
// size the file had when opened, is a first guess: the file may grow or
// shrink while it is read. The buffer starts at that size and one byte (the
// byte past it finds the end at once) and is doubled as the file grows, but
// never beyond the bound and one byte, and each read asks for no more than
// the room left in it: a byte read past the bound tells the file is over it.
std::optional<QByteArray> ReadUpTo(int fd, qint64 size, qint64 bound)
{
    const qint64 most = bound + 1;
    QByteArray bytes;
    qint64 filled = 0;
    qint64 room = std::min(size, bound) + 1;
    for (;;) {
        if (filled == bytes.size()) {
            if (filled == most)
                return std::nullopt;
            // Reserved first: a resize alone may round the buffer up, past
            // the bound.
            bytes.reserve(qsizetype(room));
            bytes.resize(qsizetype(room));
            room = std::min(most, std::max(2 * room, room + kLeastGrowth));
        }
        const ssize_t got = ::read(fd, bytes.data() + filled, std::size_t(bytes.size() - filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        filled += got;
    }
    bytes.resize(qsizetype(filled));
    return bytes;
}

}  // namespace

WholeRead ReadWhole(const QString &path, qint64 bound)
{
    const QByteArray file = FinalFile(path);
    if (file.isEmpty())
        return Found(WholeRead::Outcome::Failed);
    struct stat named;
    if (::lstat(file.constData(), &named) != 0)
        return Found(NothingThere(errno) ? WholeRead::Outcome::Missing : WholeRead::Outcome::Failed);
    if (!S_ISREG(named.st_mode) || named.st_size > bound)
        return Found(WholeRead::Outcome::Failed);

    const Descriptor fd(::open(file.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW));
    if (fd.get() < 0)
        return Found(NothingThere(errno) ? WholeRead::Outcome::Missing : WholeRead::Outcome::Failed);
    struct stat opened;
    if (::fstat(fd.get(), &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_dev != named.st_dev
        || opened.st_ino != named.st_ino || opened.st_size > bound)
        return Found(WholeRead::Outcome::Failed);

    std::optional<QByteArray> bytes = ReadUpTo(fd.get(), opened.st_size, bound);
    if (!bytes)
        return Found(WholeRead::Outcome::Failed);
    return Found(WholeRead::Outcome::Read, std::move(*bytes));
}

#include "shared/core/WholeRead.h"

#include "shared/core/Descriptor.h"
#include "shared/core/FinalFile.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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

}  // namespace

WholeRead ReadWhole(const QString &path)
{
    const QByteArray file = FinalFile(path);
    if (file.isEmpty())
        return Found(WholeRead::Outcome::Failed);
    struct stat named;
    if (::lstat(file.constData(), &named) != 0)
        return Found(NothingThere(errno) ? WholeRead::Outcome::Missing : WholeRead::Outcome::Failed);
    if (!S_ISREG(named.st_mode))
        return Found(WholeRead::Outcome::Failed);

    const Descriptor fd(::open(file.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW));
    if (fd.get() < 0)
        return Found(NothingThere(errno) ? WholeRead::Outcome::Missing : WholeRead::Outcome::Failed);
    struct stat opened;
    if (::fstat(fd.get(), &opened) != 0 || !S_ISREG(opened.st_mode))
        return Found(WholeRead::Outcome::Failed);

    // The size is a first guess: the file may grow or shrink while it is
    // read, and it is read to its end.
    QByteArray bytes;
    bytes.reserve(qsizetype(opened.st_size) + 1);
    char block[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd.get(), block, sizeof block);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return Found(WholeRead::Outcome::Failed);
        if (got == 0)
            break;
        bytes.append(block, got);
    }
    return Found(WholeRead::Outcome::Read, std::move(bytes));
}

#include "shared/core/RecordFile.h"

#include "shared/core/ArchiveError.h"
#include "shared/core/Descriptor.h"
#include "shared/core/FinalFile.h"
#include "shared/core/LockWait.h"
#include "shared/core/ProgramFolder.h"
#include "shared/core/SeamSlot.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <limits>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using std::chrono::milliseconds;

std::atomic<milliseconds::rep> lockWaitMs{5000};

QString resolve(const QString &name)
{
    return QDir::isAbsolutePath(name) ? name : ProgramFolder::file(name);
}

QString describe(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

bool refusesWriting(int error)
{
    return error == EACCES || error == EROFS || error == EPERM;
}

// Opens the existing file for reading and writing. A file that refuses
// writing is opened for reading only, and readOnlyCause tells why. Only a
// missing file is created, and O_EXCL makes sure the creation can never take
// the place of a file that exists. On failure errno holds the real cause:
// the creation's own error when it was tried and failed on its own account,
// the open's error when something stood in the creation's way.
int openOrCreate(const QByteArray &path, int &readOnlyCause)
{
    // Twice: a copy of the program may create the file between the two steps.
    for (int attempt = 0; attempt < 2; ++attempt) {
        int fd = ::open(path.constData(), O_RDWR | O_CLOEXEC);
        if (fd >= 0)
            return fd;
        const int refused = errno;
        if (refusesWriting(refused)) {
            // Non-blocking, so that a pipe in the archive's place does not
            // hang the opening; it is then refused as not a regular file.
            fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0)
                readOnlyCause = refused;
            return fd;
        }
        if (refused != ENOENT)
            return -1;
        fd = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    // Something that cannot be opened stands where the file is missing: a
    // link leading to a missing file.
    errno = ENOENT;
    return -1;
}

SeamSlot<RecordFile::SaveWatch> &saveWatch()
{
    static SeamSlot<RecordFile::SaveWatch> watch;
    return watch;
}

SeamSlot<RecordFile::DiskGate> &diskGate()
{
    static SeamSlot<RecordFile::DiskGate> gate;
    return gate;
}

// Syncs the archive's data, after the tests' gate: 0 or the errno.
int syncArchive(int fd)
{
    return RecordJournal::Sync(fd, RecordJournal::Call::ArchiveSync, diskGate().get());
}

// The tests' watch over one step of a save, or none.
RecordJournal::PieceWatch watchOf(RecordFile::SaveStep step)
{
    const RecordFile::SaveWatch watch = saveWatch().get();
    if (!watch)
        return {};
    return [watch, step](qsizetype written) { watch(step, written); };
}

}  // namespace

// Holds the archive's write lock while it lives; a failure on the way closes
// the file, which lets the lock go with it. Inside a ReadLock the shared lock
// becomes the write lock for the write and goes back to shared after it.
class RecordFile::WriteLock {
public:
    explicit WriteLock(RecordFile &file) : file_(file)
    {
        file_.takeLock(F_WRLCK);
        // A journal found now was left by a save that died: its card is
        // put back whole before anything else is read or written.
        if (const int error = file_.mend())
            file_.failWithError(QStringLiteral("write again the card of a cut save"), error);
        file_.writing_ = true;
    }
    ~WriteLock()
    {
        file_.writing_ = false;
        if (file_.sharedHolds_ == 0) {
            file_.unlock();
        } else if (file_.fd_ >= 0) {
            // Going back from the write lock to the shared one never waits.
            flock lock = LockWait::WholeFile(F_RDLCK);
            ::fcntl(file_.fd_, F_OFD_SETLK, &lock);
        }
    }
    WriteLock(const WriteLock &) = delete;
    WriteLock &operator=(const WriteLock &) = delete;

private:
    RecordFile &file_;
};

RecordFile::ReadLock::ReadLock(RecordFile &file) : file_(file)
{
    file_.holdShared();
}

RecordFile::ReadLock::~ReadLock()
{
    file_.releaseShared();
}

std::chrono::milliseconds RecordFile::lockWait()
{
    return milliseconds(lockWaitMs.load());
}

void RecordFile::setLockWait(std::chrono::milliseconds wait)
{
    lockWaitMs.store(wait.count());
}

RecordFile::TimerGate RecordFile::setTimerGate(TimerGate gate)
{
    return LockWait::SetTimerGate(std::move(gate));
}

RecordFile::SaveWatch RecordFile::setSaveWatch(SaveWatch watch)
{
    return saveWatch().set(std::move(watch));
}

RecordFile::DiskGate RecordFile::setDiskGate(DiskGate gate)
{
    return diskGate().set(std::move(gate));
}

RecordFile::RecordFile(const QString &name, qsizetype recordSize)
    : path_(resolve(name)), recordSize_(recordSize)
{
    if (recordSize_ <= 0)
        throw ArchiveError(QStringLiteral("Record size %1 for %2").arg(recordSize_).arg(path_));
    const QByteArray encoded = QFile::encodeName(path_);
    fd_ = openOrCreate(encoded, readOnlyCause_);
    if (fd_ < 0) {
        const int error = errno;
        struct stat link {};
        if (error == ENOENT && ::lstat(encoded.constData(), &link) == 0 && S_ISLNK(link.st_mode)) {
            const QString target = QFile::symLinkTarget(path_);
            failWithError(QStringLiteral("open: a link to %1").arg(target.isEmpty() ? QStringLiteral("?") : target),
                          error);
        }
        failWithError(QStringLiteral("open"), error);
    }
    struct stat info {};
    if (::fstat(fd_, &info) != 0)
        failWithErrno(QStringLiteral("stat"));
    if (!S_ISREG(info.st_mode))
        fail(QStringLiteral("open: not a regular file"));
    // The journal belongs to the file the name leads to, whichever link
    // this copy came through (RecordJournal.h).
    const QByteArray final = FinalFile(path_);
    journalPath_ = RecordJournal::PathOf(final.isEmpty() ? encoded : final);

    // A save that died left its journal: the card is mended at once when
    // no one else holds the archive, so that the file on the disk (what a
    // backup copies, what a copy without journals reads) is whole again.
    // Otherwise, or where mending fails, it waits for the first write;
    // reads meanwhile take the card from the journal. Nothing in a journal
    // stops the archive from opening.
    struct stat journal {};
    if (readOnlyCause_ == 0 && ::lstat(journalPath_.constData(), &journal) == 0) {
        flock lock = LockWait::WholeFile(F_WRLCK);
        if (::fcntl(fd_, F_OFD_SETLK, &lock) == 0) {
            (void)mend();
            unlock();
        }
    }
}

RecordFile::~RecordFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

void RecordFile::fail(const QString &what, const std::optional<QByteArray> &recordLeft)
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    throw ArchiveError(QStringLiteral("%1: %2").arg(path_, what), recordLeft);
}

void RecordFile::failWithErrno(const QString &what)
{
    failWithError(what, errno);
}

void RecordFile::failWithError(const QString &what, int error, const std::optional<QByteArray> &recordLeft)
{
    fail(what + QStringLiteral(": ") + describe(error), recordLeft);
}

void RecordFile::requireOpen()
{
    if (fd_ < 0)
        fail(QStringLiteral("the archive is closed"));
}

void RecordFile::requireWritable(const QString &what)
{
    requireOpen();
    if (readOnlyCause_ != 0)
        failWithError(what + QStringLiteral(": the archive could only be opened for reading"), readOnlyCause_);
}

void RecordFile::requireWholeRecord(const QString &what, const QByteArray &record)
{
    if (record.size() != recordSize_)
        fail(QStringLiteral("%1: %2 bytes for a record of %3").arg(what).arg(record.size()).arg(recordSize_));
}

// Takes the lock of the type given over the whole file, waiting for other
// copies to let theirs go for at most the lock wait. Taking the write lock
// while this file holds the shared lock turns it into the write lock.
void RecordFile::takeLock(short type)
{
    requireOpen();
    const int error = LockWait::Take(fd_, type, std::chrono::steady_clock::now() + lockWait());
    if (error == 0)
        return;
    if (error == ETIMEDOUT)
        fail(QStringLiteral("lock: another copy of the program kept the archive busy for %1 ms")
                 .arg(lockWait().count()));
    failWithError(QStringLiteral("lock"), error);
}

void RecordFile::holdShared()
{
    if (sharedHolds_ == 0 && !writing_) {
        takeLock(F_RDLCK);
        loadPending();
    }
    ++sharedHolds_;
}

void RecordFile::releaseShared()
{
    if (sharedHolds_ > 0 && --sharedHolds_ == 0 && !writing_)
        unlock();
}

void RecordFile::unlock()
{
    if (fd_ < 0)
        return;  // closed on a failure, and the lock went with it
    flock lock = LockWait::WholeFile(F_UNLCK);
    ::fcntl(fd_, F_OFD_SETLK, &lock);
    pending_.reset();  // another copy may mend it, or cut another save, from now on
}

// Under the archive's lock: the journal a save that died left, as this
// copy finds it. Nothing when there is none, none of this archive's
// (RecordJournal::Belongs: for this copy there is none then), or none this
// copy may read (a journal never stops the archive from being read).
// Otherwise what the archive holds where its record goes
// (RecordJournal::Compare), with what was found: Other too for a journal
// that does not check (cut before the archive was touched) or that speaks
// of an archive longer than this one (put back or written by other means
// since). An archive grown since is still the save's: an append adds only
// after the save's card, which is still compared.
std::optional<RecordJournal::Card> RecordFile::findJournal(std::optional<RecordJournal::Found> &found) const
{
    found.reset();
    struct stat archive {};
    if (::fstat(fd_, &archive) != 0 || RecordJournal::Read(journalPath_, fd_, recordSize_, found) != 0 || !found)
        return std::nullopt;
    const std::optional<RecordJournal::Entry> &entry = found->entry;
    if (!entry || archive.st_size < entry->archiveLength)
        return RecordJournal::Card::Other;
    QByteArray onDisk(entry->record.size(), Qt::Uninitialized);
    int error = 0;
    onDisk.truncate(RecordJournal::ReadAt(fd_, entry->offset, onDisk.data(), onDisk.size(), error));
    if (error != 0)
        return std::nullopt;
    return RecordJournal::Compare(*entry, onDisk);
}

// Under the write lock: a journal here was left by a save that died (a
// running save makes and removes its journal under this lock). Where its
// record may be torn in the archive it is written again (the same bytes at
// the same place, however often it is done) and synced; where the card is
// whole already, the archive is synced all the same, since the save may
// have died after writing the card and before syncing it, which leaves the
// card in the system's memory only; where the card is not the save's,
// nothing is written or synced. Then the journal goes. A failed write or
// sync leaves the journal for the next one who takes the archive and gives
// its errno.
int RecordFile::mend()
{
    pending_.reset();
    std::optional<RecordJournal::Found> found;
    const std::optional<RecordJournal::Card> card = findJournal(found);
    if (!card)
        return 0;
    if (*card != RecordJournal::Card::Other) {
        const RecordJournal::Entry &entry = *found->entry;
        int error = 0;
        if (*card == RecordJournal::Card::Cut)
            RecordJournal::WriteAt(fd_, entry.offset, entry.record.constData(), entry.record.size(), error);
        if (error == 0)
            error = syncArchive(fd_);
        if (error != 0)
            return error;
    }
    dropJournal(*found);
    return 0;
}

// Removes the journal found. Where this copy may not (a folder it may not
// write, another account's journal in a folder with the sticky bit, a
// folder that takes new files but removes none) it is emptied where it may
// be written, since an empty journal never checks: a journal left standing
// would find its card again once a later save put back the card the cut
// save replaced (a price changed and changed back), and the next opener
// would write the cut save's card over it. Only the file found is emptied,
// and only once. Where it may be neither removed nor written it stays and
// nothing is said: it is harmless while it is not its card's cut save,
// which it no longer is.
void RecordFile::dropJournal(const RecordJournal::Found &found)
{
    if (RecordJournal::Remove(journalPath_, diskGate().get()) == 0)
        return;
    const Descriptor journal(::open(journalPath_.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (journal.get() >= 0 && ::fstat(journal.get(), &status) == 0 && status.st_dev == found.device
        && status.st_ino == found.inode && status.st_size > 0)
        (void)RecordJournal::Empty(journal.get());
}

// Under the shared lock: the record of a journal left by a save that died,
// kept for the reads, which cannot mend the archive (that needs the write
// lock, which a read must not wait for, nor a file opened for reading only
// take).
void RecordFile::loadPending()
{
    pending_.reset();
    std::optional<RecordJournal::Found> found;
    if (findJournal(found) == RecordJournal::Card::Cut)
        pending_ = std::move(found->entry);
}

// Puts into the bytes read from `offset` on what a cut save's journal holds
// for them.
void RecordFile::overlay(qint64 offset, char *bytes, qsizetype length) const
{
    if (!pending_)
        return;
    const qint64 from = std::max(offset, pending_->offset);
    const qint64 to = std::min(offset + length, pending_->offset + pending_->record.size());
    if (from < to)
        std::memcpy(bytes + (from - offset), pending_->record.constData() + (from - pending_->offset), to - from);
}

qint64 RecordFile::byteOffset()
{
    requireOpen();
    const off_t offset = ::lseek(fd_, 0, SEEK_CUR);
    if (offset < 0)
        failWithErrno(QStringLiteral("position"));
    return offset;
}

qint64 RecordFile::byteLength()
{
    requireOpen();
    struct stat info {};
    if (::fstat(fd_, &info) != 0)
        failWithErrno(QStringLiteral("size"));
    return info.st_size;
}

void RecordFile::moveTo(qint64 offset)
{
    if (::lseek(fd_, static_cast<off_t>(offset), SEEK_SET) < 0)
        failWithErrno(QStringLiteral("seek to byte %1").arg(offset));
}

RecordFile::Stamp RecordFile::stamp()
{
    requireOpen();
    struct stat info {};
    if (::fstat(fd_, &info) != 0)
        failWithErrno(QStringLiteral("stat"));
    constexpr qint64 kNano = 1000000000;
    return {quint64(info.st_dev), quint64(info.st_ino), qint64(info.st_size),
            qint64(info.st_mtim.tv_sec) * kNano + info.st_mtim.tv_nsec,
            qint64(info.st_ctim.tv_sec) * kNano + info.st_ctim.tv_nsec};
}

qint64 RecordFile::size()
{
    return byteLength() / recordSize_;
}

void RecordFile::seek(qint64 record)
{
    requireOpen();
    if (record < 0)
        fail(QStringLiteral("seek to record %1").arg(record));
    // One record of room is kept, so that the offset after a write still fits.
    if (record >= std::numeric_limits<off_t>::max() / recordSize_)
        fail(QStringLiteral("seek to record %1: beyond any file").arg(record));
    moveTo(record * recordSize_);
}

qint64 RecordFile::position()
{
    return byteOffset() / recordSize_;
}

bool RecordFile::eof()
{
    return position() >= size();
}

QByteArray RecordFile::read()
{
    requireOpen();
    const ReadLock shared(*this);
    const qint64 offset = pending_ ? byteOffset() : 0;
    QByteArray record(recordSize_, '\0');
    qsizetype done = 0;
    while (done < recordSize_) {
        const ssize_t n = ::read(fd_, record.data() + done, recordSize_ - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            failWithErrno(QStringLiteral("read"));
        if (n == 0)
            fail(QStringLiteral("read: only %1 of %2 bytes").arg(done).arg(recordSize_));
        done += n;
    }
    overlay(offset, record.data(), record.size());
    return record;
}

QByteArray RecordFile::read(qint64 count)
{
    requireOpen();
    if (count < 1 || count > std::numeric_limits<qsizetype>::max() / recordSize_)
        fail(QStringLiteral("read %1 records").arg(count));
    const qsizetype length = qsizetype(count) * recordSize_;
    const ReadLock shared(*this);
    const qint64 offset = pending_ ? byteOffset() : 0;
    QByteArray records(length, Qt::Uninitialized);
    qsizetype done = 0;
    while (done < length) {
        const ssize_t n = ::read(fd_, records.data() + done, length - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            failWithErrno(QStringLiteral("read"));
        if (n == 0)
            fail(QStringLiteral("read: only %1 of %2 bytes").arg(done).arg(length));
        done += n;
    }
    overlay(offset, records.data(), records.size());
    return records;
}

bool RecordFile::readRecordsAt(qint64 first, qint64 count, QByteArray &records) const
{
    Q_ASSERT(sharedHolds_ > 0);
    if (fd_ < 0 || first < 0 || count < 1
        || count > std::numeric_limits<qsizetype>::max() / recordSize_
        || first > std::numeric_limits<qint64>::max() / recordSize_) {
        errno = EINVAL;
        return false;
    }
    const qsizetype length = qsizetype(count) * recordSize_;
    const qint64 offset = first * recordSize_;
    records.resize(length);
    int error = 0;
    if (RecordJournal::ReadAt(fd_, offset, records.data(), length, error) != length) {
        errno = error;
        return false;
    }
    overlay(offset, records.data(), records.size());
    return true;
}

QByteArray RecordFile::readAt(qint64 offset, qint64 length)
{
    QByteArray bytes(std::max<qint64>(length, 0), '\0');
    int error = 0;
    // Where the file is shorter than measured, only what is there can be replaced.
    bytes.truncate(RecordJournal::ReadAt(fd_, offset, bytes.data(), bytes.size(), error));
    if (error != 0)
        failWithError(QStringLiteral("read before writing"), error);
    return bytes;
}

// Writes the record at the offset and syncs it. On a failure the bytes it
// replaced (as many as the write got to change) are written back and the
// file is cut back to its old length, then the failure is thrown.
//
// A record written over whole records (a card saved again) goes through the
// journal first, so that a kill or a power cut half-way leaves a way back
// to the whole new card: the journal is on the disk before the first byte
// of the archive changes, and goes only once the archive is synced. A
// record added at the end needs none: cut short it is a partial record,
// no card, which the next append writes over. Should putting the old bytes
// back fail, the journal stays: the next one to take the archive makes the
// card whole, as the save wrote it, and the error carries that record.
// Otherwise, done or failed, the save takes its journal away before it
// ends: removed, or, where the folder refuses that, emptied through the
// descriptor the save holds, so that a failed save is never made later and
// a done one never made again over a later save of the card. Where even
// the emptying fails (a disk that refuses every write), the journal stays
// as it was written, and a later opening may still make its card.
//
// Only where no journal can be made while the archive may be written is
// the card saved in place, as it was before the program kept journals: the
// folder takes no new file (a share read-only to this account, a folder
// locked beside archives left writable), or what holds the journal's name
// may not be written into (anything but an empty journal of this archive:
// another account's file, a link, a journal this copy may not write).
// Refusing the save would stop the shop from changing any card there,
// which it always could; that save alone is not whole-or-nothing. A full
// disk, an I/O error, or a failed write or sync of a journal made or
// opened, fail the save with the archive untouched and the journal taken
// away.
void RecordFile::store(const QString &what, qint64 offset, const QByteArray &record, const QByteArray &replaced,
                       qint64 lengthBefore)
{
    const RecordJournal::Gate gate = diskGate().get();
    // Held open until the save ends, whichever way it ends.
    std::optional<Descriptor> journal;
    if (offset + record.size() <= lengthBefore) {
        bool refused = false;
        const int made = RecordJournal::Write(journalPath_, {offset, lengthBefore, record, replaced}, fd_, refused,
                                              gate, watchOf(SaveStep::Journal));
        if (made < 0 && !refused)
            failWithErrno(what + QStringLiteral(": journal"));
        if (made >= 0)
            journal.emplace(made);
    }
    int error = 0;
    qsizetype written =
        RecordJournal::WriteAt(fd_, offset, record.constData(), record.size(), error, watchOf(SaveStep::Record));
    if (error == 0 && (error = syncArchive(fd_)) != 0)
        written = record.size();  // what reached the disk is unknown: undo it all
    bool backAsItWas = true;
    if (error != 0) {
        int restoreError = 0;
        RecordJournal::WriteAt(fd_, offset, replaced.constData(), std::min(written, replaced.size()), restoreError);
        if (offset + written > lengthBefore && ::ftruncate(fd_, static_cast<off_t>(lengthBefore)) != 0)
            restoreError = errno;
        backAsItWas = restoreError == 0 && syncArchive(fd_) == 0;
    } else if (const RecordJournal::PieceWatch synced = watchOf(SaveStep::Synced)) {
        synced(record.size());
    }
    if (journal && backAsItWas)
        (void)RecordJournal::TakeAway(journalPath_, journal->get(), gate);
    if (error != 0 && journal && !backAsItWas)
        failWithError(what + QStringLiteral(" (the card is left to its journal)"), error, record);
    if (error != 0)
        failWithError(what, error);
}

void RecordFile::write(const QByteArray &record)
{
    requireWritable(QStringLiteral("write"));
    requireWholeRecord(QStringLiteral("write"), record);
    const qint64 offset = byteOffset();
    if (offset > std::numeric_limits<off_t>::max() - recordSize_)
        fail(QStringLiteral("write at byte %1: beyond any file").arg(offset));
    {
        WriteLock lock(*this);
        const qint64 length = byteLength();
        const QByteArray replaced = readAt(offset, std::min<qint64>(recordSize_, length - offset));
        store(QStringLiteral("write"), offset, record, replaced, length);
    }
    moveTo(offset + recordSize_);
}

qint64 RecordFile::append(const QByteArray &record)
{
    requireWritable(QStringLiteral("append"));
    requireWholeRecord(QStringLiteral("append"), record);
    return append([&record](qint64) { return record; });
}

qint64 RecordFile::append(const Make &make)
{
    requireWritable(QStringLiteral("append"));
    qint64 start = 0;
    {
        WriteLock lock(*this);
        const qint64 length = byteLength();
        start = length - length % recordSize_;
        if (start > std::numeric_limits<off_t>::max() - recordSize_)
            fail(QStringLiteral("append at byte %1: beyond any file").arg(start));
        const QByteArray record = make(start / recordSize_);
        requireWholeRecord(QStringLiteral("append"), record);
        // A partial record left by a write cut short: not a card, written over.
        const QByteArray leftover = readAt(start, length - start);
        store(QStringLiteral("append"), start, record, leftover, length);
    }
    moveTo(start + recordSize_);
    return start / recordSize_;
}

bool RecordFile::update(qint64 record, const Change &change)
{
    return *rewrite(record, change, false);
}

std::optional<bool> RecordFile::updateIfPresent(qint64 record, const Change &change)
{
    return rewrite(record, change, true);
}

std::optional<bool> RecordFile::rewrite(qint64 record, const Change &change, bool mayBeAbsent)
{
    const QString what = QStringLiteral("update record %1").arg(record);
    requireWritable(what);
    if (record < 0 || record >= std::numeric_limits<off_t>::max() / recordSize_)
        fail(what + QStringLiteral(": no such record"));
    const qint64 offset = record * recordSize_;
    bool written = false;
    {
        WriteLock lock(*this);
        const qint64 length = byteLength();
        if (offset + recordSize_ > length && mayBeAbsent)
            return std::nullopt;
        if (offset + recordSize_ > length)
            fail(what + QStringLiteral(": the archive holds %1 records").arg(length / recordSize_));
        const QByteArray stored = readAt(offset, recordSize_);
        if (stored.size() != recordSize_)
            fail(what + QStringLiteral(": only %1 of %2 bytes").arg(stored.size()).arg(recordSize_));
        if (const std::optional<QByteArray> changed = change(stored)) {
            requireWholeRecord(what, *changed);
            store(what, offset, *changed, stored, length);
            written = true;
        }
    }
    moveTo(offset + recordSize_);
    return written;
}

void RecordFile::close()
{
    requireOpen();
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0)
        failWithErrno(QStringLiteral("close"));
}

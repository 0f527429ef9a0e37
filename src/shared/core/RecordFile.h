#pragma once

#include "shared/core/LockWait.h"
#include "shared/core/RecordJournal.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

// An archive file of fixed-size records with no header: record n (counted
// from 0) starts at byte n × S. A handler opens it, does its few operations
// and lets it close as the handler ends.
//
// Several copies of the program may share the archive (the program folder
// on a network share). The archive's advisory lock is an open-file-
// description lock over the whole file. Every write holds it for writing,
// from measuring the file to the end of the write, so two copies writing at
// once take turns; every read holds it shared, so a read never sees a card
// half old and half new while another copy writes it. A write that fails
// leaves the file as it was, and a write that returns has reached the disk.
//
// A card written over another is whole or not at all, whatever cuts the
// save (a kill at any instruction, a power cut), wherever the save could
// keep its redo journal beside the archive (RecordJournal.h): the next
// opening, read or write of the archive, in any copy of the program that
// may read the journal and takes it for the archive's, finds the card as
// it was or as the save wrote it, never mixed. Every copy whose account may
// read the archive does, since the journal has the archive's rights and is
// judged the same way by all, but for a copy that meets a journal it may
// not read (on a disk without ACLs, one made by a saver that could not give
// it the archive's group) or may not take for the archive's (made by an
// account this workstation's account database does not know, or knows
// without the group that let it write, in a folder where others than the
// archive's writers may make files): such a copy reads the card as the
// disk holds it, torn maybe, until a copy that takes the journal opens the
// archive, or writes over it with a save of its own. A journal goes
// only once the archive is synced since its card was written, and a save's
// own journal never outlives the save: done or failed, it is removed, or
// emptied where it cannot be removed, so a save told failed is never made
// later and one told done is never made again over a later one. So a card
// saved over another also needs room for a small file beside the archive:
// where the disk is full, or the journal's write or sync fails, the save
// fails and the card stays as it was. Only where no journal can be made
// (the folder takes no new file, or what holds the journal's name may not
// be written into: anything but an empty journal of this archive) while the
// archive may be written is the card saved in place without a journal, as
// the program always could there: that save alone is whole under neither a
// kill nor a power cut. A file at the journal's name that is not this
// archive's journal (RecordJournal::Belongs) is never read or applied, and
// a journal never stops the archive from opening or being read.
//
// Every failure throws ArchiveError and closes the file; so does any
// operation on a file already closed.
class RecordFile {
public:
    // Opens the archive for reading and writing. A bare file name (or any
    // relative path) is taken in the program's folder, a full path as it is.
    //
    // A missing file is created empty. A file that exists but refuses writing
    // (a read-only file, a read-only share or disk) is opened for reading
    // only: it can be read, and every write or append then fails. Anything
    // else that cannot be opened, or anything that is not a regular file (a
    // folder, a device), is an ArchiveError naming the cause and stays
    // exactly as it was: an existing archive is never truncated or replaced.
    RecordFile(const QString &name, qsizetype recordSize);
    ~RecordFile();

    RecordFile(const RecordFile &) = delete;
    RecordFile &operator=(const RecordFile &) = delete;

    QString path() const { return path_; }
    qsizetype recordSize() const { return recordSize_; }
    bool isOpen() const { return fd_ >= 0; }
    // True when the file refused writing and was opened for reading only.
    bool isReadOnly() const { return readOnlyCause_ != 0; }

    // The number of whole records; a partial record at the end (left by a
    // write cut short by a crash) is not counted and is never read.
    qint64 size();

    // What tells the archive as it stands now from the archive after any
    // later write, without reading it: the file (its device and inode), its
    // length, and the times of its last write and last change, as the
    // system keeps them. Every write, in any copy of the program, moves the
    // length or the times on, but the times only in the steps of the clock
    // they are taken from: the kernel's coarse clock (a tick of at most
    // 10 ms), which an exFAT disk then cuts down to 10 ms and a FAT stick
    // to 2 s for the last write (Numbering::ClockStep). A write
    // within one step of the archive's last change may leave the same
    // times, so the same stamp found later, under the lock again, tells of
    // the cards read under the lock before only where that read came more
    // than one step after the archive's last change (Numbering::StillHeld).
    struct Stamp {
        quint64 device = 0;
        quint64 inode = 0;
        qint64 length = 0;
        qint64 modified = 0;  // nanoseconds since the epoch
        qint64 changed = 0;   // nanoseconds since the epoch
        friend bool operator==(const Stamp &, const Stamp &) = default;
    };
    Stamp stamp();
    // The current record becomes n; a number beyond the end is accepted, a
    // negative one is an error.
    void seek(qint64 record);
    // The current record number: the byte offset divided by the record size.
    qint64 position();
    // True when the current record is at or after the last whole record.
    bool eof();

    // Holds the archive's shared lock while it lives. A list that reads the
    // whole archive takes it once, around measuring and reading every
    // record, so it reads the archive as it stood at one moment and the
    // reads inside take no lock of their own. Other copies' writes wait for
    // it to end (at most lockWait()), so nothing that waits on the user may
    // happen while it is held.
    class ReadLock {
    public:
        explicit ReadLock(RecordFile &file);
        ~ReadLock();
        ReadLock(const ReadLock &) = delete;
        ReadLock &operator=(const ReadLock &) = delete;

    private:
        RecordFile &file_;
    };

    // Reads the current record and moves to the next; fewer bytes than a
    // whole record is an error. It holds the shared lock for the read,
    // unless a ReadLock holds it already.
    QByteArray read();
    // Reads `count` records (at least one) from the current one on, one
    // after the other in a single block, and moves past them; fewer bytes
    // than the whole records is an error, as for read().
    QByteArray read(qint64 count);

    // Reads `count` whole records from record `first` on into `records`
    // (resized to them), without moving the current record. It is for
    // reading a whole archive on several threads at once under one
    // ReadLock, which must be held: it takes no lock of its own and changes
    // nothing in this object, so threads may call it together. Unlike the
    // other operations it neither throws nor closes the file: false, with
    // errno telling why (0 when the file ends first), and the caller says
    // it.
    bool readRecordsAt(qint64 first, qint64 count, QByteArray &records) const;

    // Writes the record at the current position and moves to the next;
    // writing at the end adds a record. The bytes must be one whole record.
    // The bytes the record replaces are read first: if the write or the
    // sync fails, they are written back (and a file the write lengthened is
    // cut back to its old length) before the error is thrown.
    //
    // Should writing them back fail too for a card saved over another, the
    // save's journal stays, and the archive's next opening, read or write,
    // in any copy, makes the card the new record whole: the error then
    // carries that record (ArchiveError::recordLeft), which is what the card
    // holds from then on, so the editor that saved it can take it as the
    // stored card.
    void write(const QByteArray &record);

    // Adds the record right after the last whole record, wherever other
    // copies of the program have brought the end of the file meanwhile, and
    // returns the 0-based number of the record written. The current record
    // becomes the one after it.
    //
    // A partial record at the end is a leftover of a write cut short (under
    // the lock it is never another copy's write in flight): it is not a
    // card, and the new record is written over it. If the write or the sync
    // fails, the file is cut back to the length it had and a leftover is
    // written back, so the failed record leaves nothing behind.
    qint64 append(const QByteArray &record);

    // The same, with the record made under the write lock from the number of
    // whole records the archive holds at that moment, which is also the
    // number the record gets: a card numbered from the count of cards (a
    // new document) takes its number here, where no other copy can append
    // in between. `make` runs under the lock, so it must not wait on the
    // user; it gives one whole record. If it throws, nothing is written and
    // the lock goes.
    using Make = std::function<QByteArray(qint64 records)>;
    qint64 append(const Make &make);

    // Rewrites record n (counted from 0) from what it holds now, as one step
    // under the write lock, held from the read to the write: no other copy
    // writes the record in between. `change` is given the stored record and
    // gives the whole record to write, or nothing to leave it as it is; it
    // runs under the lock, so it must not wait on the user. True when the
    // record was written. A record that is not in the archive is an error,
    // as is an archive opened for reading only. The current record becomes
    // the one after it. A failed write leaves the record as it was, or, where
    // putting it back failed too, to its journal, as for write().
    using Change = std::function<std::optional<QByteArray>(const QByteArray &stored)>;
    bool update(qint64 record, const Change &change);
    // The same for a record another copy may have taken away meanwhile, by
    // putting back a shorter archive: when the archive, measured under the
    // same write lock, no longer holds record n, `change` is not called,
    // nothing is written or thrown, and the result is empty; the current
    // record stays where it was.
    std::optional<bool> updateIfPresent(qint64 record, const Change &change);

    // Closes the file; a failure to close (a delayed write error) is an
    // ArchiveError. The destructor closes a file still open and stays
    // silent, so a handler that wants to hear of such errors closes itself.
    void close();

    // How long a write waits for another copy's read or write to end, and a
    // read for another copy's write, before giving up with an ArchiveError; a
    // few seconds unless changed (tests shorten it). The wait is LockWait's;
    // the program's other locks (the settings file's) wait as long.
    static std::chrono::milliseconds lockWait();
    static void setLockWait(std::chrono::milliseconds wait);

    // The two steps that set up the timer of a lock wait, and the tests'
    // gate before them (LockWait::SetTimerGate).
    using TimerStep = LockWait::TimerStep;
    using TimerGate = LockWait::TimerGate;
    // Puts `gate` in place and returns the one that was in use.
    static TimerGate setTimerGate(TimerGate gate);

    // The steps of a card's save in place: the journal written, the record
    // written, the archive synced (the journal not yet removed). Tests put
    // a watch there to stop a save at a step, as a kill would: it is told
    // before each piece of the journal and of the record, with the bytes
    // of it written so far (while it is in place, both are written a page
    // of the file at a time), and once when the archive is synced.
    enum class SaveStep { Journal, Record, Synced };
    using SaveWatch = std::function<void(SaveStep step, qsizetype written)>;
    // Puts `watch` in place and returns the one that was in use.
    static SaveWatch setSaveWatch(SaveWatch watch);

    // The syncs of the archive and of the journal, and the journal's
    // removals, in saves and mends alike, each told first to a gate that
    // tests put in place (RecordJournal::Gate): it may refuse the call with
    // an errno, as a disk would.
    using DiskCall = RecordJournal::Call;
    using DiskGate = RecordJournal::Gate;
    // Puts `gate` in place and returns the one that was in use.
    static DiskGate setDiskGate(DiskGate gate);

private:
    class WriteLock;

    [[noreturn]] void fail(const QString &what, const std::optional<QByteArray> &recordLeft = std::nullopt);
    [[noreturn]] void failWithErrno(const QString &what);
    [[noreturn]] void failWithError(const QString &what, int error,
                                    const std::optional<QByteArray> &recordLeft = std::nullopt);
    void requireOpen();
    void requireWritable(const QString &what);
    void requireWholeRecord(const QString &what, const QByteArray &record);
    std::optional<bool> rewrite(qint64 record, const Change &change, bool mayBeAbsent);
    void takeLock(short type);
    void holdShared();
    void releaseShared();
    void unlock();
    QByteArray readAt(qint64 offset, qint64 length);
    void store(const QString &what, qint64 offset, const QByteArray &record, const QByteArray &replaced,
               qint64 lengthBefore);
    std::optional<RecordJournal::Card> findJournal(std::optional<RecordJournal::Found> &found) const;
    int mend();
    void dropJournal(const RecordJournal::Found &found);
    void loadPending();
    void overlay(qint64 offset, char *bytes, qsizetype length) const;
    qint64 byteOffset();
    qint64 byteLength();
    void moveTo(qint64 offset);

    QString path_;
    // The journal's name beside the file the archive's name leads to, a
    // save's way back (RecordJournal.h).
    QByteArray journalPath_;
    // What a cut save's journal holds, found under the shared lock: the
    // reads take the record from it, as the next write will put it back.
    std::optional<RecordJournal::Entry> pending_;
    qsizetype recordSize_ = 0;
    int fd_ = -1;
    // Why the file refused to open for writing; 0 when it is writable.
    int readOnlyCause_ = 0;
    // The ReadLocks (and reads) holding the shared lock now, and whether a
    // write holds the write lock.
    int sharedHolds_ = 0;
    bool writing_ = false;
};

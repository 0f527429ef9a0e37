#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

// Every file the program writes whole (the settings, the password file, the
// logo, the contract document, the exports) is written the same way: into a
// temporary file in the file's own folder, which is synced to the disk, its
// sync checked, and only then renamed over the old file; the folder is then
// synced, so that the rename itself is on the disk. Any failure on the way,
// the syncs included, leaves the old file byte for byte (or no file, when
// there was none) and no temporary file behind.
//
// On a shared folder or a USB stick a write error often shows only at the
// sync: a save is not called done before the sync has said so.
namespace WholeFile {

// One file being replaced, written in pieces. Nothing reaches the file's
// name until commit() succeeds; a writer that goes out of scope uncommitted
// removes its temporary file.
class Writer {
public:
    explicit Writer(const QString &path);
    ~Writer();
    Writer(const Writer &) = delete;
    Writer &operator=(const Writer &) = delete;

    // False when the temporary file could not be made, or the file exists
    // and may not be written.
    bool isOpen() const { return m_fd >= 0; }
    // The temporary file's descriptor, -1 when it is not open.
    int handle() const { return m_fd; }

    // Writes every byte; false (and the writer is spoilt) when not all of
    // them could be written.
    bool write(QByteArrayView bytes);

    // Syncs the temporary file, renames it over the file and syncs the
    // folder. True when the new file is on the disk; false when anything
    // failed, the old file being then as it was.
    [[nodiscard]] bool commit();

    // Gives the writing up: the temporary file goes, the old file stays.
    void cancel();

private:
    bool syncFolderOrUndo(bool hadOld, const QByteArray &kept);

    QByteArray m_target;  // the file replaced, a link followed
    QByteArray m_temporary;
    int m_fd = -1;
    bool m_spoilt = false;
};

// Replaces the file with the bytes, as a Writer does.
[[nodiscard]] bool Replace(const QString &path, const QByteArrayView bytes);

// The two syncs a replacement makes. Tests put a function of their own in
// place of the system's (tests/support/FailingSync), to make a sync fail.
enum class SyncStep { File, Folder };
using SyncFunction = std::function<int(SyncStep step, int fd)>;

// The system's sync: fdatasync for the file, fsync for the folder; 0 or -1
// with errno, as the system calls give.
int SystemSync(SyncStep step, int fd);

// Puts `sync` in place of the syncs (an empty function brings the system's
// back) and returns the one that was in use.
SyncFunction SetSync(SyncFunction sync);

}  // namespace WholeFile

#pragma once

#include <QByteArray>
#include <QString>

// An archive file of fixed-size records with no header: record n (counted
// from 0) starts at byte n × S. A handler opens it, does its few operations
// and lets it close as the handler ends.
//
// Every failure throws ArchiveError and closes the file; so does any
// operation on a file already closed.
class RecordFile {
public:
    // Opens the archive for reading and writing. A bare file name (or any
    // relative path) is taken in the program's folder, a full path as it is.
    // A missing file is created empty; a file that exists but cannot be
    // opened for reading and writing, or anything that is not a regular file
    // (a folder, a device), is an ArchiveError and stays exactly as it was:
    // an existing archive is never truncated or replaced.
    RecordFile(const QString &name, qsizetype recordSize);
    ~RecordFile();

    RecordFile(const RecordFile &) = delete;
    RecordFile &operator=(const RecordFile &) = delete;

    QString path() const { return path_; }
    qsizetype recordSize() const { return recordSize_; }
    bool isOpen() const { return fd_ >= 0; }

    // The number of whole records; a partial record at the end is not
    // counted and is never read.
    qint64 size();
    // The current record becomes n; a number beyond the end is accepted, a
    // negative one is an error.
    void seek(qint64 record);
    // The current record number: the byte offset divided by the record size.
    qint64 position();
    // True when the current record is at or after the last whole record.
    bool eof();

    // Reads the current record and moves to the next; fewer bytes than a
    // whole record is an error.
    QByteArray read();
    // Writes the record at the current position and moves to the next;
    // writing at the end adds a record. The bytes must be one whole record.
    void write(const QByteArray &record);

    // Adds the record at the true end of the file, wherever other copies of
    // the program have brought that end meanwhile (the write goes through
    // the handle in append mode, so two copies appending at once get two
    // different records), and returns the 0-based number of the record
    // written. The current record becomes the one after it.
    //
    // A file whose length is not a whole number of records (a write that
    // was cut short) first has its partial record completed with zero bytes,
    // so that nothing already in the file is lost and the new record lands
    // on a record boundary; the completed record then counts as a card. If
    // another copy changes the length between that measure and the write,
    // the record cannot land on a boundary: that is an ArchiveError.
    qint64 append(const QByteArray &record);

    // Closes the file; a failure to close (a delayed write error) is an
    // ArchiveError. The destructor closes a file still open and stays
    // silent, so a handler that wants to hear of such errors closes itself.
    void close();

private:
    [[noreturn]] void fail(const QString &what);
    [[noreturn]] void failWithErrno(const QString &what);
    void requireOpen();
    void writeAll(const char *bytes, qsizetype length);
    qint64 byteOffset();
    qint64 byteLength();

    QString path_;
    qsizetype recordSize_ = 0;
    int fd_ = -1;
};

#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A fresh, empty program folder for one test: the program reads and writes
// its archives and settings there while the fixture lives.
class TempProgramFolder {
public:
    TempProgramFolder();
    ~TempProgramFolder();
    TempProgramFolder(const TempProgramFolder &) = delete;
    TempProgramFolder &operator=(const TempProgramFolder &) = delete;

    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const { return m_dir.filePath(name); }
    bool exists(const QString &name) const;

    void write(const QString &name, const QByteArray &bytes) const;
    // The file's bytes; empty when it cannot be read.
    QByteArray read(const QString &name) const;

    // Puts a folder where the file should be, so that opening it fails
    // (also for root, who may write into read-only files).
    void blockWithFolder(const QString &name) const;

private:
    QTemporaryDir m_dir;
};

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <unordered_map>
#include <utility>
#include <vector>

// The settings file and the password file are INI text, held whole in
// memory between open and save:
//
//   written: UTF-8 with a byte-order mark; for each section "[name]\n", one
//            "key=value\n" per key, then an empty line "\n". An empty
//            content is the byte-order mark alone.
//   read:    a UTF-8 or UTF-16 byte-order mark chooses the encoding, text
//            without one is UTF-8 (a byte that is no UTF-8 becomes U+FFFD);
//            lines end at "\n", "\r\n" or "\r"; blank lines are skipped; a
//            line that, trimmed, starts with "[" and ends with "]" opens the
//            section named by what lies between, trimmed; any other line
//            within a section holding "=" is a key: the name is the text
//            before the first "=", trimmed, the value everything after it,
//            as it is.
//   skipped: lines before the first section, lines without "=", and lines
//            whose name is empty carry no setting; they are dropped and not
//            written back.
//
// Section and key names match without regard to case. A section or key
// named twice counts once, at its first place, with its first value.
// Order is kept: new sections and keys are added at the end. Names are
// found through an index, so reading a file and looking up its keys take
// time in proportion to its size, however many keys a damaged file holds.
//
// Nothing is written until save(). The windows that rewrite the settings
// file on every close call save() at the end of each handler; a reader that
// must leave the file alone (the login's password check) never calls it.
class IniFile {
public:
    // An empty content, tied to no file.
    IniFile() = default;

    // The most bytes a settings file or the password file is read up to.
    // The program's own files hold a few dozen sections of short keys, some
    // kilobytes; 4 MiB holds tens of thousands of keys with values of a
    // hundred characters, far more than any shop's settings, and is read
    // and parsed in a moment. A larger file is no file the program wrote.
    static constexpr qint64 MaxBytes = qint64(4) * 1024 * 1024;

    // Reads the whole file, as WholeRead.h says, up to MaxBytes. A missing
    // file gives an empty content, which save() will create. A file that
    // exists but cannot be read (no right to read it, a folder or a pipe in
    // its place, a link that may not be followed, more than MaxBytes in it
    // or grown past them while read) gives an empty content too, and
    // readFailed() tells it: save() then refuses, since writing would throw
    // away the settings it could not read.
    static IniFile open(const QString &path);

    // The content of INI bytes, as read from a file.
    static IniFile parse(const QByteArray &bytes);

    QString path() const { return path_; }
    bool readFailed() const { return readFailed_; }

    // The stored value, or the fallback when the section or the key is
    // missing.
    QString value(const QString &section, const QString &key, const QString &fallback = {}) const;

    // Sets the value, adding the section or the key at the end when missing.
    // Names are the program's own (no line break, no "=" in a key name). A
    // line break in a value would open a new line of the file: each "\r" and
    // "\n" of the value is stored as a space.
    void setValue(const QString &section, const QString &key, const QString &value);

    QStringList sections() const;
    // The keys of a section in file order; none when the section is missing.
    QStringList keys(const QString &section) const;

    // The file's bytes in the written form above.
    QByteArray toBytes() const;

    // Writes the whole content through WholeFile: a temporary file in the
    // same folder, synced and renamed over the file, so a failure (a failed
    // sync too) leaves the old file byte for byte. False when nothing was
    // written: no file was opened, its reading failed, or the writing
    // failed.
    [[nodiscard]] bool save() const;

    bool operator==(const IniFile &other) const;

private:
    struct Entry {
        QString key;
        QString value;
    };
    // Names are indexed without regard to case: two names are the same name
    // when their case-folded forms are equal, and the hash is taken over
    // that form, character by character, without making a copy of it. The
    // index maps a name to the position of its section or key. (A hash that
    // may throw is kept beside each name by the standard library, so a
    // look-up compares only names of the same hash.)
    struct FoldedHash {
        std::size_t operator()(const QString &name) const;
    };
    struct FoldedEqual {
        bool operator()(const QString &a, const QString &b) const;
    };
    using NameIndex = std::unordered_map<QString, std::size_t, FoldedHash, FoldedEqual>;

    struct Section {
        QString name;
        std::vector<Entry> entries;
        NameIndex keyIndex;

        // The entry of the key (a stored name), nullptr when it is missing.
        const Entry *find(const QString &key) const;
        // Adds the key at the end when the section does not hold it yet. The
        // entry of the key, and whether it was added.
        std::pair<Entry *, bool> add(const QString &key);
    };

    // The section of that name (a stored name), nullptr when it is missing.
    const Section *findSection(const QString &name) const;
    // The section of that name, added at the end when it is missing.
    Section &section(const QString &name);

    QString path_;
    bool readFailed_ = false;
    std::vector<Section> sections_;
    NameIndex sectionIndex_;
};

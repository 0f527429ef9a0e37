#pragma once

#include <QString>
#include <QUrl>

// Hands a file, a folder, a web address or a mail link to the desktop, which
// opens it with the user's own program. Callers give the target as the
// program builds it, paths and mail links enclosed in double quotes. The
// target never reaches a shell: it goes to the desktop's handler as one URL,
// so quotes, dollar signs or backquotes in a customer's e-mail address are
// only characters of the address. Nothing is reported when the desktop
// cannot open it.
class OpenerBackend {
public:
    virtual ~OpenerBackend() = default;
    virtual void open(const QString &target) = 0;
};

class Opener {
public:
    static void open(const QString &target);

    // The URL handed to the desktop: the target without its enclosing double
    // quotes; web ("http:", "https:", or "www." taken as http) and mail links
    // as they are, with what a URL cannot hold percent-encoded; anything else
    // is a file or folder path, a relative one taken in the program's folder.
    // Empty when there is nothing to open.
    static QUrl urlFor(const QString &target);

    // The target of the mail buttons beside the editors' e-mail fields:
    // "mailto:" and the address, in double quotes. Everything typed stays in
    // the recipient, so a "?" or "#" in the field cannot add headers or
    // attachments to the mail.
    static QString mailLink(const QString &address);

    // Replaces the desktop (tests: tests/support/RecordingOpener); nullptr
    // brings it back. Returns the backend that was in use.
    static OpenerBackend *setBackend(OpenerBackend *backend);
};

// The program's name for the service.
struct TMisc {
    static void Open(const QString &target) { Opener::open(target); }
};

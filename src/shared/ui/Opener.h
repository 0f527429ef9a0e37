#pragma once

#include <QString>
#include <QUrl>

#include <functional>

// Hands a file, a folder, a web address or a mail link to the desktop, which
// opens it with the user's own program. Callers give the target as the
// program builds it, paths and mail links enclosed in double quotes. The
// target never reaches a shell: it goes to the desktop's opener, xdg-open,
// as the one argument of a program started directly, so quotes, dollar
// signs or backquotes in a customer's e-mail address are only characters of
// the address.
//
// When the desktop cannot open the target (no xdg-open, or no program for
// that kind of file or link), the user is warned: with the caller's own
// text when it gives one, else with a text that names what could not be
// opened. The program never waits for the opening: a failure is told as
// soon as the desktop reports it.
class OpenerBackend {
public:
    virtual ~OpenerBackend() = default;
    // Starts opening the target; calls `failed` once, now or later on the
    // program's thread, when it cannot be opened.
    virtual void open(const QString &target, const std::function<void()> &failed) = 0;
};

class Opener {
public:
    // `failure`: the warning when the target cannot be opened; empty for
    // the one failureFor() gives.
    static void open(const QString &target, const QString &failure = {});

    // The URL handed to the desktop: the target without its enclosing double
    // quotes; web ("http:", "https:", or "www." taken as http) and mail links
    // as they are, with what a URL cannot hold percent-encoded; anything else
    // is a file or folder path, a relative one taken in the program's folder.
    // Empty when there is nothing to open.
    static QUrl urlFor(const QString &target);

    // The warning for a target that could not be opened, naming it: a file,
    // a folder, a mail address or a web address.
    static QString failureFor(const QString &target);

    // The target of the mail buttons beside the editors' e-mail fields:
    // "mailto:" and the address, in double quotes. Everything typed stays in
    // the recipient, so a "?" or "#" in the field cannot add headers or
    // attachments to the mail.
    static QString mailLink(const QString &address);

    // Replaces the desktop (tests: tests/support/RecordingOpener); nullptr
    // brings it back. Returns the backend that was in use.
    static OpenerBackend *setBackend(OpenerBackend *backend);

    // How long after starting xdg-open its failure is still told: past it,
    // xdg-open is taken to be waiting on the program it started, and its
    // end, however it ends, is not the opening's.
    static constexpr int WatchMilliseconds = 15000;
};

// The program's name for the service.
struct TMisc {
    static void Open(const QString &target, const QString &failure = {}) { Opener::open(target, failure); }
};

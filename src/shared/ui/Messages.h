#pragma once

#include <QString>

#include <optional>

// The program's message boxes and its input query. Every box is modal and
// centred on the screen:
//   warning, error, information  OK and Cancel; the answer is not used
//   confirmation                 Yes and No; only No stops the operation.
//                                Enter answers Yes, or No where the caller
//                                asks for that default; Esc answers No
//   notice                       a single OK
// Texts are shown exactly as given, except that the line-break pairs "\r\n"
// and "\n\r" become single line breaks on screen.
//
// Tests replace the boxes with a scripted backend (tests/support/
// ScriptedMessages) that records every box and answers from a script.
enum class MessageKind { Warning, Error, Information, Confirmation, Notice };

// The answer Enter gives a confirmation. No where Yes would lose what
// someone else wrote.
enum class DefaultAnswer { Yes, No };

class MessageBackend {
public:
    virtual ~MessageBackend() = default;
    // Shows one box; for a confirmation, true unless the answer was No,
    // with `byDefault` the answer of Enter (Yes for every other kind).
    virtual bool show(MessageKind kind, const QString &text, const QString &caption,
                      DefaultAnswer byDefault) = 0;
    // The input query: the text typed, or nothing when it was cancelled.
    virtual std::optional<QString> inputQuery(const QString &caption, const QString &prompt,
                                              const QString &value) = 0;
};

class Messages {
public:
    // The window title of every box except the input query, which has its own.
    static QString caption();

    static void warning(const QString &text);
    static void error(const QString &text);
    static void information(const QString &text);
    // True to go on; false only when the user answered No (closing the box
    // counts as No). Enter answers `byDefault`.
    static bool confirm(const QString &text, DefaultAnswer byDefault = DefaultAnswer::Yes);
    static void notice(const QString &text);
    // A box of the given kind; for a confirmation, the answer as confirm().
    static bool show(MessageKind kind, const QString &text);

    // Asks for one line of text under `caption`, beside `prompt`, starting
    // from `value`: the text, or nothing when the user cancelled.
    static std::optional<QString> inputQuery(const QString &caption, const QString &prompt,
                                             const QString &value);

    // The text as a box shows it: "\r\n" and "\n\r" pairs, and any single
    // carriage return, become one line feed.
    static QString displayText(const QString &text);

    // Replaces the boxes; nullptr brings the real ones back. Returns the
    // backend that was in use (nullptr for the real one).
    static MessageBackend *setBackend(MessageBackend *backend);
};

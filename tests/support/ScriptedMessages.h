#pragma once

#include "shared/ui/Messages.h"

#include <QList>
#include <QString>

#include <deque>
#include <functional>
#include <optional>

// Answers the program's message boxes in a test. While it lives it stands
// in for the real boxes: every box and input query is recorded, confirmations
// and input queries take the next answer of the script. A question the
// script does not answer fails the test and is answered No (or cancelled),
// so that nothing happens by accident.
//
//     ScriptedMessages messages;
//     messages.answerYes();
//     messages.answerInput("3");
//     window.cmdStampaClick();
//     EXPECT_EQ(messages.kinds(), (QList{MessageKind::Confirmation}));
class ScriptedMessages : public MessageBackend {
public:
    // One box as it was shown. For an input query, `kind` is empty, `caption`
    // its own caption, `text` its prompt and `value` the text it offered.
    // `byDefault` is the answer Enter would give a confirmation.
    struct Shown {
        std::optional<MessageKind> kind;
        QString text;
        QString caption;
        QString value;
        DefaultAnswer byDefault = DefaultAnswer::Yes;

        bool isInputQuery() const { return !kind.has_value(); }
    };

    ScriptedMessages();
    ~ScriptedMessages() override;
    ScriptedMessages(const ScriptedMessages &) = delete;
    ScriptedMessages &operator=(const ScriptedMessages &) = delete;

    // The script, in order.
    void answerYes();
    void answerNo();
    void answerInput(const QString &text);
    void cancelInput();

    // Called for every box as it appears, before it is answered (to look at
    // the window at that moment).
    void onShow(std::function<void(const Shown &)> callback) { m_onShow = std::move(callback); }

    const QList<Shown> &shown() const { return m_shown; }
    QList<MessageKind> kinds() const;  // input queries left out
    QStringList texts() const;         // input queries left out
    // Answers of the script not used yet.
    std::size_t unanswered() const { return m_script.size(); }
    void clear() { m_shown.clear(); }

    bool show(MessageKind kind, const QString &text, const QString &caption, DefaultAnswer byDefault) override;
    std::optional<QString> inputQuery(const QString &caption, const QString &prompt,
                                      const QString &value) override;

private:
    struct Answer {
        enum class Kind { Yes, No, Input, Cancel } kind;
        QString text;
    };
    std::optional<Answer> nextAnswer();

    MessageBackend *m_previous = nullptr;
    std::deque<Answer> m_script;
    QList<Shown> m_shown;
    std::function<void(const Shown &)> m_onShow;
};

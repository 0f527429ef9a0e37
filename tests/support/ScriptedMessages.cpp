#include "ScriptedMessages.h"

#include <gtest/gtest.h>

ScriptedMessages::ScriptedMessages() : m_previous(Messages::setBackend(this)) {}

ScriptedMessages::~ScriptedMessages()
{
    Messages::setBackend(m_previous);
}

void ScriptedMessages::answerYes() { m_script.push_back({Answer::Kind::Yes, {}}); }
void ScriptedMessages::answerNo() { m_script.push_back({Answer::Kind::No, {}}); }
void ScriptedMessages::answerInput(const QString &text) { m_script.push_back({Answer::Kind::Input, text}); }
void ScriptedMessages::cancelInput() { m_script.push_back({Answer::Kind::Cancel, {}}); }

QList<MessageKind> ScriptedMessages::kinds() const
{
    QList<MessageKind> kinds;
    for (const Shown &box : m_shown) {
        if (box.kind)
            kinds.append(*box.kind);
    }
    return kinds;
}

QStringList ScriptedMessages::texts() const
{
    QStringList texts;
    for (const Shown &box : m_shown) {
        if (box.kind)
            texts.append(box.text);
    }
    return texts;
}

std::optional<ScriptedMessages::Answer> ScriptedMessages::nextAnswer()
{
    if (m_script.empty())
        return std::nullopt;
    Answer answer = m_script.front();
    m_script.pop_front();
    return answer;
}

bool ScriptedMessages::show(MessageKind kind, const QString &text, const QString &caption,
                            DefaultAnswer byDefault)
{
    m_shown.append({kind, text, caption, {}, byDefault});
    if (m_onShow)
        m_onShow(m_shown.back());
    if (kind != MessageKind::Confirmation)
        return true;
    const std::optional<Answer> answer = nextAnswer();
    if (!answer || (answer->kind != Answer::Kind::Yes && answer->kind != Answer::Kind::No)) {
        ADD_FAILURE() << "unexpected question: " << text.toStdString();
        return false;
    }
    return answer->kind == Answer::Kind::Yes;
}

std::optional<QString> ScriptedMessages::inputQuery(const QString &caption, const QString &prompt,
                                                    const QString &value)
{
    m_shown.append({std::nullopt, prompt, caption, value});
    if (m_onShow)
        m_onShow(m_shown.back());
    const std::optional<Answer> answer = nextAnswer();
    if (!answer || (answer->kind != Answer::Kind::Input && answer->kind != Answer::Kind::Cancel)) {
        ADD_FAILURE() << "unexpected input query: " << prompt.toStdString();
        return std::nullopt;
    }
    if (answer->kind == Answer::Kind::Cancel)
        return std::nullopt;
    return answer->text;
}

#pragma once

// The message boxes of a benchmark, answered at once while it lives: a box
// of the kind the measured work shows gets the answer the benchmark gives
// it; a box of any other kind means the work failed, and ends the benchmark
// saying so.

#include "shared/ui/Messages.h"

#include <QString>

#include <functional>
#include <optional>

namespace bench {

class AnsweredBoxes : public MessageBackend {
public:
    using Answer = std::function<bool(const QString &text)>;

    // `work` names what failed in the message ("the export").
    AnsweredBoxes(MessageKind expected, const char *work, Answer answer = [](const QString &) { return true; })
        : m_expected(expected), m_work(work), m_answer(std::move(answer)), m_previous(Messages::setBackend(this))
    {
    }
    ~AnsweredBoxes() override { Messages::setBackend(m_previous); }
    AnsweredBoxes(const AnsweredBoxes &) = delete;
    AnsweredBoxes &operator=(const AnsweredBoxes &) = delete;

    bool show(MessageKind kind, const QString &text, const QString &, DefaultAnswer) override
    {
        if (kind != m_expected)
            qFatal("%s failed: %s", m_work, qPrintable(text));
        return m_answer(text);
    }
    std::optional<QString> inputQuery(const QString &, const QString &, const QString &) override
    {
        return std::nullopt;
    }

private:
    MessageKind m_expected;
    const char *m_work;
    Answer m_answer;
    MessageBackend *m_previous;
};

}  // namespace bench

#include "ScriptedModalRunner.h"

#include <QPointer>
#include <QWidget>

ScriptedModalRunner::ScriptedModalRunner() : m_previous(ModalRunner::setBackend(this)) {}

ScriptedModalRunner::~ScriptedModalRunner()
{
    ModalRunner::setBackend(m_previous);
}

void ScriptedModalRunner::then(Step step)
{
    m_script.push_back(std::move(step));
}

void ScriptedModalRunner::run(QWidget &window)
{
    m_shown.append(QString::fromLatin1(window.metaObject()->className()));
    QPointer<QWidget> guard(&window);
    window.show();
    if (!m_script.empty()) {
        const Step step = std::move(m_script.front());
        m_script.pop_front();
        step(window);
    }
    if (guard && guard->isVisible())
        guard->close();
}

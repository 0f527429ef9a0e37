#include "ScriptedFilePicker.h"

#include <gtest/gtest.h>

ScriptedFilePicker::ScriptedFilePicker() : m_previous(FilePicker::setBackend(this)) {}

ScriptedFilePicker::~ScriptedFilePicker()
{
    FilePicker::setBackend(m_previous);
}

std::optional<QString> ScriptedFilePicker::openFile(QWidget *, const QString &title, const QString &filter)
{
    m_shown.append({title, filter});
    if (m_script.empty()) {
        ADD_FAILURE() << "unexpected file dialog: " << title.toStdString();
        return std::nullopt;
    }
    std::optional<QString> answer = m_script.front();
    m_script.pop_front();
    return answer;
}

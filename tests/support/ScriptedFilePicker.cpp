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
    const bool cancelled = !m_script.front().has_value();
    const QString path = m_script.front().value_or(QString());
    m_script.pop_front();
    if (cancelled)
        return std::nullopt;
    return path;
}

#pragma once

#include "shared/ui/Opener.h"

#include <QStringList>

// Stands in for the desktop while it lives: every target handed to
// TMisc::Open is recorded as the program gave it, and nothing is opened.
class RecordingOpener : public OpenerBackend {
public:
    RecordingOpener() : m_previous(Opener::setBackend(this)) {}
    ~RecordingOpener() override { Opener::setBackend(m_previous); }
    RecordingOpener(const RecordingOpener &) = delete;
    RecordingOpener &operator=(const RecordingOpener &) = delete;

    void open(const QString &target) override { m_targets.append(target); }
    const QStringList &targets() const { return m_targets; }

private:
    OpenerBackend *m_previous;
    QStringList m_targets;
};

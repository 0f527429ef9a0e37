#pragma once

#include "shared/ui/Opener.h"

#include <QStringList>

// Stands in for the desktop while it lives: every target handed to
// TMisc::Open is recorded as the program gave it, and nothing is opened.
// After failOpening() the desktop has no program for any target, and each
// opening fails as the real one does when xdg-open is missing.
class RecordingOpener : public OpenerBackend {
public:
    RecordingOpener() : m_previous(Opener::setBackend(this)) {}
    ~RecordingOpener() override { Opener::setBackend(m_previous); }
    RecordingOpener(const RecordingOpener &) = delete;
    RecordingOpener &operator=(const RecordingOpener &) = delete;

    void open(const QString &target, const std::function<void()> &failed) override
    {
        m_targets.append(target);
        if (m_failing)
            failed();
    }
    void failOpening() { m_failing = true; }
    const QStringList &targets() const { return m_targets; }

private:
    OpenerBackend *m_previous;
    QStringList m_targets;
    bool m_failing = false;
};

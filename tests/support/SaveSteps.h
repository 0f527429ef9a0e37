#pragma once

#include "shared/core/WholeFile.h"
#include "support/FailingSync.h"

#include <QByteArrayView>
#include <QString>

#include <optional>
#include <utility>

// While it lives, each step of a whole-file save is told to `steps`.
class StepsTold {
public:
    explicit StepsTold(WholeFile::StepFunction steps) : m_previous(WholeFile::SetSteps(std::move(steps))) {}
    ~StepsTold() { WholeFile::SetSteps(m_previous); }
    StepsTold(const StepsTold &) = delete;
    StepsTold &operator=(const StepsTold &) = delete;

private:
    WholeFile::StepFunction m_previous;
};

// While it lives, each rename by which a failed save undoes itself passes
// `gate` first (WholeFile::SetUndoGate).
class UndoGated {
public:
    explicit UndoGated(WholeFile::UndoGate gate) : m_previous(WholeFile::SetUndoGate(std::move(gate))) {}
    ~UndoGated() { WholeFile::SetUndoGate(m_previous); }
    UndoGated(const UndoGated &) = delete;
    UndoGated &operator=(const UndoGated &) = delete;

private:
    WholeFile::UndoGate m_previous;
};

// Another copy of the program saves the file whole while this copy's save
// is at a step: with syncs of its own, its folder sync failing if asked,
// its steps told to no one, and its undoing passing no gate. Whether its
// save was called done.
inline bool AnotherCopySaves(const QString &path, QByteArrayView bytes, bool folderSyncFails = false)
{
    const WholeFile::StepFunction steps = WholeFile::SetSteps({});
    const WholeFile::SyncFunction sync = WholeFile::SetSync({});
    const WholeFile::UndoGate gate = WholeFile::SetUndoGate({});
    bool saved = false;
    {
        std::optional<FailingSync> failing;
        if (folderSyncFails)
            failing.emplace(WholeFile::SyncStep::Folder);
        saved = WholeFile::Replace(path, bytes);
    }
    WholeFile::SetUndoGate(gate);
    WholeFile::SetSync(sync);
    WholeFile::SetSteps(steps);
    return saved;
}

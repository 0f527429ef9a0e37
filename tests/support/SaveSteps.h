#pragma once

#include "shared/core/WholeFile.h"
#include "support/FailingSync.h"

#include <QByteArrayView>
#include <QString>

#include <optional>
#include <utility>

// While it lives, `value` is in place in the whole-file writer's seam that
// `Set` sets (WholeFile::SetSteps, SetUndoGate); the one that was in use
// comes back after.
template <typename T, T (*Set)(T)>
class WholeFileSeam {
public:
    explicit WholeFileSeam(T value) : m_previous(Set(std::move(value))) {}
    ~WholeFileSeam() { Set(m_previous); }
    WholeFileSeam(const WholeFileSeam &) = delete;
    WholeFileSeam &operator=(const WholeFileSeam &) = delete;

private:
    T m_previous;
};

// While it lives, each step of a whole-file save is told to the function
// given.
using StepsTold = WholeFileSeam<WholeFile::StepFunction, &WholeFile::SetSteps>;

// While it lives, each rename by which a failed save undoes itself passes
// the gate given first.
using UndoGated = WholeFileSeam<WholeFile::UndoGate, &WholeFile::SetUndoGate>;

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

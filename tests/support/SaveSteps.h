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

// Another copy of the program saves the file whole while this copy's save
// is at a step: with syncs of its own, its folder sync failing if asked,
// and its steps told to no one. Whether its save was called done.
inline bool AnotherCopySaves(const QString &path, QByteArrayView bytes, bool folderSyncFails = false)
{
    const WholeFile::StepFunction steps = WholeFile::SetSteps({});
    const WholeFile::SyncFunction sync = WholeFile::SetSync({});
    bool saved = false;
    {
        std::optional<FailingSync> failing;
        if (folderSyncFails)
            failing.emplace(WholeFile::SyncStep::Folder);
        saved = WholeFile::Replace(path, bytes);
    }
    WholeFile::SetSync(sync);
    WholeFile::SetSteps(steps);
    return saved;
}

#pragma once

#include "shared/core/WholeFile.h"

#include <cerrno>

// While it lives, the first sync of the given step that a whole-file save
// makes fails with EIO, as a shared folder or a USB stick that loses a
// write reports it; the other syncs are the system's.
class FailingSync {
public:
    explicit FailingSync(WholeFile::SyncStep step = WholeFile::SyncStep::File)
        : m_previous(WholeFile::SetSync([this, step](WholeFile::SyncStep each, int fd) {
              if (each == step && !m_failed) {
                  m_failed = true;
                  errno = EIO;
                  return -1;
              }
              return WholeFile::SystemSync(each, fd);
          }))
    {
    }
    ~FailingSync() { WholeFile::SetSync(m_previous); }
    FailingSync(const FailingSync &) = delete;
    FailingSync &operator=(const FailingSync &) = delete;

    // Whether the failure was met.
    bool failed() const { return m_failed; }

private:
    bool m_failed = false;
    WholeFile::SyncFunction m_previous;
};

#pragma once

#include "shared/core/ThreadGroup.h"

// While it lives, the program's threaded work counts `processors`
// processors whatever the machine has: a test of the threads runs them on
// a one-processor machine as on a large one.
class Processors {
public:
    explicit Processors(int processors) : m_previous(ThreadGroup::SetProcessors(processors)) {}
    ~Processors() { ThreadGroup::SetProcessors(m_previous); }
    Processors(const Processors &) = delete;
    Processors &operator=(const Processors &) = delete;

private:
    int m_previous;
};

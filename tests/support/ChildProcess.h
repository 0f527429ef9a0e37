#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <vector>

// A step run in a child process, a copy of this test made by fork(): what
// would end the program (an allocation it cannot have, a signal) ends only
// the child, and the test sees how it ended. The child ends with _exit once
// the step returns, leaving this process's exit handlers alone.
struct ChildEnd {
    bool returned = false;     // the step returned and the child exited
    QString how;               // how the child ended, for a failure's message
    std::vector<qint64> told;  // the numbers the step returned
};

// A stop of the child, traced from here: each time the child is about to
// make a system call on the file at `file` (a full path), `then` runs here
// while the child waits, and the call goes on after it. The child stops
// there again while `then` returns true.
struct ChildStop {
    enum class Call {
        Open,  // opening the file by that very path
        Read,  // a read of the file through a descriptor (its device and
               // inode as they are when the child starts)
    };
    Call call;
    QString file;
    std::function<bool()> then;
};

// Runs `step` in a child process, stopping it at `stop` if given. The
// numbers the step returns come back through a pipe (a few of them: what
// a pipe holds).
ChildEnd RunInChild(const std::function<std::vector<qint64>()> &step, const std::optional<ChildStop> &stop = {});

// In a child: no more address space than it maps now and `room` bytes more,
// so that an attempt to hold a huge file fails at once instead of filling
// the machine's memory. AddressSanitizer's own reservations are mapped at
// start, so the cap holds room for the test's own work in its builds too.
// False when the limit could not be set.
bool CapAddressSpace(qint64 room);

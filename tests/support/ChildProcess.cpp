#include "support/ChildProcess.h"

#include <QFile>

#include <csignal>
#include <cstring>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The child's exit codes when the step did not return its numbers.
constexpr int kUntraced = 120;  // it could not be traced
constexpr int kUntold = 121;    // its numbers could not be written
constexpr int kThrew = 122;     // the step threw

QString HowItEnded(int status)
{
    if (WIFEXITED(status) && WEXITSTATUS(status) == kThrew)
        return QStringLiteral("the step threw an exception");
    if (WIFEXITED(status))
        return QStringLiteral("exited with %1").arg(WEXITSTATUS(status));
    if (WIFSIGNALED(status))
        return QStringLiteral("killed by signal %1 (%2)").arg(WTERMSIG(status)).arg(strsignal(WTERMSIG(status)));
    return QStringLiteral("status %1").arg(status);
}

// Whether the string at `address` in the child's memory is `expected`.
bool ChildStringIs(pid_t child, quint64 address, const QByteArray &expected)
{
    QByteArray seen(expected.size() + 1, '\0');
    iovec local{seen.data(), std::size_t(seen.size())};
    iovec remote{reinterpret_cast<void *>(address), std::size_t(seen.size())};
    return ::process_vm_readv(child, &local, 1, &remote, 1, 0) == seen.size()
        && seen == expected + QByteArray(1, '\0');
}

// Whether the child's descriptor `fd` is the file `file` (device, inode).
bool ChildDescriptorIs(pid_t child, quint64 fd, const struct stat &file)
{
    struct stat seen;
    const std::string link = "/proc/" + std::to_string(child) + "/fd/" + std::to_string(fd);
    return ::stat(link.c_str(), &seen) == 0 && seen.st_dev == file.st_dev && seen.st_ino == file.st_ino;
}

class Tracer {
public:
    Tracer(pid_t child, const ChildStop &stop) : m_child(child), m_stop(stop), m_path(QFile::encodeName(stop.file))
    {
        if (::stat(m_path.constData(), &m_file) != 0)
            m_file = {};
    }

    // Follows the child's system calls until it ends; its wait status.
    int follow()
    {
        int status = 0;
        // The child stops itself once it is traced.
        if (::waitpid(m_child, &status, 0) != m_child || !WIFSTOPPED(status))
            return status;
        ::ptrace(PTRACE_SETOPTIONS, m_child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
        bool stopping = true;
        int signal = 0;
        for (;;) {
            ::ptrace(stopping ? PTRACE_SYSCALL : PTRACE_CONT, m_child, nullptr, signal);
            signal = 0;
            if (::waitpid(m_child, &status, 0) != m_child || !WIFSTOPPED(status))
                return status;
            if (WSTOPSIG(status) == (SIGTRAP | 0x80))
                stopping = !atStop() || m_stop.then();
            else
                signal = WSTOPSIG(status);
        }
    }

private:
    // Whether the child stands just before the call it is to be stopped at.
    bool atStop() const
    {
        __ptrace_syscall_info info{};
        if (::ptrace(PTRACE_GET_SYSCALL_INFO, m_child, sizeof info, &info) <= 0
            || info.op != PTRACE_SYSCALL_INFO_ENTRY)
            return false;
        switch (m_stop.call) {
        case ChildStop::Call::Open:
            return info.entry.nr == SYS_openat && ChildStringIs(m_child, info.entry.args[1], m_path);
        case ChildStop::Call::Read:
            return info.entry.nr == SYS_read && ChildDescriptorIs(m_child, info.entry.args[0], m_file);
        }
        return false;
    }

    pid_t m_child;
    const ChildStop &m_stop;
    QByteArray m_path;
    struct stat m_file{};
};

}  // namespace

ChildEnd RunInChild(const std::function<std::vector<qint64>()> &step, const std::optional<ChildStop> &stop)
{
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0)
        return {false, QStringLiteral("no pipe"), {}};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        if (stop && (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0 || ::raise(SIGSTOP) != 0))
            ::_exit(kUntraced);
        std::vector<qint64> told;
        try {
            told = step();
        } catch (...) {
            // Nothing catches it in the program: it would end there.
            ::_exit(kThrew);
        }
        const auto size = ssize_t(told.size() * sizeof(qint64));
        ::_exit(::write(pipe[1], told.data(), std::size_t(size)) == size ? 0 : kUntold);
    }
    ::close(pipe[1]);
    if (child < 0) {
        ::close(pipe[0]);
        return {false, QStringLiteral("no child"), {}};
    }
    int status = 0;
    if (stop)
        status = Tracer(child, *stop).follow();
    else
        ::waitpid(child, &status, 0);

    ChildEnd end{WIFEXITED(status) && WEXITSTATUS(status) == 0, HowItEnded(status), {}};
    qint64 number = 0;
    while (::read(pipe[0], &number, sizeof number) == ssize_t(sizeof number))
        end.told.push_back(number);
    ::close(pipe[0]);
    return end;
}

bool CapAddressSpace(qint64 room)
{
    std::ifstream status("/proc/self/status");
    std::string key;
    qint64 kilobytes = -1;
    while (status >> key) {
        if (key == "VmSize:") {
            status >> kilobytes;
            break;
        }
    }
    rlimit limit{};
    if (kilobytes < 0 || ::getrlimit(RLIMIT_AS, &limit) != 0)
        return false;
    limit.rlim_cur = rlim_t(kilobytes * 1024 + room);
    return ::setrlimit(RLIMIT_AS, &limit) == 0;
}

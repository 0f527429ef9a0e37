#pragma once

#include <unistd.h>

// An open file descriptor, closed as it goes out of scope (-1: none). The
// close's own result is not looked at: code that must hear of a delayed
// write error closes the file itself first.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int get() const { return m_fd; }

private:
    int m_fd;
};

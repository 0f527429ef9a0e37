#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <sys/stat.h>
#include <unistd.h>

// While it lives, the test's file operations are checked by the kernel as
// for an ordinary user of the shop, so a file of mode 444 really refuses
// writing and one of mode 000 refuses reading. The superuser writes into any
// file whatever its mode: a test running as root takes the identity of the
// user "nobody" for the scope (the effective user only, given back at the
// end), and opens the program folder to it meanwhile so that it can read the
// archives and write beside them. A test not running as root is an ordinary
// user already.
class OrdinaryUser {
public:
    static constexpr uid_t Nobody = 65534;

    explicit OrdinaryUser(const QString &folder) : m_folder(QFile::encodeName(folder))
    {
        if (::geteuid() != 0) {
            m_active = true;
            return;
        }
        struct stat info {};
        if (::stat(m_folder.constData(), &info) != 0)
            return;
        m_folderMode = info.st_mode & 07777;
        if (::chmod(m_folder.constData(), 0777) != 0)
            return;
        m_switched = ::seteuid(Nobody) == 0;
        m_active = m_switched;
        if (!m_switched)
            ::chmod(m_folder.constData(), m_folderMode);
    }
    ~OrdinaryUser()
    {
        if (m_switched) {
            (void)::seteuid(0);
            ::chmod(m_folder.constData(), m_folderMode);
        }
    }
    OrdinaryUser(const OrdinaryUser &) = delete;
    OrdinaryUser &operator=(const OrdinaryUser &) = delete;

    // False when the process could not take an ordinary identity; the test
    // then cannot show a refusal and skips.
    bool active() const { return m_active; }

private:
    QByteArray m_folder;
    mode_t m_folderMode = 0700;
    bool m_switched = false;
    bool m_active = false;
};

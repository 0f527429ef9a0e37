#pragma once

#include <QFile>
#include <QString>

#include <sys/acl.h>

// ACLs on a test's own files, as a shop shares a folder through them.
namespace Acls {

// Whether the disk of the file keeps ACLs.
inline bool KeptAt(const QString &path)
{
    const acl_t acl = ::acl_get_file(QFile::encodeName(path).constData(), ACL_TYPE_ACCESS);
    if (acl == nullptr)
        return false;
    ::acl_free(acl);
    return true;
}

// Gives the file the ACL of the text form ("u::rw-,g:47000:rw-,m::rw-,o::---")
// as its ACL of the type given (a folder's default ACL is what it gives new
// files).
inline bool Set(const QString &path, const char *text, acl_type_t type = ACL_TYPE_ACCESS)
{
    const acl_t acl = ::acl_from_text(text);
    if (acl == nullptr)
        return false;
    const bool set = ::acl_set_file(QFile::encodeName(path).constData(), type, acl) == 0;
    ::acl_free(acl);
    return set;
}

}  // namespace Acls

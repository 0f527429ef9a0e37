/*
 * Reads who may do what with a file, from its POSIX ACL or from its mode bits where the disk keeps
 * no ACL, into a Rights value. Grants and the checks built on it answer whether an account or a
 * group may write under those rights, following the ACL order: owner, named user, groups, others.
 * LikeFor rebuilds one file's rights for another owner and group, and Give writes a whole ACL onto
 * an open file. GiveLike chains these: it changes the group (and the owner under root), then gives
 * the rights like the old file's, falling back to mode bits.
 */
#include "shared/core/WriteRights.h"

#include <algorithm>
#include <cerrno>

#include <acl/libacl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/acl.h>
#include <unistd.h>

namespace WriteRights {

namespace {

// The three bits of one class of the mode: shift 6 for the owner, 3 for the group, 0 for the
// others; mode 0754 with shift 3 gives 5.
unsigned ClassOf(mode_t mode, int shift)
{
    return (unsigned(mode) >> shift) & 7;
}

// Whether the error says the disk keeps no ACL.
bool NoAcls(int error)
{
    return error == ENOTSUP || error == EOPNOTSUPP;
}

// acl_get_perm gives 1 only when the right is there, so an error counts as not granted; an
// unreadable permset grants nothing.
unsigned GrantsOf(acl_entry_t entry)
{
    acl_permset_t set = nullptr;
    if (::acl_get_permset(entry, &set) != 0)
        return 0;
    return (::acl_get_perm(set, ACL_READ) == 1 ? Read : 0) | (::acl_get_perm(set, ACL_WRITE) == 1 ? Write : 0)
           | (::acl_get_perm(set, ACL_EXECUTE) == 1 ? Search : 0);
}

// The rights an ACL holds, over those the status tells; nothing, with
// errno, for an ACL that could not be read through.
std::optional<Rights> FromAcl(acl_t acl, const struct stat &status)
{
    // Started from the status so that the owner and group ids are the file's; the ACL's entries
    // then overwrite the grants the mode bits gave.
    Rights rights = FromStatus(status);
    rights.fromAcl = true;
    acl_entry_t entry = nullptr;
    int found = ::acl_get_entry(acl, ACL_FIRST_ENTRY, &entry);
    // acl_get_entry gives 1 for each entry, 0 at the end and -1 on error; the check after the loop
    // tells the end from an error.
    for (; found == 1; found = ::acl_get_entry(acl, ACL_NEXT_ENTRY, &entry)) {
        acl_tag_t tag = ACL_UNDEFINED_TAG;
        if (::acl_get_tag_type(entry, &tag) != 0)
            return std::nullopt;
        const unsigned grants = GrantsOf(entry);
        switch (tag) {
        case ACL_USER_OBJ:
            rights.ownerGrants = grants;
            break;
        case ACL_GROUP_OBJ:
            rights.groupGrants = grants;
            break;
        case ACL_OTHER:
            rights.otherGrants = grants;
            break;
        case ACL_MASK:
            rights.mask = grants;
            break;
        case ACL_USER:
        case ACL_GROUP: {
            // The qualifier is a copy, freed once its id is read.
            void *qualifier = ::acl_get_qualifier(entry);
            if (qualifier == nullptr)
                return std::nullopt;
            const Named named{unsigned(*static_cast<id_t *>(qualifier)), grants};
            ::acl_free(qualifier);
            (tag == ACL_USER ? rights.users : rights.groups).push_back(named);
            break;
        }
        default:
            break;
        }
    }
    if (found != 0)
        return std::nullopt;
    return rights;
}

// The rights of the file of status `status` from its ACL as `read` gives
// it: from the status alone where the disk keeps none.
template <typename ReadAcl>
std::optional<Rights> OfFile(const struct stat &status, ReadAcl read)
{
    const acl_t acl = read();
    // A null ACL with ENOTSUP or EOPNOTSUPP means the disk keeps none, so the mode bits stand
    // alone; any other error fails.
    if (acl == nullptr) {
        if (NoAcls(errno))
            return FromStatus(status);
        return std::nullopt;
    }
    std::optional<Rights> rights = FromAcl(acl, status);
    // errno is kept across acl_free so that a caller given nothing still reads the error FromAcl
    // left.
    const int error = errno;
    ::acl_free(acl);
    errno = error;
    return rights;
}

// Whether an entry of the group (the file's own or a named one) grants
// `wanted` under the mask.
bool GroupGranted(const Rights &rights, gid_t group, unsigned wanted)
{
    // The group-object entry and the named group entries count only as far as the mask lets them.
    if (rights.group == group && (rights.groupGrants & rights.mask & wanted) == wanted)
        return true;
    return std::any_of(rights.groups.begin(), rights.groups.end(), [&](const Named &named) {
        return named.id == group && (named.grants & rights.mask & wanted) == wanted;
    });
}

// Whether every account may write the file: every entry grants writing.
bool AllMayWrite(const Rights &rights)
{
    // The owner and others entries are not masked; every named entry must write under the mask, so
    // an empty list of named entries passes.
    const auto writes = [&](const Named &named) { return (named.grants & rights.mask & Write) != 0; };
    return (rights.ownerGrants & Write) != 0 && (rights.groupGrants & rights.mask & Write) != 0
           && (rights.otherGrants & Write) != 0 && std::all_of(rights.users.begin(), rights.users.end(), writes)
           && std::all_of(rights.groups.begin(), rights.groups.end(), writes);
}

// Whether the members of the group may write the file by an entry of it.
bool GroupMayWrite(const Rights &rights, gid_t group)
{
    // A group with no writing entry of its own still writes where every entry writes, since its
    // members fall under one of them.
    return GroupGranted(rights, group, Write) || AllMayWrite(rights);
}

// `error` keeps the first failure: once set, later calls do nothing, so a run of calls is checked
// once at its end.
void AddEntry(acl_t &acl, acl_tag_t tag, const id_t *qualifier, unsigned grants, int &error)
{
    acl_entry_t entry = nullptr;
    acl_permset_t set = nullptr;
    if (error != 0)
        return;
    if (::acl_create_entry(&acl, &entry) != 0 || ::acl_set_tag_type(entry, tag) != 0
        || (qualifier != nullptr && ::acl_set_qualifier(entry, qualifier) != 0)
        || ::acl_get_permset(entry, &set) != 0 || ::acl_clear_perms(set) != 0
        || ((grants & Read) != 0 && ::acl_add_perm(set, ACL_READ) != 0)
        || ((grants & Write) != 0 && ::acl_add_perm(set, ACL_WRITE) != 0)
        || ((grants & Search) != 0 && ::acl_add_perm(set, ACL_EXECUTE) != 0) || ::acl_set_permset(entry, set) != 0)
        error = errno;
}

}  // namespace

// The mask is left as Rights sets it and fromAcl false: these are mode bits only.
Rights FromStatus(const struct stat &status)
{
    Rights rights;
    rights.owner = status.st_uid;
    rights.group = status.st_gid;
    rights.ownerGrants = ClassOf(status.st_mode, 6);
    rights.groupGrants = ClassOf(status.st_mode, 3);
    rights.otherGrants = ClassOf(status.st_mode, 0);
    return rights;
}

std::optional<Rights> OfOpen(int fd, const struct stat &status)
{
    return OfFile(status, [fd] { return ::acl_get_fd(fd); });
}

std::optional<Rights> OfPath(const QByteArray &path)
{
    struct stat status {};
    if (::stat(path.constData(), &status) != 0)
        return std::nullopt;
    return OfFile(status, [&path] { return ::acl_get_file(path.constData(), ACL_TYPE_ACCESS); });
}

Account AccountOf(uid_t uid)
{
    // An uid the database does not know gives an account with no groups.
    Account account{uid, {}};
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? size_t(size) : size_t(16384));
    passwd entry {};
    passwd *found = nullptr;
    // The buffer doubles while the entry does not fit, up to 1 MiB; with no size from sysconf it
    // starts at 16384 bytes.
    while (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == ERANGE && buffer.size() < (1u << 20))
        buffer.resize(buffer.size() * 2);
    if (found == nullptr)
        return account;
    int count = 32;
    std::vector<gid_t> groups(count);
    // getgrouplist fails and sets `count` to the number it needs when the list is too short; a
    // count that needs no more room means the failure has another cause.
    while (::getgrouplist(entry.pw_name, entry.pw_gid, groups.data(), &count) < 0) {
        if (size_t(count) <= groups.size()) {
            // A list the database could not give: the account's own group alone.
            count = 1;
            groups.assign(1, entry.pw_gid);
            break;
        }
        groups.resize(count);
    }
    account.groups.assign(groups.begin(), groups.begin() + count);
    return account;
}

bool Grants(const Rights &rights, const Account &account, unsigned wanted)
{
    // Root is granted everything here.
    if (account.uid == 0)
        return true;
    // The owner entry decides alone and is not masked; named entries and groups are not looked at.
    if (account.uid == rights.owner)
        return (rights.ownerGrants & wanted) == wanted;
    for (const Named &named : rights.users) {
        if (named.id == account.uid)
            return (named.grants & rights.mask & wanted) == wanted;
    }
    bool inAGroup = false;
    for (const gid_t group : account.groups) {
        const bool entered = group == rights.group
                             || std::any_of(rights.groups.begin(), rights.groups.end(),
                                            [group](const Named &named) { return named.id == group; });
        if (!entered)
            continue;
        inAGroup = true;
        if (GroupGranted(rights, group, wanted))
            return true;
    }
    // Being in a listed group that grants too little denies, even where the others' entry would
    // grant: a member of the file's group granted only reading cannot write though the others may.
    return !inAGroup && (rights.otherGrants & wanted) == wanted;
}

bool OthersThanOwnerMayWrite(const Rights &rights)
{
    // A named entry for the owner is skipped: the owner is matched by the owner entry first.
    const auto writes = [&](const Named &named) { return (named.grants & rights.mask & Write) != 0; };
    return (rights.groupGrants & rights.mask & Write) != 0 || (rights.otherGrants & Write) != 0
           || std::any_of(rights.users.begin(), rights.users.end(),
                          [&](const Named &named) { return named.id != rights.owner && writes(named); })
           || std::any_of(rights.groups.begin(), rights.groups.end(), writes);
}

// True when each account and group `from` grants `wanted` may write under `to`, and `from`'s owner
// too when `withOwner`; where `from` grants the others, `to` must let every account write.
bool OnlyWritersOf(const Rights &from, unsigned wanted, const Rights &to, bool withOwner)
{
    const auto granted = [&](unsigned grants) { return (grants & from.mask & wanted) == wanted; };
    if (withOwner && !Grants(to, AccountOf(from.owner), Write))
        return false;
    for (const Named &user : from.users) {
        // An entry naming the owner grants the owner nothing.
        if (user.id != from.owner && granted(user.grants) && !Grants(to, AccountOf(user.id), Write))
            return false;
    }
    if (granted(from.groupGrants) && !GroupMayWrite(to, from.group))
        return false;
    for (const Named &group : from.groups) {
        if (granted(group.grants) && !GroupMayWrite(to, group.id))
            return false;
    }
    return (from.otherGrants & wanted) != wanted || AllMayWrite(to);
}

// Rights granting as `like` does, for a file of another owner or group.
Rights LikeFor(const Rights &like, uid_t owner, gid_t group)
{
    if (owner == like.owner && group == like.group)
        return like;
    Rights rights;
    rights.owner = owner;
    rights.group = group;
    rights.otherGrants = like.otherGrants;
    rights.fromAcl = like.fromAcl;
    const auto add = [](std::vector<Named> &entries, unsigned id, unsigned grants) {
        entries.push_back({id, grants});
    };
    if (owner == like.owner) {
        rights.ownerGrants = like.ownerGrants;
    } else {
        // The new owner reads and writes; the old owner keeps its grants through a named entry.
        rights.ownerGrants = Read | Write;
        add(rights.users, like.owner, like.ownerGrants);
    }
    for (const Named &user : like.users) {
        if (user.id != owner && user.id != like.owner)
            add(rights.users, user.id, user.grants & like.mask);
    }
    // The new group is granted what `like` grants it by an entry of its
    // own; without one, no more than an account in it alone is granted
    // there (the others'), nor than any group entry, which an account in it
    // and in that group meets too.
    unsigned newGroup = like.otherGrants & like.groupGrants & like.mask;
    // Without an entry of its own the new group gets what every group entry, the group object and
    // the others all grant.
    for (const Named &named : like.groups)
        newGroup &= named.grants & like.mask;
    if (group != like.group)
        add(rights.groups, like.group, like.groupGrants & like.mask);
    for (const Named &named : like.groups) {
        if (named.id == group)
            newGroup = named.grants & like.mask;
        else if (named.id != like.group)
            add(rights.groups, named.id, named.grants & like.mask);
    }
    rights.groupGrants = group == like.group ? like.groupGrants & like.mask : newGroup;
    // The mask is the union of the group-class entries, so it cuts none of them.
    rights.mask = rights.groupGrants;
    for (const Named &named : rights.users)
        rights.mask |= named.grants;
    for (const Named &named : rights.groups)
        rights.mask |= named.grants;
    return rights;
}

int Give(int fd, const Rights &rights)
{
    // Sized for the three base entries, the mask and every named entry.
    acl_t acl = ::acl_init(int(5 + rights.users.size() + rights.groups.size()));
    if (acl == nullptr)
        return errno;
    int error = 0;
    AddEntry(acl, ACL_USER_OBJ, nullptr, rights.ownerGrants, error);
    AddEntry(acl, ACL_GROUP_OBJ, nullptr, rights.groupGrants, error);
    AddEntry(acl, ACL_OTHER, nullptr, rights.otherGrants, error);
    for (const Named &user : rights.users) {
        const id_t id = user.id;
        AddEntry(acl, ACL_USER, &id, user.grants, error);
    }
    for (const Named &group : rights.groups) {
        const id_t id = group.id;
        AddEntry(acl, ACL_GROUP, &id, group.grants, error);
    }
    // A mask entry is written where named entries need one, or where it limits the group; a full
    // mask with no named entries adds nothing.
    if (!rights.users.empty() || !rights.groups.empty() || rights.mask != 7)
        AddEntry(acl, ACL_MASK, nullptr, rights.mask, error);
    // The ACL is set only when every entry was built; the return is 0 or the errno.
    if (error == 0 && ::acl_set_fd(fd, acl) != 0)
        error = errno;
    ::acl_free(acl);
    return error;
}

void GiveLike(int fd, const struct stat &like, const std::optional<Rights> &likeRights)
{
    // Only root may give the owner; uid -1 leaves the owner as made. A refused group change is let
    // pass: what follows reads the group the file got.
    const uid_t owner = ::geteuid() == 0 ? like.st_uid : uid_t(-1);
    (void)::fchown(fd, owner, like.st_gid);
    struct stat made {};
    if (::fstat(fd, &made) != 0)
        return;
    // Rights are built for the owner and group the file has, and the ACL taken when `like` had one
    // and Give succeeds; otherwise the mode bits follow.
    if (likeRights && likeRights->fromAcl && Give(fd, LikeFor(*likeRights, made.st_uid, made.st_gid)) == 0)
        return;
    mode_t mode = like.st_mode & 0777;
    if (made.st_gid != like.st_gid)
        mode &= ~mode_t(S_IRWXG);
    (void)::fchmod(fd, mode);
}

}  // namespace WriteRights

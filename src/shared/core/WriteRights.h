#pragma once

#include <QByteArray>

#include <optional>
#include <vector>

#include <sys/stat.h>
#include <sys/types.h>

// Who may write a file, decided one way, as the system decides it.
//
// A file's rights are its owner, its group, its permission bits and, on a
// disk that keeps them, its access ACL: entries for named accounts and
// named groups, held back by the ACL's mask. The system grants a request
// (read, write, search) by the first of these that fits the account:
//   - root: always (for reading and writing);
//   - the file's owner: by the owner's entry;
//   - an account named in the ACL: by its entry, under the mask;
//   - an account in the file's group or in a group the ACL names: where
//     one of the entries of its groups grants it under the mask, and
//     otherwise never, whatever the others may;
//   - anyone else: by the others' entry.
// Where a disk keeps no ACL, the bits alone are these entries, unmasked.
//
// An account's groups are the ones the account database gives it: its own
// group and those that list it (getpwuid_r, getgrouplist). An account this
// workstation's database does not know is in no group at all. The group a
// file carries is never taken as a sign that its maker is in it: a file
// can be given a group in many ways (a folder that gives its own group to
// new files, a file renamed in from such a folder), none of them proof.
//
// The account database may be slow (a network directory) and is read only
// where an answer about an account is asked for: AccountOf.
namespace WriteRights {

// The requests, as the bits of one class of a mode (r = 4, w = 2, x = 1).
constexpr unsigned Read = 4;
constexpr unsigned Write = 2;
constexpr unsigned Search = 1;

// One ACL entry of a named account or group: its number and the requests
// it grants before the mask.
struct Named {
    unsigned id = 0;
    unsigned grants = 0;
};

struct Rights {
    uid_t owner = 0;
    gid_t group = 0;
    unsigned ownerGrants = 0;
    unsigned groupGrants = 0;  // the file's group's entry, before the mask
    unsigned otherGrants = 0;
    unsigned mask = 7;         // 7 where no ACL holds anything back
    std::vector<Named> users;
    std::vector<Named> groups;
    // Whether they were read from an ACL the disk keeps (otherwise from the
    // bits alone: the disk keeps no ACL, or they were told from a status).
    bool fromAcl = false;
};

// The rights a status tells (owner, group, bits), as a disk without ACLs
// keeps them.
Rights FromStatus(const struct stat &status);

// The rights of the open file of status `status`: its ACL, where its disk
// keeps them, read through the descriptor. Nothing, with errno, where the
// ACL could not be read.
std::optional<Rights> OfOpen(int fd, const struct stat &status);
// The same for the file the path leads to (a folder, which a program may
// not be able to open).
std::optional<Rights> OfPath(const QByteArray &path);

struct Account {
    uid_t uid = 0;
    std::vector<gid_t> groups;
};

// The account `uid` with its groups from the account database; an account
// it does not know has only its number.
Account AccountOf(uid_t uid);

// Whether the rights grant the account every request of `wanted`, as the
// system decides.
bool Grants(const Rights &rights, const Account &account, unsigned wanted);

// Whether the rights let an account besides the owner (root aside) write
// the file, or make files in the folder: an entry of a named account, of a
// group or of the others grants writing.
bool OthersThanOwnerMayWrite(const Rights &rights);

// Whether everyone that the rights `from` may grant `wanted` may write the
// file of rights `to`: the owner of `from` (who may always change its
// rights), where `withOwner` says so; each account and each group its ACL
// names, and its group, whose entry grants it under the mask; and anyone,
// where the others' entry grants it. A group passes where `to` grants the
// group's members writing by an entry of that group, or where `to` may be
// written by all; anyone passes only where `to` may be written by all.
bool OnlyWritersOf(const Rights &from, unsigned wanted, const Rights &to, bool withOwner);

// The rights that grant every account what `like` grants it, for a file
// whose owner and group are `owner` and `group` (a file's maker cannot
// always give it another owner or group). Where they are those of `like`,
// they are `like`'s; otherwise `like`'s owner and group are named in the
// ACL with what they are granted, each entry holds what it grants under
// `like`'s mask, the mask is what they grant together, and the owner
// (the maker) may read and write. The new group is granted no more than
// both the others and every group entry of `like`, so that an account in it
// is granted nothing it was not granted on `like`.
Rights LikeFor(const Rights &like, uid_t owner, gid_t group);

// Gives the open file the rights as its ACL: 0, or the errno of the
// refusal (ENOTSUP or EOPNOTSUPP where the disk keeps no ACL).
int Give(int fd, const Rights &rights);

// Gives the open file `fd`, just made by this program, the rights of the
// file of status `like` (`likeRights` being those OfOpen or OfPath read of
// it; nothing where they could not be read): what a save keeps beside a
// file or puts in its place grants every account what that file grants it.
// The file's group first (a change of group may take away the set-ID bits),
// and its owner too where root saves; then, on a disk that keeps ACLs, its
// ACL, made over by LikeFor where the new file's owner or group are not
// `like`'s. On a disk without ACLs, or where the ACL could not be given,
// its permission bits: where the maker cannot give the new file `like`'s
// group, it keeps the maker's, and the bits meant for `like`'s group are
// not given to another. A disk that keeps no owners or bits (FAT) refuses
// them all, and the file has what all its files have. Refusals are
// ignored.
void GiveLike(int fd, const struct stat &like, const std::optional<Rights> &likeRights);

}  // namespace WriteRights

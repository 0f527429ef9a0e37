#pragma once

#include "shared/core/WholeFile.h"

// The ways a whole-file save goes, as the disk allows: on an ordinary local
// disk, with an unnamed temporary file, the swap of the new and the old file
// and links; on a shared folder, with no unnamed file and no swap; on a FAT
// or exFAT stick, with none of the three; and the mixes.
struct SaveWay {
    const char *what;
    WholeFile::Abilities abilities;
};

inline constexpr SaveWay kLocalDisk = {"local disk: unnamed file, swap", {true, true, true}};
inline constexpr SaveWay kSharedFolder = {"shared folder: named file, no swap", {false, false, true}};
inline constexpr SaveWay kStick = {"stick: named file, no swap, no links", {false, false, false}};

inline constexpr SaveWay kSaveWays[] = {
    kLocalDisk,
    kSharedFolder,
    kStick,
    {"unnamed file, no swap", {true, false, true}},
    {"named file, swap", {false, true, true}},
};

// While it lives, saves go the way given.
class SaveWayTaken {
public:
    explicit SaveWayTaken(const SaveWay &way) : m_previous(WholeFile::SetAbilities(way.abilities)) {}
    ~SaveWayTaken() { WholeFile::SetAbilities(m_previous); }
    SaveWayTaken(const SaveWayTaken &) = delete;
    SaveWayTaken &operator=(const SaveWayTaken &) = delete;

private:
    WholeFile::Abilities m_previous;
};

#pragma once

#include <gtest/gtest.h>

#include <QtGlobal>

#include <fstream>
#include <string>

// The bytes this process has read so far, by any read of any file
// (/proc/self/io's rchar): what a read costs, without timing it.
inline qint64 BytesRead()
{
    std::ifstream io("/proc/self/io");
    std::string key;
    qint64 value = 0;
    while (io >> key >> value) {
        if (key == "rchar:")
            return value;
    }
    ADD_FAILURE() << "no rchar in /proc/self/io";
    return 0;
}

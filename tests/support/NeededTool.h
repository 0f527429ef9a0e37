#pragma once

#include <QtGlobal>

#include <gtest/gtest.h>

// A test that starts another program (another copy of the program, poppler,
// LibreOffice) is left out of the ThreadSanitizer build: Qt 6.4 starts a
// program with clone(CLONE_VM | CLONE_VFORK), and the ThreadSanitizer of
// clang 14 runs its after-fork bookkeeping for the child on the memory the
// child shares with the parent, then stops the test on a failed check of its
// own. Another process lies outside what ThreadSanitizer watches anyway; the
// ordinary and the AddressSanitizer builds run these tests.
#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define TECNODESK_THREAD_SANITIZER 1
#endif
#endif
#ifdef TECNODESK_THREAD_SANITIZER
#define TECNODESK_STARTS_PROGRAMS() \
    GTEST_SKIP() << "starts another program, which ThreadSanitizer under Qt 6.4 cannot follow"
#else
#define TECNODESK_STARTS_PROGRAMS() static_cast<void>(0)
#endif

// A test that reads a page or a file back through a program of the machine
// (poppler's pdftotext, LibreOffice) skips when the program is missing, so
// that the suite runs anywhere; the project's test command sets
// TECNODESK_REQUIRE_TOOLS after installing them, and there a missing program
// fails the test instead of passing it over.
#define TECNODESK_NEEDS_TOOL(available, what)                                                    \
    do {                                                                                         \
        TECNODESK_STARTS_PROGRAMS();                                                             \
        if (!(available)) {                                                                      \
            if (qEnvironmentVariableIsSet("TECNODESK_REQUIRE_TOOLS"))                            \
                FAIL() << what << " is needed and is not installed";                             \
            GTEST_SKIP() << what << " is not installed";                                         \
        }                                                                                        \
    } while (false)

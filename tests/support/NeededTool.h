#pragma once

#include <QtGlobal>

#include <gtest/gtest.h>

// A test that reads a page or a file back through a program of the machine
// (poppler's pdftotext, LibreOffice) skips when the program is missing, so
// that the suite runs anywhere; the project's test command sets
// TECNODESK_REQUIRE_TOOLS after installing them, and there a missing program
// fails the test instead of passing it over.
#define TECNODESK_NEEDS_TOOL(available, what)                                                    \
    do {                                                                                         \
        if (!(available)) {                                                                      \
            if (qEnvironmentVariableIsSet("TECNODESK_REQUIRE_TOOLS"))                            \
                FAIL() << what << " is needed and is not installed";                             \
            GTEST_SKIP() << what << " is not installed";                                         \
        }                                                                                        \
    } while (false)

#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QProcess>
#include <QString>

// Cards of 10,000 bytes, more than two pages: card 1 lies from byte 10,000
// to 20,000 of the archive and crosses the pages at 12,288 and 16,384.
constexpr qsizetype Big = 10000;
inline QByteArray BigCard(char fill) { return QByteArray(Big, fill); }

// Saves card 1 of the archive as `fill` repeated in another copy of the
// program (record_file_rewriter, whose path the test program is given as
// RECORD_FILE_REWRITER), which is killed where the save reaches the step
// ("journal", "record" or "synced") with `bytes` of it written.
inline void SaveCut(const QString &archive, const char *step, qsizetype bytes, char fill = 'N')
{
    QProcess copy;
    copy.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    copy.start(RECORD_FILE_REWRITER, {archive, QString::number(Big), "cut", "1", QString(QChar(fill)),
                                      step, QString::number(bytes)});
    ASSERT_TRUE(copy.waitForFinished(60'000));
    ASSERT_EQ(copy.exitStatus(), QProcess::CrashExit) << "the save ended before the cut";
}

#include "shared/core/CallerKeys.h"

#include <gtest/gtest.h>

using namespace CallerKeys;

namespace {

std::string Show(const QString &text) { return ('"' + text + '"').toStdString(); }

}  // namespace

// Each dialog sends its result to the window of the caller whose key it holds,
// after trimming, and to no window for anything else: the case counts, and
// the keys of one dialog mean nothing to another.
TEST(CallerKeys, AKeyNamesItsCallerTrimmedAndExactly)
{
    struct Case {
        const QList<Caller> *callers;
        QString key;
        std::optional<QString> target;
    };
    const QList<Caller> &attachments = AttachmentCallers();
    const QList<Caller> &computerData = ComputerDataCallers();
    const QList<Caller> &numbering = NumberingCallers();
    const Case cases[] = {
        {&attachments, "computer", "frmComputer"},
        {&attachments, "magazzino", "frmMagazzino"},
        {&attachments, "anagrafica", "frmAnagrafica"},
        {&attachments, "contratti", "frmContratti"},
        {&attachments, "  contratti \t\r\n", "frmContratti"},
        {&attachments, "Contratti", std::nullopt},
        {&attachments, "COMPUTER", std::nullopt},
        {&attachments, "compu ter", std::nullopt},
        {&attachments, "lavoro", std::nullopt},
        {&attachments, "fatture", std::nullopt},
        {&attachments, "lblMemory", std::nullopt},  // a dialog opened without a key
        {&attachments, "", std::nullopt},
        {&computerData, "preventivi", "frmPreventivi"},
        {&computerData, "ricevute", "frmRicevute"},
        {&computerData, " fatture ", "frmFatture"},
        {&computerData, "Fatture", std::nullopt},
        {&computerData, "fat_art_01", std::nullopt},
        {&computerData, "anagrafica", std::nullopt},
        {&numbering, "fatture", "Numerazione Fatture"},
        {&numbering, "ricevute ", "Numerazione Ricevute"},
        {&numbering, "\tpreventivi", "Numerazione Preventivi"},
        {&numbering, "Lavoro", std::nullopt},
        {&numbering, "PREVENTIVI", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TargetFor(*c.callers, c.key), c.target) << Show(c.key);
}

// The attachments go back as six labels, paths first, each trimmed; a row
// cleared in the dialog empties its path and keeps its description, and the
// warehouse card's folder labels are never among them.
TEST(CallerKeys, AttachmentsHandBackWritesTheSixTrimmedLabels)
{
    const Attachments attachments{{{"  /home/negozio/fattura.pdf ", " Fattura d'acquisto "},
                                   {"", "Garanzia"},
                                   {"\t/home/negozio/foto è.jpg\n", ""}}};
    const auto result = AttachmentsHandBack(" magazzino ", attachments);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->window, "frmMagazzino");
    const QList<ListLines::ControlWrite> expected{
        {"lblFile01", "/home/negozio/fattura.pdf"}, {"lblFile02", ""},
        {"lblFile03", "/home/negozio/foto è.jpg"},  {"lblDesc01", "Fattura d'acquisto"},
        {"lblDesc02", "Garanzia"},                  {"lblDesc03", ""},
    };
    EXPECT_EQ(result->writes, expected);

    EXPECT_FALSE(AttachmentsHandBack("Magazzino", attachments));
    EXPECT_FALSE(AttachmentsHandBack("preventivi", attachments));
}

TEST(CallerKeys, ComputerDataHandBackWritesTheSixTrimmedLabels)
{
    const ComputerData data{" PC-001 ", "  HP ProDesk 400  ", "Windows 11 Pro", "Intel Core i5",
                            "16 GB\t", "\nSSD 512 GB"};
    const auto result = ComputerDataHandBack("fatture", data);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->window, "frmFatture");
    const QList<ListLines::ControlWrite> expected{
        {"memCodice", "PC-001"},  {"memMarca", "HP ProDesk 400"}, {"memOS", "Windows 11 Pro"},
        {"memProcessore", "Intel Core i5"}, {"memRAM", "16 GB"}, {"memDisco", "SSD 512 GB"},
    };
    EXPECT_EQ(result->writes, expected);

    EXPECT_FALSE(ComputerDataHandBack("computer", data));
    EXPECT_FALSE(ComputerDataHandBack("", data));
}

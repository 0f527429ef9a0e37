#include "shared/core/Numbering.h"

#include <gtest/gtest.h>

namespace {

const QByteArray kBom("\xEF\xBB\xBF");

std::string Show(const QByteArray &bytes) { return bytes.toStdString(); }

}  // namespace

// The start is shown as stored, spaces and all; only "Sì" exactly asks for the
// year, so a value that differs in case, accent or a space does not.
TEST(Numbering, ReadsTheStartAsStoredAndTheYearOnlyForSiExactly)
{
    struct Case {
        QByteArray line;
        bool withYear;
    };
    const Case cases[] = {
        {"Indicazione Anno Solare=S\xC3\xAC", true},
        {"indicazione anno solare=S\xC3\xAC", true},  // key names match without regard to case
        {"Indicazione Anno Solare=s\xC3\xAC", false},
        {"Indicazione Anno Solare=S\xC3\x8C", false},  // "SÌ"
        {"Indicazione Anno Solare=Si", false},
        {"Indicazione Anno Solare=S\xC3\xAC ", false},
        {"Indicazione Anno Solare=No", false},
        {"Indicazione Anno Solare=", false},
        {"", false},
    };
    for (const Case &c : cases) {
        const IniFile settings = IniFile::parse(kBom + "[Numerazione Ricevute]\nInizio= 100 \n" + c.line + "\n");
        const Numbering::Setting setting = Numbering::Read(settings, "Numerazione Ricevute");
        EXPECT_EQ(setting.start, " 100 ") << Show(c.line);
        EXPECT_EQ(setting.withYear, c.withYear) << Show(c.line);
    }
}

TEST(Numbering, AMissingSectionReadsAsAnEmptyStartWithoutYear)
{
    const IniFile settings = IniFile::parse(kBom + "[Numerazione Fatture]\nInizio=7\n");
    EXPECT_EQ(Numbering::Read(settings, "Numerazione Preventivi"), (Numbering::Setting{"", false}));
}

// Writing one kind's numbering changes its two keys in place, adds them when
// missing, and leaves every other section as it was.
TEST(Numbering, WritesTheTrimmedStartAndSiOrNoInItsSectionOnly)
{
    IniFile settings = IniFile::parse(kBom +
                                      "[Ditta Emittente]\nNome=Rossi Computer\n\n"
                                      "[Numerazione Fatture]\nInizio=1\nIndicazione Anno Solare=No\n\n"
                                      "[Numerazione Ricevute]\nInizio=5\n\n");
    Numbering::Write(settings, "Numerazione Fatture", {" 100\t", true});
    Numbering::Write(settings, "Numerazione Ricevute", {"5", false});
    Numbering::Write(settings, "Numerazione Preventivi", {"", false});
    EXPECT_EQ(Show(settings.toBytes()),
              Show(kBom +
                   "[Ditta Emittente]\nNome=Rossi Computer\n\n"
                   "[Numerazione Fatture]\nInizio=100\nIndicazione Anno Solare=S\xC3\xAC\n\n"
                   "[Numerazione Ricevute]\nInizio=5\nIndicazione Anno Solare=No\n\n"
                   "[Numerazione Preventivi]\nInizio=\nIndicazione Anno Solare=No\n\n"));
}

// The document window's row: its three callers each read and write their
// own section, both keys; a key that matches none writes nothing.
TEST(Numbering, TheDocumentWindowStoresBothKeysOfItsCallersSection)
{
    const Numbering::WindowTable &window = Numbering::DocumentWindow();
    EXPECT_EQ(window.windowClass, "TfrmNumerazione");
    EXPECT_EQ(window.lines.size() + window.warningLines.size(), 6);
    IniFile settings = IniFile::parse(kBom + "[Numerazione Ricevute]\nInizio=5\nIndicazione Anno Solare=S\xC3\xAC\n\n");
    EXPECT_EQ(Numbering::Shown(window, settings, "ricevute"), (Numbering::Setting{"5", true}));
    EXPECT_FALSE(Numbering::Shown(window, settings, "Lavoro"));

    EXPECT_FALSE(Numbering::Store(window, settings, "Fatture", {"9", true}));
    EXPECT_TRUE(Numbering::Store(window, settings, " fatture ", {" 100 ", true}));
    EXPECT_EQ(Show(settings.toBytes()),
              Show(kBom + "[Numerazione Ricevute]\nInizio=5\nIndicazione Anno Solare=S\xC3\xAC\n\n"
                          "[Numerazione Fatture]\nInizio=100\nIndicazione Anno Solare=S\xC3\xAC\n\n"));
}

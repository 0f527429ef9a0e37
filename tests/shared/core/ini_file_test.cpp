#include "shared/core/IniFile.h"

#include "support/FileSizeLimit.h"
#include "support/FilledPipe.h"
#include "support/LinkOwners.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

#include <unistd.h>

namespace {

const QByteArray kBom("\xEF\xBB\xBF");

std::string show(const QByteArray &bytes) { return bytes.toStdString(); }

class IniFileTest : public ::testing::Test {
protected:
    TempProgramFolder folder;
};

}  // namespace

TEST(IniFile, WritesSectionsAndKeysInTheirOrderAfterAByteOrderMark)
{
    IniFile ini;
    EXPECT_EQ(ini.toBytes(), kBom);

    ini.setValue("Ditta Emittente", "Nome", "Rossi Computer");
    ini.setValue("Numerazione Fatture", "Inizio", "1");
    ini.setValue("Ditta Emittente", "Comune", "Forlì");
    ini.setValue("Numerazione Fatture", "Indicazione Anno Solare", "Sì");
    ini.setValue("DITTA EMITTENTE", "nome", "Bianchi Srl");  // same key, other case
    ini.setValue("Vuota", "Chiave", "");
    EXPECT_EQ(show(ini.toBytes()), show(kBom + "[Ditta Emittente]\n"
                                               "Nome=Bianchi Srl\n"
                                               "Comune=Forl\xC3\xAC\n"
                                               "\n"
                                               "[Numerazione Fatture]\n"
                                               "Inizio=1\n"
                                               "Indicazione Anno Solare=S\xC3\xAC\n"
                                               "\n"
                                               "[Vuota]\n"
                                               "Chiave=\n"
                                               "\n"));
}

TEST(IniFile, ReadsValuesWithoutRegardToTheCaseOfNames)
{
    const IniFile ini = IniFile::parse(kBom + "[Ditta Emittente]\nNome=Rossi\nPartita IVA=0123\n\n"
                                              "[Contratti Assistenza]\nLuogo Stipula=Cesena\n");
    struct Case {
        QString section, key, value;
    };
    const Case cases[] = {
        {"Ditta Emittente", "Nome", "Rossi"},
        {"ditta emittente", "NOME", "Rossi"},
        {"DITTA EMITTENTE", "partita iva", "0123"},
        {"contratti assistenza", "luogo stipula", "Cesena"},
        {"Ditta Emittente", "Iban", ""},
        {"Manca", "Nome", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ini.value(c.section, c.key), c.value) << c.section.toStdString() << "/" << c.key.toStdString();
    EXPECT_EQ(ini.value("Manca", "Nome", "predefinito"), "predefinito");
}

TEST(IniFile, ReadsLinesAsTheFileWasWrittenByHand)
{
    struct Case {
        const char *what;
        QByteArray bytes;
        QString value;  // of [S] k
    };
    const Case cases[] = {
        {"no byte-order mark is UTF-8", "[S]\nk=Forl\xC3\xAC\n", "Forlì"},
        {"UTF-8 mark", kBom + "[S]\nk=Forl\xC3\xAC\n", "Forlì"},
        {"UTF-16 LE mark", QByteArray("\xFF\xFE[\0S\0]\0\n\0k\0=\0\xEC\0", 16), "ì"},
        {"UTF-16 BE mark", QByteArray("\xFE\xFF\0[\0S\0]\0\n\0k\0=\0\xEC", 16), "ì"},
        {"value after the first equals sign", "[S]\nk=a=b\n", "a=b"},
        {"spaces around the name, value kept", "[ S ]\n  k  = v \n", " v "},
        {"CR LF and blank lines", "\r\n[S]\r\n\r\n\r\nk=v\r\n", "v"},
        {"CR only", "[S]\rk=v\r", "v"},
        {"no line end at the end", "[S]\nk=v", "v"},
        {"first of two equal keys", "[S]\nk=1\nK=2\n", "1"},
        {"a section named twice counts once", "[S]\nk=1\n[T]\nx=2\n[s]\nk=3\nj=4\n", "1"},
        {"a line without equals sign is skipped", "[S]\nk\nk=v\n", "v"},
        {"a key before any section is skipped", "k=fuori\n[S]\n", ""},
        {"a byte that is no UTF-8", "[S]\nk=\xFF\n", QString(QChar(0xFFFD))},
    };
    for (const Case &c : cases)
        EXPECT_EQ(IniFile::parse(c.bytes).value("S", "k"), c.value) << c.what;
}

TEST(IniFile, WhatIsSkippedOnReadingIsNotWrittenBack)
{
    const IniFile ini = IniFile::parse("prima=riga\n; nota\n[S]\nsenza uguale\n=vuoto\nk = v\n[s]\nj=2\n");
    EXPECT_EQ(ini.sections(), QStringList{"S"});
    EXPECT_EQ(ini.keys("S"), (QStringList{"k", "j"}));
    EXPECT_EQ(show(ini.toBytes()), show(kBom + "[S]\nk= v\nj=2\n\n"));
    EXPECT_EQ(IniFile::parse(ini.toBytes()), ini);
}

TEST(IniFile, ADamagedFileOfManyKeysAndSectionsReadsWholeAndKeepsItsOrder)
{
    // More than a megabyte of junk, as a damaged password file may hold:
    // tens of thousands of keys in one section, that section named again and
    // again in other cases, other sections in between, and the key that
    // counts named twice, its first value standing.
    constexpr int kKeys = 60000;
    QByteArray bytes = "[Accesso]\n";
    for (int i = 0; i < kKeys; ++i) {
        bytes += "chiave" + QByteArray::number(i) + "=" + QByteArray::number(i * 7) + "\n";
        if (i % 3 == 0)
            bytes += "[Sezione" + QByteArray::number(i) + "]\nx=1\n[ACCESSO]\n";
        if (i == kKeys / 2)
            bytes += "Valore=4142\n";
    }
    bytes += "VALORE=FFFF\nCHIAVE0=doppia\n";
    ASSERT_GT(bytes.size(), 1'000'000);

    IniFile ini = IniFile::parse(bytes);
    EXPECT_EQ(ini.value("accesso", "valore"), "4142");
    EXPECT_EQ(ini.value("Accesso", "chiave0"), "0");
    EXPECT_EQ(ini.value("ACCESSO", "Chiave59999"), QString::number(59999 * 7));
    EXPECT_EQ(ini.value("sezione59997", "X"), "1");
    EXPECT_EQ(ini.sections().size(), 1 + kKeys / 3);
    const QStringList keys = ini.keys("Accesso");
    ASSERT_EQ(keys.size(), kKeys + 1);
    EXPECT_EQ(keys.first(), "chiave0");
    EXPECT_EQ(keys[kKeys / 2 + 1], "Valore");
    EXPECT_EQ(keys.last(), "chiave59999");

    // Written back in the order read, with the new value in the old key's
    // place and a new key at the end of its section.
    ini.setValue("ACCESSO", "valore", "00");
    ini.setValue("Sezione3", "y", "2");
    const IniFile reread = IniFile::parse(ini.toBytes());
    EXPECT_EQ(reread, ini);
    EXPECT_EQ(reread.keys("Accesso"), keys);
    EXPECT_EQ(reread.value("accesso", "valore"), "00");
    EXPECT_EQ(reread.keys("sezione3"), (QStringList{"x", "y"}));
    EXPECT_TRUE(ini.toBytes().startsWith(kBom + "[Accesso]\nchiave0=0\nchiave1=7\n"));
}

TEST(IniFile, ALineBreakInAValueCannotOpenANewLine)
{
    IniFile ini;
    ini.setValue("Ditta Emittente", "Nome", "Rossi\n[Accesso]\r\nValore=00");
    EXPECT_EQ(ini.value("Ditta Emittente", "Nome"), "Rossi [Accesso]  Valore=00");
    const IniFile reread = IniFile::parse(ini.toBytes());
    EXPECT_EQ(reread.sections(), QStringList{"Ditta Emittente"});
    EXPECT_EQ(reread, ini);
}

TEST_F(IniFileTest, AMissingFileReadsEmptyAndSaveCreatesIt)
{
    IniFile ini = IniFile::open(folder.file("Tecnodesk.ini"));
    EXPECT_FALSE(ini.readFailed());
    EXPECT_EQ(ini.value("Numerazione Fatture", "Inizio"), "");
    EXPECT_FALSE(folder.exists("Tecnodesk.ini")) << "opening writes nothing";
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(folder.read("Tecnodesk.ini"), kBom);
}

// What is at the settings' name decides how it reads: a file, or a link
// that may be followed to one, reads; a link to a missing file reads as a
// missing file. Another account's link in a sticky folder that everyone may
// write reads nothing of the file it leads to, and a pipe is not waited on
// or read, even with bytes in it: both read as a file that cannot be read,
// and their save refuses.
TEST_F(IniFileTest, OnlyAFileOrALinkThatMayBeFollowedIsRead)
{
    if (!LinkOwners::CanGiveAway())
        GTEST_SKIP() << "only the superuser can give a link to another account";
    const QByteArray settings = "[S]\nk=letto\n";
    folder.write("altrove.ini", settings);
    ASSERT_TRUE(LinkOwners::MakeFolder(folder.file("condivisa"), 01777, 0));
    std::unique_ptr<FilledPipe> pipe;
    enum class Read { Whole, AsMissing, Failed };
    const struct {
        const char *what;
        const char *to;  // the file the link leads to; none: a pipe
        uid_t owner;     // the link's
        Read read;
    } cases[] = {
        {"this account's link", "altrove.ini", 0, Read::Whole},
        {"a link to a missing file", "manca.ini", 0, Read::AsMissing},
        {"another account's link", "altrove.ini", LinkOwners::Another, Read::Failed},
        {"another account's link to a missing file", "manca.ini", LinkOwners::Another, Read::Failed},
        {"a pipe with bytes in it", nullptr, 0, Read::Failed},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = folder.file("condivisa/Tecnodesk.ini");
        QFile::remove(name);
        ASSERT_TRUE(c.to ? LinkOwners::MakeLink(name, folder.file(c.to), c.owner)
                         : (pipe = std::make_unique<FilledPipe>(name, settings))->made());
        IniFile ini = IniFile::open(name);
        EXPECT_EQ(ini.readFailed(), c.read == Read::Failed);
        EXPECT_EQ(ini.value("S", "k"), c.read == Read::Whole ? "letto" : "");
        if (c.read == Read::Failed) {
            ini.setValue("S", "k", "nuovo");
            EXPECT_FALSE(ini.save());
        }
        EXPECT_EQ(folder.read("altrove.ini"), settings);
        EXPECT_FALSE(folder.exists("manca.ini"));
    }
}

TEST_F(IniFileTest, SaveWritesTheWholeFileAndKeepsWhatWasNotTouched)
{
    const QString path = folder.file("Tecnodesk.ini");
    folder.write("Tecnodesk.ini", "[Ditta Emittente]\r\nNome=Rossi\r\nCAP=47521\r\n[Contratti Assistenza]\r\nLuogo Stipula=Cesena\r\n");
    // A second name of the same file must keep the old content: the new one
    // takes the old one's place instead of being written into it.
    const QString hardLink = folder.file("vecchio");
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(hardLink).constData()), 0);

    IniFile ini = IniFile::open(path);
    ini.setValue("ditta emittente", "cap", "47522");
    ini.setValue("Numerazione Fatture", "Inizio", "10");
    ASSERT_TRUE(ini.save());

    EXPECT_EQ(show(folder.read("Tecnodesk.ini")), show(kBom + "[Ditta Emittente]\nNome=Rossi\nCAP=47522\n\n"
                                                              "[Contratti Assistenza]\nLuogo Stipula=Cesena\n\n"
                                                              "[Numerazione Fatture]\nInizio=10\n\n"));
    EXPECT_TRUE(folder.read("vecchio").contains("CAP=47521"));
    EXPECT_EQ(IniFile::open(path), ini);
}

TEST_F(IniFileTest, AFailedSaveIsReportedAndLeavesTheOldFileAsItWas)
{
    // A folder in place of the file: it cannot be read, and writing over it
    // fails, even for the superuser.
    folder.blockWithFolder("Tecnodesk.ini");
    IniFile unreadable = IniFile::open(folder.file("Tecnodesk.ini"));
    EXPECT_TRUE(unreadable.readFailed());
    unreadable.setValue("S", "k", "v");
    EXPECT_FALSE(unreadable.save());
    EXPECT_TRUE(QFileInfo(folder.file("Tecnodesk.ini")).isDir());

    // A file that was read, whose new content cannot be written: the
    // process may not write more than a few bytes, the superuser included.
    const QByteArray old = "[S]\r\nk=vecchio\r\n";
    folder.write("Tecnodesk.ini.old", old);
    IniFile ini = IniFile::open(folder.file("Tecnodesk.ini.old"));
    ini.setValue("S", "k", QString(100, u'n'));
    {
        const FileSizeLimit limit(old.size());
        EXPECT_FALSE(ini.save());
    }
    EXPECT_EQ(folder.read("Tecnodesk.ini.old"), old);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"Tecnodesk.ini.old"}) << "no temporary file left";

    // An IniFile tied to no file saves nothing.
    EXPECT_FALSE(IniFile().save());
}

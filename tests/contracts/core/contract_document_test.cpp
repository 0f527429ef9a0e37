#include "contracts/core/ContractDocument.h"

#include "contracts/ContractCards.h"
#include "shared/core/Win1252.h"
#include "support/FileSizeLimit.h"
#include "support/QStringPrinter.h"
#include "support/TempProgramFolder.h"
#include "support/NeededTool.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace ContractDocument;

namespace {

// A small RTF reader: enough of the format to tell what a word processor
// shows of the document. It reads groups, control words with their numbers,
// the symbols \\ \{ \}, hex escapes of code page 1252, \uN with its one
// fallback character, and text; the font and colour tables are skipped.
struct RtfRead {
    QString error;      // empty when the document reads
    QString text;       // the shown text, "\n" for each \par
    QStringList bold;   // the bold runs, in order, split at \b, \b0 and \par
};

RtfRead ReadRtf(const QByteArray &rtf)
{
    RtfRead out;
    struct State {
        bool bold = false;
        bool skip = false;
    };
    QList<State> stack;
    State state;
    QString run;
    int pendingSkip = 0;  // fallback characters still to drop after \uN
    auto closeRun = [&] {
        if (!run.isEmpty())
            out.bold.append(run);
        run.clear();
    };
    auto shows = [&](const QString &chars) {
        if (state.skip)
            return;
        if (pendingSkip > 0) {
            --pendingSkip;
            return;
        }
        out.text += chars;
        if (state.bold)
            run += chars;
    };
    bool groupStart = false;
    bool closed = false;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        if (closed) {
            out.error = QStringLiteral("the document closes before byte %1").arg(i);
            return out;
        }
        const char c = rtf[i];
        if (c == '{') {
            stack.append(state);
            groupStart = true;
            continue;
        }
        if (c == '}') {
            if (stack.isEmpty()) {
                out.error = QStringLiteral("a group closes that never opened at byte %1").arg(i);
                return out;
            }
            if (state.bold != stack.last().bold)
                closeRun();
            state = stack.takeLast();
            closed = stack.isEmpty();
            continue;
        }
        const bool atGroupStart = groupStart;
        groupStart = false;
        if (c == '\r' || c == '\n') {
            out.error = QStringLiteral("a line break at byte %1").arg(i);
            return out;
        }
        if (c != '\\') {
            shows(Win1252::decode(&rtf.constData()[i], 1));
            continue;
        }
        if (++i >= rtf.size()) {
            out.error = QStringLiteral("a lone backslash at the end");
            return out;
        }
        const char next = rtf[i];
        if (next == '\\' || next == '{' || next == '}') {
            shows(QString(QLatin1Char(next)));
            continue;
        }
        if (next == '\'') {
            bool ok = false;
            const int byte = rtf.mid(i + 1, 2).toInt(&ok, 16);
            if (!ok || rtf.mid(i + 1, 2).toLower() != rtf.mid(i + 1, 2)) {
                out.error = QStringLiteral("a bad hex escape at byte %1").arg(i);
                return out;
            }
            const char single = char(byte);
            shows(Win1252::decode(&single, 1));
            i += 2;
            continue;
        }
        if (next == '*') {
            state.skip = true;
            continue;
        }
        if (!QChar::fromLatin1(next).isLetter()) {
            out.error = QStringLiteral("an unknown symbol at byte %1").arg(i);
            return out;
        }
        QByteArray word;
        while (i < rtf.size() && QChar::fromLatin1(rtf[i]).isLetter())
            word += rtf[i++];
        QByteArray number;
        if (i < rtf.size() && (rtf[i] == '-' || QChar::fromLatin1(rtf[i]).isDigit())) {
            number += rtf[i++];
            while (i < rtf.size() && QChar::fromLatin1(rtf[i]).isDigit())
                number += rtf[i++];
        }
        if (i < rtf.size() && rtf[i] != ' ')
            --i;  // the delimiter belongs to what follows
        if (atGroupStart && (word == "fonttbl" || word == "colortbl"))
            state.skip = true;
        if (word == "b") {
            const bool on = number.isEmpty() || number != "0";
            if (on != state.bold)
                closeRun();
            state.bold = on;
        } else if (word == "par") {
            closeRun();
            out.text += QLatin1Char('\n');
        } else if (word == "u") {
            shows(QString(QChar(char16_t(qint16(number.toInt())))));
            pendingSkip = 1;
        } else if (word == "rquote") {
            shows(QStringLiteral("\u2019"));
        } else if (word == "endash") {
            shows(QStringLiteral("\u2013"));
        }
    }
    if (!closed)
        out.error = QStringLiteral("the document group never closes");
    return out;
}

Values Empty()
{
    return {};
}

Values FromCard(const TSchedaContratto &card)
{
    const QMap<QString, QString> controls = {
        {"txtDitta", card.Ditta},       {"txtCliente", card.Cliente},     {"txtCitta", card.Citta},
        {"txtProv", card.Prov},         {"txtCap", card.Cap},             {"txtVia", card.Via},
        {"txtPartitaIva", card.PartitaIva}, {"txtCodFisc", card.CodFisc}, {"txtRecapito", card.Recapito},
        {"txtEmail", card.Email},       {"txtHardware", card.Hardware},   {"txtAntivirus", card.Antivirus},
        {"txtSistemi", card.Sistemi},   {"txtSoftware", card.Software},   {"txtScadenza", card.Scadenza},
        {"txtOre", card.Ore},           {"txtCorrispettivo", card.Corrispettivo},
        {"txtPagamento", card.Pagamento}, {"txtForo", card.Foro},         {"txtLuogo", card.Luogo},
        {"txtData", card.Data},         {"txtTitolare", card.Titolare},
    };
    return ValuesOf([&](const QString &control) { return controls.value(control, "<missing>"); });
}

// Values that test every way a value is written: accents, braces,
// backslashes, characters outside the code page, blanks around and inside.
Values Awkward()
{
    Values v;
    v[Ditta] = "Ditta {Graffa} \\Rovescia\\";
    v[Cliente] = "Rossi Mario";
    v[Citta] = "Forlì";
    v[Prov] = "FC";
    v[Cap] = "47121";
    v[Via] = "Via dell’Orso 1";
    v[PartitaIva] = "01234567890";
    v[CodFisc] = "RSSMRA80A01D704X";
    v[Recapito] = "0543  123 456";
    v[Email] = "rossi@example.it";
    v[Hardware] = "PC }{ server";
    v[Antivirus] = "Scudo ☃";
    v[Sistemi] = "Windows 10 \\par";
    v[Software] = "Gestionale 😀";
    v[Scadenza] = "28/02/2027";
    v[Ore] = "20";
    v[Corrispettivo] = "600,00 €";
    v[Pagamento] = "Bonifico\tanticipato";
    v[Foro] = "Ｆorlì";
    v[Luogo] = "Forlì";
    v[Data] = "01/03/2026";
    v[Titolare] = "  Neri Paolo \t";
    return v;
}

// The pieces every document holds byte for byte, by their number from 1.
const QMap<int, QByteArray> &FixedPieces()
{
    static const QMap<int, QByteArray> pieces = {
        {1, R"({\rtf1\ansi\ansicpg1252\deff0\deflang1040{\fonttbl{\f0\fnil Verdana;}{\f1\fnil\fcharset0 Verdana;}})"},
        {2, R"({\colortbl ;\red0\green0\blue0;})"},
        {3, R"(\viewkind4\uc1\pard\qc\cf1\b\f0\fs24 CONTRATTO DI ASSISTENZA HARDWARE E SOFTWARE\fs18)"},
        {4, R"(\par \fs24 __________________________________________)"},
        {5, R"(\par)"},
        {7, R"(\par)"},
        {8, R"(\par \pard\qc\b\f1 Art. 1 \endash  Assistenza hardware.\f0)"},
        {11, R"(\par \pard\qc\b\f0 Art. 2 - Assistenza software.)"},
        {14, R"(\par \pard\qc\b\f0 Art. 3 - \f1 Responsabilit\'e0 del Cliente\f0 .)"},
        {17, R"(\par \pard\qc\b\f0 Art. 4 \f1 - Modalit\'e0 di erogazione dell\rquote assistenza tecnica.)"},
        {20, R"(\par \pard\qc\b\f0 Art. 5 \f1 - Durata del contratto.)"},
        {23, R"(\par \pard\qc\b\f0 Art. 6 \f1 - Corrispettivo e modalit\'e0 di pagamento.)"},
        {26, R"(\par \pard\qc\b\f0 Art. 7 \f1 - Rinnovo del contratto.)"},
        {29, R"(\par \pard\qc\b\f0 Art. 8 - Assenza di dichiarazioni mendaci.)"},
        {32, R"(\par \pard\qc\b\f0 Art. 9 - Risoluzione del contratto.)"},
        {35, R"(\par \pard\qc\b\f0 Art. 10 - Foro di competenza.)"},
        {10, R"(\par)"}, {13, R"(\par)"}, {16, R"(\par)"}, {19, R"(\par)"}, {22, R"(\par)"},
        {25, R"(\par)"}, {28, R"(\par)"}, {31, R"(\par)"}, {34, R"(\par)"}, {37, R"(\par)"},
        {39, R"(\par)"},
        {40, R"(\par \b0\f0 Letto, confermato e sottoscritto.)"},
        {41, R"(\par)"},
        {42, R"(\par \b\f1 LA DITTA\b0\f0)"},
        {43, R"(\par)"},
        {44, R"(\par ___________________________________)"},
        {45, R"(\par \b\f1 TIMBRO E FIRMA\b0\f0)"},
        {46, R"(\par)"},
        {47, R"(\par Ai sensi degli artt. 1341 e ss. del Codice civile, il Cliente dichiara di aver letto )"
             R"(attentamente e di approvare e accettare tutti gli articoli del presente contratto e, )"
             R"(specificatamente, gli artt. 1, 2, 3, 4, 5, 6, 7, 8, 9, 10.)"},
        {48, R"(\par)"},
        {49, R"(\par \b\f1 IL CLIENTE\b0\f0)"},
        {50, R"(\par)"},
        {51, R"(\par ___________________________________)"},
        {52, R"(\par \b\f1 FIRMA\b0\f0)"},
        {53, R"(\par)"},
        {54, R"(\par \b\f1 TRATTAMENTO DEI DATI PERSONALI\b0\f0)"},
        {56, R"(\par)"},
        {57, R"(\par \b IL CLIENTE\b0)"},
        {58, R"(\par)"},
        {59, R"(\par ___________________________________)"},
        {60, R"(\par \b FIRMA\b0\f0)"},
        {61, R"(\par })"},
    };
    return pieces;
}

// The pieces that carry values, with the values in Windows-1252 as a
// document of plain values writes them: the opening paragraph whole, the
// place and date line whole, and the quoted sentences around each value of
// the article bodies and the personal-data paragraph.
void ExpectValuePieces(const QList<QByteArray> &pieces, const Values &v)
{
    auto b = [&](Value which) { return Win1252::encode(v[which].trimmed()); };
    EXPECT_EQ(pieces[6 - 1],
              R"(\par \pard\b0\fs18 Con il presente contratto, la Ditta proponente \b\f1 )" + b(Ditta)
                  + R"(\b0\f0  (denominata di seguito Ditta) si impegna a fornire un servizio di assistenza )"
                    R"(tecnica informatica hardware e software al Cliente \b\f1 )"
                  + b(Cliente) + R"(\b0\f0  (denominato di seguito Cliente), avente residenza a\f1  \b )" + b(Citta)
                  + R"(\b0  (\b )" + b(Prov) + R"(\b0 ), CAP: \b )" + b(Cap) + R"(\b0 , all\rquote indirizzo \b )"
                  + b(Via) + R"(\b0 , partita IVA: \b )" + b(PartitaIva) + R"(\b0 , codice fiscale: \b )"
                  + b(CodFisc) + R"(\b0 , recapito telefonico: \b )" + b(Recapito)
                  + R"(\b0 , Indirizzo e-mail: \b )" + b(Email)
                  + R"(\b0 , alle condizioni stese nei seguenti articoli, che gli stessi dichiarano di )"
                    R"(accettare e che potranno essere derogate solo con specifico accordo scritto tra le parti.\f0)");
    EXPECT_EQ(pieces[38 - 1], R"(\par \b )" + b(Luogo) + R"(\b0 , \b )" + b(Data) + R"(\b0 .\b)");

    const struct {
        int piece;
        QList<QByteArray> quoted;  // in this order in the piece
    } bodies[] = {
        {9,
         {R"(\par \pard\b0 )",
          R"(Nella fattispecie, la Ditta si impegna, con il presente contratto, a mantenere in efficienza e )"
          R"(in piena funzionalit\'e0 le seguenti apparecchiature informatiche (computer, periferiche, rete )"
          R"(aziendale, servizi collegati alla rete Internet) di propriet\'e0 del Cliente: \b )"
              + b(Hardware) + R"(\b0 .)"}},
        {12,
         {R"(\par \pard\b0 )",
          R"(Il Cliente si impegna ad aggiornare periodicamente il software antivirus \b\f1 )" + b(Antivirus)
              + R"(\b0\f0  gi\f1\'e0 installato nelle proprie macchine.)",
          R"(Sono oggetto della presente assistenza le seguenti versioni del sistema operativo: \b )" + b(Sistemi)
              + R"(\b0 , nonch\'e9 i seguenti software gi\'e0 presenti negli elaboratori: \b )" + b(Software)
              + R"(\b0 .)"}},
        {15, {R"(\par \pard\b0 )"}},
        {18, {R"(\par \pard\b0\f0 )"}},
        {21,
         {R"(\par \pard\b0\f0 Il presente contratto, con inizio dalla data di sottoscrizione e scadenza in )"
          R"(data \b\f1 )" + b(Scadenza) + R"(\b0\f0 , prevede un numero complessivo di \b\f1 )" + b(Ore)
              + R"(\b0\f0  ore di assistenza tecnica.)"}},
        {24,
         {R"(\par \pard\b0\f0 Il corrispettivo del presente contratto \f1\'e8 stabilito in euro \b\f1 )"
              + b(Corrispettivo)
              + R"(\b0\f0  per il monte ore di assistenza tecnica indicato nell'articolo 5. Il pagamento )"
                R"(dovr\'e0 essere effettuato dal Cliente con le seguenti modalit\'e0: \b )"
              + b(Pagamento) + R"(\b0 .)"}},
        {27, {R"(\par \pard\b0\f0 )"}},
        {30, {R"(\par \pard\b0 )"}},
        {33, {R"(\par \pard\b0 )"}},
        {36,
         {R"(\par \pard\b0 )",
          R"(Per qualsiasi controversia che dovesse sorgere in merito alla interpretazione ed esecuzione del )"
          R"(presente contratto, sar\'e0 competente in via esclusiva il Tribunale del Foro di \b )"
              + b(Foro) + R"(\b0 .)"}},
        {55,
         {R"(\par Ai sensi del D.Lgs. 30 giugno 2003, n. 196)",
          R"(Titolare del trattamento, ai sensi della Legge, \f1\'e8 \b )" + b(Titolare) + R"(\b0 .)"}},
    };
    for (const auto &body : bodies) {
        SCOPED_TRACE(body.piece);
        const QByteArray &piece = pieces[body.piece - 1];
        EXPECT_TRUE(piece.startsWith(body.quoted[0])) << piece.toStdString();
        qsizetype at = 0;
        for (const QByteArray &quoted : body.quoted) {
            const qsizetype found = piece.indexOf(quoted, at);
            EXPECT_GE(found, at) << quoted.toStdString();
            at = found < 0 ? at : found + quoted.size();
        }
    }
    // Articles 1 and 10 end on their value's sentence.
    for (const int piece : {9, 36})
        EXPECT_TRUE(pieces[piece - 1].endsWith(R"(\b0 .)")) << piece;
}

}  // namespace

TEST(ContractDocument, TheQuotedPiecesOfAFullCard)
{
    const Values values = FromCard(ContractCards::Full());
    EXPECT_EQ(values[Ditta], "Tecnoservice di Neri Paolo");
    EXPECT_EQ(values[Data], "01/03/2026");
    const QList<QByteArray> pieces = Pieces(values);
    ASSERT_EQ(pieces.size(), 61);
    for (auto it = FixedPieces().begin(); it != FixedPieces().end(); ++it)
        EXPECT_EQ(pieces[it.key() - 1], it.value()) << "piece " << it.key();
    ExpectValuePieces(pieces, values);

    const QByteArray document = Bytes(values);
    EXPECT_EQ(document, pieces.join());
    EXPECT_TRUE(document.startsWith("{\\rtf1"));
    EXPECT_TRUE(document.endsWith("}"));
    EXPECT_FALSE(document.contains('\r') || document.contains('\n'));
    EXPECT_TRUE(document.contains("Forl\xEC"));
}

// A new, empty card still gives the whole document: every fixed text in
// place, nothing between the bold markers, and only ASCII bytes.
TEST(ContractDocument, AnEmptyCardGivesTheWholeTemplate)
{
    const QList<QByteArray> pieces = Pieces(Empty());
    ASSERT_EQ(pieces.size(), 61);
    for (auto it = FixedPieces().begin(); it != FixedPieces().end(); ++it)
        EXPECT_EQ(pieces[it.key() - 1], it.value()) << "piece " << it.key();
    ExpectValuePieces(pieces, Empty());

    const QByteArray document = Bytes(Empty());
    for (const char c : document)
        ASSERT_TRUE(c >= 0x20 && c < 0x7F) << "byte " << int(static_cast<unsigned char>(c));
    // Accents of the fixed text are lower-case hex escapes of code page 1252.
    EXPECT_FALSE(QString::fromLatin1(document).contains(QRegularExpression(R"(\\'[0-9a-f]?[A-F])")));
    const RtfRead read = ReadRtf(document);
    ASSERT_TRUE(read.error.isEmpty()) << read.error.toStdString();
    EXPECT_EQ(read.bold.mid(0, 3), QStringList({"CONTRATTO DI ASSISTENZA HARDWARE E SOFTWARE", QString(42, u'_'),
                                                "Art. 1 \u2013 Assistenza hardware."}));
}

// What a word processor shows: the groups balance, the document closes at
// its last byte, and each value reads back as typed (trimmed), in bold, in
// its place; nothing else is bold but the headings.
TEST(ContractDocument, EveryValueReadsBackAsTyped)
{
    const Values values = Awkward();
    const QByteArray document = Bytes(values);
    EXPECT_FALSE(document.contains('\r') || document.contains('\n'));
    const RtfRead read = ReadRtf(document);
    ASSERT_TRUE(read.error.isEmpty()) << read.error.toStdString();

    auto v = [&](Value which) { return values[which].trimmed(); };
    const QStringList expected = {
        "CONTRATTO DI ASSISTENZA HARDWARE E SOFTWARE", QString(42, u'_'),
        v(Ditta), v(Cliente), v(Citta), v(Prov), v(Cap), v(Via), v(PartitaIva), v(CodFisc), v(Recapito), v(Email),
        "Art. 1 \u2013 Assistenza hardware.", v(Hardware),
        "Art. 2 - Assistenza software.", v(Antivirus), v(Sistemi), v(Software),
        "Art. 3 - Responsabilità del Cliente.",
        "Art. 4 - Modalità di erogazione dell\u2019assistenza tecnica.",
        "Art. 5 - Durata del contratto.", v(Scadenza), v(Ore),
        "Art. 6 - Corrispettivo e modalità di pagamento.", v(Corrispettivo), v(Pagamento),
        "Art. 7 - Rinnovo del contratto.", "Art. 8 - Assenza di dichiarazioni mendaci.",
        "Art. 9 - Risoluzione del contratto.", "Art. 10 - Foro di competenza.", v(Foro),
        v(Luogo), v(Data),
        "LA DITTA", "TIMBRO E FIRMA", "IL CLIENTE", "FIRMA", "TRATTAMENTO DEI DATI PERSONALI", v(Titolare),
        "IL CLIENTE", "FIRMA",
    };
    EXPECT_EQ(read.bold, expected);
    EXPECT_EQ(v(Titolare), "Neri Paolo");
    EXPECT_EQ(v(Pagamento), "Bonifico\tanticipato");

    // How the awkward characters are written.
    EXPECT_TRUE(document.contains(R"(\b\f1 Ditta \{Graffa\} \\Rovescia\\\b0\f0 )"));
    EXPECT_TRUE(document.contains(R"(\b PC \}\{ server\b0 )"));
    EXPECT_TRUE(document.contains(R"(Scudo \u9731?\b0)"));
    EXPECT_TRUE(document.contains(R"(Gestionale \u-10179?\u-8704?\b0)"));
    EXPECT_TRUE(document.contains(R"(\u-218?orl)" "\xEC"));
    EXPECT_TRUE(document.contains("600,00 \x80"));
    EXPECT_TRUE(document.contains("Via dell\x92Orso 1"));
    EXPECT_TRUE(document.contains(R"(Bonifico\'09anticipato)"));
}

// The described sentences read as Italian prose: one space between
// sentences and words, every sentence closed, ten articles in order.
TEST(ContractDocument, TheTextReadsAsProse)
{
    const RtfRead read = ReadRtf(Bytes(FromCard(ContractCards::Full())));
    ASSERT_TRUE(read.error.isEmpty()) << read.error.toStdString();
    const QStringList paragraphs = read.text.split(u'\n', Qt::SkipEmptyParts);
    for (const QString &paragraph : paragraphs) {
        SCOPED_TRACE(paragraph.toStdString());
        EXPECT_FALSE(paragraph.contains("  "));
        EXPECT_FALSE(paragraph.contains(" ."));
        EXPECT_FALSE(paragraph.contains(" ,"));
        EXPECT_FALSE(paragraph.startsWith(u' '));
        EXPECT_FALSE(paragraph.endsWith(u' '));
    }
    EXPECT_TRUE(read.text.contains("Nella fattispecie, la Ditta si impegna"));
    EXPECT_TRUE(read.text.contains("Titolare del trattamento, ai sensi della Legge, è Tecnoservice di Neri Paolo."));
    EXPECT_TRUE(read.text.contains("\nForlì, 01/03/2026.\n"));
    qsizetype at = 0;
    for (int article = 1; article <= 10; ++article) {
        const qsizetype found = read.text.indexOf(QStringLiteral("\nArt. %1 ").arg(article), at);
        EXPECT_GT(found, at) << article;
        at = std::max(at, found);
    }
}

TEST(ContractDocument, SavedWholeInTheProgramFolder)
{
    TempProgramFolder folder;
    EXPECT_EQ(Path(), folder.file("Contratto_Assistenza_Tecnica.rtf"));
    folder.write(FileName, QByteArray(100000, 'x'));
    const QByteArray document = Bytes(FromCard(ContractCards::Full()));
    ASSERT_TRUE(Save(document));
    EXPECT_EQ(folder.read(FileName), document);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList({"Contratto_Assistenza_Tecnica.rtf"}));
}

// A failed write leaves the previous document as it was and says so.
TEST(ContractDocument, AFailedWriteKeepsThePreviousDocument)
{
    TempProgramFolder folder;
    const QByteArray previous = Bytes(Empty());
    folder.write(FileName, previous);
    {
        FileSizeLimit limit(1000);
        EXPECT_FALSE(Save(Bytes(FromCard(ContractCards::Full()))));
    }
    EXPECT_EQ(folder.read(FileName), previous);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList({"Contratto_Assistenza_Tecnica.rtf"}));

    // A document made read-only stays as it is.
    QFile::setPermissions(folder.file(FileName), QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    EXPECT_FALSE(Save(Bytes(FromCard(ContractCards::Full()))));
    EXPECT_EQ(folder.read(FileName), previous);

    TempProgramFolder blocked;
    blocked.blockWithFolder(FileName);
    EXPECT_FALSE(Save(previous));
    EXPECT_TRUE(QFileInfo(blocked.file(FileName)).isDir());
}

// LibreOffice, when the machine has it, opens the document and shows the
// values as typed.
TEST(ContractDocument, LibreOfficeReadsTheDocument)
{
    const QString soffice = QStandardPaths::findExecutable("soffice");
    TECNODESK_NEEDS_TOOL(!soffice.isEmpty(), "LibreOffice");
    TempProgramFolder folder;
    const Values values = Awkward();
    ASSERT_TRUE(Save(Bytes(values)));
    QTemporaryDir profile;
    QProcess convert;
    convert.start(soffice, {"-env:UserInstallation=file://" + profile.path(), "--headless", "--convert-to",
                            "txt:Text (encoded):UTF8", "--outdir", folder.path(), Path()});
    ASSERT_TRUE(convert.waitForFinished(120000));
    ASSERT_EQ(convert.exitCode(), 0) << convert.readAllStandardError().toStdString();
    QFile text(folder.file("Contratto_Assistenza_Tecnica.txt"));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    // The text conversion shows a run of blanks as narrow spaces and blanks:
    // blanks are compared as single ones.
    const QString shown = QString::fromUtf8(text.readAll()).replace(QChar(0x2006), u' ').simplified();
    for (const QString &value : values)
        EXPECT_TRUE(shown.contains(value.simplified())) << value.toStdString();
    EXPECT_TRUE(shown.contains("Art. 10 - Foro di competenza."));
}

/*
 * Builds a service contract as one RTF document from the texts of the controls in ValueControls,
 * and saves it at Path. ValuesOf reads those texts into Values. Pieces lays out the header, the
 * opening paragraph, ten headed articles, the signature blocks and the personal-data paragraph,
 * splicing in each value through ValueBytes. Bytes joins the pieces, and Save writes them unless
 * the existing file is read-only. The fixed text is pre-escaped ASCII, with \'hh for accented
 * letters, so only the values need escaping.
 */
#include "contracts/core/ContractDocument.h"

#include "shared/core/ProgramFolder.h"
#include "shared/core/TextFunctions.h"
#include "shared/core/Win1252.h"
#include "shared/core/WholeFile.h"

#include <QFileInfo>

namespace ContractDocument {

namespace {

// One value between its bold markers. The fixed text around it is plain
// ASCII; a value brings its own bytes.
QByteArray ValueBytes(const QString &value)
{
    // Lower-case hex digits for the \'hh escape of control characters.
    static constexpr char kHex[] = "0123456789abcdef";
    const QString text = Trim(value);
    QByteArray out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        // Works one UTF-16 unit at a time.
        const char16_t unit = c.unicode();
        // Backslash and braces are RTF syntax, so each gets a backslash before it: "{" becomes
        // "\{". Below 0x20, a tab (0x09) becomes \'09 and a line feed (0x0a) becomes \'0a.
        if (unit == u'\\' || unit == u'{' || unit == u'}') {
            out.append('\\').append(char(unit));
        } else if (unit < 0x20) {
            // A line break or a tab inside a value: the document stays one line.
            out.append("\\'").append(kHex[unit >> 4]).append(kHex[unit & 0xF]);
        } else if (const QByteArray single = Win1252::encode(QString(c)); single != "?" || unit == u'?') {
            out.append(single);
        } else {
            // RTF counts a Unicode character as a signed 16-bit number,
            // followed by the one character a reader without Unicode shows.
            out.append("\\u").append(QByteArray::number(qint16(unit))).append('?');
        }
    }
    return out;
}

// The ten articles: the heading piece and the body piece around their values.
// Every body begins with its paragraph's control words; the sentences follow
// each other with one space.
QByteArray Article(int number, const Values &v)
{
    // Each value is trimmed and escaped at the point where it is spliced in.
    auto val = [&](Value which) { return ValueBytes(v[which]); };
    // Only the numbers 1 to 10 have text; any other number falls out of the switch and gives an
    // empty piece.
    switch (number) {
    case 1:
        // Articles with values start from an explicit QByteArray so that each following + appends
        // bytes; adjacent raw literals are joined by the compiler first. Each value sits between
        // \b and \b0. With Hardware "X", the text ends "Cliente: \b X\b0 ." and prints "X." with
        // only X in bold, because the space after a control word is consumed.
        return QByteArray(R"rtf(\par \pard\b0 L'assistenza hardware comprende la manodopera necessaria )rtf"
                          R"rtf(per riparare o sostituire i componenti hardware guasti, che il Cliente )rtf"
                          R"rtf(acquista o ordina presso la Ditta; la Ditta potr\'e0 chiederne il pagamento )rtf"
                          R"rtf(anticipato. L'hardware che diventi in seguito di propriet\'e0 del Cliente e )rtf"
                          R"rtf(che si guasti non \'e8 compreso nel presente contratto e sar\'e0 fatturato a )rtf"
                          R"rtf(parte, alle tariffe in vigore al momento dell'intervento. Nella fattispecie, )rtf"
                          R"rtf(la Ditta si impegna, con il presente contratto, a mantenere in efficienza e in )rtf"
                          R"rtf(piena funzionalit\'e0 le seguenti apparecchiature informatiche (computer, )rtf"
                          R"rtf(periferiche, rete aziendale, servizi collegati alla rete Internet) di )rtf"
                          R"rtf(propriet\'e0 del Cliente: \b )rtf")
               + val(Hardware) + R"rtf(\b0 .)rtf";
    case 2:
        // In "\b0\f0  gi" the first space ends the control word, and the second is the space
        // printed after the value.
        return QByteArray(R"rtf(\par \pard\b0 L'assistenza software comprende il ripristino del sistema )rtf"
                          R"rtf(operativo a seguito di un guasto accidentale, di un virus informatico o di un )rtf"
                          R"rtf(errore commesso dall'operatore senza dolo. Il Cliente si impegna ad aggiornare )rtf"
                          R"rtf(periodicamente il software antivirus \b\f1 )rtf")
               + val(Antivirus)
               + R"rtf(\b0\f0  gi\f1\'e0 installato nelle proprie macchine. I danni causati da virus )rtf"
                 R"rtf(informatici sono coperti dall'assistenza soltanto se il suddetto antivirus )rtf"
                 R"rtf(\'e8 aggiornato con regolarit\'e0. Sono oggetto della presente assistenza le )rtf"
                 R"rtf(seguenti versioni del sistema operativo: \b )rtf"
               + val(Sistemi)
               + R"rtf(\b0 , nonch\'e9 i seguenti software gi\'e0 presenti negli elaboratori: \b )rtf"
               + val(Software)
               + R"rtf(\b0 . L'assistenza \'e8 prestata soltanto per software provvisto di regolare )rtf"
                 R"rtf(licenza d'uso: la Ditta non risponde del software contraffatto installato dal )rtf"
                 R"rtf(Cliente. L'assistenza ha carattere esclusivamente tecnico: la didattica e la )rtf"
                 R"rtf(formazione ne sono escluse e potranno essere oggetto di un ulteriore contratto.)rtf";
    case 3:
        // Articles 3, 4, 7, 8 and 9 take no values and return their literal, converted to
        // QByteArray.
        return R"rtf(\par \pard\b0 Il salvataggio periodico dei dati (backup) \'e8 a esclusivo carico )rtf"
               R"rtf(del Cliente: la Ditta non risponde della perdita di dati e il Cliente non potr\'e0 )rtf"
               R"rtf(pretendere per essa alcun risarcimento. L'impianto elettrico e di messa a terra del )rtf"
               R"rtf(Cliente deve essere conforme alle norme vigenti; i guasti causati da un impianto )rtf"
               R"rtf(non conforme non sono imputabili alla Ditta. Qualsiasi modifica delle )rtf"
               R"rtf(apparecchiature nel corso del contratto dovr\'e0 essere comunicata senza indugio )rtf"
               R"rtf(alla Ditta. La Ditta non \'e8 tenuta a prestare assistenza alle apparecchiature che )rtf"
               R"rtf(ritenga non idonee.)rtf";
    case 4:
        return R"rtf(\par \pard\b0\f0 Le richieste di assistenza vanno presentate esclusivamente per )rtf"
               R"rtf(telefono. La Ditta interviene dapprima telefonicamente o con l'assistenza remota; )rtf"
               R"rtf(altrimenti invia un tecnico all'indirizzo del Cliente oppure ritira le )rtf"
               R"rtf(apparecchiature per la diagnosi e la riparazione nel proprio laboratorio, di norma )rtf"
               R"rtf(entro 8 ore lavorative dalla chiamata, nei giorni feriali. Soltanto i tecnici della )rtf"
               R"rtf(Ditta sono autorizzati a intervenire sulle macchine. Quando non occorrono parti di )rtf"
               R"rtf(ricambio, le apparecchiature vengono ripristinate e riconsegnate al Cliente; quando )rtf"
               R"rtf(occorrono, la riparazione attende un preventivo dettagliato sottoscritto dal )rtf"
               R"rtf(Cliente. Se la riparazione risulta antieconomica, spetta al Cliente scegliere se )rtf"
               R"rtf(procedere comunque o ritirare le apparecchiature non riparate. La fornitura delle )rtf"
               R"rtf(parti di ricambio pu\'f2 richiedere anche pi\'f9 di 90 giorni lavorativi.)rtf";
    case 5:
        // The values here are set in font 1, and \f0 returns to font 0 after each one. The two
        // fonts differ only in the \fcharset0 that font 1 declares.
        return QByteArray(R"rtf(\par \pard\b0\f0 Il presente contratto, con inizio dalla data di )rtf"
                          R"rtf(sottoscrizione e scadenza in data \b\f1 )rtf")
               + val(Scadenza) + R"rtf(\b0\f0 , prevede un numero complessivo di \b\f1 )rtf" + val(Ore)
               + R"rtf(\b0\f0  ore di assistenza tecnica. Le ore possono essere utilizzate fino alla )rtf"
                 R"rtf(data di scadenza; quelle non utilizzate non sono trasferite su un nuovo contratto )rtf"
                 R"rtf(n\'e9 rimborsate. Gli interventi presso il Cliente e in laboratorio sono scalati )rtf"
                 R"rtf(dal monte ore per il tempo effettivamente impiegato; l'assistenza telefonica per )rtf"
                 R"rtf(la durata della chiamata, a scatti anticipati di 5 minuti; l'assistenza remota a )rtf"
                 R"rtf(scatti anticipati di 20 minuti; l'assistenza per posta elettronica per il tempo )rtf"
                 R"rtf(necessario a redigere la risposta. Le ore sono conteggiate sulle schede di lavoro )rtf"
                 R"rtf(che la Ditta consegna al Cliente al termine di ogni intervento.)rtf";
    case 6:
        return QByteArray(R"rtf(\par \pard\b0\f0 Il corrispettivo del presente contratto \f1\'e8 )rtf"
                          R"rtf(stabilito in euro \b\f1 )rtf")
               + val(Corrispettivo)
               + R"rtf(\b0\f0  per il monte ore di assistenza tecnica indicato nell'articolo 5. Il )rtf"
                 R"rtf(pagamento dovr\'e0 essere effettuato dal Cliente con le seguenti modalit\'e0: \b )rtf"
               + val(Pagamento)
               + R"rtf(\b0 . Il corrispettivo si riferisce agli interventi di cui agli articoli 1 e 2, )rtf"
                 R"rtf(eseguiti secondo le modalit\'e0 dell'articolo 4, fino all'esaurimento del monte )rtf"
                 R"rtf(ore. Hardware, software e ogni altro costo non compreso nel monte ore sono )rtf"
                 R"rtf(fatturati a parte, con modalit\'e0 di pagamento da concordare. In caso di ritardo )rtf"
                 R"rtf(nel pagamento di tali fatture la Ditta potr\'e0 sospendere il servizio fino al )rtf"
                 R"rtf(saldo, maggiorato degli interessi legali di mora, senza che la data di scadenza del )rtf"
                 R"rtf(contratto sia prorogata.)rtf";
    case 7:
        return R"rtf(\par \pard\b0\f0 Il contratto cessa alla data di scadenza indicata nell'articolo )rtf"
               R"rtf(5 oppure, se avviene prima, all'esaurimento del monte ore. Il servizio resta sospeso )rtf"
               R"rtf(fino al pagamento del rinnovo. Ogni rinnovo avviene alle condizioni e alle tariffe )rtf"
               R"rtf(in vigore al momento del rinnovo stesso.)rtf";
    case 8:
        return R"rtf(\par \pard\b0 Il Cliente dichiara che i dati forniti sono veritieri e che i )rtf"
               R"rtf(documenti consegnati sono autentici, o copie conformi agli originali, e in corso di )rtf"
               R"rtf(validit\'e0. La Ditta rilascia la medesima dichiarazione nei confronti del Cliente.)rtf";
    case 9:
        return R"rtf(\par \pard\b0 Ciascuna delle parti potr\'e0 risolvere anticipatamente il )rtf"
               R"rtf(contratto ai sensi dell'articolo 1456 del Codice civile in caso di inadempimento, )rtf"
               R"rtf(insolvenza, fallimento o altra procedura concorsuale dell'altra parte. La Ditta )rtf"
               R"rtf(potr\'e0 recedere dal contratto in qualsiasi momento, quando non sia in grado di )rtf"
               R"rtf(proseguire il servizio o per propria scelta, rimborsando la quota del corrispettivo )rtf"
               R"rtf(annuo corrispondente alle ore non utilizzate. Il Cliente potr\'e0 chiedere la )rtf"
               R"rtf(risoluzione del contratto con lettera raccomandata con avviso di ricevimento, )rtf"
               R"rtf(inviata almeno 30 giorni prima della scadenza. Il Cliente non avr\'e0 diritto ad )rtf"
               R"rtf(alcun rimborso quando il contratto cessi anticipatamente per sua scelta o per )rtf"
               R"rtf(morosit\'e0.)rtf";
    case 10:
        return QByteArray(R"rtf(\par \pard\b0 Il presente contratto \'e8 regolato dalla legge italiana e )rtf"
                          R"rtf(soggetto alla giurisdizione italiana; per quanto non previsto si applicano le )rtf"
                          R"rtf(norme in materia di contratti di assistenza tecnica e il Codice civile. Per )rtf"
                          R"rtf(qualsiasi controversia che dovesse sorgere in merito alla interpretazione ed )rtf"
                          R"rtf(esecuzione del presente contratto, sar\'e0 competente in via esclusiva il )rtf"
                          R"rtf(Tribunale del Foro di \b )rtf")
               + val(Foro) + R"rtf(\b0 .)rtf";
    }
    return {};
}

// Indexed by article minus one. Each heading opens a centred (\qc), bold paragraph; the body after
// it resets with \pard and \b0.
const char *const kHeadings[10] = {
    R"rtf(\par \pard\qc\b\f1 Art. 1 \endash  Assistenza hardware.\f0)rtf",
    R"rtf(\par \pard\qc\b\f0 Art. 2 - Assistenza software.)rtf",
    R"rtf(\par \pard\qc\b\f0 Art. 3 - \f1 Responsabilit\'e0 del Cliente\f0 .)rtf",
    R"rtf(\par \pard\qc\b\f0 Art. 4 \f1 - Modalit\'e0 di erogazione dell\rquote assistenza tecnica.)rtf",
    R"rtf(\par \pard\qc\b\f0 Art. 5 \f1 - Durata del contratto.)rtf",
    R"rtf(\par \pard\qc\b\f0 Art. 6 \f1 - Corrispettivo e modalit\'e0 di pagamento.)rtf",
    R"rtf(\par \pard\qc\b\f0 Art. 7 \f1 - Rinnovo del contratto.)rtf",
    R"rtf(\par \pard\qc\b\f0 Art. 8 - Assenza di dichiarazioni mendaci.)rtf",
    R"rtf(\par \pard\qc\b\f0 Art. 9 - Risoluzione del contratto.)rtf",
    R"rtf(\par \pard\qc\b\f0 Art. 10 - Foro di competenza.)rtf",
};

// The opening paragraph: the firm, the customer and the customer's data,
// who agree to the articles that follow.
QByteArray Opening(const Values &v)
{
    // The values follow the customer's data in order: firm, customer, city, province, postal code,
    // address, VAT number, tax code, phone, e-mail. \fs18 sets the size to 18 half-points, which
    // is 9 points, and no later piece changes it.
    auto val = [&](Value which) { return ValueBytes(v[which]); };
    return QByteArray(R"rtf(\par \pard\b0\fs18 Con il presente contratto, la Ditta proponente \b\f1 )rtf")
           + val(Ditta)
           + R"rtf(\b0\f0  (denominata di seguito Ditta) si impegna a fornire un servizio di assistenza )rtf"
             R"rtf(tecnica informatica hardware e software al Cliente \b\f1 )rtf"
           + val(Cliente) + R"rtf(\b0\f0  (denominato di seguito Cliente), avente residenza a\f1  \b )rtf"
           + val(Citta) + R"rtf(\b0  (\b )rtf" + val(Prov) + R"rtf(\b0 ), CAP: \b )rtf" + val(Cap)
           + R"rtf(\b0 , all\rquote indirizzo \b )rtf" + val(Via) + R"rtf(\b0 , partita IVA: \b )rtf"
           + val(PartitaIva) + R"rtf(\b0 , codice fiscale: \b )rtf" + val(CodFisc)
           + R"rtf(\b0 , recapito telefonico: \b )rtf" + val(Recapito) + R"rtf(\b0 , Indirizzo e-mail: \b )rtf"
           + val(Email)
           + R"rtf(\b0 , alle condizioni stese nei seguenti articoli, che gli stessi dichiarano di )rtf"
             R"rtf(accettare e che potranno essere derogate solo con specifico accordo scritto tra le )rtf"
             R"rtf(parti.\f0)rtf";
}

// The paragraph on personal data and its controller.
QByteArray PersonalData(const Values &v)
{
    // Titolare is the only value in this paragraph and, like the others, goes in bold.
    return QByteArray(R"rtf(\par Ai sensi del D.Lgs. 30 giugno 2003, n. 196, il Cliente dichiara di essere )rtf"
                      R"rtf(stato informato che i dati forniti potranno essere oggetto di trattamento nel )rtf"
                      R"rtf(rispetto del Codice in materia di protezione dei dati personali. Titolare del )rtf"
                      R"rtf(trattamento, ai sensi della Legge, \f1\'e8 \b )rtf")
           + ValueBytes(v[Titolare])
           + R"rtf(\b0 . I dati sono trattati per la conclusione e l'esecuzione del presente )rtf"
             R"rtf(contratto, per la tenuta di un archivio dei clienti a tali fini e per i sistemi di )rtf"
             R"rtf(pagamento concordati con la Ditta. Il trattamento avviene con strumenti idonei a )rtf"
             R"rtf(garantirne la sicurezza e la riservatezza. Il conferimento dei dati e il consenso al )rtf"
             R"rtf(loro trattamento sono liberi, ma necessari alla stipula del contratto. Il Cliente )rtf"
             R"rtf(potr\'e0 in qualsiasi momento chiederne l'aggiornamento, la rettifica o la )rtf"
             R"rtf(cancellazione.)rtf";
}

// An empty paragraph: placed after a block, it leaves a blank line.
const QByteArray kPar = QByteArrayLiteral(R"rtf(\par)rtf");
// A paragraph that holds only the line a signature goes on.
const QByteArray kSignatureLine = QByteArrayLiteral(R"rtf(\par ___________________________________)rtf");

}  // namespace

// ValuesOf fills slot i from control i, so this list must follow the order of the Value
// enumeration. It is built once, on the first call.
const QStringList &ValueControls()
{
    static const QStringList controls = {
        "txtDitta",    "txtCliente",  "txtCitta",    "txtProv",     "txtCap",          "txtVia",
        "txtPartitaIva", "txtCodFisc", "txtRecapito", "txtEmail",   "txtHardware",     "txtAntivirus",
        "txtSistemi",  "txtSoftware", "txtScadenza", "txtOre",      "txtCorrispettivo", "txtPagamento",
        "txtForo",     "txtLuogo",    "txtData",     "txtTitolare",
    };
    return controls;
}

// Reads ValueCount controls through textOf and stores the texts untrimmed; ValueBytes trims them
// later. ValueControls must therefore hold at least ValueCount names.
Values ValuesOf(const std::function<QString(const QString &control)> &textOf)
{
    Values values;
    for (int i = 0; i < ValueCount; ++i)
        values[std::size_t(i)] = textOf(ValueControls()[i]);
    return values;
}

// Produces the document as 61 pieces, the number reserved. There are seven up to the blank line
// after the opening, three per article (heading, body, blank line) for 30 more, and 24 for the
// place and date, the signature blocks, the clause approval and the personal-data block. The last
// piece, \par }, closes the group that {\rtf1 opens.
QList<QByteArray> Pieces(const Values &values)
{
    QList<QByteArray> pieces;
    pieces.reserve(61);
    pieces << QByteArrayLiteral(R"rtf({\rtf1\ansi\ansicpg1252\deff0\deflang1040{\fonttbl{\f0\fnil Verdana;})rtf"
                                R"rtf({\f1\fnil\fcharset0 Verdana;}})rtf")
           << QByteArrayLiteral(R"rtf({\colortbl ;\red0\green0\blue0;})rtf")
           << QByteArrayLiteral(
                  R"rtf(\viewkind4\uc1\pard\qc\cf1\b\f0\fs24 CONTRATTO DI ASSISTENZA HARDWARE E SOFTWARE\fs18)rtf")
           << QByteArrayLiteral(R"rtf(\par \fs24 __________________________________________)rtf") << kPar
           << Opening(values) << kPar;
    // Heading, body and blank line for each article, from 1 to 10 in order.
    for (int article = 1; article <= 10; ++article)
        pieces << QByteArray(kHeadings[article - 1]) << Article(article, values) << kPar;
    // The place and date, in bold, before the signature blocks.
    pieces << QByteArray(R"rtf(\par \b )rtf") + ValueBytes(values[Luogo]) + R"rtf(\b0 , \b )rtf"
                  + ValueBytes(values[Data]) + R"rtf(\b0 .\b)rtf"
           << kPar << QByteArrayLiteral(R"rtf(\par \b0\f0 Letto, confermato e sottoscritto.)rtf") << kPar
           << QByteArrayLiteral(R"rtf(\par \b\f1 LA DITTA\b0\f0)rtf") << kPar << kSignatureLine
           << QByteArrayLiteral(R"rtf(\par \b\f1 TIMBRO E FIRMA\b0\f0)rtf") << kPar
           << QByteArrayLiteral(R"rtf(\par Ai sensi degli artt. 1341 e ss. del Codice civile, il Cliente )rtf"
                                R"rtf(dichiara di aver letto attentamente e di approvare e accettare tutti gli )rtf"
                                R"rtf(articoli del presente contratto e, specificatamente, gli artt. 1, 2, 3, 4, )rtf"
                                R"rtf(5, 6, 7, 8, 9, 10.)rtf")
           << kPar << QByteArrayLiteral(R"rtf(\par \b\f1 IL CLIENTE\b0\f0)rtf") << kPar << kSignatureLine
           << QByteArrayLiteral(R"rtf(\par \b\f1 FIRMA\b0\f0)rtf") << kPar
           << QByteArrayLiteral(R"rtf(\par \b\f1 TRATTAMENTO DEI DATI PERSONALI\b0\f0)rtf")
           << PersonalData(values) << kPar << QByteArrayLiteral(R"rtf(\par \b IL CLIENTE\b0)rtf") << kPar
           << kSignatureLine << QByteArrayLiteral(R"rtf(\par \b FIRMA\b0\f0)rtf")
           << QByteArrayLiteral(R"rtf(\par })rtf");
    return pieces;
}

// Joins the pieces with nothing between them. Each piece starts with "{" or a control word, so its
// first character already separates it from the piece before.
QByteArray Bytes(const Values &values)
{
    QByteArray document;
    for (const QByteArray &piece : Pieces(values))
        document += piece;
    return document;
}

// The contract file's path, built by ProgramFolder from FileName.
QString Path()
{
    return ProgramFolder::file(FileName);
}

// Returns false without touching the file if the process cannot write it, or if no write bit is
// set at all. For example, a file with mode 0444 gives false even for the superuser, for whom
// isWritable alone would be true. A missing file is written, and the result is whatever
// WholeFile::Replace returns.
bool Save(const QByteArray &bytes)
{
    // A document the user made read-only is kept, whoever runs the program
    // (the superuser could otherwise rename over it).
    const QFileInfo previous(Path());
    constexpr QFileDevice::Permissions anyWrite =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (previous.exists() && (!previous.isWritable() || !(previous.permissions() & anyWrite)))
        return false;
    return WholeFile::Replace(Path(), bytes);
}

}  // namespace ContractDocument

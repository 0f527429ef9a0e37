/*
 * Checks the program's help texts: each topic's title, paragraph count and paragraph form, the
 * opening words of given paragraphs of the general guide, and the words that must or must not
 * reach the texts some topics share. HelpTitle, HelpText, HelpParagraphs and AllHelpTopics are
 * checked against one another, so a topic's whole text must equal its paragraphs joined, and the
 * table of expected topics must match the list of all topics. Each test walks a table of expected
 * values and reports the failing entry.
 */
#include "shared/core/HelpTexts.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

// Turns a QString into a std::string so gtest can print it in a failure message; toStdString
// encodes it as UTF-8, so accented letters such as è print as they are.
std::string Show(const QString &text)
{
    return text.toStdString();
}

}  // namespace

// The general guide keeps its 54 paragraphs in the order of the subjects;
// each group must open with its own words, so a paragraph lost, doubled or
// moved shifts every later group and fails here.
TEST(HelpTexts, GeneralGuideOpensEachSubjectWithItsWords)
{
    const QStringList paragraphs = HelpParagraphs(HelpTopic::Generale);
    // ASSERT rather than EXPECT: the checks below index up to 53, and with fewer paragraphs they
    // would read past the end of the list.
    ASSERT_EQ(paragraphs.size(), 54);

    struct Opening {
        int index;
        const char *firstWords;
    };
    // Indexes ascend. The paragraphs lying between two entries, such as 3 to 10, have no opening
    // check, so they are held in place only by the count above and by the next opening checked.
    const Opening openings[] = {
        {0, "Tecnodesk è un software facile e intuitivo che offre ai laboratori informatici tutto "
            "l'occorrente per gestire gli interventi di manutenzione, riparazione e assistenza "
            "tecnica su computer, periferiche e programmi."},
        {1, "Il software si compone di diversi applicativi"},
        {2, "L'applicazione Anagrafica Clienti è utile per velocizzare la compilazione automatica "
            "dei contratti di assistenza tecnica hardware e"},
        {11, "L'applicazione Listino Computer è studiata per il tecnico informatico che, oltre a "
             "offrire servizi di manutenzione e di riparazione degli"},
        {16, "L'applicazione Contratti di Assistenza consente al proprio laboratorio di informatica "
             "di redigere e stampare contratti standard con cui si impegna"},
        {28, "L'applicazione Magazzino Articoli prevede la catalogazione dei dati riguardanti "
             "prodotti e servizi informatici"},
        {38, "L'applicazione Schede di Lavoro permette di registrare in archivi annuali e stampare"},
        {41, "Le applicazioni per l'emissione dei preventivi, delle ricevute e delle fatture "
             "permettono di compilare e stampare"},
        {46, "L'applicazione Statistiche Incassi consente di visualizzare e stampare grafici "
             "statistici sulle entrate mensili"},
        {49, "Tutti gli archivi di Tecnodesk possono essere esportati in un file di Microsoft Excel"},
        {50, "Il software può essere utilizzato anche in una rete locale se si ha necessità di "
             "condividere gli archivi fra più postazioni di lavoro."},
        {52, "Tecnodesk può essere utilizzato anche su chiavetta USB."},
        {53, "Tecnodesk è quindi lo strumento ideale per le Ditte di informatica"},
    };
    for (const Opening &o : openings) {
        // The words are decoded as UTF-8 so that each accented letter becomes one character, as in
        // the stored text, and startsWith can compare them.
        const QString words = QString::fromUtf8(o.firstWords);
        EXPECT_TRUE(paragraphs[o.index].startsWith(words))
            << "paragraph " << o.index << " reads: " << Show(paragraphs[o.index]);
    }

    // The first-access password is given as the user types it.
    EXPECT_TRUE(paragraphs[51].contains(u"\"lampadinerosso\""));
    // Paragraph 51 has no entry in the openings table; these two checks are all that ties the
    // password paragraph to its place.
    EXPECT_TRUE(paragraphs[51].contains(u"senza le virgolette"));
}

// Every opener of the help window finds its exact title and a text of real
// prose: several paragraphs, none empty, none doubled, no stray line breaks
// inside a paragraph.
TEST(HelpTexts, EveryTopicHasItsTitleAndRealText)
{
    struct Expected {
        HelpTopic topic;
        const char *title;
        int paragraphs;
    };
    // Nineteen topics: the eleven windows followed by the eight exports, each with its exact title
    // and the number of paragraphs its text must split into.
    const Expected table[] = {
        {HelpTopic::Generale, "Uno sguardo a Tecnodesk.", 54},
        {HelpTopic::Anagrafica, "Applicazione Anagrafica Clienti.", 11},
        {HelpTopic::Computer, "Applicazione Listino Computer.", 8},
        {HelpTopic::Magazzino, "Applicazione Magazzino Articoli.", 12},
        {HelpTopic::Contratti, "Applicazione Contratti di Assistenza.", 11},
        {HelpTopic::Lavoro, "Emissione Schede di Lavoro.", 7},
        {HelpTopic::Documenti, "Emissione preventivi, ricevute e fatture.", 6},
        {HelpTopic::Inventario, "Visualizzazione inventario merce.", 4},
        {HelpTopic::Statistiche, "Applicazione Statistiche Incassi.", 4},
        {HelpTopic::RiepiloghiFatture, "Riepiloghi fatture emesse.", 4},
        {HelpTopic::RiepiloghiRicevute, "Riepiloghi ricevute emesse.", 4},
        {HelpTopic::ExpClienti, "Esportazione archivio Clienti in Microsoft Excel.", 3},
        {HelpTopic::ExpComputer, "Esportazione listino computer in Microsoft Excel.", 3},
        {HelpTopic::ExpMagazzino, "Esportazione archivio magazzino in Microsoft Excel.", 3},
        {HelpTopic::ExpLavoro, "Esportazione archivio Schede di Lavoro in Microsoft Excel.", 3},
        {HelpTopic::ExpPreventivi, "Esportazione archivio preventivi in Microsoft Excel.", 3},
        {HelpTopic::ExpFatture, "Esportazione archivio fatture in Microsoft Excel.", 3},
        {HelpTopic::ExpRicevute, "Esportazione archivio ricevute in Microsoft Excel.", 3},
        {HelpTopic::ExpContratti, "Esportazione archivio Contratti di Assistenza in Microsoft Excel.",
         3},
    };
    // Together with the contains check for each entry, equal counts mean no topic is left out of
    // the table. A topic listed twice in place of a missing one would still pass here, but it
    // would fail the count of distinct texts at the end.
    ASSERT_EQ(AllHelpTopics().size(), int(std::size(table)));

    // A set keeps one copy of equal texts, so its final size counts the distinct ones.
    QSet<QString> texts;
    for (const Expected &e : table) {
        const QString title = HelpTitle(e.topic);
        // Each failure inside this iteration is reported with the title, so the failing topic can
        // be found.
        SCOPED_TRACE(Show(title));
        EXPECT_EQ(title, QString::fromUtf8(e.title));
        EXPECT_TRUE(AllHelpTopics().contains(e.topic));

        const QString text = HelpText(e.topic);
        const QStringList paragraphs = HelpParagraphs(e.topic);
        EXPECT_EQ(paragraphs.size(), e.paragraphs);
        // The text must be exactly its paragraphs with a blank CR LF line between them and nothing
        // before the first or after the last; for example, "A." and "B." give "A.\r\n\r\nB.".
        EXPECT_EQ(paragraphs.join(u"\r\n\r\n"), text);
        // A set built from the paragraphs comes out smaller than the list whenever a paragraph
        // appears twice.
        EXPECT_EQ(QSet<QString>(paragraphs.begin(), paragraphs.end()).size(), paragraphs.size());
        for (const QString &p : paragraphs) {
            // Sixty QChar units is the floor for a paragraph of real prose; a title or fragment
            // left alone as a paragraph falls short.
            EXPECT_GE(p.size(), 60) << Show(p);
            EXPECT_FALSE(p.contains(u'\n') || p.contains(u'\r')) << Show(p);
            // %1 and %2 are the markers QString::arg replaces; none may be left in a finished
            // text.
            EXPECT_FALSE(p.contains(u"%1") || p.contains(u"%2")) << Show(p);
            EXPECT_TRUE(p.endsWith(u'.')) << Show(p);
            // trimmed strips whitespace from both ends, so equality means the paragraph neither
            // starts nor ends with a space.
            EXPECT_EQ(p, p.trimmed());
        }
        texts.insert(text);
    }
    // Windows of one family share a text, but no two topics do.
    EXPECT_EQ(texts.size(), int(std::size(table)));
}

// The invoice and receipt summaries, and the eight exports, share one text
// each with the words of what they show; the right words must reach each.
TEST(HelpTexts, SharedTextsSpeakOfTheirOwnDocuments)
{
    const QString fatture = HelpText(HelpTopic::RiepiloghiFatture);
    const QString ricevute = HelpText(HelpTopic::RiepiloghiRicevute);
    EXPECT_TRUE(fatture.contains(u"ogni fattura del periodo"));
    EXPECT_FALSE(fatture.contains(u"ricevut"));
    EXPECT_TRUE(ricevute.contains(u"ogni ricevuta del periodo"));
    EXPECT_FALSE(ricevute.contains(u"fattur"));

    struct Export {
        HelpTopic topic;
        const char *subject;
    };
    const Export exports[] = {
        {HelpTopic::ExpClienti, "tutte le schede dei clienti"},
        {HelpTopic::ExpComputer, "tutte le schede del listino computer"},
        {HelpTopic::ExpMagazzino, "tutte le schede del magazzino"},
        {HelpTopic::ExpLavoro, "tutte le schede di lavoro emesse in un anno solare"},
        {HelpTopic::ExpPreventivi, "tutti i preventivi emessi in un anno solare"},
        {HelpTopic::ExpFatture, "tutte le fatture emesse in un anno solare"},
        {HelpTopic::ExpRicevute, "tutte le ricevute emesse in un anno solare"},
        {HelpTopic::ExpContratti, "tutti i contratti di assistenza"},
    };
    for (const Export &e : exports) {
        const QStringList paragraphs = HelpParagraphs(e.topic);
        // ASSERT stops here, because calling first() on an empty list is not allowed.
        ASSERT_FALSE(paragraphs.isEmpty());
        EXPECT_TRUE(paragraphs.first().contains(QString::fromUtf8(e.subject)))
            << Show(paragraphs.first());
        // Only the first paragraph is searched, both for the subject and for the ".XLS" file type.
        EXPECT_TRUE(paragraphs.first().contains(u".XLS"));
    }
}

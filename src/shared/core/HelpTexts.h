#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The help texts of the program: one for the start menu (the general guide)
// and one for each editor or family of like windows. Windows of one family
// share one topic. Each text is a sequence of paragraphs joined by an empty
// line ("\r\n\r\n"); the same texts make up the printed guide Guida.pdf.
enum class HelpTopic {
    Generale,
    Anagrafica,
    Computer,
    Magazzino,
    Contratti,
    Lavoro,
    Documenti,
    Inventario,
    Statistiche,
    RiepiloghiFatture,
    RiepiloghiRicevute,
    ExpClienti,
    ExpComputer,
    ExpMagazzino,
    ExpLavoro,
    ExpPreventivi,
    ExpFatture,
    ExpRicevute,
    ExpContratti
};

// The title shown above the text in the help window.
QString HelpTitle(HelpTopic topic);

// The whole text of a topic, paragraphs joined by "\r\n\r\n".
QString HelpText(HelpTopic topic);

// Every topic once, in the order of the printed guide: the general guide
// first, then the applications, then their summaries and exports.
const QList<HelpTopic> &AllHelpTopics();

// The paragraphs of a topic's text, in order.
QStringList HelpParagraphs(HelpTopic topic);

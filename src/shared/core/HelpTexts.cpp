/*
 * Supplies the Italian help for every HelpTopic: a short title from HelpTitle and a
 * multi-paragraph body from HelpText. Each builder function in the anonymous namespace lists its
 * paragraphs as separate literals, and Paragraphs joins them into one QString with an empty line
 * between each pair. HelpParagraphs splits that string back into a list on the same separator.
 * RiepiloghiText serves the two summary topics and ExportText serves the eight export topics, so
 * one template covers several topics. Adding a topic means extending HelpTitle, HelpText and the
 * list in AllHelpTopics together; the static list is the only state kept between calls.
 */
#include "shared/core/HelpTexts.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// Paragraphs are kept one per literal so the texts stay readable here; the
// help window and the printed guide both show them with an empty line between.
QString Paragraphs(const QStringList &paragraphs)
{
    // The separator is two CR LF pairs, which gives one empty line with CRLF line endings.
    // HelpParagraphs splits on exactly this string, so the two literals must stay identical or the
    // round trip breaks. For example, {"A", "B"} joins to "A\r\n\r\nB", and splitting that gives
    // {"A", "B"} again. A paragraph that itself contained the double CR LF would come back as two
    // paragraphs. A single CR LF inside a paragraph is kept intact. An empty list joins to an
    // empty string.
    return paragraphs.join(u"\r\n\r\n"_s);
}

// Builds the body for HelpTopic::Generale, the longest text. It has one group of paragraphs per
// application, each group introduced by a short comment, followed by paragraphs on export, local
// network use, access, portable use and backup, and a closing sentence. Many groups restate
// briefly what the dedicated topic texts below explain in detail. A change to how an application
// behaves therefore usually needs edits both here and in that application's own builder.
QString GeneraleText()
{
    // Each literal is one paragraph, and the paragraphs appear to the reader in list order. Button
    // labels that appear in quotes on screen are written with backslash-escaped double quotes. The
    // _s suffix from Qt::StringLiterals builds a QString directly from each UTF-16 literal, so
    // accented Italian letters need no conversion from a narrow encoding. No literal here may
    // contain the blank-line separator, or HelpParagraphs would cut it in two.
    return Paragraphs({
        // The program and its applications.
        u"Tecnodesk è un software facile e intuitivo che offre ai laboratori informatici tutto l'occorrente per gestire gli interventi di manutenzione, riparazione e assistenza tecnica su computer, periferiche e programmi. Clienti, listino, magazzino, contratti, schede di lavoro e documenti commerciali si tengono in ordine con un solo programma, senza doverne utilizzare diversi."_s,
        u"Il software si compone di diversi applicativi, tutti raggiungibili dal menu di avvio con un clic sulla relativa immagine: Anagrafica Clienti, Listino Computer, Contratti di Assistenza, Magazzino Articoli, Inventario Merce, Schede di Lavoro, Preventivi, Ricevute, Fatture e Statistiche Incassi. Alla chiusura di ciascun applicativo si torna automaticamente al menu di avvio."_s,

        // Customer registry.
        u"L'applicazione Anagrafica Clienti è utile per velocizzare la compilazione automatica dei contratti di assistenza tecnica hardware e software, delle schede di lavoro, dei preventivi, delle ricevute e delle fatture: i dati del cliente si importano con un clic, senza doverli digitare ogni volta. L'archivio dei clienti è inoltre una rubrica completa, dalla quale si può anche scrivere un messaggio di posta elettronica."_s,
        u"Ogni scheda raccoglie il codice cliente, il cognome e nome o la ragione sociale, il recapito preferito, l'indirizzo con CAP, città, provincia e zona, i telefoni di casa, dell'ufficio e cellulare, il fax, l'indirizzo e-mail, il codice fiscale, la partita IVA, i dati della carta di credito e il codice IBAN. Vi si registrano anche i dati del prodotto principale del cliente (codice, marca e modello, sistema operativo, processore, RAM e disco rigido), che il pulsante accanto a questi campi preleva dal Listino Computer, le questioni in sospeso e le note."_s,
        u"Per inserire un nuovo cliente si preme il pulsante Nuovo, si compilano i campi e si preme Salva; per aggiornare una scheda la si richiama con le frecce di scorrimento o con la ricerca, si modificano i dati e si preme di nuovo Salva. Il pulsante Cancella svuota la scheda visualizzata, che resta in archivio come scheda vuota e potrà accogliere in seguito i dati di un nuovo cliente."_s,
        u"La casella \"Da ricontattare\" contrassegna i clienti con questioni ancora da definire e la casella \"Sì pubblicità\" quelli che accettano comunicazioni pubblicitarie e promozionali. Due pulsanti mostrano i rispettivi elenchi con il recapito di ciascun cliente, così da poterlo chiamare subito; un doppio clic su una riga riporta la scheda nella finestra principale."_s,
        u"Il pulsante Duplica prepara una nuova scheda con gli stessi dati di quella visualizzata: è comodo quando un cliente possiede più prodotti, perché basta cambiare i dati del computer e salvare per ottenere una scheda per ciascun prodotto."_s,
        u"La ricerca trova i clienti combinando più filtri contemporaneamente, per esempio la città e il cognome, anche indicando soltanto una parte del testo; l'elenco dei risultati si può stampare e un doppio clic su una riga apre la scheda corrispondente."_s,
        u"A ogni scheda si possono allegare fino a tre file, per esempio un contratto scansionato o un documento d'identità, ciascuno con una breve descrizione; gli allegati si aprono con il pulsante \"Apri\" della finestra degli allegati."_s,
        u"I pulsanti posti accanto ai campi controllano la correttezza formale del codice fiscale, della partita IVA, del numero della carta di credito e del codice IBAN; per una partita IVA corretta viene indicato anche l'ufficio provinciale che l'ha rilasciata."_s,
        u"Il pulsante accanto all'indirizzo e-mail avvia il programma di posta elettronica con il destinatario già compilato, per scrivere subito al cliente."_s,

        // Computer price list.
        u"L'applicazione Listino Computer è studiata per il tecnico informatico che, oltre a offrire servizi di manutenzione e di riparazione degli elaboratori, vende anche computer nuovi o usati: permette di costruire un catalogo dei modelli in vendita, con il prezzo e tutte le caratteristiche tecniche."_s,
        u"Ogni scheda riporta la tipologia (desktop, portatile, tablet e così via), il codice articolo, il prezzo IVA esclusa, marca e modello, l'anno di produzione, il sistema operativo e i software preinstallati, i componenti hardware, le porte di comunicazione, gli accessori, il monitor, la tastiera, il mouse e le note, utili anche come filtro di ricerca."_s,
        u"La casella \"Disponibile subito\" distingue i computer pronti per la consegna da quelli disponibili su ordinazione, e due pulsanti ne mostrano i rispettivi elenchi. Il pulsante di ricerca sul Web apre il motore di ricerca con la marca e il modello del computer, per consultarne rapidamente schede tecniche e prezzi."_s,
        u"Il pulsante Duplica copia la scheda visualizzata in una nuova scheda: è il modo più rapido per inserire modelli che differiscono di poco. La ricerca combina più filtri e trova i computer anche digitando soltanto una parte del testo."_s,
        u"A ogni scheda si possono allegare fino a tre file, per esempio la scheda tecnica, una fotografia o il listino del fornitore, ciascuno con una breve descrizione."_s,

        // Service contracts.
        u"L'applicazione Contratti di Assistenza consente al proprio laboratorio di informatica di redigere e stampare contratti standard con cui si impegna a fornire ai clienti un servizio di assistenza tecnica hardware e software per un periodo stabilito, dalla data di stipula fino alla data di scadenza concordata."_s,
        u"Il cliente acquista un monte ore di assistenza a un corrispettivo pattuito, da utilizzare entro la data di scadenza: le ore non utilizzate entro tale data non vengono rimborsate né trasferite su un nuovo contratto."_s,
        u"I dati del cliente non vanno digitati: il pulsante Importa li preleva dall'Anagrafica Clienti. La ditta proponente e il luogo di stipula vengono ricordati alla chiusura della finestra e riproposti nei contratti successivi."_s,
        u"Il pulsante Stampa crea il contratto in un documento in formato RTF, con i dati della scheda inseriti nei punti previsti; il documento si apre con qualsiasi programma di videoscrittura, dove può essere personalizzato prima della stampa su carta e della firma delle parti."_s,
        u"Nella scheda si registrano le ore acquistate e quelle già lavorate, conteggiate attraverso le schede di lavoro consegnate al cliente dopo ogni intervento; il pulsante \"Calcola\" ricava le ore rimanenti. Nel testo del contratto compare soltanto il monte ore acquistato."_s,
        u"Il pulsante dei contratti scaduti elenca i contratti non cessati la cui data di scadenza è arrivata, in attesa di rinnovo. Per rinnovare un contratto si spunta la casella \"Cessato\" nella vecchia scheda e si salva, poi si preme Duplica, si indicano le nuove date e si salva la nuova scheda. I contratti cessati non compaiono più fra quelli scaduti, ma si ritrovano sempre con la ricerca."_s,
        u"Il contratto standard prevede l'assistenza hardware, cioè la manodopera per riparare o sostituire i componenti guasti delle apparecchiature indicate nel contratto; i componenti da sostituire sono acquistati dal cliente presso la ditta, e l'hardware non compreso nel contratto viene fatturato a parte."_s,
        u"L'assistenza software riguarda il ripristino del sistema operativo dopo un guasto accidentale, un virus informatico o un errore involontario dell'operatore, per i sistemi operativi e i programmi indicati nel contratto, purché regolarmente licenziati e protetti da un antivirus aggiornato; l'insegnamento e la formazione all'uso dei programmi sono esclusi."_s,
        u"I salvataggi dei dati restano a carico del cliente: la ditta non risponde della perdita di dati, e il cliente è tenuto a eseguire periodicamente le copie di sicurezza. Il cliente deve inoltre disporre di un impianto elettrico a norma e comunicare subito alla ditta ogni cambiamento delle apparecchiature assistite."_s,
        u"Le richieste di assistenza si fanno per telefono: la ditta interviene prima per telefono o con l'assistenza remota, altrimenti con un tecnico presso la sede del cliente oppure ritirando le apparecchiature in laboratorio, di norma entro otto ore lavorative dalla chiamata. Quando servono ricambi, la riparazione attende un preventivo dettagliato firmato dal cliente."_s,
        u"Il contratto termina alla data di scadenza, oppure prima se il monte ore si esaurisce; il servizio resta sospeso fino al pagamento del rinnovo, che avviene alle condizioni e alle tariffe in vigore in quel momento."_s,
        u"A ogni contratto si possono allegare fino a tre file, per esempio la copia firmata del contratto o le ricevute di pagamento, ciascuno con una breve descrizione."_s,

        // Warehouse and inventory.
        u"L'applicazione Magazzino Articoli prevede la catalogazione dei dati riguardanti prodotti e servizi informatici che il laboratorio acquista e rivende: gli articoli registrati si richiamano con un clic nelle righe dei preventivi, delle ricevute e delle fatture."_s,
        u"Ogni scheda articolo contiene codice, tipologia, marca, modello, descrizione, accessori, fornitore e suoi recapiti, data e documento di acquisto, modalità di ordine, giacenza, costo, valore, prezzo, aliquota IVA, prezzo con IVA, collocazione in magazzino e note. I computer del listino si importano nella scheda con il pulsante accanto alla tipologia."_s,
        u"La giacenza indica i pezzi presenti in magazzino: i pulsanti \"+\" e \"-\" aggiungono o sottraggono una quantità a quella attuale. Quando un articolo viene importato in un preventivo, in una ricevuta o in una fattura, si può scegliere di scaricare automaticamente dalla giacenza la quantità venduta."_s,
        u"Il pulsante \"Calcola\" ricava il prezzo con IVA dal prezzo e dall'aliquota, \"Scorpora\" ricava il prezzo senza IVA dal prezzo con IVA, e \"Calcola valore\" moltiplica il costo per la giacenza."_s,
        u"Nel campo dell'avviso sottoscorta si indica il numero di pezzi al di sotto del quale l'articolo va riordinato: il pulsante Sottoscorta elenca gli articoli la cui giacenza è pari o inferiore a tale numero, cioè i materiali in esaurimento."_s,
        u"La tipologia raggruppa gli articoli per gli inventari parziali, per esempio \"Stampanti\" o \"Cartucce\": per ottenere l'inventario di un gruppo bisogna scrivere esattamente la stessa tipologia in tutte le schede che ne fanno parte."_s,
        u"La ricerca funziona anche su parti di testo e combina più campi contemporaneamente; i risultati si possono stampare e un doppio clic su una riga richiama la scheda dell'articolo."_s,
        u"Il pulsante di ricerca sul Web apre il motore di ricerca con la marca e il modello dell'articolo, per confrontarne prezzi e caratteristiche."_s,
        u"A ogni articolo si possono allegare fino a tre file, per esempio la scheda tecnica, il manuale o la fattura del fornitore, ciascuno con una breve descrizione."_s,
        u"Il pulsante Inventario del menu di avvio apre l'inventario della merce: indicando una tipologia, o nessuna per avere tutti gli articoli, si ottiene l'elenco con il costo, la giacenza e il valore di ciascun articolo e il valore complessivo della merce in magazzino, che si può anche stampare."_s,

        // Work sheets.
        u"L'applicazione Schede di Lavoro permette di registrare in archivi annuali e stampare le schede degli interventi di riparazione: i dati del cliente e del dispositivo ritirato, gli accessori consegnati, il guasto da riparare, i dati da salvare, i programmi da reinstallare, l'intervento eseguito, le ore impiegate, i ricambi sostituiti, la garanzia e il saldo."_s,
        u"I riepiloghi combinano più criteri di ricerca, per esempio i dispositivi non riparabili, un certo dispositivo, un giorno o un mese, un cliente; un apposito pulsante elenca le schede non ancora saldate."_s,
        u"La scheda si stampa in duplice copia al ritiro del dispositivo, una per il cliente e una per il laboratorio, si aggiorna durante il lavoro e si stampa di nuovo in due copie alla riconsegna, con l'intervento eseguito e i ricambi sostituiti."_s,

        // Quotes, invoices and receipts.
        u"Le applicazioni per l'emissione dei preventivi, delle ricevute e delle fatture permettono di compilare e stampare i documenti commerciali destinati ai clienti, in un nuovo archivio per ogni anno solare. Gli articoli si importano dal magazzino, con o senza aggiornamento della giacenza, i dati del cliente e del computer dall'Anagrafica Clienti, e ricevute e fatture possono riprendere i dati di un preventivo."_s,
        u"Sui documenti stampati compare il logo della propria ditta. L'aliquota IVA è libera, e la numerazione annuale può essere progressiva oppure seguita dall'anno di emissione (1/2024, 2/2024 e così via), a scelta."_s,
        u"Ogni documento riporta la partita IVA o il codice fiscale del cliente, o entrambi, e in calce a ogni stampa compare l'informativa sul trattamento dei dati personali."_s,
        u"Totali e IVA vengono calcolati automaticamente in euro, con importi fino a quattro decimali e il totale arrotondato al centesimo; ogni riga può avere il proprio sconto. Nelle ricevute e nelle fatture la casella \"Saldata\" indica i documenti pagati, nei preventivi la casella \"In sospeso\" quelli in attesa di risposta, e un pulsante elenca i documenti non saldati o in sospeso."_s,
        u"La ricerca combina più criteri contemporaneamente; per le ricevute e le fatture sono disponibili anche i riepiloghi mensili, trimestrali e annuali dei documenti emessi."_s,

        // Income statistics.
        u"L'applicazione Statistiche Incassi consente di visualizzare e stampare grafici statistici sulle entrate mensili derivanti dalle ricevute o dalle fatture emesse in un anno solare."_s,
        u"Scelto il tipo di statistica, si indica l'anno e si preme Apri: il grafico mostra l'incasso di ciascun mese, IVA compresa, arrotondato all'euro."_s,
        u"Il grafico si può visualizzare a barre tridimensionali oppure a torta, e si stampa con il pulsante \"Stampa grafico\"."_s,

        // Export.
        u"Tutti gli archivi di Tecnodesk possono essere esportati in un file di Microsoft Excel, che si apre con qualsiasi programma in grado di gestire i fogli di calcolo in formato .XLS; il file viene creato nella cartella del programma e può essere aperto subito dopo l'esportazione."_s,

        // Local network.
        u"Il software può essere utilizzato anche in una rete locale se si ha necessità di condividere gli archivi fra più postazioni di lavoro. Basta installarlo in una cartella condivisa e avviarlo da ciascuna postazione; conviene però evitare che due postazioni modifichino nello stesso momento la stessa scheda, perché il programma non coordina gli accessi fra le postazioni."_s,

        // Password.
        u"L'accesso al programma è protetto da una password, che si può cambiare a piacere con il pulsante \"Cambia Password\" della finestra di accesso. Per il primo accesso dopo ogni installazione si usa la password \"lampadinerosso\", da digitare senza le virgolette."_s,

        // USB stick and backup.
        u"Tecnodesk può essere utilizzato anche su chiavetta USB. Tutti gli archivi, le impostazioni e il logo si trovano nella cartella del programma: per avere una copia di sicurezza completa dei dati basta copiare l'intera cartella su un altro disco o su una chiavetta."_s,

        u"Tecnodesk è quindi lo strumento ideale per le Ditte di informatica che vogliono gestire in modo semplice e ordinato clienti, assistenza tecnica, magazzino e documenti commerciali."_s,
    });
}

// Body for the customer registry topic, in this order: purpose, record fields, product section,
// inserting, saving and clearing, the two flag checkboxes with their lists, duplication, search,
// attachments, field checks and export. Several paragraphs state rules of the editing window: code
// and name are mandatory, duplication leaves attachments behind, and attachments are stored only
// at the next save. These paragraphs need rewording whenever that window's behaviour changes, or
// the help will describe something the program no longer does.
QString AnagraficaText()
{
    // The paragraph list has no placeholders, so it goes to Paragraphs unchanged. The text tells
    // the reader that Cancella empties a record rather than removing it from the archive. The
    // Generale text states the same point, so both must agree.
    return Paragraphs({
        u"L'Anagrafica Clienti velocizza la compilazione dei contratti di assistenza, delle schede di lavoro, dei preventivi, delle ricevute e delle fatture, nei quali i dati del cliente si importano con un clic. È inoltre una rubrica completa, dalla quale si scrive ai clienti per posta elettronica e si controllano codice fiscale, partita IVA, carta di credito e codice IBAN."_s,
        u"Ogni scheda contiene i dati anagrafici del cliente (codice, cognome e nome o ragione sociale, recapito preferito, indirizzo, CAP, città, provincia e zona), i contatti (telefono di casa, dell'ufficio, cellulare, fax e indirizzo e-mail), i dati fiscali (codice fiscale e partita IVA) e quelli di pagamento (numero e scadenza della carta di credito, codice IBAN)."_s,
        u"Nella sezione del prodotto si registra il computer principale del cliente: codice, marca e modello, sistema operativo, processore, RAM e disco rigido. Il pulsante accanto a questi campi li preleva dal Listino Computer. In fondo alla scheda si annotano le questioni in sospeso e le note libere."_s,
        u"Per inserire un cliente si preme Nuovo, si compilano i campi e si preme Salva; codice e nome del cliente sono obbligatori. Per aggiornare una scheda la si richiama con le frecce di scorrimento o con la ricerca, si modificano i dati e si preme Salva. Il pulsante Cancella elimina i dati della scheda visualizzata: la scheda resta in archivio come scheda vuota e si può riutilizzare per un nuovo cliente. Il pulsante Stampa stampa la scheda visualizzata."_s,
        u"Se con un cliente restano questioni da definire, le si descrive nel campo delle questioni in sospeso e si spunta la casella \"Da ricontattare\": il pulsante dei clienti da ricontattare ne mostra l'elenco, con il recapito preferito di ciascuno."_s,
        u"La casella \"Sì pubblicità\" indica i clienti che accettano di essere contattati per offerte e iniziative promozionali; il relativo pulsante ne mostra l'elenco, pronto per le telefonate. Da entrambi gli elenchi un doppio clic su una riga riporta la scheda nella finestra principale."_s,
        u"Quando un cliente possiede più prodotti, si registra una scheda per ciascuno: il pulsante Duplica copia la scheda visualizzata in una nuova scheda, nella quale basta cambiare i dati del prodotto e salvare. La copia non riprende gli allegati."_s,
        u"Il pulsante Trova ricerca i clienti combinando più filtri contemporaneamente, anche su una parte del testo e senza distinguere maiuscole e minuscole; l'elenco dei risultati si può stampare, e un doppio clic su una riga apre la scheda."_s,
        u"Il pulsante degli allegati collega alla scheda fino a tre file, ciascuno con una breve descrizione; ogni file si apre con il pulsante \"Apri\" accanto al suo percorso. Gli allegati vengono registrati in archivio al successivo salvataggio della scheda."_s,
        u"I pulsanti accanto ai campi del codice fiscale, della partita IVA, della carta di credito e del codice IBAN ne controllano la correttezza formale; per una partita IVA corretta viene indicato anche l'ufficio provinciale che l'ha rilasciata. Il pulsante accanto all'indirizzo e-mail avvia il programma di posta elettronica con il destinatario già compilato."_s,
        u"Il pulsante Esporta trasferisce l'intero archivio dei clienti in un foglio di calcolo in formato .XLS, che si apre con Microsoft Excel o con qualsiasi programma in grado di gestire questo tipo di file."_s,
    });
}

// Body for the computer price list topic. It covers the purpose, the record fields (including the
// hardware component list), the immediate-availability checkbox with its two lists and web search,
// the mandatory fields, unsaved duplication, search, attachments and export.
QString ComputerText()
{
    // The fourth paragraph names code, price, make and model as mandatory. The fifth says a
    // duplicate is not yet stored until it is saved. The last paragraph describes export in the
    // same terms as the ExpComputer topic built by ExportText, so a change of wording belongs in
    // both places.
    return Paragraphs({
        u"Il Listino Computer è pensato per il tecnico che, oltre a riparare e assistere gli elaboratori dei clienti, vende computer: permette di costruire un catalogo dei modelli in vendita, con il prezzo e tutte le caratteristiche tecniche, da consultare e stampare in qualsiasi momento."_s,
        u"Ogni scheda contiene la tipologia del computer, il codice articolo, il prezzo IVA esclusa, marca e modello, l'anno di produzione, il sistema operativo e i software preinstallati, i componenti hardware (processore, RAM, disco rigido, scheda madre, lettori e masterizzatori, schede audio, video e di rete, modem, alimentatore, schede di memoria e altre schede), le porte di comunicazione, gli accessori, il monitor, la tastiera, il mouse e le note, che si possono usare anche come filtro di ricerca."_s,
        u"La casella \"Disponibile subito\" indica i computer pronti per la consegna; gli altri sono disponibili su ordinazione. Due pulsanti mostrano l'elenco dei computer disponibili subito e quello dei computer da ordinare, e il pulsante di ricerca sul Web apre il motore di ricerca con la marca e il modello del computer visualizzato."_s,
        u"Per inserire un computer si preme Nuovo, si compilano i campi e si preme Salva; codice, prezzo, marca e modello sono obbligatori. Per aggiornare una scheda la si trova con la ricerca o con le frecce di scorrimento, si modificano i dati e si preme Salva. Il pulsante Stampa stampa la scheda visualizzata."_s,
        u"Il pulsante Duplica copia la scheda visualizzata in una nuova scheda, non ancora registrata: è il modo più rapido per inserire modelli che differiscono di poco, cambiando soltanto i dati diversi prima di salvare."_s,
        u"Il pulsante Trova ricerca i computer combinando più filtri contemporaneamente, anche su una parte del testo; un doppio clic su una riga dei risultati riporta la scheda nella finestra principale."_s,
        u"Il pulsante degli allegati collega alla scheda fino a tre file, per esempio la scheda tecnica o una fotografia, ciascuno con una breve descrizione; ogni file si apre con il pulsante \"Apri\"."_s,
        u"Il pulsante Esporta trasferisce l'intero listino in un foglio di calcolo in formato .XLS, che si apre con Microsoft Excel o con qualsiasi programma in grado di gestire questo tipo di file."_s,
    });
}

// Body for the warehouse topic. It describes the item record, how stock is changed with the plus
// and minus buttons, the three calculation buttons, the reorder threshold, the grouping role of
// the item type, and the search, web search, attachments and export.
QString MagazzinoText()
{
    // The sixth paragraph defines the reorder list as items whose stock is equal to or below the
    // threshold. With a threshold of 5, an item with 5 pieces is listed and one with 6 is not. The
    // seventh paragraph requires the exact same type text on every record that should share a
    // partial inventory. InventarioText repeats that requirement, so the two must stay consistent.
    return Paragraphs({
        u"Il Magazzino Articoli è il catalogo dei prodotti e dei servizi informatici del laboratorio: gli articoli registrati si richiamano nelle righe dei preventivi, delle ricevute e delle fatture, e l'elenco dei materiali in esaurimento ricorda quali riordinare."_s,
        u"Ogni scheda contiene codice, tipologia, marca, modello, descrizione e accessori dell'articolo, il fornitore con i suoi recapiti, data, documento e modalità di acquisto, giacenza, avviso sottoscorta, costo, valore, prezzo, aliquota IVA, prezzo con IVA, collocazione in magazzino e note. Il pulsante accanto alla tipologia preleva i dati di un computer dal Listino Computer."_s,
        u"Per inserire un articolo si preme Nuovo, si compilano i campi e si preme Salva; il codice articolo è obbligatorio. Per aggiornare una scheda la si richiama con la ricerca o con le frecce di scorrimento, si modificano i dati e si preme Salva. Il pulsante Cancella svuota la scheda visualizzata, il cui spazio in archivio resta disponibile per un nuovo articolo, e il pulsante Stampa stampa la scheda."_s,
        u"La giacenza è il numero di pezzi presenti in magazzino. I pulsanti \"+\" e \"-\" aprono una piccola finestra nella quale si indica la quantità da aggiungere o da sottrarre; la nuova giacenza viene registrata al successivo salvataggio. Quando si importa un articolo in un preventivo, in una ricevuta o in una fattura si può scegliere di aggiornare direttamente la giacenza."_s,
        u"Il pulsante \"Calcola\" ricava il prezzo con IVA dal prezzo e dall'aliquota; \"Scorpora\" ricava il prezzo senza IVA dal prezzo con IVA; \"Calcola valore\" moltiplica il costo per la giacenza. Al salvataggio il prezzo con IVA e il valore vengono sempre ricalcolati."_s,
        u"Nel campo dell'avviso sottoscorta si indica il numero di pezzi sotto il quale l'articolo va riordinato. Il pulsante Sottoscorta elenca gli articoli la cui giacenza è pari o inferiore a questo numero."_s,
        u"La tipologia è importante per gli inventari parziali: tutte le schede che devono comparire nello stesso inventario devono riportare esattamente la stessa tipologia, per esempio \"Monitor\" o \"Cartucce\"."_s,
        u"Le note servono ad annotare qualsiasi informazione utile sull'articolo, come le condizioni di garanzia o i tempi di consegna del fornitore."_s,
        u"Il pulsante Trova ricerca gli articoli anche su parti di testo e combinando più campi contemporaneamente; l'elenco dei risultati si può stampare, e un doppio clic su una riga richiama la scheda."_s,
        u"Il pulsante di ricerca sul Web apre il motore di ricerca con la marca e il modello dell'articolo visualizzato."_s,
        u"Il pulsante degli allegati collega alla scheda fino a tre file, ciascuno con una breve descrizione, che si aprono con il pulsante \"Apri\"."_s,
        u"Il pulsante Esporta trasferisce tutte le schede del magazzino in un foglio di calcolo in formato .XLS, che si apre con Microsoft Excel o con qualsiasi programma in grado di gestire questo tipo di file."_s,
    });
}

// Body for the service contract topic. It covers how long a contract lasts and the hour allowance,
// editing, the import and print buttons, counting remaining hours, expired contracts and renewal,
// and the standard terms of the contract. It ends with attachments and export.
QString ContrattiText()
{
    // The fifth paragraph gives the renewal steps in the order they must be done: mark the old
    // record as ceased and save it, then duplicate it, set the new dates and save. Skipping the
    // first save would leave the old contract on the expired list. The fourth paragraph describes
    // remaining hours as derived from purchased and worked hours: 20 purchased and 8 worked leave
    // 12. It also says only the purchased total appears in the printed contract.
    return Paragraphs({
        u"I Contratti di Assistenza permettono di redigere contratti standard di assistenza tecnica hardware e software. Il contratto decorre dal giorno della stipula e termina alla data di scadenza concordata; il cliente acquista un monte ore di assistenza a un corrispettivo pattuito, da utilizzare entro la scadenza."_s,
        u"Le ore non utilizzate entro la data di scadenza vanno perse e non vengono rimborsate. Le ore di lavoro si conteggiano attraverso le schede di lavoro consegnate al cliente dopo ogni intervento."_s,
        u"Per inserire un contratto si preme Nuovo, si compilano i campi e si preme Salva; per aggiornarlo lo si richiama con le frecce di scorrimento o con la ricerca, si modificano i dati e si preme Salva. Il pulsante Importa preleva i dati del cliente dall'Anagrafica Clienti, e il pulsante Stampa crea il contratto in un documento in formato RTF, da aprire e stampare con un programma di videoscrittura. La ditta proponente e il luogo di stipula vengono ricordati alla chiusura della finestra."_s,
        u"Nel monte ore si indicano le ore acquistate e nelle ore lavorate quelle già utilizzate; il pulsante \"Calcola\" ricava le ore rimanenti, che vengono calcolate anche a ogni salvataggio. Nel testo del contratto compare soltanto il monte ore acquistato."_s,
        u"Il pulsante dei contratti scaduti elenca i contratti non cessati la cui data di scadenza è arrivata. Per rinnovare un contratto si spunta la casella \"Cessato\" nella vecchia scheda e si salva, si preme Duplica, si indicano le nuove date e si salva la nuova scheda. I contratti cessati non compaiono fra quelli scaduti, ma si trovano sempre con la ricerca."_s,
        u"Il contratto standard prevede l'assistenza hardware, cioè la manodopera per riparare o sostituire i componenti guasti delle apparecchiature indicate, e l'assistenza software, cioè il ripristino del sistema operativo dopo un guasto, un virus o un errore involontario, per i programmi regolarmente licenziati e protetti dall'antivirus indicato. I ricambi, l'hardware non compreso e la formazione all'uso dei programmi sono esclusi."_s,
        u"I salvataggi dei dati restano a carico del cliente: la ditta non risponde della perdita di dati. Il cliente deve inoltre disporre di un impianto elettrico a norma e comunicare ogni cambiamento delle apparecchiature assistite."_s,
        u"Le richieste di assistenza si fanno per telefono. La ditta interviene per telefono, con l'assistenza remota, con un tecnico presso il cliente oppure in laboratorio; quando la diagnosi richiede ricambi, la riparazione attende un preventivo dettagliato firmato dal cliente."_s,
        u"Il contratto termina alla data di scadenza oppure all'esaurimento del monte ore; il servizio riprende con il pagamento del rinnovo, alle condizioni e alle tariffe in vigore in quel momento."_s,
        u"Il pulsante degli allegati collega al contratto fino a tre file, ciascuno con una breve descrizione, che si aprono con il pulsante \"Apri\" della finestra degli allegati."_s,
        u"Il pulsante Esporta trasferisce l'intero archivio dei contratti in un foglio di calcolo in formato .XLS, che si apre con Microsoft Excel o con qualsiasi programma in grado di gestire questo tipo di file."_s,
    });
}

// Body for the work sheet topic. It describes the yearly archive chosen by year before opening,
// editing and importing data, numbering, printing with signature spaces, the search criteria, and
// the two-copy printing at drop-off and return.
QString LavoroText()
{
    // The third paragraph explains numbering by counting the sheets already stored. The first
    // sheet of an empty year is 1, and after 7 stored sheets the next is 8. A separate button can
    // start from a higher number. DocumentiText describes the same rule for quotes, receipts and
    // invoices.
    return Paragraphs({
        u"La scheda di lavoro registra un intervento di riparazione: i dati della ditta che la emette, il cliente, il dispositivo ritirato con gli accessori consegnati, il guasto da riparare, i dati da salvare, i programmi da reinstallare, l'intervento eseguito, le ore impiegate, i ricambi sostituiti, la garanzia e il saldo. Le schede di ogni anno solare formano un archivio a sé: all'apertura si indica l'anno e si preme Apri."_s,
        u"Per inserire una scheda si preme Nuovo, si compilano i campi e si preme Salva; per aggiornarla la si richiama con la ricerca o con le frecce di scorrimento, si modificano i dati e si preme Salva. I dati del cliente si importano dall'Anagrafica Clienti e quelli del dispositivo dal Listino Computer."_s,
        u"Il pulsante Nuovo numera la scheda contando quelle già presenti nell'archivio, a partire da 1 in un archivio vuoto; il pulsante Numerazione permette di far partire la numerazione da un numero più alto."_s,
        u"Il pulsante Stampa stampa la scheda con gli spazi per la firma del cliente e del laboratorio. I dati della ditta emittente e le modalità di pagamento vengono salvati alla chiusura della finestra e riproposti già compilati la volta successiva."_s,
        u"La ricerca combina più criteri, per esempio i dispositivi non riparabili, un certo dispositivo, un giorno o un mese, un cliente; un apposito pulsante elenca le schede non ancora saldate."_s,
        u"Al ritiro del dispositivo la scheda si stampa in duplice copia, una delle quali va al cliente; durante il lavoro si tiene aggiornata e alla riconsegna si stampa di nuovo in due copie, con l'intervento eseguito e i ricambi sostituiti. I costi della riparazione si indicano in un preventivo consegnato al cliente."_s,
        u"Il pulsante Esporta trasferisce tutte le schede dell'archivio annuale in un foglio di calcolo in formato .XLS, che si apre con Microsoft Excel o con qualsiasi programma in grado di gestire questo tipo di file."_s,
    });
}

// Body shared by the quote, receipt and invoice windows, since one topic covers all three document
// kinds. It covers the yearly archive, importing items and customer data, numbering, the logo,
// free VAT rate, required tax identifiers, the privacy notice, automatic totals, the paid and
// pending checkboxes, and the M, T and A summary buttons.
QString DocumentiText()
{
    // The fifth paragraph states the arithmetic shown to users: amounts with up to four decimals,
    // totals rounded to the cent, a discount per line, and exempt lines left out of VAT. The
    // RiepiloghiText summaries report those same exempt amounts as a separate total, so the two
    // texts describe one scheme.
    return Paragraphs({
        u"Le finestre dei preventivi, delle ricevute e delle fatture servono a compilare e stampare i documenti per i clienti, in un nuovo archivio per ogni anno solare. Gli articoli si importano dal magazzino, con o senza aggiornamento della giacenza, i dati del cliente e del computer dall'Anagrafica Clienti; i dati della ditta emittente vengono ricordati alla chiusura della finestra, e nelle ricevute e nelle fatture un pulsante riprende i dati di un preventivo."_s,
        u"Per inserire un documento si preme Nuovo, si compilano i campi e si preme Salva. Nuovo numera il documento contando quelli già presenti nell'archivio, a partire da 1 in un archivio vuoto; il pulsante contrassegnato dalla lettera N permette di partire da un numero più alto. Per modificare un documento registrato lo si richiama con la ricerca o con le frecce di scorrimento, si cambiano i dati e si preme Salva."_s,
        u"Sul documento stampato compare il logo della propria ditta. L'aliquota IVA è libera, e la numerazione annuale può essere un numero progressivo oppure un numero seguito dall'anno di emissione (1/2024, 2/2024 e così via)."_s,
        u"Il documento deve riportare la partita IVA del cliente o il suo codice fiscale, e si possono indicare entrambi. In calce a ogni documento stampato compare l'informativa sul trattamento dei dati personali."_s,
        u"Il pulsante \"Calcola\" e il salvataggio calcolano automaticamente i totali e l'IVA in euro, con importi fino a quattro decimali e i totali arrotondati al centesimo; ogni riga può avere il proprio sconto, e le righe esenti si escludono dall'IVA. Nelle ricevute e nelle fatture la casella \"Saldata\" indica i documenti pagati, nei preventivi la casella \"In sospeso\" quelli in attesa di risposta; un pulsante elenca i documenti non saldati o in sospeso."_s,
        u"La ricerca combina più criteri contemporaneamente. Per le ricevute e le fatture i pulsanti M, T e A mostrano i riepiloghi mensili, trimestrali e annuali dei documenti emessi."_s,
    });
}

// Body for the stock inventory topic reached from the start menu. It explains filtering by type,
// or showing every item when no type is given, the columns shown, the grand total, and printing.
QString InventarioText()
{
    // The second paragraph defines value as cost times stock and the grand total as the sum over
    // the listed rows. An item costing 10.50 with 4 pieces is worth 42.00. Two such items add up
    // to 84.00. A partial inventory therefore totals only the items of the chosen type.
    return Paragraphs({
        u"Dal pulsante Inventario del menu di avvio si ottiene l'inventario della merce: si indica una tipologia di articoli e si preme Visualizza, oppure si preme Visualizza senza indicare alcuna tipologia per avere l'inventario di tutti gli articoli in magazzino."_s,
        u"Per ogni articolo l'inventario mostra il codice, la marca e il modello, il costo, la giacenza e il valore, cioè il costo moltiplicato per la giacenza. In fondo alla finestra compare il capitale complessivo in magazzino, somma dei valori di tutti gli articoli elencati."_s,
        u"Per ottenere inventari parziali bisogna scrivere esattamente la stessa tipologia in tutte le schede del magazzino che devono farne parte, per esempio \"Stampanti\" o \"Cartucce\"."_s,
        u"Il pulsante \"Stampa inventario\" stampa gli articoli visualizzati, con il valore totale in fondo all'elenco."_s,
    });
}

// Body for the income statistics topic. It describes choosing receipts or invoices and a year, the
// twelve monthly bars, the switch between bar and pie charts, and printing. The first paragraph
// states that each month's income includes VAT and is rounded to the whole euro.
QString StatisticheText()
{
    // The four paragraphs follow the order of use: what the chart shows, how to open a year,
    // switching the chart style, and printing.
    return Paragraphs({
        u"Le Statistiche Incassi mostrano e stampano i grafici delle entrate mensili derivanti dalle ricevute o dalle fatture emesse nell'anno solare scelto, a torta oppure a barre tridimensionali; l'incasso di ogni mese comprende l'IVA ed è arrotondato all'euro."_s,
        u"Per prima cosa si sceglie il tipo di statistica, si indica l'anno solare e si preme Apri: compare il grafico degli incassi di quell'anno."_s,
        u"Il grafico presenta dodici barre tridimensionali, una per ogni mese; il pulsante \"Visualizza grafico a torta\" passa al grafico a torta e il pulsante \"Visualizza grafico a barre\" torna alle barre."_s,
        u"Il pulsante \"Stampa grafico\" stampa il grafico visualizzato con gli incassi di ogni mese."_s,
    });
}

// The three summary windows of invoices and receipts share one text; only
// the words of the document kind change (both are feminine in Italian).
QString RiepiloghiText(const QString &plural, const QString &singular)
{
    // QString::arg replaces every occurrence of the lowest-numbered marker, so both %1 markers in
    // the first paragraph receive the plural. For invoices it reads "Nella finestra delle fatture
    // ... delle fatture emesse". Each literal holds only %1 and gets its own arg call with the
    // form it needs. The second and third paragraphs take the singular, and the fourth takes the
    // plural. Callers must pass words that fit the fixed words around the markers, such as
    // "delle", "ogni", "una" and "la prima".
    return Paragraphs({
        u"Nella finestra delle %1 i pulsanti contrassegnati dalle lettere M, T e A aprono il riepilogo mensile, trimestrale e annuale delle %1 emesse nell'anno aperto."_s.arg(plural),
        u"Nel riepilogo mensile e in quello trimestrale si sceglie un mese o un trimestre dell'archivio annuale aperto e si preme Visualizza; il riepilogo annuale non richiede alcuna scelta. L'elenco mostra ogni %1 del periodo, con i totali dell'imponibile, dell'IVA, delle operazioni esenti IVA e dell'importo lordo incassato."_s.arg(singular),
        u"Per trovare una %1 nell'elenco si digita nella riga di ricerca sopra l'elenco una o più parole, per esempio il nome del cliente, e si preme Trova: viene selezionata la prima %1 che le contiene, e ogni ulteriore clic su Trova passa alla successiva."_s.arg(singular),
        u"Il pulsante \"Stampa riepilogo\" stampa il riepilogo visualizzato, con l'elenco delle %1 e i totali del periodo."_s.arg(plural),
    });
}

// The eight export windows share one text; only what is exported changes.
QString ExportText(const QString &whatIsExported)
{
    // Only the first paragraph has a marker. The phrase lands right after "trasferisce" as its
    // object, so callers pass a whole noun phrase with its article. For example, "tutte le schede
    // del magazzino" yields "trasferisce tutte le schede del magazzino in un foglio di calcolo".
    // The other two paragraphs are the same for all eight export topics and describe creating the
    // file in the program folder and then saving it.
    return Paragraphs({
        u"Il pulsante di esportazione trasferisce %1 in un foglio di calcolo in formato .XLS, che si apre con Microsoft Excel o con qualsiasi altro programma in grado di gestire questo tipo di file."_s.arg(whatIsExported),
        u"Dopo l'apertura della finestra con la griglia dei dati, un clic sull'icona di Excel crea immediatamente il file nella cartella del programma; rispondendo Sì alla domanda che segue, il file viene aperto."_s,
        u"A questo punto basta salvare il file sul disco con il nome che si preferisce."_s,
    });
}

}  // namespace

// Returns the fixed heading for a topic. Titles are separate literals, not taken from the body
// text, so renaming an application means changing the title here as well as its body. The two
// summary topics and the eight export topics each get their own title, even though they share a
// body template.
QString HelpTitle(HelpTopic topic)
{
    // The switch has no default, so a compiler that checks enum switches can flag a topic without
    // a title. A value that matches no case, such as an integer cast to HelpTopic, falls through
    // to the empty return below.
    switch (topic) {
    case HelpTopic::Generale: return u"Uno sguardo a Tecnodesk."_s;
    case HelpTopic::Anagrafica: return u"Applicazione Anagrafica Clienti."_s;
    case HelpTopic::Computer: return u"Applicazione Listino Computer."_s;
    case HelpTopic::Magazzino: return u"Applicazione Magazzino Articoli."_s;
    case HelpTopic::Contratti: return u"Applicazione Contratti di Assistenza."_s;
    case HelpTopic::Lavoro: return u"Emissione Schede di Lavoro."_s;
    // One title covers all three document kinds because DocumentiText is shared by the quote,
    // receipt and invoice windows.
    case HelpTopic::Documenti: return u"Emissione preventivi, ricevute e fatture."_s;
    case HelpTopic::Inventario: return u"Visualizzazione inventario merce."_s;
    case HelpTopic::Statistiche: return u"Applicazione Statistiche Incassi."_s;
    // The invoice and receipt summaries have distinct titles here, while HelpText builds both
    // bodies from RiepiloghiText with different words.
    case HelpTopic::RiepiloghiFatture: return u"Riepiloghi fatture emesse."_s;
    case HelpTopic::RiepiloghiRicevute: return u"Riepiloghi ricevute emesse."_s;
    // The eight export titles pair one-to-one with the ExportText calls in HelpText. Their wording
    // should name the same archive as the phrase passed there.
    case HelpTopic::ExpClienti: return u"Esportazione archivio Clienti in Microsoft Excel."_s;
    case HelpTopic::ExpComputer: return u"Esportazione listino computer in Microsoft Excel."_s;
    case HelpTopic::ExpMagazzino: return u"Esportazione archivio magazzino in Microsoft Excel."_s;
    case HelpTopic::ExpLavoro: return u"Esportazione archivio Schede di Lavoro in Microsoft Excel."_s;
    case HelpTopic::ExpPreventivi: return u"Esportazione archivio preventivi in Microsoft Excel."_s;
    case HelpTopic::ExpFatture: return u"Esportazione archivio fatture in Microsoft Excel."_s;
    case HelpTopic::ExpRicevute: return u"Esportazione archivio ricevute in Microsoft Excel."_s;
    case HelpTopic::ExpContratti:
        return u"Esportazione archivio Contratti di Assistenza in Microsoft Excel."_s;
    }
    // Reached only for a value outside every case above. The caller gets an empty QString as the
    // title.
    return {};
}

// Builds the body text for a topic by calling its builder. Nothing is cached, so every call
// assembles the paragraphs and joins them again. Callers that need the text repeatedly can keep
// the returned QString.
QString HelpText(HelpTopic topic)
{
    // The cases must match HelpTitle one for one. A topic handled in one switch and not the other
    // would get a title with an empty body, or the reverse.
    switch (topic) {
    case HelpTopic::Generale: return GeneraleText();
    case HelpTopic::Anagrafica: return AnagraficaText();
    case HelpTopic::Computer: return ComputerText();
    case HelpTopic::Magazzino: return MagazzinoText();
    case HelpTopic::Contratti: return ContrattiText();
    case HelpTopic::Lavoro: return LavoroText();
    case HelpTopic::Documenti: return DocumentiText();
    case HelpTopic::Inventario: return InventarioText();
    case HelpTopic::Statistiche: return StatisticheText();
    // Passes the plural and singular of the document kind. With "fatture" and "fattura", the third
    // paragraph reads "Per trovare una fattura ... la prima fattura".
    case HelpTopic::RiepiloghiFatture: return RiepiloghiText(u"fatture"_s, u"fattura"_s);
    case HelpTopic::RiepiloghiRicevute: return RiepiloghiText(u"ricevute"_s, u"ricevuta"_s);
    // Phrases for yearly archives (work sheets, quotes, invoices, receipts) add "emessi in un anno
    // solare". Phrases for whole archives (customers, computers, warehouse, contracts) do not.
    // This matches the archive layout that LavoroText and DocumentiText describe. The gender of
    // "tutte" or "tutti" has to agree with the noun in each phrase.
    case HelpTopic::ExpClienti: return ExportText(u"tutte le schede dei clienti"_s);
    case HelpTopic::ExpComputer: return ExportText(u"tutte le schede del listino computer"_s);
    case HelpTopic::ExpMagazzino: return ExportText(u"tutte le schede del magazzino"_s);
    case HelpTopic::ExpLavoro:
        return ExportText(u"tutte le schede di lavoro emesse in un anno solare"_s);
    case HelpTopic::ExpPreventivi: return ExportText(u"tutti i preventivi emessi in un anno solare"_s);
    case HelpTopic::ExpFatture: return ExportText(u"tutte le fatture emesse in un anno solare"_s);
    case HelpTopic::ExpRicevute: return ExportText(u"tutte le ricevute emesse in un anno solare"_s);
    case HelpTopic::ExpContratti: return ExportText(u"tutti i contratti di assistenza"_s);
    }
    // Same fallback as in HelpTitle. For such a value, HelpParagraphs returns a list holding one
    // empty string rather than an empty list.
    return {};
}

// Returns every topic in display order, using a function-local static. C++11 guarantees it is
// built once, on the first call, even when several threads call concurrently. The const reference
// stays valid until the program ends, so callers can keep it without copying.
const QList<HelpTopic> &AllHelpTopics()
{
    // The list has 19 entries, each topic once, in the same order as the cases of both switches. A
    // topic left out here still has a title and a body but is never reached by iterating this
    // list. Adding an enumerator needs an entry here, in HelpTitle and in HelpText.
    static const QList<HelpTopic> topics = {
        HelpTopic::Generale,          HelpTopic::Anagrafica,         HelpTopic::Computer,
        HelpTopic::Magazzino,         HelpTopic::Contratti,          HelpTopic::Lavoro,
        HelpTopic::Documenti,         HelpTopic::Inventario,         HelpTopic::Statistiche,
        HelpTopic::RiepiloghiFatture, HelpTopic::RiepiloghiRicevute, HelpTopic::ExpClienti,
        HelpTopic::ExpComputer,       HelpTopic::ExpMagazzino,       HelpTopic::ExpLavoro,
        HelpTopic::ExpPreventivi,     HelpTopic::ExpFatture,         HelpTopic::ExpRicevute,
        HelpTopic::ExpContratti,
    };
    // Returns the same object on every call. Being const, it cannot be changed through the
    // reference.
    return topics;
}

// Reverses Paragraphs by returning the body of a topic as separate paragraphs, for a caller that
// lays them out one by one. For RiepiloghiFatture it returns four strings, the first being "Nella
// finestra delle fatture ...". The split relies on the separator never occurring inside a literal,
// as noted at Paragraphs.
QStringList HelpParagraphs(HelpTopic topic)
{
    // split keeps empty parts by default. An empty body therefore comes back as a one-element list
    // containing an empty string, and an empty literal in a builder list would appear as an empty
    // entry in the result.
    return HelpText(topic).split(u"\r\n\r\n"_s);
}

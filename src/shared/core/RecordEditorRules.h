#pragma once

#include "shared/core/ShownCard.h"

#include <QString>

#include <cstdint>
#include <optional>

// The rules every record editor follows with its position label
// (lblPosizione) and its archive, kept apart from the windows so that they
// read as the table they are.
//
// The position label is the editor's only memory of which card it shows: the
// 1-based number of the stored card, or the empty text for a card that is not
// stored yet (a new card or a duplicate). Every command reads it again.
namespace RecordEditorRules {

// The messages the editors share.
inline const QString kEmptyArchive = QStringLiteral("L'archivio non contiene nessuna scheda.");
inline const QString kChangesSaved =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
inline const QString kCardInserted = QStringLiteral("La scheda corrente è stata inserita in archivio.");
inline const QString kDuplicateNeedsStoredCard =
    QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa "
                   "è stata inserita in archivio.");
inline const QString kDuplicateReady =
    QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                   "Al termine premere Salva per inserire la scheda in archivio.");

// The warning of Save when a date of the card is not one the program reads.
inline const QString kDateInvalid =
    QStringLiteral("Attenzione: la data indicata non esiste.\n\r\n\r"
                   "Per poter salvare la scheda è necessario indicare una data valida nel formato "
                   "gg/mm/anno.");

// A card deleted as a blank card stays in the archive, with these texts in
// its key field and its note, ready to be filled and saved again.
inline const QString kBlankCardKey = QStringLiteral("SCHEDA VUOTA");
inline const QString kBlankCardNote = QStringLiteral("Scheda disponibile per registrare nuovi dati.");
inline const QString kBlankCardNeedsStoredCard =
    QStringLiteral("Attenzione: la cancellazione di una scheda può avvenire soltanto dopo che questa è stata "
                   "inserita in archivio.");
inline const QString kBlankCardDone =
    QStringLiteral("La cancellazione dei campi di testo è stata completata con successo.\r\n\r\n"
                   "Sarà possibile in qualsiasi momento utilizzare questa scheda vuota per inserire nuovi dati.");
inline const QString kDeleteQuestion =
    QStringLiteral("Attenzione: i dati cancellati non potranno essere recuperati.\r\n\r\n"
                   "Si vuole proprio eliminare la scheda corrente?");

// The card number held by a position label: nothing for a card not stored
// yet (the label is empty after trimming). A label that does not hold a whole
// number throws ArchiveError, so the command ends in its archive error box as
// any other failure of the archive block does.
std::optional<std::int64_t> StoredCard(const QString &label);

// The text a position label shows for a stored card.
QString LabelFor(std::int64_t card);

enum class Navigation { First, Previous, Next, Last };

// What a navigation command does, decided from the label and the number of
// records in the archive.
struct NavigationStep {
    enum class Kind {
        Nothing,       // no change, no message
        EmptyArchive,  // the empty-archive message
        Load,          // load `card` and show its number
    };
    Kind kind = Kind::Nothing;
    std::int64_t card = 0;      // 1-based, for Load
    bool clearLabel = false;    // EmptyArchive: the label becomes empty first
};

// First and Last show the first or last card; Previous does nothing on card
// 1 and shows card 1 for a new card; Next counts a new card as 0 and does
// nothing on the last card or after it; in an empty archive Next also empties
// the label. A target outside the archive (a label damaged or pointing past
// the records) throws ArchiveError, as reading it would.
NavigationStep PlanNavigation(Navigation command, const QString &label, std::int64_t records);

// Where Save stores the shown card: appended at the end for a card not
// stored yet, written over its own record otherwise.
struct SaveTarget {
    bool append = false;
    std::int64_t card = 0;  // 1-based, when not appending
};

// A label naming no record of the archive throws ArchiveError: writing there
// would leave a gap of empty bytes in the file or seek before its start.
SaveTarget PlanSave(const QString &label, std::int64_t records);

// --- a card another copy of the program changed -------------------------------

// Save and Delete of a stored card write without a question only while it is
// stored as the window last read or wrote it (ShownCard::compare).
inline const QString kCardChanged =
    QStringLiteral("Attenzione: la scheda in archivio è stata modificata dopo essere stata visualizzata "
                   "in questa finestra.");
inline const QString kCardNotKnown =
    QStringLiteral("Attenzione: non è possibile verificare che la scheda in archivio sia ancora quella "
                   "visualizzata in questa finestra.");
inline const QString kReplaceStoredCard = QStringLiteral("Si vuole sostituirla con i dati visualizzati?");
inline const QString kDeleteStoredCard = QStringLiteral("Si vuole eliminarla comunque?");

enum class CardCommand { Save, Delete };

// The question asked, with the archive let go, for a card that is not as
// shown: what stands in the archive, then whether Save replaces it or
// Delete deletes it all the same.
QString StoredCardQuestion(StoredState state, CardCommand command);

// --- the number New gives -------------------------------------------------------

// The information box of Save when the number New gave a card was taken
// again, under the write lock, from the records then in the archive, and
// came out another: it stands in place of kCardInserted.
QString NumberTakenAgain(const QString &stored, const QString &given);

// The year a yearly editor's start panel opens: exactly four digits 0-9, as
// the text stands in the box. The key filter lets only digits be typed, but
// a text pasted with the mouse passes it, and "../x" would name a file
// outside the program folder.
bool AcceptsYear(const QString &text);

}  // namespace RecordEditorRules

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

// The contract document: the service contract shown in the editor written
// as an RTF text, Contratto_Assistenza_Tecnica.rtf in the program folder,
// which the user opens in a word processor, adapts and prints there.
//
// The text is a fixed Italian template (title, opening paragraph naming the
// two parties, ten articles, place and date, signature blocks and the
// personal-data paragraph) into which 22 values from the editor's fields are
// set in bold. It is written as 61 pieces one after the other: one line of
// Windows-1252 bytes, no line break, no byte-order mark, ending with the "}"
// that closes the document.
namespace ContractDocument {

inline const QString FileName = QStringLiteral("Contratto_Assistenza_Tecnica.rtf");

// The values in the order the document uses them, each named by the editor
// control it is read from.
enum Value {
    Ditta,          // txtDitta: the proposing firm
    Cliente,        // txtCliente
    Citta,          // txtCitta
    Prov,           // txtProv
    Cap,            // txtCap
    Via,            // txtVia
    PartitaIva,     // txtPartitaIva
    CodFisc,        // txtCodFisc
    Recapito,       // txtRecapito
    Email,          // txtEmail
    Hardware,       // txtHardware: Art. 1
    Antivirus,      // txtAntivirus: Art. 2
    Sistemi,        // txtSistemi: Art. 2
    Software,       // txtSoftware: Art. 2
    Scadenza,       // txtScadenza: Art. 5
    Ore,            // txtOre: Art. 5
    Corrispettivo,  // txtCorrispettivo: Art. 6
    Pagamento,      // txtPagamento: Art. 6
    Foro,           // txtForo: Art. 10
    Luogo,          // txtLuogo: place of signing
    Data,           // txtData: date of signing
    Titolare,       // txtTitolare: personal-data paragraph
    ValueCount
};

using Values = std::array<QString, ValueCount>;

// The 22 controls in the order of Value.
const QStringList &ValueControls();

// The values as the editor's controls hold them now, saved or not.
Values ValuesOf(const std::function<QString(const QString &control)> &textOf);

// The 61 pieces of the document, in writing order. Each value is trimmed
// (spaces and control characters at both ends), then written between its
// bold markers with "\", "{" and "}" as "\\", "\{" and "\}" (so no value can
// end the document early), a character of Windows-1252 as its one byte, an
// inner control character as a hex escape (the document stays one line) and
// any other character as "\uN?".
QList<QByteArray> Pieces(const Values &values);

// The whole document: the pieces joined with nothing between them.
QByteArray Bytes(const Values &values);

// The document's path, in the program folder.
QString Path();

// Writes the document to a temporary file in the program folder and renames
// it over the previous one, so a failure (a folder without write permission,
// a document held read-only, a full disk) leaves the previous document as it
// was. False when the document was not written.
[[nodiscard]] bool Save(const QByteArray &bytes);

// The window's messages.
inline const QString kConfirmCreate =
    QStringLiteral("Questa procedura creerà un documento in formato RTF contenente il Contratto di "
                   "Assistenza.\r\n\r\nSi conferma la creazione del file?");
inline const QString kConfirmOpen =
    QStringLiteral("Il file del Contratto di Assistenza è stato creato con successo.\r\n\r\n"
                   "Si vuole aprire il documento?");
inline const QString kFailure =
    QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                   "Accertarsi che il documento non sia già aperto.");

}  // namespace ContractDocument

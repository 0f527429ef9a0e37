#include "computers/core/ComputerExport.h"

#include "computers/core/SchedaComputer.h"
#include "shared/core/ProgramFolder.h"
#include "shared/core/TextFunctions.h"

namespace {

ExportTable makeTable()
{
    ExportTable table;
    table.fileName = QStringLiteral("Computer.xls");
    table.sheetName = QStringLiteral("Listino computer");
    // Header in the file, its width; the grid's heading, its width.
    table.columns = {
        {"Tipologia computer", 250, "Tipologia di computer", 200},
        {"Codice articolo", 250, "Codice articolo", 250},
        {"Marca e modello", 250, "Marca e modello", 250},
        {"Prezzo", 200, "Prezzo", 150},
        {"Anno produzione", 200, "Anno produzione", 150},
        {"Sistema operativo", 250, "Sistema operativo", 250},
        {"Software preinstallati", 400, "Software preinstallati", 300},
        {"Processore", 250, "Processore", 250},
        {"RAM", 250, "RAM", 250},
        {"Disco rigido", 250, "Disco rigido", 250},
        {"Scheda madre", 250, "Scheda madre", 250},
        {"Lettori multimediali o masterizzatori", 300, "Lettori multimediali /Masterizzatori", 250},
        {"Scheda audio", 250, "Scheda audio", 250},
        {"Scheda video", 250, "Scheda video", 250},
        {"Scheda di rete", 250, "Scheda di rete", 250},
        {"Modem/Router", 250, "Modem/Router", 250},
        {"Alimentatore", 250, "Alimentatore", 250},
        {"Schede di memoria", 300, "Schede di memoria", 250},
        {"Altre schede", 300, "Altre schede", 250},
        {"Porte", 400, "Porte", 300},
        {"Altre porte di comunicazione", 400, "Altre porte di comunicazione", 300},
        {"Accessori", 400, "Accessori", 300},
        {"Periferiche", 400, "Periferiche", 300, CellAlignment::Left, true},
        {"Note", 400, "Note", 350},
        {"Disponibile subito", 200, "Disponibile subito", 200, CellAlignment::Left, true},
    };
    table.source.archivePath = [] { return ProgramFolder::file(TSchedaComputer::FileName); };
    table.source.recordSize = TSchedaComputer::Size;
    table.source.cells = [](const QByteArray &record) {
        return ComputerExport::cells(TSchedaComputer::fromRecord(record));
    };
    return table;
}

}  // namespace

namespace ComputerExport {

const ExportTable &table()
{
    static const ExportTable table = makeTable();
    return table;
}

QStringList cells(const TSchedaComputer &card)
{
    // Joined cells put each field, trimmed, after its caption; the captions
    // after the first carry two leading spaces.
    return {
        Trim(card.Tipologia),
        Trim(card.Codice),
        Trim(card.Marca) + ' ' + Trim(card.Modello),
        Trim(card.Prezzo),
        Trim(card.Anno),
        Trim(card.OS),
        Trim(card.Software),
        Trim(card.Processore),
        Trim(card.RAM),
        Trim(card.Disco),
        Trim(card.Madre),
        Trim(card.Lettori),
        Trim(card.Audio),
        Trim(card.Video),
        Trim(card.Rete),
        Trim(card.Modem),
        Trim(card.Alimentatore),
        Trim(card.Memoria),
        Trim(card.Schede),
        "USB: " + Trim(card.USB) + "  HDMI: " + Trim(card.HDMI) + "  FireWire: "
            + Trim(card.FireWire) + "  Thunderbolt: " + Trim(card.Thunderbolt),
        Trim(card.Porte),
        Trim(card.Accessori),
        "Monitor: " + Trim(card.Monitor) + "  Tastiera: " + Trim(card.Tastiera) + "  Mouse: "
            + Trim(card.Mouse),
        Trim(card.Note),
        Trim(card.Disponibile),
    };
}

}  // namespace ComputerExport

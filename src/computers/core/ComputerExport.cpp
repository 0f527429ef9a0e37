#include "computers/core/ComputerExport.h"

#include "computers/core/SchedaComputer.h"
#include "shared/core/ProgramFolder.h"

#include <string_view>

namespace {

// The card's field of that name; a name the card lacks stops the build.
consteval int field(std::string_view name)
{
    for (std::size_t i = 0; i < ComputerFields.size(); ++i) {
        if (name == ComputerFields[i].name)
            return int(i);
    }
    throw "no such field in the computer card";
}

ExportTable makeTable()
{
    ExportTable table;
    table.fileName = QStringLiteral("Computer.xls");
    table.sheetName = QStringLiteral("Listino computer");
    // Header in the file and its width, the grid's heading and its width,
    // then the cell: fields trimmed, the joined ones after their captions.
    table.columns = {
        {"Tipologia computer", 250, "Tipologia di computer", 200, {field("Tipologia")}},
        {"Codice articolo", 250, "Codice articolo", 250, {field("Codice")}},
        {"Marca e modello", 250, "Marca e modello", 250,
         {field("Marca"), " ", field("Modello")}},
        {"Prezzo", 200, "Prezzo", 150, {field("Prezzo")}},
        {"Anno produzione", 200, "Anno produzione", 150, {field("Anno")}},
        {"Sistema operativo", 250, "Sistema operativo", 250, {field("OS")}},
        {"Software preinstallati", 400, "Software preinstallati", 300, {field("Software")}},
        {"Processore", 250, "Processore", 250, {field("Processore")}},
        {"RAM", 250, "RAM", 250, {field("RAM")}},
        {"Disco rigido", 250, "Disco rigido", 250, {field("Disco")}},
        {"Scheda madre", 250, "Scheda madre", 250, {field("Madre")}},
        {"Lettori multimediali o masterizzatori", 300, "Lettori multimediali /Masterizzatori", 250,
         {field("Lettori")}},
        {"Scheda audio", 250, "Scheda audio", 250, {field("Audio")}},
        {"Scheda video", 250, "Scheda video", 250, {field("Video")}},
        {"Scheda di rete", 250, "Scheda di rete", 250, {field("Rete")}},
        {"Modem/Router", 250, "Modem/Router", 250, {field("Modem")}},
        {"Alimentatore", 250, "Alimentatore", 250, {field("Alimentatore")}},
        {"Schede di memoria", 300, "Schede di memoria", 250, {field("Memoria")}},
        {"Altre schede", 300, "Altre schede", 250, {field("Schede")}},
        {"Porte", 400, "Porte", 300,
         {"USB: ", field("USB"), "  HDMI: ", field("HDMI"),
          "  FireWire: ", field("FireWire"), "  Thunderbolt: ",
          field("Thunderbolt")}},
        {"Altre porte di comunicazione", 400, "Altre porte di comunicazione", 300,
         {field("Porte")}},
        {"Accessori", 400, "Accessori", 300, {field("Accessori")}},
        {"Periferiche", 400, "Periferiche", 300,
         {"Monitor: ", field("Monitor"), "  Tastiera: ", field("Tastiera"),
          "  Mouse: ", field("Mouse")},
         CellAlignment::Left, true},
        {"Note", 400, "Note", 350, {field("Note")}},
        {"Disponibile subito", 200, "Disponibile subito", 200, {field("Disponibile")},
         CellAlignment::Left, true},
    };
    table.source.archivePath = [] { return ProgramFolder::file(TSchedaComputer::FileName); };
    table.source.recordSize = TSchedaComputer::Size;
    const auto layout = ComputerLayout.fieldSlots();
    table.source.fields.assign(layout.begin(), layout.end());
    return table;
}

}  // namespace

namespace ComputerExport {

const ExportTable &table()
{
    static const ExportTable table = makeTable();
    return table;
}

}  // namespace ComputerExport

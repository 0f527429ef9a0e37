#include "computers/core/ComputerExport.h"

#include "computers/core/SchedaComputer.h"
#include "shared/core/ProgramFolder.h"

namespace {

ExportTable makeTable()
{
    ExportTable table;
    table.fileName = QStringLiteral("Computer.xls");
    table.sheetName = QStringLiteral("Listino computer");
    // Header in the file and its width, the grid's heading and its width,
    // then the cell: fields trimmed, the joined ones after their captions.
    // The price is an amount; every other cell is text.
    table.columns = {
        {"Tipologia computer", 250, "Tipologia di computer", 200, {ComputerField("Tipologia")}},
        {"Codice articolo", 250, "Codice articolo", 250, {ComputerField("Codice")}},
        {"Marca e modello", 250, "Marca e modello", 250,
         {ComputerField("Marca"), " ", ComputerField("Modello")}},
        {"Prezzo", 200, "Prezzo", 150, {ComputerField("Prezzo")}, CellAlignment::Left, false, CellKind::Amount},
        {"Anno produzione", 200, "Anno produzione", 150, {ComputerField("Anno")}},
        {"Sistema operativo", 250, "Sistema operativo", 250, {ComputerField("OS")}},
        {"Software preinstallati", 400, "Software preinstallati", 300, {ComputerField("Software")}},
        {"Processore", 250, "Processore", 250, {ComputerField("Processore")}},
        {"RAM", 250, "RAM", 250, {ComputerField("RAM")}},
        {"Disco rigido", 250, "Disco rigido", 250, {ComputerField("Disco")}},
        {"Scheda madre", 250, "Scheda madre", 250, {ComputerField("Madre")}},
        {"Lettori multimediali o masterizzatori", 300, "Lettori multimediali /Masterizzatori", 250,
         {ComputerField("Lettori")}},
        {"Scheda audio", 250, "Scheda audio", 250, {ComputerField("Audio")}},
        {"Scheda video", 250, "Scheda video", 250, {ComputerField("Video")}},
        {"Scheda di rete", 250, "Scheda di rete", 250, {ComputerField("Rete")}},
        {"Modem/Router", 250, "Modem/Router", 250, {ComputerField("Modem")}},
        {"Alimentatore", 250, "Alimentatore", 250, {ComputerField("Alimentatore")}},
        {"Schede di memoria", 300, "Schede di memoria", 250, {ComputerField("Memoria")}},
        {"Altre schede", 300, "Altre schede", 250, {ComputerField("Schede")}},
        {"Porte", 400, "Porte", 300,
         {"USB: ", ComputerField("USB"), "  HDMI: ", ComputerField("HDMI"),
          "  FireWire: ", ComputerField("FireWire"), "  Thunderbolt: ",
          ComputerField("Thunderbolt")}},
        {"Altre porte di comunicazione", 400, "Altre porte di comunicazione", 300,
         {ComputerField("Porte")}},
        {"Accessori", 400, "Accessori", 300, {ComputerField("Accessori")}},
        {"Periferiche", 400, "Periferiche", 300,
         {"Monitor: ", ComputerField("Monitor"), "  Tastiera: ", ComputerField("Tastiera"),
          "  Mouse: ", ComputerField("Mouse")},
         CellAlignment::Left, true},
        {"Note", 400, "Note", 350, {ComputerField("Note")}},
        {"Disponibile subito", 200, "Disponibile subito", 200, {ComputerField("Disponibile")},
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

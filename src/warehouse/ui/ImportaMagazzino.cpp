#include "warehouse/ui/ImportaMagazzino.h"

#include "warehouse/core/ItemCalculations.h"
#include "warehouse/core/ItemLists.h"
#include "warehouse/core/ItemPicker.h"
#include "warehouse/ui/TrovaMagazzino.h"
#include "shared/core/RecordFile.h"
#include "shared/core/TextFunctions.h"
#include "shared/ui/Accessibility.h"
#include "shared/ui/ApplyDialog.h"
#include "shared/ui/ArchiveGuard.h"
#include "shared/ui/FieldBehaviour.h"
#include "shared/ui/Forms.h"
#include "shared/ui/Messages.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kWindowClass = QStringLiteral("TfrmImportaMagazzino");

// The design texts of the selection area.
const QString kNoNumber = QStringLiteral("0");

QLabel *AddCaptioned(QGridLayout *grid, int row, const QString &caption, const QString &name)
{
    auto *label = new QLabel(caption);
    auto *value = new QLabel;
    value->setObjectName(name);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Accessibility::ReadWithCaption(*value, caption, QString());
    label->setBuddy(value);
    grid->addWidget(label, row, 0);
    grid->addWidget(value, row, 1);
    return value;
}

// The selection area under the list: the item clicked, the quantity to
// unload and the two imports.
QWidget *BuildSelectionArea(ListWindow &window)
{
    auto *area = new QWidget(&window);
    area->setObjectName(QStringLiteral("panSelezione"));
    auto *layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *hint = new QLabel(QStringLiteral("Richiamare i dati di una scheda selezionandola con un clic."));
    hint->setWordWrap(true);
    layout->addWidget(hint);

    auto *grid = new QGridLayout;
    AddCaptioned(grid, 0, QStringLiteral("Codice articolo:"), QStringLiteral("lblCodice"));
    AddCaptioned(grid, 1, QStringLiteral("Descrizione:"), QStringLiteral("lblDescrizione"))->setWordWrap(true);
    AddCaptioned(grid, 2, QStringLiteral("Giacenza attuale:"), QStringLiteral("lblGiacenza"));
    auto *quantityCaption = new QLabel(QStringLiteral("Quantità da scaricare:"));
    auto *quantity = new QLineEdit(kNoNumber);
    quantity->setObjectName(QStringLiteral("txtQuant"));
    quantity->setMaximumWidth(120);
    quantityCaption->setBuddy(quantity);
    grid->addWidget(quantityCaption, 3, 0);
    grid->addWidget(quantity, 3, 1, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);

    auto *buttons = new QHBoxLayout;
    AddDialogButton(buttons, QStringLiteral("btnAggiorna"), QStringLiteral("Importa articolo e aggiorna giacenza"));
    AddDialogButton(buttons, QStringLiteral("btnNonAggiornare"), QStringLiteral("Importa articolo senza aggiornare giacenza"));
    AddDialogButton(buttons, QStringLiteral("btnValore"), QStringLiteral("Valore"))->hide();
    buttons->addStretch();
    layout->addLayout(buttons);

    Accessibility::MemoryLabel(area, QStringLiteral("lblPosizione"), kNoNumber);
    Accessibility::MemoryLabel(area, QStringLiteral("lblCosto"), kNoNumber);
    Accessibility::MemoryLabel(area, QStringLiteral("lblValore"), kNoNumber);
    return area;
}

FieldSpec QuantityField()
{
    FieldSpec quantity;
    quantity.name = QStringLiteral("txtQuant");
    quantity.label = QStringLiteral("Quantità da scaricare:");
    quantity.next = QStringLiteral("btnAggiorna");
    quantity.length = 6;
    quantity.filter = KeyFilter::DigitsAndComma;
    quantity.clearingLimit = 6;
    return quantity;
}

ListWindowSpec PickerSpec()
{
    ListWindowSpec config = ItemFinderSpec(kWindowClass, QStringLiteral(" Importa articoli da magazzino"));
    config.fixedSize = QSize(900, 700);
    // The plain import writes every item of the chosen line into the row of
    // the key; a double click does nothing.
    config.handBack = [](const QString &key, const QByteArray &record, qint64) {
        return ItemPicker::RowHandBack(key, TSchedaArticolo::fromRecord(record));
    };
    config.handBackOnDoubleClick = false;
    config.resultsBelow = ListWindowPart{&BuildSelectionArea, {QuantityField()}};
    return config;
}

// Reads the record numbered `number` (from 1); nothing when the archive no
// longer has it.
std::optional<QByteArray> ReadRecord(RecordFile &file, qint64 number)
{
    if (number < 1 || number > file.size())
        return std::nullopt;
    file.seek(number - 1);
    return file.read();
}

}  // namespace

TfrmImportaMagazzino::TfrmImportaMagazzino(QWidget *parent) : ListWindow(PickerSpec(), parent)
{
    lblCodice = findChild<QLabel *>(QStringLiteral("lblCodice"));
    lblDescrizione = findChild<QLabel *>(QStringLiteral("lblDescrizione"));
    lblGiacenza = findChild<QLabel *>(QStringLiteral("lblGiacenza"));
    txtQuant = findChild<QLineEdit *>(QStringLiteral("txtQuant"));
    lblPosizione = findChild<QLabel *>(QStringLiteral("lblPosizione"));
    lblCosto = findChild<QLabel *>(QStringLiteral("lblCosto"));
    lblValore = findChild<QLabel *>(QStringLiteral("lblValore"));
    btnValore = findChild<QPushButton *>(QStringLiteral("btnValore"));
    btnAggiorna = findChild<QPushButton *>(QStringLiteral("btnAggiorna"));
    btnNonAggiornare = findChild<QPushButton *>(QStringLiteral("btnNonAggiornare"));

    connect(lstRecords, &QListView::clicked, this, &TfrmImportaMagazzino::lstRecordsClick);
    // Enter on a line chooses it as a click does, and goes on to its quantity.
    connect(this, &ListWindow::lineEntered, this, [this] {
        lstRecordsClick();
        txtQuant->setFocus(Qt::TabFocusReason);
    });
    connect(btnAggiorna, &QPushButton::clicked, this, &TfrmImportaMagazzino::btnAggiornaClick);
    connect(btnNonAggiornare, &QPushButton::clicked, this, &TfrmImportaMagazzino::btnNonAggiornareClick);
    connect(btnValore, &QPushButton::clicked, this, &TfrmImportaMagazzino::btnValoreClick);
}

void TfrmImportaMagazzino::clearSelection()
{
    for (QLabel *label : {lblCodice, lblDescrizione, lblGiacenza})
        label->clear();
    for (QLabel *label : {lblPosizione, lblCosto, lblValore})
        label->setText(kNoNumber);
    m_clickedLine.clear();
}

// The item of the line clicked: its own record, read again, while it still
// gives that line. Otherwise the area stays empty, so that no import works
// on an item the list no longer shows, but the click is kept: a press on
// "Importa articolo e aggiorna giacenza" then finds the item changed and
// says so.
void TfrmImportaMagazzino::lstRecordsClick()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    const QString line = lines().at(row);
    const qint64 number = recordOf(row);
    clearSelection();
    m_clickedLine = line;
    lblPosizione->setText(QString::number(number));
    ArchiveGuard::run(kWindowClass, QStringLiteral("lstRecordsClick"), [&] {
        RecordFile file(TSchedaArticolo::FileName, TSchedaArticolo::Size);
        const std::optional<QByteArray> record = ReadRecord(file, number);
        file.close();
        if (!record || !ListLines::SameLine(ItemLists::FinderLine(*record), line))
            return;
        for (const ListLines::ControlWrite &write :
             ItemPicker::SelectionArea(TSchedaArticolo::fromRecord(*record), number))
            findChild<QLabel *>(write.control)->setText(write.text);
    });
}

void TfrmImportaMagazzino::btnAggiornaClick()
{
    using Outcome = ItemPicker::Unload::Outcome;
    // A line found with "Trova" but never clicked names no item to unload.
    if (selectedRow() < 0 || m_clickedLine.isEmpty()) {
        Messages::warning(ItemPicker::kSelectItemWarning);
        return;
    }
    std::optional<ItemPicker::Unload> unload;
    bool gone = false;
    const QString key = Trim(lblMemory->text());
    // An archive that cannot be written is told in the error box, and the
    // picker stays open with no row filled.
    const bool done = ArchiveGuard::run(kWindowClass, QStringLiteral("btnAggiornaClick"), [&] {
        const qint64 number = ArchiveGuard::wholeNumber(lblPosizione->text());
        RecordFile file(TSchedaArticolo::FileName, TSchedaArticolo::Size);
        // The stock is read, checked and written under one lock, so an
        // unload of another copy of the program cannot come in between; the
        // record may be gone, when another copy put back a shorter archive.
        const auto unloadStored = [&](const QByteArray &stored) -> std::optional<QByteArray> {
            unload = ItemPicker::UnloadStock(stored, m_clickedLine, txtQuant->text());
            if (unload->outcome != Outcome::Unloaded)
                return std::nullopt;
            return unload->record;
        };
        gone = number < 1 || !file.updateIfPresent(number - 1, unloadStored);
        file.close();
    });
    if (!done)
        return;
    if (gone) {
        sayItemChanged(m_clickedLine, std::nullopt, ItemPicker::Import::Unloading);
        return;
    }
    if (unload && unload->outcome == Outcome::AboveStock) {
        Messages::warning(ItemPicker::kAboveStockWarning);
        return;
    }
    if (unload && unload->outcome == Outcome::LineChanged) {
        sayItemChanged(m_clickedLine, unload->item.Giacenza, ItemPicker::Import::Unloading);
        return;
    }
    if (unload && unload->outcome == Outcome::Unloaded) {
        lblGiacenza->setText(unload->item.Giacenza);
        lblValore->setText(unload->item.Valore);
        if (const auto row = ItemPicker::RowHandBack(key, unload->item))
            Forms::handBack(*row);
    }
    close();
}

void TfrmImportaMagazzino::btnNonAggiornareClick()
{
    const int row = selectedRow();
    if (row < 0) {
        Messages::warning(ItemPicker::kSelectItemWarning);
        return;
    }
    const QString line = lines().at(row);
    const qint64 number = recordOf(row);
    if (handBackSelected() != 0) {
        close();
        return;
    }
    // No record gives the line any more: the warning gives the stock stored
    // now in the line's own record, if the archive still has it.
    std::optional<QString> stock;
    ArchiveGuard::run(ArchiveFailureReport::Silent, [&] {
        RecordFile file(TSchedaArticolo::FileName, TSchedaArticolo::Size);
        if (const std::optional<QByteArray> record = ReadRecord(file, number))
            stock = TSchedaArticolo::fromRecord(*record).Giacenza;
        file.close();
    });
    sayItemChanged(line, stock, ItemPicker::Import::Plain);
}

void TfrmImportaMagazzino::sayItemChanged(QString line, const std::optional<QString> &storedStock,
                                          ItemPicker::Import import)
{
    // The search is made again, so that the lines show the items as they now
    // stand and the item is clicked afresh.
    clearSelection();
    btnCercaClick();
    Messages::warning(ItemPicker::ChangedItemWarning(ItemLists::FinderLineCode(line), storedStock, import));
}

void TfrmImportaMagazzino::btnValoreClick()
{
    const ItemCalculations::StockValueResult value =
        ItemCalculations::CalcolaValore({lblCosto->text(), lblGiacenza->text(), lblValore->text()});
    lblCosto->setText(value.fields.costo);
    lblGiacenza->setText(value.fields.giacenza);
    lblValore->setText(value.fields.valore);
}

void openItemPickerForRow(QWidget *editor, const QString &callerKey, const QString &quantity)
{
    Forms::showFresh<TfrmImportaMagazzino>(editor, [&](TfrmImportaMagazzino &picker) {
        picker.lblMemory->setText(callerKey);
        const QString rowQuantity = Trim(quantity);
        if (!rowQuantity.isEmpty())
            picker.txtQuant->setText(rowQuantity);
    });
}

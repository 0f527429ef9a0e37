#include "shared/ui/ExportWindow.h"

#include "shared/core/ProgramFolder.h"
#include "shared/ui/Banner.h"
#include "shared/ui/Forms.h"
#include "shared/ui/FixedWindow.h"
#include "shared/ui/Guida.h"
#include "shared/ui/HintLine.h"
#include "shared/ui/Messages.h"
#include "shared/ui/Opener.h"
#include "shared/ui/Pictures.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QShowEvent>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

// The grid's rows as the view shows them: column 0 the running number, then
// the exported columns, editable where the export allows it. The model holds
// the rows, so they live as long as the view that shows them.
class ExportGridModel : public QAbstractTableModel {
public:
    ExportGridModel(const std::vector<ExportColumn> &columns, QObject *parent)
        : QAbstractTableModel(parent), m_grid(int(columns.size())), m_columns(columns)
    {
    }

    const ExportGrid &grid() const { return m_grid; }

    void fill(const ExportTable &table)
    {
        beginResetModel();
        m_grid.fill(table);
        endResetModel();
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : m_grid.rowCount();
    }

    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : m_grid.columnCount() + 1;
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role == Qt::DisplayRole || role == Qt::EditRole) {
            return index.column() == 0 ? m_grid.number(index.row())
                                       : m_grid.cell(index.row(), index.column() - 1);
        }
        if (role == Qt::TextAlignmentRole && index.column() > 0
            && column(index).alignment == CellAlignment::Right)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }

    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
            return false;
        m_grid.setCell(index.row(), index.column() - 1, value.toString());
        emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
        return true;
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (index.column() > 0 && column(index).editable)
            flags |= Qt::ItemIsEditable;
        return flags;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        return section == 0 ? QStringLiteral("N.") : m_columns[std::size_t(section - 1)].gridHeader;
    }

private:
    const ExportColumn &column(const QModelIndex &index) const
    {
        return m_columns[std::size_t(index.column() - 1)];
    }

    ExportGrid m_grid;
    const std::vector<ExportColumn> m_columns;
};

namespace {

// Reading a large archive or writing its file takes a moment.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

constexpr int kRowHeight = 21;
constexpr int kNumberWidth = 60;
// The band's pictures, the spreadsheet beside the title and the commands.
constexpr int kPicture = 40;

}  // namespace

ExportWindow::ExportWindow(const ExportTable &table, const QString &caption, HelpTopic help,
                           QWidget *parent)
    : QDialog(parent), m_table(table), m_help(help)
{
    buildControls(caption);
}

ExportWindow::~ExportWindow() = default;

const ExportGrid &ExportWindow::grid() const
{
    return m_model->grid();
}

void ExportWindow::buildControls(const QString &caption)
{
    setWindowTitle(caption);
    // A window of fixed size with no title-bar buttons, closed with cmdEsci.
    FixedWindow::Apply(*this);
    setFixedSize(862, 560);

    m_model = new ExportGridModel(m_table.columns, this);
    m_grdRecords = new QTableView(this);
    m_grdRecords->setObjectName(QStringLiteral("grdRecords"));
    m_grdRecords->setAccessibleName(caption.trimmed());
    m_grdRecords->setModel(m_model);
    m_grdRecords->setAlternatingRowColors(true);
    m_grdRecords->verticalHeader()->hide();
    m_grdRecords->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grdRecords->verticalHeader()->setDefaultSectionSize(kRowHeight);
    m_grdRecords->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_grdRecords->setColumnWidth(0, kNumberWidth);
    for (std::size_t i = 0; i < m_table.columns.size(); ++i)
        m_grdRecords->setColumnWidth(int(i) + 1, m_table.columns[i].gridWidth);
    m_grdRecords->setEditTriggers(QAbstractItemView::DoubleClicked
                                  | QAbstractItemView::EditKeyPressed
                                  | QAbstractItemView::AnyKeyPressed);

    // The white band across the top: the logo, then the command pictures.
    QHBoxLayout *band = nullptr;
    m_commands = Banner::WhiteBand(QStringLiteral("panLogo"), band);
    m_commands->setParent(this);
    // Decoration only: the picture does nothing and says nothing.
    auto *sheet = new QLabel(m_commands);
    sheet->setObjectName(QStringLiteral("imgExcel"));
    sheet->setPixmap(Pictures::icon(QStringLiteral("foglio.svg")).pixmap(kPicture, kPicture));
    band->addWidget(sheet);
    QLabel *imgLogo = Banner::Title(QStringLiteral("ESPORTAZIONE IN EXCEL"), QColor(0x1D, 0x6F, 0x42));
    band->addWidget(imgLogo);
    band->addStretch();
    // The editors' own pictures of the same commands: the spreadsheet of
    // their Esporta, their Guida and their Esci.
    addCommand({"cmdEsporta", "Esporta", "Esporta in Microsoft Excel",
                "Esporta l'archivio in formato Microsoft Excel.", "esporta.svg"},
               &ExportWindow::cmdEsportaClick);
    addCommand({"cmdGuida", "Guida", "Guida", "Visualizza la pagina della guida sensibile al contesto.",
                "guida.svg"},
               &ExportWindow::cmdGuidaClick);
    addCommand({"cmdEsci", "Esci", "Esci", "Esci da questo ambiente di lavoro.", "esci.svg"},
               &ExportWindow::cmdEsciClick);

    m_panInfo = new QLabel(QStringLiteral("Esportazione archivio in Microsoft Excel."), this);
    m_panInfo->setObjectName(QStringLiteral("panInfo"));
    m_panInfo->setAutoFillBackground(true);
    m_panInfo->setStyleSheet(QStringLiteral(
        "QLabel { font-family: Tahoma; font-size: 12pt;"
        " padding: 2px 6px; }"));

    auto *window = new QVBoxLayout(this);
    window->addWidget(m_commands);
    window->addWidget(m_grdRecords, 1);
    window->addWidget(m_panInfo);

    HintLine::Table hints;
    for (QToolButton *command : m_commands->findChildren<QToolButton *>())
        hints.emplace_back(command->objectName(), command->toolTip());
    HintLine::install(this, m_panInfo, hints);
}

void ExportWindow::addCommand(const Command &config, void (ExportWindow::*handler)())
{
    auto *command = new QToolButton(m_commands);
    command->setObjectName(config.name);
    command->setText(config.text);
    command->setAccessibleName(config.accessibleName);
    command->setToolTip(config.hint);
    command->setIcon(Pictures::icon(config.picture));
    // A picture used as a button: what it does is its tooltip and its hint.
    command->setIconSize(QSize(kPicture, kPicture));
    command->setToolButtonStyle(Qt::ToolButtonIconOnly);
    command->setAutoRaise(true);
    // Taking the focus ends the typing in a grid cell, so the cell's text is
    // in the grid before the export writes it.
    command->setFocusPolicy(Qt::StrongFocus);
    connect(command, &QToolButton::clicked, this, handler);
    m_commands->layout()->addWidget(command);
}

QString ExportWindow::filePath() const
{
    return ProgramFolder::file(m_table.fileName);
}

void ExportWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Shown by the program, not brought back by the window manager.
    if (event->spontaneous())
        return;
    Forms::centreOnScreen(*this);
    FormShow();
}

void ExportWindow::FormShow()
{
    const WaitCursor wait;
    m_model->fill(m_table);
}

void ExportWindow::cmdEsportaClick()
{
    if (!Messages::confirm(ExportTexts::confirmExport()))
        return;
    bool written = false;
    {
        const WaitCursor wait;
        // A grid that misses part of its archive would pass for the whole
        // archive: it is not exported.
        written = grid().isComplete() && SpreadsheetWriter(m_table).writeFile(filePath(), grid());
    }
    if (!written) {
        Messages::notice(ExportTexts::failure());
        return;
    }
    if (Messages::confirm(ExportTexts::confirmOpen()))
        TMisc::Open(QLatin1Char('"') + filePath() + QLatin1Char('"'));
}

void ExportWindow::cmdGuidaClick()
{
    ShowHelp(this, m_help);
}

void ExportWindow::cmdEsciClick()
{
    close();
}

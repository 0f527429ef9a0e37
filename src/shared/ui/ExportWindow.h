#pragma once

#include "shared/core/HelpTexts.h"
#include "shared/core/SpreadsheetExport.h"

#include <QDialog>

class QLabel;
class QShowEvent;
class QTableView;
class ExportGridModel;

// The export window every archive shares: a white band across the top with
// the logo imgLogo, "ESPORTAZIONE IN EXCEL", and the command pictures
// cmdEsporta, cmdGuida and cmdEsci; the archive in the grid grdRecords
// (running number, then the exported columns); the hint line panInfo.
// It is created fresh by its editor, shown modally and freed. Showing it
// fills the grid; cmdEsporta writes the grid, as it then stands, into the
// export's file in the program folder and offers to open it.
//
// Each export window is this class given its table, caption and help topic.
class ExportWindow : public QDialog {
    Q_OBJECT

public:
    ExportWindow(const ExportTable &table, const QString &caption, HelpTopic help,
                 QWidget *parent = nullptr);
    ~ExportWindow() override;

    // The handlers, as the controls call them.
    void FormShow();
    void cmdEsportaClick();
    void cmdGuidaClick();
    void cmdEsciClick();

    const ExportGrid &grid() const;
    // The full path of the export's file.
    QString filePath() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildControls(const QString &caption);
    // A command picture: its name, its caption, what a screen reader says,
    // its hint, its picture (Pictures).
    struct Command {
        QString name;
        QString text;
        QString accessibleName;
        QString hint;
        QString picture;
    };
    void addCommand(const Command &command, void (ExportWindow::*handler)());

    ExportTable m_table;
    HelpTopic m_help;
    ExportGridModel *m_model = nullptr;
    QTableView *m_grdRecords = nullptr;
    QLabel *m_panInfo = nullptr;
    QWidget *m_commands = nullptr;  // the white band
};

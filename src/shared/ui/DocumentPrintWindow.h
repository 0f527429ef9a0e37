#pragma once

#include "shared/core/DocumentPageLayout.h"

#include <QDialog>
#include <QImage>
#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;

// What makes one print window of the work sheet and document printouts.
struct DocumentPrintSpec {
    QString windowClass;  // "TfrmStampaLav": the window's name and its copies rule
    QString caption;      // "Stampa Scheda di Lavoro"
    QString title;        // lblTitolo, "STAMPA SCHEDA DI LAVORO"
    int titleSize = 20;   // lblTitolo's size, in pixels
    QString editor;       // the global window printed from, "frmLavoro"
    // Draws one page from the editor's controls as they stand, with the logo.
    std::function<void(Canvas &, const PageLogo &, const ControlText &)> drawPage;
};

// The print window of the work sheet and of the quotes, invoices and
// receipts: fresh for each use, owned by its editor and centred on it. The
// user gives the number of copies and presses Stampa: the print dialog, then
// one upright page per copy, each a print job of its own, drawn from the
// editor's controls as they stand when Stampa is pressed, saved or not. The
// window closes after printing, or on Annulla; a cancelled print dialog
// leaves it open.
class TDocumentPrintWindow : public QDialog {
    Q_OBJECT

public:
    static constexpr QSize WindowSize{364, 287};

    // The handlers, as the controls call them. FormShow runs each time the
    // program shows the window.
    void FormShow();
    void btnStampaClick();
    void btnAnnullaClick();

    // The logo the pages print: Logo.bmp as FormShow found it, or the
    // built-in picture.
    const PageLogo &logo() const { return m_logo; }

    // Where the pages read the editor's controls. By default the text each
    // control of the editor shows (a check box: "Sì" or "No"), nothing for
    // a control that is not there.
    void setControlText(ControlText controlText) { m_controlText = std::move(controlText); }

    QLabel *lblTitolo = nullptr;
    QLabel *lblInfo01 = nullptr;
    QLabel *lblInfo02 = nullptr;
    QLabel *lblInfo03 = nullptr;
    QLabel *titCopie = nullptr;
    QLineEdit *txtCopie = nullptr;
    QPushButton *btnAnnulla = nullptr;
    QPushButton *btnStampa = nullptr;
    QLabel *imgLogo = nullptr;  // hidden: the logo to print
    QLabel *imgTemp = nullptr;  // hidden: the built-in picture

protected:
    TDocumentPrintWindow(const DocumentPrintSpec &window, QWidget *parent);

    void showEvent(QShowEvent *event) override;

private:
    void setLogo(const QImage &picture);

    DocumentPrintSpec m_spec;
    ControlText m_controlText;
    PageLogo m_logo;
};

#pragma once

#include "shared/core/Checkers.h"
#include "shared/ui/FieldBehaviour.h"

#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;
class QWidget;

// The checker buttons of the editors, and the one form their four checker
// windows share.
//
// Beside the tax code, VAT number, IBAN and card number fields of the
// editors sits a button that opens a checker: a fresh window, owned by the
// editor, pre-filled with the field's trimmed text, shown modally and freed.
// The checker only shows a verdict; it hands nothing back.
//
//     void TfrmAnagrafica::btnCodFiscClick() { OpenTaxCodeChecker(this, txtCodFisc->text()); }

// A tax-code button: a field holding digits only is a company's VAT number
// and opens the VAT-number checker; any other field, an empty one included,
// opens the tax-code checker.
void OpenTaxCodeChecker(QWidget *opener, const QString &fieldText);
void OpenVatNumberChecker(QWidget *opener, const QString &fieldText);
void OpenIbanChecker(QWidget *opener, const QString &fieldText);
void OpenCardChecker(QWidget *opener, const QString &fieldText);

// A checker window: a line of instructions, one field whose Enter leads to
// the check button, "Controlla" and "Chiudi". Controlla shows the verdict of
// the window's check on the field: a wrong length (or an empty card number)
// is a warning that keeps the window open with the field focused; a valid
// code is an information box and a wrong one a warning, after which the
// window closes. Fixed size, centred on the screen, no title-bar buttons.
class TCheckerWindow : public QDialog {
    Q_OBJECT

public:
    // The handlers, as the controls call them.
    void btnControllaClick();
    void btnChiudiClick();
    void FormShow();

    // Writes the opener's text into the field, as it is.
    void setFieldText(const QString &text);
    QLineEdit *field() const { return m_field; }

    QLabel *lblIstruzioni = nullptr;
    QPushButton *btnControlla = nullptr;
    QPushButton *btnChiudi = nullptr;

protected:
    // What makes one checker window: its names, its texts, its field and
    // its check.
    struct Form {
        QString objectName = {};    // "frmCodFisc"
        QString caption = {};
        QString instructions = {};
        // The field's name, accessible name, length, case rule and filter;
        // its Enter always leads to btnControlla, and it has no glow.
        FieldSpec field = {};
        std::function<Checkers::Verdict(const QString &fieldText)> check = {};
    };

    TCheckerWindow(const Form &form, QWidget *parent);

    void showEvent(QShowEvent *event) override;

private:
    QLineEdit *m_field = nullptr;
    std::function<Checkers::Verdict(const QString &)> m_check;
};

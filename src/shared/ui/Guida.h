#pragma once

#include "shared/core/HelpTexts.h"

#include <QDialog>
#include <QString>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;
class TLinkLabel;

// Opens a fresh help window owned by the opener, writes the title into its
// label and the text into its read-only memo, shows it modally and frees it
// when it closes.
void ShowHelp(QWidget *opener, const QString &title, const QString &text);

// The same with the title and text of one of the program's help topics.
void ShowHelp(QWidget *opener, HelpTopic topic);

// The help window: a title, a long text the user reads but cannot change,
// and a link that opens the printed user guide Guida.pdf from the program's
// folder. It is created fresh for each use (ShowHelp) and hands nothing back.
class TfrmGuida : public QDialog {
    Q_OBJECT

public:
    explicit TfrmGuida(QWidget *parent = nullptr);

    // Writes the title and the text; paragraphs may be separated by "\r\n"
    // line breaks, as the help texts are.
    void setHelp(const QString &title, const QString &text);

    // The handlers, as the controls call them. The PDF picture shares the
    // link's.
    void lnkWebClick();
    void btnChiudiClick();

    // The target handed to the desktop: the guide's path in double quotes.
    static QString guideTarget();

    QLabel *imgProdotto = nullptr;
    QLabel *lblTitolo = nullptr;
    QPlainTextEdit *txtGuida = nullptr;
    QLabel *imgPDF = nullptr;
    TLinkLabel *lnkWeb = nullptr;
    QPushButton *btnChiudi = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
};

/*
 * Builds the fixed-size help dialog and fills it for ShowHelp. The constructor puts up a product
 * picture, a crimson title, a read-only wrapping memo, and a bottom row with the PDF picture, a
 * link and a close button. ShowHelp passes the title and text to setHelp on a dialog made fresh by
 * Forms::showFresh. Clicking either the link or its picture reaches lnkWebClick, which passes the
 * quoted path of Guida.pdf to TMisc::Open.
 */
#include "shared/ui/Guida.h"

#include "shared/core/ProgramFolder.h"
#include "shared/ui/FixedWindow.h"
#include "shared/ui/Forms.h"
#include "shared/ui/LinkLabel.h"
#include "shared/ui/Messages.h"
#include "shared/ui/Opener.h"
#include "shared/ui/WindowFont.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The window's pictures are compiled into the library; a static library has
// to register them itself before the first use.
static void RegisterGuidaPictures()
{
    // The static local is set up only on the first call, so the resource is registered once
    // however many help windows are opened.
    static const bool registered = [] {
        Q_INIT_RESOURCE(Guida);
        return true;
    }();
    Q_UNUSED(registered);
}

namespace {

constexpr QSize kWindowSize(676, 598);

const QColor kCrimson(0xDC, 0x14, 0x3C);

QFont TitleFont()
{
    return WindowFont({u"Arial"_s, u"Liberation Sans"_s}, 16, true);
}

QFont MemoFont()
{
    return VerdanaFont(12, true);
}

}  // namespace

TfrmGuida::TfrmGuida(QWidget *parent)
    : QDialog(parent)
{
    // RegisterGuidaPictures has to run before PictureLabel reads the ":/guida" resources;
    // otherwise the renderer is invalid and the picture labels stay blank.
    FixedWindow::Apply(*this);
    RegisterGuidaPictures();
    setObjectName(u"frmGuida"_s);
    setWindowTitle(u" Guida all'utilizzo del software"_s);
    setFixedSize(kWindowSize);

    imgProdotto = PictureLabel(u"imgProdotto"_s, u":/guida/prodotto.svg"_s, QSize(640, 84), this);
    imgProdotto->setAccessibleName(u"Tecnodesk"_s);

    lblTitolo = new QLabel(this);
    lblTitolo->setObjectName(u"lblTitolo"_s);
    lblTitolo->setFont(TitleFont());
    QPalette titlePalette = lblTitolo->palette();
    titlePalette.setColor(QPalette::WindowText, kCrimson);
    lblTitolo->setPalette(titlePalette);

    txtGuida = new QPlainTextEdit(this);
    txtGuida->setObjectName(u"txtGuida"_s);
    txtGuida->setReadOnly(true);
    txtGuida->setFont(MemoFont());
    txtGuida->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtGuida->setWordWrapMode(QTextOption::WordWrap);
    txtGuida->setAccessibleName(u"Guida"_s);
    lblTitolo->setBuddy(txtGuida);

    const QString linkText = u"Visualizza guida in formato PDF"_s;
    imgPDF = PictureLabel(u"imgPDF"_s, u":/guida/pdf.svg"_s, QSize(32, 32), this);
    // The link text is also its "does" string, which becomes the tooltip and accessible name of
    // the link and, through addPicture, of the PDF picture.
    lnkWeb = new TLinkLabel(u"lnkWeb"_s, linkText, linkText, this);
    lnkWeb->addPicture(imgPDF);
    connect(lnkWeb, &TLinkLabel::clicked, this, &TfrmGuida::lnkWebClick);

    btnChiudi = new QPushButton(u"Chiudi"_s, this);
    btnChiudi->setObjectName(u"btnChiudi"_s);
    btnChiudi->setAutoDefault(false);
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmGuida::btnChiudiClick);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(imgPDF);
    bottom->addSpacing(6);
    bottom->addWidget(lnkWeb);
    bottom->addStretch();
    bottom->addWidget(btnChiudi);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 14, 18, 14);
    layout->setSpacing(10);
    layout->addWidget(imgProdotto, 0, Qt::AlignHCenter);
    layout->addWidget(lblTitolo);
    layout->addWidget(txtGuida, 1);
    layout->addLayout(bottom);

    btnChiudi->setFocus();
}

void TfrmGuida::setHelp(const QString &title, const QString &text)
{
    lblTitolo->setText(title);
    // The memo breaks lines as the message boxes do: each "\r\n" pair of a
    // help text is one line break.
    txtGuida->setPlainText(Messages::displayText(text));
}

QString TfrmGuida::guideTarget()
{
    // For example, a guide at /opt/app/Guida.pdf comes back as "/opt/app/Guida.pdf", quotes
    // included.
    return u'"' + ProgramFolder::file(u"Guida.pdf"_s) + u'"';
}

void TfrmGuida::lnkWebClick()
{
    TMisc::Open(guideTarget());
}

void TfrmGuida::btnChiudiClick()
{
    close();
}

void TfrmGuida::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Each showing fixes the size again and centres the dialog after the base handling. The memo's
    // cursor goes back to the start, so a long text opens at its top.
    setFixedSize(kWindowSize);
    Forms::centreOnScreen(*this);
    txtGuida->moveCursor(QTextCursor::Start);
}

void ShowHelp(QWidget *opener, const QString &title, const QString &text)
{
    Forms::showFresh<TfrmGuida>(opener, [&](TfrmGuida &help) { help.setHelp(title, text); });
}

void ShowHelp(QWidget *opener, HelpTopic topic)
{
    ShowHelp(opener, HelpTitle(topic), HelpText(topic));
}

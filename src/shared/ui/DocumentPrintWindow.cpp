#include "shared/ui/DocumentPrintWindow.h"

#include "shared/core/ListPrintLayout.h"
#include "shared/core/TextFunctions.h"
#include "shared/ui/Accessibility.h"
#include "shared/ui/ApplyDialog.h"
#include "shared/ui/CardPrint.h"
#include "shared/ui/FieldBehaviour.h"
#include "shared/ui/Forms.h"
#include "shared/ui/Logo.h"
#include "shared/ui/Messages.h"
#include "shared/ui/PrintService.h"
#include "shared/ui/RecordEditor.h"
#include "shared/ui/WindowFont.h"

#include <QBuffer>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QLabel *Line(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

// A picture the window holds for printing and never shows.
QLabel *HiddenPicture(const QString &name, QWidget *parent)
{
    QLabel *picture = Accessibility::MemoryLabel(parent, name);
    picture->setFixedSize(TfrmLogo::AdvisedSize);
    return picture;
}

// The picture as the page gets it: lossless bytes and the size in pixels.
PageLogo LogoOf(const QImage &picture)
{
    PageLogo logo;
    QBuffer buffer(&logo.encoded);
    buffer.open(QIODevice::WriteOnly);
    if (picture.isNull() || !picture.save(&buffer, "PNG"))
        return {};
    logo.pixels = picture.size();
    return logo;
}

}  // namespace

TDocumentPrintWindow::TDocumentPrintWindow(const DocumentPrintSpec &window, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_spec(window)
{
    setObjectName(window.windowClass.mid(1));  // "frmStampaLav"
    setWindowTitle(window.caption);
    setFixedSize(WindowSize);

    const QString editor = window.editor;
    m_controlText = [editor](const QString &name) {
        return RecordEditor::textOf(Forms::control(editor, name));
    };

    lblTitolo = Line(u"lblTitolo"_s, window.title, this);
    lblTitolo->setFont(VerdanaFont(window.titleSize, true));
    QPalette brown = lblTitolo->palette();
    brown.setColor(QPalette::WindowText, QColor(0xA5, 0x2A, 0x2A));
    lblTitolo->setPalette(brown);
    lblTitolo->setAlignment(Qt::AlignCenter);

    lblInfo01 = Line(u"lblInfo01"_s, u"Indicare il numero di copie nel"_s, this);
    lblInfo02 = Line(u"lblInfo02"_s, u"campo sottostante e premere il"_s, this);
    lblInfo03 = Line(u"lblInfo03"_s, u"il pulsante Stampa."_s, this);
    titCopie = Line(u"titCopie"_s, u"Copie da stampare:"_s, this);
    txtCopie = new QLineEdit(u"1"_s, this);
    txtCopie->setObjectName(u"txtCopie"_s);
    txtCopie->setFixedWidth(70);  // the five digits of a count
    titCopie->setBuddy(txtCopie);
    btnAnnulla = DialogButton(u"btnAnnulla"_s, u"Annulla"_s, this);
    btnStampa = DialogButton(u"btnStampa"_s, u"Stampa"_s, this);
    imgLogo = HiddenPicture(u"imgLogo"_s, this);
    imgTemp = HiddenPicture(u"imgTemp"_s, this);
    imgTemp->setPixmap(QPixmap::fromImage(TfrmLogo::defaultPicture()));

    // Enter in the copies field only moves on to Stampa; Enter on a button
    // with the focus presses it, as a person pressing Enter twice expects.
    for (QPushButton *button : {btnAnnulla, btnStampa})
        button->setAutoDefault(true);
    btnStampa->setDefault(true);
    connect(btnStampa, &QPushButton::clicked, this, &TDocumentPrintWindow::btnStampaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TDocumentPrintWindow::btnAnnullaClick);

    auto *copies = new QHBoxLayout;
    copies->addStretch();
    copies->addWidget(titCopie);
    copies->addWidget(txtCopie);
    copies->addStretch();

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnAnnulla);
    buttons->addWidget(btnStampa);
    buttons->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addWidget(lblTitolo);
    layout->addSpacing(8);
    for (QLabel *info : {lblInfo01, lblInfo02, lblInfo03}) {
        info->setAlignment(Qt::AlignHCenter);
        layout->addWidget(info);
    }
    layout->addStretch();
    layout->addLayout(copies);
    layout->addStretch();
    layout->addLayout(buttons);

    // A whole number of copies, cut to 5; Enter goes to Stampa; on leaving,
    // a whole number with "1" for a blank or a text that is no number.
    FieldBehaviour::install(this, window.windowClass,
                            {{.name = u"txtCopie"_s,
                              .label = u"Copie da stampare:"_s,
                              .next = u"btnStampa"_s,
                              .length = 5,
                              .filter = KeyFilter::WholeNumber,
                              .clearingLimit = 15}});
}

void TDocumentPrintWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

// A Logo.bmp that is missing or cannot be read gives the built-in picture,
// without a word.
void TDocumentPrintWindow::FormShow()
{
    setLogo(TfrmLogo::storedOrDefault());
    // The count is typed over the "1", not after it: "2" asks for two
    // copies, not twelve.
    txtCopie->setFocus();
    txtCopie->selectAll();
}

void TDocumentPrintWindow::setLogo(const QImage &picture)
{
    imgLogo->setPixmap(QPixmap::fromImage(picture));
    m_logo = LogoOf(picture);
}

void TDocumentPrintWindow::btnStampaClick()
{
    const int copies = PrintLayout::CopiesFromAnswer(Trim(txtCopie->text()));
    // The dialog's own count is not used: every copy is a job of its own,
    // each of one copy, so the printer's count would multiply them.
    if (!PrintService::printDialog(this, copies))
        return;
    const bool printed = PrintService::print(copies, PageOrientation::Portrait, [this](Canvas &canvas) {
        m_spec.drawPage(canvas, m_logo, m_controlText);
    });
    // The window's closing would otherwise tell the user the pages are on
    // their way.
    if (!printed)
        Messages::warning(CardPrint::PrintFailed);
    close();
}

void TDocumentPrintWindow::btnAnnullaClick()
{
    close();
}

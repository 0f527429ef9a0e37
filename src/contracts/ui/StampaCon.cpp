/*
 * Builds the fixed dialog that exports the contract shown in the contract editor into an RTF
 * document and offers to open it. The constructor places panels, pictures, instruction lines and
 * two buttons at fixed pixel positions in a 377 by 292 window. showEvent centres the dialog over
 * the editor when the program shows it and gives focus to Annulla. The export reads each field
 * through EditorText, which asks the editor's controls by name, so unsaved edits are written too.
 * Two questions bracket the write: one before creating the document and one before opening it.
 */
#include "contracts/ui/StampaCon.h"

#include "contracts/core/ContractDocument.h"
#include "contracts/ui/ContractPictures.h"
#include "shared/ui/FixedWindow.h"
#include "shared/ui/Forms.h"
#include "shared/ui/LinkLabel.h"
#include "shared/ui/Messages.h"
#include "shared/ui/Opener.h"
#include "shared/ui/RecordEditor.h"
#include "shared/ui/WindowFont.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

using namespace Qt::StringLiterals;

namespace {

// Every shape and button below is placed inside this size; the buttons end at y 272, leaving 20
// pixels under them.
constexpr QSize kWindowSize(377, 292);

// A shape of the window: a plain rectangle of one colour.
void AddShape(QWidget *window, const QString &name, const QRect &place, const QString &colour)
{
    // The window owns the frame as its Qt parent, so nothing here deletes it.
    auto *shape = new QFrame(window);
    shape->setObjectName(name);
    shape->setGeometry(place);
    shape->setStyleSheet(u"QFrame#%1 { background-color: %2; border: none; }"_s.arg(name, colour));
}

// The three lines of instructions at x, from y on, 20 pixels apart.
void AddLines(QWidget *window, const QStringList &names, const QStringList &lines, int x, int y)
{
    // names and lines are walked by the same index, so names must hold at least as many entries as
    // lines.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        auto *label = new QLabel(lines[i], window);
        label->setObjectName(names[i]);
        label->setFont(VerdanaFont(12));
        // The label is sized to its text before it is moved, because it gets no fixed width. For
        // example, the third line at y 74 lands on y 114.
        label->adjustSize();
        label->move(x, y + int(i) * 20);
    }
}

QPushButton *AddButton(QWidget *window, const QString &name, const QString &text, const QRect &place)
{
    auto *button = new QPushButton(text, window);
    button->setObjectName(name);
    button->setFont(VerdanaFont(12));
    button->setGeometry(place);
    button->setCursor(Qt::PointingHandCursor);
    // With auto-default off, focus alone never makes this the button that Enter presses.
    button->setAutoDefault(false);
    return button;
}

// The current text of a control of the contract editor, saved or not.
QString EditorText(const QString &control)
{
    // The editor is looked up by object name; if the editor or the control is absent, the field
    // reads as empty.
    const QWidget *field = Forms::control(u"frmContratti", control);
    return field ? RecordEditor::textOf(field) : QString();
}

}  // namespace

TfrmStampaCon::TfrmStampaCon(QWidget *parent) : QDialog(parent)
{
    // This is called before any picture of the window is built.
    RegisterContractPictures();
    FixedWindow::Apply(*this);
    setObjectName(u"frmStampaCon"_s);
    setWindowTitle(u"Esporta e stampa Contratto di Assistenza"_s);
    setFixedSize(kWindowSize);
    setStyleSheet(u"QDialog#frmStampaCon { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                  "stop:0 #4682B4, stop:1 #FFFFFF); }"_s);

    // The white panel is created first, so the pictures and labels created after it are stacked
    // above it.
    AddShape(this, u"shpSfondo"_s, QRect(18, 18, 340, 215), u"#FFFFFF"_s);
    // Decoration only: the pictures do nothing and say nothing.
    PictureLabel(u"imgEsporta01"_s, u":/contratti/documento.svg"_s, QSize(103, 104), this)->move(30, 30);
    PictureLabel(u"imgEsporta02"_s, u":/contratti/intestazione.svg"_s, QSize(189, 32), this)->move(142, 34);
    PictureLabel(u"imgEsporta03"_s, u":/contratti/stampante.svg"_s, QSize(62, 95), this)->move(288, 127);
    AddLines(this, {u"lblInfo02"_s, u"lblInfo01"_s, u"lblInfo03"_s},
             {u"Fare clic sul pulsante in calce"_s, u"per esportare il documento"_s, u"in formato RTF."_s}, 142, 74);
    // A grey bar between the two groups of instructions, below the lines at y 74, 94 and 114.
    AddShape(this, u"shpSepara"_s, QRect(34, 144, 247, 4), u"#708090"_s);
    AddLines(this, {u"lblInfo04"_s, u"lblInfo05"_s, u"lblInfo06"_s},
             {u"Il testo del documento potrà quindi"_s, u"essere personalizzato prima di"_s,
              u"procedere alla stampa su carta."_s},
             34, 158);

    btnAnnulla = AddButton(this, u"btnAnnulla"_s, u"Annulla"_s, QRect(18, 244, 145, 28));
    btnStampa = AddButton(this, u"btnStampa"_s, u"Esporta e stampa"_s, QRect(214, 244, 145, 28));
    setTabOrder(btnAnnulla, btnStampa);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmStampaCon::btnAnnullaClick);
    connect(btnStampa, &QPushButton::clicked, this, &TfrmStampaCon::btnStampaClick);
}

void TfrmStampaCon::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for example when the dialog is restored
    // after minimising. Only a show by the program recentres the dialog, so a dialog the user has
    // moved stays where it is.
    if (event->spontaneous())
        return;
    // Over the middle of the contract editor.
    if (const QWidget *editor = parentWidget() ? parentWidget()->window() : nullptr) {
        QRect place = frameGeometry();
        // The frame geometry is centred rather than the client area, so the title bar counts in
        // the size.
        place.moveCenter(editor->frameGeometry().center());
        move(place.topLeft());
    }
    btnAnnulla->setFocus();
}

void TfrmStampaCon::btnStampaClick()
{
    // Declining the first question leaves the document and the dialog as they were.
    if (!Messages::confirm(ContractDocument::kConfirmCreate))
        return;
    // The fields as they are at this moment; a document that cannot be
    // written leaves the previous one as it was.
    if (!ContractDocument::Save(ContractDocument::Bytes(ContractDocument::ValuesOf(&EditorText)))) {
        Messages::notice(ContractDocument::kFailure);
        return;
    }
    // Declining here returns before close(): the document is already written and the dialog stays
    // open.
    if (!Messages::confirm(ContractDocument::kConfirmOpen))
        return;
    TMisc::Open(u'"' + ContractDocument::Path() + u'"');
    close();
}

void TfrmStampaCon::btnAnnullaClick()
{
    close();
}

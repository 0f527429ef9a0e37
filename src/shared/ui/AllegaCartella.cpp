#include "shared/ui/AllegaCartella.h"

#include "shared/core/TextFunctions.h"
#include "shared/ui/FilePicker.h"
#include "shared/ui/Forms.h"
#include "shared/ui/Pictures.h"
#include "shared/ui/Opener.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using CallerKeys::RowControl;

namespace {

const QString kPickerTitle = u"Selezionare il file da allegare:"_s;
const QString kPickerFilter = u"Tutti i file (*.*)"_s;

// "1°", "2°", "3°" for the rows 0 to 2.
QString Ordinal(int row)
{
    return QString::number(row + 1) + u'°';
}

QLabel *TextLine(const QString &text, QWidget *parent)
{
    return new QLabel(text, parent);
}

QLineEdit *Field(const QString &name, const QString &label, QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setAccessibleName(label);
    return field;
}

}  // namespace

TfrmAllegaCartella::TfrmAllegaCartella(QWidget *parent)
    : TCallerKeyDialog(u"frmAllegaCartella"_s, parent)
{
    setWindowTitle(u" Allega file"_s);

    auto *grid = new QGridLayout;
    grid->setColumnMinimumWidth(1, 360);
    for (int row = 0; row < Rows; ++row)
        addRow(grid, row);

    QVBoxLayout *layout = content();
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addWidget(TextLine(
        u"Selezionare i file da allegare alla scheda corrente servendosi del pulsante Sfoglia."_s, this));
    layout->addWidget(TextLine(
        u"Quindi fare clic su Applica e chiudi e poi sul pulsante Salva per salvare le modifiche."_s, this));
    layout->addWidget(TextLine(u"Per aprire un file è sufficiente premere il pulsante Apri."_s, this));
}

void TfrmAllegaCartella::addRow(QGridLayout *grid, int row)
{
    const QString pathLabel = u"Percorso "_s + Ordinal(row) + u" file allegato:"_s;
    const QString descLabel = u"Descrizione "_s + Ordinal(row) + u" file allegato:"_s;

    // The path is chosen, never typed: read-only, in grey.
    QLineEdit *path = txtFile[row] = Field(RowControl(u"txtFile"_s, row), pathLabel, this);
    path->setReadOnly(true);
    QPalette grey = path->palette();
    grey.setColor(QPalette::Text, Qt::gray);
    path->setPalette(grey);
    txtDesc[row] = Field(RowControl(u"txtDesc"_s, row), descLabel, this);

    btnSfoglia[row] = DialogButton(RowControl(u"btnSfoglia"_s, row), u"Sfoglia..."_s, this);
    btnApri[row] = DialogButton(RowControl(u"btnApri"_s, row), u"Apri"_s, this);
    btnApri[row]->setEnabled(false);
    imgCancella[row] = Pictures::button(RowControl(u"imgCancella"_s, row), u"cancella.svg"_s,
                                        u"Togli il "_s + Ordinal(row) + u" file allegato"_s, 24);

    connect(path, &QLineEdit::textChanged, this, [this, row] { txtFileChange(row); });
    connect(btnSfoglia[row], &QPushButton::clicked, this, [this, row] { btnSfogliaClick(row); });
    connect(btnApri[row], &QPushButton::clicked, this, [this, row] { btnApriClick(row); });
    connect(imgCancella[row], &QPushButton::clicked, this, [this, row] { imgCancellaClick(row); });

    auto *pathCaption = new QLabel(pathLabel, this);
    pathCaption->setBuddy(path);
    auto *descCaption = new QLabel(descLabel, this);
    descCaption->setBuddy(txtDesc[row]);

    const int line = row * 2;
    grid->addWidget(pathCaption, line, 0);
    grid->addWidget(path, line, 1);
    grid->addWidget(btnSfoglia[row], line, 2);
    grid->addWidget(btnApri[row], line, 3);
    grid->addWidget(imgCancella[row], line, 4);
    grid->addWidget(descCaption, line + 1, 0);
    grid->addWidget(txtDesc[row], line + 1, 1);
}

void TfrmAllegaCartella::showFor(QWidget *opener, const QString &key, const CallerKeys::Attachments &current)
{
    showFresh<TfrmAllegaCartella>(opener, key, [&](TfrmAllegaCartella &dialog) {
        for (int row = 0; row < Rows; ++row) {
            dialog.txtFile[row]->setText(Trim(current[row].path));
            dialog.txtDesc[row]->setText(Trim(current[row].description));
        }
    });
}

CallerKeys::Attachments TfrmAllegaCartella::attachments() const
{
    CallerKeys::Attachments values;
    for (int row = 0; row < Rows; ++row)
        values[row] = {txtFile[row]->text(), txtDesc[row]->text()};
    return values;
}

void TfrmAllegaCartella::FormShow()
{
    Forms::centreOnScreen(*this);
}

void TfrmAllegaCartella::btnSfogliaClick(int row)
{
    if (const std::optional<QString> chosen = FilePicker::openFile(this, kPickerTitle, kPickerFilter))
        txtFile[row]->setText(*chosen);
}

void TfrmAllegaCartella::btnApriClick(int row)
{
    TMisc::Open(u'"' + Trim(txtFile[row]->text()) + u'"');
}

void TfrmAllegaCartella::imgCancellaClick(int row)
{
    txtFile[row]->clear();
}

void TfrmAllegaCartella::txtFileChange(int row)
{
    btnApri[row]->setEnabled(!Trim(txtFile[row]->text()).isEmpty());
}

void TfrmAllegaCartella::btnApplicaClick()
{
    handBackAndClose(CallerKeys::AttachmentsHandBack(callerKey(), attachments()));
}

/*
 * Builds the header of a document editor (issuer, customer, number and terms) and the notes line,
 * and supplies the control factories the row pages also use. Every control gets an object name,
 * and the editor and its field table find controls by those names, so the names here must match
 * the ones in DocumentHeaderFields. Picture only stores a picture's name in a property;
 * ShowPictures loads the icons later, in one pass. buildHeader lays out three framed columns with
 * two shared helpers, one for labelled lines and one for postcode, town and province.
 */
#include "documents/ui/DocumentEditor.h"
#include "documents/ui/DocumentEditorWidgets.h"

#include "shared/core/Province.h"
#include "shared/ui/FieldWidth.h"
#include "shared/ui/Pictures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVariant>

#include <algorithm>

// The header panel of a document editor: the issuer, the customer, the
// document's number, date and terms, and the notes line; their fields'
// table and the factories of the controls.

using namespace Qt::StringLiterals;
using namespace DocumentEditorWidgets;

// With a buddy, the label's mnemonic moves focus to the field. The customer's title is made
// without one because its field does not exist yet; it is linked afterwards.
QLabel *DocumentEditorWidgets::Caption(const QString &text, QWidget *buddy)
{
    auto *label = new QLabel(text);
    if (buddy)
        label->setBuddy(buddy);
    return label;
}

namespace {

// The property of a picture made by Picture that names its picture until
// the editor shows it.
constexpr char kComingPicture[] = "comingPicture";

}  // namespace

// The button starts with no icon. The picture's file name waits in kComingPicture until
// ShowPictures loads it.
QPushButton *DocumentEditorWidgets::Picture(const QString &name, const QString &picture, const QString &text)
{
    QPushButton *button = Pictures::button(name, QString(), text, 20);
    button->setProperty(kComingPicture, picture);
    return button;
}

// findChildren searches all descendants. Buttons without the property hold an invalid QVariant and
// are skipped. Clearing the property after loading means a repeated call skips buttons already
// done.
void DocumentEditorWidgets::ShowPictures(QWidget &editor)
{
    for (QPushButton *button : editor.findChildren<QPushButton *>()) {
        const QVariant picture = button->property(kComingPicture);
        if (!picture.isValid())
            continue;
        button->setIcon(Pictures::icon(picture.toString()));
        button->setProperty(kComingPicture, QVariant());
    }
}

// With auto-default off, the button does not become the one Return presses just because it has
// focus.
QPushButton *DocumentEditorWidgets::Button(const QString &name, const QString &caption)
{
    auto *button = new QPushButton(caption);
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->setAccessibleName(caption);
    // Taken by a click (so the field left runs its exit rule first), not by
    // Tab: the Tab order is the fields'.
    button->setFocusPolicy(Qt::ClickFocus);
    return button;
}

// Only the object name is set here. The field's length, case and key rules are not applied by this
// factory.
QLineEdit *DocumentEditorWidgets::Edit(const QString &name)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(name);
    return edit;
}

// One horizontal line with kApart spacing, shared by field lines and button rows.
QHBoxLayout *DocumentEditorWidgets::Line()
{
    auto *line = new QHBoxLayout;
    line->setSpacing(kApart);
    return line;
}

namespace {

// NoInsert keeps typed text out of the code list. Index -1 plus an empty edit text make a new card
// start blank instead of on the first province code. The minimum contents length keeps the box
// about three characters wide.
QComboBox *ProvinceEdit(const QString &name)
{
    auto *combo = new QComboBox;
    combo->setObjectName(name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems(ProvinceCodes());
    combo->setCurrentIndex(-1);
    combo->setEditText(QString());
    combo->setMinimumContentsLength(3);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return combo;
}

}  // namespace

// The number field's label comes from the kind, so it matches the title buildHeader shows over the
// same field.
std::vector<FieldSpec> DocumentHeaderFields(TTipoDocumento kind)
{
    struct Row {
        const char *name;
        QString label;
        int length;
        const char *next;
    };
    // The length column caps each field, for example 2 for a province, 11 for a VAT number, 16 for
    // a tax code and 250 for the notes. The next column closes a ring: txtNote leads back to
    // txtDitta, and txtPercIva, which sits outside the ring, leads to txtNote.
    const Row rows[] = {
        {"txtDitta", u"Ditta emittente:"_s, 50, "txtViaDitta"},
        {"txtViaDitta", u"Via e numero civico:"_s, 50, "txtCapDitta"},
        {"txtCapDitta", u"CAP:"_s, 12, "txtCittaDitta"},
        {"txtCittaDitta", u"Città:"_s, 50, "txtProvDitta"},
        {"txtProvDitta", u"Prov."_s, 2, "txtIvaDitta"},
        {"txtIvaDitta", u"Partita IVA:"_s, 11, "txtCodFiscDitta"},
        {"txtCodFiscDitta", u"Codice fiscale:"_s, 16, "txtLibero01"},
        {"txtLibero01", u"Campo libero 1:"_s, 50, "txtLibero02"},
        {"txtLibero02", u"Campo libero 2:"_s, 50, "txtCliente"},
        {"txtCliente", u"Cognome e nome o ragione sociale Cliente:"_s, 50, "txtViaCliente"},
        {"txtViaCliente", u"Via e numero civico:"_s, 50, "txtCapCliente"},
        {"txtCapCliente", u"CAP:"_s, 12, "txtCittaCliente"},
        {"txtCittaCliente", u"Città:"_s, 50, "txtProvCliente"},
        {"txtProvCliente", u"Prov."_s, 2, "txtIvaCliente"},
        {"txtIvaCliente", u"Partita IVA:"_s, 11, "txtCodFiscCliente"},
        {"txtCodFiscCliente", u"Codice fiscale:"_s, 16, "txtRiferimenti"},
        {"txtRiferimenti", u"Riferimenti:"_s, 50, "txtNumFatt"},
        {"txtNumFatt", KindValues(kind).numberLabel, 30, "txtData"},
        {"txtData", u"Data emissione:"_s, 20, "txtPagamento"},
        {"txtPagamento", u"Pagamento:"_s, 50, "txtBanca"},
        {"txtBanca", u"Banca d'appoggio:"_s, 50, "txtIban"},
        {"txtIban", u"IBAN:"_s, 50, "txtNote"},
        {"txtNote", u"NOTE:"_s, 250, "txtDitta"},
        {"txtPercIva", u"IVA:"_s, 10, "txtNote"},
    };
    std::vector<FieldSpec> fields;
    for (const Row &row : rows) {
        FieldSpec field;
        field.name = QString::fromLatin1(row.name);
        field.label = row.label;
        field.length = row.length;
        field.next = QString::fromLatin1(row.next);
        // Rules are chosen by name. Both txtProv fields become uppercase and also uppercase on
        // exit. The txtCodFisc fields and txtIban are uppercase only. txtIvaDitta and
        // txtIvaCliente take digits only. txtPercIva takes digits and the comma, with a clearing
        // limit equal to its length of 10. txtPercIva does not start with "txtIva", so its branch
        // is reached.
        if (field.name.startsWith(u"txtProv")) {
            field.caseRule = CaseRule::Upper;
            field.upperOnExit = true;
        } else if (field.name.startsWith(u"txtCodFisc") || field.name == u"txtIban") {
            field.caseRule = CaseRule::Upper;
        } else if (field.name.startsWith(u"txtIva")) {
            field.filter = KeyFilter::Digits;
        } else if (field.name == u"txtPercIva") {
            field.filter = KeyFilter::DigitsAndComma;
            field.clearingLimit = row.length;
        }
        fields.push_back(field);
    }
    return fields;
}

// The three frames sit side by side with stretch 4, 4 and 3. The issuer and customer panels use
// the same helpers, and the suffixes Ditta and Cliente produce names such as txtCapDitta and
// txtCapCliente.
QWidget *TDocumentEditor::buildHeader()
{
    auto *header = new QWidget;
    auto *columns = new QHBoxLayout(header);
    columns->setContentsMargins(0, 0, 0, 0);

    const auto frame = [](const QString &name) {
        auto *panel = new QFrame;
        panel->setObjectName(name);
        panel->setFrameShape(QFrame::StyledPanel);
        auto *grid = new QGridLayout(panel);
        grid->setHorizontalSpacing(kApart);
        grid->setVerticalSpacing(kUnderTitle);
        grid->setColumnStretch(3, 1);
        return std::pair{panel, grid};
    };
    // A labelled field across the line, with the buttons after it. A field
    // that would leave the panel too wide on a 1024 x 768 screen beside the
    // labels has its label above it and takes the panel's whole width: the
    // tax code at its widest, and the street beside its long label.
    enum class Label { Beside, Above };
    // Beside puts the caption in column 0 and the field line across columns 1 to 5, using one grid
    // row. Above uses two grid rows, each spanning all six columns. So from row 0, Beside leaves
    // row at 1 and Above leaves it at 2.
    const auto line = [](QGridLayout *grid, int &row, const QString &label, QWidget *field,
                         std::initializer_list<QWidget *> after = {}, Label place = Label::Beside) {
        QHBoxLayout *box = Line();
        box->addWidget(field, 1);
        for (QWidget *w : after)
            box->addWidget(w);
        if (place == Label::Above) {
            grid->addWidget(Caption(label, field), row++, 0, 1, 6);
            grid->addLayout(box, row++, 0, 1, 6);
            return;
        }
        grid->addWidget(Caption(label, field), row, 0);
        grid->addLayout(box, row++, 1, 1, 5);
    };
    // Postcode and town on one line, the province under them.
    const auto place = [](QGridLayout *grid, int &row, const QString &suffix) {
        QLineEdit *cap = Edit(u"txtCap"_s + suffix);
        // The postcode is as wide as its five figures: the town takes the
        // rest of the line.
        FieldWidth::FitWhole(cap, FieldWidth::Postcode);
        QLineEdit *citta = Edit(u"txtCitta"_s + suffix);
        QComboBox *prov = ProvinceEdit(u"txtProv"_s + suffix);
        grid->addWidget(Caption(u"CAP:"_s, cap), row, 0);
        QHBoxLayout *line = Line();
        line->addWidget(cap);
        line->addWidget(Caption(u"Città:"_s, citta));
        line->addWidget(citta, 1);
        grid->addLayout(line, row++, 1, 1, 5);
        grid->addWidget(Caption(u"Prov."_s, prov), row, 0);
        QHBoxLayout *provLine = Line();
        provLine->addWidget(prov);
        provLine->addStretch(1);
        grid->addLayout(provLine, row++, 1, 1, 5);
    };

    // The issuer.
    auto [ditta, dittaGrid] = frame(u"panDitta"_s);
    int row = 0;
    line(dittaGrid, row, u"Ditta emittente:"_s, Edit(u"txtDitta"_s));
    line(dittaGrid, row, u"Via e numero civico:"_s, Edit(u"txtViaDitta"_s), {}, Label::Above);
    place(dittaGrid, row, u"Ditta"_s);
    line(dittaGrid, row, u"Partita IVA:"_s, Edit(u"txtIvaDitta"_s), {Button(u"btnIvaDitta"_s, u"Controlla P. IVA"_s)});
    line(dittaGrid, row, u"Codice fiscale:"_s, Edit(u"txtCodFiscDitta"_s),
         {Button(u"btnCodFiscDitta"_s, u"Controlla C.F."_s)}, Label::Above);
    line(dittaGrid, row, u"Campo libero 1:"_s, Edit(u"txtLibero01"_s));
    line(dittaGrid, row, u"Campo libero 2:"_s, Edit(u"txtLibero02"_s));
    // This button row uses the current row without advancing it, because it is the panel's last
    // line.
    QHBoxLayout *dittaButtons = Line();
    dittaButtons->addWidget(Button(u"btnLogo"_s, u"Logo"_s));
    dittaButtons->addWidget(Button(u"btnCancDitta"_s, u"Cancella"_s));
    dittaButtons->addStretch(1);
    dittaGrid->addLayout(dittaButtons, row, 1, 1, 5);
    columns->addWidget(ditta, 4);

    // The customer.
    auto [cliente, clienteGrid] = frame(u"panCliente"_s);
    // The title line is built by hand so the import picture can stand beside the label across the
    // whole width. The label is made before its field, so its buddy is set once the field exists.
    QPushButton *pickCustomer = Picture(u"impCliente"_s, u"cliente.svg"_s, u"Importa Cliente"_s);
    auto *customerLabel = Caption(u"Cognome e nome o ragione sociale Cliente:"_s);
    QHBoxLayout *customerTitle = Line();
    customerTitle->addWidget(customerLabel, 1);
    customerTitle->addWidget(pickCustomer);
    clienteGrid->addLayout(customerTitle, 0, 0, 1, 6);
    QLineEdit *customer = Edit(u"txtCliente"_s);
    customerLabel->setBuddy(customer);
    clienteGrid->addWidget(customer, 1, 0, 1, 6);
    // Rows 0 and 1 hold the customer's title and name, so the helpers start at row 2.
    row = 2;
    line(clienteGrid, row, u"Via e numero civico:"_s, Edit(u"txtViaCliente"_s), {}, Label::Above);
    place(clienteGrid, row, u"Cliente"_s);
    line(clienteGrid, row, u"Partita IVA:"_s, Edit(u"txtIvaCliente"_s),
         {Button(u"btnIvaCliente"_s, u"Controlla P. IVA"_s)});
    line(clienteGrid, row, u"Codice fiscale:"_s, Edit(u"txtCodFiscCliente"_s),
         {Button(u"btnCodFiscCliente"_s, u"Controlla C.F."_s)}, Label::Above);
    line(clienteGrid, row, u"Riferimenti:"_s, Edit(u"txtRiferimenti"_s));
    QPushButton *computer = Button(u"cmdDatiComputer"_s, u"Dati computer"_s);
    // StrongFocus overrides Button's click-only focus, so Tab can reach this button; orderTabs
    // places it right after txtRiferimenti.
    computer->setFocusPolicy(Qt::StrongFocus);
    QHBoxLayout *clienteButtons = Line();
    clienteButtons->addWidget(computer);
    clienteButtons->addStretch(1);
    clienteGrid->addLayout(clienteButtons, row, 1, 1, 5);
    columns->addWidget(cliente, 4);

    // The document's number, date and terms.
    auto [numero, numeroGrid] = frame(u"panNumFattura"_s);
    QLineEdit *number = Edit(u"txtNumFatt"_s);
    // titNumFatt carries the kind's number label in bold above the number field.
    QLabel *numberTitle = Caption(values().numberLabel, number);
    numberTitle->setObjectName(u"titNumFatt"_s);
    QFont bold = numberTitle->font();
    bold.setBold(true);
    numberTitle->setFont(bold);
    numeroGrid->addWidget(numberTitle, 0, 0, 1, 6);
    numeroGrid->addWidget(number, 1, 0, 1, 6);
    QLineEdit *date = Edit(u"txtData"_s);
    numeroGrid->addWidget(Caption(u"Data emissione:"_s, date), 2, 0, 1, 6);
    QHBoxLayout *dateLine = Line();
    dateLine->addWidget(date, 1);
    dateLine->addWidget(Picture(u"impOggi"_s, u"oggi.svg"_s, u"Data di oggi"_s));
    numeroGrid->addLayout(dateLine, 3, 0, 1, 6);
    row = 4;
    // Each terms field takes two grid rows, caption then field, so row goes from 4 to 10. The
    // stretch on row 10 keeps the fields at the top of the panel.
    for (const auto &[name, label] : {std::pair{u"txtPagamento"_s, u"Pagamento:"_s},
                                      std::pair{u"txtBanca"_s, u"Banca d'appoggio:"_s},
                                      std::pair{u"txtIban"_s, u"IBAN:"_s}}) {
        QLineEdit *field = Edit(name);
        numeroGrid->addWidget(Caption(label, field), row++, 0, 1, 6);
        numeroGrid->addWidget(field, row++, 0, 1, 6);
    }
    numeroGrid->setRowStretch(row, 1);
    columns->addWidget(numero, 3);

    // The checker buttons take one width, so the fields before them end on
    // one line.
    const QList<QPushButton *> checkers = {ditta->findChild<QPushButton *>(u"btnIvaDitta"_s),
                                           ditta->findChild<QPushButton *>(u"btnCodFiscDitta"_s),
                                           cliente->findChild<QPushButton *>(u"btnIvaCliente"_s),
                                           cliente->findChild<QPushButton *>(u"btnCodFiscCliente"_s)};
    // The widest size hint among the four checkers becomes everyone's minimum width. For example,
    // if the hints were 110 and 96, all four are at least 110.
    int widest = 0;
    for (const QPushButton *button : checkers)
        widest = std::max(widest, button->sizeHint().width());
    for (QPushButton *button : checkers)
        button->setMinimumWidth(widest);
    return header;
}

// The notes field takes the spare width. The status box, chkSaldata, shows the kind's status
// caption.
QWidget *TDocumentEditor::buildBottomLine()
{
    auto *bottom = new QWidget;
    bottom->setObjectName(u"panNote"_s);
    auto *layout = new QHBoxLayout(bottom);
    layout->setContentsMargins(0, 0, 0, 0);
    QLineEdit *note = Edit(u"txtNote"_s);
    layout->addWidget(Caption(u"NOTE:"_s, note));
    layout->addWidget(note, 4);
    auto *status = new QCheckBox(values().statusCaption);
    status->setObjectName(u"chkSaldata"_s);
    layout->addWidget(status);
    return bottom;
}

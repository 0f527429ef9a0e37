#include "shared/ui/FieldWidth.h"

#include "support/QStringPrinter.h"
#include "support/UsualPattern.h"

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

using FieldWidth::Content;

struct NameCase {
    const char *window;
    const char *field;
    const Content &content;  // None: the field has no usual content
};

const Content None;

// The fields of the record editors by the name each carries, and names
// that share a stem with one of them but hold something else.
const NameCase kNames[] = {
    // The customer's card.
    {"TfrmAnagrafica", "txtCap", FieldWidth::Postcode},
    {"TfrmAnagrafica", "txtCitta", FieldWidth::Town},
    {"TfrmAnagrafica", "txtProv", FieldWidth::Province},
    {"TfrmAnagrafica", "txtEmail", FieldWidth::Email},
    {"TfrmAnagrafica", "txtCodFisc", FieldWidth::TaxCode},
    {"TfrmAnagrafica", "txtPartitaIva", FieldWidth::VatNumber},
    {"TfrmAnagrafica", "txtScadeCarta", FieldWidth::Date},
    {"TfrmAnagrafica", "txtIban", FieldWidth::Iban},
    {"TfrmAnagrafica", "txtCarta", FieldWidth::CardNumber},
    {"TfrmAnagrafica", "txtVia", FieldWidth::Street},
    // The computer's and the warehouse item's cards.
    {"TfrmComputer", "txtPrezzo", FieldWidth::Amount},
    {"TfrmMagazzino", "txtData", FieldWidth::Date},
    {"TfrmMagazzino", "txtGiacenza", FieldWidth::Hours},
    {"TfrmMagazzino", "txtCosto", FieldWidth::Amount},
    {"TfrmMagazzino", "txtValore", FieldWidth::Amount},
    {"TfrmMagazzino", "txtPrezzo", FieldWidth::Amount},
    {"TfrmMagazzino", "txtPrezzo_con_Iva", FieldWidth::Amount},
    {"TfrmMagazzino", "txtSottoscorta", None},
    // The contract: its hours are figures.
    {"TfrmContratti", "txtData", FieldWidth::Date},
    {"TfrmContratti", "txtScadenza", FieldWidth::Date},
    {"TfrmContratti", "txtCodFisc", FieldWidth::TaxCode},
    {"TfrmContratti", "txtPartitaIva", FieldWidth::VatNumber},
    {"TfrmContratti", "txtCitta", FieldWidth::Town},
    {"TfrmContratti", "txtProv", FieldWidth::Province},
    {"TfrmContratti", "txtCap", FieldWidth::Postcode},
    {"TfrmContratti", "txtEmail", FieldWidth::Email},
    {"TfrmContratti", "txtVia", FieldWidth::Street},
    {"TfrmContratti", "txtOre", FieldWidth::Hours},
    {"TfrmContratti", "txtLavorate", FieldWidth::Hours},
    {"TfrmContratti", "txtRimanenti", FieldWidth::Hours},
    {"TfrmContratti", "txtCorrispettivo", FieldWidth::Amount},
    // The work sheet: the issuing shop and the customer; its "txtOre" is
    // the time a repair takes, in words.
    {"TfrmLavoro", "txtCapDitta", FieldWidth::Postcode},
    {"TfrmLavoro", "txtCittaDitta", FieldWidth::Town},
    {"TfrmLavoro", "txtProvDitta", FieldWidth::Province},
    {"TfrmLavoro", "txtIvaDitta", FieldWidth::VatNumber},
    {"TfrmLavoro", "txtCodFiscDitta", FieldWidth::TaxCode},
    {"TfrmLavoro", "txtViaDitta", FieldWidth::Street},
    {"TfrmLavoro", "txtCapCliente", FieldWidth::Postcode},
    {"TfrmLavoro", "txtCittaCliente", FieldWidth::Town},
    {"TfrmLavoro", "txtProvCliente", FieldWidth::Province},
    {"TfrmLavoro", "txtIvaCliente", FieldWidth::VatNumber},
    {"TfrmLavoro", "txtCodFiscCliente", FieldWidth::TaxCode},
    {"TfrmLavoro", "txtEmail", FieldWidth::Email},
    {"TfrmLavoro", "txtData", FieldWidth::Date},
    {"TfrmLavoro", "txtOre", None},
    {"TfrmLavoro", "txtDati", None},
    {"TfrmLavoro", "txtDitta", None},
    // A document: its header as the work sheet's with the shop's IBAN, the
    // figures of its rows by the row's number, its totals sized by their
    // places.
    {"TfrmPreventivi", "txtCittaDitta", FieldWidth::Town},
    {"TfrmPreventivi", "txtViaCliente", FieldWidth::Street},
    {"TfrmPreventivi", "txtCodFiscCliente", FieldWidth::TaxCode},
    {"TfrmPreventivi", "txtIvaCliente", FieldWidth::VatNumber},
    {"TfrmPreventivi", "txtData", FieldWidth::Date},
    {"TfrmPreventivi", "txtIban", FieldWidth::Iban},
    {"TfrmPreventivi", "txtQuant01", FieldWidth::Quantity},
    {"TfrmFatture", "txtPrezzo17", FieldWidth::Amount},
    {"TfrmRicevute", "txtPercSconto30", FieldWidth::Discount},
    {"TfrmPreventivi", "txtCodice01", None},
    {"TfrmPreventivi", "txtDesc01", None},
    {"TfrmPreventivi", "txtQuant1", None},
    {"TfrmPreventivi", "txtQuant001", None},
    {"TfrmPreventivi", "txtQuantAB", None},
    {"TfrmPreventivi", "txtQuantDitta", None},
    {"TfrmPreventivi", "txtPercIva", None},
    {"TfrmPreventivi", "txtTotIva", None},
    {"TfrmPreventivi", "txtTotImposta", None},
    // A stem followed by anything but a party is another field.
    {"TfrmFatture", "txtIvaImporto", None},
    {"TfrmFatture", "txtIvaDittaTot", None},
    {"TfrmFatture", "txtData2", None},
    {"TfrmFatture", "txtDataPagamento", None},
    {"TfrmFatture", "txtProvvigione", None},
    {"TfrmFatture", "txtCapitale", None},
    {"TfrmFatture", "txtCittadinanza", None},
    {"TfrmFatture", "txtViaggio", None},
    {"TfrmFatture", "txtEmailInviata", None},
    {"TfrmFatture", "txtcap", None},
    {"TfrmFatture", "Cap", None},
    {"TfrmFatture", "lblData", None},
    {"TfrmFatture", "", None},
};

TEST(FieldWidthTest, KnowsAFieldsUsualContentByItsNameAndWindow)
{
    for (const NameCase &c : kNames) {
        SCOPED_TRACE(std::string(c.window) + "." + c.field);
        EXPECT_TRUE(FieldWidth::UsualContent(QString::fromLatin1(c.window), QString::fromLatin1(c.field)) == c.content);
    }
}

// Each usual content, at its widest in a font, is a text of its kind, and
// none of its kind is wider: the tax code of "W"s and "M"s, the IBAN whose
// account is all "W"s, in whatever font the field shows it.
TEST(FieldWidthTest, AUsualContentAtItsWidestIsTheWidestTextOfItsKind)
{
    const std::pair<const Content &, UsualPattern> contents[] = {
        {FieldWidth::Postcode, Code("#####")},
        {FieldWidth::Province, Code("AA")},
        {FieldWidth::Date, Code("##/##/####")},
        {FieldWidth::Amount, Code("#######,##")},
        {FieldWidth::Hours, Code("######")},
        {FieldWidth::VatNumber, Code("###########")},
        {FieldWidth::TaxCode, Code("AAAAAANNANNANNNA")},
        {FieldWidth::Iban, Code("IT##A##########XXXXXXXXXXXX")},
        {FieldWidth::CardNumber, Code("################")},
        {FieldWidth::Quantity, Code("######")},
        {FieldWidth::Discount, Code("######")},
        {FieldWidth::Email, Words("massimo.moretti@gmail.com")},
        {FieldWidth::Town, Words("Reggio nell'Emilia")},
        {FieldWidth::Street, Words("Via Giuseppe Garibaldi, 128")},
    };
    QFont verdana(u"Verdana"_s);
    verdana.setPixelSize(15);
    verdana.setBold(true);
    QFont serif(u"Serif"_s, 11);
    serif.setItalic(true);
    for (const QFont &font : {QApplication::font(), verdana, serif}) {
        const QFontMetrics metrics(font);
        for (const auto &[content, usual] : contents) {
            SCOPED_TRACE(font.toString().toStdString() + " " + usual.pattern.toStdString());
            const QString widest = content.widestIn(metrics);
            EXPECT_TRUE(Allows(usual, widest)) << widest.toStdString();
            EXPECT_GE(metrics.horizontalAdvance(widest), metrics.horizontalAdvance(WidestOf(usual, metrics)))
                << widest.toStdString() << " is narrower than " << WidestOf(usual, metrics).toStdString();
        }
    }
}

// The width a field's text needs in it: none for a field left alone.
int MinimumWidthOf(QWidget &area, const QString &name)
{
    return area.findChild<QWidget *>(name)->minimumWidth();
}

// An area of fields of each kind, some named for a usual content and some
// not: those named for one take a minimum width that shows it whole, the
// others none; a contract's hours only in the contract's window.
TEST(FieldWidthTest, EveryNamedFieldOfAnAreaShowsItsUsualContentWhole)
{
    for (const QString &window : {u"TfrmContratti"_s, u"TfrmLavoro"_s}) {
        SCOPED_TRACE(window.toStdString());
        QWidget area;
        auto *layout = new QVBoxLayout(&area);
        const auto add = [&](QWidget *field, const QString &name) {
            field->setObjectName(name);
            layout->addWidget(field);
        };
        add(new QLineEdit, u"txtCodFiscCliente"_s);
        auto *province = new QComboBox;
        province->setEditable(true);
        add(province, u"txtProvDitta"_s);
        add(new QLabel(u"0"_s), u"txtCorrispettivo"_s);
        add(new QLineEdit, u"txtOre"_s);
        add(new QLineEdit, u"txtProvvigione"_s);
        add(new QLineEdit, u"txtQuant07"_s);
        add(new QLabel, u"txtTotIva"_s);

        FieldWidth::ShowUsualContent(&area, window);

        const auto needs = [&](const QString &name, const Content &content) {
            const QFontMetrics metrics = area.findChild<QWidget *>(name)->fontMetrics();
            return metrics.horizontalAdvance(content.widestIn(metrics));
        };
        EXPECT_GT(MinimumWidthOf(area, u"txtCodFiscCliente"_s), needs(u"txtCodFiscCliente"_s, FieldWidth::TaxCode));
        EXPECT_GT(MinimumWidthOf(area, u"txtProvDitta"_s), needs(u"txtProvDitta"_s, FieldWidth::Province));
        EXPECT_GE(MinimumWidthOf(area, u"txtCorrispettivo"_s), needs(u"txtCorrispettivo"_s, FieldWidth::Amount));
        // The label keeps the figure it showed.
        EXPECT_EQ(area.findChild<QLabel *>(u"txtCorrispettivo"_s)->text(), u"0"_s);
        if (window == u"TfrmContratti"_s)
            EXPECT_GT(MinimumWidthOf(area, u"txtOre"_s), needs(u"txtOre"_s, FieldWidth::Hours));
        else
            EXPECT_EQ(MinimumWidthOf(area, u"txtOre"_s), 0);
        EXPECT_EQ(MinimumWidthOf(area, u"txtProvvigione"_s), 0);
        EXPECT_GT(MinimumWidthOf(area, u"txtQuant07"_s), needs(u"txtQuant07"_s, FieldWidth::Quantity));
        EXPECT_EQ(MinimumWidthOf(area, u"txtTotIva"_s), 0);
    }
}

}  // namespace

#include "shared/core/ShopDefaults.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

const QByteArray kBom("\xEF\xBB\xBF");

std::string Show(const QByteArray &bytes) { return bytes.toStdString(); }

// A table of two keys of a section of their own.
ShopDefaults TwoKeys()
{
    return ShopDefaults({u"Contratti Assistenza"_s,
                         {{u"Nome Ditta"_s, u"txtDitta"_s}, {u"Luogo Stipula"_s, u"txtLuogo"_s}}});
}

}  // namespace

// The issuer's thirteen keys of the document editors in the order they are
// read and written, the work sheets' first ten, and the nine "Cancella"
// empties.
TEST(IssuerDefaults, TheDocumentsKeepThirteenKeysTheWorkSheetsTheFirstTen)
{
    const std::pair<const char *, const char *> keys[] = {
        {"Nome", "txtDitta"},           {"Indirizzo", "txtViaDitta"},     {"CAP", "txtCapDitta"},
        {"Comune", "txtCittaDitta"},    {"Provincia", "txtProvDitta"},    {"Partita IVA", "txtIvaDitta"},
        {"Codice Fiscale", "txtCodFiscDitta"}, {"Campo Libero 1", "txtLibero01"},
        {"Campo Libero 2", "txtLibero02"}, {"Pagamento", "txtPagamento"}, {"Banca Appoggio", "txtBanca"},
        {"Iban", "txtIban"},            {"Aliquota Iva", "txtPercIva"},
    };
    for (const ShopDefaultsTable *table : {&Issuer::DocumentDefaults(), &Issuer::WorkSheetDefaults()}) {
        EXPECT_EQ(table->section, "Ditta Emittente");
        ASSERT_EQ(table->keys.size(), table == &Issuer::DocumentDefaults() ? 13U : 10U);
        for (std::size_t i = 0; i < table->keys.size(); ++i) {
            EXPECT_EQ(table->keys[i].key, keys[i].first);
            EXPECT_EQ(table->keys[i].control, keys[i].second);
        }
    }
    EXPECT_EQ(Issuer::ShopFields(), Issuer::WorkSheetDefaults().controls().first(9));
    EXPECT_FALSE(Issuer::ShopFields().contains("txtPagamento"));
}

// Showing reads each key as stored, the empty text when it is missing, and
// forgets what the user gave at the showing before.
TEST(ShopDefaults, ShowingReadsTheKeysAsStored)
{
    ShopDefaults defaults = TwoKeys();
    defaults.given("txtDitta", "Scritta prima");
    const IniFile settings =
        IniFile::parse(kBom + "[Contratti Assistenza]\nLuogo Stipula= Forl\xC3\xAC \n\n[Ditta Emittente]\nNome=Altro\n");
    const QList<ListLines::ControlWrite> expected = {{"txtDitta", ""}, {"txtLuogo", " Forlì "}};
    EXPECT_EQ(defaults.read(settings), expected);

    IniFile closing = settings;
    EXPECT_FALSE(defaults.write(closing));
    EXPECT_EQ(closing, settings);
}

// Closing stores the trimmed text the user last gave each control, in table
// order, into the settings as they are at closing; only those keys.
TEST(ShopDefaults, ClosingStoresOnlyWhatTheUserGave)
{
    const QByteArray shown = kBom + "[Contratti Assistenza]\nNome Ditta=Tecno\nLuogo Stipula=Forli\n\n";
    struct Case {
        const char *what;
        std::function<void(ShopDefaults &)> user;
        QByteArray atClosing;  // the file when the window closes
        QByteArray stored;     // empty: nothing to store
    };
    const Case cases[] = {
        {"nothing given, though the file changed since (another copy)", [](ShopDefaults &) {},
         kBom + "[Contratti Assistenza]\nNome Ditta=Altra\nLuogo Stipula=Forli\n\n", {}},
        {"a text typed, trimmed",
         [](ShopDefaults &d) { d.given("txtLuogo", "  Cesena "); },
         shown, kBom + "[Contratti Assistenza]\nNome Ditta=Tecno\nLuogo Stipula=Cesena\n\n"},
        {"the last of several texts",
         [](ShopDefaults &d) {
             d.given("txtLuogo", "Ce");
             d.given("txtLuogo", "Cesena");
         },
         shown, kBom + "[Contratti Assistenza]\nNome Ditta=Tecno\nLuogo Stipula=Cesena\n\n"},
        {"another copy's change to the key not given stays",
         [](ShopDefaults &d) { d.given("txtLuogo", "Cesena"); },
         kBom + "[Contratti Assistenza]\nNome Ditta=Altra\nLuogo Stipula=Forli\n\n",
         kBom + "[Contratti Assistenza]\nNome Ditta=Altra\nLuogo Stipula=Cesena\n\n"},
        {"a text changed back to the one shown is not the user's change: another copy's stays",
         [](ShopDefaults &d) {
             d.given("txtDitta", "Tecno Nuova");
             d.given("txtDitta", "Tecno ");
         },
         kBom + "[Contratti Assistenza]\nNome Ditta=Altra\nLuogo Stipula=Forli\n\n", {}},
        {"emptied: stored empty",
         [](ShopDefaults &d) { d.given("txtDitta", ""); },
         shown, kBom + "[Contratti Assistenza]\nNome Ditta=\nLuogo Stipula=Forli\n\n"},
        {"a missing section is added at the end, the keys in table order",
         [](ShopDefaults &d) {
             d.given("txtLuogo", "Cesena");
             d.given("txtDitta", "Nuova");
         },
         kBom + "[Ditta Emittente]\nNome=Negozio\n\n",
         kBom + "[Ditta Emittente]\nNome=Negozio\n\n[Contratti Assistenza]\nNome Ditta=Nuova\nLuogo Stipula=Cesena\n\n"},
        {"a control of no key is no default", [](ShopDefaults &d) { d.given("txtNote", "Nota"); }, shown, {}},
        {"the field's rule rewrote what the user typed: its result",
         [](ShopDefaults &d) {
             d.given("txtLuogo", "cesena e dintorni");
             d.rewritten("txtLuogo", "cesena e dintorni", "cesena");
         },
         shown, kBom + "[Contratti Assistenza]\nNome Ditta=Tecno\nLuogo Stipula=cesena\n\n"},
        {"the rule rewrote another text (a card loaded since): what the user typed",
         [](ShopDefaults &d) {
             d.given("txtLuogo", "Cesena");
             d.rewritten("txtLuogo", "rimini", "RIMINI");
             d.rewritten("txtDitta", "Tecno", "TECNO");
         },
         shown, kBom + "[Contratti Assistenza]\nNome Ditta=Tecno\nLuogo Stipula=Cesena\n\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ShopDefaults defaults = TwoKeys();
        defaults.read(IniFile::parse(shown));
        c.user(defaults);
        IniFile settings = IniFile::parse(c.atClosing);
        EXPECT_EQ(defaults.write(settings), !c.stored.isEmpty());
        EXPECT_EQ(Show(settings.toBytes()), Show(c.stored.isEmpty() ? c.atClosing : c.stored));
    }
}

// A new card shows what the user gave a control since the showing, or else
// the key as stored at that moment; a key read then counts as found there,
// so that typing back the value the showing read stores it over the newer.
TEST(ShopDefaults, ANewCardShowsWhatWasGivenOrElseWhatIsStoredNow)
{
    ShopDefaults defaults = TwoKeys();
    defaults.read(IniFile::parse("[Contratti Assistenza]\nNome Ditta=Tecno\nLuogo Stipula=Forli\n"));
    defaults.given("txtDitta", " Tecno Due ");
    EXPECT_TRUE(defaults.pending());
    const IniFile stored = IniFile::parse("[Contratti Assistenza]\nNome Ditta=Altra\nLuogo Stipula=Cesena\n");

    const QList<ListLines::ControlWrite> expected = {{"txtDitta", " Tecno Due "}, {"txtLuogo", "Cesena"}};
    EXPECT_EQ(defaults.newCard(stored), expected);

    defaults.given("txtLuogo", "Cesena ");
    EXPECT_TRUE(defaults.pending());
    defaults.given("txtDitta", "Tecno");
    EXPECT_FALSE(defaults.pending());
    IniFile closing = stored;
    EXPECT_FALSE(defaults.write(closing));
    defaults.given("txtLuogo", "Forli");
    EXPECT_TRUE(defaults.write(closing));
    EXPECT_EQ(closing.value("Contratti Assistenza", "Luogo Stipula"), "Forli");
    EXPECT_EQ(closing.value("Contratti Assistenza", "Nome Ditta"), "Altra");
}

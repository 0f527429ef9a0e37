/*
 * Builds the fixed key tables of the issuing shop and keeps, for one showing of an editor, two
 * maps: m_read (what the settings held) and m_given (what the user gave). read starts a showing
 * and empties both maps. given and rewritten fill m_given. newCard and write consult it. toStore
 * is the single test behind write and pending: it stores a given text only when, trimmed, it
 * differs from the trimmed value read.
 */
#include "shared/core/ShopDefaults.h"

#include "shared/core/TextFunctions.h"

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

QStringList ShopDefaultsTable::controls() const
{
    QStringList names;
    for (const ShopDefault &entry : keys)
        names.append(entry.control);
    return names;
}

namespace Issuer {

const ShopDefaultsTable &DocumentDefaults()
{
    // Built once on first call. The order of these entries is load-bearing: WorkSheetDefaults
    // copies the first ten and ShopFields takes the first nine controls, so inserting or moving an
    // entry changes both.
    static const ShopDefaultsTable table{Section,
                                         {
                                             {u"Nome"_s, u"txtDitta"_s},
                                             {u"Indirizzo"_s, u"txtViaDitta"_s},
                                             {u"CAP"_s, u"txtCapDitta"_s},
                                             {u"Comune"_s, u"txtCittaDitta"_s},
                                             {u"Provincia"_s, u"txtProvDitta"_s},
                                             {u"Partita IVA"_s, u"txtIvaDitta"_s},
                                             {u"Codice Fiscale"_s, u"txtCodFiscDitta"_s},
                                             {u"Campo Libero 1"_s, u"txtLibero01"_s},
                                             {u"Campo Libero 2"_s, u"txtLibero02"_s},
                                             {u"Pagamento"_s, u"txtPagamento"_s},
                                             {u"Banca Appoggio"_s, u"txtBanca"_s},
                                             {u"Iban"_s, u"txtIban"_s},
                                             {u"Aliquota Iva"_s, u"txtPercIva"_s},
                                         }};
    return table;
}

const ShopDefaultsTable &WorkSheetDefaults()
{
    static const ShopDefaultsTable table = [] {
        const ShopDefaultsTable &all = DocumentDefaults();
        // Copies entries 0 to 9, "Nome" through "Pagamento". This needs DocumentDefaults to hold
        // at least ten keys.
        return ShopDefaultsTable{all.section, {all.keys.begin(), all.keys.begin() + 10}};
    }();
    return table;
}

const QStringList &ShopFields()
{
    // first(9) gives the controls txtDitta through txtLibero02; QStringList::first(n) requires n
    // not to exceed the list's size.
    static const QStringList fields = DocumentDefaults().controls().first(9);
    return fields;
}

}  // namespace Issuer

ShopDefaults::ShopDefaults(ShopDefaultsTable table) : m_table(std::move(table)) {}

QList<ListLines::ControlWrite> ShopDefaults::read(const IniFile &settings)
{
    // Clearing m_given here means texts given at an earlier showing are never written at this
    // one's closing.
    m_read.clear();
    m_given.clear();
    QList<ListLines::ControlWrite> writes;
    for (const ShopDefault &entry : m_table.keys) {
        const QString value = settings.value(m_table.section, entry.key);
        m_read.insert(entry.control, value);
        writes.append({entry.control, value});
    }
    return writes;
}

QList<ListLines::ControlWrite> ShopDefaults::newCard(const IniFile &settings)
{
    QList<ListLines::ControlWrite> writes;
    for (const ShopDefault &entry : m_table.keys) {
        // Given text wins, and m_read is left untouched for that control, so closing still
        // compares against the value read before the user changed it.
        if (const auto given = m_given.constFind(entry.control); given != m_given.cend()) {
            writes.append({entry.control, *given});
            continue;
        }
        const QString value = settings.value(m_table.section, entry.key);
        // Re-reading replaces the baseline, so a value another copy stored meanwhile is not taken
        // for a change made here.
        m_read.insert(entry.control, value);
        writes.append({entry.control, value});
    }
    return writes;
}

void ShopDefaults::given(const QString &control, const QString &text)
{
    // Linear scan of the table. m_given therefore only ever holds controls that have a key.
    for (const ShopDefault &entry : m_table.keys) {
        if (entry.control == control) {
            m_given.insert(control, text);
            return;
        }
    }
}

void ShopDefaults::rewritten(const QString &control, const QString &from, const QString &to)
{
    const auto given = m_given.find(control);
    // Only a rewrite of the given text itself is followed. For example, given "rossi" and
    // rewritten "rossi" to "ROSSI" updates m_given; a rewrite of a loaded card's text leaves it
    // alone.
    if (given != m_given.end() && *given == from)
        *given = to;
}

std::optional<QString> ShopDefaults::toStore(const QString &control) const
{
    const auto given = m_given.constFind(control);
    if (given == m_given.cend())
        return std::nullopt;
    // For example, read "Rossi Srl" and given " Rossi Srl " trim to the same text, so nothing is
    // stored for that control.
    const QString text = Trim(*given);
    if (text == Trim(m_read.value(control)))
        return std::nullopt;
    return text;
}

bool ShopDefaults::write(IniFile &settings) const
{
    // The whole serialized content is compared rather than counting setValue calls, so the result
    // is true only when the bytes actually differ.
    const QByteArray before = settings.toBytes();
    for (const ShopDefault &entry : m_table.keys) {
        if (const std::optional<QString> text = toStore(entry.control))
            settings.setValue(m_table.section, entry.key, *text);
    }
    return settings.toBytes() != before;
}

bool ShopDefaults::pending() const
{
    // Stops at the first control that has something to store.
    return std::any_of(m_table.keys.begin(), m_table.keys.end(),
                       [this](const ShopDefault &entry) { return toStore(entry.control).has_value(); });
}

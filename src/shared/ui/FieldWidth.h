#pragma once

#include <QString>
#include <QStringView>

#include <vector>

class QFontMetrics;
class QWidget;

// The widths of the fields that hold codes, dates and amounts. Such a field
// is short by nature, and a layout that shares out a line among several
// fields can leave it too narrow to read ("100" of the postcode "00100"):
// each is made wide enough for its usual content, as long as that content
// runs, drawn with the widest letters it may hold, in the field's own font.
namespace FieldWidth {

// What a field's content may hold, place by place: each place any one of a
// set of letters. An IBAN of "W"s runs wider than one of "I"s: the content
// is measured at its widest, each place holding its widest letter in the
// font of the field that shows it.
class Content {
public:
    Content() = default;

    // A text as it stands, each place holding its own letter: the usual
    // content of a field of words, which no run of widest letters would
    // resemble (a town's name).
    static Content Text(QStringView text);

    // This content followed by `places` places, each holding any one of
    // `letters`.
    Content then(QStringView letters, int places) const;

    // The content at its widest in the font of `metrics`: each place
    // holding the widest of its letters.
    QString widestIn(const QFontMetrics &metrics) const;
    bool isEmpty() const { return m_runs.empty(); }
    bool operator==(const Content &) const = default;

private:
    struct Run {
        QString letters;
        int places = 0;
        bool operator==(const Run &) const = default;
    };
    std::vector<Run> m_runs;
};

// The letters of a code's places.
inline constexpr QStringView Digits = u"0123456789";
inline constexpr QStringView Capitals = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
inline constexpr QStringView CapitalsAndDigits = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
// A tax code given again to tell two people of one code apart holds one of
// these letters in place of each of its digits.
inline constexpr QStringView TaxCodeDigits = u"0123456789LMNPQRSTUV";

// The usual contents of such fields at their longest.
inline const Content Postcode = Content().then(Digits, 5);
inline const Content Province = Content().then(Capitals, 2);
inline const Content Date = Content().then(Digits, 2).then(u"/", 1).then(Digits, 2).then(u"/", 1).then(Digits, 4);
// An amount to the cent, in the millions.
inline const Content Amount = Content().then(Digits, 7).then(u",", 1).then(Digits, 2);
inline const Content Hours = Content().then(Digits, 6);
inline const Content VatNumber = Content().then(Digits, 11);
// Surname, name, year, month, day and town, and the check letter:
// "MRTMSM80M41H501W".
inline const Content TaxCode = Content()
                                   .then(Capitals, 6)
                                   .then(TaxCodeDigits, 2)
                                   .then(Capitals, 1)
                                   .then(TaxCodeDigits, 2)
                                   .then(Capitals, 1)
                                   .then(TaxCodeDigits, 3)
                                   .then(Capitals, 1);
// An Italian IBAN, 27 characters: the country, two check digits, the check
// letter, the bank's and the branch's five digits each, and the account of
// twelve letters or digits ("IT60X0542811101000000123456").
inline const Content Iban = Content()
                                .then(u"I", 1)
                                .then(u"T", 1)
                                .then(Digits, 2)
                                .then(Capitals, 1)
                                .then(Digits, 10)
                                .then(CapitalsAndDigits, 12);
// A credit card's number, 16 digits.
inline const Content CardNumber = Content().then(Digits, 16);
// A document row's quantity and discount, six figures.
inline const Content Quantity = Content().then(Digits, 6);
inline const Content Discount = Content().then(Digits, 6);
// An e-mail address of 25 characters.
inline const Content Email = Content::Text(u"massimo.moretti@gmail.com");
// A town's name, readable: most Italian towns are this long or shorter.
inline const Content Town = Content::Text(u"Reggio nell'Emilia");
// A street and its number, as most addresses run.
inline const Content Street = Content::Text(u"Via Giuseppe Garibaldi, 128");

// The usual content of a field of the record editors, known by the field's
// name in the window of class `window` ("TfrmContratti"); empty for a field
// of no such content. A name is a kind's stem ("txtCap"), alone or followed
// by the party the field describes: "Ditta" (the issuing shop) or "Cliente"
// ("txtCapCliente"); a document's row field is its stem followed by the
// row's two digits ("txtQuant07"). Nothing else after the stem matches:
// "txtData" is a date, "txtDati" is not.
Content UsualContent(const QString &window, const QString &field);

// Makes every line edit, combo edit and label in `area` named for a usual
// content (UsualContent) wide enough to show that content whole, as
// ShowWhole does. Set the fields' fonts first.
void ShowUsualContent(QWidget *area, const QString &window);

// Makes `field`, a line edit, a combo edit or a label that shows a figure,
// at least wide enough to show `content` whole at its widest in its own
// font, frame, margins and drop-down arrow included. Set the field's font
// (and a label's style) first.
void ShowWhole(QWidget *field, const Content &content);

// Makes `field` as wide as ShowWhole makes it at least, and no wider: a
// figure in a column of figures, or a short code beside a field that takes
// the rest of its line.
void FitWhole(QWidget *field, const Content &content);

}  // namespace FieldWidth

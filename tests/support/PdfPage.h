#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPrinter>
#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

// A page printed as a real printer would print it: a PDF file of A4 with
// margins of 4.75 mm, where a page unit (the printable width / 200.5) is
// about a millimetre. Read back with poppler's pdftotext and pdftoppm as
// text, as words with their places, and as a picture.
//
//     TECNODESK_NEEDS_TOOL(PdfPage::toolsInstalled(), "poppler-utils (pdftotext, pdftoppm)");
//     PdfPage pdf(folder.file("page.pdf"));
//     PrintService::printOn(pdf.printer(), 1, PageOrientation::Portrait, drawPage);
//     EXPECT_TRUE(pdf.text().contains("SCHEDA LAVORO N. 12"));
class PdfPage {
public:
    // A word of the page, in page units from the top left corner of the
    // printable area.
    struct Word {
        QString text;
        double left, top, right, bottom;
    };

    static bool toolsInstalled();

    explicit PdfPage(const QString &path);

    QPrinter &printer() { return m_printer; }
    // A page unit in PDF points.
    double unit() const;
    // The whole sheet of paper, in page units: it begins left of and above
    // the printable area.
    QRectF paper() const;

    // Read once the page is printed:
    // the text as laid out, its runs of blanks collapsed to one;
    QString text() const;
    // the words in reading order;
    const QList<Word> &words() const;
    // the first word `text` standing at y (within 1.5 units) from x on;
    std::optional<Word> word(const QString &text, double y, double fromX = 0) const;
    // the colour of the page at (x, y), on a picture of 100 dots per inch
    // written beside the PDF file as a PNG.
    QColor colourAt(double x, double y);

    // Copies the PDF file and its picture into the folder named by
    // TECNODESK_SCREENSHOTS, when it is set, for a look at the page.
    void keepForALook();

private:
    QString m_path;
    QPrinter m_printer;
    mutable std::optional<QList<Word>> m_words;
    QImage m_picture;
};

// A word expected to start at (x, y), within a unit.
struct PlacedWord {
    const char *word;
    double x, y;
};
void ExpectPlaced(const PdfPage &pdf, const std::vector<PlacedWord> &placed);

// A colour expected at (x, y) of the page, give or take what the rendering
// blends.
struct PlacedColour {
    const char *what;
    double x, y;
    QRgb colour;
};
void ExpectColours(PdfPage &pdf, const std::vector<PlacedColour> &colours);

// A box of the page, in page units.
struct PageBox {
    const char *what;
    double left, top, right, bottom;
};

// The boxes the header texts of the work sheet and document pages stand in:
// the issuer block under the logo, left of the information box; the title
// box; the customer block between the title box and the information box;
// the information box; the note line between the separator and the body.
const std::vector<PageBox> &HeaderBoxes();

// Every word whose top lies from `top` to `bottom` stands whole inside one
// of the boxes.
void ExpectWordsInBoxes(const PdfPage &pdf, double top, double bottom, const std::vector<PageBox> &boxes);

// The words of a fitted line drawn with its top at y and its room from x
// on, at `size` points or smaller, on the baseline of `size`: the words that
// begin from x to `edge` and whose tops lie from y down to where the top of
// the same line at six points would be.
QList<PdfPage::Word> LineWords(const PdfPage &pdf, double x, double y, double size, double edge);

// A line too long for its box even at six points, cut at the box's edge:
// its words end before the edge, the last within a wide character of it.
struct CutLine {
    const char *what;
    double x, y, size, edge;
};
void ExpectCutAtTheEdge(const PdfPage &pdf, const std::vector<CutLine> &lines);

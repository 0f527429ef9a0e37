/*
 * Prints a page to an A4 PDF through QPrinter and reads it back with poppler's command-line tools,
 * turning their PDF points into page units measured from the top left of the printable area. Word
 * places come from one pdftotext -bbox run that words() keeps, and colours from one 100-dpi
 * pdftoppm picture that colourAt() keeps, so both are read only after the page is printed. The
 * free Expect functions and LineWords check those words and colours against places given in page
 * units, with small tolerances.
 */
#include "support/PdfPage.h"

#include "shared/ui/PrintService.h"

#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// Gives the program's standard output; an empty string when it is not on the PATH, runs past 30
// seconds or exits non-zero, so a failed tool reads as an empty page.
QString RunTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(QStandardPaths::findExecutable(program), arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The PDF's path without its last suffix, e.g. /tmp/x/page.pdf gives /tmp/x/page, under which
// pdftoppm -singlefile writes page.png.
QString PictureBase(const QString &pdf)
{
    const QFileInfo info(pdf);
    return info.path() + u'/' + info.completeBaseName();
}

}  // namespace

bool PdfPage::toolsInstalled()
{
    return !QStandardPaths::findExecutable("pdftotext").isEmpty() &&
           !QStandardPaths::findExecutable("pdftoppm").isEmpty();
}

PdfPage::PdfPage(const QString &path) : m_path(path), m_printer(QPrinter::HighResolution)
{
    m_printer.setOutputFormat(QPrinter::PdfFormat);
    m_printer.setOutputFileName(path);
    m_printer.setPageSize(QPageSize(QPageSize::A4));
    m_printer.setPageMargins(QMarginsF(4.75, 4.75, 4.75, 4.75), QPageLayout::Millimeter);
}

double PdfPage::unit() const
{
    // Printable width in printer dots over 200.5 gives a unit in dots, which 72 /
    // PrintService::Resolution turns into points.
    return m_printer.width() / 200.5 * 72.0 / PrintService::Resolution;
}

QRectF PdfPage::paper() const
{
    // Page units start at the paint rect's top left, so the sheet begins at minus that offset:
    // with 4.75 mm margins, about (-4.75, -4.75), 210 by 297.
    const QPointF origin = m_printer.pageLayout().paintRect(QPageLayout::Point).topLeft();
    const QRectF full = m_printer.pageLayout().fullRect(QPageLayout::Point);
    return QRectF(-origin.x() / unit(), -origin.y() / unit(), full.width() / unit(), full.height() / unit());
}

QString PdfPage::text() const
{
    // simplified() collapses the blanks and newlines of the laid-out text, so a phrase can be
    // searched across them.
    return RunTool("pdftotext", {"-layout", m_path, "-"}).simplified();
}

const QList<PdfPage::Word> &PdfPage::words() const
{
    // Parsed once and kept, even when empty because pdftotext failed, so a words() read before
    // printing stays empty for this object.
    if (m_words)
        return *m_words;
    const QString bbox = RunTool("pdftotext", {"-bbox", m_path, "-"});
    const QPointF origin = m_printer.pageLayout().paintRect(QPageLayout::Point).topLeft();
    const double u = unit();
    static const QRegularExpression wordPattern(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    QList<Word> words;
    for (const QRegularExpressionMatch &m : wordPattern.globalMatch(bbox)) {
        QString text = m.captured(5);
        text.replace("&apos;", "'").replace("&quot;", "\"").replace("&lt;", "<").replace("&gt;", ">");
        // &amp; goes last so that an escaped entity such as &amp;lt; ends as the text &lt; and not
        // as <.
        text.replace("&amp;", "&");
        // pdftotext gives boxes in points from the sheet's corner; shifting by the printable
        // origin and dividing by the unit gives page units.
        words.append({text, (m.captured(1).toDouble() - origin.x()) / u, (m.captured(2).toDouble() - origin.y()) / u,
                      (m.captured(3).toDouble() - origin.x()) / u, (m.captured(4).toDouble() - origin.y()) / u});
    }
    m_words = words;
    return *m_words;
}

std::optional<PdfPage::Word> PdfPage::word(const QString &text, double y, double fromX) const
{
    for (const Word &word : words()) {
        // The first word in reading order with this text, its top within 1.5 units of y, its left
        // no more than a unit before fromX.
        if (word.text == text && std::abs(word.top - y) < 1.5 && word.left > fromX - 1)
            return word;
    }
    return std::nullopt;
}

QColor PdfPage::colourAt(double x, double y)
{
    if (m_picture.isNull()) {
        // A failed render leaves the picture null, gives an invalid colour and is tried again on
        // the next call.
        RunTool("pdftoppm", {"-r", "100", "-png", "-singlefile", m_path, PictureBase(m_path)});
        m_picture.load(PictureBase(m_path) + ".png");
        if (m_picture.isNull())
            return {};
    }
    const QPointF origin = m_printer.pageLayout().paintRect(QPageLayout::Point).topLeft();
    // At 100 dpi, x = 0 lies at the 4.75 mm margin, about 13.5 points, so at pixel 18 after
    // truncation.
    const double scale = 100.0 / 72.0;
    return m_picture.pixelColor(int((origin.x() + x * unit()) * scale), int((origin.y() + y * unit()) * scale));
}

void PdfPage::keepForALook()
{
    const QString dir = qEnvironmentVariable("TECNODESK_SCREENSHOTS");
    if (dir.isEmpty())
        return;
    for (const QString &file : {m_path, PictureBase(m_path) + ".png"}) {
        const QString kept = dir + u'/' + QFileInfo(file).fileName();
        // QFile::copy does not overwrite, so a copy from an earlier run is removed first; a
        // picture never rendered is not copied.
        QFile::remove(kept);
        QFile::copy(file, kept);
    }
}

void ExpectPlaced(const PdfPage &pdf, const std::vector<PlacedWord> &placed)
{
    for (const PlacedWord &p : placed) {
        const std::optional<PdfPage::Word> word = pdf.word(QString::fromUtf8(p.word), p.y, p.x);
        // ASSERT returns from this function only, leaving the later words unchecked.
        ASSERT_TRUE(word.has_value()) << p.word << " at (" << p.x << ", " << p.y << ")";
        EXPECT_NEAR(word->left, p.x, 1.0) << p.word;
        EXPECT_NEAR(word->top, p.y, 1.0) << p.word;
    }
}

void ExpectColours(PdfPage &pdf, const std::vector<PlacedColour> &colours)
{
    for (const PlacedColour &c : colours) {
        const QColor actual = pdf.colourAt(c.x, c.y);
        // Each channel within 6 allows for blended edges; alpha is not compared.
        const bool near = std::abs(actual.red() - qRed(c.colour)) <= 6 &&
                          std::abs(actual.green() - qGreen(c.colour)) <= 6 &&
                          std::abs(actual.blue() - qBlue(c.colour)) <= 6;
        EXPECT_TRUE(near) << c.what << ": " << actual.name().toStdString();
    }
}

const std::vector<PageBox> &HeaderBoxes()
{
    static const std::vector<PageBox> boxes = {
        {"the issuer block", 12, 62, 94, 89},
        {"the title box", 94, 12, 187, 26},
        {"the customer block", 94, 26, 187, 67},
        {"the information box", 94, 67, 187, 87},
        {"the note line", 12, 89.1, 187, 95},
    };
    return boxes;
}

void ExpectWordsInBoxes(const PdfPage &pdf, double top, double bottom, const std::vector<PageBox> &boxes)
{
    // Counting the words looked at makes a band with no words fail instead of passing unchecked.
    int looked = 0;
    for (const PdfPage::Word &word : pdf.words()) {
        if (word.top < top || word.top > bottom)
            continue;
        ++looked;
        const bool inside = std::any_of(boxes.begin(), boxes.end(), [&](const PageBox &box) {
            return word.left >= box.left && word.right <= box.right && word.top >= box.top &&
                   word.bottom <= box.bottom;
        });
        EXPECT_TRUE(inside) << word.text.toStdString() << " at (" << word.left << ", " << word.top << ")-("
                            << word.right << ", " << word.bottom << ") stands in no box";
    }
    EXPECT_GT(looked, 0) << "no word between y " << top << " and " << bottom;
}

QList<PdfPage::Word> LineWords(const PdfPage &pdf, double x, double y, double size, double edge)
{
    // A point in page units (a unit is about a millimetre); a face's top
    // stands at most its size above the baseline.
    constexpr double PointUnits = 25.4 / 72;
    // A line shrunk from `size` to six points on the same baseline has its top up to size - 6
    // points lower: at 10 points the band runs from y - 0.7 to about y + 1.71.
    const double lowest = y + std::max(0.0, size - 6) * PointUnits + 0.3;
    QList<PdfPage::Word> line;
    for (const PdfPage::Word &word : pdf.words()) {
        if (word.top > y - 0.7 && word.top < lowest && word.left > x - 1 && word.left < edge)
            line.append(word);
    }
    return line;
}

void ExpectCutAtTheEdge(const PdfPage &pdf, const std::vector<CutLine> &lines)
{
    for (const CutLine &line : lines) {
        // With no words the end stays 0 and the second check fails, so a missing line counts as
        // cut short.
        double end = 0;
        for (const PdfPage::Word &word : LineWords(pdf, line.x, line.y, line.size, line.edge))
            end = std::max(end, word.right);
        EXPECT_LE(end, line.edge) << line.what;
        EXPECT_GT(end, line.edge - 5) << line.what << " is cut short of its box's edge";
    }
}

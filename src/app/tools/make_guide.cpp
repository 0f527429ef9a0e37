// Writes the user guide Guida.pdf from the program's own help texts, so the
// printed guide and the help window always say the same thing: a title page,
// the contents, the general guide and then one chapter for each application,
// summary and export.
//
//     make_guide <Guida.pdf> [<cover picture.svg>]

#include "shared/core/HelpTexts.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextDocument>

#include <QUrl>

#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString kGuideTitle = u"Guida all'utilizzo del software"_s;
constexpr int kResolution = 300;  // dots per inch of the PDF's page units
constexpr qreal kMarginMm = 20;
constexpr qreal kFooterMm = 10;
constexpr int kCoverWidth = 560;  // in 1/96 inch, the picture keeping its proportions

struct Chapter {
    QString title;
    QStringList paragraphs;
};

QList<Chapter> Chapters()
{
    QList<Chapter> chapters;
    for (HelpTopic topic : AllHelpTopics())
        chapters.append({HelpTitle(topic), HelpParagraphs(topic)});
    return chapters;
}

QString Html(const QString &text)
{
    return text.toHtmlEscaped();
}

QString Css()
{
    return uR"(
        body  { font-family: 'Liberation Sans', Arial, sans-serif; font-size: 11pt; color: #202020; }
        h1    { font-family: 'Liberation Sans', Arial, sans-serif; font-size: 17pt; color: #dc143c;
                margin-bottom: 14px; }
        p     { margin-bottom: 9px; line-height: 135%; }
        .cover-name  { font-size: 34pt; font-weight: bold; color: #1f4e79; }
        .cover-title { font-size: 18pt; color: #dc143c; }
        .cover-note  { font-size: 11pt; color: #505050; }
        td.toc-title { font-size: 12pt; padding: 4px 0px; }
        td.toc-page  { font-size: 12pt; padding: 4px 0px; }
    )"_s;
}

QString PageBreak()
{
    return u"<div style=\"page-break-before: always;\"></div>"_s;
}

// The whole guide as one document, with the cover picture of the given size
// (none when empty). `pages` holds the first page of each
// chapter for the contents; empty on the first pass, when the pages are not
// known yet and the contents show placeholders of the same width.
QString GuideHtml(const QList<Chapter> &chapters, const QSize &cover, const QList<int> &pages)
{
    QString html = u"<html><head><style>"_s + Css() + u"</style></head><body>"_s;

    html += u"<p align=\"center\" style=\"margin-top: 120px;\">"_s;
    if (!cover.isEmpty())
        html += u"<img src=\"cover\" width=\"%1\" height=\"%2\" /><br /><br /><br />"_s
                    .arg(kCoverWidth)
                    .arg(kCoverWidth * cover.height() / cover.width());
    html += u"<span class=\"cover-name\">Tecnodesk</span><br /><br />"_s
            u"<span class=\"cover-title\">"_s + Html(kGuideTitle) + u"</span><br /><br /><br />"_s
            u"<span class=\"cover-note\">Gestione di clienti, listino computer, magazzino, "_s
            u"contratti di assistenza, schede di lavoro, preventivi, ricevute, fatture e "_s
            u"statistiche degli incassi.</span></p>"_s;

    html += PageBreak() + u"<h1>Indice</h1><table width=\"100%\">"_s;
    for (qsizetype i = 0; i < chapters.size(); ++i) {
        const QString page = pages.isEmpty() ? u"00"_s : QString::number(pages[i]);
        html += u"<tr><td class=\"toc-title\">%1.&nbsp;&nbsp;%2</td>"_s
                    .arg(i + 1)
                    .arg(Html(chapters[i].title));
        html += u"<td class=\"toc-page\" align=\"right\">"_s + page + u"</td></tr>"_s;
    }
    html += u"</table>"_s;

    for (qsizetype i = 0; i < chapters.size(); ++i) {
        html += PageBreak();
        html += u"<h1>%1. %2</h1>"_s.arg(i + 1).arg(Html(chapters[i].title));
        for (const QString &paragraph : chapters[i].paragraphs)
            html += u"<p align=\"justify\">"_s + Html(paragraph) + u"</p>"_s;
    }
    return html + u"</body></html>"_s;
}

class Guide {
public:
    Guide(QPdfWriter &writer, const QImage &cover) : m_writer(writer), m_cover(cover)
    {
        const qreal dotsPerMm = kResolution / 25.4;
        m_margin = kMarginMm * dotsPerMm;
        m_footer = kFooterMm * dotsPerMm;
        m_body = QSizeF(writer.width() - 2 * m_margin, writer.height() - 2 * m_margin - m_footer);
    }

    // Lays the guide out twice: the first pass finds where the chapters
    // begin, the second writes those pages into the contents.
    bool write()
    {
        const QList<Chapter> chapters = Chapters();
        QList<int> pages = layOut(chapters, {});
        QList<int> check = layOut(chapters, pages);
        if (check != pages) {
            std::fprintf(stderr, "make_guide: the contents moved the chapters\n");
            return false;
        }
        return paint();
    }

private:
    // Lays out the document and returns the 1-based page on which each
    // chapter heading stands.
    QList<int> layOut(const QList<Chapter> &chapters, const QList<int> &pages)
    {
        m_document = std::make_unique<QTextDocument>();
        m_document->documentLayout()->setPaintDevice(&m_writer);
        m_document->setDocumentMargin(0);
        m_document->setPageSize(m_body);
        if (!m_cover.isNull())
            m_document->addResource(QTextDocument::ImageResource, QUrl(u"cover"_s), m_cover);
        m_document->setHtml(GuideHtml(chapters, m_cover.size(), pages));

        QList<int> found;
        bool contentsSeen = false;
        QAbstractTextDocumentLayout *layout = m_document->documentLayout();
        for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next()) {
            if (block.blockFormat().headingLevel() != 1)
                continue;
            if (!contentsSeen) {  // the first heading is the contents' own
                contentsSeen = true;
                continue;
            }
            const qreal top = layout->blockBoundingRect(block).top();
            found.append(int(top / m_body.height()) + 1);
        }
        return found;
    }

    bool paint()
    {
        QPainter painter;
        if (!painter.begin(&m_writer))
            return false;
        const int pageCount = m_document->pageCount();
        for (int page = 0; page < pageCount; ++page) {
            if (page > 0)
                m_writer.newPage();
            paintBody(painter, page);
            if (page > 0)  // the title page has no number
                paintFooter(painter, page + 1);
        }
        return painter.end();
    }

    // Draws the lines that begin on the page. Drawing the whole document
    // under a clip would also write the last line of the page before into
    // this one, outside the clip: unseen on paper, but found by a search and
    // copied with the page's text.
    void paintBody(QPainter &painter, int page)
    {
        const qreal top = page * m_body.height();
        const qreal bottom = top + m_body.height();
        QAbstractTextDocumentLayout *layout = m_document->documentLayout();
        painter.save();
        painter.translate(m_margin, m_margin - top);
        for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next()) {
            const QRectF area = layout->blockBoundingRect(block);
            if (area.bottom() < top || area.top() >= bottom)
                continue;
            const QTextLayout *lines = block.layout();
            const QPointF origin = area.topLeft() - lines->boundingRect().topLeft();
            for (int i = 0; i < lines->lineCount(); ++i) {
                const QTextLine line = lines->lineAt(i);
                const qreal y = origin.y() + line.y();
                if (y >= top && y < bottom)
                    line.draw(&painter, origin);
            }
        }
        painter.restore();
    }

    void paintFooter(QPainter &painter, int pageNumber)
    {
        painter.save();
        QFont font;
        font.setFamilies({u"Liberation Sans"_s, u"Arial"_s});
        font.setPointSizeF(9);
        painter.setFont(font);
        painter.setPen(QColor(0x60, 0x60, 0x60));
        const QRectF footer(m_margin, m_writer.height() - m_margin - m_footer * 0.6,
                            m_body.width(), m_footer * 0.6);
        painter.drawLine(footer.topLeft(), footer.topRight());
        painter.drawText(footer, Qt::AlignLeft | Qt::AlignBottom, u"Tecnodesk - "_s + kGuideTitle);
        painter.drawText(footer, Qt::AlignRight | Qt::AlignBottom,
                         u"Pagina "_s + QString::number(pageNumber));
        painter.restore();
    }

    QPdfWriter &m_writer;
    QImage m_cover;
    std::unique_ptr<QTextDocument> m_document;
    qreal m_margin = 0;
    qreal m_footer = 0;
    QSizeF m_body;
};

// The product picture of the help window, drawn large for the title page.
QImage CoverPicture(const QString &svgPath)
{
    if (svgPath.isEmpty())
        return {};
    QSvgRenderer renderer(svgPath);
    if (!renderer.isValid())
        return {};
    // Three times the size it is shown at, so it stays sharp on paper.
    const QSize size = renderer.defaultSize() * 3;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

}  // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: make_guide <Guida.pdf> [<cover picture.svg>]\n");
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    const QImage cover = CoverPicture(argc == 3 ? QString::fromLocal8Bit(argv[2]) : QString());
    if (argc == 3 && cover.isNull())
        std::fprintf(stderr, "make_guide: the cover picture cannot be read; the guide has none\n");

    // Written whole to a temporary file and put in place at the end, so a
    // failed run never leaves half a guide behind.
    QSaveFile file(output);
    if (!file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "make_guide: cannot write %s\n", argv[1]);
        return 1;
    }
    bool written = false;
    {
        QPdfWriter writer(&file);
        writer.setResolution(kResolution);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(u"Tecnodesk - "_s + kGuideTitle);
        writer.setCreator(u"Tecnodesk"_s);
        written = Guide(writer, cover).write();
    }
    if (!written || !file.commit()) {
        std::fprintf(stderr, "make_guide: the guide could not be written\n");
        return 1;
    }
    return 0;
}

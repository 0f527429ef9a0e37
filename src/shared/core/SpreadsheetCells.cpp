/*
 * Produces the fixed workbook markup, the opening tags of data cells and the escaped text of a
 * cell. textOpening returns a complete tag, while numberOpening leaves the tag open for the caller
 * to close. cellText trims the bytes, allocates kEscapeGrowth times their size, lets writeEscaped
 * fill that buffer, then truncates it to what was written. writeEscaped relies on firstToEscape to
 * skip the bytes that need no escaping.
 */
#include "shared/core/SpreadsheetCells.h"

#include "shared/core/Win1252.h"

namespace SpreadsheetCells {

namespace {

// The style of a data cell, by its alignment.
QByteArray alignmentStyle(CellAlignment alignment)
{
    return alignment == CellAlignment::Right ? "text-align: right;" : "text-align: left;";
}

// Does no bounds check: the caller's buffer must already have room.
char *put(char *out, std::string_view text)
{
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

}  // namespace

QByteArray workbookHead(const QString &sheetName)
{
    QByteArray out;
    out += "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
           "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
           "xmlns=\"http://www.w3.org/TR/REC-html40\">";
    out += "<head>";
    out += "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">";
    out += "<!--[if gte mso 9]><xml>";
    out += "<x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>";
    out += "<x:Name>" + Win1252::encode(sheetName) + "</x:Name>";
    out += "<x:WorksheetOptions><x:Selected/><x:Panes><x:Pane>"
           "<x:Number>1</x:Number><x:ActiveRow>3</x:ActiveRow>"
           "</x:Pane></x:Panes>";
    out += "<x:ProtectContents>False</x:ProtectContents>"
           "<x:ProtectObjects>False</x:ProtectObjects>"
           "<x:ProtectScenarios>False</x:ProtectScenarios>";
    out += "</x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook>"
           "</xml><![endif]-->";
    out += "</head><body><table x:str>";
    return out;
}

QByteArray textOpening(CellAlignment alignment)
{
    // The C++ "\\@" puts "\@" in the file, the text format for both attributes.
    return "<td style=\"" + alignmentStyle(alignment) + " mso-number-format:\\@;\" sdnum=\"1040;0;@\">";
}

QByteArray numberOpening(CellAlignment alignment, CellKind kind)
{
    // The mso format "0\.00" and the sdnum code "0,00" both ask for two decimals, the second in
    // the Italian notation.
    const QByteArray format = kind == CellKind::Amount ? "0\\.00" : "General";
    const QByteArray code = kind == CellKind::Amount ? "0,00" : "Standard";
    return "<td style=\"" + alignmentStyle(alignment) + " mso-number-format:" + format + ";\" sdnum=\"1040;0;"
           + code + "\"";
}

char *writeEscaped(char *out, QByteArrayView bytes)
{
    const char *start = bytes.data();
    const char *const end = start + bytes.size();
    // Each pass copies the plain bytes before p, then writes the escape for *p; start moves past
    // p, so the loop resumes after it.
    for (const char *p = firstToEscape(start, end); p != end; p = firstToEscape(start, end)) {
        std::memcpy(out, start, std::size_t(p - start));
        out += p - start;
        start = p + 1;
        switch (*p) {
        case '&':
            out = put(out, "&amp;");
            break;
        case '<':
            out = put(out, "&lt;");
            break;
        case '>':
            out = put(out, "&gt;");
            break;
        case '\t':
            out = put(out, "&#9;");
            break;
        case '\r':
            // A CR LF pair becomes one reference: "a\r\nb" is written as "a&#10;b".
            if (start != end && *start == '\n')
                ++start;
            out = put(out, "&#10;");
            break;
        case '\n':
            out = put(out, "&#10;");
            break;
        // Reached only for a blank followed by another blank. For "a   b", the span opens with the
        // first blank, the two that follow become "&#32;" each, then the span closes.
        default:  // a run of blanks
            out = put(out, kRunOpening);
            for (; start != end && *start == ' '; ++start)
                out = put(out, kRunBlank);
            out = put(out, kRunClosing);
            break;
        }
    }
    // The plain bytes after the last escaped one.
    std::memcpy(out, start, std::size_t(end - start));
    return out + (end - start);
}

bool isPlainNumber(QByteArrayView text)
{
    const char *p = text.data();
    const char *const end = p + text.size();
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    // A lone "-" has no digits and is rejected below.
    if (p != end && *p == '-')
        ++p;
    const char *const whole = p;
    while (p != end && isDigit(*p))
        ++p;
    qsizetype digits = p - whole;
    // Rejects "05" but allows a single "0", as in "0,5".
    if (digits == 0 || (digits > 1 && *whole == '0'))
        return false;
    if (p != end && *p == ',') {
        const char *const decimals = ++p;
        while (p != end && isDigit(*p))
            ++p;
        // A comma with no decimals after it, as in "12,", is not plain.
        if (p == decimals)
            return false;
        digits += p - decimals;
    }
    // For example, "1234,50" has 6 digits and is plain, while "12.5" stops at the "." with p short
    // of end.
    return p == end && digits <= 15;
}

QByteArray cellText(QByteArrayView bytes)
{
    bytes = trimmed(bytes);
    // Worst-case size for the buffer; the truncate below cuts it to what was written.
    QByteArray text(bytes.size() * kEscapeGrowth, Qt::Uninitialized);
    text.truncate(writeEscaped(text.data(), bytes) - text.constData());
    return text;
}

}  // namespace SpreadsheetCells

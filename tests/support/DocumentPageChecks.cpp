#include "support/DocumentPageChecks.h"

#include <QMap>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr double Tolerance = 1e-6;

double UnitOf(const RecordingCanvas &canvas)
{
    return canvas.pageWidth() / DocumentPage::UnitsAcross;
}

}  // namespace

PageLogo AdvisedLogo()
{
    return {QByteArray("BM logo"), QSize(297, 184)};
}

const std::vector<ExpectedDrawing> &FrameDrawings()
{
    using Op = RecordingCanvas::Call::Op;
    static const std::vector<ExpectedDrawing> frame{
        {Op::Image, 12, 12, 12 + 297 * 48.0 / 184, 60},
        {Op::Rect, 10, 10, 189, 274},
        {Op::FillRect, 94, 12, 187, 26, CanvasColour::PeachPuff},
        {Op::Rect, 94, 12, 187, 26},
        {Op::Rect, 94, 67, 187, 87},
        {Op::FillRect, 12, 89, 187, 89.1},
    };
    return frame;
}

void ExpectDrawings(const RecordingCanvas &canvas, std::size_t first, const std::vector<ExpectedDrawing> &expected)
{
    const double u = UnitOf(canvas);
    const auto &calls = canvas.calls();
    ASSERT_LE(first + expected.size(), calls.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const ExpectedDrawing &e = expected[i];
        const RecordingCanvas::Call &call = calls[first + i];
        const std::string what = "drawing " + std::to_string(first + i);
        EXPECT_EQ(call.op, e.op) << what;
        EXPECT_NEAR(call.rect.left(), e.left * u, Tolerance) << what;
        EXPECT_NEAR(call.rect.top(), e.top * u, Tolerance) << what;
        EXPECT_NEAR(call.rect.right(), e.right * u, Tolerance) << what;
        EXPECT_NEAR(call.rect.bottom(), e.bottom * u, Tolerance) << what;
        if (e.op != RecordingCanvas::Call::Op::Image) {
            EXPECT_EQ(call.fill, e.fill) << what;
        }
        EXPECT_EQ(call.page, 1) << what;
    }
}

const RecordingCanvas::Call *TextAt(const RecordingCanvas &canvas, double x, double y)
{
    const double u = UnitOf(canvas);
    for (const RecordingCanvas::Call &call : canvas.calls()) {
        if (call.op == RecordingCanvas::Call::Op::Text && std::abs(call.rect.left() - x * u) < Tolerance &&
            std::abs(call.rect.top() - y * u) < Tolerance)
            return &call;
    }
    return nullptr;
}

QList<HeaderLine> HeaderLines(const RecordingCanvas &recording)
{
    const double u = UnitOf(recording);
    QList<HeaderLine> lines;
    for (const RecordingCanvas::Call &call : recording.texts()) {
        if (call.placement.shrink && !call.text.trimmed().isEmpty())
            lines.append({call.text, call.rect.left() / u, call.rect.top() / u, call.font.size, call.rect.right() / u});
    }
    return lines;
}

void ExpectWholeHeaderLines(const PdfPage &pdf, const QList<HeaderLine> &lines, const QStringList &cut)
{
    for (const HeaderLine &line : lines) {
        const QString words = line.text.simplified();
        if (std::any_of(cut.begin(), cut.end(), [&](const QString &start) { return words.startsWith(start); }))
            continue;
        // From left to right, as many words as the text has: a value may
        // follow its heading on the same line.
        QList<PdfPage::Word> onTheLine = HeaderLineWords(pdf, line.x, line.y, line.size, line.right);
        std::sort(onTheLine.begin(), onTheLine.end(),
                  [](const PdfPage::Word &a, const PdfPage::Word &b) { return a.left < b.left; });
        QStringList found;
        double end = 0;
        for (const PdfPage::Word &word : onTheLine.first(std::min(onTheLine.size(), words.count(u' ') + 1))) {
            found.append(word.text);
            end = std::max(end, word.right);
        }
        EXPECT_EQ(found.join(u' ').toStdString(), words.toStdString()) << "at (" << line.x << ", " << line.y << ")";
        EXPECT_LE(end, line.right) << words.toStdString();
    }
}

QString WideHeaderValue(const QString &control, int length)
{
    static const QMap<QString, QString> words{
        {"txtDitta", "MEGAWATT MULTIMEDIA WORKSHOP DI MAMMOLI WALTER & C. S.N.C."},
        {"txtViaDitta", "VIA MONTE WEISSMIES 128/M PRESSO CENTRO COMMERCIALE MILANO WEST"},
        {"txtCapDitta", "I-20121 MW"},
        {"txtCittaDitta", "MONTEMIGNAIO DI WOLKENSTEIN IN GROEDEN MOMBARUZZO MARMIROLO"},
        {"txtProvDitta", "MI"},
        {"txtIvaDitta", "01234567890"},
        {"txtCodFiscDitta", "TCNSRV80A01F205Z"},
        {"txtLibero01", "TEL. 02 4567 8901 - WWW.MEGAWATTMULTIMEDIA.IT - MAIL@MEGAWATT.IT"},
        {"txtLibero02", "ASSISTENZA MULTIMARCA WINDOWS MACOS WORKSTATION E MONITOR"},
        {"txtCliente", "WAGNER MAXIMILIAN WOLFGANG MEMMINGER AMMINISTRATORE DELEGATO"},
        {"txtViaCliente", "VIALE MONTE WEISSHORN MAGGIORE MOMBELLO 1234 INTERNO W"},
        {"txtCapCliente", "I-20900 MB MW"},
        {"txtCittaCliente", "MONTEMURLO MONTEMARCIANO WOLKENSTEIN MOMBELLO MONFERRATO"},
        {"txtProvCliente", "MB"},
        {"txtIvaCliente", "98765432109"},
        {"txtCodFiscCliente", "WGNMXM75M12F205W"},
        {"txtNumFatt", "2024/MW-000123/MILANO-WEST-MMWM"},
        {"txtNumScheda", "2024/MW-000123/MILANO-WEST-MMWM"},
        {"txtData", "MERCOLEDI 13/03/2024"},
        {"txtRiferimenti", "VS. ORDINE N. MW-2024-000456 DEL 12/03/2024 MAMMOLI WALTER"},
        {"txtStato", "IN ATTESA DI RICAMBI DAL CENTRO ASSISTENZA MULTIMARCA WINDOWS"},
        {"txtPagamento", "BONIFICO BANCARIO A MEZZO WIRE TRANSFER A 30 GIORNI DATA FATTURA"},
        {"txtBanca", "BANCA MONTE DEI PASCHI DI SIENA - FILIALE MILANO WEST MAMIANI"},
        {"txtIban", "IT60X0542811101000000123456MMWWMMWWMMWWMMWWMMWWMMWW"},
        {"txtRecapito", "+39 02 4567 8901 - WHATSAPP MOBILE 333 123 4567 MAMMOLI"},
        {"txtEmail", "MASSIMILIANO.WOLKENSTEIN@MEGAWATTMULTIMEDIA-MILANO.IT"},
        {"txtFattura", "FATTURA N. 2024/MW/000123 DEL 13/03/2024 MAMMOLI WALTER"},
        {"txtNote", "CONSEGNA ENTRO MARTEDI MATTINA PRESSO LA SEDE DI MILANO WEST, MATERIALE IN GARANZIA WACOM."},
    };
    const QString base = words.value(control, QStringLiteral("MWMW WMWM"));
    QString value = base;
    while (value.size() < length)
        value += u' ' + base;
    value.truncate(length);
    if (value.endsWith(u' '))
        value.back() = u'W';
    return value;
}

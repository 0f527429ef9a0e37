#include "support/DocumentPageChecks.h"

#include <gtest/gtest.h>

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

#include "shared/core/Canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

// A text 10 units wide per point of size, like a line of a monospaced face.
double Linear(double size)
{
    return 10 * size;
}

// A hinted face: widths grow in jumps, by 4 units every whole point and
// more within it, as a face snapped to whole device pixels does.
double Stepped(double size)
{
    return 40 * std::floor(size) + 3 * (size - std::floor(size));
}

// The size of a text too wide for its room is the largest tenth of a point
// below its own at which it fits, no smaller than six points.
TEST(FittingFontSize, TheLargestTenthOfAPointThatFitsDownToSix)
{
    const struct {
        const char *what;
        double size;
        double room;
        std::function<double(double)> widthAt;
        double fitting;
    } cases[] = {
        {"fits at its own size", 12, 120, Linear, 12},
        {"fits with room to spare", 12, 500, Linear, 12},
        {"one tenth smaller", 12, 119.99, Linear, 11.9},
        {"just fits at a tenth", 12, 87 + 1e-9, Linear, 8.7},
        {"between two tenths: the smaller", 12, 86.95, Linear, 8.6},
        {"fits exactly at six", 12, 60, Linear, 6},
        {"fits at no size: six, to be cut", 12, 59.9, Linear, 6},
        {"a size off the grid keeps its own when it fits", 10.25, 102.5, Linear, 10.25},
        {"a size off the grid shrinks to the grid", 10.25, 102.4, Linear, 10.2},
        {"a size of six is never made smaller", 6, 10, Linear, 6},
        {"a size below six is left as it is", 5, 10, Linear, 5},
        {"hinted widths: within a point", 12, 361, Stepped, 9.3},
        {"hinted widths: the whole point itself", 12, 360, Stepped, 9},
        {"hinted widths: below a jump, the last tenth before it", 12, 359.9, Stepped, 8.9},
    };
    for (const auto &c : cases) {
        int measured = 0;
        const double fitting = FittingFontSize(c.size, c.room, [&](double size) {
            ++measured;
            EXPECT_GE(size, SmallestFontSize - 1e-9) << c.what;
            EXPECT_LE(size, c.size + 1e-9) << c.what;
            return c.widthAt(size);
        });
        EXPECT_NEAR(fitting, c.fitting, 1e-9) << c.what;
        // Searched, not walked a tenth at a time.
        EXPECT_LE(measured, 9) << c.what;
    }
}

}  // namespace

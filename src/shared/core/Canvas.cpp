#include "shared/core/Canvas.h"

#include <cmath>

double FittingFontSize(double size, double room, const std::function<double(double size)> &widthAt)
{
    if (size <= SmallestFontSize || widthAt(size) <= room)
        return size;
    // Sizes are counted in steps: a size of `fits` steps is known to fit,
    // one of `over` steps not to.
    const auto points = [](long count) { return static_cast<double>(count) / FontSizeStepsPerPoint; };
    long fits = std::lround(SmallestFontSize * FontSizeStepsPerPoint);
    long over = static_cast<long>(std::ceil(size * FontSizeStepsPerPoint - 1e-9));
    if (widthAt(points(fits)) > room)
        return SmallestFontSize;
    while (over - fits > 1) {
        const long middle = fits + (over - fits) / 2;
        if (widthAt(points(middle)) <= room)
            fits = middle;
        else
            over = middle;
    }
    return points(fits);
}

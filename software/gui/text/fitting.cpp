#include "gui/text/fitting.h"

namespace fitting {

double largest_fitting(double from, double floor, double step, const std::function<bool(double)>& fits)
{
    // Words already smaller than the floor are never made larger.
    if (from <= floor)
        return from;
    // Counted in whole steps, so that rounding never skips the floor.
    for (int n = 0;; ++n) {
        const double size = from - n * step;
        if (size <= floor)
            return floor;
        if (fits(size))
            return size;
    }
}

}  // namespace fitting

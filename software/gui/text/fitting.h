#pragma once
// A faithful translation may be longer than the English words its place was drawn for.
// Rather than shorten what it says, its words take a smaller size, step by step, down to
// the smallest a person reads without effort.

#include <functional>

namespace fitting {

// The smallest text size of the window's words, in points, before a window shrunk to fit a
// small screen shrinks it further.
constexpr double readable_point_size = 8.0;

// The largest of `from`, `from - step`, ... down to `floor` at which `fits` holds; `floor`
// where none does.
double largest_fitting(double from, double floor, double step, const std::function<bool(double)>& fits);

}  // namespace fitting

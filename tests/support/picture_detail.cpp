/*
 * Scores an image area by the mean squared grey-level step from each pixel to its right and lower
 * neighbours.
 */
#include "support/picture_detail.h"

double picture_detail(const QImage& image, const QRect& area)
{
    double sum = 0;
    int count = 0;
    // Stopping short of the last row and column keeps the neighbours inside the area; an area one
    // pixel wide or high gives 0.
    for (int y = area.top(); y < area.bottom(); ++y)
        for (int x = area.left(); x < area.right(); ++x) {
            const int here = qGray(image.pixel(x, y));
            const int right = qGray(image.pixel(x + 1, y));
            const int below = qGray(image.pixel(x, y + 1));
            sum += (here - right) * (here - right) + (here - below) * (here - below);
            ++count;
        }
    return count ? sum / count : 0;
}

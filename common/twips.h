// The layout unit: 1/1440 inch, turned into pixels by the screen's logical resolution.
#pragma once

#include <QRect>

namespace quim {

// Pixels per twip on the primary screen (1/15 at 96 dots per inch).
double pixelesPorTwip();

// One position or size in twips, as whole pixels. Positions and sizes are converted each on its
// own, so a box keeps its pixel size wherever it stands.
int aPixeles(double twips);

QRect rectPixeles(double left, double top, double width, double height);

}  // namespace quim

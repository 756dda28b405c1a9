// The goose-hawk of page 6: the silhouette that reads as a goose flying left (long neck ahead)
// and as a hawk flying right (short head ahead, long tail behind).
#pragma once

#include <QImage>
#include <cstdint>
#include <vector>

#include "diapositiva.h"

namespace quim::libro {

// The bird picture of the two flight boxes: a masked pair of 204 x 141 pixels over its window.
std::vector<uint8_t> lamPajaro();
// The mask: white where the bird shows.
QImage mascaraPajaro();
// Its colour image, white around the silhouette.
QImage imagenPajaro();
// Page 6's static bird: discs and bars carved by white polygons.
void pajaroVectorial(Diapositiva& d);

}  // namespace quim::libro

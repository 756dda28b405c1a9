// Glyphs on the image surface.
#include "superficie_imagen.h"

namespace quim {

void SuperficieImagen::dibujarGlifos(const QFont&, const QString&, std::span<const QPointF>, QRgb) {
}

}  // namespace quim

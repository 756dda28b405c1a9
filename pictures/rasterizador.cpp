// Fills and strokes of the image surface.
#include "superficie_imagen.h"

namespace quim {

void SuperficieImagen::rellenarPoligonos(std::span<const Poligono>, PolyFillMode, QRgb) {}
void SuperficieImagen::trazar(std::span<const QPointF>, bool, double, QRgb) {}
void SuperficieImagen::rellenarRectangulo(const QRectF&, QRgb) {}
void SuperficieImagen::rellenarElipse(const QRectF&, QRgb) {}
void SuperficieImagen::trazarElipse(const QRectF&, double, QRgb) {}

}  // namespace quim

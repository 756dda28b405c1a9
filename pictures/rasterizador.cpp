// Fills and strokes of the image surface: aliased, every covered pixel takes the colour outright.
#include <algorithm>
#include <cmath>

#include "barrido.h"
#include "superficie_imagen.h"
#include "trazos.h"

namespace quim {

namespace {

// One figure reused by every shape, so that drawing allocates nothing once it has grown.
Figura& figura() {
  thread_local Figura f;
  f.vaciar();
  return f;
}

}  // namespace

void SuperficieImagen::rellenarPoligonos(std::span<const Poligono> poligonos, PolyFillMode regla,
                                         QRgb color) {
  Figura& f = figura();
  for (const Poligono& p : poligonos) f.poligono(p);
  f.rellenar(imagen_, recorte_, regla, color);
}

void SuperficieImagen::trazar(std::span<const QPointF> puntos, bool cerrado, double ancho,
                              QRgb color) {
  Figura& f = figura();
  anadirTrazo(f, puntos, cerrado, std::max(ancho, 1.0));
  f.rellenar(imagen_, recorte_, WINDING, color);
}

void SuperficieImagen::rellenarRectangulo(const QRectF& r, QRgb color) {
  const QRectF k = r.normalized();
  Tramos tramos(imagen_, recorte_, color);
  int primera, fin;
  tramos.filas(k.top(), k.bottom(), primera, fin);
  for (int fila = primera; fila < fin; ++fila) tramos.tramo(fila, k.left(), k.right());
}

void SuperficieImagen::rellenarElipse(const QRectF& caja, QRgb color) {
  // Row by row from the ellipse's equation: exact, so no facet shows at any size.
  const QRectF k = caja.normalized();
  const double a = k.width() / 2, b = k.height() / 2;
  if (!(a > 0 && b > 0)) return;
  const QPointF c = k.center();
  Tramos tramos(imagen_, recorte_, color);
  int primera, fin;
  tramos.filas(k.top(), k.bottom(), primera, fin);
  for (int fila = primera; fila < fin; ++fila) {
    const double t = (fila + 0.5 - c.y()) / b;
    const double medio = a * std::sqrt(std::max(0.0, 1 - t * t));
    tramos.tramo(fila, c.x() - medio, c.x() + medio);
  }
}

void SuperficieImagen::trazarElipse(const QRectF& caja, double ancho, QRgb color) {
  Figura& f = figura();
  anadirAnilloElipse(f, caja, std::max(ancho, 1.0));
  f.rellenar(imagen_, recorte_, WINDING, color);
}

}  // namespace quim

// Fills and strokes of the image surface: aliased, every covered pixel takes the colour outright.
#include <algorithm>
#include <cmath>
#include <vector>

#include "barrido.h"
#include "superficie_imagen.h"
#include "trazo_redondo.h"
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
  trazarRedondo(imagen_, recorte_, puntos, cerrado, ancho, color);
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
  const QRectF k = caja.normalized();
  const double a = k.width() / 2, b = k.height() / 2, h = std::max(ancho, 1.0) / 2;
  // A ring near enough a circle lies between the ellipses of half-axes a ± h and b ± h, to
  // within h·|a − b| / min(a, b) pixels; then it is drawn row by row from their equations.
  if (!(h * std::abs(a - b) < 0.05 * std::min(a, b) && h < std::min(a, b))) {
    if (!(h < 0.9 * std::min(a, b) * std::min(a, b) / std::max(a, b))) {
      // The inner side of the ring would fold over itself: the outline is a round pen's stroke.
      thread_local std::vector<QPointF> pts;
      puntosElipse(k, pts);
      trazarRedondo(imagen_, recorte_, pts, true, 2 * h, color);
      return;
    }
    Figura& f = figura();
    anadirAnilloElipse(f, k, 2 * h);
    f.rellenar(imagen_, recorte_, WINDING, color);
    return;
  }
  const QPointF c = k.center();
  Tramos tramos(imagen_, recorte_, color);
  int primera, fin;
  tramos.filas(k.top() - h, k.bottom() + h, primera, fin);
  for (int fila = primera; fila < fin; ++fila) {
    const double y = fila + 0.5 - c.y();
    const double to = y / (b + h), ti = y / (b - h);
    if (to * to >= 1) continue;
    const double fuera = (a + h) * std::sqrt(1 - to * to);
    if (ti * ti >= 1) {
      tramos.tramo(fila, c.x() - fuera, c.x() + fuera);
      continue;
    }
    const double dentro = (a - h) * std::sqrt(1 - ti * ti);
    tramos.tramo(fila, c.x() - fuera, c.x() - dentro);
    tramos.tramo(fila, c.x() + dentro, c.x() + fuera);
  }
}

}  // namespace quim

/*
 * Fills figures scanline by scanline. Figura stores each edge from top to bottom with its slope
 * and its drawn direction. rellenar maps each edge to the rows whose centres it crosses, then
 * walks the rows downwards, bringing edges in as their first row comes and dropping them after
 * their last. On each row it sorts the crossings at the pixel centre and hands Tramos the runs
 * between them where the even-odd or winding count goes from outside to inside and back. Tramos
 * clips those runs and writes the pixels.
 */
#include "barrido.h"

#include <algorithm>
#include <cmath>

namespace quim {

namespace {

// ceil(v), held within [desde, hasta] before it becomes an int, so that no coordinate overflows.
int techoEntre(double v, int desde, int hasta) {
  // The negated comparison is false for NaN, so NaN lands on desde. For v = 2.3 within [0, 10] the
  // result is 3.
  if (!(v > desde)) return desde;  // also NaN
  if (v >= hasta) return hasta;
  return static_cast<int>(std::ceil(v));
}

bool finito(QPointF p) {
  return std::isfinite(p.x()) && std::isfinite(p.y());
}

}  // namespace

// The clip is cut to the image rectangle so every row and column written lies inside the image,
// and the colour's alpha byte is forced to opaque.
Tramos::Tramos(QImage& imagen, const QRect& recorte, QRgb color)
    : bits_(imagen.bits()),
      porFila_(imagen.bytesPerLine()),
      recorte_(recorte.intersected(imagen.rect())),
      color_(0xFF000000u | color) {}

void Tramos::filas(double ya, double yb, int& primera, int& fin) const {
  const int arriba = recorte_.top(), abajo = recorte_.bottom() + 1;
  // Row r has its centre at r + 0.5, so the first row at or below ya is ceil(ya - 0.5). For ya =
  // 2.5 that is row 2, and for ya = 2.6 it is row 3. For yb = 5.5, fin is 5, so row 5 is left out,
  // which keeps the range half-open.
  primera = techoEntre(ya - 0.5, arriba, abajo);
  fin = techoEntre(yb - 0.5, arriba, abajo);
}

void Tramos::tramo(int fila, double xa, double xb) {
  if (fila < recorte_.top() || fila > recorte_.bottom()) return;
  const int izquierda = recorte_.left(), derecha = recorte_.right() + 1;
  // The same centre rule applies to columns. xa = 1.2 gives 1, since the centre 1.5 is at or past
  // 1.2, and xb = 3.5 gives 3, which leaves out column 3.
  const int desde = techoEntre(xa - 0.5, izquierda, derecha);
  const int hasta = techoEntre(xb - 0.5, izquierda, derecha);
  if (desde >= hasta) return;
  // Rows are reached through bytesPerLine, because a row may hold padding beyond its pixels.
  auto* p = reinterpret_cast<QRgb*>(bits_ + fila * porFila_);
  std::fill(p + desde, p + hasta, color_);
}

void Figura::arista(QPointF a, QPointF b) {
  if (!finito(a) || !finito(b) || a.y() == b.y()) return;  // a level edge crosses no row centre
  const int sentido = b.y() > a.y() ? 1 : -1;
  // Swapping keeps y0 < y1 for the row walk, while sentido still records the drawn direction that
  // the nonzero rule counts.
  if (sentido < 0) std::swap(a, b);
  aristas_.push_back({a.x(), a.y(), b.y(), (b.x() - a.x()) / (b.y() - a.y()), sentido});
}

void Figura::poligono(std::span<const QPointF> puntos) {
  if (puntos.size() < 2) return;
  for (size_t i = 0; i + 1 < puntos.size(); ++i) arista(puntos[i], puntos[i + 1]);
  arista(puntos.back(), puntos.front());
}

// The loop sums twice the signed area with the shoelace formula. For (0,0), (1,0), (1,1), (0,1)
// the sum is 2, so the points are used as given. A negative sum walks them backwards, so every
// polygon adds the same sign to the winding count.
void Figura::positivo(std::span<const QPointF> puntos) {
  if (puntos.size() < 3) return;
  double area = 0;
  for (size_t i = 0; i < puntos.size(); ++i) {
    const QPointF& a = puntos[i];
    const QPointF& b = puntos[(i + 1) % puntos.size()];
    area += a.x() * b.y() - b.x() * a.y();
  }
  if (area >= 0) {
    poligono(puntos);
    return;
  }
  for (size_t i = puntos.size(); i-- > 1;) arista(puntos[i], puntos[i - 1]);
  arista(puntos.front(), puntos.back());
}

void Figura::rellenar(QImage& imagen, const QRect& recorte, PolyFillMode regla, QRgb color) {
  Tramos tramos(imagen, recorte, color);
  pendientes_.clear();
  for (const Arista& a : aristas_) {
    int primera, fin;
    tramos.filas(a.y0, a.y1, primera, fin);
    if (primera < fin) pendientes_.push_back({primera, fin, &a});
  }
  if (pendientes_.empty()) return;
  // Taken from the back as the rows go down.
  std::sort(pendientes_.begin(), pendientes_.end(),
            [](const Fila& a, const Fila& b) { return a.primera > b.primera; });
  activas_.clear();
  // Pending edges are sorted by descending first row, so the back one holds the smallest first
  // row.
  int fila = pendientes_.back().primera;
  while (!pendientes_.empty() || !activas_.empty()) {
    // With no edge active, the walk jumps straight to the next edge's first row instead of
    // stepping through empty rows.
    if (activas_.empty()) fila = std::max(fila, pendientes_.back().primera);
    while (!pendientes_.empty() && pendientes_.back().primera <= fila) {
      activas_.push_back(pendientes_.back());
      pendientes_.pop_back();
    }
    // fin is exclusive, so an edge is dropped on the first row it does not cross.
    std::erase_if(activas_, [fila](const Fila& f) { return f.fin <= fila; });
    if (activas_.empty()) continue;

    const double y = fila + 0.5;
    cortes_.clear();
    for (const Fila& f : activas_) {
      const Arista& a = *f.arista;
      cortes_.push_back({a.x0 + (y - a.y0) * a.pendiente, a.sentido});
    }
    std::sort(cortes_.begin(), cortes_.end(),
              [](const Corte& a, const Corte& b) { return a.x < b.x; });
    int vueltas = 0;
    double desde = 0;
    for (const Corte& c : cortes_) {
      // With the nonzero rule, two overlapping squares drawn the same way give counts 1, 2, 1, 0
      // along a row, which is one run. With the even-odd rule, the four crossings give two runs.
      const bool antes = regla == WINDING ? vueltas != 0 : (vueltas & 1) != 0;
      vueltas += regla == WINDING ? c.sentido : 1;
      const bool ahora = regla == WINDING ? vueltas != 0 : (vueltas & 1) != 0;
      if (!antes && ahora) desde = c.x;
      if (antes && !ahora) tramos.tramo(fila, desde, c.x);
    }
    ++fila;
  }
}

}  // namespace quim

#include "trazo_redondo.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <vector>

#include "trazos.h"

namespace quim {

namespace {

constexpr double kInfinito = std::numeric_limits<double>::infinity();

// ceil(v), held within [desde, hasta] before it becomes an int, so that no coordinate overflows.
int techoEntre(double v, int desde, int hasta) {
  if (!(v > desde)) return desde;  // also NaN
  if (v >= hasta) return hasta;
  return static_cast<int>(std::ceil(v));
}

// One edge of the path and the rows its capsule reaches.
struct Capsula {
  double ax, ay, bx, by;
  double dx, dy, largo;  // unit direction from a to b, and the edge's length
  int primera, fin;      // rows [primera, fin) of the clip whose centres it reaches
};

// Narrows [xmin, xmax] to the x where lo <= alfa * x + beta <= hi; false when nothing is left.
bool acotar(double alfa, double beta, double lo, double hi, double& xmin, double& xmax) {
  if (alfa == 0) return beta >= lo && beta <= hi;
  double x0 = (lo - beta) / alfa, x1 = (hi - beta) / alfa;
  if (x0 > x1) std::swap(x0, x1);
  xmin = std::max(xmin, x0);
  xmax = std::min(xmax, x1);
  return xmin <= xmax;
}

// The row y across the capsule of radius r: its round ends and its body, one interval since the
// capsule is convex. False when the row misses it.
bool tramoDe(const Capsula& c, double r, double y, double& xa, double& xb) {
  double lo = kInfinito, hi = -kInfinito;
  auto disco = [&](double cx, double cy) {
    const double t = y - cy, q = r * r - t * t;
    if (q < 0) return;
    const double m = std::sqrt(q);
    lo = std::min(lo, cx - m);
    hi = std::max(hi, cx + m);
  };
  disco(c.ax, c.ay);
  disco(c.bx, c.by);
  // The body: along the edge between its ends, across it within r.
  double xmin = -kInfinito, xmax = kInfinito;
  const double sy = y - c.ay;
  if (acotar(c.dx, -c.ax * c.dx + sy * c.dy, 0, c.largo, xmin, xmax) &&
      acotar(c.dy, -c.ax * c.dy - sy * c.dx, -r, r, xmin, xmax)) {
    lo = std::min(lo, xmin);
    hi = std::max(hi, xmax);
  }
  xa = lo;
  xb = hi;
  return lo <= hi;
}

}  // namespace

void trazarRedondo(QImage& imagen, const QRect& recorte, std::span<const QPointF> puntos,
                   bool cerrado, double ancho, QRgb color) {
  const QRect clip = recorte.intersected(imagen.rect());
  if (clip.isEmpty()) return;
  thread_local std::vector<QPointF> p;
  puntosDeTrazo(puntos, cerrado, p);
  if (p.size() < 2) return;
  const double r = std::isfinite(ancho) ? std::max(ancho, 1.0) / 2 : 0.5;
  const int arriba = clip.top(), abajo = clip.bottom() + 1;
  const int izquierda = clip.left(), derecha = clip.right() + 1;

  thread_local std::vector<Capsula> capsulas;
  capsulas.clear();
  const size_t lados = cerrado ? p.size() : p.size() - 1;
  for (size_t i = 0; i < lados; ++i) {
    const QPointF a = p[i], b = p[(i + 1) % p.size()];
    const double largo = std::hypot(b.x() - a.x(), b.y() - a.y());
    if (!(largo > 0) || !std::isfinite(largo)) continue;
    Capsula c{a.x(), a.y(), b.x(), b.y(), (b.x() - a.x()) / largo, (b.y() - a.y()) / largo,
              largo, 0,     0};
    c.primera = techoEntre(std::min(a.y(), b.y()) - r - 0.5, arriba, abajo);
    c.fin = techoEntre(std::max(a.y(), b.y()) + r - 0.5, arriba, abajo);
    if (c.primera < c.fin) capsulas.push_back(c);
  }
  if (capsulas.empty()) return;
  // Taken from the back as the rows go down.
  std::sort(capsulas.begin(), capsulas.end(),
            [](const Capsula& a, const Capsula& b) { return a.primera > b.primera; });

  // For each column of the clip, the furthest end of the spans that begin there.
  thread_local std::vector<int> hastaDesde;
  hastaDesde.assign(size_t(derecha - izquierda), INT_MIN);
  thread_local std::vector<const Capsula*> activas;
  activas.clear();
  const QRgb tinta = 0xFF000000u | color;
  const uchar* const bits = imagen.bits();
  const qsizetype porFila = imagen.bytesPerLine();
  for (int fila = capsulas.back().primera; fila < abajo;) {
    if (activas.empty()) {
      if (capsulas.empty()) break;
      fila = std::max(fila, capsulas.back().primera);
    }
    while (!capsulas.empty() && capsulas.back().primera <= fila) {
      activas.push_back(&capsulas.back());
      capsulas.pop_back();
    }
    std::erase_if(activas, [fila](const Capsula* c) { return c->fin <= fila; });
    if (activas.empty()) continue;

    auto* pixeles = reinterpret_cast<QRgb*>(const_cast<uchar*>(bits) + fila * porFila);
    const double y = fila + 0.5;
    int menor = derecha, mayor = izquierda;
    // What the spans so far cover from each end of the row without a gap: once the two meet,
    // the row is full and the rest of the edges can add nothing to it.
    int desdeIzquierda = izquierda, desdeDerecha = derecha;
    bool llena = false;
    for (const Capsula* c : activas) {
      double xa, xb;
      if (!tramoDe(*c, r, y, xa, xb)) continue;
      const int desde = techoEntre(xa - 0.5, izquierda, derecha);
      const int hasta = techoEntre(xb - 0.5, izquierda, derecha);
      if (desde >= hasta) continue;
      if (desde <= desdeIzquierda) desdeIzquierda = std::max(desdeIzquierda, hasta);
      if (hasta >= desdeDerecha) desdeDerecha = std::min(desdeDerecha, desde);
      if (desdeIzquierda >= desdeDerecha) {
        llena = true;
        break;
      }
      int& h = hastaDesde[size_t(desde - izquierda)];
      h = std::max(h, hasta);
      menor = std::min(menor, desde);
      mayor = std::max(mayor, hasta);
    }
    if (llena) {
      std::fill(pixeles + izquierda, pixeles + derecha, tinta);
      if (menor < mayor) {
        std::fill(hastaDesde.begin() + (menor - izquierda),
                  hastaDesde.begin() + (mayor - izquierda), INT_MIN);
      }
    } else if (menor < mayor) {
      // Runs of overlapping spans, left to right.
      int inicio = 0, alcance = INT_MIN;
      for (int x = menor; x < mayor; ++x) {
        int& h = hastaDesde[size_t(x - izquierda)];
        if (h == INT_MIN) continue;
        if (x >= alcance) {
          if (alcance > inicio) std::fill(pixeles + inicio, pixeles + alcance, tinta);
          inicio = x;
          alcance = h;
        } else {
          alcance = std::max(alcance, h);
        }
        h = INT_MIN;
      }
      if (alcance > inicio) std::fill(pixeles + inicio, pixeles + alcance, tinta);
    }
    ++fila;
  }
}

}  // namespace quim

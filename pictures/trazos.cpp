#include "trazos.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace quim {

namespace {

// Curves are cut into chords that stray at most this far (in pixels) from the true curve.
constexpr double kDesvio = 0.05;

// The angle a chord of a circle of radius `r` may span, between π/64 and π/4.
double pasoAngular(double r) {
  if (!(r > kDesvio)) return std::numbers::pi / 4;
  return std::clamp(2 * std::acos(1 - kDesvio / r), std::numbers::pi / 64, std::numbers::pi / 4);
}

QPointF normal(QPointF d) {
  return {-d.y(), d.x()};
}

// The pie slice of radius `r` round `c` from angle a0 sweeping `barrido` radians.
void anadirSector(Figura& f, QPointF c, double r, double a0, double barrido,
                  std::vector<QPointF>& pts) {
  const int n = std::max(1, static_cast<int>(std::ceil(std::abs(barrido) / pasoAngular(r))));
  pts.clear();
  pts.push_back(c);
  for (int i = 0; i <= n; ++i) {
    const double a = a0 + barrido * i / n;
    pts.push_back(c + r * QPointF(std::cos(a), std::sin(a)));
  }
  f.positivo(pts);
}

void anadirDisco(Figura& f, QPointF c, double r, std::vector<QPointF>& pts) {
  const int n = std::max(8, static_cast<int>(std::ceil(2 * std::numbers::pi / pasoAngular(r))));
  pts.clear();
  for (int i = 0; i < n; ++i) {
    const double a = 2 * std::numbers::pi * i / n;
    pts.push_back(c + r * QPointF(std::cos(a), std::sin(a)));
  }
  f.positivo(pts);
}

}  // namespace

void puntosDeTrazo(std::span<const QPointF> puntos, bool cerrado, std::vector<QPointF>& p) {
  p.clear();
  for (const QPointF& q : puntos) {
    if (!std::isfinite(q.x()) || !std::isfinite(q.y())) continue;
    if (p.empty() || q != p.back()) p.push_back(q);
  }
  if (cerrado && p.size() > 1 && p.front() == p.back()) p.pop_back();
}

void anadirTrazo(Figura& f, std::span<const QPointF> puntos, bool cerrado, double ancho) {
  thread_local std::vector<QPointF> p, pts;
  puntosDeTrazo(puntos, cerrado, p);
  if (p.size() < 2) return;
  const double r = ancho / 2;
  const size_t lados = cerrado ? p.size() : p.size() - 1;

  auto direccion = [&](size_t i) {
    const QPointF d = p[(i + 1) % p.size()] - p[i];
    return d / std::hypot(d.x(), d.y());
  };
  for (size_t i = 0; i < lados; ++i) {
    const QPointF a = p[i], b = p[(i + 1) % p.size()];
    const QPointF n = normal(direccion(i)) * r;
    const QPointF quad[] = {a + n, b + n, b - n, a - n};
    f.positivo(quad);
  }
  // Round joins: the slice between the two edges' sides on the outside of the turn.
  for (size_t i = 0; i < p.size(); ++i) {
    const bool extremo = !cerrado && (i == 0 || i + 1 == p.size());
    if (extremo) {
      anadirDisco(f, p[i], r, pts);  // round end
      continue;
    }
    const QPointF d1 = direccion((i + p.size() - 1) % p.size()), d2 = direccion(i);
    const double giro = d1.x() * d2.y() - d1.y() * d2.x();
    const double frente = d1.x() * d2.x() + d1.y() * d2.y();
    if (giro == 0 && frente > 0) continue;  // straight on: the two sides meet
    if (giro == 0) {
      anadirDisco(f, p[i], r, pts);  // turning right back
      continue;
    }
    const QPointF n1 = normal(d1) * (giro > 0 ? -1.0 : 1.0);
    const QPointF n2 = normal(d2) * (giro > 0 ? -1.0 : 1.0);
    const double a0 = std::atan2(n1.y(), n1.x());
    double barrido = std::atan2(n2.y(), n2.x()) - a0;
    if (barrido > std::numbers::pi) barrido -= 2 * std::numbers::pi;
    if (barrido < -std::numbers::pi) barrido += 2 * std::numbers::pi;
    anadirSector(f, p[i], r, a0, barrido, pts);
  }
}

void puntosElipse(const QRectF& caja, std::vector<QPointF>& puntos) {
  const QPointF c = caja.center();
  const double a = caja.width() / 2, b = caja.height() / 2;
  const int n = std::clamp(
      static_cast<int>(std::ceil(2 * std::numbers::pi / pasoAngular(std::max(a, b)))), 16, 4096);
  puntos.clear();
  for (int i = 0; i < n; ++i) {
    const double t = 2 * std::numbers::pi * i / n;
    puntos.push_back(c + QPointF(a * std::cos(t), b * std::sin(t)));
  }
}

void anadirAnilloElipse(Figura& f, const QRectF& caja, double ancho) {
  thread_local std::vector<QPointF> pts;
  const QRectF k = caja.normalized();
  const QPointF c = k.center();
  const double a = k.width() / 2, b = k.height() / 2, h = ancho / 2;
  const double curvaturaMinima = std::min(a, b) * std::min(a, b) / std::max(a, b);
  if (!(h < 0.9 * curvaturaMinima)) {
    // The inner side of the ring would fold over itself: stroke the outline as a path instead.
    puntosElipse(k, pts);
    anadirTrazo(f, pts, true, ancho);
    return;
  }
  // The two sides of the ring, each at half the width along the ellipse's normal; the inner side
  // runs the other way round, so the nonzero rule leaves the inside empty.
  const int n = std::clamp(
      static_cast<int>(std::ceil(2 * std::numbers::pi / pasoAngular(std::max(a, b) + h))), 16,
      4096);
  pts.resize(2 * n);
  for (int i = 0; i < n; ++i) {
    const double t = 2 * std::numbers::pi * i / n;
    const QPointF p = c + QPointF(a * std::cos(t), b * std::sin(t));
    QPointF d(b * std::cos(t), a * std::sin(t));
    d /= std::hypot(d.x(), d.y());
    pts[i] = p + h * d;
    pts[2 * n - 1 - i] = p - h * d;
  }
  f.poligono(std::span<const QPointF>(pts).first(n));
  f.poligono(std::span<const QPointF>(pts).subspan(n));
}

}  // namespace quim

// The one smooth curve of the book's drawings, for the helpers that give it names of their own.
#pragma once

#include <QPainterPath>
#include <QPointF>
#include <algorithm>

namespace quim::libro {

// A Catmull-Rom curve through every point, as cubic pieces; closed back to the first point or
// left open at both ends. `tension` above 1 swings wider between the points.
template <typename Puntos>
QPainterPath curvaCatmullRom(const Puntos& v, bool cerrada, double tension = 1) {
  QPainterPath p;
  const int n = static_cast<int>(v.size());
  if (n < 2) return p;
  auto en = [&](int i) {
    if (cerrada) return v[((i % n) + n) % n];
    return v[std::clamp(i, 0, n - 1)];
  };
  p.moveTo(v[0]);
  const int tramos = cerrada ? n : n - 1;
  const double k = tension / 6;
  for (int i = 0; i < tramos; ++i) {
    const QPointF a = en(i - 1), b = en(i), c = en(i + 1), d = en(i + 2);
    p.cubicTo(b + (c - a) * k, c - (d - b) * k, c);
  }
  if (cerrada) p.closeSubpath();
  return p;
}

}  // namespace quim::libro

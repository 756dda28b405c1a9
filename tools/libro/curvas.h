// Smooth outlines through a few points, for shapes drawn by hand: animals, profiles, wings.
#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QTransform>
#include <algorithm>
#include <initializer_list>
#include <vector>

namespace quim::libro {

// A Catmull-Rom curve through every point, as cubic pieces; closed back to the first point or
// left open at both ends.
inline QPainterPath curvaPor(const std::vector<QPointF>& v, bool cerrada = true) {
  QPainterPath p;
  const int n = static_cast<int>(v.size());
  if (n < 2) return p;
  auto en = [&](int i) {
    if (cerrada) return v[((i % n) + n) % n];
    return v[std::clamp(i, 0, n - 1)];
  };
  p.moveTo(v[0]);
  const int tramos = cerrada ? n : n - 1;
  for (int i = 0; i < tramos; ++i) {
    const QPointF a = en(i - 1), b = en(i), c = en(i + 1), d = en(i + 2);
    p.cubicTo(b + (c - a) / 6, c - (d - b) / 6, c);
  }
  if (cerrada) p.closeSubpath();
  return p;
}

// The same through points written out in place, `contorno({{x, y}, ...})`: a name of its own,
// so that a list in braces never has to choose between this and the faces' curve.
inline QPainterPath contorno(std::initializer_list<QPointF> v, bool cerrada = true) {
  return curvaPor(std::vector<QPointF>(v), cerrada);
}

// The same through a polygon's points, open unless asked.
inline QPainterPath curvaSuave(const QPolygonF& p, bool cerrada = false) {
  return curvaPor(std::vector<QPointF>(p.begin(), p.end()), cerrada);
}

// The same points placed by a transform: a shape drawn once in its own frame.
inline std::vector<QPointF> llevar(const std::vector<QPointF>& v, const QTransform& t) {
  std::vector<QPointF> r;
  r.reserve(v.size());
  for (const QPointF& p : v) r.push_back(t.map(p));
  return r;
}

}  // namespace quim::libro

// Smooth outlines through a few chosen points, for shapes that are drawn by eye (profiles,
// birds, goblets): the curve passes through every point with no corner between them.
#pragma once

#include <QPainterPath>
#include <QPolygonF>

namespace quim::libro {

// A Catmull-Rom curve through the points, as cubic pieces; `cerrada` joins the last to the first.
inline QPainterPath curvaSuave(const QPolygonF& p, bool cerrada = false) {
  QPainterPath c;
  const int n = p.size();
  if (n < 2) return c;
  auto en = [&](int i) {
    if (cerrada) return p[((i % n) + n) % n];
    return p[std::clamp(i, 0, n - 1)];
  };
  c.moveTo(p[0]);
  const int tramos = cerrada ? n : n - 1;
  for (int i = 0; i < tramos; ++i) {
    const QPointF a = en(i - 1), b = en(i), d = en(i + 1), e = en(i + 2);
    c.cubicTo(b + (d - a) / 6, d - (e - b) / 6, d);
  }
  if (cerrada) c.closeSubpath();
  return c;
}

}  // namespace quim::libro

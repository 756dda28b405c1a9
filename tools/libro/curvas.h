// Smooth outlines through a few points, for shapes drawn by hand: animals, profiles, wings.
#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QTransform>
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "catmull_rom.h"

namespace quim::libro {

// The same through a list of points, closed unless asked.
inline QPainterPath curvaPor(const std::vector<QPointF>& v, bool cerrada = true) {
  return curvaCatmullRom(v, cerrada);
}

// The same through points written out in place, `contorno({{x, y}, ...})`: a name of its own,
// so that a list in braces never has to choose between this and the faces' curve.
inline QPainterPath contorno(std::initializer_list<QPointF> v, bool cerrada = true) {
  return curvaPor(std::vector<QPointF>(v), cerrada);
}

// The same through a polygon's points, open unless asked.
inline QPainterPath curvaSuave(const QPolygonF& p, bool cerrada = false) {
  return curvaCatmullRom(p, cerrada);
}

// The same points placed by a transform: a shape drawn once in its own frame.
inline std::vector<QPointF> llevar(const std::vector<QPointF>& v, const QTransform& t) {
  std::vector<QPointF> r;
  r.reserve(v.size());
  for (const QPointF& p : v) r.push_back(t.map(p));
  return r;
}

}  // namespace quim::libro

// The beams of an impossible polygon: n beams round a regular polygon, each shown with two faces
// in flat tones, each passing in front of the next one at its corner, the last one in front of
// the first. Each beam is a pair of stripes; the closing piece is the start of the first beam
// drawn once more on top.
#pragma once

#include <QColor>
#include <QPointF>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace quim::libro {

struct Faceta {
  std::vector<QPointF> puntos;
  QColor color;
};

// The three faces of the unit cube at (x, y, z) that a view from above shows, through a
// projection: the one facing +z, the one facing +x and the one facing +y.
template <class Proyeccion>
inline std::array<std::vector<QPointF>, 3> carasCubo(const Proyeccion& pr, double x, double y,
                                                     double z) {
  return {{{pr(x, y, z + 1), pr(x + 1, y, z + 1), pr(x + 1, y + 1, z + 1), pr(x, y + 1, z + 1)},
           {pr(x + 1, y, z), pr(x + 1, y + 1, z), pr(x + 1, y + 1, z + 1), pr(x + 1, y, z + 1)},
           {pr(x, y + 1, z), pr(x + 1, y + 1, z), pr(x + 1, y + 1, z + 1), pr(x, y + 1, z + 1)}}};
}

inline std::vector<Faceta> barrasImposibles(int n, QPointF c, double R, double ancho,
                                            const std::vector<QColor>& tonos) {
  const double pi = 3.14159265358979323846;
  std::vector<QPointF> v;
  for (int k = 0; k < n; ++k) {
    const double a = -pi / 2 + 2 * pi * k / n;
    v.push_back(c + QPointF(R * std::cos(a), R * std::sin(a)));
  }
  auto haciaDentro = [&](QPointF a, QPointF b) {  // unit normal of edge a-b, towards the centre
    const QPointF d = b - a, nrm(-d.y(), d.x());
    const double l = std::hypot(nrm.x(), nrm.y());
    QPointF u = nrm / l;
    if (QPointF::dotProduct(c - a, u) < 0) u = -u;
    return u;
  };
  std::vector<Faceta> f;
  std::vector<Faceta> primera;
  for (int k = 0; k < n; ++k) {
    const QPointF a = v[k], b = v[(k + 1) % n];
    const QPointF d = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
    const QPointF u = haciaDentro(a, b);
    // The beam runs past both corners by its width, so that it covers the next one's end.
    const QPointF a0 = a - d * ancho * 1.1, b0 = b + d * ancho * 1.1;
    auto franja = [&](double t0, double t1, QPointF p, QPointF q) {
      return std::vector<QPointF>{p + u * t0, q + u * t0, q + u * t1, p + u * t1};
    };
    Faceta fuera{franja(0, ancho / 2, a0, b0), tonos[k % tonos.size()]};
    Faceta dentro{franja(ancho / 2, ancho, a0, b0), tonos[k % tonos.size()].darker(160)};
    f.push_back(fuera);
    f.push_back(dentro);
    if (k == 0) {
      // Its first part again, to lie over the end of the last beam.
      const QPointF m = a0 + (b0 - a0) * 0.3;
      primera = {{franja(0, ancho / 2, a0, m), fuera.color},
                 {franja(ancho / 2, ancho, a0, m), dentro.color}};
    }
  }
  f.insert(f.end(), primera.begin(), primera.end());
  return f;
}

}  // namespace quim::libro

namespace quim::libro {

// Penrose's triangle from real cubes: a chain of three beams along x, y and z, seen along the
// diagonal so that its two ends fall on one spot, and the first cube drawn again over the last.
// Faces facing +z are light, +x mid, +y dark.
inline std::vector<Faceta> triangoloPenrose(QPointF origen, double lado, int cubos,
                                            const QColor (&tonos)[3]) {
  const double cx = 0.8660254037844386 * lado, cy = 0.5 * lado;
  auto pr = [&](double x, double y, double z) {
    return origen + QPointF((x - y) * cx, (x + y) * cy - z * lado);
  };
  struct Cubo {
    int x, y, z;
  };
  std::vector<Cubo> v;
  const int L = cubos;
  for (int i = 0; i < L; ++i) v.push_back({i, 0, 0});
  for (int j = 1; j < L; ++j) v.push_back({L - 1, j, 0});
  for (int k = 1; k < L; ++k) v.push_back({L - 1, L - 1, k});
  std::stable_sort(v.begin(), v.end(),
                   [](const Cubo& a, const Cubo& b) { return a.x + a.y + a.z < b.x + b.y + b.z; });
  v.push_back({0, 0, 0});
  // A face against a neighbouring cube is inside the beam and is left out.
  auto hay = [&](int x, int y, int z) {
    return std::any_of(v.begin(), v.end(),
                       [&](const Cubo& c) { return c.x == x && c.y == y && c.z == z; });
  };
  std::vector<Faceta> f;
  for (const Cubo& c : v) {
    const auto caras = carasCubo(pr, c.x, c.y, c.z);
    // A face against a neighbouring cube is hidden.
    if (!hay(c.x, c.y, c.z + 1)) f.push_back({caras[0], tonos[0]});
    if (!hay(c.x + 1, c.y, c.z)) f.push_back({caras[1], tonos[1]});
    if (!hay(c.x, c.y + 1, c.z)) f.push_back({caras[2], tonos[2]});
  }
  // The first corner mended: the cube after the first must come last too, or the upright's front
  // face runs up past the top bar as if the bar passed behind it. Drawn last, its top and side
  // carry the top bar over the upright, a true corner. Moved, not copied.
  const auto caras = carasCubo(pr, 1, 0, 0);
  for (int c : {0, 2}) {
    std::erase_if(f, [&](const Faceta& x) { return x.puntos == caras[c]; });
    f.push_back({caras[c], tonos[c]});
  }
  return f;
}

// The centres of the three corner cubes of that triangle, on the drawing.
inline std::vector<QPointF> esquinasPenrose(QPointF origen, double lado, int cubos) {
  const double cx = 0.8660254037844386 * lado, cy = 0.5 * lado, m = cubos - 0.5;
  auto pr = [&](double x, double y, double z) {
    return origen + QPointF((x - y) * cx, (x + y) * cy - z * lado);
  };
  return {pr(0.5, 0.5, 0.5), pr(m, 0.5, 0.5), pr(m, m, 0.5)};
}

}  // namespace quim::libro

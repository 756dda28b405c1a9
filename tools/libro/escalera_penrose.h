// Penrose's endless stair, as one solid that several pages draw in their own manner (in colour,
// as an engraving, on a tower, in a city): four flights round a court, and corner landings. In
// plan the loop does not close: it ends k steps east and k south of where it began, which in
// this view is straight down the paper, exactly as far as the steps have climbed, so on paper the
// top step lands on the first.
#pragma once

#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <algorithm>
#include <vector>

#include "ajustar_pintor.h"

namespace quim::libro {

// The footprints, in climbing order and in step units, of a stair round a court: a corner
// landing, a flight of a steps east, a landing, b south, a landing, c west, a landing, dd north;
// W is the stair's width.
inline std::vector<QRectF> plantaEscalera(int a, int b, int c, int dd, double W) {
  std::vector<QRectF> planta;
  auto paso = [&](double x0, double y0, double x1, double y1) {
    planta.push_back(QRectF(QPointF(x0, y0), QPointF(x1, y1)));
  };
  paso(-W, 0, 0, W);
  for (int i = 0; i < a; ++i) paso(i, 0, i + 1, W);
  paso(a, 0, a + W, W);
  for (int j = 0; j < b; ++j) paso(a, W + j, a + W, W + j + 1);
  paso(a, W + b, a + W, 2 * W + b);
  for (int i = 0; i < c; ++i) paso(a - 1 - i, W + b, a - i, 2 * W + b);
  paso(a - c - W, W + b, a - c, 2 * W + b);
  for (int j = 0; j < dd; ++j) paso(a - c - W, W + b - 1 - j, a - c, W + b - j);
  return planta;
}

// Which face of a block: the tread on top, the wall facing +x (towards the lower right of the
// paper) or the one facing +y (lower left).
enum class CaraBloque { Huella, Este, Sur };

class EscaleraPenrose {
 public:
  struct Bloque {
    QRectF planta;  // footprint, in step units
    int n;          // order of climbing
    bool rellano;   // a corner landing, which does not rise
  };

  // Flights of a, b, c and dd steps (a - c == b - dd), W steps wide, a step `lado` px deep on
  // paper; `alzado` is how much of a step's depth shows on paper as height (0.5 is isometric).
  // The walls go `fondo` px below the lowest tread.
  EscaleraPenrose(int a, int b, int c, int dd, double W, double lado, double alzado = 0.5,
                  double fondo = 60)
      : cx_(0.866 * lado), cy_(alzado * lado), fondo_(fondo) {
    const std::vector<QRectF> p = plantaEscalera(a, b, c, dd, W);
    const int rellanos[4] = {0, a + 1, a + b + 2, a + b + c + 3};
    for (int i = 0; i < int(p.size()); ++i)
      bloques_.push_back({p[i], i, std::find(rellanos, rellanos + 4, i) != rellanos + 4});
    pasos_ = a + b + c + dd;
    subida_ = 2.0 * (a - c) * cy_ / pasos_;  // each step's rise: the loop closes on paper
    // A landing is as high as the step before it.
    int z = 0;
    for (const Bloque& x : bloques_) {
      if (!x.rellano) ++z;
      nivel_.push_back(z);
    }
  }

  int pasos() const { return pasos_; }
  int bloques() const { return int(bloques_.size()); }
  const Bloque& bloque(int n) const { return bloques_[n]; }
  double subida() const { return subida_; }
  // The height of block n's tread, in px on paper.
  double altura(int n) const { return nivel_[n] * subida_; }
  QPointF S(double x, double y, double z) const {
    return QPointF(cx_ * (x - y), cy_ * (x + y) - z);
  }
  // A point on block n's tread, u across x and v across y of its footprint (0 to 1).
  QPointF enHuella(int n, double u = 0.5, double v = 0.5) const {
    const QRectF& r = bloques_[n].planta;
    return S(r.left() + u * r.width(), r.top() + v * r.height(), altura(n));
  }
  double fondo() const { return fondo_; }

  // The whole stair's extent on paper.
  QRectF caja() const {
    QRectF c;
    for (const Bloque& b : bloques_)
      for (QPointF p :
           {b.planta.topLeft(), b.planta.topRight(), b.planta.bottomLeft(), b.planta.bottomRight()})
        for (double z : {altura(b.n), -fondo_}) c |= QRectF(S(p.x(), p.y(), z), QSizeF(0.01, 0.01));
    return c;
  }

  // Paints the faces, far blocks first; `cara(polygon, which face, block)` paints one.
  template <class F>
  void pintar(F cara) const {
    std::vector<Bloque> v = bloques_;
    std::stable_sort(v.begin(), v.end(), [](const Bloque& x, const Bloque& y) {
      return x.planta.center().x() + x.planta.center().y() <
             y.planta.center().x() + y.planta.center().y();
    });
    for (const Bloque& e : v) {
      const double x0 = e.planta.left(), x1 = e.planta.right(), y0 = e.planta.top(),
                   y1 = e.planta.bottom(), z = altura(e.n), s = -fondo_;
      cara(QPolygonF({S(x1, y0, z), S(x1, y1, z), S(x1, y1, s), S(x1, y0, s)}), CaraBloque::Este,
           e);
      cara(QPolygonF({S(x0, y1, z), S(x1, y1, z), S(x1, y1, s), S(x0, y1, s)}), CaraBloque::Sur, e);
      cara(QPolygonF({S(x0, y0, z), S(x1, y0, z), S(x1, y1, z), S(x0, y1, z)}), CaraBloque::Huella,
           e);
    }
  }

 private:
  double cx_, cy_, fondo_;
  std::vector<Bloque> bloques_;
  std::vector<int> nivel_;
  int pasos_ = 0;
  double subida_ = 0;
};

}  // namespace quim::libro

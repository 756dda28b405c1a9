// A scanline filler: a figure made of edges, filled at pixel centres under the even-odd or the
// nonzero rule, straight into an RGB32 image within a clip. Pixel centres on an edge go to one
// side only (left and top edges in, right and bottom edges out), so figures that share an edge
// share it without a gap or an overlap.
#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRgb>
#include <span>
#include <vector>

#include "constantes.h"

namespace quim {

// Writes runs of one colour: the pixels of row `fila` whose centres x + 0.5 lie in [xa, xb).
class Tramos {
 public:
  Tramos(QImage& imagen, const QRect& recorte, QRgb color);
  void tramo(int fila, double xa, double xb);
  // The rows whose centres lie in [ya, yb), cut to the clip: [primera, fin).
  void filas(double ya, double yb, int& primera, int& fin) const;

 private:
  uchar* bits_;
  qsizetype porFila_;
  QRect recorte_;
  QRgb color_;
};

class Figura {
 public:
  void vaciar() { aristas_.clear(); }
  // A closed polygon as it is given; its orientation counts under the nonzero rule.
  void poligono(std::span<const QPointF> puntos);
  // A simple polygon turned to the positive orientation, so that any number of them filled
  // together under the nonzero rule cover their union.
  void positivo(std::span<const QPointF> puntos);
  void arista(QPointF a, QPointF b);
  void rellenar(QImage& imagen, const QRect& recorte, PolyFillMode regla, QRgb color);

 private:
  struct Arista {
    double x0, y0, y1, pendiente;  // from its top y0 to its bottom y1; pendiente: dx per unit of y
    int sentido;                   // +1 drawn downwards, -1 upwards
  };
  struct Fila {
    int primera, fin;  // rows whose centres the edge crosses: [primera, fin)
    const Arista* arista;
  };
  struct Corte {
    double x;
    int sentido;
  };
  std::vector<Arista> aristas_;
  // Scratch space of rellenar(), kept between calls.
  std::vector<Fila> pendientes_, activas_;
  std::vector<Corte> cortes_;
};

}  // namespace quim

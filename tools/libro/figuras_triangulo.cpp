// Figures of the mysterious triangle (Curry's missing square): the puzzle (page 104) and its
// solution (page 105). Both draw the pieces exactly on a grid of 13 by 5 squares, so that the
// reader can count them: the red triangle 8 x 3, the dark green one 5 x 2, an orange L of 7
// squares and a green L of 8. Above, they fill the 5 x 3 block beside the red triangle; below,
// the same pieces, turned round, fill an 8 x 2 block all but one square.
#include <QPainterPath>
#include "casa.h"
#include "figuras.h"
#include "geometria.h"

namespace quim::libro {

namespace {

constexpr Color kRojoPieza{220, 40, 30}, kVerdeOscuro{0, 110, 60}, kNaranjaPieza{255, 153, 0},
    kVerdePieza{120, 200, 60};

// Grid points: (i, j) squares from the lower left corner of the grid.
struct Rejilla {
  int x0, y0, u;  // left edge, bottom edge, side of a square
  Punto p(double i, double j) const { return redondo(x0 + i * u, y0 - j * u); }
};

struct Pieza {
  Color color;
  std::vector<QPointF> contorno;  // in squares
  bool triangulo;
};

// The four pieces in each arrangement.
std::vector<Pieza> piezas(bool arriba) {
  if (arriba)
    return {{kRojoPieza, {{0, 0}, {8, 0}, {8, 3}}, true},
            {kVerdeOscuro, {{8, 3}, {13, 3}, {13, 5}}, true},
            {kNaranjaPieza, {{8, 0}, {13, 0}, {13, 1}, {10, 1}, {10, 2}, {8, 2}}, false},
            {kVerdePieza, {{10, 1}, {13, 1}, {13, 3}, {8, 3}, {8, 2}, {10, 2}}, false}};
  return {{kVerdeOscuro, {{0, 0}, {5, 0}, {5, 2}}, true},
          {kRojoPieza, {{5, 2}, {13, 2}, {13, 5}}, true},
          {kNaranjaPieza, {{5, 0}, {10, 0}, {10, 1}, {7, 1}, {7, 2}, {5, 2}}, false},
          {kVerdePieza, {{10, 0}, {13, 0}, {13, 2}, {8, 2}, {8, 1}, {10, 1}}, false}};
}

// A triangle's outline as a band: the outer ring one way, the inner ring the other way.
std::vector<std::vector<Punto>> aro(const Rejilla& g, const std::vector<QPointF>& t,
                                    double grosor) {
  QPointF c(0, 0);
  for (const QPointF& q : t) c += q / 3.0;
  std::vector<Punto> fuera, dentro;
  for (const QPointF& q : t) {
    fuera.push_back(g.p(q.x(), q.y()));
    const QPointF v = q - c;
    const double k = 1 - grosor / (std::hypot(v.x(), v.y()) * g.u);
    const QPointF i = c + v * k;
    dentro.insert(dentro.begin(), g.p(i.x(), i.y()));
  }
  return {fuera, dentro};
}

void figura(Diapositiva& d, const Rejilla& g, bool arriba, int plumaPieza) {
  d.pluma(plumaNula);
  for (const Pieza& p : piezas(arriba)) {
    std::vector<Punto> v;
    for (const QPointF& q : p.contorno) v.push_back(g.p(q.x(), q.y()));
    d.pincel({BS_SOLID, p.color});
    if (!p.triangulo) d.pluma({PS_SOLID, static_cast<int16_t>(plumaPieza), colores::negro});
    d.poligono(v);
    d.pluma(plumaNula);
  }
  // The grid over the pieces: thin lines between the squares, a thicker border.
  d.pluma({PS_SOLID, 2, colores::negro});
  for (int i = 1; i < 13; ++i) d.polilinea({g.p(i, 0), g.p(i, 5)});
  for (int j = 1; j < 5; ++j) d.polilinea({g.p(0, j), g.p(13, j)});
  d.pluma({PS_SOLID, 6, colores::negro});
  d.polilinea({g.p(0, 0), g.p(13, 0), g.p(13, 5), g.p(0, 5), g.p(0, 0)});
  // The triangles' outlines, filled as bands.
  d.pluma(plumaNula);
  d.pincel({BS_SOLID, colores::negro});
  for (const Pieza& p : piezas(arriba))
    if (p.triangulo) d.polipoligono(aro(g, p.contorno, 16));
}

void puzzle104(Diapositiva& d) {
  const Rejilla arriba{400, 2740, 240}, abajo{400, 4100, 240};
  figura(d, arriba, true, 12);
  figura(d, abajo, false, 12);
  // An arrow from the missing square to the question mark: straight down out of the hole,
  // round under the grid, and up beside its right edge. It crosses one square only.
  const Punto hueco = abajo.p(7.5, 1.5);
  const double r = 110, bajo = abajo.y0 + 110, lado = abajo.p(13, 0).x + 280, fin = 3600;
  QPainterPath camino(QPointF(hueco.x, hueco.y));
  camino.lineTo(hueco.x, bajo - r);
  camino.quadTo(hueco.x, bajo, hueco.x + r, bajo);
  camino.lineTo(lado - r, bajo);
  camino.quadTo(lado, bajo, lado, bajo - r);
  camino.lineTo(lado, fin);
  std::vector<Punto> curva;
  for (int i = 0; i <= 44; ++i) {
    const QPointF q = camino.pointAtPercent(i / 44.0);
    curva.push_back(redondo(q.x(), q.y()));
  }
  // The head: back along one barb, to the tip, along the other.
  const Punto punta = curva.back();
  curva.push_back(redondo(punta.x - 70, punta.y + 100));
  curva.push_back(punta);
  curva.push_back(redondo(punta.x + 70, punta.y + 100));
  curva.push_back(punta);
  d.pluma({PS_SOLID, 14, colores::negro});
  d.polilinea(curva);
}

// The two bent "hypotenuses" side by side, the straight line laid flat and every height above
// or below it twenty times larger: above, the edge dips in at its bend (8, 3); below, it bulges
// out at (5, 2); between them, the sliver of one square.
void hipotenusaAumentada(Diapositiva& d) {
  const double x0 = 500, x1 = 2900, y0 = 3700, aumento = 20;
  const double largo = std::hypot(13.0, 5.0), u = (x1 - x0) / 13.0;
  // A point (i, j) in squares, as distance along the straight line and height over it.
  auto en = [&](double i, double j) {
    const double a = (i * 13 + j * 5) / largo, h = (j * 13 - i * 5) / largo;
    return redondo(x0 + a * (x1 - x0) / largo, y0 - h * u * aumento);
  };
  d.pluma(plumaNula);
  d.pincel({BS_SOLID, {255, 255, 153}});
  d.poligono({en(0, 0), en(8, 3), en(13, 5), en(5, 2)});
  d.pluma({PS_SOLID, 6, colores::rojo});
  d.polilinea({en(0, 0), en(13, 5)});
  d.pluma({PS_SOLID, 6, colores::azul});
  d.polilinea({en(0, 0), en(8, 3), en(13, 5)});
  d.polilinea({en(0, 0), en(5, 2), en(13, 5)});
  d.pluma({PS_SOLID, 2, colores::negro});
  d.pincel(pincelNulo);
  d.rectangulo(C(250, 3080, 2900, 1180));
  d.texto(P(330, 3260), "La “hipotenusa”, con las alturas x20:", letras::etiqueta, colores::negro);
  const Punto arriba = en(8, 3), abajo = en(5, 2);
  d.texto(P(arriba.x - 560, arriba.y + 190), "arriba, hacia dentro", letras::etiqueta,
          colores::azul);
  d.texto(P(abajo.x - 500, abajo.y - 70), "abajo, hacia fuera", letras::etiqueta, colores::azul);
}

void solucion105(Diapositiva& d) {
  const Rejilla arriba{3300, 2370, 165}, abajo{3300, 3560, 165};
  figura(d, arriba, true, 6);
  figura(d, abajo, false, 6);
  // The slivers between the straight line and the bent "hypotenuse", and the bent edges.
  d.pluma(plumaNula);
  d.pincel({BS_SOLID, {255, 255, 153}});
  d.poligono({arriba.p(0, 0), arriba.p(8, 3), arriba.p(13, 5)});
  d.poligono({abajo.p(0, 0), abajo.p(5, 2), abajo.p(13, 5)});
  // In red the straight line a true triangle would have; in blue the bent edge the pieces make.
  d.pluma({PS_SOLID, 6, colores::rojo});
  d.polilinea({arriba.p(0, 0), arriba.p(13, 5)});
  d.polilinea({abajo.p(0, 0), abajo.p(13, 5)});
  d.pluma({PS_SOLID, 6, colores::azul});
  d.polilinea({arriba.p(0, 0), arriba.p(8, 3), arriba.p(13, 5)});
  d.polilinea({abajo.p(0, 0), abajo.p(5, 2), abajo.p(13, 5)});
  hipotenusaAumentada(d);
  // "Ninguna" underlined.
  d.subrayado(250, static_cast<int16_t>(250 + d.ancho("Ninguna", letras::explicacion)), 830,
              colores::negro);
  // The formulas: the Greek alpha in Symbol, subscripts 32 units lower, results in bold red.
  const Letra negrita{Cara::Arial, 12, true, false};
  struct Trozo {
    const char* texto;
    int tipo;  // 0 text, 1 alpha, 2 subscript, 3 result
  };
  const std::vector<std::vector<Trozo>> lineas = {
      {{"tg ", 0},
       {"α", 1},
       {"1", 2},
       {" = 3 / 8 = ", 0},
       {"0,375", 3},
       {"     ", 0},
       {"α", 1},
       {"1", 2},
       {" = ", 0},
       {"20,556º", 3}},
      {{"tg ", 0},
       {"α", 1},
       {"2", 2},
       {" = 2 / 5 = ", 0},
       {"0,400", 3},
       {"     ", 0},
       {"α", 1},
       {"2", 2},
       {" = ", 0},
       {"21,801º", 3}},
      {{"α", 1}, {"2", 2}, {" – ", 0}, {"α", 1}, {"1", 2}, {" = ", 0}, {"1,245º", 3}},
      {{"piezas: 12 + 5 + 7 + 8 = 32", 0}},
      {{"triángulo: 13 x 5 / 2 = 32,5", 0}},
      {{"hueco = ", 0}, {"1 cuadro", 3}}};
  int y = 1720;
  for (const auto& l : lineas) {
    int x = 250;
    std::string espacio;  // a run never begins with a space: it joins the run before
    for (const Trozo& t : l) {
      std::string s = t.texto;
      if (s.find_first_not_of(' ') == std::string::npos) {
        x += d.ancho(s, letras::etiqueta);
        continue;
      }
      switch (t.tipo) {
        case 0: {
          const size_t n = s.find_first_not_of(' ');
          x += d.ancho(s.substr(0, n), letras::etiqueta);
          x = d.texto(P(x, y), s.substr(n), letras::etiqueta, colores::negro);
          break;
        }
        case 1:
          x = d.texto(P(x, y), s, letras::simbolo, colores::negro);
          break;
        case 2:
          x = d.texto(P(x, y + 32), s, letras::subindice, colores::negro);
          break;
        case 3:
          x = d.texto(P(x, y), s, negrita, colores::rojo);
          break;
      }
    }
    y += 240;
  }
}

}  // namespace

std::vector<Figura> figurasTriangulo() {
  return {{104, puzzle104}, {105, solucion105}};
}

}  // namespace quim::libro

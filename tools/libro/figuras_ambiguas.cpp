// Figures of the first section: the tumbling blocks of page 5 and the bird of page 6.
#include "casa.h"
#include "figuras.h"
#include "geometria.h"
#include "pajaro.h"

namespace quim::libro {

namespace {

// Page 5: a rhombille mosaic of 17 cubes in rows of 6, 5 and 6, each a light top, a red-brown
// left face and a dark green right face. The bottom row's lower points are cut straight by
// white fills, and four curved arrows round the mosaic show the turn the mind makes.
void bloques(Diapositiva& d) {
  const double s = 360, w = s * std::sqrt(3.0);
  const double x0 = 2884 - 2.5 * w, y0 = 2170;
  const Color claro{221, 221, 221}, pardo{204, 51, 0}, verde{0, 128, 0};
  const int filas[3] = {6, 5, 6};
  d.pluma(plumaNula);
  const double abajo = y0 + 3 * s + s / 2;  // the straight lower edge
  for (int f = 0; f < 3; ++f) {
    for (int c = 0; c < filas[f]; ++c) {
      const double cx = x0 + c * w + (f == 1 ? w / 2 : 0), cy = y0 + f * 1.5 * s;
      const Punto arriba = redondo(cx, cy - s), ad = redondo(cx + w / 2, cy - s / 2),
                  bd = redondo(cx + w / 2, cy + s / 2), bajo = redondo(cx, cy + s),
                  bi = redondo(cx - w / 2, cy + s / 2), ai = redondo(cx - w / 2, cy - s / 2),
                  centro = redondo(cx, cy);
      d.pincel({BS_SOLID, claro});
      d.poligono({arriba, ad, centro, ai});
      d.pincel({BS_SOLID, pardo});
      d.poligono({ai, centro, bajo, bi});
      d.pincel({BS_SOLID, verde});
      d.poligono({centro, ad, bd, bajo});
      if (f == 2) {
        d.pincel({BS_SOLID, colores::blanco});
        d.rellenar(C(static_cast<int>(cx - w / 2), static_cast<int>(abajo), static_cast<int>(w) + 1,
                     static_cast<int>(cy + s - abajo) + 2));
      }
    }
  }
  // Four curved arrows at the corners of the mosaic, turning one way above and the other below.
  d.pincel({BS_SOLID, colores::azulPizarra});
  const double g = 60, r = 260;
  const struct {
    double cx, cy, a0, a1;
  } flechas[4] = {{700, 2000, kPi * 1.0, kPi * 1.75},
                  {5070, 2000, kPi * 2.0, kPi * 1.25},
                  {700, 3600, kPi * 1.0, kPi * 0.25},
                  {5070, 3600, 0, kPi * 0.75}};
  for (const auto& f : flechas) {
    const std::vector<Punto> p = flechaCurva(f.cx, f.cy, r, g, f.a0, f.a1);
    d.poligono(p, true);
  }
}

}  // namespace

std::vector<Figura> figurasAmbiguas() {
  return {{5, bloques}, {6, pajaroVectorial}};
}

}  // namespace quim::libro

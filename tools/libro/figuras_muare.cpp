// Figures of the moiré section: the frame of the experiment (page 87), the crossed sunbursts
// (page 88) and the families of rings (page 89). All of them are outlines one pixel wide in the
// page box: the bands that appear between them are drawn by no record.
#include <algorithm>

#include "casa.h"
#include "figuras.h"
#include "geometria.h"
#include "pintura.h"

namespace quim::libro {

namespace {

constexpr Color kNaranja{255, 102, 0}, kNaranja2{255, 102, 0, 2}, kPurpura{128, 0, 128};

// Page 87: the frame of the experiment and, under its words, two gratings of bars one over the
// other, one a little finer than the other, as two combs are: each is even, yet broad dark and
// light bands cross the pair where their bars fall between or on top of each other.
void marco87(Diapositiva& d) {
  d.pluma({PS_SOLID, 6, {0, 0, 0, 2}});
  d.pincel(pincelNulo);
  d.rectangulo(C(420, 1800, 4900, 1700));
  const int arriba = 2440, abajo = 3380, izquierda = 760, derecha = 4960;
  d.pluma(plumaNula);
  d.pincel({BS_SOLID, colores::negro});
  for (const int paso : {96, 108}) {
    for (int x = izquierda; x + paso / 2 <= derecha; x += paso)
      d.rellenar(C(x, paso == 96 ? arriba : arriba + 120, paso / 2,
                   paso == 96 ? abajo - arriba - 120 : abajo - arriba - 120));
  }
}

// A sunburst: twelve lines through its centre, 15 degrees apart, and a disc at the centre.
void estrella(Diapositiva& d, double cx, double cy, double r, bool contorno) {
  d.pluma({PS_SOLID, 2, kNaranja});
  for (int i = 0; i < 12; ++i) {
    const double a = i * kPi / 12;
    const double dx = r * std::cos(a), dy = r * std::sin(a) * kPasoY;  // round
    d.polilinea({redondo(cx - dx, cy - dy), redondo(cx + dx, cy + dy)});
  }
  d.pincel({BS_SOLID, kNaranja});
  d.pluma(contorno ? Lapiz{PS_SOLID, 2, kNaranja2} : plumaNula);
  d.elipse(C(static_cast<int>(cx - 46), static_cast<int>(cy - 49), 92, 98));
}

// A cell's double frame: a thick outer rectangle, a thin inner one and two corner wedges.
void marcoDoble(Diapositiva& d, Caja c) {
  d.pincel(pincelNulo);
  d.pluma({PS_SOLID, 16, kPurpura});
  d.rectangulo(c);
  d.pluma({PS_SOLID, 8, kPurpura});
  const Caja i{int16_t(c.x + 40), int16_t(c.y + 40), int16_t(c.ancho - 80), int16_t(c.alto - 80)};
  d.rectangulo(i);
  d.poligono({P(i.x, i.y + 120), P(i.x, i.y), P(i.x + 120, i.y)});
  d.poligono({P(i.derecha() - 120, i.abajo()), P(i.derecha(), i.abajo()),
              P(i.derecha(), i.abajo() - 120)});
}

void estrellas88(Diapositiva& d) {
  // Seven cells: one sunburst alone, then pairs whose centres lie further apart cell by cell.
  // Below the words with a line's space, and the lower row clear of the mark.
  const int ancho = 1300, alto = 1160;
  const Punto esquinas[7] = {{200, 1560}, {1580, 1560}, {2960, 1560}, {4340, 1560},
                             {890, 2800}, {2270, 2800}, {3650, 2800}};
  const double separacion[7] = {0, 60, 120, 190, 270, 360, 460};
  for (int k = 0; k < 7; ++k) {
    const Caja c{esquinas[k].x, esquinas[k].y, int16_t(ancho), int16_t(alto)};
    const double cx = c.x + ancho / 2.0, cy = c.y + alto / 2.0, r = 470;
    if (k == 0) {
      estrella(d, cx, cy, r, false);
    } else {
      // As long as the frame allows, so that the two stars still overlap far apart.
      const double largo = std::min(430.0, 575 - separacion[k] / 2);
      estrella(d, cx - separacion[k] / 2, cy, largo, true);
      estrella(d, cx + separacion[k] / 2, cy, largo, true);
    }
    marcoDoble(d, c);
    if (k >= 5) marcoDoble(d, c);  // the lower frames are drawn again; nothing changes
  }
}

// A family of rings round one centre: boxes 96n + 1 units wide, n from 1 up to `anillos`.
void familia(Diapositiva& d, int cx, int cy, int anillos) {
  for (int n = 1; n <= anillos; ++n) {
    // As tall as wide on the screen, where a logical unit down is shorter than one across.
    const int lado = 96 * n + 1, alto = static_cast<int>(std::lround(lado * kPasoY));
    d.elipse(C(cx - lado / 2, cy - alto / 2, lado, alto));
  }
}

void anillos89(Diapositiva& d) {
  d.pluma({PS_SOLID, 6, kNaranja2});
  d.pincel(pincelNulo);
  familia(d, 900, 1400, 16);  // alone, upper left
  // Four pairs, their centres 48, 144, 240 and 432 units apart, in two rows under the words,
  // each pair centred in its share of the page so that its bands fall in the middle.
  const struct {
    int cx, cy, separacion;
  } parejas[4] = {{2600, 2500, 48}, {4550, 2500, 144}, {1400, 3670, 240}, {3800, 3670, 432}};
  for (const auto& p : parejas) {
    familia(d, p.cx - p.separacion / 2, p.cy, 12);
    familia(d, p.cx + p.separacion / 2, p.cy, 12);
  }
}

}  // namespace

std::vector<Figura> figurasMuare() {
  return {{87, marco87}, {88, estrellas88}, {89, anillos89}};
}

}  // namespace quim::libro

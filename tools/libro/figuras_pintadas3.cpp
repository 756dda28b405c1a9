// Figures of the impossible figures section: the tribar (page 39), the impossible square (43),
// the trident (48), the wire cubes (57), the cover-up (71), the shadow (81) and the Borromean
// rings (85).
#include <QPainter>
#include <QPainterPath>

#include "barras.h"
#include "casa.h"
#include "figuras.h"
#include "geometria.h"
#include "pintura.h"

namespace quim::libro {

namespace {

// Facets scaled into a box of the slide, keeping their proportions in the page box.
struct Encaje {
  QRectF b;
  double k = 1, ox = 0, oy = 0;
  Punto operator()(QPointF q) const {
    return redondo(ox + (q.x() - b.left()) * k, oy + (q.y() - b.top()) * k * 0.937);
  }
};

Encaje encaje(const std::vector<Faceta>& f, Caja c) {
  Encaje e;
  for (const Faceta& x : f)
    for (const QPointF& p : x.puntos)
      e.b = e.b.isNull() ? QRectF(p, QSizeF(0.001, 0.001))
                         : e.b.united(QRectF(p, QSizeF(0.001, 0.001)));
  e.k = std::min(c.ancho / e.b.width(), c.alto / e.b.height() / 0.937);
  e.ox = c.x + (c.ancho - e.b.width() * e.k) / 2;
  e.oy = c.y + (c.alto - e.b.height() * e.k * 0.937) / 2;
  return e;
}

std::vector<std::vector<Punto>> encajar(const std::vector<Faceta>& f, Caja c) {
  const Encaje e = encaje(f, c);
  std::vector<std::vector<Punto>> v;
  for (const Faceta& x : f) {
    std::vector<Punto> p;
    for (const QPointF& q : x.puntos) p.push_back(e(q));
    v.push_back(p);
  }
  return v;
}

Color color(QColor c) {
  return {uint8_t(c.red()), uint8_t(c.green()), uint8_t(c.blue())};
}

void tribarra39(Diapositiva& d) {
  const QColor tonos[3] = {QColor(234, 234, 234), QColor(204, 51, 0), QColor(0, 128, 0)};
  const std::vector<Faceta> f = triangoloPenrose(QPointF(0, 0), 10, 6, tonos);
  const auto v = encajar(f, C(1500, 1500, 2900, 2600));
  d.pluma(plumaNula);
  for (size_t i = 0; i < f.size(); ++i) {
    d.pincel({BS_SOLID, color(f[i].color)});
    d.poligono(v[i]);
  }
}

// Line drawings as black on white, for the one-bit masked pairs.
QImage dibujoDeLineas(int w, int h, const std::vector<Faceta>& f) {
  QImage img = lienzoTransparente(w, h);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing, false);
  q.setPen(QPen(Qt::black, 3));
  for (const Faceta& x : f) {
    q.setBrush(x.color);
    q.drawPolygon(QPolygonF(QList<QPointF>(x.puntos.begin(), x.puntos.end())));
  }
  return img;
}

void cuadrado43(Diapositiva& d) {
  const std::vector<QColor> blancos = {Qt::white};
  const auto f = barrasImposibles(4, QPointF(160, 160), 120, 40, blancos);
  std::vector<Faceta> g;
  for (Faceta x : f) {
    x.color = Qt::white;
    g.push_back(x);
  }
  d.mascara(dibujoDeLineas(320, 320, g), C(1800, 1600, 2300, 2450), 1);
}

// The trident: three round prongs on the left that end as two square bars on the right.
void tridente48(Diapositiva& d) {
  QImage img = lienzo(520, 280);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  q.setPen(QPen(QColor(30, 30, 30), 4, Qt::SolidLine, Qt::RoundCap));
  const double ys[6] = {40, 100, 120, 180, 200, 260};
  q.setBrush(QColor(220, 220, 230));
  for (int i = 0; i < 3; ++i) q.drawEllipse(QPointF(60, (ys[2 * i] + ys[2 * i + 1]) / 2), 12, 30);
  for (double y : {ys[0], ys[2], ys[3], ys[5]}) q.drawLine(QPointF(60, y), QPointF(440, y));
  q.drawLine(QPointF(60, ys[1]), QPointF(250, ys[1]));
  q.drawLine(QPointF(60, ys[4]), QPointF(250, ys[4]));
  // The square ends of the two bars.
  for (auto [a, b] : {std::pair{ys[0], ys[2]}, std::pair{ys[3], ys[5]}}) {
    q.setBrush(QColor(180, 180, 195));
    q.drawPolygon(
        QPolygonF({QPointF(440, a), QPointF(470, a - 18), QPointF(470, b - 18), QPointF(440, b)}));
  }
  q.end();
  d.mapaDeBits(img, C(600, 1750, 4700, 2325), 8);
}

// Three wire cubes: an ambiguous one, one whose back edge passes in front, one of beams.
QImage cuboDeAlambre(int tipo) {
  QImage img = lienzoTransparente(200, 200);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing, false);
  const QPointF o(30, 70), t(60, -45);
  const double s = 100;
  const QPointF a = o, b = o + QPointF(s, 0), c = o + QPointF(s, s), e = o + QPointF(0, s);
  auto linea = [&](QPointF p, QPointF r) {
    if (tipo == 3) {
      q.setPen(QPen(Qt::black, 14, Qt::SolidLine, Qt::SquareCap));
      q.drawLine(p, r);
      q.setPen(QPen(Qt::white, 8, Qt::SolidLine, Qt::SquareCap));
      q.drawLine(p, r);
    } else {
      q.setPen(QPen(Qt::black, 4));
      q.drawLine(p, r);
    }
  };
  auto hueco = [&](QPointF p, QPointF r) {  // a gap in the line behind where another passes
    q.setPen(QPen(Qt::white, tipo == 3 ? 22 : 12));
    q.drawLine(p, r);
  };
  // Back square, depth edges, then the front square.
  linea(a + t, b + t);
  linea(b + t, c + t);
  linea(c + t, e + t);
  linea(e + t, a + t);
  for (QPointF p : {a, b, c, e}) linea(p, p + t);
  linea(a, b);
  linea(b, c);
  linea(c, e);
  linea(e, a);
  if (tipo >= 2) {
    // The back vertical edge on the right passes in front of the front top edge.
    const QPointF x = b + t, y = c + t;
    const QPointF cruce(x.x(), a.y());
    hueco(cruce - QPointF(0, 9), cruce + QPointF(0, 9));
    linea(x, y);
  }
  return img;
}

void cubos57(Diapositiva& d) {
  for (int i = 0; i < 3; ++i)
    d.mascara(cuboDeAlambre(i + 1), C(400 + i * 1750, 1700, 1600, 1800), 1);
}

void tapar71(Diapositiva& d) {
  const QColor tonos[3] = {QColor(0, 204, 153), QColor(0, 153, 153), QColor(0, 102, 102)};
  const std::vector<Faceta> f = triangoloPenrose(QPointF(0, 0), 10, 6, tonos);
  const Encaje e = encaje(f, C(1500, 1500, 2900, 2600));
  d.pluma(plumaNula);
  for (const Faceta& x : f) {
    std::vector<Punto> v;
    for (const QPointF& q : x.puntos) v.push_back(e(q));
    d.pincel({BS_SOLID, color(x.color)});
    d.poligono(v);
  }
  // Marbles along each beam, between its corners: red, black and blue.
  const std::vector<QPointF> esq = esquinasPenrose(QPointF(0, 0), 10, 6);
  const Color canicas[3] = {colores::rojo, colores::negro, colores::azul};
  for (int k = 0; k < 3; ++k) {
    d.pincel({BS_SOLID, canicas[k]});
    const QPointF p = esq[k] + QPointF(0, -10), r = esq[(k + 1) % 3] + QPointF(0, -10);
    for (int i = 2; i <= 7; ++i) {
      const Punto m = e(p + (r - p) * (i / 9.0));
      d.elipse(C(m.x - 48, m.y - 45, 96, 90));
    }
  }
  // The grey cards, drawn last, hide two corners.
  const Color grises[2] = {{221, 221, 221}, {234, 234, 234}};
  for (int k = 1; k < 3; ++k) {
    const Punto m = e(esq[k]);
    d.pincel({BS_SOLID, grises[k - 1]});
    d.rellenar(C(m.x - 380, m.y - 360, 760, 720));
  }
}

void sombra81(Diapositiva& d) {
  d.subrayado(250,
              static_cast<int16_t>(
                  250 + d.ancho("La luz delata a los objetos imposibles.", letras::explicacion)),
              830, {204, 204, 255});
  QImage img = lienzo(520, 300, QColor(225, 225, 215));
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  q.setPen(Qt::NoPen);
  q.fillRect(QRectF(0, 240, 520, 60), QColor(170, 150, 120));
  // On the wall, the shadow of three bars that do not touch.
  q.setBrush(QColor(150, 150, 145));
  q.drawPolygon(
      QPolygonF({QPointF(300, 40), QPointF(320, 40), QPointF(420, 200), QPointF(400, 200)}));
  q.drawPolygon(
      QPolygonF({QPointF(290, 70), QPointF(308, 80), QPointF(240, 200), QPointF(222, 190)}));
  q.drawPolygon(
      QPolygonF({QPointF(250, 215), QPointF(440, 215), QPointF(440, 232), QPointF(250, 232)}));
  // The object that looks closed, and the lamp that sees it from elsewhere.
  const QColor tonos[3] = {QColor(234, 234, 234), QColor(204, 51, 0), QColor(0, 128, 0)};
  for (const Faceta& f : triangoloPenrose(QPointF(120, 110), 14, 5, tonos)) {
    q.setBrush(f.color);
    q.drawPolygon(QPolygonF(QList<QPointF>(f.puntos.begin(), f.puntos.end())));
  }
  q.setBrush(QColor(250, 220, 60));
  q.drawEllipse(QPointF(30, 40), 18, 18);
  q.setPen(QPen(QColor(250, 200, 40), 2));
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4;
    q.drawLine(QPointF(30 + 24 * std::cos(a), 40 + 24 * std::sin(a)),
               QPointF(30 + 34 * std::cos(a), 40 + 34 * std::sin(a)));
  }
  q.end();
  d.mapaDeBits(img, C(900, 1450, 4200, 2606), 24);  // its lower edge crosses the mark
}

void borromeo85(Diapositiva& d) {
  QImage img = lienzo(520, 260);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  const QColor col[3] = {QColor(220, 50, 40), QColor(40, 140, 60), QColor(40, 80, 200)};
  auto anillos = [&](QPointF o, double r, double grosor, bool goma) {
    const QPointF c[3] = {o + QPointF(0, -r * 0.55), o + QPointF(-r * 0.6, r * 0.45),
                          o + QPointF(r * 0.6, r * 0.45)};
    auto aro = [&](int k, double a0, double a1) {
      QPainterPath p;
      p.arcMoveTo(QRectF(c[k].x() - r, c[k].y() - r, 2 * r, 2 * r), a0);
      p.arcTo(QRectF(c[k].x() - r, c[k].y() - r, 2 * r, 2 * r), a0, a1 - a0);
      q.setPen(QPen(QColor(30, 30, 30), grosor + 4, Qt::SolidLine, Qt::FlatCap));
      q.drawPath(p);
      q.setPen(QPen(col[k], grosor, Qt::SolidLine, Qt::FlatCap));
      q.drawPath(p);
    };
    for (int k = 2; k >= 0; --k) aro(k, 0, 360);
    // Each ring over the next at both of their crossings, the third over the first.
    aro(2, goma ? 100 : 110, goma ? 170 : 160);
    aro(2, goma ? 190 : 200, goma ? 260 : 250);
  };
  anillos(QPointF(130, 135), 70, 12, false);
  anillos(QPointF(390, 135), 70, 7, true);
  q.end();
  d.mapaDeBits(img, C(300, 1600, 5100, 2450), 24);
}

}  // namespace

std::vector<Figura> figurasPintadas3() {
  return {{39, tribarra39}, {43, cuadrado43}, {48, tridente48, Orden::TrasMarca},
          {57, cubos57},    {71, tapar71},    {81, sombra81, Orden::TrasMarca},
          {85, borromeo85}};
}

}  // namespace quim::libro

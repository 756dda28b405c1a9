// More figures of the impossible section: the star (45), the stairs unrolled (53), the endless
// note (54), the frame of twelve cubes (60), the tribar step by step (64), the real wire cube
// (76), the Ames window (78), the anamorphic cube (79) and the giant triangle (80).
#include <QPainter>
#include <QPainterPath>
#include <map>

#include "barras.h"
#include "casa.h"
#include "figuras.h"
#include "geometria.h"
#include "pintura.h"

namespace quim::libro {

namespace {

Color color(QColor c) {
  return {uint8_t(c.red()), uint8_t(c.green()), uint8_t(c.blue())};
}

// A star of five bars, each passing over the next, the last over the first.
void estrella45(Diapositiva& d) {
  const double pi = kPi;
  std::vector<QPointF> v;
  for (int k = 0; k < 5; ++k) {
    const double a = -pi / 2 + 2 * pi * (2 * k % 5) / 5;
    v.push_back(QPointF(2880 + 1150 * std::cos(a), 2850 + 1150 * 0.937 * std::sin(a)));
  }
  const QColor tonos[2] = {QColor(0, 204, 153), QColor(0, 128, 96)};
  d.pluma(plumaNula);
  auto barra = [&](QPointF a, QPointF b, double t0, double t1) {
    const QPointF dir = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y()), n(-dir.y(), dir.x());
    const QPointF p = a + (b - a) * t0 - dir * 120,
                  q = a + (b - a) * t1 + dir * (t1 >= 1 ? 120 : 0);
    for (int s = 0; s < 2; ++s) {
      const double w0 = s == 0 ? -90 : 0, w1 = s == 0 ? 0 : 90;
      d.pincel({BS_SOLID, color(tonos[s])});
      d.poligono(
          {redondo((p + n * w0).x(), (p + n * w0).y()), redondo((q + n * w0).x(), (q + n * w0).y()),
           redondo((q + n * w1).x(), (q + n * w1).y()),
           redondo((p + n * w1).x(), (p + n * w1).y())},
          true);
    }
  };
  for (int k = 0; k < 5; ++k) barra(v[k], v[(k + 1) % 5], 0, 1);
  barra(v[0], v[1], 0, 0.3);  // the first bar again, over the last
  // An ant on one bar.
  QImage hormiga = lienzoTransparente(60, 40);
  QPainter q(&hormiga);
  q.setPen(QPen(Qt::black, 2));
  for (int i = -1; i <= 1; ++i)
    q.drawLine(QPointF(30 + i * 6, 20), QPointF(30 + i * 10, i == 0 ? 36 : 34));
  for (int i = -1; i <= 1; ++i) q.drawLine(QPointF(30 + i * 6, 20), QPointF(30 + i * 10, 4));
  q.setPen(Qt::NoPen);
  q.setBrush(QColor(120, 40, 20));
  q.drawEllipse(QPointF(16, 20), 8, 6);
  q.drawEllipse(QPointF(30, 20), 6, 5);
  q.drawEllipse(QPointF(43, 20), 7, 6);
  q.end();
  const QPointF m = (v[1] + v[2]) / 2;
  d.mascara(hormiga, C(int(m.x() - 200), int(m.y() - 140), 400, 280), 4);
}

// Sixteen steps unrolled: each one higher, and the four-sided loop seen from above.
void desenrollar53(Diapositiva& d) {
  std::vector<Punto> perfil = {P(400, 3900)};
  const int paso = 150, alto = 110;
  for (int i = 0; i < 16; ++i) {
    perfil.push_back(P(400 + i * paso, 3900 - (i + 1) * alto));
    perfil.push_back(P(400 + (i + 1) * paso, 3900 - (i + 1) * alto));
  }
  perfil.push_back(P(400 + 16 * paso, 3900));
  d.pluma(plumaNula);
  d.pincel({BS_SOLID, {204, 153, 102}});
  d.poligono(perfil);
  // Markers every four steps: where the stairs turn a corner.
  d.pincel({BS_SOLID, colores::pardoRojizo});
  for (int i = 4; i <= 16; i += 4) {
    const int x = 400 + i * paso, y = 3900 - i * alto;
    d.poligono({P(x - 50, y - 140), P(x + 50, y - 140), P(x, y - 40)});
  }
  QImage arriba = lienzo(200, 200);
  QPainter q(&arriba);
  q.setRenderHint(QPainter::Antialiasing);
  q.setPen(QPen(QColor(60, 40, 20), 2));
  for (int i = 0; i < 16; ++i) {
    const int lado = i / 4, k = i % 4;
    q.setBrush(QColor::fromHsv(30, 80 + i * 10, 240 - i * 6));
    QRectF r;
    switch (lado) {
      case 0:
        r = QRectF(20 + k * 40, 20, 40, 40);
        break;
      case 1:
        r = QRectF(140, 20 + k * 40, 40, 40);
        break;
      case 2:
        r = QRectF(140 - k * 40, 140, 40, 40);
        break;
      case 3:
        r = QRectF(20, 140 - k * 40, 40, 40);
        break;
    }
    q.drawRect(r);
  }
  q.end();
  d.mapaDeBits(arriba, C(3200, 1550, 1800, 1900), 24);
}

// An endless stair in one-bit engraving, and staves with notes that climb and start again.
void nota54(Diapositiva& d) {
  QImage torre = lienzo(240, 240);
  {
    QPainter q(&torre);
    q.setPen(QPen(Qt::black, 2));
    q.setBrush(Qt::white);
    const QColor tonos[3] = {Qt::white, Qt::white, Qt::white};
    for (const Faceta& f : triangoloPenrose(QPointF(120, 50), 22, 5, tonos))
      q.drawPolygon(QPolygonF(QList<QPointF>(f.puntos.begin(), f.puntos.end())));
    for (int y = 200; y < 240; y += 6) q.drawLine(0, y, 240, y);  // engraved ground
  }
  d.mapaDeBits(torre.convertToFormat(QImage::Format_Mono).convertToFormat(QImage::Format_RGB32),
               C(300, 1600, 2200, 2350), 1);
  QImage pauta = lienzo(320, 160);
  {
    QPainter q(&pauta);
    q.setPen(QPen(Qt::black, 1));
    for (int l = 0; l < 5; ++l) q.drawLine(0, 50 + l * 12, 320, 50 + l * 12);
    q.setBrush(Qt::black);
    for (int i = 0; i < 14; ++i) {
      const int y = 104 - (i % 7) * 9;
      q.drawEllipse(QPointF(20 + i * 21, y), 6, 4.5);
      q.drawLine(QPointF(26 + i * 21, y), QPointF(26 + i * 21, y - 30));
    }
  }
  d.mapaDeBits(pauta, C(2800, 1900, 2700, 1350), 1);
}

// Twelve cube fronts round a frame; the top row shows the cubes' undersides, the bottom row
// their tops, both as hatching.
void marco60(Diapositiva& d) {
  const int lado = 560, x0 = 1750, y0 = 1560;
  std::vector<QPoint> casillas;
  for (int i = 0; i < 4; ++i) casillas.push_back({i, 0});
  for (int j = 1; j < 4; ++j) casillas.push_back({3, j});
  for (int i = 2; i >= 0; --i) casillas.push_back({i, 3});
  for (int j = 2; j >= 1; --j) casillas.push_back({0, j});
  d.pluma(plumaNula);
  d.pincel({BS_SOLID, colores::negro});
  const int fondo = 140;
  for (const QPoint& c : casillas) {
    const int x = x0 + c.x() * lado, y = y0 + c.y() * lado * 15 / 16;
    if (c.y() == 0 || c.y() == 3) {
      // Hatching of the visible underside (top row) or top (bottom row), as thin slanted bars.
      const int ya = c.y() == 0 ? y + lado * 15 / 16 : y - fondo, yb = ya + fondo;
      for (int k = 0; k < 7; ++k) {
        const int xa = x + 40 + k * 70;
        d.poligono({P(xa, ya), P(xa + 24, ya), P(xa + 24 + fondo / 2, yb), P(xa + fondo / 2, yb)},
                   true);
      }
    }
  }
  d.pincel(pincelNulo);
  d.pluma({PS_SOLID, 18, colores::negro});
  for (const QPoint& c : casillas)
    d.rectangulo(C(x0 + c.x() * lado + 20, y0 + c.y() * lado * 15 / 16 + 20, lado - 40,
                   lado * 15 / 16 - 40));
}

// The tribar in four steps: guide triangles, the bands carried on, the hidden lines gone, shaded.
void pasos64(Diapositiva& d) {
  const QColor tonos[3] = {QColor(234, 234, 234), QColor(204, 51, 0), QColor(0, 128, 0)};
  const std::vector<Faceta> f = triangoloPenrose(QPointF(0, 0), 10, 5, tonos);
  QRectF b;
  for (const Faceta& x : f)
    for (const QPointF& p : x.puntos)
      b = b.isNull() ? QRectF(p, QSizeF(0.01, 0.01)) : b.united(QRectF(p, QSizeF(0.01, 0.01)));
  for (int paso = 0; paso < 4; ++paso) {
    const double ox = 700 + paso * 1250, oy = 2500, k = 1000 / b.height();
    auto M = [&](QPointF p) {
      return redondo(ox + (p.x() - b.left()) * k, oy + (p.y() - b.top()) * k * 0.937);
    };
    if (paso == 0 || paso == 1) {
      d.pluma({PS_SOLID, 2, colores::negro});
      // Three nested triangles through the outer, middle and inner corners.
      const std::vector<QPointF> e = esquinasPenrose(QPointF(0, 0), 10, 5);
      const QPointF c = (e[0] + e[1] + e[2]) / 3;
      for (double s : {1.45, 1.0, 0.55}) {
        std::vector<Punto> t;
        for (int i = 0; i <= 3; ++i) t.push_back(M(c + (e[i % 3] - c) * s));
        d.polilinea(t);
      }
    }
    if (paso >= 1 && paso <= 2) {
      // The edges between faces: an edge that two facets of one colour share lies inside a face.
      d.pluma({PS_SOLID, 6, colores::negro});
      std::map<std::pair<std::pair<int, int>, std::pair<int, int>>, std::pair<int, QRgb>> aristas;
      for (const Faceta& x : f)
        for (size_t i = 0; i < x.puntos.size(); ++i) {
          const Punto a = M(x.puntos[i]), b = M(x.puntos[(i + 1) % x.puntos.size()]);
          std::pair<int, int> u{a.x, a.y}, w{b.x, b.y};
          if (w < u) std::swap(u, w);
          auto& e = aristas[{u, w}];
          if (e.first >= 99) continue;
          if (e.first == 0 || e.second != x.color.rgb())
            e = {e.first + 1, x.color.rgb()};
          else
            e.first = 99;  // shared within one face
        }
      for (const auto& [k, e] : aristas)
        if (e.first < 99)
          d.polilinea({P(k.first.first, k.first.second), P(k.second.first, k.second.second)});
    }
    if (paso == 3) {
      d.pluma(plumaNula);
      for (const Faceta& x : f) {
        std::vector<Punto> t;
        for (const QPointF& p : x.puntos) t.push_back(M(p));
        d.pincel({BS_SOLID, color(x.color)});
        d.poligono(t);
      }
    }
    // The step's number on a tag.
    d.pluma({PS_SOLID, 6, colores::negro});
    d.pincel({BS_SOLID, {255, 204, 0}});
    d.poligono({P(int(ox) - 70, 3880), P(int(ox) + 70, 3880), P(int(ox) + 70, 4030),
                P(int(ox) - 70, 4030)});
    const std::string n = std::to_string(paso + 1);
    d.texto(P(int(ox) - d.ancho(n, letras::etiqueta) / 2, 3992), n, letras::etiqueta,
            colores::negro);
  }
}

// A wire cube with one edge cut: from the right spot the cut edges line up; turned, they do not.
QImage cuboCortado(bool girado) {
  QImage img = lienzo(240, 240);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  const QPointF o(50, 90), t = girado ? QPointF(40, -60) : QPointF(70, -45);
  const double s = 120;
  const QPointF a = o, b = o + QPointF(s, 0), c = o + QPointF(s, s), e = o + QPointF(0, s);
  q.setPen(QPen(QColor(70, 70, 80), 5, Qt::SolidLine, Qt::RoundCap));
  for (auto [p, r] : {std::pair{a + t, b + t}, std::pair{b + t, c + t}, std::pair{e + t, a + t},
                      std::pair{a, a + t}, std::pair{b, b + t}, std::pair{e, e + t},
                      std::pair{a, b}, std::pair{b, c}, std::pair{e, a}, std::pair{c, e}})
    q.drawLine(p, r);
  // The cut edge: two pieces that meet only when seen from the right spot.
  const QPointF m = (c + c + t) / 2;
  q.drawLine(c, m - QPointF(girado ? 18 : 0, girado ? -10 : 0));
  q.drawLine(c + t, m + QPointF(girado ? 18 : 0, girado ? -10 : 0));
  q.drawLine(c + t, e + t);
  return img;
}

void alambre76(Diapositiva& d) {
  d.mapaDeBits(cuboCortado(false), C(700, 1560, 2000, 2300), 24);
  d.mapaDeBits(cuboCortado(true), C(3200, 1560, 2000, 2300), 24);
}

void ventana78(Diapositiva& d) {
  QImage v = lienzo(300, 200);
  {
    QPainter q(&v);
    q.setPen(QPen(Qt::black, 3));
    q.setBrush(Qt::white);
    const QPolygonF marco({QPointF(30, 30), QPointF(270, 60), QPointF(270, 140), QPointF(30, 170)});
    q.drawPolygon(marco);
    for (int i = 1; i < 4; ++i) {
      const double t = i / 4.0;
      q.drawLine(QPointF(30 + 240 * t, 30 + 30 * t), QPointF(30 + 240 * t, 170 - 30 * t));
    }
    q.drawLine(QPointF(30, 100), QPointF(270, 100));
    // Shading on the long side, as painted by Ames on both faces.
    q.setPen(QPen(Qt::black, 1));
    for (int x = 34; x < 90; x += 5) q.drawLine(QPointF(x, 36), QPointF(x, 164));
  }
  d.mapaDeBits(v, C(900, 1700, 3900, 2200), 1);
  QImage varilla = lienzoTransparente(300, 200);
  {
    QPainter q(&varilla);
    q.setPen(QPen(Qt::black, 7));
    q.drawLine(QPointF(10, 110), QPointF(290, 80));
  }
  d.mascara(varilla, C(900, 1700, 3900, 2200), 1);
}

void anamorfosis79(Diapositiva& d) {
  QImage img = lienzo(400, 300);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing, false);
  // A cube drawn for an eye at the lower left, stretched towards the upper right.
  QTransform t;
  t.translate(20, 280);
  t.shear(-0.9, -0.2);
  t.scale(3.4, 0.9);
  q.setTransform(t);
  q.setPen(QPen(Qt::black, 1.2));
  const QPointF o(0, -60), s(40, 0), h(0, -40), p(18, -14);
  for (QPointF base : {o, o + p}) {
    q.drawPolygon(QPolygonF({base, base + s, base + s + h, base + h}));
  }
  for (QPointF c : {o, o + s, o + s + h, o + h}) q.drawLine(c, c + p);
  q.setBrush(Qt::black);
  q.drawPolygon(QPolygonF({o + h, o + h + s, o + h + s + p, o + h + p}));
  q.end();
  d.mapaDeBits(img, C(300, 1500, 5200, 2600), 1);
}

void gigante80(Diapositiva& d) {
  QImage img = lienzoTransparente(400, 300);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  q.setPen(Qt::NoPen);
  q.setBrush(QColor(110, 170, 80));
  q.drawEllipse(QPointF(200, 300), 200, 40);
  const QColor tonos[3] = {QColor(250, 250, 250), QColor(190, 190, 200), QColor(120, 120, 135)};
  for (const Faceta& f : triangoloPenrose(QPointF(200, 40), 26, 6, tonos)) {
    q.setBrush(f.color);
    q.drawPolygon(QPolygonF(QList<QPointF>(f.puntos.begin(), f.puntos.end())));
  }
  // People for scale.
  for (int i = 0; i < 3; ++i) {
    const double x = 70 + i * 18;
    q.setBrush(QColor(40, 40, 40));
    q.drawEllipse(QPointF(x, 262), 3, 3);
    q.drawRect(QRectF(x - 3, 265, 6, 14));
  }
  q.end();
  d.mascara(img, C(1100, 1500, 3600, 2600), 24);
}

}  // namespace

std::vector<Figura> figurasPintadas5() {
  return {{45, estrella45}, {53, desenrollar53}, {54, nota54},        {60, marco60},  {64, pasos64},
          {76, alambre76},  {78, ventana78},     {79, anamorfosis79}, {80, gigante80}};
}

}  // namespace quim::libro

// Painted figures of the first section: Rubin's goblet (page 1), Necker's cube (page 3),
// Schröder's stairs (page 8) and the B or 13 (page 11).
#include <QPainter>
#include <QPainterPath>

#include "casa.h"
#include "figuras.h"
#include "geometria.h"
#include "pintura.h"

namespace quim::libro {

namespace {

// The goblet's half width down its height: where it narrows the two faces push forward (brow,
// nose, lips, chin), so that its edge is their profile.
QImage copaDeRubin() {
  const int w = 168, h = 239;
  QImage img = lienzo(w, h, Qt::black);
  const double perfil[][2] = {{0, 70},   {22, 66},  {48, 60},  {62, 52},  {72, 56},  {86, 50},
                              {104, 30}, {112, 36}, {122, 38}, {130, 32}, {137, 38}, {145, 33},
                              {154, 40}, {170, 36}, {184, 28}, {196, 36}, {212, 48}, {239, 66}};
  QPolygonF p;
  for (const auto& q : perfil) p << QPointF(w / 2.0 - q[1], q[0]);
  for (int i = std::size(perfil) - 1; i >= 0; --i)
    p << QPointF(w / 2.0 + perfil[i][1], perfil[i][0]);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing, false);
  q.setPen(Qt::NoPen);
  q.setBrush(Qt::white);
  QPainterPath camino;
  camino.addPolygon(p);
  q.drawPath(camino);
  return img;
}

void copas1(Diapositiva& d) {
  const QImage copa = copaDeRubin();
  d.mapaDeBits(copa, C(300, 1880, 1500, 2140), 4);
  for (int i = 0; i < 4; ++i) d.mapaDeBits(copa, C(2600 + i * 700, 3140, 628, 747), 4);
  // Pointers: red to the middle of copies 1 and 3, blue to the edge of 2 and 4.
  d.pluma(plumaNula);
  for (int i = 0; i < 4; ++i) {
    const int cx = 2600 + i * 700 + (i % 2 ? 40 : 314);
    d.pincel({BS_SOLID, i % 2 ? colores::azul : colores::rojo});
    d.poligono({P(cx - 60, 2960), P(cx + 60, 2960), P(cx, 3100)});
  }
  // "figura" and "fondo" underlined in the fifth line.
  const std::string l = "vez: lo que tomas por ";
  const int x1 = 250 + d.ancho(l, letras::explicacion);
  d.subrayado(static_cast<int16_t>(x1),
              static_cast<int16_t>(x1 + d.ancho("figura", letras::explicacion)), 1536,
              colores::negro);
  const std::string l2 = "vez: lo que tomas por figura convierte lo demás en ";
  const int x2 = 250 + d.ancho(l2, letras::explicacion);
  d.subrayado(static_cast<int16_t>(x2),
              static_cast<int16_t>(x2 + d.ancho("fondo", letras::explicacion)), 1536,
              colores::negro);
}

// A wire cube in oblique view; with `pista` one face shaded and a rod passing in front.
QImage cuboDeNecker(int n, int pista) {
  QImage img = lienzo(n, n);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  const double s = n * 0.55, o = n * 0.25, x0 = n * 0.08, y0 = n * 0.35;
  const QPointF a(x0, y0), b(x0 + s, y0), c(x0 + s, y0 + s), e(x0, y0 + s);
  const QPointF t(o, -o);
  if (pista == 1) {  // the back face shaded: the front is the lower left square
    q.setPen(Qt::NoPen);
    q.setBrush(QColor(190, 200, 230));
    q.drawPolygon(QPolygonF({a + t, b + t, c + t, e + t}));
  }
  if (pista == 2) {  // the front face shaded, up and to the right
    q.setPen(Qt::NoPen);
    q.setBrush(QColor(250, 210, 150));
    q.drawPolygon(QPolygonF({a + t, b + t, c + t, e + t}));
  }
  q.setPen(QPen(QColor(20, 20, 60), n / 60.0 + 1));
  q.setBrush(Qt::NoBrush);
  q.drawPolygon(QPolygonF({a, b, c, e}));
  q.drawPolygon(QPolygonF({a + t, b + t, c + t, e + t}));
  for (const QPointF& p : {a, b, c, e}) q.drawLine(p, p + t);
  if (pista == 3) {  // a rod through the cube, in front of the lower left square
    q.setPen(QPen(QColor(190, 40, 30), n / 22.0));
    q.drawLine(QPointF(0, y0 + s * 0.6), QPointF(n, y0 + s * 0.6 - o * 0.8));
  }
  if (pista == 4) {  // a fly standing on the upper right square
    q.setPen(Qt::NoPen);
    q.setBrush(Qt::black);
    q.drawEllipse((a + c) / 2 + t + QPointF(s * 0.15, -s * 0.1), n / 30.0, n / 45.0);
  }
  return img;
}

void necker3(Diapositiva& d) {
  d.mapaDeBits(cuboDeNecker(300, 0), C(300, 1900, 2100, 2200), 8);
  QImage panel = lienzo(200, 200, QColor(235, 240, 245));
  d.mapaDeBits(panel, C(2900, 1900, 2600, 2200), 8);
  for (int i = 0; i < 4; ++i) {
    QImage c = cuboDeNecker(120, i + 1).convertToFormat(QImage::Format_ARGB32);
    // White shows the panel through: the cube stands on it.
    for (int y = 0; y < c.height(); ++y)
      for (int x = 0; x < c.width(); ++x)
        if ((c.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF) c.setPixel(x, y, 0);
    d.mascara(c, C(3000 + (i % 2) * 1250, 2000 + (i / 2) * 1050, 1100, 1000), 8);
  }
}

// Schröder's stairs: treads light, risers darker, drawn as one zigzag band.
void escalera8(Diapositiva& d) {
  QImage img = lienzo(420, 300);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  const QPointF fondo(70, -50);  // the depth of the stairs
  const int n = 6;
  const double ancho = 46, alto = 38, x0 = 40, y0 = 280;
  for (int i = 0; i < n; ++i) {
    const QPointF p(x0 + i * ancho, y0 - i * alto);  // foot of riser i
    const QPointF p2 = p + QPointF(0, -alto), p3 = p2 + QPointF(ancho, 0);
    q.setPen(QPen(QColor(40, 40, 40), 2));
    q.setBrush(QColor(150, 110, 70));
    q.drawPolygon(QPolygonF({p, p2, p2 + fondo, p + fondo}));
    q.setBrush(QColor(235, 215, 180));
    q.drawPolygon(QPolygonF({p2, p3, p3 + fondo, p2 + fondo}));
  }
  q.end();
  d.mapaDeBits(img, C(1400, 1700, 3600, 2400), 8);
}

// One sign that is a B between A and C, and a 13 between 12 and 14.
void signo11(Diapositiva& d) {
  QImage img = lienzo(300, 300);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing, false);  // two colours for a 16-colour bitmap
  q.setPen(Qt::NoPen);
  q.setBrush(QColor(20, 20, 80));
  const QFont f = letraDePintor(64, false, true);
  q.drawPath(rotulo("A", f, QPointF(150, 45)));
  q.drawPath(rotulo("C", f, QPointF(150, 255)));
  q.drawPath(rotulo("12", f, QPointF(48, 150)));
  q.drawPath(rotulo("14", f, QPointF(252, 150)));
  // The shared sign: a 1 and a 3 set so close that they read as a B.
  q.drawPath(rotulo("1", f, QPointF(136, 150)));
  q.drawPath(rotulo("3", f, QPointF(162, 150)));
  q.end();
  d.mapaDeBits(img, C(1900, 1720, 2300, 2360), 4);
}

}  // namespace

std::vector<Figura> figurasPintadas1() {
  return {{1, copas1}, {3, necker3}, {8, escalera8}, {11, signo11}};
}

}  // namespace quim::libro

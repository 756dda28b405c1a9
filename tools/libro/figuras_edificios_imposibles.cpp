// Impossible buildings and tricks of the viewpoint in the fourth section: the portico (50), the
// elephant (51), Japanese perspective (61), two viewpoints (67), the lookout (68), the cover-up
// (71), the courtyard (72), the Ames room (77) and window (78), the shadow (81) and the
// impossible city (86).
#include <QPainter>
#include <QPainterPath>
#include <QVector3D>
#include <map>

#include "ajustar_pintor.h"
#include "azar.h"
#include "barras.h"
#include "casa.h"
#include "cruces.h"
#include "escalera_penrose.h"
#include "facetas.h"
#include "figuras.h"
#include "geometria.h"
#include "pintura.h"
#include "portico_tridente.h"

namespace quim::libro {

namespace {

void portico50(Diapositiva& d) {
  // The drawing: the same six lines as the rendered portico, with flat tones for the round
  // columns at the top and the two square gaps in the green base at the bottom.
  const QRectF r(500, 1700, 2600, 2150);
  const std::array<double, 6> x = lineasPortico(r);
  const double H = r.height(), fondo = (x[1] - x[0]) * 0.35;
  const int dintel = int(r.top() + H * 0.12), finColumnas = int(r.top() + H * 0.42),
            base = int(r.top() + H * 0.66), suelo = int(r.bottom()), izq = int(r.left()),
            der = int(r.right() - fondo), f = int(fondo), f6 = int(fondo * 0.6);
  auto X = [&](int i) { return int(x[i]); };
  d.pluma({PS_SOLID, 6, colores::negro});
  d.pincel({BS_SOLID, {236, 232, 222}});
  d.poligono({P(izq, int(r.top()) + f6), P(izq + f, int(r.top())), P(int(r.right()), int(r.top())),
              P(der, int(r.top()) + f6)});
  d.pincel({BS_SOLID, {205, 200, 188}});
  d.poligono(
      {P(izq, int(r.top()) + f6), P(der, int(r.top()) + f6), P(der, dintel), P(izq, dintel)});
  d.pluma(plumaNula);
  for (int i = 0; i < 3; ++i) {
    const int a = X(2 * i), b = X(2 * i + 1), w = b - a;
    // A round column in three flat tones: the stone, the light down its left and the shade
    // down its right that also rounds the foot of the capital under the lintel.
    d.pincel({BS_SOLID, {200, 194, 182}});
    d.poligono({P(a, dintel), P(b, dintel), P(b, finColumnas), P(a, finColumnas)});
    d.pincel({BS_SOLID, {244, 241, 233}});
    d.poligono({P(a + w / 8, dintel + 50), P(a + w * 3 / 8, dintel + 60),
                P(a + w * 3 / 8, finColumnas), P(a + w / 8, finColumnas)});
    d.pincel({BS_SOLID, {140, 134, 122}});
    d.poligono({P(a, dintel), P(b, dintel), P(b, finColumnas), P(a + w * 3 / 4, finColumnas),
                P(a + w * 3 / 4, dintel + 60), P(a + w / 2, dintel + 75),
                P(a + w / 6, dintel + 50)});
  }
  d.pincel({BS_SOLID, colores::verdeOscuro});
  d.rellenar(C(izq, base, X(0) - izq, suelo - base));
  d.rellenar(C(X(2), base, X(3) - X(2), suelo - base));
  d.rellenar(C(X(5), base, der - X(5), suelo - base));
  const int zocalo = 170;  // the solid strip under the gaps, so they read as holes in the base
  d.rellenar(C(izq, suelo - zocalo, der - izq, zocalo));
  for (int k = 0; k < 2; ++k) {
    const int a = X(3 * k), m = X(3 * k + 1), b = X(3 * k + 2);
    d.pincel({BS_SOLID, {226, 232, 238}});  // through the gap, the air
    d.poligono({P(a, base), P(b, base), P(b, suelo - zocalo), P(a, suelo - zocalo)});
    d.pincel({BS_SOLID, {18, 70, 32}});  // the gap's inner side wall, in deep shade
    d.poligono({P(m, base), P(b, base), P(b, suelo - zocalo), P(m, suelo - zocalo - f6 / 2)});
  }
  d.pincel({BS_SOLID, {110, 185, 120}});
  d.poligono({P(izq, base), P(izq + f, base - f6), P(X(0) + f, base - f6), P(X(0), base)});
  d.poligono({P(X(5), base), P(X(5) + f, base - f6), P(der + f, base - f6), P(der, base)});
  d.pincel({BS_SOLID, {30, 100, 50}});
  d.poligono({P(der, base), P(der + f, base - f6), P(der + f, suelo - f6), P(der, suelo)});
  d.pluma({PS_SOLID, 6, colores::negro});
  for (int i = 0; i < 6; ++i) d.polilinea({P(X(i), dintel), P(X(i), suelo)});
  d.polilinea({P(izq, base), P(izq, suelo)});
  d.polilinea({P(der, base), P(der, suelo)});
  d.polilinea({P(X(0), 2300), P(X(0), 2300)});  // points that draw nothing
  d.polilinea({P(X(2), 2300), P(X(2), 2300)});
  // The same with light and shade.
  QImage img = lienzo(569, 590, QColor(235, 240, 245));
  {
    QPainter q(&img);
    porticoTridente(q, QRectF(30, 60, 509, 500), QColor(235, 240, 245), 3);
  }
  d.mapaDeBits(img, C(3700, 2250, 1250, 1296), 24);
  QImage paloma = lienzoTransparente(60, 40);
  QPainter p(&paloma);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(128, 128, 128));
  p.drawEllipse(QPointF(30, 24), 18, 10);
  p.drawEllipse(QPointF(46, 14), 7, 7);
  p.setBrush(QColor(255, 128, 0));
  p.drawPolygon(QPolygonF({QPointF(52, 14), QPointF(58, 16), QPointF(52, 17)}));
  p.end();
  d.mascara(paloma, C(4150, 2160, 360, 240), 4);
}

// Shepard's kind of elephant. Under the belly the contour lines bound five legs with four arched
// gaps between them; lower down the same lines, unbroken, flare into four feet that stand in
// those gaps, so counting legs from the top and feet from the bottom never agrees.
void elefante51(Diapositiva& d) {
  const Color linea{35, 35, 35}, piel{218, 218, 214}, blanco{255, 255, 255}, sombra{200, 200, 195},
      marfil{250, 246, 232};
  auto puntos = [](const QPainterPath& p) {
    std::vector<Punto> v;
    for (const QPolygonF& f : p.toFillPolygons())
      for (const QPointF& q : f) v.push_back(P(int(q.x()), int(q.y())));
    return v;
  };
  auto trazo = [&](const QPainterPath& p, double ancho) {
    QPainterPathStroker s;
    s.setWidth(ancho);
    s.setCapStyle(Qt::RoundCap);
    s.setJoinStyle(Qt::RoundJoin);
    d.poligono(puntos(s.createStroke(p).simplified()), true);
  };
  constexpr double arco = 2960, suelo = 3930, vuelo = 55, grueso = 34;
  double L[10];
  for (int i = 0; i < 10; ++i) L[i] = 1450 + i * 272;
  d.pluma(plumaNula);
  // The shadow on the ground shows only between the feet.
  d.pincel({BS_SOLID, sombra});
  QPainterPath charco;
  charco.addEllipse(QPointF((L[0] + L[9]) / 2, suelo), (L[9] - L[0]) / 2 + 260, 75);
  d.poligono(puntos(charco), true);
  // The tail with its tuft, hanging from the rump behind the body.
  d.pincel({BS_SOLID, linea});
  QPainterPath cola;
  cola.moveTo(1230, 2200);
  cola.cubicTo(1120, 2400, 1110, 2600, 1130, 2820);
  trazo(cola, 26);
  QPainterPath mechon;
  mechon.moveTo(1130, 2780);
  mechon.cubicTo(1060, 2880, 1090, 2960, 1120, 2990);
  mechon.cubicTo(1150, 2950, 1200, 2880, 1135, 2780);
  d.poligono(puntos(mechon), true);
  // The silhouette: rump, back, head and trunk in one smooth line from the first leg to the
  // last, so the head, ear and trunk join without a seam.
  QPainterPath perfil;
  perfil.moveTo(L[0], suelo);
  perfil.lineTo(L[0], arco);
  perfil.cubicTo(L[0], arco - 250, 1110, 2300, 1370, 2060);
  perfil.cubicTo(1720, 1760, 2900, 1720, 3500, 1820);
  perfil.cubicTo(3700, 1850, 3850, 1740, 4060, 1760);
  perfil.cubicTo(4330, 1790, 4470, 1980, 4460, 2230);
  perfil.cubicTo(4470, 2600, 4640, 3000, 4650, 3450);
  perfil.cubicTo(4660, 3640, 4700, 3720, 4760, 3760);
  perfil.cubicTo(4700, 3830, 4560, 3820, 4530, 3700);
  perfil.cubicTo(4500, 3300, 4430, 2900, 4300, 2700);
  perfil.cubicTo(4250, 2640, 4200, 2640, 4160, 2690);
  perfil.cubicTo(4040, 2800, L[9], 2800, L[9], arco);
  perfil.lineTo(L[9], suelo);
  QPainterPath cuerpo = perfil;
  cuerpo.setElementPositionAt(0, L[0], arco + 40);
  cuerpo.setElementPositionAt(cuerpo.elementCount() - 1, L[9], arco + 40);
  cuerpo.closeSubpath();
  d.pincel({BS_SOLID, piel});
  d.poligono(puntos(cuerpo), true);
  // The skin's tone runs down the legs and fades out in gentle steps before the feet, so no
  // tone tells the legs above from the air below.
  for (int k = 0; k < 4; ++k) {
    const int t = 223 + k * 8, y = int(arco) + 40 + k * 170;
    d.pincel({BS_SOLID, {uint8_t(t), uint8_t(t), uint8_t(t - 2)}});
    d.poligono({P(int(L[0]), y), P(int(L[9]), y), P(int(L[9]), y + 170), P(int(L[0]), y + 170)});
  }
  // Each gap, from the arch under the belly down to the sole of the foot it becomes: paper
  // white, like the air above and over the shadow below.
  d.pincel({BS_SOLID, blanco});
  for (int k = 0; k < 4; ++k) {
    const double a = L[2 * k + 1], b = L[2 * k + 2];
    QPainterPath p;
    p.moveTo(a, arco);
    p.cubicTo(a, arco - 150, b, arco - 150, b, arco);
    p.lineTo(b, suelo - 330);
    p.cubicTo(b, suelo - 200, b + vuelo, suelo - 150, b + vuelo, suelo - 60);
    p.quadTo(b + vuelo, suelo, b + vuelo - 60, suelo);
    p.lineTo(a - vuelo + 60, suelo);
    p.quadTo(a - vuelo, suelo, a - vuelo, suelo - 60);
    p.cubicTo(a - vuelo, suelo - 150, a, suelo - 200, a, suelo - 330);
    p.closeSubpath();
    d.poligono(puntos(p), true);
  }
  d.pincel({BS_SOLID, linea});
  trazo(perfil, grueso);
  // Each gap: up one line, over the arch under the belly, down the next; then the sole.
  for (int k = 0; k < 4; ++k) {
    const double a = L[2 * k + 1], b = L[2 * k + 2];
    QPainterPath u;
    u.moveTo(a - vuelo, suelo - 60);
    u.cubicTo(a - vuelo, suelo - 150, a, suelo - 200, a, suelo - 330);
    u.lineTo(a, arco);
    u.cubicTo(a, arco - 150, b, arco - 150, b, arco);
    u.lineTo(b, suelo - 330);
    u.cubicTo(b, suelo - 200, b + vuelo, suelo - 150, b + vuelo, suelo - 60);
    trazo(u, grueso);
    QPainterPath planta;
    planta.moveTo(a - vuelo, suelo - 60);
    planta.quadTo(a - vuelo, suelo, a - vuelo + 60, suelo);
    planta.lineTo(b + vuelo - 60, suelo);
    planta.quadTo(b + vuelo, suelo, b + vuelo, suelo - 60);
    trazo(planta, grueso);
  }
  // Three toenails on every foot.
  for (int k = 0; k < 4; ++k) {
    const double a = L[2 * k + 1] - vuelo, b = L[2 * k + 2] + vuelo, u = (b - a) / 4;
    for (int j = 1; j <= 3; ++j) {
      const double x = a + j * u;
      QPainterPath una;
      una.moveTo(x - 45, suelo);
      una.cubicTo(x - 45, suelo - 75, x + 45, suelo - 75, x + 45, suelo);
      trazo(una, 18);
    }
  }
  // The tusk, in front of the trunk.
  d.pluma({PS_SOLID, 18, linea});
  d.pincel({BS_SOLID, marfil});
  QPainterPath colmillo;
  colmillo.moveTo(4240, 2600);
  colmillo.cubicTo(4360, 2770, 4540, 2800, 4700, 2690);
  colmillo.cubicTo(4540, 2740, 4400, 2690, 4290, 2560);
  colmillo.closeSubpath();
  d.poligono(puntos(colmillo), true);
  d.pluma(plumaNula);
  // The ear and the eye, as a four-bit pair painted large so the shrink keeps them smooth.
  QImage oreja = lienzoTransparente(420, 520);
  QPainter q(&oreja);
  q.setRenderHint(QPainter::Antialiasing, false);  // sixteen colours at most
  q.setPen(QPen(QColor(0, 0, 0), 14));
  q.setBrush(QColor(192, 192, 192));
  QPainterPath o;
  o.moveTo(300, 30);
  o.cubicTo(120, 0, 10, 120, 20, 280);
  o.cubicTo(30, 420, 120, 500, 230, 480);
  o.cubicTo(260, 400, 200, 330, 280, 250);
  o.cubicTo(330, 190, 340, 80, 300, 30);
  q.drawPath(o);
  q.setPen(QPen(QColor(128, 128, 128), 8));
  q.setBrush(Qt::NoBrush);
  QPainterPath pliegue;
  pliegue.moveTo(250, 80);
  pliegue.cubicTo(120, 90, 80, 250, 150, 400);
  q.drawPath(pliegue);
  q.setPen(Qt::NoPen);
  q.setBrush(QColor(0, 0, 0));
  q.drawEllipse(QPointF(385, 175), 22, 22);
  q.end();
  d.mascara(oreja, C(3700, 1850, 672, 832), 4);
}

// Japanese perspective: cubes without a vanishing point, a row going away, a row coming back
// and a column rising from the nearest corner, whose top lands on the paper on the farthest cube.
constexpr int kCaja61[4] = {1700, 1540, 2800, 2560};
void japonesa61(Diapositiva& d) {
  QImage img = lienzo(560, 480);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  const QColor tonos[3] = {QColor(250, 240, 200), QColor(230, 120, 60), QColor(120, 60, 40)};
  const std::vector<Faceta> f = triangoloPenrose(QPointF(0, 0), 46, 5, tonos);
  QRectF caja;
  for (const Faceta& x : f) caja |= poli(x).boundingRect();
  encajar(q, caja, img.size(), 10);
  q.setPen(QPen(QColor(40, 25, 15), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  for (const Faceta& x : f) {
    q.setBrush(x.color);
    q.drawPolygon(poli(x));
  }
  q.end();
  d.mapaDeBits(img, C(kCaja61[0], kCaja61[1], kCaja61[2], kCaja61[3]), 24);
}

// A round pillar from a to b, shaded across: a piece for over and under.
Pieza pilar(QPointF a, QPointF b, double ancho, QColor tono) {
  const QPointF d = b - a;
  const QPointF n = QPointF(-d.y(), d.x()) / std::hypot(d.x(), d.y()) * (ancho / 2);
  QLinearGradient g(a - n, a + n);
  g.setColorAt(0, tono.darker(150));
  g.setColorAt(0.35, tono.lighter(135));
  g.setColorAt(1, tono.darker(190));
  return Pieza{banda(a, b, ancho), QBrush(g), QPen(QColor(50, 35, 20), 1.5)};
}

// A pavilion: the ground floor seen from above (its back up to the right), the upper floor
// from below (its back down to the left), and four upright pillars, each joining a front
// corner of one floor to a back corner of the other. The two that rise from the back pass in
// front of the upper floor, with a gap of sky round them.
void pabellon67(Diapositiva& d) {
  QImage img = lienzo(960, 636, QColor(222, 236, 248));
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  const QPen linea(QColor(50, 35, 20), 2.5);
  const QColor cara(222, 196, 150), canto(178, 140, 96), lado(130, 96, 62);
  const QPointF g(0, 34);  // the floors' thickness on the paper
  q.setBrush(QColor(150, 180, 110));
  q.setPen(Qt::NoPen);
  q.drawEllipse(QPointF(480, 570), 460, 56);
  const QPointF gFL(140, 520), gFR(660, 520), gBR(820, 420), gBL(300, 420);
  q.setPen(linea);
  q.setBrush(canto);
  q.drawPolygon(QPolygonF({gFL, gFR, gFR + g, gFL + g}));
  q.setBrush(lado);
  q.drawPolygon(QPolygonF({gFR, gBR, gBR + g, gFR + g}));
  q.setBrush(cara);
  q.drawPolygon(QPolygonF({gFL, gFR, gBR, gBL}));
  const QPointF uFL(300, 110), uFR(820, 110), uBR(660, 210), uBL(140, 210);
  q.setBrush(canto);
  q.drawPolygon(QPolygonF({uFL - g, uFR - g, uFR, uFL}));
  q.setBrush(lado);
  q.drawPolygon(QPolygonF({uFL - g, uBL - g, uBL, uFL}));
  q.setBrush(cara.darker(112));
  q.drawPolygon(QPolygonF({uFL, uFR, uBR, uBL}));
  // The pillars, upright, a little inside the corners they join.
  const QColor tono(200, 150, 100);
  const double ancho = 30;
  auto en = [](QPointF p, double dx) { return p + QPointF(dx, 0); };
  const Pieza deFrente[2] = {pilar(en(gFL, 22), en(uBL, 22), ancho, tono),
                             pilar(en(gFR, -22), en(uBR, -22), ancho, tono)};
  const Pieza deAtras[2] = {pilar(en(gBL, 22), en(uFL, 22), ancho, tono),
                            pilar(en(gBR, -22), en(uFR, -22), ancho, tono)};
  for (const Pieza& p : deFrente) dibujar(q, p);
  const QBrush cielo(QColor(222, 236, 248));
  for (const Pieza& p : deAtras) {
    dibujar(q, p);
    // Over the upper floor's back edge and its underside: in front, with a gap.
    QPainterPath zona;
    zona.addRect(QRectF(QPointF(0, 122), QPointF(img.width(), 240)));
    porDelanteEn(q, p, zona, 5, cielo);
  }
  q.end();
  d.mapaDeBits(img, C(1200, 1540, 3500, 2480), 24);
}

// The lookout: a tower with a door and a balcony on top. The ladder stands on the floor inside
// the door and leans on the outside of the balcony, so it passes in front of the lintel of the
// very door it stands behind.
void mirador68(Diapositiva& d) {
  QImage img = lienzo(700, 640, QColor(225, 238, 250));
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  const QPen linea(QColor(50, 35, 20), 2.5);
  const QPointF prof(110, -70);  // depth on the paper
  q.setPen(Qt::NoPen);
  q.setBrush(QColor(150, 180, 110));
  q.drawEllipse(QPointF(360, 596), 300, 34);
  // The tower: front, right side, and the balcony's floor on top.
  const double x0 = 150, x1 = 510, arriba = 170, abajo = 600;
  q.setPen(linea);
  q.setBrush(QColor(226, 204, 164));
  q.drawRect(QRectF(QPointF(x0, arriba), QPointF(x1, abajo)));
  q.setBrush(QColor(170, 140, 100));
  q.drawPolygon(QPolygonF({QPointF(x1, arriba), QPointF(x1, arriba) + prof,
                           QPointF(x1, abajo) + prof, QPointF(x1, abajo)}));
  q.setBrush(QColor(236, 222, 190));
  q.drawPolygon(QPolygonF({QPointF(x0 - 14, arriba), QPointF(x0 - 14, arriba) + prof,
                           QPointF(x1 + 14, arriba) + prof, QPointF(x1 + 14, arriba)}));
  q.setBrush(QColor(190, 160, 115));
  q.drawRect(QRectF(QPointF(x0 - 14, arriba), QPointF(x1 + 14, arriba + 18)));
  // The balcony's railing along its front: posts and a rail.
  q.setBrush(QColor(120, 80, 45));
  for (int i = 0; i <= 8; ++i) q.drawRect(QRectF(x0 - 10 + i * 46.5, arriba - 60, 8, 60));
  q.drawRect(QRectF(x0 - 14, arriba - 70, x1 - x0 + 28, 12));
  // The door: the dark room inside, its floor, and the lintel over it.
  const double p0 = 250, p1 = 410, dintel = 380;
  q.setBrush(QColor(60, 45, 35));
  q.drawRect(QRectF(QPointF(p0, dintel), QPointF(p1, abajo)));
  q.setPen(Qt::NoPen);
  q.setBrush(QColor(120, 100, 80));
  q.drawPolygon(QPolygonF({QPointF(p0, abajo), QPointF(p1, abajo), QPointF(p1 - 20, abajo - 40),
                           QPointF(p0 + 20, abajo - 40)}));
  q.setPen(linea);
  q.setBrush(QColor(200, 175, 130));
  q.drawRect(QRectF(QPointF(p0 - 20, dintel - 26), QPointF(p1 + 20, dintel)));
  // The ladder, from the floor inside to the rail outside.
  const QPointF pie(300, abajo - 22), cima(470, arriba - 64);
  const QPointF dir = (cima - pie) / std::hypot((cima - pie).x(), (cima - pie).y());
  const QPointF ancho(36, 0);
  const QColor madera(170, 80, 40);
  QPainterPath escalera;
  for (QPointF lado : {QPointF(0, 0), ancho}) {
    escalera.addPath(banda(pie + lado, cima + lado + dir * 14, 8));
  }
  const double largo = std::hypot((cima - pie).x(), (cima - pie).y());
  for (double t = 30; t < largo - 10; t += 36)
    escalera.addPath(banda(pie + dir * t, pie + dir * t + ancho, 6));
  q.setPen(QPen(QColor(70, 30, 10), 1.5));
  q.setBrush(madera);
  q.drawPath(escalera.simplified());
  q.end();
  d.mapaDeBits(img, C(1500, 1520, 3100, 2700), 24);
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
    // The lower card reaches further down, over the tip of the corner's bar.
    d.rellenar(C(m.x - 400, m.y - 360, 800, k == 2 ? 840 : 740));
  }
}

// A walker seen from the side, in flat tones: head, hair, body, arms and legs in mid-stride.
void paseante(QPainter& q, QPointF pie, double alto, QColor ropa, QColor pantalon) {
  const double k = alto / 100;
  auto P = [&](double x, double y) { return pie + QPointF(x * k, -y * k); };
  q.setPen(Qt::NoPen);
  q.setBrush(pantalon);
  q.drawPolygon(QPolygonF({P(-4, 50), P(4, 50), P(-6, 2), P(-14, 2)}));  // back leg
  q.drawPolygon(QPolygonF({P(-3, 50), P(6, 50), P(14, 2), P(6, 2)}));    // front leg
  q.setBrush(QColor(40, 30, 25));
  q.drawEllipse(QRectF(P(-17, 4), P(-3, -1)));
  q.drawEllipse(QRectF(P(4, 4), P(18, -1)));
  q.setBrush(ropa);
  q.drawRoundedRect(QRectF(P(-9, 84), P(9, 46)), 4 * k, 4 * k);
  q.drawPolygon(QPolygonF({P(-5, 80), P(2, 80), P(-10, 54), P(-16, 56)}));  // arm
  q.setBrush(QColor(235, 190, 150));
  q.drawEllipse(P(1, 92), 8 * k, 9 * k);
  q.setBrush(QColor(70, 45, 30));
  q.drawChord(QRectF(P(-8, 102), P(10, 84)), 20 * 16, 160 * 16);
}

// The courtyard: a back row of small arches with the door, a front row of large columns and
// arches, and three traps: a front arch that lands on a back column, a front column that
// stands on the back row's floor, and a stair that starts behind a front column and arrives in
// front of the top of the front arcade.
void patio72(Diapositiva& d) {
  // One frame of 1040 x 508 px for every part: 5 units a pixel.
  auto aLamina = [](double x, double y) { return P(300 + int(x * 5), 1380 + int(y * 5)); };
  d.pluma(plumaNula);
  d.pincel({BS_SOLID, {204, 230, 255}});
  d.poligono({aLamina(0, 0), aLamina(1040, 0), aLamina(1040, 124), aLamina(0, 124)});
  d.pincel({BS_SOLID, {214, 206, 190}});
  d.poligono({aLamina(0, 400), aLamina(1040, 400), aLamina(1040, 504), aLamina(0, 504)});
  constexpr double yAtras = 400, yDelante = 480, capitel = 250;
  const QColor linea(70, 50, 30);
  // The back wall, 120 to 400 px of the frame: seven small columns, their arches, the shade
  // of the gallery behind them, and the door.
  QImage fondo = lienzo(1040, 280, QColor(236, 222, 190));
  {
    QPainter q(&fondo);
    q.setRenderHint(QPainter::Antialiasing);
    q.translate(0, -120);
    q.setPen(QPen(linea, 2));
    q.setBrush(QColor(214, 196, 160));
    q.drawRect(QRectF(-2, 120, 1044, 26));  // cornice
    for (int i = 0; i < 6; ++i) {
      const double x = 80 + 150 * i;
      QPainterPath hueco;
      hueco.moveTo(x, yAtras);
      hueco.lineTo(x, capitel);
      hueco.arcTo(QRectF(x, capitel - 75, 150, 150), 180, -180);
      hueco.lineTo(x + 150, yAtras);
      hueco.closeSubpath();
      q.setBrush(QColor(150, 130, 105));
      q.drawPath(hueco);
    }
    for (int i = 0; i < 7; ++i) {
      const double x = 80 + 150 * i;
      QLinearGradient g(x - 10, 0, x + 10, 0);
      g.setColorAt(0, QColor(200, 185, 155));
      g.setColorAt(0.4, QColor(250, 242, 225));
      g.setColorAt(1, QColor(165, 148, 120));
      q.setBrush(g);
      q.drawRect(QRectF(x - 10, capitel, 20, yAtras - capitel));
      q.setBrush(QColor(225, 210, 180));
      q.drawRect(QRectF(x - 14, capitel - 8, 28, 8));
    }
    // The door, one for coming in and going out, light enough to letter on.
    q.setBrush(QColor(120, 80, 45));
    q.drawRect(QRectF(548, 284, 114, yAtras - 284));
    q.setBrush(QColor(226, 196, 140));
    q.drawRect(QRectF(556, 292, 98, yAtras - 292));
  }
  enmarcar(fondo, QColor(236, 222, 190), 2);  // a hairline of wall where it meets sky and paving
  d.mapaDeBits(fondo, C(300, 1980, 5200, 1400), 24);
  // The front row, in four-bit flat tones: large columns, large arches, the walkway on top.
  const QColor claro(250, 240, 220), medio(210, 190, 150), oscuro(150, 120, 85);
  auto columna = [&](QPainter& q, double x, double pie, double ancho) {
    q.setPen(Qt::NoPen);
    q.setBrush(medio);
    q.drawRect(QRectF(x - ancho / 2, capitel, ancho, pie - capitel));
    q.setBrush(claro);
    q.drawRect(QRectF(x - ancho / 2 + ancho * 0.2, capitel, ancho * 0.3, pie - capitel));
    q.setBrush(oscuro);
    q.drawRect(QRectF(x + ancho / 2 - ancho * 0.22, capitel, ancho * 0.22, pie - capitel));
    q.setPen(QPen(linea, 2));
    q.setBrush(Qt::NoBrush);
    q.drawRect(QRectF(x - ancho / 2, capitel, ancho, pie - capitel));
    q.setBrush(medio);
    q.drawRect(QRectF(x - ancho / 2 - 6, capitel - 12, ancho + 12, 12));
    q.drawRect(QRectF(x - ancho / 2 - 6, pie - 10, ancho + 12, 10));
  };
  auto arco = [&](QPainter& q, double x0, double x1) {
    const double r = (x1 - x0) / 2;
    QPainterPath p;
    p.moveTo(x0 - 14, capitel - 12);
    p.arcTo(QRectF(x0 - 14, capitel - 12 - r - 14, 2 * r + 28, 2 * r + 28), 180, -180);
    p.lineTo(x1 - 4, capitel - 12);
    p.arcTo(QRectF(x0 + 4, capitel - 12 - r + 4, 2 * r - 8, 2 * r - 8), 0, 180);
    p.closeSubpath();
    q.setPen(QPen(linea, 2));
    q.setBrush(medio);
    q.drawPath(p);
  };
  QImage delante = lienzoTransparente(1040, 508);
  {
    QPainter q(&delante);
    q.setRenderHint(QPainter::Antialiasing, false);
    q.setPen(QPen(linea, 2));
    q.setBrush(claro);
    q.drawRect(QRectF(50, 60, 960, 36));  // the walkway over the front arches
    // The wall between the arches and the walkway, open under each arch.
    QPainterPath muro;
    muro.addRect(QRectF(62, 96, 936, capitel - 12 - 96));
    for (auto [x0, x1] : {std::pair{80.0, 380.0}, std::pair{380.0, 530.0}, std::pair{530.0, 680.0},
                          std::pair{680.0, 980.0}}) {
      const double r = (x1 - x0) / 2 - 4;
      QPainterPath hueco;
      hueco.addEllipse(QPointF((x0 + x1) / 2, capitel - 12), r, r);
      muro = muro.subtracted(hueco);
    }
    q.setBrush(QColor(228, 214, 184));
    q.drawPath(muro);
    arco(q, 80, 380);
    arco(q, 380, 530);  // the trap of the arch: it lands on a back column
    arco(q, 530, 680);
    arco(q, 680, 980);
    columna(q, 80, yDelante, 36);
    columna(q, 380, yDelante, 36);
    columna(q, 680, yDelante, 36);
    columna(q, 980, yAtras, 36);  // the trap of the column: a front one on the back floor
  }
  d.mascara(delante, C(300, 1380, 5200, 2540), 4);
  // The stair: from the back floor behind a front column up to the walkway, in front of it.
  QImage escalera = lienzoTransparente(1040, 508);
  {
    QPainter q(&escalera);
    q.setRenderHint(QPainter::Antialiasing, false);
    const int n = 12;
    const double x0 = 640, paso = 22, sube = (yAtras - 60) / n;
    QPolygonF perfil;
    perfil << QPointF(x0, yAtras);
    for (int i = 0; i < n; ++i) {
      perfil << QPointF(x0 + i * paso, yAtras - (i + 1) * sube)
             << QPointF(x0 + (i + 1) * paso, yAtras - (i + 1) * sube);
    }
    perfil << QPointF(x0 + n * paso + 14, 60) << QPointF(x0 + n * paso + 14, 76)
           << QPointF(x0 + 40, yAtras);
    q.setPen(QPen(linea, 2));
    q.setBrush(medio);
    q.drawPolygon(perfil);
    for (int i = 0; i < n; ++i) {
      q.setBrush(claro);
      q.drawRect(QRectF(x0 + i * paso, yAtras - (i + 1) * sube, paso, 5));
    }
    columna(q, 680, yDelante, 36);  // the front column again, over the stair's foot
  }
  d.mascara(escalera, C(300, 1380, 5200, 2540), 4);
  QImage quien = lienzoTransparente(200, 254);
  {
    QPainter q(&quien);
    q.setRenderHint(QPainter::Antialiasing);
    paseante(q, QPointF(100, 250), 240, QColor(190, 50, 40), QColor(40, 50, 90));
  }
  d.mascara(quien, C(2300, 2780, 500, 635), 24);
}

// A person standing, seen from the front, feet at `pie`, drawn on a grid of 100 units of
// height: a grown man has a small head, long legs and a beard; a child has a head nearly a third
// of its height, short legs in shorts, a striped shirt and two pigtails.
void personaDeFrente(QPainter& q, QPointF pie, double alto, QColor ropa, QColor pantalon,
                     QColor pelo, bool nino) {
  const double k = alto / 100;
  auto P = [&](double x, double y) { return pie + QPointF(x * k, -y * k); };
  const QColor tinta(40, 30, 25), piel(236, 192, 156);
  const QPen trazo(tinta, std::max(0.8, alto / 110));
  q.setPen(trazo);
  // Head height, shoulders and hips: a man is some seven heads tall, a child about three.
  const double cabeza = nino ? 30 : 13.5, hombro = nino ? 66 : 83, cadera = nino ? 36 : 50;
  const double ancho = nino ? 13 : 12, pierna = nino ? 6 : 5;
  if (nino) {  // bare legs below the shorts
    q.setBrush(piel);
    for (int lado : {-1, 1})
      q.drawRect(QRectF(P(lado * 5 - pierna / 2, cadera - 14), P(lado * 5 + pierna / 2, 4)));
  }
  q.setBrush(pantalon);
  if (nino)
    q.drawPolygon(QPolygonF({P(-ancho + 1, cadera), P(ancho - 1, cadera), P(ancho - 1, cadera - 16),
                             P(1, cadera - 16), P(0, cadera - 10), P(-1, cadera - 16),
                             P(-ancho + 1, cadera - 16)}));
  else
    q.drawPolygon(QPolygonF({P(-ancho + 2, cadera), P(ancho - 2, cadera), P(9, 3), P(2, 3),
                             P(0, cadera - 12), P(-2, 3), P(-9, 3)}));
  q.setBrush(tinta);
  q.drawEllipse(QRectF(P(-ancho, 5), P(-1, 0)));
  q.drawEllipse(QRectF(P(1, 5), P(ancho, 0)));
  QPainterPath cuerpo;
  cuerpo.moveTo(P(-ancho + 1, cadera - 2));
  cuerpo.lineTo(P(ancho - 1, cadera - 2));
  cuerpo.cubicTo(P(ancho + 1, cadera + 10), P(ancho + 4, hombro - 6), P(ancho, hombro));
  cuerpo.lineTo(P(-ancho, hombro));
  cuerpo.cubicTo(P(-ancho - 4, hombro - 6), P(-ancho - 1, cadera + 10), P(-ancho + 1, cadera - 2));
  q.setBrush(ropa);
  q.drawPath(cuerpo);
  if (nino) {  // the stripes of the shirt
    q.save();
    q.setClipPath(cuerpo);
    q.setPen(QPen(QColor(250, 246, 236), 3.2 * k));
    for (double y = cadera + 4; y < hombro; y += 8) q.drawLine(P(-30, y), P(30, y));
    q.restore();
    q.setPen(trazo);
    q.setBrush(Qt::NoBrush);
    q.drawPath(cuerpo);
  } else {  // a tie
    q.setBrush(QColor(180, 40, 40));
    q.drawPolygon(QPolygonF({P(-1.5, hombro), P(1.5, hombro), P(2.5, hombro - 20),
                             P(0, hombro - 24), P(-2.5, hombro - 20)}));
  }
  // Sleeves, then the hands: a child's arms end at the hip, a man's halfway down the thigh.
  const double mano = nino ? cadera - 2 : cadera - 8;
  q.setBrush(ropa);
  for (int lado : {-1, 1})
    q.drawPolygon(QPolygonF({P(lado * ancho, hombro), P(lado * (ancho + 5), hombro - 4),
                             P(lado * (ancho + 7), mano + 3), P(lado * (ancho + 2), mano + 3)}));
  q.setBrush(piel);
  for (int lado : {-1, 1}) q.drawEllipse(P(lado * (ancho + 4.5), mano), 2.8 * k, 3.2 * k);
  q.drawRect(QRectF(P(-2.5, hombro + 3), P(2.5, hombro)));  // the neck
  const QPointF cara = P(0, hombro + 2 + cabeza / 2);
  const double rx = cabeza * (nino ? 0.44 : 0.38) * k, ry = cabeza * 0.5 * k;
  q.setBrush(pelo);
  if (nino)  // pigtails tied at both sides of the head
    for (int lado : {-1, 1}) {
      const QPointF raiz = cara + QPointF(lado * rx * 0.95, -ry * 0.3);
      q.drawEllipse(raiz + QPointF(lado * rx * 0.35, ry * 0.25), rx * 0.28, ry * 0.42);
    }
  q.setBrush(piel);
  q.drawEllipse(cara, rx, ry);
  q.setBrush(pelo);
  q.drawChord(QRectF(cara - QPointF(rx * 1.06, ry * 1.08), QSizeF(rx * 2.12, ry * 1.3)), 5 * 16,
              170 * 16);
  if (!nino) {  // a full beard round the chin
    QPainterPath barba;
    barba.moveTo(cara + QPointF(-rx, 0));
    barba.cubicTo(cara + QPointF(-rx, ry * 1.5), cara + QPointF(rx, ry * 1.5),
                  cara + QPointF(rx, 0));
    barba.cubicTo(cara + QPointF(rx * 0.6, ry * 0.5), cara + QPointF(-rx * 0.6, ry * 0.5),
                  cara + QPointF(-rx, 0));
    q.drawPath(barba);
  }
  q.setPen(Qt::NoPen);
  q.setBrush(tinta);
  for (int lado : {-1, 1})
    q.drawEllipse(cara + QPointF(lado * rx * 0.38, -ry * 0.05), rx * 0.11, rx * 0.11);
  q.setPen(QPen(tinta, std::max(0.6, alto / 160)));
  q.setBrush(Qt::NoBrush);
  q.drawArc(QRectF(cara + QPointF(-rx * 0.35, ry * 0.15), QSizeF(rx * 0.7, ry * 0.4)), 200 * 16,
            140 * 16);  // a smile
}

// The Ames room as the peephole sees it: a plain rectangular room in one-point perspective,
// the child grown to the ceiling in the near right corner, the father shrunk in the far left
// one. The plan beside it shows the real room, its back wall running away to the left.
void ames77(Diapositiva& d) {
  QImage img = lienzoTransparente(600, 420);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  const QPen linea(QColor(40, 30, 25), 2);
  // The room: back wall, ceiling, side walls and a checked floor, all true to a rectangle.
  const QRectF fondo(150, 90, 300, 210);
  const QRectF fuera(8, 8, 584, 404);
  q.setPen(linea);
  q.setBrush(QColor(236, 222, 190));
  q.drawPolygon(
      QPolygonF({fuera.topLeft(), fondo.topLeft(), fondo.bottomLeft(), fuera.bottomLeft()}));
  q.drawPolygon(
      QPolygonF({fuera.topRight(), fondo.topRight(), fondo.bottomRight(), fuera.bottomRight()}));
  q.setBrush(QColor(248, 244, 232));
  q.drawPolygon(QPolygonF({fuera.topLeft(), fuera.topRight(), fondo.topRight(), fondo.topLeft()}));
  q.setBrush(QColor(244, 230, 200));
  q.drawRect(fondo);
  q.setBrush(QColor(170, 200, 230));
  q.drawRect(QRectF(250, 130, 100, 70));  // a window in the back wall
  q.drawLine(QPointF(300, 130), QPointF(300, 200));
  // The floor: tiles that converge on the vanishing point, centred in the back wall.
  auto enSuelo = [&](double u, double v) {  // u across 0..1, v from the back 0 to the front 1
    const double t = 1.0 / (1.0 + 2.2 * (1 - v));  // depth
    const QPointF atras = fondo.bottomLeft() + QPointF(u * fondo.width(), 0);
    const QPointF delante = fuera.bottomLeft() + QPointF(u * fuera.width(), 0);
    return atras + (delante - atras) * ((t - 1.0 / 3.2) / (1 - 1.0 / 3.2));
  };
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 4; ++j) {
      q.setBrush((i + j) % 2 ? QColor(60, 55, 50) : QColor(235, 232, 225));
      q.drawPolygon(
          QPolygonF({enSuelo(i / 6.0, j / 4.0), enSuelo((i + 1) / 6.0, j / 4.0),
                     enSuelo((i + 1) / 6.0, (j + 1) / 4.0), enSuelo(i / 6.0, (j + 1) / 4.0)}));
    }
  // The father, far in the left corner; his daughter, near in the right one.
  // Both stand against the back wall, which the peephole takes for one flat wall: the child's
  // hair just touches the ceiling line, the father stands at a third of the wall's height.
  personaDeFrente(q, enSuelo(0.17, 0.02), 74, QColor(50, 80, 150), QColor(50, 50, 60),
                  QColor(90, 60, 40), false);
  personaDeFrente(q, enSuelo(0.78, 0.02), fondo.height() - 6, QColor(210, 60, 50),
                  QColor(60, 80, 130), QColor(200, 150, 60), true);
  q.end();
  d.mascara(img, C(500, 1720, 3200, 2390), 24);
  // The plan: the real room, its back wall running away to the left; the peephole below.
  QImage plano = lienzo(240, 210);
  QPainter p(&plano);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(150, 150, 150), 2, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  p.drawLine(QPointF(120, 196), QPointF(20, 20));
  p.drawLine(QPointF(120, 196), QPointF(220, 100));
  p.setPen(QPen(Qt::black, 3));
  p.setBrush(QColor(240, 230, 205));
  p.drawPolygon(
      QPolygonF({QPointF(20, 170), QPointF(220, 170), QPointF(220, 100), QPointF(20, 20)}));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(50, 80, 150));
  p.drawEllipse(QPointF(40, 45), 8, 8);  // the father, in the far corner
  p.setBrush(QColor(210, 60, 50));
  p.drawEllipse(QPointF(196, 115), 8, 8);  // the child, in the near one
  p.setBrush(Qt::black);
  p.drawEllipse(QPointF(120, 192), 6, 6);  // the peephole
  p.end();
  d.mapaDeBits(plano, C(4200, 2100, 1300, 1200), 8);
}

// Ames's window: a flat trapezoid painted as a window seen slantwise, every pane with the
// painted shadow of its frame along its top and its long-side edge, the same on both faces.
void ventana78(Diapositiva& d) {
  const double xl = 60, xc = 800;  // the long side and the short side
  auto arriba = [&](double x) { return 40 + (x - xl) / (xc - xl) * 110; };
  auto abajo = [&](double x) { return 410 - (x - xl) / (xc - xl) * 110; };
  // Columns narrower towards the short side, as in perspective.
  auto columna = [&](double t) { return xl + (xc - xl) * (1.8 * t / (1 + 0.8 * t)); };
  QImage v = lienzo(860, 450);
  {
    QPainter q(&v);
    q.setRenderHint(QPainter::Antialiasing, false);
    const QBrush sombra = [] {
      QImage t = lienzo(8, 8);
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
          if ((x + y) % 4 == 0) t.setPixel(x, y, qRgb(0, 0, 0));
      return QBrush(t);
    }();
    auto punto = [&](double t, double s) {  // t across, s down, both 0..1
      const double x = columna(t);
      return QPointF(x, arriba(x) + s * (abajo(x) - arriba(x)));
    };
    q.setPen(Qt::NoPen);
    q.setBrush(sombra);
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 2; ++j) {
        const double t0 = i / 4.0, t1 = (i + 1) / 4.0, s0 = j / 2.0, s1 = (j + 1) / 2.0;
        const double dt = (t1 - t0) * 0.2, ds = (s1 - s0) * 0.2;
        q.drawPolygon(QPolygonF({punto(t0, s0), punto(t1, s0), punto(t1, s0 + ds),
                                 punto(t0 + dt, s0 + ds), punto(t0 + dt, s1), punto(t0, s1)}));
      }
    q.setBrush(Qt::NoBrush);
    q.setPen(QPen(Qt::black, 10, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    q.drawPolygon(QPolygonF({punto(0, 0), punto(1, 0), punto(1, 1), punto(0, 1)}));
    q.setPen(QPen(Qt::black, 6));
    for (int i = 1; i < 4; ++i) q.drawLine(punto(i / 4.0, 0), punto(i / 4.0, 1));
    QPolygonF medio;
    for (int k = 0; k <= 20; ++k) medio << punto(k / 20.0, 0.5);
    q.drawPolyline(medio);
  }
  d.mapaDeBits(v, C(900, 1700, 3900, 2100), 1);
  QImage varilla = lienzoTransparente(860, 450);
  {
    QPainter q(&varilla);
    q.setRenderHint(QPainter::Antialiasing, false);
    q.setPen(QPen(Qt::black, 11));
    q.drawLine(QPointF(20, 250), QPointF(840, 200));
  }
  d.mascara(varilla, C(900, 1700, 3900, 2100), 1);
}

// The shadow gives it away: the object is a real one, three beams of cubes of which the last
// ends near the viewer exactly in front of the first one's start, so from here it closes; a
// lamp up to the right casts the beams' shadows on the floor, and there the gap shows.
void sombra81(Diapositiva& d) {
  d.subrayado(250,
              static_cast<int16_t>(
                  250 + d.ancho("La luz delata a los objetos imposibles.", letras::explicacion)),
              830, {204, 204, 255});
  QImage img = lienzo(1040, 600, QColor(236, 232, 222));
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  constexpr int N = 5;
  const double lado = 28, cx = 0.866 * lado, cy = 0.5 * lado;
  constexpr float alza = 6;  // the object stands on a post, high enough for its shadow to clear it
  const QPointF o(700, 400);
  auto S = [&](QVector3D p) {
    return o + QPointF((p.x() - p.y()) * cx, (p.x() + p.y()) * cy - p.z() * lado);
  };
  // The lamp hangs up to the right, well above the object: the shadows fall to the left, onto
  // open floor, where nothing of the object stands between them and the eye.
  // It is placed by where it shows in the picture and how high it hangs.
  const QPointF enCuadro(1000, 60);
  constexpr float altoLampara = 24;
  const double du = (enCuadro.x() - o.x()) / cx,
               dv = (enCuadro.y() - o.y() + altoLampara * lado) / cy;
  const QVector3D lampara(float((dv + du) / 2), float((dv - du) / 2), altoLampara);
  auto sombra = [&](QVector3D p) {  // where the lamp's ray through p meets the floor
    const double t = lampara.z() / (lampara.z() - p.z());
    return S(lampara + (p - lampara) * float(t));
  };
  // The floor, seen from above.
  q.setPen(Qt::NoPen);
  q.setBrush(QColor(196, 178, 145));
  q.drawPolygon(QPolygonF(
      {S({-14, -14, 0}), S({N + 14, -14, 0}), S({N + 14, N + 14, 0}), S({-14, N + 14, 0})}));
  // The beams as boxes: along x, along y, and up along z from the near corner.
  struct Caja3 {
    QVector3D a, b;
  };
  const Caja3 vigas[4] = {{{0, 0, alza}, {N, 1, alza + 1}},
                          {{N - 1, 1, alza}, {N, N, alza + 1}},
                          {{N - 1, N - 1, alza + 1}, {N, N, alza + N}},
                          {{N - 0.8f, N - 0.8f, 0}, {N - 0.2f, N - 0.2f, alza}}};
  q.setBrush(QColor(120, 104, 80));
  for (const Caja3& c : vigas) {
    QPainterPath s;
    s.setFillRule(Qt::WindingFill);
    for (int eje = 0; eje < 3; ++eje)
      for (float lado0 : {c.a[eje], c.b[eje]}) {
        QPolygonF cara;
        for (int k = 0; k < 4; ++k) {
          QVector3D p;
          p[eje] = lado0;
          const int u = (eje + 1) % 3, v = (eje + 2) % 3;
          p[u] = (k == 1 || k == 2) ? c.b[u] : c.a[u];
          p[v] = (k >= 2) ? c.b[v] : c.a[v];
          cara << sombra(p);
        }
        s.addPolygon(cara);
        s.closeSubpath();
      }
    q.drawPath(s.simplified());
  }
  // The plinth under the near corner.
  q.setPen(QPen(QColor(40, 30, 20), 1.2));
  const float a0 = N - 0.8f, a1 = N - 0.2f;
  q.setBrush(QColor(150, 150, 150));
  q.drawPolygon(QPolygonF({S({a1, a0, 0}), S({a1, a1, 0}), S({a1, a1, alza}), S({a1, a0, alza})}));
  q.setBrush(QColor(110, 110, 110));
  q.drawPolygon(QPolygonF({S({a0, a1, 0}), S({a1, a1, 0}), S({a1, a1, alza}), S({a0, a1, alza})}));
  // The object, shaded, its near end drawn under the start of the first beam.
  const QColor tonos[3] = {QColor(240, 240, 236), QColor(204, 51, 0), QColor(0, 128, 0)};
  q.setPen(QPen(QColor(40, 30, 20), 1.2));
  for (const Faceta& f : triangoloPenrose(S({0, 0, alza}), lado, N, tonos)) {
    q.setBrush(f.color);
    q.drawPolygon(poli(f));
  }
  // The lamp: a shade and its bulb, hanging from its cord.
  const QPointF l = S(lampara);
  q.setPen(QPen(QColor(60, 60, 60), 3));
  q.drawLine(l, QPointF(l.x(), 4));
  q.setPen(QPen(QColor(40, 40, 40), 1.5));
  q.setBrush(QColor(250, 230, 90));
  q.drawEllipse(l + QPointF(0, 10), 12, 12);
  q.setBrush(QColor(60, 90, 140));
  q.drawPolygon(QPolygonF(
      {l + QPointF(-26, 8), l + QPointF(26, 8), l + QPointF(12, -22), l + QPointF(-12, -22)}));
  q.end();
  enmarcar(img, QColor(90, 80, 70), 2);
  d.mapaDeBits(img, C(900, 1450, 4200, 2606), 24);  // its lower edge crosses the mark
}

// The impossible city: a wide panorama, the largest bitmap of the book, built from the book's
// own figures standing on one ground: the endless stair on its building, Penrose's bridge, the
// trident's portico, the canal that climbs and the tower with the impossible cube.
void ciudad86(Diapositiva& d) {
  QImage img = lienzo(1030, 576);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  QLinearGradient cielo(0, 0, 0, 420);
  cielo.setColorAt(0, QColor(110, 160, 220));
  cielo.setColorAt(1, QColor(232, 226, 206));
  q.fillRect(img.rect(), cielo);
  q.setPen(Qt::NoPen);
  q.setBrush(QColor(160, 180, 150));  // far hills
  QPainterPath colinas;
  colinas.moveTo(0, 420);
  for (int x = 0; x <= 1030; x += 10)
    colinas.lineTo(x, 390 - 22 * std::sin(x / 90.0) - 12 * std::sin(x / 37.0 + 1));
  colinas.lineTo(1030, 420);
  q.drawPath(colinas);
  QLinearGradient suelo(0, 410, 0, 576);
  suelo.setColorAt(0, QColor(150, 170, 100));
  suelo.setColorAt(1, QColor(110, 140, 70));
  q.fillRect(QRectF(0, 410, 1030, 166), suelo);
  const QPen trazo(QColor(50, 40, 30), 1.5);
  // 1. The endless stair on the top of its building, at the left.
  {
    const EscaleraPenrose e(5, 5, 2, 2, 1.6, 22, 0.6, 170);
    q.save();
    q.translate(20, 60);
    encajar(q, e.caja(), QSizeF(250, 460), 0);
    q.setPen(QPen(QColor(50, 40, 30), 1.2));
    e.pintar([&](const QPolygonF& p, CaraBloque c, const EscaleraPenrose::Bloque&) {
      q.setBrush(c == CaraBloque::Huella ? QColor(244, 226, 196)
                 : c == CaraBloque::Este ? QColor(196, 150, 104)
                                         : QColor(140, 100, 70));
      q.drawPolygon(p);
    });
    q.restore();
  }
  // 2. Penrose's bridge over the river: a tribar on two stone piers, one on each bank.
  const QColor piedra[3] = {QColor(236, 226, 206), QColor(196, 166, 124), QColor(146, 116, 84)};
  auto pilar = [&](QPointF arriba, double pie, double ancho, const QColor(&t)[3]) {
    q.setPen(Qt::NoPen);
    q.setBrush(t[2]);
    q.drawRect(QRectF(arriba.x() - ancho / 2, arriba.y(), ancho / 2, pie - arriba.y()));
    q.setBrush(t[1]);
    q.drawRect(QRectF(arriba.x(), arriba.y(), ancho / 2, pie - arriba.y()));
  };
  {
    const QPointF o(390, 235);
    const std::vector<QPointF> esq = esquinasPenrose(o, 24, 6);
    q.setBrush(QColor(90, 140, 200));
    q.drawPolygon(QPolygonF({QPointF(330, 576), QPointF(395, 440), QPointF(405, 412),
                             QPointF(425, 412), QPointF(450, 440), QPointF(520, 576)}));
    pilar(esq[1], 470, 40, piedra);
    pilar(esq[2], 500, 40, piedra);
    q.setPen(Qt::NoPen);
    for (const Faceta& f : triangoloPenrose(o, 24, 6, piedra)) {
      q.setBrush(f.color);
      q.drawPolygon(poli(f));
    }
  }
  // 3. The trident's portico, in the middle.
  porticoTridente(q, QRectF(518, 300, 190, 220), QColor(190, 204, 214), 2, false);
  // 4. The canal that climbs: a tribar of channels on two towers, the water running along it
  // to the top corner and falling from a spout onto a wheel.
  const QColor ladrillo[3] = {QColor(232, 190, 170), QColor(196, 104, 72), QColor(146, 70, 46)};
  const QPointF o(800, 235);
  const double lado = 22, cx = 0.866 * lado, cy = 0.5 * lado;
  auto S = [&](double x, double y, double z) {
    return o + QPointF((x - y) * cx, (x + y) * cy - z * lado);
  };
  const std::vector<QPointF> esq = esquinasPenrose(o, lado, 6);
  pilar(esq[1], 480, 36, ladrillo);
  pilar(esq[2], 500, 36, ladrillo);
  q.setPen(QPen(QColor(60, 30, 20), 1));
  q.setBrush(ladrillo[1]);
  q.drawPolygon(QPolygonF({S(-1.6, 0.3, 0.7), S(0, 0.3, 0.7), S(0, 0.7, 0.7), S(-1.6, 0.7, 0.7)}));
  q.setPen(Qt::NoPen);
  for (const Faceta& f : triangoloPenrose(o, lado, 6, ladrillo)) {
    q.setBrush(f.color);
    q.drawPolygon(poli(f));
  }
  q.setBrush(QColor(60, 110, 230));
  q.drawPolygon(QPolygonF({S(5.6, 5, 1), S(5.6, 0.6, 1), S(0.4, 0.6, 1), S(0.4, 0.4, 1),
                           S(5.4, 0.4, 1), S(5.4, 5, 1)}));
  const QPointF caida = S(-1.5, 0.5, 0.7);
  const QPointF rueda(caida.x(), 470);
  q.drawRect(QRectF(caida.x() - 4, caida.y(), 8, rueda.y() - caida.y()));
  q.setPen(QPen(QColor(60, 40, 30), 2));
  q.setBrush(QColor(200, 170, 120));
  q.drawEllipse(rueda, 20, 20);
  for (int i = 0; i < 8; ++i)
    q.drawLine(rueda, rueda + 20 * QPointF(std::cos(i * kPi / 4), std::sin(i * kPi / 4)));
  // 5. The tower of the impossible cube, at the right.
  q.setPen(trazo);
  q.setBrush(QColor(200, 190, 170));
  q.drawRect(QRectF(930, 250, 60, 270));
  q.setBrush(QColor(150, 140, 120));
  q.drawPolygon(
      QPolygonF({QPointF(990, 250), QPointF(1010, 238), QPointF(1010, 508), QPointF(990, 520)}));
  q.setBrush(QColor(226, 218, 200));
  q.drawPolygon(
      QPolygonF({QPointF(930, 250), QPointF(950, 238), QPointF(1010, 238), QPointF(990, 250)}));
  for (int fila = 0; fila < 4; ++fila) {
    q.setBrush(QColor(60, 60, 80));
    q.drawRect(QRectF(945, 280 + fila * 58, 10, 22));
    q.drawRect(QRectF(968, 280 + fila * 58, 10, 22));
  }
  {
    // The cube: twelve beams, the back ones first; one back beam passes in front of a front one.
    // Thick beams and a wide offset keep the crossing apart from the corner at page size.
    const double s = 72, dx = 34, grosor = 15;
    const QPointF f0(906, 172);
    auto F = [&](double x, double y) { return f0 + QPointF(x * s, y * s); };
    auto B = [&](double x, double y) { return f0 + QPointF(x * s + dx, y * s - dx); };
    // Back beams darker than the front ones, the ones running back in between; each band runs
    // on half its width past both ends, so the corners close.
    const QColor tono[3] = {QColor(190, 142, 70), QColor(214, 170, 96), QColor(242, 206, 130)};
    auto viga = [&](QPointF a, QPointF b, int t) {
      const QPointF u = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y()) * (grosor / 2);
      return Pieza{banda(a - u, b + u, grosor), QBrush(tono[t]), QPen(QColor(60, 40, 20), 1.5)};
    };
    const Pieza atras = viga(B(0, 0), B(0, 1), 0);
    for (const Pieza& p :
         {viga(B(0, 0), B(1, 0), 0), viga(B(1, 0), B(1, 1), 0), viga(B(0, 1), B(1, 1), 0), atras,
          viga(F(0, 0), B(0, 0), 1), viga(F(1, 0), B(1, 0), 1), viga(F(0, 1), B(0, 1), 1),
          viga(F(1, 1), B(1, 1), 1), viga(F(0, 0), F(1, 0), 2), viga(F(1, 0), F(1, 1), 2),
          viga(F(0, 1), F(1, 1), 2), viga(F(0, 0), F(0, 1), 2)})
      dibujar(q, p);
    // The contradiction: at the crossing of the back upright and the front top, the back one
    // is on top, with a gap of sky cut into the front one round it.
    porDelanteEn(q, atras, zonaCircular(QPointF(B(0, 0).x(), F(0, 0).y()), grosor + 2), 3,
                 QColor(165, 190, 214));
  }
  q.end();
  enmarcar(img, QColor(60, 60, 60), 2);
  d.mapaDeBits(img, C(470, 1440, 4830, 2700), 24);
}

}  // namespace

std::vector<Figura> figurasEdificiosImposibles() {
  return {{50, portico50},  {51, elefante51},
          {61, japonesa61}, {67, pabellon67},
          {68, mirador68},  {71, tapar71},
          {72, patio72},    {77, ames77},
          {78, ventana78},  {81, sombra81, Orden::TrasMarca},
          {86, ciudad86}};
}

}  // namespace quim::libro

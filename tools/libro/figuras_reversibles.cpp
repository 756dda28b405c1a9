// Reversible figures of the first section: Rubin's goblet (page 1), the duck-rabbit (2 and
// 12), Necker's cube (3), Mach's card (4), Schröder's stairs (8), Thiéry's blocks (9) and the B
// or 13 (11).
#include <QPainter>
#include <QPainterPath>

#include "barras.h"
#include "casa.h"
#include "curvas.h"
#include "figuras.h"
#include "geometria.h"
#include "paleta.h"
#include "pintura.h"

namespace quim::libro {

namespace {

// The row of four small goblets of page 1: the first one's left edge and the step between them.
constexpr int kCopaX = 2300, kCopaPaso = 820;
// Where page 2's figure stands.
constexpr int kPatoX = 2000, kPatoY = 1880;

// The goblet's half width down its height. Where it narrows the two faces push forward, so its
// edge is their profile: forehead, brow, nose, lips and chin, then the throat that leaves room
// for the stem to spread into a foot. The card is black all round, the goblet a closed white shape.
QImage copaDeRubin() {
  const int w = 168, h = 239;
  QImage img = lienzo(w, h, Qt::black);
  const double perfil[][2] = {
      {8, 70},   {14, 69},  {30, 63},  {48, 55},  {62, 47},   // rim, forehead
      {70, 40},  {76, 41},  {84, 46},                         // brow ridge, eye socket
      {96, 38},  {108, 26}, {116, 17}, {121, 19},             // nose to its tip
      {127, 29}, {133, 27}, {138, 23}, {142, 27},             // under the nose, upper lip
      {146, 31}, {150, 26}, {155, 28},                        // mouth, lower lip
      {162, 36}, {170, 31}, {178, 27}, {185, 31},             // the dip, the chin
      {193, 40}, {203, 44}, {213, 48}, {221, 58}, {227, 66},  // throat; the stem spreads
      {231, 70}};
  QPolygonF izquierda, derecha;
  for (const auto& q : perfil) {
    izquierda << QPointF(w / 2.0 - q[1], q[0]);
    derecha.prepend(QPointF(w / 2.0 + q[1], q[0]));
  }
  QPainterPath copa = curvaSuave(izquierda);
  copa.lineTo(derecha.first());
  copa.connectPath(curvaSuave(derecha));
  copa.closeSubpath();
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing, false);  // two colours: black and white alone
  q.setPen(Qt::NoPen);
  q.setBrush(Qt::white);
  q.drawPath(copa);
  return img;
}

// What settles a small Necker cube, and which way: its lower left square in front (seen from
// above) or its upper right square in front (seen from below).
enum class Pista { Ninguna, Cara, Varilla, Mosca, Sombra };

// A wire cube in oblique view, n pixels square: a front square and the same square moved up and
// to the right, joined at the corners. With a cue, one reading wins.
QImage cuboDeNecker(int n, Pista pista = Pista::Ninguna, bool desdeArriba = true) {
  QImage img = lienzo(n, n);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  const double s = n * 0.56, o = n * 0.26, x0 = n * 0.07, y0 = n * 0.35;
  const QPointF t(o, -o);
  const QPolygonF abajo = {QPointF(x0, y0), QPointF(x0 + s, y0), QPointF(x0 + s, y0 + s),
                           QPointF(x0, y0 + s)};
  const QPolygonF arriba = abajo.translated(t);
  const QPolygonF& delante = desdeArriba ? abajo : arriba;
  const QPolygonF& detras = desdeArriba ? arriba : abajo;
  const QColor tinta(25, 25, 60);
  const double g = std::max(1.6, n / 70.0);
  const QPen pluma(tinta, g, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  const QPen halo(Qt::white, g * 4.5, Qt::SolidLine, Qt::FlatCap);
  auto aristas = [&](const QPolygonF& c, const QPen& p) {
    q.setPen(p);
    q.setBrush(Qt::NoBrush);
    q.drawPolygon(c);
  };
  auto uniones = [&](const QPen& p) {
    q.setPen(p);
    for (int i = 0; i < 4; ++i) q.drawLine(abajo[i], arriba[i]);
  };
  if (pista == Pista::Sombra) {
    // A solid cube in three tones; seen from above it stands on a floor and casts a shadow.
    const QPolygonF techo = {abajo[0], abajo[1], arriba[1], arriba[0]};
    const QPolygonF suelo = {abajo[3], abajo[2], arriba[2], arriba[3]};
    const QPolygonF lado = {abajo[1], arriba[1], arriba[2], abajo[2]};
    q.setPen(Qt::NoPen);
    if (desdeArriba) {
      q.setBrush(QColor(150, 150, 160));
      const QPointF largo(n - 4 - arriba[2].x(), 0);
      q.drawPolygon(QPolygonF(
          {abajo[3], abajo[2], abajo[2] + largo, arriba[2] + largo, arriba[2], arriba[3]}));
      q.setBrush(QColor(240, 236, 220));
      q.drawPolygon(techo);
      q.setBrush(QColor(200, 170, 120));
      q.drawPolygon(abajo);
      q.setBrush(QColor(150, 115, 75));
      q.drawPolygon(lado);
    } else {
      q.setBrush(QColor(110, 90, 60));
      q.drawPolygon(suelo);
      q.setBrush(QColor(200, 170, 120));
      q.drawPolygon(arriba);
      q.setBrush(QColor(150, 115, 75));
      q.drawPolygon(QPolygonF({abajo[0], arriba[0], arriba[3], abajo[3]}));
    }
    // Only the edges of the faces seen: a solid hides the rest.
    q.setPen(pluma);
    q.setBrush(Qt::NoBrush);
    if (desdeArriba) {
      for (const QPolygonF& c : {techo, abajo, lado}) q.drawPolygon(c);
    } else {
      for (const QPolygonF& c :
           {suelo, arriba, QPolygonF({abajo[0], arriba[0], arriba[3], abajo[3]})})
        q.drawPolygon(c);
    }
    return img;
  }
  aristas(detras, pluma);
  uniones(pluma);
  if (pista == Pista::Varilla) {
    // A rod through the cube, in front of the back square's uprights and behind the front's.
    const double y = y0 + (s - o) * 0.55;
    q.setPen(QPen(QColor(200, 40, 30), n / 20.0, Qt::SolidLine, Qt::RoundCap));
    q.drawLine(QPointF(n * 0.04, y + n * 0.04), QPointF(n * 0.96, y - n * 0.04));
    for (const QPointF& p : {delante[0], delante[1]}) {
      q.setPen(halo);
      q.drawLine(p + QPointF(0, 0.1 * s), p + QPointF(0, 0.9 * s));
    }
  }
  if (pista == Pista::Cara) {
    // The front square as an opaque card: the lines behind it vanish.
    q.setPen(Qt::NoPen);
    q.setBrush(QColor(250, 205, 120));
    q.drawPolygon(delante);
  }
  aristas(delante, pluma);
  if (pista == Pista::Mosca) {
    // A fly standing on the front square, over an edge of the back one that it hides.
    const QPointF c = desdeArriba ? QPointF(x0 + s * 0.62, y0 + s * 0.12)
                                  : QPointF(x0 + o + s * 0.38, y0 - o + s * 0.88);
    q.setPen(QPen(QColor(20, 20, 20), std::max(1.0, n / 110.0)));
    for (int i = -1; i <= 1; ++i) {
      q.drawLine(c, c + QPointF(-n * 0.09, i * n * 0.06));
      q.drawLine(c, c + QPointF(n * 0.09, i * n * 0.06));
    }
    q.setPen(Qt::NoPen);
    q.setBrush(QColor(180, 200, 230, 200));
    q.drawEllipse(c + QPointF(-n * 0.05, -n * 0.045), n * 0.065, n * 0.04);
    q.drawEllipse(c + QPointF(n * 0.05, -n * 0.045), n * 0.065, n * 0.04);
    q.setBrush(QColor(20, 20, 20));
    q.drawEllipse(c, n * 0.05, n * 0.075);
    q.drawEllipse(c + QPointF(0, -n * 0.085), n * 0.033, n * 0.033);
  }
  return img;
}

// A small rhombic crystal: a cube drawn along a body diagonal, its hidden edges dashed.
QImage cristal(int n) {
  QImage img = lienzo(n, n);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  const QPointF c(n / 2.0, n / 2.0);
  const double r = n * 0.42;
  QPointF v[6];
  for (int i = 0; i < 6; ++i)
    v[i] = c + QPointF(r * std::sin(i * kPi / 3), -r * std::cos(i * kPi / 3) * 0.9);
  q.setPen(QPen(QColor(25, 25, 60), std::max(1.5, n / 60.0), Qt::SolidLine, Qt::RoundCap));
  q.setBrush(QColor(225, 235, 245));
  q.drawPolygon(v, 6);
  for (int i : {0, 2, 4}) q.drawLine(c, v[i]);
  q.setPen(QPen(QColor(25, 25, 60), std::max(1.0, n / 90.0), Qt::DashLine));
  for (int i : {1, 3, 5}) q.drawLine(c, v[i]);
  return img;
}

// One lobe of the duck-rabbit: from a root inside the head, `largo` along the angle `giro`
// (degrees, 180 points left), `raiz` wide at the head and `punta` wide at its rounded end.
QPainterPath lobulo(QPointF raiz, double giro, double largo, double ancho, double punta,
                    double curva) {
  const double a = giro * kPi / 180;
  const QPointF e(std::cos(a), -std::sin(a)), n(-e.y(), e.x());
  auto en = [&](double t, double lado) {
    const double w = (ancho + (punta - ancho) * t) / 2;
    return raiz + e * (largo * t) + n * (lado * w + curva * largo * t * t);
  };
  QPolygonF p;
  for (double t : {0.0, 0.35, 0.7, 0.92}) p << en(t, 1);
  p << raiz + e * (largo + punta * 0.35) + n * (curva * largo);
  for (double t : {0.92, 0.7, 0.35, 0.0}) p << en(t, -1);
  return curvaSuave(p, true);
}

// The duck-rabbit: a round head whose two long lobes point left and whose notch is on the
// right. `t` runs from 0, a duck (the lobes a closed bill), to 1, a rabbit (the lobes raised
// and apart as ears); cues fade in at each end: water and a nostril for the duck, whiskers, a
// nose and pink ears for the rabbit. At 0.5 it is Jastrow's drawing, both at once.
void patoConejo(QPainter& q, QRectF r, double t, QColor tinta) {
  const double w = r.width(), h = r.height();
  auto P = [&](double x, double y) { return QPointF(r.left() + x * w, r.top() + y * h); };
  const QPolygonF cabeza = {P(0.50, 0.33), P(0.60, 0.25), P(0.75, 0.23),   P(0.88, 0.29),
                            P(0.95, 0.41), P(0.95, 0.53), P(0.905, 0.585), P(0.945, 0.63),
                            P(0.90, 0.73), P(0.79, 0.80), P(0.64, 0.81),   P(0.51, 0.75),
                            P(0.44, 0.64), P(0.45, 0.52)};
  auto mezcla = [&](double pato, double conejo) { return pato + (conejo - pato) * t; };
  const double pato = std::clamp(1 - 2 * t, 0.0, 1.0), conejo = std::clamp(2 * t - 1, 0.0, 1.0);
  QPainterPath arriba = lobulo(P(0.55, 0.35), mezcla(182, 158), w * mezcla(0.50, 0.50), w * 0.14,
                               w * mezcla(0.05, 0.10), mezcla(-0.02, 0.04));
  QPainterPath abajo = lobulo(P(0.54, 0.50), mezcla(176, 170), w * mezcla(0.48, 0.44), w * 0.13,
                              w * mezcla(0.05, 0.09), mezcla(0.03, 0.02));
  const QPainterPath cuerpo = curvaSuave(cabeza, true).united(arriba).united(abajo);
  const double grosor = std::max(1.5, w / 60);
  if (pato > 0) {  // water under the duck
    q.setPen(QPen(QColor(60, 110, 190), grosor));
    q.setOpacity(pato);
    for (int i = 0; i < 3; ++i)
      q.drawLine(P(0.05 + i * 0.3, 0.97 - (i % 2) * 0.02),
                 P(0.25 + i * 0.3, 0.97 - (i % 2) * 0.02));
    q.setOpacity(1);
  }
  q.setPen(Qt::NoPen);
  q.setBrush(Qt::white);
  q.drawPath(cuerpo);
  if (pato > 0) {  // a bill of its own colour
    q.setOpacity(pato);
    q.setBrush(QColor(240, 170, 60));
    q.drawPath(arriba.united(abajo).subtracted(curvaSuave(cabeza, true)));
    q.setOpacity(1);
  }
  if (conejo > 0) {  // pink inside the ears
    q.setOpacity(conejo);
    q.setBrush(QColor(240, 170, 180));
    for (const QPainterPath& o : {arriba, abajo}) {
      const QRectF b = o.boundingRect();
      QTransform m;
      m.translate(b.center().x(), b.center().y());
      m.scale(0.8, 0.45);
      m.translate(-b.center().x(), -b.center().y());
      q.drawPath(m.map(o).subtracted(curvaSuave(cabeza, true)));
    }
    q.setOpacity(1);
  }
  q.setPen(QPen(tinta, grosor, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  q.setBrush(Qt::NoBrush);
  q.drawPath(cuerpo);
  // The eye, in the middle of the head just behind the lobes.
  q.setPen(Qt::NoPen);
  q.setBrush(tinta);
  q.drawEllipse(P(0.66, 0.40), w * 0.035, w * 0.035);
  q.setPen(QPen(tinta, grosor * 0.8, Qt::SolidLine, Qt::RoundCap));
  if (pato > 0) {  // a nostril near the bill's root
    q.setOpacity(pato);
    q.drawLine(P(0.26, 0.405), P(0.32, 0.41));
    q.setOpacity(1);
  }
  if (conejo > 0) {  // a nose in the notch and whiskers
    q.setOpacity(conejo);
    for (int i = -1; i <= 1; ++i) q.drawLine(P(0.92, 0.61), P(1.0, 0.58 + i * 0.07));
    q.setBrush(QColor(200, 90, 110));
    q.drawEllipse(P(0.915, 0.60), w * 0.02, w * 0.02);
    q.setOpacity(1);
  }
}

void copas1(Diapositiva& d) {
  const QImage copa = copaDeRubin();
  d.mapaDeBits(copa, C(300, 1880, 1500, 2140), 4);
  for (int i = 0; i < 4; ++i) d.mapaDeBits(copa, C(kCopaX + i * kCopaPaso, 2560, 628, 747), 4);
  // Pointers: red to the middle of copies 1 and 3, blue to the edge of 2 and 4.
  d.pluma(plumaNula);
  for (int i = 0; i < 4; ++i) {
    const int cx = kCopaX + i * kCopaPaso + (i % 2 ? 60 : 314);
    d.pincel({BS_SOLID, i % 2 ? colores::azul : colores::rojo});
    d.poligono({P(cx - 60, 2360), P(cx + 60, 2360), P(cx, 2500)});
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

// Page 2: Jastrow's figure with two labels beside it, each joined to what it asks about.
void pato2(Diapositiva& d) {
  QImage img = lienzoTransparente(139, 118);
  {
    QPainter q(&img);
    q.setRenderHint(QPainter::Antialiasing, false);  // three colours: outline, paper, eye
    patoConejo(q, QRectF(3, 3, 133, 112), 0.5, Qt::black);
    q.setPen(Qt::NoPen);
    q.setBrush(QColor(230, 200, 120));  // a buff ring round the eye
    q.drawEllipse(QPointF(3 + 0.66 * 133, 3 + 0.40 * 112), 3.5, 3.5);
    q.setBrush(Qt::black);
    q.drawEllipse(QPointF(3 + 0.66 * 133, 3 + 0.40 * 112), 2, 2);
  }
  d.mascara(img, C(kPatoX, kPatoY, 2085, 1770), 4);
  // Leaders from the labels to the lobes' tips and to the notch.
  d.pluma({PS_SOLID, 1, colores::azulPizarra});
  d.linea(P(1560, 2210), P(kPatoX + 140, kPatoY + 500));
  d.linea(P(4560, 3110), P(kPatoX + 1990, kPatoY + 1140));
}

// Page 3: the big wire cube that flips, the crystal Necker drew, and eight small cubes on a
// panel, the top row settled as seen from above and the bottom row as seen from below.
void necker3(Diapositiva& d) {
  d.mapaDeBits(aPocosColores(cuboDeNecker(300)), C(250, 1900, 1800, 1800), 8);
  QImage panel = lienzo(300, 208, QColor(238, 242, 247));
  {
    QPainter q(&panel);
    q.setPen(QPen(QColor(215, 224, 235), 1));
    for (int x = 10; x < 300; x += 20) q.drawLine(x, 0, x, 208);
    for (int y = 4; y < 208; y += 20) q.drawLine(0, y, 300, y);
  }
  d.mapaDeBits(panel, C(2500, 1880, 3000, 2080), 8);
  d.mapaDeBits(aPocosColores(cristal(120)), C(1700, 3450, 560, 560), 8);
  const Pista pistas[4] = {Pista::Cara, Pista::Varilla, Pista::Mosca, Pista::Sombra};
  for (int i = 0; i < 8; ++i) {
    QImage c = aPocosColores(cuboDeNecker(120, pistas[i % 4], i < 4))
                   .convertToFormat(QImage::Format_ARGB32);
    // White shows the panel through: the cube stands on it.
    for (int y = 0; y < c.height(); ++y)
      for (int x = 0; x < c.width(); ++x)
        if ((c.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF) c.setPixel(x, y, 0);
    d.mascara(c, C(2560 + (i % 4) * 730, 1960 + (i / 4) * 1000, 680, 680), 8);
  }
}

void tarjeta4(Diapositiva& d) {
  QImage img = lienzo(500, 300, QColor(240, 236, 226));
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  q.setPen(Qt::NoPen);
  q.fillRect(QRectF(0, 150, 500, 150), QColor(170, 130, 90));  // the table
  // The folded card standing like an open book: two flat panels meeting at the fold.
  // Seen from above, the fold is farther than the card's free edges: both its ends sit higher.
  const QPointF arriba(250, 40), abajo(250, 190);
  q.setBrush(QColor(250, 250, 250));
  q.drawPolygon(QPolygonF({arriba, abajo, QPointF(120, 228), QPointF(120, 66)}));
  q.setBrush(QColor(210, 210, 215));
  q.drawPolygon(QPolygonF({arriba, abajo, QPointF(380, 228), QPointF(380, 66)}));
  q.setPen(QPen(QColor(60, 60, 60), 2));
  q.drawLine(arriba, abajo);
  // One eye above it.
  q.setPen(QPen(QColor(40, 40, 40), 3));
  q.setBrush(Qt::white);
  q.drawEllipse(QPointF(430, 40), 26, 14);
  q.setBrush(QColor(40, 90, 150));
  q.drawEllipse(QPointF(430, 40), 9, 9);
  // A thin frame: the wall and the table are a scene that ends at the picture's edge.
  q.end();
  enmarcar(img, QColor(120, 120, 120), 2);
  d.mapaDeBits(img, C(1000, 1800, 3833, 2300), 24);
}

// Schröder's stairs: a zigzag profile with its side wall in front and parallel depth lines
// behind. Lit from above, treads light and risers darker, it is a stair climbed from the left;
// turned over, the same drawing is the underside of a stair hanging from the ceiling.
void escalera8(Diapositiva& d) {
  QImage img = lienzo(480, 330);
  {
    QPainter q(&img);
    q.setRenderHint(QPainter::Antialiasing);
    const QPointF fondo(-78, -52);  // the depth of the stairs: up and to the left
    const int n = 7;
    const double ancho = 46, alto = 31, x0 = 100, y0 = 276, pared = 34;
    q.setPen(QPen(QColor(40, 35, 30), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPolygonF perfil;
    for (int i = 0; i < n; ++i) {
      const QPointF pie(x0 + i * ancho, y0 - i * alto);  // foot of riser i
      const QPointF cima = pie + QPointF(0, -alto), borde = cima + QPointF(ancho, 0);
      q.setBrush(QColor(188, 160, 124));
      q.drawPolygon(QPolygonF({pie, cima, cima + fondo, pie + fondo}));
      q.setBrush(QColor(222, 204, 172));
      q.drawPolygon(QPolygonF({cima, borde, borde + fondo, cima + fondo}));
      perfil << pie << cima;
    }
    const QPointF fin = perfil.back() + QPointF(ancho, 0);
    perfil << fin << fin + QPointF(0, pared + n * alto * 0.2) << QPointF(x0, y0 + pared);
    q.setBrush(QColor(206, 182, 148));
    q.drawPolygon(perfil);
  }
  d.mapaDeBits(aPocosColores(img), C(1300, 1760, 3600, 2475), 8);
}

// A U-shaped piece, two blocks on a slab, drawn as its front profile pushed back up and to the
// left, like Schröder's stair, so that it can be seen from above (two blocks standing up) or
// from below (two hollows). `sombra` lays a shadow on a floor, which only the first reading has.
void piezaDeThiery(QPainter& q, QPointF o, double u, bool sombra) {
  const QPointF fondo = QPointF(-0.8, -0.55) * u * 2.2;
  auto P = [&](double x, double z) { return o + QPointF(x * u, -z * u); };
  const double perfil[][2] = {{0, 0}, {5, 0}, {5, 3}, {3, 3}, {3, 1}, {2, 1}, {2, 3}, {0, 3}};
  // Tones close together: light from no side, so neither reading is favoured.
  const QColor tinta(30, 30, 30), frente(206, 206, 206), arriba(186, 186, 186),
      costado(166, 166, 166);
  q.setPen(QPen(tinta, std::max(1.5, u / 14), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  if (sombra) {
    q.save();
    q.setPen(Qt::NoPen);
    q.setBrush(QColor(70, 70, 70));
    q.drawPolygon(QPolygonF({P(0, 0), P(6.5, 0), P(6.5, 0) + fondo, P(0, 0) + fondo}));
    q.restore();
  }
  // The faces pushed back: tops face up, the faces towards the left face the viewer; drawn from
  // the right so that nearer ones cover farther ones.
  struct Cara {
    QPointF a, b;
    QColor tono;
    double x;
  };
  std::vector<Cara> caras;
  const int n = std::size(perfil);
  for (int i = 0; i < n; ++i) {
    const auto& p0 = perfil[i];
    const auto& p1 = perfil[(i + 1) % n];
    if (p0[1] == p1[1] && p1[0] < p0[0])  // a top, walked leftwards round the outline
      caras.push_back({P(p0[0], p0[1]), P(p1[0], p1[1]), arriba, (p0[0] + p1[0]) / 2});
    if (p0[0] == p1[0] && p1[1] < p0[1] && p0[0] > 0 && p0[0] < 5)  // an inner face to the left
      caras.push_back({P(p0[0], p0[1]), P(p1[0], p1[1]), costado, p0[0] + 0.01});
  }
  caras.push_back({P(0, 3), P(0, 0), costado, 0});
  std::sort(caras.begin(), caras.end(), [](const Cara& a, const Cara& b) { return a.x > b.x; });
  for (const Cara& c : caras) {
    q.setBrush(c.tono);
    q.drawPolygon(QPolygonF({c.a, c.b, c.b + fondo, c.a + fondo}));
  }
  QPolygonF delante;
  for (const auto& p : perfil) delante << P(p[0], p[1]);
  q.setBrush(frente);
  q.drawPolygon(delante);
}

// Page 9: Thiéry's piece large, in tones that favour neither reading, and a small copy on a
// floor whose shadow settles it.
void thiery9(Diapositiva& d) {
  QImage img = lienzo(480, 280);
  {
    QPainter q(&img);
    q.setRenderHint(QPainter::Antialiasing);
    piezaDeThiery(q, QPointF(92, 250), 45, false);
    piezaDeThiery(q, QPointF(398, 262), 11, true);
  }
  d.mapaDeBits(aPocosColores(img, 16), C(700, 1760, 3943, 2300), 4);
}

// Hand-drawn glyphs as pen strokes in a box 64 high centred on the origin: straight strokes
// go corner to corner, round ones pass smoothly through their points.
struct Trazo {
  bool curvo;
  std::vector<QPointF> puntos;
};
using Glifo = std::vector<Trazo>;

const Glifo kLetraA = {{false, {{-21, 32}, {0, -32}, {21, 32}}}, {false, {{-12, 9}, {12, 9}}}};
const Glifo kLetraC = {{true,
                        {{21, -21},
                         {9, -31},
                         {-7, -31},
                         {-19, -19},
                         {-23, 0},
                         {-19, 19},
                         {-7, 31},
                         {9, 31},
                         {21, 21}}}};
const Glifo kUno = {{false, {{-8, -22}, {2, -32}, {2, 32}}}};
const Glifo kDos = {{true, {{-12, -20}, {-2, -31}, {11, -28}, {13, -14}, {4, 2}, {-13, 31}}},
                    {false, {{-13, 31}, {14, 31}}}};
const Glifo kCuatro = {{false, {{8, 32}, {8, -32}, {-15, 12}, {16, 12}}}};
// The shared sign: a 1 and a 3 so close that the 3's ends touch the 1, which is also a B.
const Glifo kTrece = {{false, {{-19, -26}, {-15, -32}, {-15, 32}}},
                      {true, {{-5, -31}, {6, -32}, {16, -24}, {15, -9}, {1, -1}}},
                      {true, {{1, -1}, {17, 6}, {19, 22}, {7, 32}, {-5, 31}}}};

void escribir(QPainter& q, const Glifo& g, QPointF c) {
  for (const Trazo& t : g) {
    QPolygonF p;
    for (const QPointF& x : t.puntos) p << c + x;
    if (t.curvo) {
      q.drawPath(curvaSuave(p));
    } else {
      q.drawPolyline(p);
    }
  }
}

// Page 11: a column A, sign, C across a row 12, sign, 14, written by hand; the sign is drawn once.
void signo11(Diapositiva& d) {
  QImage img = lienzo(300, 300);
  {
    QPainter q(&img);
    q.setRenderHint(QPainter::Antialiasing);
    q.setPen(QPen(QColor(20, 20, 80), 6.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    q.setBrush(Qt::NoBrush);
    escribir(q, kLetraA, {150, 52});
    escribir(q, kLetraC, {150, 248});
    escribir(q, kTrece, {150, 150});
    escribir(q, kUno, {38, 150});
    escribir(q, kDos, {68, 150});
    escribir(q, kUno, {226, 150});
    escribir(q, kCuatro, {258, 150});
  }
  d.mapaDeBits(aPocosColores(img, 16), C(1900, 1720, 2300, 2300), 4);
}

// Page 12: eight heads from a plain duck to a plain rabbit, in two rows of four.
void tira12(Diapositiva& d) {
  for (int fila = 0; fila < 2; ++fila) {
    QImage img = lienzo(1040, 236);
    {
      QPainter q(&img);
      q.setRenderHint(QPainter::Antialiasing);
      for (int i = 0; i < 4; ++i)
        patoConejo(q, QRectF(20 + i * 260, 8, 220, 220), (fila * 4 + i) / 7.0, QColor(30, 30, 30));
    }
    d.mapaDeBits(img, C(400, 1560 + fila * 1340, 4960, 1126), 24);
  }
}

}  // namespace

std::vector<Figura> figurasReversibles() {
  return {{1, copas1},    {2, pato2},   {3, necker3},  {4, tarjeta4},
          {8, escalera8}, {9, thiery9}, {11, signo11}, {12, tira12}};
}

}  // namespace quim::libro

// Endless stairs and climbing water of the fourth section: Penrose's stairs (52), unrolled (53),
// the endless note (54), ants on the stairs (55), the tower of four stairs (56), the stairs step
// by step (66), the aqueduct (69), the water that climbs (70) and the real endless stairs (75).
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <map>

#include "ajustar_pintor.h"
#include "azar.h"
#include "barras.h"
#include "casa.h"
#include "cruces.h"
#include "escalera_penrose.h"
#include "figuras.h"
#include "geometria.h"
#include "pintura.h"

namespace quim::libro {

namespace {

// Hatching for the one-bit engravings: lines `paso` px apart, `grueso` px thick, vertical or
// slanting, tiled from the image's origin.
QBrush rayado(int paso, int grueso, bool inclinado) {
  QImage t = lienzo(paso * 4, paso * 4);
  for (int y = 0; y < t.height(); ++y)
    for (int x = 0; x < t.width(); ++x)
      if (((inclinado ? x + y : x) % paso) < grueso) t.setPixel(x, y, qRgb(0, 0, 0));
  return QBrush(t);
}

// The stair as a one-bit engraving on an image of `tam`: white treads, walls hatched lightly
// to the east and densely to the south, black outlines; no grey, so that it stays one bit.
// Returns the map from the stair's paper to the image.
QTransform grabarEscalera(QImage& img, const EscaleraPenrose& e, double margen,
                          QRectF caja = QRectF()) {
  if (caja.isNull()) caja = e.caja();
  const double k = std::min((img.width() - 2 * margen) / caja.width(),
                            (img.height() - 2 * margen) / caja.height());
  QTransform t;
  t.translate(img.width() / 2.0, img.height() / 2.0);
  t.scale(k, k);
  t.translate(-caja.center().x(), -caja.center().y());
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing, false);
  q.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  const QBrush este = rayado(7, 2, false), sur = rayado(4, 2, true);
  e.pintar([&](const QPolygonF& p, CaraBloque c, const EscaleraPenrose::Bloque&) {
    q.setBrush(c == CaraBloque::Huella ? QBrush(Qt::white) : c == CaraBloque::Este ? este : sur);
    q.drawPolygon(t.map(p));
  });
  return t;
}

// Penrose's stairs: flights of 6, 6, 2 and 2 steps round a courtyard, sixteen steps in all, and
// four landings; with flights of unequal length the climb closes on the paper.
const EscaleraPenrose& escalera52() {
  static const EscaleraPenrose e(6, 6, 2, 2, 1.8, 22, 0.6, 60);
  return e;
}

void penrose52(Diapositiva& d) {
  const EscaleraPenrose& e = escalera52();
  QImage img = lienzo(440, 320, QColor(225, 235, 245));
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  encajar(q, e.caja(), img.size(), 12);
  q.setPen(QPen(QColor(50, 40, 30), 1.2));
  e.pintar([&](const QPolygonF& p, CaraBloque c, const EscaleraPenrose::Bloque&) {
    q.setBrush(c == CaraBloque::Huella ? QColor(244, 226, 196)
               : c == CaraBloque::Este ? QColor(176, 136, 96)
                                       : QColor(120, 88, 60));
    q.drawPolygon(p);
  });
  q.end();
  d.mapaDeBits(img, C(1300, 1560, 3300, 2400), 24);
}

// The sixteen steps of page 52 unrolled, with its four landings marked; and the same stair seen
// from above, where the trick shows: two long flights, two short ones, and a loop that does not
// close.
void desenrollar53(Diapositiva& d) {
  const EscaleraPenrose& e = escalera52();
  const int paso = 120, alto = 118, x0 = 400, y0 = 3950;
  std::vector<Punto> perfil = {P(x0, y0)};
  int x = x0;
  std::vector<Punto> marcas;
  for (int n = 0; n < e.bloques(); ++n) {
    const int y = y0 - 60 - int(std::lround(e.altura(n) / e.subida())) * alto;
    const int ancho = e.bloque(n).rellano ? 2 * paso : paso;
    perfil.push_back(P(x, y));
    perfil.push_back(P(x + ancho, y));
    if (e.bloque(n).rellano) marcas.push_back(P(x + ancho / 2, y));
    x += ancho;
  }
  perfil.push_back(P(x, y0));
  d.pluma({PS_SOLID, 2, {90, 60, 30}});
  d.pincel({BS_SOLID, {204, 153, 102}});
  d.poligono(perfil);
  // A marker over each landing: where the stair turns a corner.
  d.pluma(plumaNula);
  d.pincel({BS_SOLID, colores::pardoRojizo});
  for (const Punto& m : marcas)
    d.poligono({P(m.x - 50, m.y - 150), P(m.x + 50, m.y - 150), P(m.x, m.y - 50)});
  // From above: each block lighter the higher it stands; the first one ringed in red.
  QImage arriba = lienzo(260, 280);
  QPainter q(&arriba);
  q.setRenderHint(QPainter::Antialiasing);
  QRectF plano;
  for (int n = 0; n < e.bloques(); ++n) plano |= e.bloque(n).planta;
  const double k = std::min(236 / plano.width(), 256 / plano.height());
  q.translate(130, 140);
  q.scale(k, k);
  q.translate(-plano.center());
  for (int n = 0; n < e.bloques(); ++n) {
    const double t = double(n) / (e.bloques() - 1);
    q.setPen(QPen(QColor(60, 40, 20), 2 / k));
    q.setBrush(QColor::fromHsvF(0.08, 0.75 - 0.55 * t, 0.55 + 0.43 * t));
    q.drawRect(e.bloque(n).planta);
  }
  q.setPen(QPen(QColor(210, 30, 30), 4 / k));
  q.setBrush(Qt::NoBrush);
  q.drawRect(e.bloque(0).planta.adjusted(0.15, 0.15, -0.15, -0.15));
  q.drawRect(e.bloque(e.bloques() - 1).planta.adjusted(0.15, 0.15, -0.15, -0.15));
  q.end();
  d.mapaDeBits(arriba, C(3600, 1800, 1700, 1960), 24);
}

// The engraved tower with the looping stair on its top, and staves with notes that climb and
// start again.
void nota54(Diapositiva& d) {
  const EscaleraPenrose e(5, 5, 2, 2, 1.8, 22, 0.6, 150);
  const Caja caja = C(400, 1740, 2300, 2360);
  QImage torre = lienzo(640, 616);
  const QTransform t = grabarEscalera(torre, e, 16);
  {
    // Narrow windows in two rows on the two outer walls, black like the gaps of an engraving.
    QPainter q(&torre);
    q.setRenderHint(QPainter::Antialiasing, false);
    q.setPen(Qt::NoPen);
    q.setBrush(Qt::black);
    const double W = 1.8, a = 5, b = 5, base = -e.fondo();
    for (int fila = 0; fila < 2; ++fila) {
      const double z = base + 40 + fila * 50;
      for (double u : {0.5 + W, 2.5 + W, 4.5 + W})
        q.drawPolygon(t.map(QPolygonF({e.S(a + W, u - 0.2, z), e.S(a + W, u + 0.2, z),
                                       e.S(a + W, u + 0.2, z + 24), e.S(a + W, u - 0.2, z + 24)})));
      for (double u : {a + W / 2, a - 0.5, a - 1.5})
        q.drawPolygon(
            t.map(QPolygonF({e.S(u - 0.2, b + 2 * W, z), e.S(u + 0.2, b + 2 * W, z),
                             e.S(u + 0.2, b + 2 * W, z + 24), e.S(u - 0.2, b + 2 * W, z + 24)})));
    }
  }
  d.mapaDeBits(torre, caja, 1);
  QImage pauta = lienzo(960, 480);
  {
    QPainter q(&pauta);
    q.setRenderHint(QPainter::Antialiasing, false);
    q.setPen(QPen(Qt::black, 3));
    for (int l = 0; l < 5; ++l) q.drawLine(20, 150 + l * 36, 940, 150 + l * 36);
    q.drawLine(20, 150, 20, 294);
    q.drawLine(940, 150, 940, 294);
    // Two climbs of seven notes each, the second starting where the first did.
    for (int i = 0; i < 14; ++i) {
      const double x = 90 + i * 60, y = 330 - (i % 7) * 27;
      QPainterPath cabeza;
      cabeza.addEllipse(QPointF(0, 0), 17, 12);
      q.save();
      q.translate(x, y);
      q.rotate(-20);
      q.fillPath(cabeza, Qt::black);
      q.restore();
      q.setPen(QPen(Qt::black, 4));
      q.drawLine(QPointF(x + 15, y - 4), QPointF(x + 15, y - 110));
      // Ledger lines under the staff.
      q.setPen(QPen(Qt::black, 3));
      if (y > 320) q.drawLine(QPointF(x - 26, 330), QPointF(x + 26, 330));
    }
  }
  d.mapaDeBits(pauta, C(3000, 2100, 2700, 1440), 1);
}

// An ant seen from above on a tread: abdomen, thorax and head along `f`, three legs a side
// along `s`, two feelers, and a crumb held up in its jaws.
void hormiga(QPainter& q, QPointF p, QPointF f, QPointF s) {
  auto el = [&](QPointF c, double a, double b) {
    QPolygonF e;
    for (int i = 0; i < 20; ++i) {
      const double t = i * kPi / 10;
      e << c + f * (a * std::cos(t)) + s * (b * std::sin(t));
    }
    q.drawPolygon(e);
  };
  q.setPen(QPen(Qt::black, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  for (int lado : {-1, 1})
    for (int k = -1; k <= 1; ++k) {
      const QPointF base = p + f * (0.05 * k);
      const QPointF rodilla = base + s * (0.32 * lado) + f * (0.18 * k);
      q.drawPolyline(QPolygonF({base, rodilla, rodilla + s * (0.14 * lado) + f * (0.2 * k)}));
    }
  for (int lado : {-1, 1}) {
    const QPointF cab = p + f * 0.36;
    q.drawPolyline(
        QPolygonF({cab, cab + f * 0.14 + s * (0.12 * lado), cab + f * 0.22 + s * (0.22 * lado)}));
  }
  q.setPen(Qt::NoPen);
  q.setBrush(Qt::black);
  el(p - f * 0.3, 0.22, 0.15);
  el(p, 0.12, 0.08);
  el(p + f * 0.34, 0.09, 0.08);
  q.setPen(QPen(Qt::black, 2));
  q.setBrush(Qt::white);
  el(p + f * 0.52, 0.1, 0.1);
}

// Ants climbing the looping stair as an engraving, each on its tread facing up the flight; the
// top and bottom steps pointed out for the two labels.
const EscaleraPenrose& escalera55() {
  static const EscaleraPenrose e(5, 5, 2, 2, 2.0, 22, 0.6, 40);
  return e;
}

void hormigas55(Diapositiva& d) {
  const EscaleraPenrose& e = escalera55();
  const Caja caja = C(1300, 1560, 3600, 2440);
  QImage img = lienzo(1020, 648);
  const QTransform t = grabarEscalera(img, e, 30);
  d.mapaDeBits(img, caja, 1);
  QImage h = lienzoTransparente(img.width(), img.height());
  QPainter q(&h);
  q.setRenderHint(QPainter::Antialiasing, false);
  const int hormigas[] = {2, 4, 7, 9, 11, 14, 16};
  for (int n : hormigas) {
    const QPointF p = t.map(e.enHuella(n, 0.5, 0.5));
    const QPointF sig = t.map(e.enHuella(n + 1, 0.5, 0.5));
    // Up the flight on paper, and across it: a step's depth long.
    const QRectF& r = e.bloque(n).planta;
    const bool alongX = std::abs(e.bloque(n + 1).planta.center().x() - r.center().x()) > 0.5;
    const QPointF a = t.map(e.enHuella(n, alongX ? 0.0 : 0.5, alongX ? 0.5 : 0.0));
    const QPointF b = t.map(e.enHuella(n, alongX ? 0.5 : 1.0, alongX ? 1.0 : 0.5));
    QPointF f = sig - p, s = b - a;
    f *= 1.0 / std::hypot(f.x(), f.y());
    const double largo = std::hypot((p - a).x(), (p - a).y()) * 1.9;
    hormiga(q, p, f * largo, s * (largo / std::hypot(s.x(), s.y())));
  }
  // Leaders from the two labels to the first and the last step.
  auto enImagen = [&](QPointF r) {
    return QPointF((r.x() - caja.x) / caja.ancho * img.width(),
                   (r.y() - caja.y) / caja.alto * img.height());
  };
  q.setPen(QPen(Qt::black, 3));
  q.setBrush(Qt::black);
  for (auto [n, desde] :
       {std::pair{0, QPointF(2300, 1720)}, std::pair{e.bloques() - 1, QPointF(2050, 2200)}}) {
    const QPointF a = enImagen(desde), b = t.map(e.enHuella(n, 0.35, 0.5));
    q.drawLine(a, b);
    q.drawEllipse(b, 5, 5);
  }
  q.end();
  d.mascara(h, caja, 1);
}

// The tower of four stairs, drawn after the mark and over it: one flight along each wall of its
// top, each ending where the next begins, and the last arriving at the door of the first
// landing. Flat tones only, for a four-bit pair.
void torre56(Diapositiva& d) {
  const EscaleraPenrose e(5, 5, 2, 2, 1.7, 22, 0.6, 230);
  const double W = 1.7, z0 = e.altura(0), alto = 2.6 * 22;  // the turret over the first landing
  const QColor piedra(240, 220, 170), media(200, 150, 90), sombra(130, 80, 50), linea(60, 30, 10),
      hueco(30, 20, 20), tejado(190, 40, 30);
  const QPolygonF torreon[3] = {
      {e.S(-W, -1.2, z0 + alto), e.S(0, -1.2, z0 + alto), e.S(0, 0, z0 + alto),
       e.S(-W, 0, z0 + alto)},
      {e.S(0, -1.2, z0), e.S(0, 0, z0), e.S(0, 0, z0 + alto), e.S(0, -1.2, z0 + alto)},
      {e.S(-W, 0, z0), e.S(0, 0, z0), e.S(0, 0, z0 + alto), e.S(-W, 0, z0 + alto)}};
  // The ground round the tower's foot: it runs down over the mark.
  const double base = -e.fondo();
  const QPolygonF suelo({e.S(-W - 1.5, -2.5, base), e.S(5 + W + 2.5, -2.5, base),
                         e.S(5 + W + 2.5, 5 + 2 * W + 1.5, base),
                         e.S(-W - 1.5, 5 + 2 * W + 1.5, base)});
  QRectF caja = e.caja() | suelo.boundingRect();
  for (const QPolygonF& p : torreon) caja |= p.boundingRect();
  const Caja destino = C(1900, 1420, 3868, 2908);
  QImage img = lienzoTransparente(797, 600);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing, false);
  encajar(q, caja, QSizeF(600, 600), 4);
  q.setPen(Qt::NoPen);
  q.setBrush(QColor(120, 160, 70));
  q.drawPolygon(suelo);
  // The lawn runs on to the corner of the picture, over the mark.
  const QTransform aImagen = q.transform();
  q.resetTransform();
  q.drawPolygon(QPolygonF({aImagen.map(suelo[1]), QPointF(img.width() - 4, 560),
                           QPointF(img.width() - 60, img.height() - 4), aImagen.map(suelo[2])}));
  q.setTransform(aImagen);
  q.setPen(QPen(linea, 1.6));
  // The turret with the first door, behind the first landing.
  const QColor tonosTorreon[3] = {tejado, media, sombra};
  for (int i = 0; i < 3; ++i) {
    q.setBrush(tonosTorreon[i]);
    q.drawPolygon(torreon[i]);
  }
  QPainterPath puerta;
  puerta.moveTo(e.S(-0.45 * W, 0, z0));
  puerta.lineTo(e.S(-0.45 * W, 0, z0 + 0.55 * alto));
  puerta.lineTo(e.S(-0.55 * W, 0, z0 + 0.7 * alto));
  puerta.lineTo(e.S(-0.65 * W, 0, z0 + 0.55 * alto));
  puerta.lineTo(e.S(-0.65 * W, 0, z0));
  puerta.closeSubpath();
  q.setBrush(hueco);
  q.drawPath(puerta);
  // The stair: walls in flat tones without joints, then the edges that show the steps.
  e.pintar([&](const QPolygonF& p, CaraBloque c, const EscaleraPenrose::Bloque&) {
    q.setPen(Qt::NoPen);
    q.setBrush(c == CaraBloque::Huella ? piedra : c == CaraBloque::Este ? media : sombra);
    q.drawPolygon(p);
    q.setPen(QPen(linea, 1.6));
    if (c == CaraBloque::Huella) {
      q.setBrush(Qt::NoBrush);
      q.drawPolygon(p);
    } else {
      q.drawLine(p[0], p[1]);
    }
  });
  // The tower's outer corner and foot, and two rows of windows on each outer wall.
  const double a = 5, b = 5;
  q.setPen(QPen(linea, 1.6));
  q.drawLine(e.S(a + W, b + 2 * W, e.altura(12)), e.S(a + W, b + 2 * W, base));
  q.drawPolyline(QPolygonF(
      {e.S(a + W, W, base), e.S(a + W, b + 2 * W, base), e.S(a - 2 - W, b + 2 * W, base)}));
  q.setBrush(hueco);
  q.setPen(Qt::NoPen);
  for (int fila = 0; fila < 2; ++fila) {
    const double z = base + 60 + fila * 75;
    for (double t : {1.0 + W, 3.0 + W, 5.0 + W}) {
      const double y0 = t - 0.25, y1 = t + 0.25;
      q.drawPolygon(QPolygonF(
          {e.S(a + W, y0, z), e.S(a + W, y1, z), e.S(a + W, y1, z + 30), e.S(a + W, y0, z + 30)}));
    }
    for (double t : {a + W - 0.8, a - 1.2, a - 3.0}) {
      const double x0 = t - 0.25, x1 = t + 0.25;
      q.drawPolygon(QPolygonF({e.S(x0, b + 2 * W, z), e.S(x1, b + 2 * W, z),
                               e.S(x1, b + 2 * W, z + 30), e.S(x0, b + 2 * W, z + 30)}));
    }
  }
  q.end();
  d.mascara(img, destino, 4);
}

// The endless stair step by step, in four panels with their numbers: the court, its sides cut
// into steps, the steps raised with the last flight adjusted to meet the first, and the whole
// shaded with its walls.
void escalera66(Diapositiva& d) {
  const EscaleraPenrose e(4, 4, 2, 2, 1.5, 22, 0.6, 34);
  const QColor linea(50, 40, 30), huella(244, 226, 196), este(196, 150, 104), sur(140, 100, 70),
      ajuste(240, 150, 130);
  QRectF plano;
  for (int n = 0; n < e.bloques(); ++n) plano |= e.bloque(n).planta;
  const int ultimoTramo = e.bloques() - 3;  // the last landing and the two steps after it
  for (int paso = 1; paso <= 4; ++paso) {
    QImage img = lienzo(300, 330);
    QPainter q(&img);
    q.setRenderHint(QPainter::Antialiasing);
    q.setPen(QPen(QColor(0, 0, 255), 1));
    q.setFont(letraDePintor(40, true));
    q.drawText(QRectF(4, 4, 50, 50), Qt::AlignCenter, QString::number(paso));
    q.translate(0, 50);
    QRectF todo = e.caja();
    for (QPointF p : {plano.topLeft(), plano.topRight(), plano.bottomLeft(), plano.bottomRight()})
      todo |= QRectF(e.S(p.x(), p.y(), 0), QSizeF(0.01, 0.01));
    encajar(q, todo, QSizeF(300, 280), 8);
    q.setPen(QPen(linea, 1.4));
    auto plana = [&](const QRectF& r) {
      return QPolygonF({e.S(r.left(), r.top(), 0), e.S(r.right(), r.top(), 0),
                        e.S(r.right(), r.bottom(), 0), e.S(r.left(), r.bottom(), 0)});
    };
    if (paso == 1) {
      q.setBrush(QColor(236, 236, 226));
      q.drawPolygon(plana(plano));
      q.setBrush(Qt::white);
      q.drawPolygon(plana(QRectF(QPointF(0, 1.5), QPointF(2, 1.5 + 4))));
    } else if (paso == 2) {
      q.setBrush(QColor(236, 236, 226));
      for (int n = 0; n < e.bloques(); ++n) q.drawPolygon(plana(e.bloque(n).planta));
    } else {
      e.pintar([&](const QPolygonF& p, CaraBloque c, const EscaleraPenrose::Bloque& b) {
        if (paso == 3) {
          q.setBrush(b.n >= ultimoTramo ? ajuste : QColor(Qt::white));
          if (c != CaraBloque::Huella) {
            // Only the riser's height of each wall, as a first sketch.
            QPolygonF r = p;
            r[2] = r[1] + QPointF(0, e.subida() * 2);
            r[3] = r[0] + QPointF(0, e.subida() * 2);
            q.drawPolygon(r);
            return;
          }
        } else {
          q.setBrush(c == CaraBloque::Huella ? huella : c == CaraBloque::Este ? este : sur);
        }
        q.drawPolygon(p);
      });
    }
    q.end();
    d.mapaDeBits(img, C(300 + (paso - 1) * 1340, 2050, 1280, 1500), 24);
  }
}

// The aqueduct as a woodcut: a back arcade and a front one; one back pier comes down in front
// of a front arch, which rests on it, and holds up the front deck. `marco` is the part of the
// drawing, in its own 800 x 470 units, that the image shows.
QImage acueducto(QSize tam, QRectF marco) {
  QImage img = lienzo(tam.width(), tam.height());
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing, false);
  const double k = std::min(tam.width() / marco.width(), tam.height() / marco.height());
  q.translate(tam.width() / 2.0, tam.height() / 2.0);
  q.scale(k, k);
  q.translate(-marco.center());
  const QPen pluma(Qt::black, 3.0 / std::max(1.0, k / 1.6), Qt::SolidLine, Qt::SquareCap,
                   Qt::MiterJoin);
  const QBrush pila = rayado(6, 2, false), sombra = rayado(4, 2, true);
  const double luz = 180, anchoPila = 44, grueso = 30;
  struct Fila {
    QPointF o;  // the foot of the first pier
    double arranque, suelo;
  };
  const Fila atras{{110, 0}, 230, 390}, delante{{40, 0}, 280, 450};
  auto pilar = [&](const Fila& f, int i, double desde) {
    const double x = f.o.x() + i * luz;
    q.setPen(pluma);
    q.setBrush(pila);
    q.drawRect(QRectF(QPointF(x, desde), QPointF(x + anchoPila, f.suelo)));
    q.setBrush(sombra);
    q.drawPolygon(
        QPolygonF({QPointF(x + anchoPila, desde), QPointF(x + anchoPila + 12, desde - 8),
                   QPointF(x + anchoPila + 12, f.suelo - 8), QPointF(x + anchoPila, f.suelo)}));
  };
  auto fila = [&](const Fila& f, int n) {
    const double alto = f.arranque - (luz - anchoPila) / 2 - grueso;
    // The deck and the wall over the arches, open under each arch.
    QPainterPath muro;
    muro.addRect(QRectF(QPointF(f.o.x() - 10, alto - 40),
                        QPointF(f.o.x() + (n - 1) * luz + anchoPila + 10, f.arranque)));
    for (int i = 0; i + 1 < n; ++i) {
      const double a = f.o.x() + i * luz + anchoPila, b = f.o.x() + (i + 1) * luz;
      QPainterPath hueco;
      hueco.addEllipse(QPointF((a + b) / 2, f.arranque), (b - a) / 2, (b - a) / 2);
      hueco.addRect(QRectF(QPointF(a, f.arranque), QPointF(b, f.arranque + 1)));
      muro = muro.subtracted(hueco);
    }
    q.setPen(pluma);
    q.setBrush(Qt::white);
    q.drawPath(muro);
    // The voussoirs of each arch, and the deck's top course.
    for (int i = 0; i + 1 < n; ++i) {
      const double a = f.o.x() + i * luz + anchoPila, b = f.o.x() + (i + 1) * luz;
      const QPointF c((a + b) / 2, f.arranque);
      const double r = (b - a) / 2;
      q.drawArc(QRectF(c - QPointF(r + grueso, r + grueso), c + QPointF(r + grueso, r + grueso)), 0,
                180 * 16);
      for (int j = 1; j < 9; ++j) {
        const double t = kPi * j / 9;
        const QPointF u(std::cos(t), -std::sin(t));
        q.drawLine(c + u * r, c + u * (r + grueso));
      }
    }
    q.drawLine(QPointF(f.o.x() - 10, alto - 22),
               QPointF(f.o.x() + (n - 1) * luz + anchoPila + 10, alto - 22));
    for (int i = 0; i < n; ++i) pilar(f, i, f.arranque);
  };
  fila(atras, 4);
  fila(delante, 4);
  // The crossing: a pier that stands on the back row's ground comes up in front of a front
  // arch, with a gap of paper round it, and holds up the front deck.
  const double x = atras.o.x() + 1 * luz,
               cima = delante.arranque - (luz - anchoPila) / 2 - grueso - 22;
  Pieza frente{QPainterPath(), pila, pluma};
  frente.forma.addRect(QRectF(QPointF(x, cima), QPointF(x + anchoPila, atras.suelo)));
  conHalo(q, frente, 4, Qt::white);
  q.setBrush(sombra);
  q.setPen(pluma);
  q.drawPolygon(QPolygonF({QPointF(x + anchoPila, cima + 8), QPointF(x + anchoPila + 12, cima),
                           QPointF(x + anchoPila + 12, atras.suelo - 8),
                           QPointF(x + anchoPila, atras.suelo)}));
  // The ground.
  q.setPen(QPen(Qt::black, 2));
  for (double gx = 10; gx < 790; gx += 26) q.drawLine(QPointF(gx, 462), QPointF(gx + 14, 462));
  return img;
}

void acueducto69(Diapositiva& d) {
  d.mapaDeBits(acueducto(QSize(880, 520), QRectF(0, 20, 800, 460)), C(300, 1560, 3400, 2090), 1);
  // The detail, inside a frame of its own.
  QImage detalle = acueducto(QSize(400, 520), QRectF(190, 110, 280, 364));
  enmarcar(detalle, Qt::black, 4);
  d.mapaDeBits(detalle, C(3950, 1560, 1500, 2030), 1);
}

// Escher's kind of waterfall, as an engraving: a tribar of three beams, two of them level
// channels on towers, the third the tower itself. The water runs along the channels to the top
// corner, falls from a spout onto a wheel at the tower's foot and enters the first channel
// again; the water is two blue polygons over the engraving.
void agua70(Diapositiva& d) {
  constexpr double L = 6, G = 2.2;  // beam length and the towers' height below the channels
  const double lado = 44, cx = 0.866 * lado, cy = 0.5 * lado;
  const QPointF o(270, 128);  // the top corner on the image
  auto S = [&](double x, double y, double z) {
    return o + QPointF((x - y) * cx, (x + y) * cy - z * lado);
  };
  QImage img = lienzo(640, 504);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing, false);
  const QPen pluma(Qt::black, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
  const QBrush este = rayado(7, 2, false), sur = rayado(4, 2, true);
  // A box's three faces that show, the top one with a channel cut along it if asked.
  auto caja = [&](double x0, double x1, double y0, double y1, double z0, double z1, int canal) {
    q.setPen(pluma);
    q.setBrush(este);
    q.drawPolygon(QPolygonF({S(x1, y0, z0), S(x1, y1, z0), S(x1, y1, z1), S(x1, y0, z1)}));
    q.setBrush(sur);
    q.drawPolygon(QPolygonF({S(x0, y1, z0), S(x1, y1, z0), S(x1, y1, z1), S(x0, y1, z1)}));
    q.setBrush(Qt::white);
    q.drawPolygon(QPolygonF({S(x0, y0, z1), S(x1, y0, z1), S(x1, y1, z1), S(x0, y1, z1)}));
    q.setPen(QPen(Qt::black, 2));
    if (canal == 1)  // along x
      q.drawPolygon(QPolygonF({S(x0, y0 + 0.3, z1), S(x1 - 0.3, y0 + 0.3, z1),
                               S(x1 - 0.3, y1 - 0.3, z1), S(x0, y1 - 0.3, z1)}));
    if (canal == 2)  // along y
      q.drawPolygon(QPolygonF({S(x0 + 0.3, y0 + 0.3, z1), S(x1 - 0.3, y0 + 0.3, z1),
                               S(x1 - 0.3, y1, z1), S(x0 + 0.3, y1, z1)}));
  };
  caja(L - 1, L, 0, 1, -G, 0, 0);                       // the tower under the far corner
  caja(0, L, 0, 1, 0, 1, 1);                            // the first channel, along x
  caja(-2.6, 0, 0.2, 0.8, 0.55, 0.85, 1);               // its spout
  caja(L - 3.4, L - 1, L - 0.8, L - 0.2, 0.5, 0.9, 1);  // the wheel's race, under the tower
  caja(L - 1, L, L - 1, L, -G, 0, 0);                   // the foot of the tower
  caja(L - 1, L, 1, L, 0, 1, 2);                        // the second channel, along y
  caja(L - 1, L, L - 1, L, 1, L, 0);                    // the tower, up to the top corner
  // The start of the first channel again, over the tower's top: the impossible joint.
  q.setPen(Qt::NoPen);
  q.setBrush(sur);
  q.drawPolygon(QPolygonF({S(0, 1, 0), S(1, 1, 0), S(1, 1, 1), S(0, 1, 1)}));
  q.setBrush(Qt::white);
  q.drawPolygon(QPolygonF({S(0, 0, 1), S(1, 0, 1), S(1, 1, 1), S(0, 1, 1)}));
  q.setPen(pluma);
  q.drawPolyline(QPolygonF({S(1, 0, 1), S(0, 0, 1), S(0, 1, 1), S(1, 1, 1)}));
  q.drawPolyline(QPolygonF({S(0, 1, 1), S(0, 1, 0), S(1, 1, 0)}));
  q.setPen(QPen(Qt::black, 2));
  q.drawPolyline(QPolygonF({S(1, 0.3, 1), S(0, 0.3, 1), S(0, 0.7, 1), S(1, 0.7, 1)}));
  // The wheel at the tower's foot, under the spout.
  const double R = 40;
  const QPointF rueda = S(L - 3.4, L - 0.5, 0.9) + QPointF(0, -R + 12);
  const QPointF caida(rueda.x() + 2, S(-2.3, 0.5, 0.85).y());
  q.setPen(QPen(Qt::black, 3));
  q.setBrush(Qt::white);
  q.drawEllipse(rueda, R, R);
  q.drawEllipse(rueda, 8, 8);
  for (int i = 0; i < 12; ++i) {
    const double t = i * kPi / 6;
    const QPointF u(std::cos(t), std::sin(t));
    q.drawLine(rueda + u * 8, rueda + u * R);
    q.drawLine(rueda + u * R, rueda + u * (R + 9) + QPointF(-u.y(), u.x()) * 7);
  }
  q.end();
  const Caja c = C(1250, 1600, 3400, 2680);
  d.mapaDeBits(img, c, 1);
  auto en = [&](QPointF p) {
    return P(c.x + int(p.x() / img.width() * c.ancho), c.y + int(p.y() / img.height() * c.alto));
  };
  d.pluma(plumaNula);
  d.pincel({BS_SOLID, {51, 102, 255}});
  // The water in the channels: from the wheel along y, then along x to the spout.
  const double e0 = 0.38, e1 = 0.62;
  d.poligono({en(S(L - e1, L - 1, 1)), en(S(L - e1, e1, 1)), en(S(-2.6, e1, 0.85)),
              en(S(-2.6, e0, 0.85)), en(S(L - e0, e0, 1)), en(S(L - e0, L - 1, 1))});
  // From the wheel along its race, on under the tower.
  d.poligono({en(S(L - 3.4, L - 0.62, 0.9)), en(S(L - 1, L - 0.62, 0.9)),
              en(S(L - 1, L - 0.38, 0.9)), en(S(L - 3.4, L - 0.38, 0.9))});
  // The fall, from the spout down onto the wheel.
  d.poligono({en(caida + QPointF(-8, 0)), en(caida + QPointF(6, 0)), en(rueda + QPointF(12, -R)),
              en(rueda + QPointF(-2, -R))});
}

// The convex hull of a few points, in order round it.
QPolygonF casco(std::vector<QPointF> v) {
  std::sort(v.begin(), v.end(), [](QPointF p, QPointF q) {
    return p.x() < q.x() || (p.x() == q.x() && p.y() < q.y());
  });
  auto giro = [](QPointF o, QPointF a, QPointF b) {
    return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
  };
  QPolygonF h;
  for (int vuelta = 0; vuelta < 2; ++vuelta) {
    const int base = h.size();
    for (const QPointF& p : v) {
      while (h.size() >= base + 2 && giro(h[h.size() - 2], h.back(), p) <= 1e-9) h.pop_back();
      h << p;
    }
    h.pop_back();
    std::reverse(v.begin(), v.end());
  }
  return h;
}

void escalera75(Diapositiva& d) {
  // A real model: fourteen columns round a court, each a little higher than the one before.
  // In plan the ring does not close: it ends k steps east and k south of its start, and seen
  // along that direction the last column stands exactly on the first one's spot.
  constexpr int a = 4, b = 4, c = 1, dd = 1, k = a - c;
  constexpr double W = 1.6;
  const std::vector<QRectF> planta = plantaEscalera(a, b, c, dd, W);
  const int N = static_cast<int>(planta.size());
  // From the right spot, seen from well above so the treads show: a rise of `alto` makes up
  // exactly for a step east and a step south.
  const double elevJusta = 0.95;
  const double alto = std::sqrt(2.0) * k * std::tan(elevJusta) / N;  // in step depths
  auto cima = [&](int n) { return 0.6 + (n + 1) * alto; };
  // Two views: from the right spot (along the gap), and from higher up and turned.
  struct Vista {
    double az, elev;
    Caja caja;
  };
  const Vista vistas[2] = {{kPi / 4, elevJusta, C(250, 1450, 2500, 2600)},
                           {kPi / 4 + 0.5, 1.0, C(3050, 1450, 2500, 2600)}};
  for (int vi = 0; vi < 2; ++vi) {
    const Vista& v = vistas[vi];
    // In the first view a rise of `alto` exactly makes up for a step east and south.
    const double zEscala = vi == 0 ? std::cos(v.elev) * 1.0 : std::cos(v.elev);
    auto S = [&](double x, double y, double z) {
      const double u = x * std::cos(v.az) - y * std::sin(v.az);
      const double w = x * std::sin(v.az) + y * std::cos(v.az);
      return QPointF(u, w * std::sin(v.elev) - z * zEscala);
    };
    const QRectF suelo = [&] {
      QRectF r;
      for (const QRectF& p : planta) r |= p;
      return r.adjusted(-0.6, -0.6, 0.6, 0.6);
    }();
    QRectF marco;
    for (const QRectF& p : planta)
      for (double z : {0.0, cima(N - 1)})
        for (QPointF q : {p.topLeft(), p.topRight(), p.bottomLeft(), p.bottomRight()})
          marco |= QRectF(S(q.x(), q.y(), z), QSizeF(1e-3, 1e-3));
    for (QPointF q : {suelo.topLeft(), suelo.topRight(), suelo.bottomLeft(), suelo.bottomRight()})
      marco |= QRectF(S(q.x(), q.y(), 0), QSizeF(1e-3, 1e-3));
    const double esc = std::min(v.caja.ancho / marco.width(), v.caja.alto / marco.height() / 0.937);
    const double ox = v.caja.x + (v.caja.ancho - marco.width() * esc) / 2,
                 oy = v.caja.y + (v.caja.alto - marco.height() * esc * 0.937) / 2;
    auto M = [&](QPointF p) {
      return redondo(ox + (p.x() - marco.left()) * esc, oy + (p.y() - marco.top()) * esc * 0.937);
    };
    auto poligono = [&](const QPolygonF& q, Color relleno, bool winding) {
      std::vector<Punto> t;
      for (const QPointF& p : q) t.push_back(M(p));
      d.pincel({BS_SOLID, relleno});
      d.poligono(t, winding);
    };
    // The ground, and the court inside the ring.
    d.pluma({PS_SOLID, 2, {90, 90, 90}});
    auto rect = [&](QRectF r) {
      return QPolygonF({S(r.left(), r.top(), 0), S(r.right(), r.top(), 0),
                        S(r.right(), r.bottom(), 0), S(r.left(), r.bottom(), 0)});
    };
    poligono(rect(suelo), {214, 222, 200}, false);
    poligono(rect(QRectF(QPointF(0, W), QPointF(a - c, W + b))), {190, 200, 178}, false);
    // The columns, far ones first; each is its outline in the side tone, then its top.
    std::vector<int> orden(N);
    for (int n = 0; n < N; ++n) orden[n] = n;
    const QPointF hacia(std::sin(v.az), std::cos(v.az));  // plan direction towards the viewer
    std::stable_sort(orden.begin(), orden.end(), [&](int x, int y) {
      return QPointF::dotProduct(planta[x].center(), hacia) <
             QPointF::dotProduct(planta[y].center(), hacia);
    });
    d.pluma({PS_SOLID, 4, {60, 40, 30}});
    for (int n : orden) {
      const QRectF& p = planta[n];
      std::vector<QPointF> esquinas;
      for (double z : {0.0, cima(n)})
        for (QPointF q : {p.topLeft(), p.topRight(), p.bottomLeft(), p.bottomRight()})
          esquinas.push_back(S(q.x(), q.y(), z));
      poligono(casco(esquinas), {168, 120, 80}, true);
      const double z = cima(n);
      const uint8_t luz = static_cast<uint8_t>(150 + 7 * n);  // the higher, the lighter
      poligono(QPolygonF({S(p.left(), p.top(), z), S(p.right(), p.top(), z),
                          S(p.right(), p.bottom(), z), S(p.left(), p.bottom(), z)}),
               {luz, uint8_t(luz - 30), uint8_t(luz - 80)}, true);
    }
    d.pluma(plumaNula);
    if (vi == 1) {
      // The last column's top marked, and beside the first a red arrow up to that height.
      const QPointF u = planta[N - 1].center();
      std::vector<QPointF> punto;
      for (int i = 0; i < 12; ++i)
        punto.push_back(S(u.x() + 0.3 * std::cos(i * kPi / 6), u.y() + 0.3 * std::sin(i * kPi / 6),
                          cima(N - 1)));
      poligono(QPolygonF(QList<QPointF>(punto.begin(), punto.end())), {220, 30, 30}, true);
      // The gap: a red arrow from the first column's top up to the last one's height.
      const QPointF c0 = planta[0].center();
      const QPointF p0 = S(c0.x(), c0.y(), cima(0)), p1 = S(c0.x(), c0.y(), cima(N - 1) + alto);
      const double g = 0.08, pu = 0.25;
      poligono(QPolygonF({p0, p0 + QPointF(pu, -pu), p0 + QPointF(g, -pu), p1 + QPointF(g, pu),
                          p1 + QPointF(pu, pu), p1, p1 + QPointF(-pu, pu), p1 + QPointF(-g, pu),
                          p0 + QPointF(-g, -pu), p0 + QPointF(-pu, -pu)}),
               {220, 30, 30}, true);
    }
  }
}

}  // namespace

std::vector<Figura> figurasEscalerasImposibles() {
  return {{52, penrose52},
          {53, desenrollar53},
          {54, nota54},
          {55, hormigas55},
          {56, torre56, Orden::TrasMarca},
          {66, escalera66},
          {69, acueducto69},
          {70, agua70},
          {75, escalera75}};
}

}  // namespace quim::libro

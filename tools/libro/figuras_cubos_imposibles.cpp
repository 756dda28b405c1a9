// Impossible cubes and boxes of the fourth section: the notebook (40), Reutersvärd's nine cubes
// (42), the wire cubes (57), the crate (58), the table (59), the frame of twelve cubes (60), the
// stair of cubes (62), four more (63), the real wire cube (76) and the anamorphic cube (79).
#include <QPainter>
#include <QPainterPath>
#include <map>

#include "azar.h"
#include "barras.h"
#include "casa.h"
#include "cruces.h"
#include "encaje.h"
#include "escalera_penrose.h"
#include "facetas.h"
#include "figuras.h"
#include "geometria.h"
#include "paleta.h"
#include "pintura.h"
#include "solidos.h"
#include "tribar.h"

namespace quim::libro {

namespace {

// The three tones of an engraved solid in one bit: tops white, one side black, the other side
// hatched.
QColor tonoGrabado(int, int cara, int px, int py) {
  if (cara == 3) return Qt::white;
  if (cara == 1) return Qt::black;
  return (px + py) % 3 == 0 ? Qt::black : Qt::white;
}

// The cube of the wire figures, seen a little from the right and from above: the back face
// shows up and to the right, its left edge crossing the front's top edge and its bottom edge
// crossing the front's right edge.
Vista vistaDeCubo(QSize s) {
  Vista v;
  v.giro = 30;
  v.inclinacion = 25;
  v.escala = s.width() * 0.66;
  v.pivote = QVector3D(0.5f, 0.5f, 0.5f);
  v.centro = QPointF(s.width() / 2.0, s.height() / 2.0);
  return v;
}

// The twelve edges of the unit cube, as pairs of corners.
std::vector<std::pair<QVector3D, QVector3D>> aristasDeCubo() {
  std::vector<std::pair<QVector3D, QVector3D>> v;
  for (int a = 0; a < 8; ++a)
    for (int e = 0; e < 3; ++e)
      if (!(a >> e & 1)) {
        const int b = a | 1 << e;
        v.push_back(
            {QVector3D(a & 1, a >> 1 & 1, a >> 2 & 1), QVector3D(b & 1, b >> 1 & 1, b >> 2 & 1)});
      }
  return v;
}

// Where two edges cross on the picture.
QPointF cruceEnDibujo(const Vista& v, std::pair<QVector3D, QVector3D> a,
                      std::pair<QVector3D, QVector3D> b) {
  auto plano = [&](QVector3D p) { return proyectar(v, p).toPointF(); };
  QPointF x;
  QLineF(plano(a.first), plano(a.second)).intersects(QLineF(plano(b.first), plano(b.second)), &x);
  return x;
}

// The back face's left edge and the front face's top edge; the back face's bottom edge and the
// front face's right edge.
const std::pair<QVector3D, QVector3D> kAtrasIzquierda{{0, 0, 1}, {0, 1, 1}},
    kDelanteArriba{{0, 1, 0}, {1, 1, 0}}, kAtrasAbajo{{0, 0, 1}, {1, 0, 1}},
    kDelanteDerecha{{1, 0, 0}, {1, 1, 0}};

// Three wire cubes: an ambiguous one, one whose back edge passes in front at one crossing,
// and the same trick with square beams, white on top, hatched in front, black at the side.
QImage cuboDeAlambre(int tipo, QSize s) {
  const Vista v = vistaDeCubo(s);
  if (tipo == 3) {
    std::vector<Prisma> vigas;
    int atras = 0;
    for (const auto& [a, b] : aristasDeCubo()) {
      if (a == kAtrasIzquierda.first && b == kAtrasIzquierda.second) atras = int(vigas.size());
      vigas.push_back(barra(a, b, 0.14f));
    }
    const Vista w = [&] {
      Vista x = v;
      x.escala *= 0.86;
      return x;
    }();
    const QPointF x = cruceEnDibujo(w, kAtrasIzquierda, kDelanteArriba);
    const auto vistos = trazar(vigas, w, s, {{zonaCircular(x, w.escala * 0.3), {atras}}});
    return pintarSolidos(vistos, vigas, s, tonoGrabado, Qt::white, Qt::black, 3, true);
  }
  QImage img = lienzoTransparente(s.width(), s.height());
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing, false);
  const QPen pluma(Qt::black, 7, Qt::SolidLine, Qt::SquareCap);
  auto pieza = [&](std::pair<QVector3D, QVector3D> e) {
    return arista({proyectar(v, e.first).toPointF(), proyectar(v, e.second).toPointF()}, pluma);
  };
  for (const auto& e : aristasDeCubo()) dibujar(q, pieza(e));
  if (tipo == 2) {
    // Top left the back edge passes over the front one; bottom right the front edge passes over
    // the back one, as it should.
    const double r = 18;
    porDelanteEn(q, pieza(kAtrasIzquierda),
                 zonaCircular(cruceEnDibujo(v, kAtrasIzquierda, kDelanteArriba), r), 7, Qt::white);
    porDelanteEn(q, pieza(kDelanteDerecha),
                 zonaCircular(cruceEnDibujo(v, kAtrasAbajo, kDelanteDerecha), r), 7, Qt::white);
  }
  return img;
}

// A real wire cube with its front top edge cut where, from the right spot, the back left edge
// crosses it. The left piece stops at the back edge; the right piece runs askew from its corner
// away along the line of sight, to end behind the back edge. From the right spot the edge looks
// whole and the back edge seems to pass in front of it; turned, the two ends are far apart.
QImage cuboCortado(bool girado) {
  const QSize s(460, 440);
  const float grueso = 0.05f;
  Vista v = vistaDeCubo(s);
  const QPointF x = cruceEnDibujo(v, kAtrasIzquierda, kDelanteArriba);
  const QPointF a = proyectar(v, kDelanteArriba.first).toPointF(),
                b = proyectar(v, kDelanteArriba.second).toPointF();
  const float corte = float(QPointF::dotProduct(x - a, b - a) / QPointF::dotProduct(b - a, b - a));
  // How far along the line of sight the back edge lies behind the cut, and a little more.
  const QVector3D f = haciaElFondo(v);
  const float lejos = -corte / f.x() + 0.12f;
  std::vector<Prisma> varillas;
  for (const auto& [p, q] : aristasDeCubo())
    if (p == kDelanteArriba.first && q == kDelanteArriba.second) {
      varillas.push_back(barra(p, QVector3D(corte - grueso * 0.62f, 1, 0), grueso));
      varillas.push_back(varilla(q, QVector3D(corte, 1, 0) + lejos * f, grueso));
    } else {
      varillas.push_back(barra(p, q, grueso));
    }
  if (girado) {
    // Turned and seen from a little below, the cut edge stands against the background.
    v.giro = 48;
    v.inclinacion = -14;
  }
  v.escala = s.width() * 0.56;
  const QColor tonos[3] = {QColor(235, 238, 245), QColor(150, 160, 185), QColor(70, 78, 100)};
  return pintarSolidos(
      trazar(varillas, v, s), varillas, s,
      [&](int k, int cara, int, int) {
        // By the way the face turns in space, so that the askew piece is lit like the rest.
        QVector3D n;
        n[cara / 2] = cara % 2 ? 1.f : -1.f;
        n = varillas[size_t(k)].giro.rotatedVector(n);
        return tonos[n.y() > 0.5f ? 0 : n.z() < -0.5f ? 1 : 2];
      },
      Qt::white, QColor(30, 32, 40), 2);
}

// A page of a notebook, a little askew, with the two inventions sketched in pencil: the nine
// cubes of 1934 and the tribar of 1958, each with its year.
QImage cuaderno() {
  const QSize s(500, 620);
  QImage img = lienzoTransparente(s.width(), s.height());
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  q.translate(s.width() / 2.0, s.height() / 2.0);
  q.rotate(-3);
  q.translate(-s.width() / 2.0, -s.height() / 2.0);
  const QRectF hoja(26, 20, 446, 580);
  q.setPen(Qt::NoPen);
  q.setBrush(QColor(190, 185, 170));
  q.drawRect(hoja.translated(7, 8));  // its shadow
  q.setBrush(QColor(252, 249, 232));
  q.drawRect(hoja);
  q.setPen(QPen(QColor(170, 195, 230), 1.6));
  for (double y = hoja.top() + 46; y < hoja.bottom() - 8; y += 26)
    q.drawLine(QPointF(hoja.left() + 6, y), QPointF(hoja.right() - 6, y));
  q.setPen(QPen(QColor(225, 120, 120), 2));
  q.drawLine(QPointF(hoja.left() + 50, hoja.top() + 4),
             QPointF(hoja.left() + 50, hoja.bottom() - 4));
  // The sketches, in graphite: faces in three pencil tones, edges in a soft dark line.
  const QColor lapiz(60, 60, 66),
      tonos[3] = {QColor(246, 244, 236), QColor(178, 178, 184), QColor(112, 112, 120)};
  q.setPen(QPen(lapiz, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  for (const Faceta& f : triangoloPenrose(QPointF(262, 62), 37, 4, tonos)) {
    q.setBrush(f.color);
    q.drawPolygon(poli(f));
  }
  const Tribarra t = tribarra();
  const QRectF m = t.marco();
  const double k = 236 / m.height();
  QTransform aqui;
  aqui.translate(165, 330);
  aqui.scale(k, k);
  aqui.translate(-m.left(), -m.top());
  pintarTribarra(q, t.transformada(aqui), tonos,
                 QPen(lapiz, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  q.setPen(lapiz);
  q.setFont(letraDePintor(34, false, true));
  q.drawText(QPointF(96, 230), "1934");
  q.drawText(QPointF(330, 560), "1958");
  q.end();
  return img;
}

// A Swedish stamp of 1982 with an impossible figure of cubes, its edge perforated.
void sello(QPainter& q, QRectF r) {
  q.save();
  q.setPen(Qt::NoPen);
  q.setBrush(QColor(190, 185, 170));
  q.drawRect(r.translated(5, 6));
  q.setBrush(Qt::white);
  q.drawRect(r);
  // The perforations: bites of the page's white along the edge.
  q.setBrush(QColor(255, 255, 255));
  const double p = 14;
  q.setCompositionMode(QPainter::CompositionMode_Clear);
  for (double x = r.left() + p / 2; x < r.right(); x += p) {
    q.drawEllipse(QPointF(x, r.top()), 4, 4);
    q.drawEllipse(QPointF(x, r.bottom()), 4, 4);
  }
  for (double y = r.top() + p / 2; y < r.bottom(); y += p) {
    q.drawEllipse(QPointF(r.left(), y), 4, 4);
    q.drawEllipse(QPointF(r.right(), y), 4, 4);
  }
  q.setCompositionMode(QPainter::CompositionMode_SourceOver);
  const QRectF dentro = r.adjusted(14, 14, -14, -14);
  q.setBrush(QColor(30, 70, 150));
  q.drawRect(dentro);
  const QColor tonos[3] = {QColor(250, 215, 40), QColor(235, 235, 240), QColor(120, 160, 220)};
  q.setPen(QPen(QColor(20, 30, 60), 1.5));
  for (const Faceta& f :
       triangoloPenrose(dentro.center() + QPointF(4, -dentro.height() * 0.22), 20, 4, tonos)) {
    q.setBrush(f.color);
    q.drawPolygon(poli(f));
  }
  q.setPen(Qt::white);
  q.setFont(letraDePintor(20, true));
  q.drawText(dentro.adjusted(8, 0, -8, -8), Qt::AlignBottom | Qt::AlignLeft, "SVERIGE");
  q.drawText(dentro.adjusted(8, 8, -8, 0), Qt::AlignTop | Qt::AlignRight, "1,60");
  q.restore();
}

// The notebook beside the time line, its left edge over the last letters of its two longest
// lines, and below the lines the stamp of 1982.
void cuaderno40(Diapositiva& d) {
  const Caja caja = C(700, 960, 4900, 3000);
  const QSize s(1000, 574);
  QImage img = lienzoTransparente(s.width(), s.height());
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  auto aqui = [&](Caja c) {
    return QRectF((c.x - caja.x) * double(s.width()) / caja.ancho,
                  (c.y - caja.y) * double(s.height()) / caja.alto,
                  c.ancho * double(s.width()) / caja.ancho,
                  c.alto * double(s.height()) / caja.alto);
  };
  const QImage hoja = cuaderno();
  q.drawImage(aqui(encajar(C(3243, 960, 2400, 2960), hoja.size())), hoja);
  q.translate(aqui(C(1100, 2250, 1, 1)).topLeft());
  q.rotate(4);
  sello(q, QRectF(0, 0, 190, 220));
  q.end();
  d.mascara(aPocosColores(img, 255), encajar(caja, s), 8);
}

// Reutersvärd's nine cubes: a chain of cubes face to face round a triangle, the last one drawn
// again in front of the column that reaches it, in flat yellow, red and blue.
void cubos42(Diapositiva& d) {
  // A sheet of squared paper, its edge a little inside the bitmap.
  QImage papel = lienzo(410, 236);
  {
    QPainter q(&papel);
    const QRect hoja = papel.rect().adjusted(3, 3, -4, -4);
    q.fillRect(hoja, QColor(252, 252, 245));
    q.setClipRect(hoja);
    q.setPen(QPen(QColor(170, 200, 230), 1));
    for (int x = 8; x < papel.width(); x += 12) q.drawLine(x, 0, x, papel.height());
    for (int y = 8; y < papel.height(); y += 12) q.drawLine(0, y, papel.width(), y);
  }
  d.mapaDeBits(papel, encajar(C(900, 1560, 4000, 2420), papel.size()), 24);
  const QColor tonos[3] = {QColor(255, 230, 0), QColor(230, 60, 40), QColor(40, 90, 200)};
  const std::vector<Faceta> f = triangoloPenrose(QPointF(0, 0), 58, 4, tonos);
  QRectF marco;
  for (const Faceta& x : f) marco |= poli(x).boundingRect();
  const QSize s(int(marco.width()) + 8, int(marco.height()) + 8);
  QImage img = lienzoTransparente(s.width(), s.height());
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing, false);  // flat colours, for 4 bits
  q.translate(QPointF(4, 4) - marco.topLeft());
  q.setPen(QPen(Qt::black, 2));
  for (const Faceta& x : f) {
    q.setBrush(x.color);
    q.drawPolygon(poli(x));
  }
  q.end();
  d.mascara(img, encajar(C(1300, 1640, 3200, 2260), s), 4);
}

void cubos57(Diapositiva& d) {
  for (int i = 0; i < 3; ++i) {
    const QImage cubo = cuboDeAlambre(i + 1, QSize(330, 340));
    d.mascara(cubo, encajar(C(300 + i * 1760, 1420, 1640, 2500), cubo.size()), 1);
  }
}

// The crate: twelve slats of a cube in a turned view, drawn from the farthest to the nearest,
// then the piece of the back left upright that lies over the front top slat: there the front
// slat passes behind the back one. A cat sits beside it.
void caja58(Diapositiva& d) {
  Vista v;
  v.giro = 34;
  v.inclinacion = 24;
  v.escala = 1420;
  v.pivote = QVector3D(0.5f, 0.5f, 0.5f);
  v.centro = QPointF(2500, 2820);
  // The page shows a unit a little flatter than wide; the crate keeps its shape.
  auto plano = [&](QVector3D p) {
    const QVector3D x = proyectar(v, p);
    return QPointF(x.x(), v.centro.y() + (x.y() - v.centro.y()) * kUnidadY / kUnidadX);
  };
  const double g = 135;  // the width of a slat
  auto banda = [&](std::pair<QVector3D, QVector3D> e) {
    return quim::libro::banda(plano(e.first), plano(e.second), g);
  };
  auto poligono = [&](const QPolygonF& p) {
    std::vector<Punto> v;
    for (QPointF x : p) v.push_back(redondo(x.x(), x.y()));
    if (v.size() > 1 && v.front() == v.back()) v.pop_back();
    d.poligono(v);
  };
  auto lejania = [&](std::pair<QVector3D, QVector3D> e) {
    return proyectar(v, e.first).z() + proyectar(v, e.second).z();
  };
  auto aristas = aristasDeCubo();
  std::sort(aristas.begin(), aristas.end(),
            [&](const auto& a, const auto& b) { return lejania(a) > lejania(b); });
  const QColor atras(150, 100, 50), delante(232, 186, 116);
  d.pluma({PS_SOLID, 16, colores::negro});
  const double medio = lejania(aristas[5]) * 0.5 + lejania(aristas[6]) * 0.5;
  for (const auto& e : aristas) {
    d.pincel({BS_SOLID, color(lejania(e) > medio ? atras : delante)});
    poligono(banda(e).toFillPolygon());
  }
  // The trick: the back upright over the front top slat, across the slat's whole width.
  const QPointF x = cruceEnDibujo(v, kAtrasIzquierda, kDelanteArriba);
  QPainterPath zona = zonaCircular(
      QPointF(x.x(), v.centro.y() + (x.y() - v.centro.y()) * kUnidadY / kUnidadX), g * 1.6);
  zona = zona.intersected(banda(kDelanteArriba)
                              .united(quim::libro::banda(plano(kDelanteArriba.first),
                                                         plano(kDelanteArriba.second), g + 40)));
  d.pincel({BS_SOLID, color(atras)});
  for (const QPolygonF& p : trozoDelante(banda(kAtrasIzquierda), zona)) poligono(p);
  // Nail heads at the five corners nearest the eye: eighteen polygons in all.
  d.pluma(plumaNula);
  d.pincel({BS_SOLID, colores::negro});
  for (QVector3D c : {QVector3D(1, 1, 0), QVector3D(0, 1, 0), QVector3D(1, 0, 0),
                      QVector3D(1, 1, 1), QVector3D(0, 0, 0)}) {
    const QPointF p = plano(c);
    poligono(QPolygonF(
        {p + QPointF(-22, 0), p + QPointF(0, -22), p + QPointF(22, 0), p + QPointF(0, 22)}));
  }
  // The cat, sitting beside the crate and looking at it.
  QImage gato = lienzoTransparente(134, 164);
  QPainter q(&gato);
  q.setRenderHint(QPainter::Antialiasing, false);
  q.setPen(Qt::NoPen);
  q.setBrush(QColor(40, 40, 40));
  QPainterPath cuerpo;
  cuerpo.moveTo(30, 155);
  cuerpo.cubicTo(10, 150, 12, 90, 40, 70);
  cuerpo.cubicTo(50, 62, 75, 62, 85, 75);
  cuerpo.cubicTo(105, 100, 108, 150, 90, 155);
  cuerpo.closeSubpath();
  q.drawPath(cuerpo);
  q.drawEllipse(QPointF(52, 52), 28, 24);
  q.drawPolygon(QPolygonF({QPointF(28, 44), QPointF(26, 14), QPointF(46, 32)}));
  q.drawPolygon(QPolygonF({QPointF(76, 44), QPointF(74, 14), QPointF(58, 32)}));
  QPainterPath cola;
  cola.moveTo(92, 150);
  cola.cubicTo(125, 150, 118, 110, 108, 100);
  q.setPen(QPen(QColor(40, 40, 40), 9, Qt::SolidLine, Qt::RoundCap));
  q.setBrush(Qt::NoBrush);
  q.drawPath(cola);
  q.setPen(Qt::NoPen);
  q.setBrush(QColor(250, 220, 60));
  q.drawEllipse(QPointF(40, 50), 6, 5);
  q.drawEllipse(QPointF(62, 50), 6, 5);
  q.setBrush(Qt::black);
  q.drawEllipse(QPointF(38, 50), 2, 4);
  q.drawEllipse(QPointF(60, 50), 2, 4);
  q.end();
  const Caja c = C(4150, 2900, 640, 960);
  d.mascara(gato, encajar(c, gato.size()), 4);
}

// The table: an opaque top; the front legs (feet lowest) climb in front of it to its back
// corners, the back legs reach its front corners, and each front leg crosses its back leg.
void mesa59(Diapositiva& d) {
  const QSize s(640, 404);
  QImage img = lienzoTransparente(s.width(), s.height());
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing, false);
  const QBrush rayado(Qt::black, Qt::BDiagPattern), blanco(Qt::white), negro(Qt::black);
  const QPen borde(Qt::black, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
  const double t = 26, w = 22;  // the top's thickness, a leg's width
  const QPointF fi(150, 130), fd(450, 130), ai(235, 52), ad(535, 52);
  const QPointF abajo(0, t);
  // A leg: a band from its foot to its top, its right third in shadow.
  auto pata = [&](QPointF pie, QPointF cima) {
    const QPointF dir = (cima - pie) / QLineF(pie, cima).length(), n(-dir.y(), dir.x());
    return std::array<Pieza, 2>{
        cara(QPolygonF({pie - n * w / 2, cima - n * w / 2, cima + n * w / 2, pie + n * w / 2}),
             rayado, borde),
        cara(QPolygonF({pie + n * w / 6, cima + n * w / 6, cima + n * w / 2, pie + n * w / 2}),
             negro, borde)};
  };
  auto conFondo = [&](const Pieza& p) {
    Pieza x = p;
    x.relleno = blanco;
    dibujar(q, x);
    dibujar(q, p);
  };
  // Back legs first, from feet set back and to the right up to the front corners.
  for (const auto& p : {pata(QPointF(240, 325), fi + abajo + QPointF(14, 0)),
                        pata(QPointF(540, 325), fd + abajo - QPointF(14, 0))})
    for (const Pieza& x : p) conFondo(x);
  // The top: white above, hatched in front, black at the side.
  dibujar(q, cara(QPolygonF({fi, fd, ad, ai}), blanco, borde));
  conFondo(cara(QPolygonF({fi, fd, fd + abajo, fi + abajo}), rayado, borde));
  dibujar(q, cara(QPolygonF({fd, ad, ad + abajo, fd + abajo}), negro, borde));
  // Front legs last, over the top's front edge and over the back legs, with a gap of paper.
  for (const auto& p :
       {pata(QPointF(150, 392), ai + QPointF(9, 0)), pata(QPointF(450, 392), ad - QPointF(9, 0))}) {
    q.save();
    // No gap at the top, where the leg ends on the back edge.
    q.setClipRect(QRectF(0, ai.y() + 10, s.width(), s.height()));
    q.setCompositionMode(QPainter::CompositionMode_Source);
    q.setPen(QPen(Qt::white, 3 + 2 * 5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    q.setBrush(Qt::white);
    q.drawPath(p[0].forma);
    q.restore();
    for (const Pieza& x : p) conFondo(x);
  }
  q.end();
  d.mascara(img, encajar(C(1000, 1520, 3800, 2560), s), 1);
}

// Twelve cube fronts round a frame, a little apart. Under each cube of the top row hangs its
// underside, above each cube of the bottom row lies its top, both hatched and both receding to
// the right: seen from below and from above at once. Four arrows in the hollow point at them.
void marco60(Diapositiva& d) {
  const int ancho = 470, alto = 500, gx = 70, gy = 135, x0 = 1800, y0 = 1560, sesgo = 60;
  std::vector<QPoint> casillas;
  for (int i = 0; i < 4; ++i) casillas.push_back({i, 0});
  for (int j = 1; j < 4; ++j) casillas.push_back({3, j});
  for (int i = 2; i >= 0; --i) casillas.push_back({i, 3});
  for (int j = 2; j >= 1; --j) casillas.push_back({0, j});
  auto x = [&](int i) { return x0 + i * (ancho + gx); };
  auto y = [&](int j) { return y0 + j * (alto + gy); };
  d.pluma(plumaNula);
  d.pincel({BS_SOLID, colores::negro});
  // Each band's hatching: slanted strokes from the cube's edge to the far edge, each stroke in
  // two pieces, near and far; four bands close with one stroke left whole (268 pieces in all).
  int banda = 0;
  for (const QPoint& c : casillas) {
    if (c.y() != 0 && c.y() != 3) continue;
    const bool debajo = c.y() == 0;
    const int borde = debajo ? y(0) + alto : y(3), lejos = debajo ? borde + gy : borde - gy;
    const int trazos = 17, paso = ancho / trazos, grueso = 9;
    for (int k = 0; k < trazos; ++k) {
      const int xa = x(c.x()) + k * paso + paso / 2 - grueso / 2;
      auto punto = [&](double t, int dx) {
        return P(int(std::lround(xa + dx + sesgo * t)),
                 int(std::lround(borde + (lejos - borde) * t)));
      };
      if (k == trazos - 1 && banda % 2 == 1) {
        d.poligono({punto(0, 0), punto(0, grueso), punto(1, grueso), punto(1, 0)}, true);
        continue;
      }
      d.poligono({punto(0, 0), punto(0, grueso), punto(0.5, grueso), punto(0.5, 0)}, true);
      d.poligono({punto(0.5, 0), punto(0.5, grueso), punto(1, grueso), punto(1, 0)}, true);
    }
    ++banda;
  }
  d.pincel(pincelNulo);
  d.pluma({PS_SOLID, 18, colores::negro});
  for (const QPoint& c : casillas) d.rectangulo(C(x(c.x()), y(c.y()), ancho, alto));
  // The arrows: up to the undersides of the top row, down to the tops of the bottom row.
  d.pluma({PS_SOLID, 6, colores::negro});
  for (int i : {1, 2})
    for (bool arriba : {true, false}) {
      const int cx = x(i) + ancho / 2 + sesgo / 2,
                punta = arriba ? y(1) - gy / 2 + 120 : y(3) - gy / 2 - 120 + gy / 2,
                cola = arriba ? y(1) + alto / 2 + 40 : y(2) + alto / 2 - 40;
      const int t = arriba ? punta + 10 : punta - 10, a = arriba ? 70 : -70;
      d.polilinea({P(cx, cola), P(cx, t)});
      d.linea(P(cx - 45, t + a), P(cx, t));
      d.linea(P(cx + 45, t + a), P(cx, t));
    }
}

// A stair of loose cubes round a court, each a little higher than the one before: it climbs to
// the left and, round the other side, climbs on back to the first cube. The climb of the loop
// equals the drop its plan makes on paper, so the last cube lands just below the first.
void escalera62(Diapositiva& d) {
  const double lado = 40;
  const EscaleraPenrose e(4, 4, 1, 1, 1, lado);
  const QSize s(620, 400);
  QImage img = lienzo(s.width(), s.height());
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  QRectF caja;
  for (int n = 0; n < e.bloques(); ++n) {
    const QRectF& r = e.bloque(n).planta;
    for (QPointF c : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
      for (double z : {e.altura(n), e.altura(n) - lado})
        caja |= QRectF(e.S(c.x(), c.y(), z), QSizeF(0.01, 0.01));
  }
  // Mirrored, so that the first flight climbs to the left.
  caja = QRectF(-caja.right(), caja.top(), caja.width(), caja.height());
  encajar(q, caja, QSizeF(s), 6);
  q.scale(-1, 1);
  const QColor tonos[3] = {QColor(250, 238, 196), QColor(224, 120, 58), QColor(120, 58, 36)};
  q.setPen(QPen(QColor(40, 26, 20), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // Each step a cube whose top is its tread; far cubes first.
  std::vector<int> orden(size_t(e.bloques()));
  for (int k = 0; k < e.bloques(); ++k) orden[size_t(k)] = k;
  std::stable_sort(orden.begin(), orden.end(), [&](int x, int y) {
    const QPointF a = e.bloque(x).planta.center(), b = e.bloque(y).planta.center();
    return a.x() + a.y() < b.x() + b.y();
  });
  for (int n : orden) {
    const QRectF& r = e.bloque(n).planta;
    const double x0 = r.left(), x1 = r.right(), y0 = r.top(), y1 = r.bottom(), z = e.altura(n),
                 b = z - lado;
    q.setBrush(tonos[2]);
    q.drawPolygon(QPolygonF({e.S(x1, y0, z), e.S(x1, y1, z), e.S(x1, y1, b), e.S(x1, y0, b)}));
    q.setBrush(tonos[1]);
    q.drawPolygon(QPolygonF({e.S(x0, y1, z), e.S(x1, y1, z), e.S(x1, y1, b), e.S(x0, y1, b)}));
    q.setBrush(tonos[0]);
    q.drawPolygon(QPolygonF({e.S(x0, y0, z), e.S(x1, y0, z), e.S(x1, y1, z), e.S(x0, y1, z)}));
  }
  q.end();
  d.mapaDeBits(img, encajar(C(700, 1380, 4400, 2600), s), 24);
}

// A chain of beams from corner to corner, closed on paper only: its last two legs, along the
// axes `e1` and `e2`, are as long as it takes for its end to fall on its start in the view.
std::vector<QVector3D> cerrarEnDibujo(std::vector<QVector3D> p, QVector3D e1, QVector3D e2,
                                      const Vista& v) {
  // p.back() + a e1 + b e2 = p.front() + t f, solved by Cramer's rule.
  const QVector3D f = haciaElFondo(v), r = p.front() - p.back();
  auto det = [](QVector3D a, QVector3D b, QVector3D c) {
    return QVector3D::dotProduct(a, QVector3D::crossProduct(b, c));
  };
  const float d = det(e1, e2, -f), a = det(r, e2, -f) / d, b = det(e1, r, -f) / d;
  p.push_back(p.back() + a * e1);
  p.push_back(p.back() + b * e2);
  return p;
}

// The beams of a chain (and cubes at some of its corners) in one-bit tones, the view scaled to
// fill the image; at the start, where the chain's end lands on paper, the first beam and its
// cube stay in front.
QImage vigasEnCadena(const std::vector<QVector3D>& p, const std::vector<int>& cubos, float ancho,
                     Vista v, QSize s) {
  std::vector<Prisma> vigas;
  for (int c : cubos) vigas.push_back(barra(p[size_t(c)], p[size_t(c)], ancho * 1.7f));
  const int primera = int(vigas.size());
  for (size_t k = 0; k + 1 < p.size(); ++k) vigas.push_back(barra(p[k], p[k + 1], ancho));
  v.escala = 1;
  v.centro = QPointF();
  QRectF marco;
  for (const Prisma& x : vigas)
    for (int e = 0; e < 8; ++e) {
      const QVector3D q =
          proyectar(v, QVector3D(e & 1 ? x.max.x() : x.min.x(), e & 2 ? x.max.y() : x.min.y(),
                                 e & 4 ? x.max.z() : x.min.z()));
      marco |= QRectF(q.toPointF(), QSizeF(0.001, 0.001));
    }
  v.escala = std::min((s.width() - 16) / marco.width(), (s.height() - 16) / marco.height());
  v.centro = QPointF(s.width() / 2.0, s.height() / 2.0) - marco.center() * v.escala;
  std::vector<int> delante = {primera};
  if (!cubos.empty() && cubos.front() == 0) delante.push_back(0);
  const QPointF x = proyectar(v, p.front()).toPointF();
  const auto vistos = trazar(vigas, v, s, {{zonaCircular(x, ancho * v.escala * 1.6), delante}});
  return pintarSolidos(vistos, vigas, s, tonoGrabado, Qt::white, Qt::black, 3, true);
}

// Four more: a triangle with a cube at each corner, a window whose cross bars are in front of
// the frame at one end and behind it at the other, a cross and a zigzag that close only on
// paper.
void cuatro63(Diapositiva& d) {
  Vista iso;
  iso.giro = 45;
  iso.inclinacion = 35.264;
  Vista frente;
  frente.giro = 24;
  frente.inclinacion = 20;
  const QVector3D y(0, 1, 0), z(0, 0, 1);
  const QSize s(480, 230);
  QImage figuras[4];
  figuras[0] =
      vigasEnCadena(cerrarEnDibujo({{0, 0, 0}, {4, 0, 0}}, y, z, iso), {0, 1, 2}, 0.6f, iso, s);
  // The cross, seen square on and from above: its outline runs round in the plane of the page,
  // but the right side of its top arm is a beam going back (its top shows), so that the rest
  // runs round behind and lands on the start only on paper.
  Vista alzado;
  alzado.giro = 0;
  alzado.inclinacion = 30;
  const float fondo = float(std::cos(kPi / 6) / std::sin(kPi / 6));
  const std::vector<QVector3D> cruz = {
      {0, -1, 0},      {1, -1, 0},     {1, 0, 0},     {2, 0, 0},     {2, 1, 0},
      {1, 1, 0},       {1, 1, fondo},  {0, 1, fondo}, {0, 0, fondo}, {-1, 0, fondo},
      {-1, -1, fondo}, {0, -1, fondo}, {0, -2, fondo}};
  figuras[2] = vigasEnCadena(cruz, {}, 0.26f, alzado, s);
  figuras[3] = vigasEnCadena(
      cerrarEnDibujo(
          {{0, 0, 0}, {1.5f, 0, 0}, {1.5f, 1.5f, 0}, {3, 1.5f, 0}, {3, 3, 0}, {4.5f, 3, 0}}, y, z,
          iso),
      {}, 0.5f, iso, s);
  {
    // The window: a frame, and a cross whose bars stand in front of it and reach past it;
    // bottom and right, the frame passes over them.
    std::vector<Prisma> v = {barra({0, 0, 0}, {2, 0, 0}, 0.24f),
                             barra({2, 0, 0}, {2, 2, 0}, 0.24f),
                             barra({2, 2, 0}, {0, 2, 0}, 0.24f),
                             barra({0, 2, 0}, {0, 0, 0}, 0.24f),
                             barra({-0.4f, 1, -0.24f}, {2.4f, 1, -0.24f}, 0.16f),
                             barra({1, -0.4f, -0.24f}, {1, 2.4f, -0.24f}, 0.16f)};
    Vista w = frente;
    w.pivote = QVector3D(1, 1, 0);
    w.escala = s.height() / 3.25;
    w.centro = QPointF(s.width() / 2.0, s.height() / 2.0);
    const QPointF abajo = proyectar(w, QVector3D(1, 0, -0.12f)).toPointF(),
                  derecha = proyectar(w, QVector3D(2, 1, -0.12f)).toPointF();
    const auto vistos = trazar(v, w, s,
                               {{zonaCircular(abajo, 0.34 * w.escala), {0}},
                                {zonaCircular(derecha, 0.34 * w.escala), {1}}});
    figuras[1] = pintarSolidos(vistos, v, s, tonoGrabado, Qt::white, Qt::black, 3, true);
  }
  for (int k = 0; k < 4; ++k)
    d.mapaDeBits(lienzo(255, 115, QColor(240, 236, 226)),
                 C(300 + (k % 2) * 2650, 1420 + (k / 2) * 1300, 2550, 1230), 24);
  for (int k = 0; k < 4; ++k)
    d.mascara(figuras[k], encajar(C(700 + (k % 2) * 2650, 1460 + (k / 2) * 1300, 2100, 1150), s),
              1);
}

void alambre76(Diapositiva& d) {
  for (bool girado : {false, true}) {
    const QImage img = cuboCortado(girado);
    d.mapaDeBits(img, encajar(C(girado ? 3000 : 500, 1540, 2300, 2250), img.size()), 24);
  }
}

// An anamorphic cube: a cube standing on the page, cast onto the page from an eye just off its
// lower left corner and a little above it, as a lamp there would cast its shadow. Each face the
// eye sees is painted where its rays meet the page: the base stays, the top stretches far away
// to the upper right. From the eye, the drawing is the cube.
void anamorfosis79(Diapositiva& d) {
  const QSize s(1080, 500);
  // The scene in page units, the eye above the origin; y runs up the page.
  const double alto = 0.22;  // the eye's height
  // The cube turned to show the eye one corner; its base a square round (cx, cy).
  const double c = 0.15, cx = 0.42, cy = 0.1, g = std::atan2(cy, cx);
  const QPointF u(std::cos(g), std::sin(g)), v(-u.y(), u.x()), o(cx, cy);
  const double r = c / std::sqrt(2.0);
  const QPointF cerca = o - u * r, izquierda = o + v * r, derecha = o - v * r, lejos = o + u * r;
  auto arriba = [&](QPointF p) {
    const double k = alto / (alto - c);
    return p * k;
  };
  // The three faces the eye sees: the two beside the near corner and the top.
  const QPolygonF caras[3] = {
      QPolygonF({izquierda, cerca, arriba(cerca), arriba(izquierda)}),
      QPolygonF({cerca, derecha, arriba(derecha), arriba(cerca)}),
      QPolygonF({arriba(cerca), arriba(derecha), arriba(lejos), arriba(izquierda)})};
  QRectF marco(QPointF(0, 0), QSizeF(0.001, 0.001));
  for (const QPolygonF& p : caras) marco |= p.boundingRect();
  // The eye sits a little off the bitmap's lower left corner.
  const double m = 24, k = std::min((s.width() - 2 * m) / marco.right(),
                                    (s.height() - 2 * m) / marco.bottom());
  QTransform t;
  t.translate(m, s.height() - m);
  t.scale(k, -k);
  QImage img = lienzo(s.width(), s.height());
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing, false);
  q.setTransform(t);
  const QBrush tonos[3] = {QBrush(Qt::black, Qt::Dense5Pattern), QBrush(Qt::black),
                           QBrush(Qt::white)};
  for (int i = 0; i < 3; ++i) {
    q.setPen(QPen(Qt::black, 3 / k, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    q.setBrush(tonos[i]);
    q.setBrushOrigin(0, 0);
    q.drawPolygon(caras[i]);
  }
  q.end();
  d.mapaDeBits(img, encajar(C(250, 1420, 5300, 2540), s), 1);
}

}  // namespace

std::vector<Figura> figurasCubosImposibles() {
  return {{40, cuaderno40}, {42, cubos42},    {57, cubos57},  {58, caja58},    {59, mesa59},
          {60, marco60},    {62, escalera62}, {63, cuatro63}, {76, alambre76}, {79, anamorfosis79}};
}

}  // namespace quim::libro

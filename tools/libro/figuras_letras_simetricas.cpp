// Lettering of the ambigram section built so that its symmetry is exact: "hoy" and "un" (page
// 93), "ella" and "esa" (98), "ana", "ala" and "anilina" (100), the poison bottle (101) and
// the ambigram how-to (102). A letter that must turn into another is drawn once and placed again
// turned; a mirror word is built from strokes that are their own mirror images.
#include <QPainter>
#include <QPainterPath>

#include "barras.h"
#include "casa.h"
#include "figuras.h"
#include "geometria.h"
#include "pintura.h"

namespace quim::libro {

namespace {

// A word laid out from glyph shapes: each entry a shape and whether it is placed turned half
// round about its own centre.
QPainterPath palabra(const std::vector<std::pair<QPainterPath, bool>>& letras, double espacio) {
  QPainterPath p;
  double x = 0;
  for (const auto& [g, girada] : letras) {
    const QRectF b = g.boundingRect();
    QTransform t;
    t.translate(x - b.left(), 0);
    if (girada) {
      t.translate(b.center().x(), b.center().y());
      t.rotate(180);
      t.translate(-b.center().x(), -b.center().y());
    }
    p.addPath(t.map(g));
    x += b.width() + espacio;
  }
  return p;
}

QPainterPath glifo(const QString& c, int px) {
  QPainterPath p;
  p.addText(0, 0, letraDePintor(px, true, true), c);
  return p;
}

void pinta(QImage& img, const QPainterPath& p, QPointF centro, QColor color, double escala = 1) {
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  q.setPen(Qt::NoPen);
  q.setBrush(color);
  const QRectF b = p.boundingRect();
  QTransform t;
  t.translate(centro.x(), centro.y());
  t.scale(escala, escala);
  t.translate(-b.center().x(), -b.center().y());
  q.drawPath(t.map(p));
}

// Mirror lettering: a round a with two little feet, an arched n, an upright l and a dotted i.
QPainterPath letraEspejo(char c) {
  QPainterPath p;
  QPainterPathStroker st;
  st.setWidth(12);
  st.setCapStyle(Qt::RoundCap);
  QPainterPath trazo;
  switch (c) {
    case 'a':
      trazo.addEllipse(QPointF(30, 50), 26, 28);
      trazo.moveTo(12, 74);
      trazo.lineTo(6, 86);
      trazo.moveTo(48, 74);
      trazo.lineTo(54, 86);
      break;
    case 'n':
      trazo.moveTo(6, 86);
      trazo.lineTo(6, 46);
      trazo.cubicTo(6, 10, 54, 10, 54, 46);
      trazo.lineTo(54, 86);
      break;
    case 'l':
      trazo.moveTo(10, 0);
      trazo.lineTo(10, 86);
      break;
    case 'i':
      trazo.moveTo(10, 30);
      trazo.lineTo(10, 86);
      trazo.addEllipse(QPointF(10, 10), 3, 3);
      break;
  }
  p.addPath(st.createStroke(trazo));
  p.setFillRule(Qt::WindingFill);
  return p;
}

void hoy93(Diapositiva& d) {
  // The h's long stem, turned round, is the tail of the y.
  const QPainterPath h = glifo("h", 150), o = glifo("o", 150);
  QImage img = lienzo(420, 260);
  pinta(img, palabra({{h, false}, {o, false}, {h, true}}, 8), QPointF(210, 130),
        QColor(30, 40, 140));
  d.mapaDeBits(img, C(1300, 1560, 3200, 1900), 24);
  // "un" at text size: the u is the n turned round.
  QImage un = lienzo(88, 29);
  const QPainterPath n = glifo("n", 40);
  pinta(un, palabra({{n, true}, {n, false}}, 3), QPointF(44, 15), Qt::black, 0.6);
  d.mapaDeBits(un, C(2650, 3700, 470, 150), 8);
}

void ella98(Diapositiva& d) {
  // The a is the e turned round, the l's and the s read the same turned.
  const QPainterPath e = glifo("e", 110), l = glifo("l", 110), s = glifo("s", 110);
  QImage img = lienzo(560, 320);
  const QPainterPath ella = palabra({{e, false}, {l, false}, {l, false}, {e, true}}, 6);
  const QPainterPath esa = palabra({{e, false}, {s, false}, {e, true}}, 6);
  pinta(img, ella, QPointF(150, 90), QColor(30, 40, 140));
  pinta(img, esa, QPointF(420, 90), QColor(30, 40, 140));
  // Pale copies turned half round, below.
  QPainterPath ellaG = QTransform().rotate(180).map(ella), esaG = QTransform().rotate(180).map(esa);
  pinta(img, ellaG, QPointF(150, 240), QColor(190, 200, 230));
  pinta(img, esaG, QPointF(420, 240), QColor(190, 200, 230));
  d.mapaDeBits(img, C(700, 1560, 4400, 2450), 24);
}

void espejo100(Diapositiva& d) {
  QImage img = lienzo(600, 320);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  const char* palabras[3] = {"ana", "ala", "anilina"};
  const double ys[3] = {70, 170, 270};
  for (int k = 0; k < 3; ++k) {
    std::vector<std::pair<QPainterPath, bool>> v;
    for (const char* c = palabras[k]; *c; ++c) v.push_back({letraEspejo(*c), false});
    QPainterPath p = palabra(v, 12);
    const QRectF b = p.boundingRect();
    p = QTransform::fromTranslate(300 - b.center().x(), ys[k] - b.center().y()).map(p);
    q.setPen(Qt::NoPen);
    q.setBrush(QColor(30, 40, 140));
    q.drawPath(p);
    q.setPen(QPen(QColor(200, 30, 30), 3, Qt::DashLine));
    q.drawLine(QPointF(300, ys[k] - 58), QPointF(300, ys[k] + 58));
  }
  q.end();
  d.mapaDeBits(img, C(700, 1600, 4400, 2450), 24);
}

void frasco101(Diapositiva& d) {
  QImage img = lienzo(300, 320);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  q.setPen(QPen(QColor(30, 60, 40), 3));
  q.setBrush(QColor(60, 130, 90));
  QPainterPath frasco;
  frasco.addRoundedRect(QRectF(60, 100, 180, 200), 30, 30);
  frasco.addRect(QRectF(115, 40, 70, 70));
  q.drawPath(frasco.simplified());
  q.setBrush(QColor(120, 80, 40));
  q.drawRect(QRectF(108, 18, 84, 30));
  // The label: "letal" with its t as a cross; the whole reads the same turned round.
  q.setBrush(QColor(250, 245, 225));
  q.drawRect(QRectF(80, 150, 140, 90));
  q.setPen(Qt::NoPen);
  q.setBrush(QColor(150, 20, 20));
  const QPainterPath l = rotulo("le", letraDePintor(46, true, true), QPointF(122, 196));
  q.drawPath(l);
  q.drawPath(QTransform(-1, 0, 0, -1, 300, 392).map(l));
  q.drawRect(QRectF(146, 172, 8, 48));
  q.drawRect(QRectF(136, 192, 28, 8));
  q.end();
  d.mapaDeBits(img, C(1900, 1600, 2200, 2450), 24);
}

void leal102(Diapositiva& d) {
  QImage img = lienzo(600, 180);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  const QFont f = letraDePintor(40, false, true);
  for (int i = 0; i < 4; ++i) {
    const QRectF r(8 + i * 148, 8, 136, 164);
    q.setPen(QPen(QColor(120, 120, 120), 2));
    q.setBrush(QColor(250, 250, 245));
    q.drawRect(r);
    q.setPen(Qt::NoPen);
    q.setBrush(QColor(30, 30, 30));
    q.drawPath(rotulo(QString::number(i + 1), letraDePintor(18), r.topLeft() + QPointF(14, 16)));
    q.setBrush(QColor(30, 40, 140));
    const QPointF c = r.center();
    if (i < 2) {
      q.drawPath(rotulo("leal", f, c + QPointF(0, -30)));
      q.drawPath(rotulo("leal", f, c + QPointF(0, 34), 180));
    }
    if (i == 1) {
      q.setPen(QPen(QColor(220, 60, 40), 2, Qt::DashLine));
      for (int k = 0; k < 4; ++k)
        q.drawLine(c + QPointF(-36 + k * 24, -14), c + QPointF(-36 + k * 24, 18));
      q.setPen(Qt::NoPen);
    }
    if (i >= 2) {
      const QPainterPath p = rotulo("leal", f, c);
      q.drawPath(p);
      if (i == 3) q.drawPath(QTransform(-1, 0, 0, -1, 2 * c.x(), 2 * c.y()).map(p));
    }
  }
  q.end();
  d.mapaDeBits(img, C(250, 2150, 5300, 1600), 24);
}

}  // namespace

std::vector<Figura> figurasLetrasSimetricas() {
  return {{93, hoy93}, {98, ella98}, {100, espejo100}, {101, frasco101}, {102, leal102}};
}

}  // namespace quim::libro

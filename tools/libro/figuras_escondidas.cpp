// Figures of the second section: Napoleon between the willows (page 14) and the random-dot
// autostereogram with its hidden star (page 23).
#include <QPainter>
#include <QPainterPath>

#include "azar.h"
#include "casa.h"
#include "figuras.h"
#include "geometria.h"

namespace quim::libro {

namespace {

// The outline of a standing man in a cocked hat, hands behind his back, in a w x h field.
QPainterPath napoleon(double cx, double top, double k) {
  QPainterPath p;
  p.setFillRule(Qt::WindingFill);
  auto X = [&](double x) { return cx + x * k; };
  auto Y = [&](double y) { return top + y * k; };
  // Bicorne, worn sideways.
  p.moveTo(X(-16), Y(12));
  p.cubicTo(X(-10), Y(-2), X(10), Y(-2), X(16), Y(12));
  p.cubicTo(X(6), Y(9), X(-6), Y(9), X(-16), Y(12));
  p.addEllipse(QPointF(X(0), Y(18)), 6 * k, 8 * k);  // head
  // Coat: shoulders, body and tails.
  QPainterPath c;
  c.moveTo(X(-4), Y(24));
  c.lineTo(X(-13), Y(31));
  c.lineTo(X(-15), Y(62));
  c.lineTo(X(-12), Y(80));
  c.lineTo(X(12), Y(80));
  c.lineTo(X(15), Y(62));
  c.lineTo(X(13), Y(31));
  c.lineTo(X(4), Y(24));
  c.closeSubpath();
  p.addPath(c);
  // Legs and boots.
  p.addRect(QRectF(X(-9), Y(78), 7 * k, 36 * k));
  p.addRect(QRectF(X(2), Y(78), 7 * k, 36 * k));
  p.addRect(QRectF(X(-11), Y(112), 10 * k, 4 * k));
  p.addRect(QRectF(X(1), Y(112), 10 * k, 4 * k));
  return p;
}

QImage tumba() {
  QImage img(195, 235, QImage::Format_RGB32);
  const QColor cielo(236, 232, 214), hoja(46, 84, 52), hojaClara(78, 122, 70), tronco(86, 64, 44);
  img.fill(cielo);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  q.setPen(Qt::NoPen);
  // Two weeping willows whose inner edges meet in the middle.
  Azar a(14);
  for (int lado : {-1, 1}) {
    const double cx = 97 + lado * 56;
    q.setBrush(hoja);
    q.drawEllipse(QPointF(cx, 92), 78, 92);
    q.setBrush(hojaClara);
    for (int i = 0; i < 60; ++i) {
      const double x = cx + a.entre(-70, 70), y = 30 + a.entre(0, 140);
      q.drawEllipse(QPointF(x, y), 3, 9);
    }
    q.setBrush(tronco);
    q.drawRect(QRectF(cx - 7 - lado * 16, 150, 14, 52));
  }
  // The gap between the trees is the emperor: cut his outline out of the leaves.
  q.setBrush(cielo);
  q.drawPath(napoleon(97, 44, 1.32));
  // Ground, the grave and its railing.
  q.setBrush(QColor(150, 140, 110));
  q.drawRect(QRectF(0, 200, 195, 35));
  q.setBrush(QColor(190, 188, 180));
  q.drawRect(QRectF(55, 202, 85, 18));
  q.setBrush(QColor(120, 118, 112));
  q.drawRect(QRectF(55, 218, 85, 5));
  q.setPen(QPen(QColor(40, 40, 40), 1.2));
  for (int x = 46; x <= 150; x += 8) q.drawLine(QPointF(x, 196), QPointF(x, 226));
  q.drawLine(QPointF(46, 198), QPointF(150, 198));
  return img;
}

void pagina14(Diapositiva& d) {
  d.imagenAnidada(tumba());
}

// Page 23: the depth of a five-pointed star, 0 on the ground and 1 on the star.
QImage mapaEstrella(int w, int h) {
  QImage m(w, h, QImage::Format_RGB32);
  m.fill(Qt::black);
  QPainter q(&m);
  q.setRenderHint(QPainter::Antialiasing);
  QPolygonF estrella;
  const double r = 0.42 * h;
  for (int i = 0; i < 10; ++i) {
    const double a = -kPi / 2 + i * kPi / 5, rr = i % 2 ? r * 0.42 : r;
    estrella << QPointF(w / 2.0 + rr * std::cos(a), h * 0.53 + rr * std::sin(a));
  }
  q.setPen(Qt::NoPen);
  q.setBrush(Qt::white);
  q.drawPolygon(estrella);
  return m;
}

QImage estereograma() {
  const int w = 880, h = 560, banda = 44, periodo = 96, relieve = 16;
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(Qt::white);
  const QImage prof = mapaEstrella(w, h - banda);
  Azar a(23);
  std::vector<QRgb> fila(w);
  for (int y = banda; y < h; ++y) {
    const QRgb* p = reinterpret_cast<const QRgb*>(prof.constScanLine(y - banda));
    for (int x = 0; x < w; ++x) {
      // Each pixel repeats the one a period to its left; nearer parts repeat sooner.
      const int sep = periodo - static_cast<int>(std::lround(relieve * qRed(p[x]) / 255.0));
      if (x < sep) {
        const int t = a.entre(0, 5);
        const QRgb tonos[6] = {qRgb(255, 80, 40), qRgb(250, 200, 40),  qRgb(40, 110, 220),
                               qRgb(30, 160, 90), qRgb(250, 250, 240), qRgb(20, 30, 60)};
        fila[x] = tonos[t];
      } else {
        fila[x] = fila[x - sep];
      }
    }
    std::copy(fila.begin(), fila.end(), reinterpret_cast<QRgb*>(img.scanLine(y)));
  }
  // The two guide dots, one period apart, above the pattern.
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  q.setPen(Qt::NoPen);
  q.setBrush(Qt::black);
  q.drawEllipse(QPointF(w / 2.0 - periodo / 2.0, banda / 2.0), 9, 9);
  q.drawEllipse(QPointF(w / 2.0 + periodo / 2.0, banda / 2.0), 9, 9);
  return img;
}

void pagina23(Diapositiva& d) {
  d.mapaDeBits(estereograma(), C(1460, 1800, 4140, 2520), 24);
  // The solution: the depth map, small, at the upper right.
  const QImage m = mapaEstrella(240, 176);
  QImage gris = m.convertToFormat(QImage::Format_RGB32);
  d.mapaDeBits(gris, C(4600, 640, 960, 704), 8);
}

}  // namespace

std::vector<Figura> figurasEscondidas() {
  return {{14, pagina14}, {23, pagina23}};
}

}  // namespace quim::libro

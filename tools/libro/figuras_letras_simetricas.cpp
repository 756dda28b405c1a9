// Lettering of the ambigram section built so that its symmetry is exact: "hoy" and "un" (page
// 93), "ella" and "esa" (98), "ana", "ala" and "anilina" (100), the poison bottle (101) and
// the ambigram how-to (102). A letter that must turn into another is drawn once and placed again
// turned about the middle of its x-height; a mirror word is built from strokes that are their
// own mirror images.
#include <QPainter>
#include <QPainterPath>

#include "casa.h"
#include "figuras.h"
#include "letras.h"
#include "pintura.h"

namespace quim::libro {

namespace {

const QColor kTinta(30, 40, 140), kPalida(185, 195, 230);

void hoy93(Diapositiva& d) {
  // The h's long stem, flicked at its top, turned round is the tail of the y.
  const double xh = 110;
  QImage img = lienzo(480, 300);
  pintaPalabra(img, palabraDeTrazo("ho^h", xh, 0.32), xh, QPointF(240, 150), kTinta);
  d.mapaDeBits(img, cajaDeImagen(img, C(1500, 1560, 2800, 1950)), 24);
  // "un" at text size: the u is the n turned round.
  QImage un = lienzo(88, 29);
  pintaPalabra(un, palabraDeTrazo("^nn", 12, 0.3, 0.2), 12, QPointF(44, 15), Qt::black);
  d.mapaDeBits(un, C(2650, 3700, 470, 150), 8);
}

void ella98(Diapositiva& d) {
  // The a is the e turned round; the l's reach as far below the x-height's middle as above it,
  // and the s turns into itself.
  const double xh = 62;
  QImage img = lienzo(560, 300);
  const QPainterPath ella = palabraDeTrazo("ell^e", xh, 0.3), esa = palabraDeTrazo("es^e", xh, 0.3);
  pintaPalabra(img, ella, xh, QPointF(150, 84), kTinta);
  pintaPalabra(img, esa, xh, QPointF(420, 84), kTinta);
  // Pale copies turned half round, below.
  const QTransform media = QTransform().rotate(180);
  pintaPalabra(img, media.map(ella), -xh, QPointF(150, 226), kPalida);
  pintaPalabra(img, media.map(esa), -xh, QPointF(420, 226), kPalida);
  d.mapaDeBits(img, cajaDeImagen(img, C(700, 1800, 4400, 2250)), 24);
}

// "ana", "ala" and "anilina" stacked on one dotted mirror line. The line passes behind the
// letters with a white margin round them, so it hides no stroke and the l stays whole.
void espejo100(Diapositiva& d) {
  const int ancho = 600, alto = 420;
  QImage img = lienzo(ancho, alto);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  // 'm' is the arched n, '|' the l standing on the baseline.
  const double xh = 54;
  std::vector<QPainterPath> palabras;
  double tinta = 0;
  for (const char* p : {"ama", "a|a", "ami|ima"}) {
    palabras.push_back(palabraDeTrazo(p, xh, 0.24, 0.2));
    tinta += palabras.back().boundingRect().height();
  }
  // Rows with equal gaps between them, and as much room again above and below.
  const double hueco = (alto - tinta) / 4;
  QPainterPath todas;
  double y = hueco;
  for (const QPainterPath& p : palabras) {
    const QRectF b = p.boundingRect();
    todas.addPath(p.translated(ancho / 2.0 - b.center().x(), y - b.top()));
    y += b.height() + hueco;
  }
  QPainterPathStroker margen;
  margen.setWidth(9);
  const QPainterPath reservado = todas.united(margen.createStroke(todas));
  q.setPen(Qt::NoPen);
  q.setBrush(QColor(200, 30, 30));
  const double radio = 3.6, paso = 12;
  for (double yp = paso / 2; yp < alto; yp += paso) {
    const QRectF punto(ancho / 2.0 - radio, yp - radio, 2 * radio, 2 * radio);
    if (!reservado.intersects(punto)) q.drawEllipse(punto);
  }
  q.setBrush(kTinta);
  q.drawPath(todas);
  q.end();
  d.mapaDeBits(img, cajaDeImagen(img, C(700, 1600, 4400, 2450)), 24);
}

// The bottle, and beside it the same bottle turned upside down: its label still says "letal".
QImage frasco() {
  QImage img = lienzo(400, 420);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  q.setPen(QPen(QColor(30, 60, 40), 3));
  q.setBrush(QColor(60, 130, 90));
  QPainterPath cuerpo;
  cuerpo.addRoundedRect(QRectF(60, 130, 280, 270), 40, 40);
  cuerpo.addRect(QRectF(160, 50, 80, 100));
  q.drawPath(unir(cuerpo));
  q.setBrush(QColor(120, 80, 40));
  q.drawRoundedRect(QRectF(150, 20, 100, 40), 6, 6);
  // The label, and on it "letal": its t a cross, the a the e turned, the l's as long below the
  // middle of the x-height as above it. Turned half round, the label reads the same.
  q.setBrush(QColor(250, 245, 225));
  q.drawRect(QRectF(84, 186, 232, 158));
  pintaPalabra(q, palabraDeTrazo("let^el", 42, 0.4, 0.2), 42, QPointF(200, 265),
               QColor(150, 20, 20));
  return img;
}

void frasco101(Diapositiva& d) {
  const QImage uno = frasco();
  QImage img = lienzo(840, 420);
  QPainter q(&img);
  q.drawImage(0, 0, uno);
  q.drawImage(440, 0, uno.transformed(QTransform().rotate(180)));
  q.end();
  d.mapaDeBits(img, cajaDeImagen(img, C(500, 1560, 4900, 2640)), 24);
}

// The how-to in four panels, one per step: the word over its turned copy; the letters paired
// with the ones below them; a stroke for each pair; the finished word.
void leal102(Diapositiva& d) {
  QImage img = lienzo(800, 240);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  const QFont f = letraDePintor(44, false, false);
  const double xh = alturaXDe(f);
  const Glifo fl = glifoDeFuente('l', f), fe = glifoDeFuente('e', f), fa = glifoDeFuente('a', f);
  const double paso = 40;          // the columns of the pairs
  const double grande = 1.5 * xh;  // the x-height of the drawn ambigram
  // A word in the font, one letter a column, centred on c at its x-height middle.
  auto columnas = [&](const std::vector<LetraDePalabra>& v, QPointF c, QColor color) {
    q.setPen(Qt::NoPen);
    q.setBrush(color);
    for (size_t i = 0; i < v.size(); ++i) {
      const double x = c.x() + (i - (v.size() - 1) / 2.0) * paso - v[i].glifo.avance / 2;
      const QPainterPath g = v[i].girada
                                 ? girarSobreAlturaX(v[i].glifo.forma, v[i].glifo.avance, xh)
                                 : v[i].glifo.forma;
      q.drawPath(g.translated(x, c.y() + xh / 2));
    }
  };
  const std::vector<LetraDePalabra> leal = {{fl}, {fe}, {fa}, {fl}};
  const std::vector<LetraDePalabra> girada = {{fl, true}, {fa, true}, {fe, true}, {fl, true}};
  for (int i = 0; i < 4; ++i) {
    const QRectF r(6 + i * 198, 6, 186, 228);
    q.setPen(QPen(QColor(120, 120, 120), 2));
    q.setBrush(QColor(250, 250, 245));
    q.drawRect(r);
    q.setPen(Qt::NoPen);
    q.setBrush(QColor(30, 30, 30));
    q.drawPath(rotulo(QString::number(i + 1), letraDePintor(22), r.topLeft() + QPointF(18, 20)));
    const QPointF c = r.center() + QPointF(0, 8);
    if (i < 2) {
      columnas(leal, c + QPointF(0, -46), kTinta);
      columnas(girada, c + QPointF(0, 46), QColor(200, 60, 40));
    }
    if (i == 1) {
      q.setPen(QPen(QColor(120, 120, 120), 2, Qt::DashLine));
      q.setBrush(Qt::NoBrush);
      for (int k = 0; k < 4; ++k)
        q.drawRoundedRect(QRectF(c.x() + (k - 1.5) * paso - 17, c.y() - 92, 34, 184), 8, 8);
    }
    if (i == 2) {
      // Each pair drawn over, pale, with the stroke that serves both.
      // The stroke found for each pair, with the pair under it.
      const Glifo l = letraDeTrazo('l', grande, 0.17), e = letraDeTrazo('e', grande, 0.17);
      for (int k = 0; k < 2; ++k) {
        const QPointF m(c.x() + (k ? 30 : -46), c.y() - 16);
        pintaPalabra(q, (k ? e : l).forma, grande, m, kTinta);
        q.setBrush(QColor(80, 80, 80));
        q.drawPath(rotulo(k ? "e, a" : "l, l", letraDePintor(20, false), m + QPointF(0, 80)));
      }
    }
    if (i == 3) pintaPalabra(q, palabraDeTrazo("le^el", grande, 0.32), grande, c, kTinta);
  }
  q.end();
  d.mapaDeBits(img, cajaDeImagen(img, C(250, 2150, 5300, 1800)), 24);
}

}  // namespace

std::vector<Figura> figurasLetrasSimetricas() {
  return {{93, hoy93}, {98, ella98}, {100, espejo100}, {101, frasco101}, {102, leal102}};
}

}  // namespace quim::libro

// The image surface's fills and strokes, drawn into small images and checked pixel by pixel.
#include <QTest>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "superficie_imagen.h"

using namespace quim;

namespace {

const QRgb kFondo = qRgb(200, 200, 200);
const QRgb kTinta = qRgb(10, 20, 30);

QImage lienzo(int ancho = 40, int alto = 40) {
  QImage im(ancho, alto, QImage::Format_RGB32);
  im.fill(kFondo);
  return im;
}

bool pintado(const QImage& im, int x, int y) {
  return im.pixel(x, y) == (0xFF000000u | kTinta);
}

int pintados(const QImage& im) {
  int n = 0;
  for (int y = 0; y < im.height(); ++y) {
    for (int x = 0; x < im.width(); ++x) n += pintado(im, x, y);
  }
  return n;
}

// The painted pixels' bounding rectangle.
QRect extension(const QImage& im) {
  QRect r;
  for (int y = 0; y < im.height(); ++y) {
    for (int x = 0; x < im.width(); ++x) {
      if (pintado(im, x, y)) r |= QRect(x, y, 1, 1);
    }
  }
  return r;
}

}  // namespace

class TestFormasSuperficie : public QObject {
  Q_OBJECT

 private slots:
  // Left and top edges in, right and bottom edges out, at whole and at half pixels.
  void reglaDeLaCaja_data() {
    QTest::addColumn<QRectF>("caja");
    QTest::addColumn<QRect>("pixeles");
    QTest::newRow("enteros") << QRectF(QPointF(3, 4), QPointF(10, 12)) << QRect(3, 4, 7, 8);
    QTest::newRow("medios") << QRectF(QPointF(3.5, 4.5), QPointF(10.5, 12.5)) << QRect(3, 4, 7, 8);
    QTest::newRow("casi medios") << QRectF(QPointF(3.51, 4.49), QPointF(10.49, 12.51))
                                 << QRect(4, 4, 6, 9);
    QTest::newRow("al revés") << QRectF(QPointF(10, 12), QPointF(3, 4)) << QRect(3, 4, 7, 8);
    QTest::newRow("sin centro") << QRectF(QPointF(3.6, 4), QPointF(4.4, 12)) << QRect();
  }
  void reglaDeLaCaja() {
    QFETCH(QRectF, caja);
    QFETCH(QRect, pixeles);
    // The rectangle, the ellipse's box and a polygon of the same corners obey the same rule.
    QImage im = lienzo();
    SuperficieImagen(im, im.rect()).rellenarRectangulo(caja, kTinta);
    QCOMPARE(extension(im), pixeles);
    QCOMPARE(pintados(im), pixeles.width() * pixeles.height());

    QImage poli = lienzo();
    const Poligono p = {caja.topLeft(), caja.topRight(), caja.bottomRight(), caja.bottomLeft()};
    SuperficieImagen(poli, poli.rect()).rellenarPoligonos({&p, 1}, ALTERNATE, kTinta);
    QCOMPARE(poli, im);

    QImage elipse = lienzo();
    SuperficieImagen(elipse, elipse.rect()).rellenarElipse(caja, kTinta);
    QVERIFY(pixeles.contains(extension(elipse)) || pixeles.isEmpty());
  }

  // Polygons that share an edge share it exactly: no pixel left out, none painted twice.
  void aristaCompartida() {
    QImage im = lienzo();
    SuperficieImagen s(im, im.rect());
    const Poligono a = {{2.3, 2.7}, {30.6, 5.1}, {11.2, 33.9}};
    const Poligono b = {{30.6, 5.1}, {37.4, 36.2}, {11.2, 33.9}};
    s.rellenarPoligonos({&a, 1}, ALTERNATE, kTinta);
    const int soloA = pintados(im);
    QImage soloB = lienzo();
    SuperficieImagen(soloB, soloB.rect()).rellenarPoligonos({&b, 1}, ALTERNATE, kTinta);
    s.rellenarPoligonos({&b, 1}, ALTERNATE, kTinta);
    QCOMPARE(pintados(im), soloA + pintados(soloB));
    QImage juntos = lienzo();
    const Poligono cuadro = {{2.3, 2.7}, {30.6, 5.1}, {37.4, 36.2}, {11.2, 33.9}};
    SuperficieImagen(juntos, juntos.rect()).rellenarPoligonos({&cuadro, 1}, ALTERNATE, kTinta);
    QCOMPARE(im, juntos);
  }

  // Nothing is drawn outside the clip, however far the shape reaches.
  void recorte() {
    QImage im = lienzo();
    const QRect clip(10, 12, 9, 7);
    SuperficieImagen s(im, clip);
    const Poligono enorme = {{-1e9, -1e9}, {1e9, -5e8}, {3e8, 1e9}};
    s.rellenarPoligonos({&enorme, 1}, WINDING, kTinta);
    s.rellenarElipse(QRectF(-1e7, -1e7, 2e7, 2e7), kTinta);
    const QPointF linea[] = {{-1e9, 15}, {1e9, 15.2}};
    s.trazar(linea, false, 5e6, kTinta);
    s.trazarElipse(QRectF(-100, -100, 300, 300), 40, kTinta);
    QCOMPARE(extension(im), clip);
    QCOMPARE(pintados(im), clip.width() * clip.height());
  }

  // A stroke is `ancho` pixels across, and never less than one.
  void anchoDelTrazo_data() {
    QTest::addColumn<double>("ancho");
    QTest::addColumn<int>("filas");
    QTest::newRow("0,1") << 0.1 << 1;
    QTest::newRow("1") << 1.0 << 1;
    QTest::newRow("3") << 3.0 << 3;
    QTest::newRow("6") << 6.0 << 6;
  }
  void anchoDelTrazo() {
    QFETCH(double, ancho);
    QFETCH(int, filas);
    QImage im = lienzo();
    const QPointF linea[] = {{8, 20.2}, {30, 20.2}};
    SuperficieImagen(im, im.rect()).trazar(linea, false, ancho, kTinta);
    int alto = 0;
    for (int y = 0; y < im.height(); ++y) alto += pintado(im, 19, y);
    QCOMPARE(alto, filas);
    // Round ends reach half the width past the end points, on the line's axis.
    QVERIFY(extension(im).left() <= 8 - std::floor(ancho / 2));
  }

  // A thin ring stays closed all the way round, a pixel wide, with nothing inside.
  void anilloFino() {
    QImage im = lienzo(100, 100);
    SuperficieImagen s(im, im.rect());
    const QRectF caja(10.3, 12.1, 77.4, 71.2);
    s.trazarElipse(caja, 0.6, kTinta);
    QVERIFY(!pintado(im, 49, 48));
    const QPointF c = caja.center();
    for (int grado = 0; grado < 360; ++grado) {
      const double t = grado * std::numbers::pi / 180;
      // Each ray from the centre meets the ring.
      bool toca = false;
      for (double r = 0.8; r < 1.2 && !toca; r += 0.002) {
        const int x = int(c.x() + r * caja.width() / 2 * std::cos(t));
        const int y = int(c.y() + r * caja.height() / 2 * std::sin(t));
        toca = pintado(im, x, y);
      }
      QVERIFY2(toca, qPrintable(QString("hueco a %1 grados").arg(grado)));
    }
    // About one pixel along its length: no more pixels than the perimeter with some slack.
    QVERIFY(pintados(im) < 2 * std::numbers::pi * 40 * 1.3);
  }

  // Ring and disc agree: a ring drawn over its own disc adds only the outer half of its band,
  // for a circle (drawn from its equation) and an ellipse (drawn as a polygon) alike.
  void anilloSobreDisco_data() {
    QTest::addColumn<QRectF>("caja");
    QTest::newRow("círculo") << QRectF(10, 10, 60, 60);
    QTest::newRow("elipse") << QRectF(10, 10, 60, 40);
  }
  void anilloSobreDisco() {
    QFETCH(QRectF, caja);
    QImage im = lienzo(80, 80);
    SuperficieImagen s(im, im.rect());
    s.rellenarElipse(caja, kTinta);
    const int disco = pintados(im);
    s.trazarElipse(caja, 4, kTinta);
    const double a = caja.width() / 2, b = caja.height() / 2;
    const double fuera = std::numbers::pi * ((a + 2) * (b + 2) - a * b);
    const int banda = pintados(im) - disco;
    QVERIFY2(banda > 0.95 * fuera && banda < 1.05 * fuera, qPrintable(QString::number(banda)));
    const int y = int(caja.center().y());
    QVERIFY(pintado(im, 8, y) && !pintado(im, 7, y));
    QVERIFY(pintado(im, 71, y) && !pintado(im, 72, y));
  }

  // A thick pen that turns back on itself, and a closed path of thick strokes, leave no specks:
  // the pieces of the stroke all turn the same way.
  void trazoSinHuecos() {
    QImage im = lienzo(60, 60);
    SuperficieImagen s(im, im.rect());
    const QPointF zigzag[] = {{10, 10}, {50, 12}, {12, 20}, {48, 22}, {10, 10}};
    s.trazar(zigzag, false, 9, kTinta);
    for (int y = 10; y <= 22; ++y) QVERIFY(pintado(im, 30, y));
    const QPointF triangulo[] = {{10, 50}, {30, 35}, {50, 50}, {10, 50}};
    s.trazar(triangulo, true, 12, kTinta);
    QVERIFY(pintado(im, 30, 45) && pintado(im, 10, 50) && pintado(im, 4, 50));
    QVERIFY(!pintado(im, 3, 50));  // round corner: six pixels out on the line
  }

  // A long wandering path under a pen wider than the image: exactly the pixels whose centres lie
  // within half the width of the path (round ends and joins), as one region, also in parts.
  void trazoAnchoYLargo_data() {
    QTest::addColumn<double>("ancho");
    QTest::addColumn<bool>("cerrado");
    QTest::newRow("fino") << 3.0 << false;
    QTest::newRow("ancho") << 30.0 << false;
    QTest::newRow("más ancho que la imagen") << 150.0 << false;
    QTest::newRow("cerrado") << 30.0 << true;
  }
  void trazoAnchoYLargo() {
    QFETCH(double, ancho);
    QFETCH(bool, cerrado);
    std::vector<QPointF> camino;
    for (int i = 0; i < 1000; ++i) {
      const double t = i * 0.039;
      camino.emplace_back(60 + 70 * std::sin(t * 1.7) * std::cos(t * 0.31),
                          45 + 50 * std::sin(t * 0.93 + 1));
    }
    auto distancia = [&](QPointF q) {
      double menor = 1e300;
      const size_t lados = cerrado ? camino.size() : camino.size() - 1;
      for (size_t i = 0; i < lados; ++i) {
        const QPointF a = camino[i], b = camino[(i + 1) % camino.size()], d = b - a;
        const double l2 = QPointF::dotProduct(d, d);
        const double t = l2 > 0 ? std::clamp(QPointF::dotProduct(q - a, d) / l2, 0.0, 1.0) : 0;
        const QPointF e = q - (a + t * d);
        menor = std::min(menor, std::hypot(e.x(), e.y()));
      }
      return menor;
    };
    QImage entera = lienzo(120, 90);
    SuperficieImagen(entera, entera.rect()).trazar(camino, cerrado, ancho, kTinta);
    int distintos = 0;
    for (int y = 0; y < entera.height(); ++y) {
      for (int x = 0; x < entera.width(); ++x) {
        const double d = distancia(QPointF(x + 0.5, y + 0.5)) - ancho / 2;
        if (std::abs(d) > 1e-9) distintos += pintado(entera, x, y) != (d < 0);
      }
    }
    QCOMPARE(distintos, 0);
    QImage partes = lienzo(120, 90);
    for (const QRect& r : {QRect(0, 0, 70, 40), QRect(70, 0, 50, 40), QRect(0, 40, 120, 50)}) {
      SuperficieImagen(partes, r).trazar(camino, cerrado, ancho, kTinta);
    }
    QCOMPARE(partes, entera);
  }
};

QTEST_GUILESS_MAIN(TestFormasSuperficie)
#include "test_formas_superficie.moc"

// Hiding a shape in a texture: the blotches take the look of the side where they fall and are
// cut at the shape's edge unless they are allowed to cross it; the smooth outline runs through
// every point it is given.
#include <QTest>

#include "camuflaje.h"
#include "curvas.h"

using namespace quim::libro;

namespace {

// Ink (dark pixels) inside and outside a 60 x 60 square in the middle of a 120 x 120 field.
struct Tinta {
  int dentro = 0, fuera = 0;
};

Tinta pintar(double densidadDentro, double densidadFuera, double cruza) {
  QImage img(120, 120, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainterPath cuadro;
  cuadro.addRect(30, 30, 60, 60);
  QPainter q(&img);
  Azar a(7);
  esconder(
      q, QRectF(0, 0, 120, 120), cuadro,
      [&](QPointF, bool dentro) {
        Textura t;
        t.densidad = dentro ? densidadDentro : densidadFuera;
        t.radio = 6;
        t.cruza = cruza;
        return t;
      },
      a, 3000);
  q.end();
  Tinta n;
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 120; ++x)
      if (qGray(img.pixel(x, y)) < 128) {
        // A pixel straddling the edge belongs to neither side.
        const bool en = x >= 31 && x < 89 && y >= 31 && y < 89;
        const bool lejos = x < 29 || x >= 91 || y < 29 || y >= 91;
        n.dentro += en;
        n.fuera += lejos;
      }
  return n;
}

}  // namespace

class PruebaCamuflaje : public QObject {
  Q_OBJECT

 private slots:
  void ladoDeCadaMancha_data() {
    QTest::addColumn<double>("dentro");
    QTest::addColumn<double>("fuera");
    QTest::addColumn<double>("cruza");
    QTest::addColumn<bool>("tintaDentro");
    QTest::addColumn<bool>("tintaFuera");
    QTest::newRow("only outside, cut at the edge") << 0.0 << 1.0 << 0.0 << false << true;
    QTest::newRow("only inside, cut at the edge") << 1.0 << 0.0 << 0.0 << true << false;
    QTest::newRow("outside, crossing the edge") << 0.0 << 1.0 << 1.0 << true << true;
  }
  void ladoDeCadaMancha() {
    QFETCH(double, dentro);
    QFETCH(double, fuera);
    QFETCH(double, cruza);
    QFETCH(bool, tintaDentro);
    QFETCH(bool, tintaFuera);
    const Tinta n = pintar(dentro, fuera, cruza);
    QCOMPARE(n.dentro > 0, tintaDentro);
    QCOMPARE(n.fuera > 0, tintaFuera);
  }

  void curvaPorSusPuntos() {
    const std::vector<QPointF> v = {{0, 0}, {40, 10}, {60, 50}, {20, 70}, {-10, 30}};
    for (bool cerrada : {true, false}) {
      const QPainterPath p = curvaPor(v, cerrada);
      const QPolygonF linea = p.toSubpathPolygons().front();
      for (const QPointF& punto : v) {
        double cerca = 1e9;
        for (const QPointF& x : linea) cerca = std::min(cerca, QLineF(x, punto).length());
        QVERIFY2(cerca < 0.01, qPrintable(QString("(%1, %2)").arg(punto.x()).arg(punto.y())));
      }
    }
  }

  void siluetaCuentaLosVecinos() {
    QPainterPath cuadro;
    cuadro.addRect(30, 30, 60, 60);
    const Silueta s(cuadro, QSize(120, 120));
    QVERIFY(s.dentro({60, 60}));
    QVERIFY(!s.dentro({10, 10}));
    QVERIFY(!s.dentro({-5, 200}));
    QCOMPARE(s.cerca({60, 60}, 10), 8);
    QCOMPARE(s.cerca({10, 60}, 10), 0);
    QCOMPARE(s.cerca({25, 60}, 10), 3);  // beside the left edge: the three points to the right
  }
};

QTEST_MAIN(PruebaCamuflaje)
#include "test_camuflaje.moc"

// The curves the painted faces are made of, and bitmaps placed at their own proportions.
#include <QtTest>
#include <cmath>

#include "caras.h"
#include "casa.h"
#include "pintura.h"

using namespace quim;
using namespace quim::libro;

namespace {

// The distance from p to the nearest piece of the polygons.
double distancia(const std::vector<QPolygonF>& v, QPointF p) {
  double d = 1e9;
  for (const QPolygonF& pol : v)
    for (int i = 0; i + 1 < pol.size(); ++i) {
      const QPointF a = pol[i], b = pol[i + 1], ab = b - a;
      const double l2 = QPointF::dotProduct(ab, ab);
      const double t = l2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / l2, 0.0, 1.0) : 0;
      d = std::min(d, std::hypot((a + ab * t - p).x(), (a + ab * t - p).y()));
    }
  return d;
}

}  // namespace

class TestCaras : public QObject {
  Q_OBJECT

 private slots:
  void curvaPasaPorSusPuntos_data() {
    QTest::addColumn<QPolygonF>("puntos");
    QTest::addColumn<bool>("cerrada");
    QTest::newRow("dos puntos") << QPolygonF(QList<QPointF>{{0, 0}, {100, 40}}) << false;
    QTest::newRow("perfil") << puntosDePerfil({50, 20}, 300) << false;
    QTest::newRow("cerrada") << QPolygonF(QList<QPointF>{{0, 0}, {100, 0}, {120, 80}, {10, 90}})
                             << true;
  }
  void curvaPasaPorSusPuntos() {
    QFETCH(QPolygonF, puntos);
    QFETCH(bool, cerrada);
    const auto v = aplanar(curvaPor(puntos, cerrada), 0.05);
    QCOMPARE(v.size(), size_t(1));
    for (const QPointF& p : puntos)
      QVERIFY2(distancia(v, p) < 0.01, qPrintable(QString::number(p.x())));
    // Closed, it comes back to where it began.
    if (cerrada) QCOMPARE(v[0].first(), v[0].last());
  }

  void aplanarRespetaLaTolerancia_data() {
    QTest::addColumn<double>("tolerancia");
    QTest::newRow("gruesa") << 2.0;
    QTest::newRow("fina") << 0.1;
  }
  void aplanarRespetaLaTolerancia() {
    // A circle of radius 100: every corner on it, every side's middle within the tolerance.
    QFETCH(double, tolerancia);
    QPainterPath c;
    c.addEllipse(QPointF(0, 0), 100, 100);
    const QPolygonF p = aplanar(c, tolerancia).at(0);
    QVERIFY(p.size() > 8);
    for (int i = 0; i + 1 < p.size(); ++i) {
      QVERIFY(std::abs(std::hypot(p[i].x(), p[i].y()) - 100) < 0.2);
      const QPointF m = (p[i] + p[i + 1]) / 2;
      QVERIFY(100 - std::hypot(m.x(), m.y()) <= tolerancia * 1.5);
    }
  }

  void cajaGuardaLasProporciones_data() {
    QTest::addColumn<QSize>("imagen");
    QTest::addColumn<QRect>("dentro");
    QTest::newRow("cuadrada en caja ancha") << QSize(100, 100) << QRect(0, 1500, 5000, 2000);
    QTest::newRow("apaisada en caja alta") << QSize(300, 100) << QRect(300, 1500, 2000, 2500);
    QTest::newRow("alta en caja cuadrada") << QSize(100, 300) << QRect(1000, 1000, 3000, 3000);
  }
  void cajaGuardaLasProporciones() {
    // On the page, 5768 x 4328 units are shown in 592 x 416 pixels.
    QFETCH(QSize, imagen);
    QFETCH(QRect, dentro);
    const Caja k = cajaDeImagen(QImage(imagen, QImage::Format_RGB32),
                                C(dentro.x(), dentro.y(), dentro.width(), dentro.height()));
    const double w = k.ancho * 592.0 / 5768, h = k.alto * 416.0 / 4328;
    QVERIFY(std::abs(w / h - double(imagen.width()) / imagen.height()) < 0.01);
    QVERIFY(k.x >= dentro.x() && k.derecha() <= dentro.right() + 1);
    QVERIFY(k.y >= dentro.y() && k.abajo() <= dentro.bottom() + 1);
    // It touches two opposite sides and is centred between the other two.
    const bool ancho = k.ancho >= dentro.width() - 2, alto = k.alto >= dentro.height() - 2;
    QVERIFY(ancho || alto);
    QVERIFY(std::abs((k.x - dentro.x()) - (dentro.x() + dentro.width() - k.derecha())) <= 1);
    QVERIFY(std::abs((k.y - dentro.y()) - (dentro.y() + dentro.height() - k.abajo())) <= 1);
  }
};

QTEST_MAIN(TestCaras)
#include "test_caras.moc"

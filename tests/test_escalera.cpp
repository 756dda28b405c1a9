// Penrose's endless stair as the book draws it: climbing all the way round, the next step after
// the last lands on the paper exactly on the first, whatever the flights and the view.
#include <QtTest>

#include "escalera_penrose.h"

using namespace quim::libro;

class PruebaEscalera : public QObject {
  Q_OBJECT

 private slots:
  void laVueltaCierraEnElPapel_data() {
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("c");
    QTest::addColumn<double>("ancho");
    QTest::addColumn<double>("alzado");
    QTest::newRow("sixteen steps, as pages 52 and 53 count them") << 6 << 2 << 1.8 << 0.6;
    QTest::newRow("short flights of two, isometric") << 5 << 2 << 2.0 << 0.5;
    QTest::newRow("a single step in the short flights, seen from high") << 4 << 1 << 1.5 << 0.8;
  }

  // Every step rises by the same amount and landings do not; the landing that would follow the
  // last step, level with it, is on the paper where the first landing is.
  void laVueltaCierraEnElPapel() {
    QFETCH(int, a);
    QFETCH(int, c);
    QFETCH(double, ancho);
    QFETCH(double, alzado);
    const EscaleraPenrose e(a, a, c, c, ancho, 20, alzado);
    QCOMPARE(e.pasos(), 2 * (a + c));
    QCOMPARE(e.bloques(), e.pasos() + 4);
    int rellanos = 0;
    for (int n = 1; n < e.bloques(); ++n) {
      const double sube = e.altura(n) - e.altura(n - 1);
      rellanos += e.bloque(n).rellano;
      QCOMPARE(sube, e.bloque(n).rellano ? 0.0 : e.subida());
    }
    QCOMPARE(rellanos, 3);  // and the first block, where the climb starts
    const int k = a - c;
    const QRectF primero = e.bloque(0).planta;
    const QPointF siguiente =
        e.S(primero.center().x() + k, primero.center().y() + k, e.altura(e.bloques() - 1));
    const QPointF inicio = e.enHuella(0);
    QVERIFY2(QLineF(siguiente, inicio).length() < 1e-6, qPrintable(QString("%1,%2 against %3,%4")
                                                                       .arg(siguiente.x())
                                                                       .arg(siguiente.y())
                                                                       .arg(inicio.x())
                                                                       .arg(inicio.y())));
    // And the last step touches that spot: it ends where the continuation begins.
    const QRectF ultimo = e.bloque(e.bloques() - 1).planta;
    QCOMPARE(ultimo.top(), primero.bottom() + k);
  }
};

QTEST_MAIN(PruebaEscalera)
#include "test_escalera.moc"

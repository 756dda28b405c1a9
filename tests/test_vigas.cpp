// The drawing helpers of impossible figures: the beams of impossible polygons and stars, the one
// outline tribar, and bitmaps placed at their own proportions.
#include <QPainterPath>
#include <QtTest>

#include "pintura.h"
#include "tribar.h"
#include "vigas.h"

using namespace quim;
using namespace quim::libro;

namespace {

double area(const QPainterPath& p) {
  double a = 0;
  for (const QPolygonF& pol : p.simplified().toFillPolygons())
    for (int i = 0; i + 1 < pol.size(); ++i)
      a += pol[i].x() * pol[i + 1].y() - pol[i + 1].x() * pol[i].y();
  return std::abs(a) / 2;
}

QPainterPath camino(const std::vector<QPointF>& p) {
  QPainterPath c;
  c.addPolygon(QPolygonF(QList<QPointF>(p.begin(), p.end())));
  c.closeSubpath();
  return c;
}

}  // namespace

class TestVigas : public QObject {
  Q_OBJECT

 private slots:
  void vigas_data() {
    QTest::addColumn<int>("lados");
    QTest::addColumn<int>("salto");
    QTest::newRow("triangulo") << 3 << 1;
    QTest::newRow("cuadrado") << 4 << 1;
    QTest::newRow("pentagono") << 5 << 1;
    QTest::newRow("hexagono") << 6 << 1;
    QTest::newRow("siete") << 7 << 1;
    QTest::newRow("estrella") << 5 << 2;
  }

  void vigas() {
    // Every beam shows two faces in two tones, and every corner turns the arriving beam's outer
    // face into the leaving beam's inner face: round the loop, outside becomes inside.
    QFETCH(int, lados);
    QFETCH(int, salto);
    const auto v = vigasImposibles({.lados = lados, .salto = salto, .ancho = 20});
    QCOMPARE(int(v.size()), 2 * lados);
    std::vector<int> fuera(lados), dentro(lados);
    for (size_t i = 0; i < v.size(); i += 2) {
      QCOMPARE(v[i].viga, v[i + 1].viga);
      fuera[v[i].viga] = v[i].tono;
      dentro[v[i].viga] = v[i + 1].tono;
    }
    for (int k = 0; k < lados; ++k) {
      QVERIFY(fuera[k] != dentro[k]);
      QCOMPARE(dentro[(k + 1) % lados], fuera[k]);
    }
    if (salto != 1) return;
    // A polygon's pieces tile a ring with one hole: no piece covers another, none is missing.
    QPainterPath todo;
    double suma = 0;
    for (const PiezaViga& p : v) {
      suma += area(camino(p.puntos));
      todo = todo.united(camino(p.puntos));
    }
    QVERIFY(std::abs(suma - area(todo)) < 1e-3 * suma);
    QCOMPARE(todo.simplified().toSubpathPolygons().size(), 2);
  }

  void bandas() {
    // Cut into bands, the pieces cover exactly what they covered whole.
    const auto v = vigasImposibles({.lados = 5, .ancho = 20});
    double entero = 0, cortado = 0;
    for (const PiezaViga& p : v) entero += area(camino(p.puntos));
    for (const PiezaViga& p : enBandas(v, 6)) cortado += area(camino(p.puntos));
    QVERIFY(std::abs(entero - cortado) < 1e-3 * entero);
  }

  void tribarra() {
    // Three faces that do not overlap and leave one hole.
    const Tribarra t = libro::tribarra(5);
    QPainterPath todo;
    double suma = 0;
    for (const QPainterPath& c : t.caras) {
      suma += area(c);
      todo = todo.united(c);
    }
    QVERIFY(std::abs(suma - area(todo)) < 1e-3 * suma);
    QCOMPARE(t.contorno().toSubpathPolygons().size(), 2);
    // Every edge lies on a face's border: no hidden edge is drawn.
    for (const QLineF& l : t.aristas) {
      const QPointF m = l.center();
      QVERIFY(todo.contains(m + QPointF(0.01, 0.01)) != todo.contains(m - QPointF(0.01, 0.01)) ||
              std::count_if(t.caras.begin(), t.caras.end(), [&](const QPainterPath& c) {
                return c.contains(m + QPointF(0.01, 0.01)) || c.contains(m - QPointF(0.01, 0.01));
              }) == 2);
    }
  }

  void proporcion_data() {
    QTest::addColumn<QSize>("imagen");
    QTest::addColumn<QRect>("caja");
    QTest::newRow("cuadrada en caja ancha") << QSize(400, 400) << QRect(600, 1700, 4400, 2100);
    QTest::newRow("ancha en caja alta") << QSize(500, 200) << QRect(300, 1500, 1600, 2400);
    QTest::newRow("justa") << QSize(592, 416) << QRect(0, 0, 5768, 4328);
  }

  void proporcion() {
    // Placed in its box, a bitmap keeps its shape on the page and sits in the box's middle.
    QFETCH(QSize, imagen);
    QFETCH(QRect, caja);
    const Caja c{int16_t(caja.x()), int16_t(caja.y()), int16_t(caja.width()),
                 int16_t(caja.height())};
    const Caja r = cajaProporcionada(imagen, c);
    QVERIFY(r.x >= c.x && r.y >= c.y && r.derecha() <= c.derecha() + 1 &&
            r.abajo() <= c.abajo() + 1);
    QVERIFY(r.ancho >= c.ancho - 1 || r.alto >= c.alto - 1);
    QVERIFY(std::abs(r.alto / kPasoY / r.ancho - double(imagen.height()) / imagen.width()) < 0.01);
    QVERIFY(std::abs((r.x + r.ancho / 2.0) - (c.x + c.ancho / 2.0)) <= 1);
    QVERIFY(std::abs((r.y + r.alto / 2.0) - (c.y + c.alto / 2.0)) <= 1);
    // And a painting made for the box fills it at its own shape.
    const QSize s = tamanoParaCaja(c, 300);
    const Caja llena = cajaProporcionada(s, c);
    QVERIFY(std::abs(llena.ancho - c.ancho) <= c.ancho / 200 + 1);
    QVERIFY(std::abs(llena.alto - c.alto) <= c.alto / 200 + 1);
  }
};

QTEST_MAIN(TestVigas)
#include "test_vigas.moc"

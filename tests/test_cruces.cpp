// Over and under: a piece painted again in front inside a crossing's zone, with its halo of
// paper, whatever was painted last; and the same done in depth for boxes seen along a view.
#include <QImage>
#include <QPainter>
#include <QtTest>

#include "cruces.h"
#include "solidos.h"

using namespace quim::libro;

class TestCruces : public QObject {
  Q_OBJECT

 private slots:
  void delanteEnLaZona_data() {
    // A vertical bar (in front) and a horizontal one (behind, but painted last) cross at
    // (50, 50); the zone is a disc of radius 15 about the crossing, the halo 3 px wide.
    QTest::addColumn<QPoint>("punto");
    QTest::addColumn<QColor>("esperado");
    QTest::newRow("the crossing shows the bar in front") << QPoint(50, 50) << QColor(Qt::red);
    QTest::newRow("the bar behind is cut beside it") << QPoint(45, 50) << QColor(Qt::white);
    QTest::newRow("the bar behind goes on past the halo") << QPoint(40, 50) << QColor(Qt::blue);
    QTest::newRow("the bar in front away from the crossing") << QPoint(50, 80) << QColor(Qt::red);
    QTest::newRow("the bar behind away from the crossing") << QPoint(10, 50) << QColor(Qt::blue);
  }

  void delanteEnLaZona() {
    QFETCH(QPoint, punto);
    QFETCH(QColor, esperado);
    QImage img(100, 100, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter q(&img);
    const Pieza delante =
        arista({{50, 0}, {50, 100}}, QPen(Qt::red, 6, Qt::SolidLine, Qt::FlatCap));
    const Pieza detras =
        arista({{0, 50}, {100, 50}}, QPen(Qt::blue, 6, Qt::SolidLine, Qt::FlatCap));
    dibujar(q, delante);
    dibujar(q, detras);
    porDelanteEn(q, delante, zonaCircular({50, 50}, 15), 3, Qt::white);
    q.end();
    QCOMPARE(img.pixelColor(punto), esperado);
  }

  void cajaPreferidaEnSuZona() {
    // Two bars seen square on: one near along x, one far along y. Inside the zone about their
    // crossing the far one is shown; elsewhere the near one hides it.
    const std::vector<Prisma> cajas = {barra({-1, 0, 0}, {1, 0, 0}, 0.2f),
                                       barra({0, -1, 1}, {0, 1, 1}, 0.2f)};
    Vista v;
    v.giro = 0;
    v.inclinacion = 0;
    v.escala = 40;
    v.centro = QPointF(50, 50);
    const QSize s(100, 100);
    auto visto = [&](const std::vector<Delante>& delante, QPoint p) {
      return trazar(cajas, v, s, delante)[size_t(p.y() * s.width() + p.x())].prisma;
    };
    QCOMPARE(visto({}, {50, 50}), 0);
    QCOMPARE(visto({{zonaCircular({50, 50}, 8), {1}}}, {50, 50}), 1);
    QCOMPARE(visto({{zonaCircular({50, 50}, 8), {1}}}, {70, 50}), 0);
    QCOMPARE(visto({{zonaCircular({50, 50}, 8), {1}}}, {50, 70}), 1);
    QCOMPARE(visto({{zonaCircular({50, 50}, 8), {1}}}, {30, 30}), -1);
  }
};

QTEST_MAIN(TestCruces)
#include "test_cruces.moc"

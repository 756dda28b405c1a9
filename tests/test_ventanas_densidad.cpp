// Pictures on a screen of twice the usual density (device pixel ratio 2, as QT_SCALE_FACTOR=2 or
// Xft.dpi 192 give it): the layout stays in logical pixels, the pictures are played at the device
// pixels, so a box shows what the same picture played into a box of twice the size shows; a paint
// of part of a box equals the paint of the whole; the thinnest pen is one device pixel.
#include <QtTest>

#include "cargador.h"
#include "constantes.h"
#include "indice.h"
#include "lienzo.h"
#include "metarchivo_prueba.h"
#include "pintar.h"
#include "test_ventanas_arnes.h"

using namespace quim;
using arnes::entorno;

namespace {

QImage plano(QImage i) {
  i = i.convertToFormat(QImage::Format_RGB32);
  i.setDevicePixelRatio(1);
  return i;
}

// A slide with one horizontal line drawn with a pen far thinner than a pixel.
std::shared_ptr<const Metarchivo> rayaFina() {
  prueba::Metarchivo m;
  m.objetos = 1;
  m.marco(0, 0, 5768, 4328).pluma(PS_SOLID, 1, 0x000000).seleccionar(0);
  m.con(Funcion::META_MOVETO, {2003, 500}).con(Funcion::META_LINETO, {2003, 5000});
  Lectura l = cargarLamina("raya.wmf", m.bytes());
  if (!l) qFatal("%s", l.error->texto().c_str());
  return l.metarchivo;
}

// The ink down one column of device pixels: how much darker than white it is, summed.
int tinta(const QImage& i, int x) {
  int suma = 0;
  for (int y = 0; y < i.height(); ++y) suma += 255 - qGray(i.pixel(x, y));
  return suma;
}

}  // namespace

class TestVentanasDensidad : public QObject {
  Q_OBJECT
  arnes::Arnes a;

 private slots:
  void initTestCase() {
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
    a.preparar();
  }
  void init() { a.reiniciar(); }
  void cleanupTestCase() { a.reiniciar(); }

  void layoutStaysInLogicalPixels() {
    QCOMPARE(rectPixeles(360, 0, 8880, 6240), QRect(24, 0, 592, 416));
  }

  // The page box at ratio 2 shows, pixel for pixel, the same picture played into 1184 x 832.
  void pageBoxEqualsABoxOfTwiceTheSize_data() {
    QTest::addColumn<int>("n");
    QTest::newRow("page 2") << 2;
    QTest::newRow("page 23, bitmaps") << 23;
    QTest::newRow("page 87, window background") << 87;
  }
  void pageBoxEqualsABoxOfTwiceTheSize() {
    QFETCH(int, n);
    entorno().despachar([n] { Show(nombrePagina(n)); });
    ventana* v = entorno().abierta(nombrePagina(n));
    QVERIFY(QTest::qWaitForWindowExposed(v));
    auto* caja = static_cast<PictureBox*>(v->control(QStringLiteral("Picture1")));
    const QColor papel = caja->palette().color(QPalette::Base);
    QImage doble(caja->size() * 2, QImage::Format_RGB32);
    doble.fill(papel);
    const auto m = cargarDeRecursos(entorno(), filaPagina(n).lamina);
    pintarLamina(*m, doble, doble.rect(), doble.rect(), papel);

    const QImage entera = plano(caja->grab().toImage());
    QCOMPARE(entera.size(), doble.size());
    QVERIFY(entera == doble);
    // A paint of part of the box gives there the pixels of the whole.
    const QRect parte(caja->width() / 3, caja->height() / 5, 101, 77);
    const QImage trozo = plano(caja->grab(parte).toImage());
    QVERIFY(trozo == entera.copy(QRect(parte.topLeft() * 2, parte.size() * 2)));
    if (!v->disposicion().Picture.isEmpty()) {
      QCOMPARE(v->imagenFondo().size(), v->size() * 2);
      QCOMPARE(v->imagenFondo().devicePixelRatio(), 2.0);
    }
  }

  // The thinnest pen is one device pixel: at ratio 2 a hairline carries down a column of device
  // pixels the ink that it carries at ratio 1, so on the screen it is half as thick.
  void hairlineIsOneDevicePixel() {
    const auto m = rayaFina();
    const QSize caja(592, 416);
    const QImage uno = lienzo(m.get(), caja, 1, Qt::white);
    const QImage dos = lienzo(m.get(), caja, 2, Qt::white);
    QCOMPARE(dos.size(), caja * 2);
    const int t1 = tinta(uno, 300), t2 = tinta(dos, 600);
    QVERIFY(t1 > 0);
    QVERIFY2(t2 > t1 * 3 / 4 && t2 < t1 * 5 / 4,
             qPrintable(QStringLiteral("%1 %2").arg(t1).arg(t2)));
  }
};

int main(int argc, char** argv) {
  qputenv("QT_SCALE_FACTOR", "2");
  QApplication app(argc, argv);
  TestVentanasDensidad t;
  return QTest::qExec(&t, argc, argv);
}

#include "test_ventanas_densidad.moc"

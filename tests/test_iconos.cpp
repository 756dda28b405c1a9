// The window icon and the hand cursor, read back from the files the build wrote: their format,
// every described pixel and the hot spot, and the same pixels through a third-party reader.
#include <QImageReader>
#include <QtTest>

#include "imagenico.h"

using namespace quim;

namespace {

// Builds the path of a file in the directory named by the QUIM_ASSETS_DIR macro, where the build
// wrote the icon and the cursor.
QString recurso(const char* nombre) {
  return QDir(QUIM_ASSETS_DIR).filePath(nombre);
}

// Reads the whole file, or returns an empty array when it can't be opened, so a missing file fails
// the size check in headers instead of crashing.
QByteArray bytes(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reads a little-endian 16-bit value at offset o. Each byte goes through uint8_t first so a high
// byte can't sign-extend: bytes 0x02 0x00 give 2. It does no bounds check, so the caller must know
// o + 1 is inside the array.
int u16(const QByteArray& b, int o) {
  return uint8_t(b[o]) | uint8_t(b[o + 1]) << 8;
}

const QRgb kRojo = qRgb(255, 0, 0), kAmarillo = qRgb(255, 255, 0), kBlanco = qRgb(255, 255, 255),
           kAzul = qRgb(0, 0, 255);

}  // namespace

class TestIconos : public QObject {
  Q_OBJECT

 private slots:
  // Type, one 32 × 32 image of 16 colours at 4 bits a pixel, and a cursor's hot spot.
  void headers_data() {
    QTest::addColumn<QString>("archivo");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QPoint>("caliente");
    // Icons have no hot spot, so their expected point stays null and is never compared.
    QTest::newRow("icon") << "iconoventana.ico" << 1 << QPoint();
    QTest::newRow("cursor") << "cursormano.cur" << 2 << QPoint(12, 1);
  }
  void headers() {
    QFETCH(QString, archivo);
    QFETCH(int, tipo);
    QFETCH(QPoint, caliente);
    const QByteArray b = bytes(recurso(archivo.toUtf8().constData()));
    // The 6-byte header plus one 16-byte directory entry make 22 bytes, so offsets 2 to 8 below
    // are all inside the data.
    QVERIFY(b.size() > 22);
    // In the ICO layout, offset 2 holds the type (1 icon, 2 cursor), offset 4 the image count,
    // offsets 6 and 7 the width and height, and offset 8 the colour count.
    QCOMPARE(u16(b, 2), tipo);
    QCOMPARE(u16(b, 4), 1);
    QCOMPARE(uint8_t(b[6]), uint8_t(32));
    QCOMPARE(uint8_t(b[7]), uint8_t(32));
    QCOMPARE(uint8_t(b[8]), uint8_t(16));
    auto ico = leerIco(recurso(archivo.toUtf8().constData()));
    QVERIFY(ico);
    QCOMPARE(ico->bitsPorPixel, 4);
    QCOMPARE(ico->imagen.size(), QSize(32, 32));
    if (tipo == 2) QCOMPARE(ico->caliente, caliente);
  }

  void iconPixels() {
    auto ico = leerIco(recurso("iconoventana.ico"));
    QVERIFY(ico);
    const QImage& img = ico->imagen;
    int dentroElipse = 0, azules = 0;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        const QRgb p = img.pixel(x, y);
        QVERIFY2(qAlpha(p) == 255, "no pixel of the icon is transparent");
        QVERIFY(p == kRojo || p == kAmarillo || p == kBlanco || p == kAzul);
        // Distance to the nearest edge of the square spanning 0..30: x = 1, y = 10 gives 1. Row
        // and column 31 lie outside that square and are tested first.
        const int borde = std::min(std::min(x, y), std::min(30 - x, 30 - y));
        if (x == 31 || y == 31)
          QCOMPARE(p, kBlanco);
        else if (borde == 0)
          QCOMPARE(p, kRojo);
        else if (borde <= 2)
          QCOMPARE(p, kAmarillo);
        else if (x < 5 || x > 25 || y < 9 || y > 21)
          QCOMPARE(p, kRojo);  // the field outside the ellipse's box
        else if (p != kRojo) {
          ++dentroElipse;
          azules += p == kAzul;
        }
      }
    // The ellipse: its extreme columns and rows are white, its middle holds the monogram.
    QCOMPARE(img.pixel(5, 15), kBlanco);
    QCOMPARE(img.pixel(25, 15), kBlanco);
    QCOMPARE(img.pixel(15, 9), kBlanco);
    QCOMPARE(img.pixel(15, 21), kBlanco);
    // The corner of the ellipse's box lies outside the ellipse itself, so it keeps the field's
    // red.
    QCOMPARE(img.pixel(5, 9), kRojo);
    QVERIFY(dentroElipse > 150);
    QVERIFY(azules > 15);
  }

  void cursorPixels() {
    auto cur = leerIco(recurso("cursormano.cur"));
    QVERIFY(cur);
    const QImage& img = cur->imagen;
    const QList<QRgb> colores = {qRgb(0, 0, 0),       qRgb(128, 128, 128), qRgb(192, 192, 192),
                                 qRgb(255, 255, 255), qRgb(0, 0, 128),     qRgb(0, 0, 255)};
    QSet<QRgb> usados;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        const QRgb p = img.pixel(x, y);
        // The drawing spans columns 5 to 23 and rows 1 to 29.
        const bool dentro = x >= 5 && x <= 23 && y >= 1 && y <= 29;
        if (!dentro) QVERIFY2(qAlpha(p) == 0, "outside the drawing every pixel is transparent");
        // Transparent pixels inside the span are allowed and skip the palette check.
        if (qAlpha(p) == 0) continue;
        QVERIFY(colores.contains(p));
        usados.insert(p);
      }
    // Each of the six palette colours is used at least once.
    QCOMPARE(usados.size(), colores.size());
    // The drawing reaches each edge of its span; the tip of the finger is the hot spot.
    auto opaco = [&](int x, int y) { return qAlpha(img.pixel(x, y)) == 255; };
    QVERIFY(opaco(12, 1));
    // Nothing above the tip and nothing two pixels to its left, so (12, 1) is the top of the
    // finger.
    QVERIFY(!opaco(12, 0) && !opaco(10, 1));
    bool col5 = false, col23 = false, fila29 = false;
    for (int i = 0; i < 32; ++i) {
      col5 |= opaco(5, i);
      col23 |= opaco(23, i);
      fila29 |= opaco(i, 29);
    }
    QVERIFY(col5 && col23 && fila29);
    // The cuff, across the wrist: navy with a blue stripe.
    QSet<QRgb> puno;
    for (int y = 24; y <= 29; ++y)
      for (int x = 5; x <= 23; ++x) puno.insert(img.pixel(x, y));
    QVERIFY(puno.contains(qRgb(0, 0, 128)) && puno.contains(qRgb(0, 0, 255)));
  }

  // A third-party reader of the format sees the same pixels.
  void samePixelsThroughAnotherReader_data() {
    QTest::addColumn<QString>("archivo");
    QTest::newRow("icon") << "iconoventana.ico";
    QTest::newRow("cursor") << "cursormano.cur";
  }
  void samePixelsThroughAnotherReader() {
    QFETCH(QString, archivo);
    const QString ruta = recurso(archivo.toUtf8().constData());
    QImageReader lector(ruta, "ico");
    if (!lector.canRead()) QSKIP("no ico reader in this Qt");
    // Converting to ARGB32 makes pixel() return values with alpha, comparable with those of
    // leerIco.
    const QImage otro = lector.read().convertToFormat(QImage::Format_ARGB32);
    const QImage nuestro = leerIco(ruta)->imagen;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        const QRgb a = otro.pixel(x, y), b = nuestro.pixel(x, y);
        // Where both readers see transparency, the colour channels may differ, so only the alpha
        // is compared.
        if (qAlpha(a) == 0 && qAlpha(b) == 0) continue;
        QCOMPARE(a, b);
      }
  }

  void brokenFilesAreRefused_data() {
    QTest::addColumn<QByteArray>("contenido");
    QTest::addColumn<QString>("motivo");
    // The reason is compared word for word with what leerIco writes into its second argument.
    QTest::newRow("empty") << QByteArray() << "cabecera incompleta";
    // Exactly 22 bytes pass any length check, so this row is refused for its type field alone.
    QTest::newRow("not an icon") << QByteArray("PNG\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 22)
                                 << "no es un icono ni un cursor";
    // Dropping the last 100 bytes leaves the header intact while the image it points to runs past
    // the end.
    QByteArray corto = bytes(recurso("iconoventana.ico"));
    corto.chop(100);
    QTest::newRow("cut short") << corto << "imagen fuera del archivo";
  }
  void brokenFilesAreRefused() {
    QFETCH(QByteArray, contenido);
    QFETCH(QString, motivo);
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("roto.ico"));
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(contenido);
    f.close();
    QString dicho;
    QVERIFY(!leerIco(ruta, &dicho));
    QCOMPARE(dicho, motivo);
    // A file that doesn't exist is refused too; its reason isn't checked.
    QVERIFY(!leerIco(dir.filePath(QStringLiteral("nada.ico")), &dicho));
  }
};

QTEST_MAIN(TestIconos)
#include "test_iconos.moc"

// Bitmaps as the writer stores them: depth, colour table, row padding, bottom-up rows, and the
// masked pair's records.
#include <QTest>
#include <stdexcept>

#include "cargador.h"
#include "diapositiva.h"
#include "dib.h"
#include "lectura.h"

using namespace quim;

namespace {

// Reads a little-endian 32-bit value at byte i; nothing checks bounds, so i + 3 must lie inside b.
uint32_t u32(const std::vector<uint8_t>& b, size_t i) {
  return uint32_t(b[i]) | uint32_t(b[i + 1]) << 8 | uint32_t(b[i + 2]) << 16 |
         uint32_t(b[i + 3]) << 24;
}
// Little-endian 16-bit counterpart of u32, equally unchecked.
uint16_t u16(const std::vector<uint8_t>& b, size_t i) {
  return uint16_t(b[i] | b[i + 1] << 8);
}

// Reads a bitmap back as the standard lays it out, independently of the writer.
QImage decodificar(const std::vector<uint8_t>& b) {
  // Fields of the 40-byte header: width at 4, height at 8, bit count at 14; the height is taken as
  // positive, so rows are read bottom-up.
  const int ancho = int(u32(b, 4)), alto = int(u32(b, 8)), bits = u16(b, 14);
  uint32_t colores = u32(b, 32);
  // A zero colour count at 8 bits or fewer means a full table, e.g. 4 bits gives 16 entries.
  if (colores == 0 && bits <= 8) colores = 1u << bits;
  const size_t tabla = 40, pixeles = tabla + 4 * size_t(colores);
  // Rows are padded to 4 bytes: 139 pixels at 1 bit give (139 + 31) / 32 * 4 = 20 bytes.
  const size_t fila = (size_t(ancho) * size_t(bits) + 31) / 32 * 4;
  // Any size other than header, table and padded rows yields a null image, which fails the later
  // comparison.
  if (b.size() != pixeles + fila * size_t(alto)) return {};
  QImage img(ancho, alto, QImage::Format_RGB32);
  for (int y = 0; y < alto; ++y) {
    // Image row y comes from stored row alto - 1 - y, since the last row is stored first.
    const uint8_t* f = b.data() + pixeles + size_t(alto - 1 - y) * fila;
    for (int x = 0; x < ancho; ++x) {
      uint32_t i = 0;
      switch (bits) {
        case 24:
          img.setPixel(x, y, qRgb(f[3 * x + 2], f[3 * x + 1], f[3 * x]));
          continue;
        case 8:
          i = f[x];
          break;
        case 4:
          // In 4 bits the even pixel is the high nibble: x = 3 reads the low nibble of byte 1.
          i = (f[x / 2] >> (x % 2 ? 0 : 4)) & 0xF;
          break;
        case 1:
          // In 1 bit the leftmost pixel is the most significant bit of its byte.
          i = (f[x / 8] >> (7 - x % 8)) & 1;
          break;
      }
      // An index past the table also yields a null image.
      if (i >= colores) return {};
      const uint8_t* c = b.data() + tabla + 4 * i;
      // Table entries are blue, green, red, then an unused byte.
      img.setPixel(x, y, qRgb(c[2], c[1], c[0]));
    }
  }
  return img;
}

QImage conColores(int ancho, int alto, int n) {
  QImage img(ancho, alto, QImage::Format_RGB32);
  for (int y = 0; y < alto; ++y) {
    for (int x = 0; x < ancho; ++x) {
      // Gives one colour per value of k, so at most n colours; for n = 2 they are black and (37,
      // 11, 0), not black and white.
      const int k = (x * 3 + y * 5) % n;
      img.setPixel(x, y, qRgb(k * 37 % 256, k * 11 % 256, k / 7));
    }
  }
  return img;
}

QImage blancoYNegro(int ancho, int alto) {
  QImage img(ancho, alto, QImage::Format_RGB32);
  for (int y = 0; y < alto; ++y) {
    // Black wherever x * y is a multiple of 5, including the whole first row and column; white
    // elsewhere.
    for (int x = 0; x < ancho; ++x) img.setPixel(x, y, (x * y) % 5 ? 0xFFFFFFFF : 0xFF000000);
  }
  return img;
}

}  // namespace

class TestEscritorMapas : public QObject {
  Q_OBJECT
 private slots:
  void profundidades_data() {
    QTest::addColumn<QImage>("imagen");
    QTest::addColumn<int>("pedidos");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("colores");
    QTest::addColumn<int>("bytesPorFila");
    // Expected stride per row, e.g. 41 pixels at 8 bits pad to 44 bytes and 195 at 24 bits give
    // 585, padded to 588. Only black-and-white images get 1 bit unless a depth is asked for.
    QTest::newRow("blanco y negro, 139 de ancho") << blancoYNegro(139, 7) << 0 << 1 << 2 << 20;
    QTest::newRow("dos colores en 4 bits") << conColores(9, 5, 2) << 0 << 4 << 2 << 8;
    QTest::newRow("blanco y negro pedido en 4") << blancoYNegro(16, 3) << 4 << 4 << 2 << 8;
    QTest::newRow("tres colores") << conColores(33, 4, 3) << 0 << 4 << 3 << 20;
    QTest::newRow("dieciséis colores") << conColores(16, 16, 16) << 0 << 4 << 16 << 8;
    QTest::newRow("cuarenta colores") << conColores(41, 9, 40) << 0 << 8 << 40 << 44;
    QTest::newRow("muchos colores") << conColores(195, 6, 300) << 0 << 24 << 0 << 588;
    QTest::newRow("24 pedidos") << conColores(5, 5, 3) << 24 << 24 << 0 << 16;
  }
  void profundidades() {
    QFETCH(QImage, imagen);
    QFETCH(int, pedidos);
    QFETCH(int, bits);
    QFETCH(int, colores);
    QFETCH(int, bytesPorFila);
    // A requested depth of 0 leaves the choice to the writer.
    const Dib d = codificarDib(imagen, {.bits = pedidos});
    const auto& b = d.bytes;
    QCOMPARE(u32(b, 0), 40u);
    QCOMPARE(int(u32(b, 4)), imagen.width());
    QCOMPARE(int(u32(b, 8)), imagen.height());
    QCOMPARE(u16(b, 12), uint16_t(1));
    QCOMPARE(int(u16(b, 14)), bits);
    QCOMPARE(u32(b, 16), 0u);
    QCOMPARE(u32(b, 20), uint32_t(bytesPorFila * imagen.height()));
    QCOMPARE(int(u32(b, 32)), colores);
    QCOMPARE(d.tamanoPixeles, uint32_t(bytesPorFila * imagen.height()));
    // The table is ordered by colour value; 1-bit tables are black then white.
    for (int i = 1; i < colores; ++i) {
      // Each entry's colour must exceed the one before it, so the table is ascending and holds no
      // duplicates.
      QVERIFY((u32(b, 40 + 4 * i) & 0xFFFFFF) > (u32(b, 36 + 4 * i) & 0xFFFFFF));
    }
    if (bits == 1) {
      QCOMPARE(u32(b, 40), 0u);
      QCOMPARE(u32(b, 44), 0x00FFFFFFu);
    }
    // The decoder above must rebuild every pixel of the source.
    QCOMPARE(decodificar(b), imagen.convertToFormat(QImage::Format_RGB32));
    QCOMPARE(codificarDib(imagen, {.bits = pedidos}).bytes, b);  // deterministic
  }

  void rechazos() {
    // Too many colours for the requested depth, an unsupported depth of 16 and a null image must
    // all throw.
    QVERIFY_THROWS_EXCEPTION(std::logic_error, codificarDib(conColores(4, 4, 3), {.bits = 1}));
    QVERIFY_THROWS_EXCEPTION(std::logic_error, codificarDib(conColores(8, 8, 20), {.bits = 4}));
    QVERIFY_THROWS_EXCEPTION(std::logic_error, codificarDib(conColores(4, 4, 3), {.bits = 16}));
    QVERIFY_THROWS_EXCEPTION(std::logic_error, codificarDib(QImage()));
  }

  // The masked pair: a 1-bit SRCPAINT mask, then SRCAND colour whose ImageSize counts the mask.
  void mascara() {
    QImage conAlfa(21, 10, QImage::Format_ARGB32);
    conAlfa.fill(Qt::transparent);
    for (int x = 3; x < 15; ++x) conAlfa.setPixel(x, 4, qRgb(200, 30, 30));
    Diapositiva d;
    const Caja destino{100, 200, 420, 200};
    d.mascara(conAlfa, destino, 8);
    Lectura l = leerMetarchivo("mascara.wmf", d.bytes());
    QVERIFY(l);
    QVERIFY(!verificarLamina(*l.metarchivo));
    std::vector<Registro> dibs;
    for (const Registro& r : l.metarchivo->registros) {
      if (r.funcion == static_cast<uint16_t>(Funcion::META_STRETCHDIB)) dibs.push_back(r);
    }
    QCOMPARE(dibs.size(), size_t(2));
    const uint32_t rops[] = {SRCPAINT, SRCAND};
    const uint16_t bits[] = {1, 8};
    std::vector<uint8_t> mapas[2];
    for (int k = 0; k < 2; ++k) {
      const Registro& r = dibs[k];
      QCOMPARE(r.u32(0), rops[k]);
      QCOMPARE(r.u16(2), uint16_t(DIB_RGB_COLORS));
      // The words after the raster op and colour usage give the source as the whole 21 × 10 bitmap
      // at origin 0, 0.
      QCOMPARE(r.u16(3), uint16_t(10));  // whole bitmap as source
      QCOMPARE(r.u16(4), uint16_t(21));
      QCOMPARE(r.u16(5) | r.u16(6), 0);
      // The destination words are stored in the reverse of the box's order.
      QCOMPARE(Caja({r.s16(10), r.s16(9), r.s16(8), r.s16(7)}), destino);
      // The bitmap follows the 11 parameter words, at byte 22.
      mapas[k].assign(r.params.begin() + 22, r.params.end());
      QCOMPARE(u16(mapas[k], 14), bits[k]);
    }
    const QImage m = decodificar(mapas[0]), c = decodificar(mapas[1]);
    // The mask is white under opaque pixels and black under transparent ones; the colour map is
    // white where transparent.
    QCOMPARE(m.pixel(5, 4), 0xFFFFFFFFu);
    QCOMPARE(m.pixel(5, 5), 0xFF000000u);
    QCOMPARE(c.pixel(5, 4), qRgb(200, 30, 30));
    QCOMPARE(c.pixel(5, 5), 0xFFFFFFFFu);
    // Mask rows of 21 bits pad to 4 bytes, colour rows of 21 bytes pad to 24, over 10 rows; the
    // colour map's size also counts the mask's 40.
    const uint32_t pixelesMascara = 4 * 10, pixelesColor = 24 * 10;
    QCOMPARE(u32(mapas[0], 20), pixelesMascara);
    QCOMPARE(u32(mapas[1], 20), pixelesColor + pixelesMascara);
  }
};

QTEST_MAIN(TestEscritorMapas)
#include "test_escritor_mapas.moc"

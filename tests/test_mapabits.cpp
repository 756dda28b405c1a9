// Bitmap records: decoding of every depth, placing, resampling, raster operations, masked pairs
// and bitmaps that cannot be drawn.
#include <QTest>
#include <cmath>

#include "mapabits.h"
#include "test_mapabits_registros.h"

using namespace quim;
using namespace quim::prueba;

namespace {

const QRgb kBlanco = qRgb(255, 255, 255);
const QRgb kNegro = qRgb(0, 0, 0);

// A bitmap drawn at one device pixel per bitmap pixel: frame = bitmap size = image size.
QImage unoAUno(const Dib& dib, uint32_t rop = SRCCOPY, QRgb fondo = kBlanco) {
  QImage img = lienzo(dib.ancho, dib.alto, fondo);
  reproducirEn(metarchivo(dib.ancho, dib.alto, {stretchDIB(rop, dib, {0, 0, dib.ancho, dib.alto})}),
               img);
  return img;
}

// Each colour of a pattern of varied colours, to stand under masked pairs.
Dib fondoDeColores(int ancho, int alto) {
  Dib d;
  d.ancho = ancho;
  d.alto = alto;
  d.pixel = [](int x, int y) { return qRgb(40 + 25 * x, 200 - 30 * y, 90 + 37 * ((x * y) % 4)); };
  return d;
}

QString rgb(QRgb c) {
  return QString("(%1, %2, %3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}

bool cerca(QRgb a, QRgb b, int tolerancia) {
  return std::abs(qRed(a) - qRed(b)) <= tolerancia &&
         std::abs(qGreen(a) - qGreen(b)) <= tolerancia &&
         std::abs(qBlue(a) - qBlue(b)) <= tolerancia;
}

}  // namespace

class PruebaMapabits : public QObject {
  Q_OBJECT

 private slots:
  // Every depth with a short colour table and rows that need padding: decoded pixel by pixel
  // and drawn one to one.
  void profundidades() {
    const QRgb rojo = qRgb(255, 0, 0), verde = qRgb(0, 160, 0), azul = qRgb(0, 0, 255);
    std::vector<QRgb> dieciseis;
    for (int i = 0; i < 16; ++i) dieciseis.push_back(qRgb(i * 16, 255 - i * 16, i * 7));
    struct Caso {
      const char* nombre;
      Dib dib;
      size_t bytesPorFila;
    };
    std::vector<Caso> casos = {
        // 13 one-bit pixels in a 4-byte row, 19 bits of padding.
        {"1 bit",
         {13, 3, 1, {kNegro, kBlanco}, [](int x, int y) { return (x + y) % 3 == 0 ? 1u : 0u; }},
         4},
        // A 3-colour table moves the pixels to byte 52; 7 nibbles in a 4-byte row.
        {"4 bits, 3 colores",
         {7, 3, 4, {rojo, verde, azul}, [](int x, int y) { return uint32_t(x + 2 * y) % 3; }},
         4},
        {"4 bits, ColorUsed 0",
         {9, 2, 4, dieciseis, [](int x, int y) { return uint32_t(3 * x + y) % 16; }, 0},
         8},
        {"8 bits, 5 colores",
         {5,
          3,
          8,
          {rojo, verde, azul, kNegro, kBlanco},
          [](int x, int y) { return uint32_t(x + y) % 5; }},
         8},
        // 5 × 3 bytes in a 16-byte row.
        {"24 bits",
         {5, 3, 24, {}, [](int x, int y) { return qRgb(50 * x, 80 * y, 200 - 10 * x); }},
         16},
        // A table in front of 24-bit pixels is stepped over, not used.
        {"24 bits con tabla",
         {3, 2, 24, {rojo, verde}, [](int x, int y) { return qRgb(9 * x, 90 * y, 7); }},
         12},
    };
    for (const Caso& c : casos) {
      const Bytes bytes = c.dib.bytes();
      const DecodificacionMapabits d = decodificarMapabits(bytes);
      QVERIFY2(d.mapa, (std::string(c.nombre) + ": " + d.error).c_str());
      QCOMPARE(d.mapa->bytesPorFila, c.bytesPorFila);
      const QImage img = unoAUno(c.dib);
      for (int y = 0; y < c.dib.alto; ++y) {
        for (int x = 0; x < c.dib.ancho; ++x) {
          const uint32_t v = c.dib.pixel(x, y);
          const QRgb esperado = c.dib.bits == 24 ? QRgb(v) | 0xFF000000u : c.dib.tabla[v];
          QVERIFY2(d.mapa->color(x, y) == esperado && img.pixel(x, y) == esperado,
                   qPrintable(QString("%1 en (%2, %3): %4, dibujado %5, esperado %6")
                                  .arg(c.nombre)
                                  .arg(x)
                                  .arg(y)
                                  .arg(rgb(d.mapa->color(x, y)))
                                  .arg(rgb(img.pixel(x, y)))
                                  .arg(rgb(esperado))));
        }
      }
    }
  }

  // Bitmaps and records that cannot be drawn are skipped, named on standard error with the file
  // and the record, and never read past the record (the sanitizer build checks that).
  void malformados() {
    auto dib8 = [] {
      return Dib{
          6, 4, 8, {kNegro, kBlanco, qRgb(255, 0, 0)}, [](int x, int) { return uint32_t(x) % 3; }};
    };
    auto con = [&](auto cambio) {
      Dib d = dib8();
      cambio(d);
      return stretchDIB(SRCCOPY, d, {0, 0, 6, 4});
    };
    const Bytes cabeceraCortada = [&] {
      Bytes r = registro(Funcion::META_STRETCHDIB, {0x0020, 0x00CC, 0, 4, 6, 0, 0, 4, 6, 0, 0},
                         Bytes(30, 0));
      r[6 + 22] = 40;  // HeaderSize 40, but only 30 bytes of bitmap
      return r;
    }();
    struct Caso {
      const char* nombre;
      Bytes registro;
    };
    const std::vector<Caso> casos = {
        {"cabecera de 12 bytes", con([](Dib& d) { d.tamanoCabecera = 12; })},
        {"cabecera de 108 bytes", con([](Dib& d) { d.tamanoCabecera = 108; })},
        {"comprimido", con([](Dib& d) { d.compresion = 1; })},
        {"16 bits", con([](Dib& d) {
           d.bits = 16;
           d.tabla.clear();
         })},
        {"32 bits", con([](Dib& d) {
           d.bits = 32;
           d.tabla.clear();
         })},
        {"altura negativa", con([](Dib& d) { d.altoCabecera = -4; })},
        {"píxeles cortos", con([](Dib& d) { d.quitar = 2; })},
        {"tabla más allá del registro", con([](Dib& d) { d.usados = 100000; })},
        {"índice fuera de la tabla",
         con([](Dib& d) { d.pixel = [](int x, int y) { return x == 5 && y == 3 ? 3u : 0u; }; })},
        {"índice de 4 bits fuera de la tabla", con([](Dib& d) {
           d.bits = 4;
           d.pixel = [](int x, int) { return x == 4 ? 7u : 1u; };
         })},
        {"cabecera cortada", cabeceraCortada},
        {"ColorUsage de paleta", stretchDIB(SRCCOPY, dib8(), {0, 0, 6, 4}, DIB_PAL_COLORS)},
        {"operación con trama", stretchDIB(PATCOPY, dib8(), {0, 0, 6, 4})},
        {"parámetros cortados", registro(Funcion::META_STRETCHDIB, {0x0020, 0x00CC, 0, 4, 6})},
        {"META_DIBSTRETCHBLT sin mapa de bits",
         registro(Funcion::META_DIBSTRETCHBLT, {0x0020, 0x00CC, 4, 6, 0, 0, 0, 4, 6, 0, 0})},
    };
    for (const Caso& c : casos) {
      QImage img = lienzo(6, 4, qRgb(1, 2, 3));
      const std::string errores = reproducirEn(metarchivo(6, 4, {c.registro}), img, {}, "malo.wmf");
      const std::string registro = c.registro[4] == 0x43 ? "META_STRETCHDIB" : "META_DIBSTRETCHBLT";
      QVERIFY2(errores.find("malo.wmf") != std::string::npos &&
                   errores.find(registro) != std::string::npos,
               (std::string(c.nombre) + ": " + errores).c_str());
      QVERIFY2(img == lienzo(6, 4, qRgb(1, 2, 3)), c.nombre);
    }
  }

  // A masked pair over a coloured destination: (D OR M) AND C.
  void mascaraSobreColores() {
    const QRgb color = qRgb(10, 120, 250), palido = qRgb(255, 255, 204), casiNegro = qRgb(1, 2, 3);
    const int w = 8, h = 6;
    const Dib fondo = fondoDeColores(w, h);
    Dib mascara{w, h, 1, {kNegro, kBlanco}, [](int x, int) { return x < 3 ? 1u : 0u; }};
    Dib colores{w, h, 24, {}, [&](int x, int y) {
                  if (x < 3) return color;
                  if (x == 7) return palido;
                  if (x == 6 && y == 2) return casiNegro;
                  return kBlanco;
                }};
    const Bytes par[] = {stretchDIB(SRCPAINT, mascara, {0, 0, w, h}),
                         stretchDIB(SRCAND, colores, {0, 0, w, h})};
    const Bytes debajo = stretchDIB(SRCCOPY, fondo, {0, 0, w, h});
    QImage una = lienzo(w, h, kBlanco), dos = lienzo(w, h, kBlanco);
    reproducirEn(metarchivo(w, h, {modo(HALFTONE), debajo, par[0], par[1]}), una);
    reproducirEn(metarchivo(w, h, {modo(HALFTONE), debajo, par[0], par[1], par[0], par[1]}), dos);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const QRgb d = fondo.pixel(x, y) | 0xFF000000u, c = colores.pixel(x, y) | 0xFF000000u;
        const QRgb esperado = x < 3 ? c : (d & c);
        QVERIFY2(una.pixel(x, y) == esperado, qPrintable(QString("(%1, %2): %3, esperado %4")
                                                             .arg(x)
                                                             .arg(y)
                                                             .arg(rgb(una.pixel(x, y)))
                                                             .arg(rgb(esperado))));
        if (x >= 3 && c == kBlanco) QCOMPARE(una.pixel(x, y), d);  // unchanged
      }
    }
    QVERIFY(una.pixel(7, 0) != fondo.pixel(7, 0));  // darkened by the pale edge
    QCOMPARE(dos, una);
  }

  // An all-white mask shows the colour bitmap opaque; a black mask with a grey last column
  // leaves that column grey, also after a shrink.
  void mascarasEnteras() {
    const int w = 10, h = 4;
    const Dib fondo = fondoDeColores(w, h);
    const Dib blanca{w, h, 1, {kNegro, kBlanco}, [](int, int) { return 1u; }};
    const Dib negra{w, h, 1, {kNegro, kBlanco}, [](int, int) { return 0u; }};
    const Dib colores{w, h, 8, {kBlanco, qRgb(129, 129, 129), qRgb(200, 30, 60)}, [](int x, int y) {
                        return x == 9 ? 1u : (x < 8 && (x + y) % 3 == 0) ? 2u : 0u;
                      }};
    auto par = [&](const Dib& m, int ancho) {
      QImage img = lienzo(ancho, h, kBlanco);
      reproducirEn(metarchivo(w, h,
                              {modo(HALFTONE), stretchDIB(SRCCOPY, fondo, {0, 0, w, h}),
                               stretchDIB(SRCPAINT, m, {0, 0, w, h}),
                               stretchDIB(SRCAND, colores, {0, 0, w, h})}),
                   img);
      return img;
    };
    const QImage opaca = par(blanca, w);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) QCOMPARE(opaca.pixel(x, y), colores.tabla[colores.pixel(x, y)]);

    // Over a white destination, at one to one and shrunk to half across.
    QImage blancoDebajo = lienzo(w, h, kBlanco);
    reproducirEn(metarchivo(w, h,
                            {stretchDIB(SRCPAINT, negra, {0, 0, w, h}),
                             stretchDIB(SRCAND, colores, {0, 0, w, h})}),
                 blancoDebajo);
    QImage mitad = lienzo(w / 2, h, kBlanco);
    reproducirEn(metarchivo(w, h,
                            {modo(HALFTONE), stretchDIB(SRCPAINT, negra, {0, 0, w, h}),
                             stretchDIB(SRCAND, colores, {0, 0, w, h})}),
                 mitad);
    for (int y = 0; y < h; ++y) {
      QCOMPARE(blancoDebajo.pixel(9, y), qRgb(129, 129, 129));
      QCOMPARE(blancoDebajo.pixel(8, y), colores.tabla[colores.pixel(8, y)]);
      QVERIFY(cerca(mitad.pixel(4, y), qRgb(192, 192, 192), 1));  // (255 + 129) / 2
    }
    // Over colours, the grey darkens what lies beneath.
    const QImage gris = par(negra, w);
    for (int y = 0; y < h; ++y) QCOMPARE(gris.pixel(9, y), (fondo.pixel(9, y) & 0xFF818181u));
  }

  // Shrinking under HALFTONE averages the bitmap area on each device pixel; in other modes it
  // takes the pixel under the centre. Both forms of the mode record set the mode.
  void promedioAlEncoger() {
    const Dib tablero{8, 8, 1, {kNegro, kBlanco}, [](int x, int y) { return uint32_t(x + y) % 2; }};
    struct Caso {
      const char* nombre;
      std::vector<Bytes> modos;
      bool gris;
    };
    const std::vector<Caso> casos = {
        {"HALFTONE", {modo(HALFTONE)}, true},
        {"HALFTONE de cinco palabras", {modo(HALFTONE, true)}, true},
        {"modo inicial", {}, false},
        {"COLORONCOLOR", {modo(COLORONCOLOR)}, false},
        {"HALFTONE y luego BLACKONWHITE", {modo(HALFTONE), modo(BLACKONWHITE)}, false},
    };
    for (const Caso& c : casos) {
      std::vector<Bytes> registros = c.modos;
      registros.push_back(stretchDIB(SRCCOPY, tablero, {0, 0, 8, 8}));
      QImage img = lienzo(4, 4, qRgb(9, 9, 9));
      reproducirEn(metarchivo(8, 8, registros), img);
      for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
          const QRgb p = img.pixel(x, y);
          const bool ok = c.gris ? cerca(p, qRgb(128, 128, 128), 1) : (p == kNegro || p == kBlanco);
          QVERIFY2(ok,
                   qPrintable(QString("%1 (%2, %3): %4").arg(c.nombre).arg(x).arg(y).arg(rgb(p))));
        }
      }
    }
    // Three pixels onto two: each device pixel takes one and a half, black and half the white.
    const Dib tres{3, 1, 24, {}, [](int x, int) { return x == 1 ? kBlanco : kNegro; }};
    QImage dos = lienzo(2, 1, qRgb(9, 9, 9));
    reproducirEn(metarchivo(3, 1, {modo(HALFTONE), stretchDIB(SRCCOPY, tres, {0, 0, 3, 1})}), dos);
    QVERIFY(cerca(dos.pixel(0, 0), qRgb(85, 85, 85), 1));
    QVERIFY(cerca(dos.pixel(1, 0), qRgb(85, 85, 85), 1));

    // A shrunk mask turns grey: over blue, (D OR grey) AND white.
    QImage azul = lienzo(4, 4, qRgb(0, 0, 255));
    const Dib blanco{8, 8, 24, {}, [](int, int) { return kBlanco; }};
    reproducirEn(metarchivo(8, 8,
                            {modo(HALFTONE), stretchDIB(SRCPAINT, tablero, {0, 0, 8, 8}),
                             stretchDIB(SRCAND, blanco, {0, 0, 8, 8})}),
                 azul);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) QVERIFY(cerca(azul.pixel(x, y), qRgb(128, 128, 255), 1));
  }

  // Across and down are stretched independently: enlarged by 3 and 2; shrunk across and
  // enlarged down; mirrored by a negative extent.
  void estiradoDesigual() {
    const Dib dib{4, 3, 24, {}, [](int x, int y) { return qRgb(60 * x, 100 * y, 30); }};
    QImage grande = lienzo(12, 6, kBlanco);
    reproducirEn(metarchivo(12, 6, {stretchDIB(SRCCOPY, dib, {0, 0, 12, 6})}), grande);
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 12; ++x) QCOMPARE(grande.pixel(x, y), dib.pixel(x / 3, y / 2));

    const Dib ancho{8, 2, 24, {}, [](int x, int y) { return qRgb(30 * x, 200 * y, 10); }};
    QImage mixto = lienzo(4, 6, kBlanco), cercano = lienzo(4, 6, kBlanco);
    reproducirEn(metarchivo(8, 2, {modo(HALFTONE), stretchDIB(SRCCOPY, ancho, {0, 0, 8, 2})}),
                 mixto);
    reproducirEn(metarchivo(8, 2, {stretchDIB(SRCCOPY, ancho, {0, 0, 8, 2})}), cercano);
    for (int y = 0; y < 6; ++y) {
      for (int x = 0; x < 4; ++x) {
        QVERIFY(cerca(mixto.pixel(x, y), qRgb(30 * 2 * x + 15, 200 * (y / 3), 10), 1));
        QCOMPARE(cercano.pixel(x, y), ancho.pixel(2 * x + 1, y / 3));
      }
    }

    QImage espejo = lienzo(4, 3, kBlanco);
    reproducirEn(metarchivo(4, 3, {stretchDIB(SRCCOPY, dib, {4, 0, -4, 3})}), espejo);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 4; ++x) QCOMPARE(espejo.pixel(x, y), dib.pixel(3 - x, y));
  }

  // A source rectangle inside the bitmap: META_STRETCHDIB counts its y from the bottom row.
  void rectanguloDeOrigen() {
    const Dib dib{4, 3, 24, {}, [](int x, int y) { return qRgb(60 * x, 100 * y, 30); }};
    // Columns 1 and 2 of the middle row (y 1 from the bottom), onto 2 × 1 units.
    const Bytes r = registro(Funcion::META_STRETCHDIB, {0x0020, 0x00CC, 0, 1, 2, 1, 1, 1, 2, 0, 0},
                             dib.bytes());
    QImage img = lienzo(2, 1, kBlanco);
    reproducirEn(metarchivo(2, 1, {r}), img);
    QCOMPARE(img.pixel(0, 0), dib.pixel(1, 1));
    QCOMPARE(img.pixel(1, 0), dib.pixel(2, 1));
  }

  // Records longer than 65,535 words are read with their 32-bit size, and the next record
  // follows them.
  void registrosLargos() {
    const Dib grande{300, 150, 24, {}, [](int x, int y) { return qRgb(x % 256, y, 77); }};
    const Dib rojo{2, 2, 24, {}, [](int, int) { return qRgb(255, 0, 0); }};
    const Bytes largo = stretchDIB(SRCCOPY, grande, {0, 0, 300, 150});
    QVERIFY(largo[2] != 0 || largo[3] != 0);  // RecordSize above 65,535
    QImage img = lienzo(300, 150, kBlanco);
    const std::string errores =
        reproducirEn(metarchivo(300, 150, {largo, stretchDIB(SRCCOPY, rojo, {0, 0, 10, 10})}), img);
    QCOMPARE(errores, std::string());
    QCOMPARE(img.pixel(5, 5), qRgb(255, 0, 0));
    QCOMPARE(img.pixel(299, 149), grande.pixel(299, 149));
    QCOMPARE(img.pixel(123, 45), grande.pixel(123, 45));
  }

  // A META_DIBSTRETCHBLT inside a nested mapping, as page 14 draws its inserted picture: it lands
  // at 1844.6, 1318.5 to 3985.6, 3966.9 of the slide, and the restores bring back the frame.
  void insertadoEnMapeoAnidado() {
    const uint16_t menos117 = uint16_t(-117), menos168 = uint16_t(-168), menos535 = uint16_t(-535),
                   menos1 = uint16_t(-1);
    const Dib rojo{195, 235, 24, {}, [](int, int) { return qRgb(255, 0, 0); }};
    const Dib verde{2, 2, 24, {}, [](int, int) { return qRgb(0, 255, 0); }};
    const Bytes archivo = metarchivo(
        5768, 4328,
        {registro(Funcion::META_SAVEDC, {}), registro(Funcion::META_SETMAPMODE, {8}),
         registro(Funcion::META_SCALEVIEWPORTEXT, {4328, 2592, 5768, 2141}),
         registro(Funcion::META_SETWINDOWORG, {menos117, menos535}),
         registro(Funcion::META_SETWINDOWEXT, {230, 621}), registro(Funcion::META_SAVEDC, {}),
         registro(Funcion::META_SETWINDOWEXT, {230, 195}),
         registro(Funcion::META_SETWINDOWORG, {menos117, menos168}),
         dibStretchBlt(SRCCOPY, rojo, {0, 0, 195, 235}),
         registro(Funcion::META_RESTOREDC, {menos1}), registro(Funcion::META_RESTOREDC, {menos1}),
         stretchDIB(SRCCOPY, verde, {0, 0, 577, 433})});
    QImage img = lienzo(592, 416, kBlanco);
    QCOMPARE(reproducirEn(archivo, img), std::string());
    // Device pixels whose centres lie in 1844.6 .. 3985.6 × 592 / 5768 and so on.
    QRect rojos;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (img.pixel(x, y) == qRgb(255, 0, 0)) rojos |= QRect(x, y, 1, 1);
    QCOMPARE(rojos, QRect(QPoint(189, 127), QPoint(408, 380)));
    // After both restores the frame maps 577 × 433 units onto about 59.2 × 41.6 pixels.
    QCOMPARE(img.pixel(58, 41), qRgb(0, 255, 0));
    QCOMPARE(img.pixel(59, 41), kBlanco);
    QCOMPARE(img.pixel(58, 42), kBlanco);
  }

  // Empty and enormous destinations: nothing drawn, or the bitmap over the whole clip.
  void destinosExtremos() {
    const Dib verde{2, 2, 24, {}, [](int, int) { return qRgb(0, 255, 0); }};
    QImage vacio = lienzo(8, 8, kBlanco);
    reproducirEn(metarchivo(8, 8, {stretchDIB(SRCCOPY, verde, {2, 2, 0, 5})}), vacio);
    QCOMPARE(vacio, lienzo(8, 8, kBlanco));

    const Bytes escala = registro(Funcion::META_SCALEVIEWPORTEXT, {1, 32767, 1, 32767});
    QImage enorme = lienzo(8, 8, kBlanco);
    reproducirEn(metarchivo(8, 8,
                            {escala, escala, escala, modo(HALFTONE),
                             stretchDIB(SRCCOPY, verde, {-30000, -30000, 32000, 32000})}),
                 enorme);
    QCOMPARE(enorme, lienzo(8, 8, qRgb(0, 255, 0)));
  }

  // A paint in parts gives the pixels of a paint of the whole, and nothing outside the
  // destination changes.
  void pinturaEnPartes() {
    const Dib dib{37, 23, 8, {}, [](int x, int y) { return uint32_t(x * 7 + y * 13) % 256; }};
    Dib conTabla = dib;
    for (int i = 0; i < 256; ++i) conTabla.tabla.push_back(qRgb(i, 255 - i, (i * 5) % 256));
    // Destination 3.3, 2.7 to 20.6, 14.2 device pixels (frame 100 × 100 onto 30 × 30).
    const Bytes archivo =
        metarchivo(100, 100, {modo(HALFTONE), stretchDIB(SRCCOPY, conTabla, {11, 9, 58, 38})});
    QImage entera = lienzo(30, 30, kBlanco), partes = lienzo(30, 30, kBlanco);
    reproducirEn(archivo, entera);
    for (const QRect r :
         {QRect(0, 0, 30, 5), QRect(0, 5, 7, 25), QRect(7, 5, 23, 4), QRect(7, 9, 23, 21)}) {
      reproducirEn(archivo, partes, r);
    }
    QCOMPARE(partes, entera);
    for (int y = 0; y < 30; ++y) {
      for (int x = 0; x < 30; ++x) {
        const bool dentro = x >= 3 && x < 21 && y >= 3 && y < 14;
        QVERIFY2(dentro != (entera.pixel(x, y) == kBlanco),
                 qPrintable(QString("(%1, %2)").arg(x).arg(y)));
      }
    }
  }
};

QTEST_GUILESS_MAIN(PruebaMapabits)
#include "test_mapabits.moc"

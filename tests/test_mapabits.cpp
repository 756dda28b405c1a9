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

// The bitmap drawn at one device pixel per bitmap pixel: frame, bitmap and image of one size.
QImage unoAUno(const Bytes& d, int ancho, int alto) {
  Escritor e{int16_t(ancho), int16_t(alto)};
  stretchDIB(e, SRCCOPY, d, {0, 0, ancho, alto});
  QImage img = lienzo(ancho, alto, kBlanco);
  reproducirEn(e.bytes(), img);
  return img;
}

// Varied colours to stand under masked pairs.
QImage deColores(int ancho, int alto) {
  return imagen(ancho, alto, [](int x, int y) {
    return qRgb(40 + 25 * x, 200 - 30 * y, 90 + 37 * ((x * y) % 4));
  });
}

QImage blancoYNegro(int ancho, int alto, const std::function<bool(int, int)>& blanco) {
  return imagen(ancho, alto, [&](int x, int y) { return blanco(x, y) ? kBlanco : kNegro; });
}

QString rgb(QRgb c) {
  return QString("(%1, %2, %3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}

bool cerca(QRgb a, QRgb b, int tolerancia) {
  return std::abs(qRed(a) - qRed(b)) <= tolerancia &&
         std::abs(qGreen(a) - qGreen(b)) <= tolerancia &&
         std::abs(qBlue(a) - qBlue(b)) <= tolerancia;
}

// A masked pair over `debajo` (drawn first with SRCCOPY), all onto (0, 0, ancho, alto).
Bytes parSobre(const QImage& debajo, const QImage& mascara, const QImage& color, int bitsColor,
               int veces = 1) {
  const int w = color.width(), h = color.height();
  Escritor e{int16_t(w), int16_t(h)};
  modo(e, HALFTONE);
  stretchDIB(e, SRCCOPY, dib(debajo, 24), {0, 0, w, h});
  for (int i = 0; i < veces; ++i) {
    stretchDIB(e, SRCPAINT, dib(mascara, 1), {0, 0, w, h});
    stretchDIB(e, SRCAND, dib(color, bitsColor), {0, 0, w, h});
  }
  return e.bytes();
}

}  // namespace

class PruebaMapabits : public QObject {
  Q_OBJECT

 private slots:
  // Every depth with a short colour table and rows whose padding bits are all set: decoded
  // pixel by pixel and drawn one to one.
  void profundidades() {
    const QRgb rojo = qRgb(255, 0, 0), verde = qRgb(0, 160, 0), azul = qRgb(0, 0, 255);
    const QRgb cinco[] = {rojo, verde, azul, kNegro, kBlanco};
    struct Caso {
      const char* nombre;
      QImage imagen;
      int bits;
      size_t bytesPorFila;
      std::function<void(Bytes&)> cambio = [](Bytes&) {};
    };
    const std::vector<Caso> casos = {
        // 13 pixels in a 4-byte row: 19 bits of padding.
        {"1 bit", blancoYNegro(13, 3, [](int x, int y) { return (x + y) % 3 == 0; }), 1, 4},
        // A 3-colour table puts the pixels at byte 52; 7 nibbles in a 4-byte row.
        {"4 bits, 3 colores", imagen(7, 3, [&](int x, int y) { return cinco[(x + 2 * y) % 3]; }), 4,
         4},
        // All 16 colours; ColorUsed 0 means the full table.
        {"4 bits, ColorUsed 0",
         imagen(9, 2, [](int x, int y) { return qRgb(((x + 9 * y) % 16) * 16, 9, 9); }), 4, 8,
         [](Bytes& d) { poner32(d, 32, 0); }},
        {"8 bits, 5 colores", imagen(5, 3, [&](int x, int y) { return cinco[(x + y) % 5]; }), 8, 8},
        // 15 bytes of pixels in a 16-byte row.
        {"24 bits", imagen(5, 3, [](int x, int y) { return qRgb(50 * x, 80 * y, 200 - 10 * x); }),
         24, 16},
        // A colour table in front of 24-bit pixels is stepped over.
        {"24 bits con tabla", imagen(3, 2, [](int x, int y) { return qRgb(9 * x, 90 * y, 7); }), 24,
         12,
         [](Bytes& d) {
           poner32(d, 32, 2);
           d.insert(d.begin() + 40, {0, 0, 255, 0, 0, 255, 0, 0});
         }},
    };
    for (const Caso& c : casos) {
      Bytes d = dib(c.imagen, c.bits);
      c.cambio(d);
      ensuciarRelleno(d);
      const DecodificacionMapabits m = decodificarMapabits(d);
      QVERIFY2(m.mapa, (std::string(c.nombre) + ": " + m.error).c_str());
      QCOMPARE(m.mapa->bytesPorFila, c.bytesPorFila);
      const QImage img = unoAUno(d, c.imagen.width(), c.imagen.height());
      for (int y = 0; y < c.imagen.height(); ++y) {
        for (int x = 0; x < c.imagen.width(); ++x) {
          const QRgb esperado = c.imagen.pixel(x, y);
          QVERIFY2(m.mapa->color(x, y) == esperado && img.pixel(x, y) == esperado,
                   qPrintable(QString("%1 en (%2, %3): %4, dibujado %5, esperado %6")
                                  .arg(c.nombre)
                                  .arg(x)
                                  .arg(y)
                                  .arg(rgb(m.mapa->color(x, y)))
                                  .arg(rgb(img.pixel(x, y)))
                                  .arg(rgb(esperado))));
        }
      }
    }
  }

  // Bitmaps and records that cannot be drawn are skipped, named on standard error with the file
  // and the record, and never read past the record (the sanitizer build checks that).
  void malformados() {
    const QImage tres = imagen(6, 4, [](int x, int) {
      return x % 3 == 0 ? kNegro : x % 3 == 1 ? kBlanco : 0xFFFF0000;
    });
    auto con = [&](int bits, std::function<void(Bytes&)> cambio, uint32_t rop = SRCCOPY,
                   uint16_t uso = DIB_RGB_COLORS) {
      Bytes d = dib(tres, bits);
      cambio(d);
      Escritor e(6, 4);
      stretchDIB(e, rop, d, {0, 0, 6, 4}, uso);
      return e.bytes();
    };
    auto crudo = [](Funcion f, Bytes params) {
      Escritor e(6, 4);
      e.crudoRegistro(uint16_t(f), params);
      return e.bytes();
    };
    const Bytes copia = {0x20, 0x00, 0xCC, 0x00};  // SRCCOPY
    Bytes sinMapa = copia;  // META_DIBSTRETCHBLT of 14 words: 11 parameter words
    sinMapa.resize(22, 0);
    Bytes cabeceraCortada = copia;  // 22 bytes of parameters, then 30 of a 40-byte header
    cabeceraCortada.resize(22 + 30, 0);
    cabeceraCortada[22] = 40;
    struct Caso {
      const char* nombre;
      Bytes archivo;
      const char* registro = "META_STRETCHDIB";
    };
    const std::vector<Caso> casos = {
        {"cabecera de 12 bytes", con(8, [](Bytes& d) { poner32(d, 0, 12); })},
        {"cabecera de 108 bytes", con(8, [](Bytes& d) { poner32(d, 0, 108); })},
        {"comprimido", con(8, [](Bytes& d) { poner32(d, 16, 1); })},
        {"16 bits", con(24, [](Bytes& d) { d[14] = 16; })},
        {"32 bits", con(24, [](Bytes& d) { d[14] = 32; })},
        {"altura negativa", con(24, [](Bytes& d) { poner32(d, 8, uint32_t(-4)); })},
        {"píxeles cortos", con(24, [](Bytes& d) { d.resize(d.size() - 2); })},
        {"tabla más allá del registro", con(8, [](Bytes& d) { poner32(d, 32, 100000); })},
        // The table has 3 entries; a pixel names index 3 (8 bits) or 7 (4 bits).
        {"índice fuera de la tabla", con(8, [](Bytes& d) { d[40 + 12 + 5] = 3; })},
        {"índice de 4 bits fuera de la tabla", con(4, [](Bytes& d) { d[40 + 12 + 2] = 0x17; })},
        {"cabecera cortada", crudo(Funcion::META_STRETCHDIB, cabeceraCortada)},
        {"ColorUsage de paleta", con(
                                     8, [](Bytes&) {}, SRCCOPY, DIB_PAL_COLORS)},
        {"operación con trama", con(
                                    8, [](Bytes&) {}, PATCOPY)},
        {"parámetros cortados", crudo(Funcion::META_STRETCHDIB, copia)},
        {"META_DIBSTRETCHBLT sin mapa de bits", crudo(Funcion::META_DIBSTRETCHBLT, sinMapa),
         "META_DIBSTRETCHBLT"},
    };
    for (const Caso& c : casos) {
      QImage img = lienzo(6, 4, qRgb(1, 2, 3));
      const std::string errores = reproducirEn(c.archivo, img, {}, "malo.wmf");
      QVERIFY2(errores.find("malo.wmf") != std::string::npos &&
                   errores.find(c.registro) != std::string::npos,
               (std::string(c.nombre) + ": " + errores).c_str());
      QVERIFY2(img == lienzo(6, 4, qRgb(1, 2, 3)), c.nombre);
    }
  }

  // A masked pair over a coloured destination gives (D OR M) AND C: the colour where the mask is
  // white, the destination where the mask is black and the colour white, and the destination
  // darkened where the mask is black and the colour is not white. Twice is once.
  void mascaraSobreColores() {
    const int w = 8, h = 6;
    const QImage debajo = deColores(w, h);
    const QImage mascara = blancoYNegro(w, h, [](int x, int) { return x < 3; });
    const QImage color = imagen(w, h, [](int x, int y) {
      if (x < 3) return qRgb(10, 120 + 20 * y, 250);
      if (x == 7) return qRgb(255, 255, 204);      // pale edge
      if (x == 6 && y == 2) return qRgb(1, 2, 3);  // near-black edge
      return kBlanco;
    });
    for (int bits : {8, 24}) {
      QImage una = lienzo(w, h, kBlanco), dos = lienzo(w, h, kBlanco);
      reproducirEn(parSobre(debajo, mascara, color, bits), una);
      reproducirEn(parSobre(debajo, mascara, color, bits, 2), dos);
      for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
          const QRgb d = debajo.pixel(x, y), c = color.pixel(x, y);
          const QRgb esperado = x < 3 ? c : (d & c);
          QVERIFY2(una.pixel(x, y) == esperado,
                   qPrintable(QString("%1 bits (%2, %3): %4, esperado %5")
                                  .arg(bits)
                                  .arg(x)
                                  .arg(y)
                                  .arg(rgb(una.pixel(x, y)))
                                  .arg(rgb(esperado))));
          if (x >= 3 && c == kBlanco) QCOMPARE(una.pixel(x, y), d);
        }
      }
      QVERIFY(una.pixel(7, 0) != debajo.pixel(7, 0));
      QCOMPARE(dos, una);
    }
  }

  // An all-white mask shows the colour bitmap opaque; a black mask leaves a grey last column of
  // the colour bitmap ANDed with what lies beneath, also after a shrink.
  void mascarasEnteras() {
    const int w = 10, h = 4;
    const QRgb gris = qRgb(129, 129, 129);
    const QImage debajo = deColores(w, h);
    const QImage blanca = blancoYNegro(w, h, [](int, int) { return true; });
    const QImage negra = blancoYNegro(w, h, [](int, int) { return false; });
    const QImage color = imagen(w, h, [&](int x, int y) {
      return x == 9 ? gris : (x < 8 && (x + y) % 3 == 0) ? qRgb(200, 30, 60) : kBlanco;
    });

    QImage opaca = lienzo(w, h, kBlanco);
    reproducirEn(parSobre(debajo, blanca, color, 8), opaca);
    QCOMPARE(opaca, color);

    QImage oscurecida = lienzo(w, h, kBlanco);
    reproducirEn(parSobre(debajo, negra, color, 8), oscurecida);
    for (int y = 0; y < h; ++y) {
      QCOMPARE(oscurecida.pixel(9, y), debajo.pixel(9, y) & 0xFF818181u);
      QCOMPARE(oscurecida.pixel(8, y), debajo.pixel(8, y));
    }

    // Over white, shrunk to half across: the last device column averages white and grey.
    Escritor e(w, h);
    modo(e, HALFTONE);
    stretchDIB(e, SRCPAINT, dib(negra, 1), {0, 0, w, h});
    stretchDIB(e, SRCAND, dib(color, 8), {0, 0, w, h});
    QImage mitad = lienzo(w / 2, h, kBlanco);
    reproducirEn(e.bytes(), mitad);
    for (int y = 0; y < h; ++y) QVERIFY(cerca(mitad.pixel(4, y), qRgb(192, 192, 192), 1));
  }

  // Shrinking under HALFTONE averages the bitmap area on each device pixel, each bitmap pixel by
  // its share; other modes take the pixel under the centre. Both mode records set the mode.
  void promedioAlEncoger() {
    const QImage tablero = blancoYNegro(8, 8, [](int x, int y) { return (x + y) % 2; });
    struct Caso {
      const char* nombre;
      std::function<void(Escritor&)> modos;
      bool gris;
    };
    const std::vector<Caso> casos = {
        {"HALFTONE", [](Escritor& e) { modo(e, HALFTONE); }, true},
        {"HALFTONE de cinco palabras", [](Escritor& e) { modo(e, HALFTONE, true); }, true},
        {"modo inicial", [](Escritor&) {}, false},
        {"COLORONCOLOR", [](Escritor& e) { modo(e, COLORONCOLOR); }, false},
        {"HALFTONE y BLACKONWHITE",
         [](Escritor& e) {
           modo(e, HALFTONE);
           modo(e, BLACKONWHITE);
         },
         false},
    };
    for (const Caso& c : casos) {
      Escritor e(8, 8);
      c.modos(e);
      stretchDIB(e, SRCCOPY, dib(tablero, 1), {0, 0, 8, 8});
      QImage img = lienzo(4, 4, qRgb(9, 9, 9));
      reproducirEn(e.bytes(), img);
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
    Escritor tres(3, 1);
    modo(tres, HALFTONE);
    stretchDIB(tres, SRCCOPY,
               dib(imagen(3, 1, [](int x, int) { return x == 1 ? kBlanco : kNegro; }), 24),
               {0, 0, 3, 1});
    QImage dos = lienzo(2, 1, qRgb(9, 9, 9));
    reproducirEn(tres.bytes(), dos);
    QVERIFY(cerca(dos.pixel(0, 0), qRgb(85, 85, 85), 1));
    QVERIFY(cerca(dos.pixel(1, 0), qRgb(85, 85, 85), 1));

    // A shrunk mask turns grey: over blue, (D OR grey) AND white.
    QImage azul = lienzo(4, 4, qRgb(0, 0, 255));
    Escritor par(8, 8);
    modo(par, HALFTONE);
    stretchDIB(par, SRCPAINT, dib(tablero, 1), {0, 0, 8, 8});
    stretchDIB(par, SRCAND, dib(lienzo(8, 8, kBlanco), 1), {0, 0, 8, 8});
    reproducirEn(par.bytes(), azul);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) QVERIFY(cerca(azul.pixel(x, y), qRgb(128, 128, 255), 1));
  }

  // Across and down are stretched independently: enlarged by 3 and by 2; shrunk across while
  // enlarged down; mirrored by a negative extent.
  void estiradoDesigual() {
    const QImage chica = imagen(4, 3, [](int x, int y) { return qRgb(60 * x, 100 * y, 30); });
    auto dibujar = [&](const QImage& i, QSize marco, Destino d, QSize lienzoTam, bool halftone) {
      Escritor e(int16_t(marco.width()), int16_t(marco.height()));
      if (halftone) modo(e, HALFTONE);
      stretchDIB(e, SRCCOPY, dib(i, 24), d);
      QImage img = lienzo(lienzoTam.width(), lienzoTam.height(), kBlanco);
      reproducirEn(e.bytes(), img);
      return img;
    };
    const QImage grande = dibujar(chica, {12, 6}, {0, 0, 12, 6}, {12, 6}, true);
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 12; ++x) QCOMPARE(grande.pixel(x, y), chica.pixel(x / 3, y / 2));

    const QImage ancha = imagen(8, 2, [](int x, int y) { return qRgb(30 * x, 200 * y, 10); });
    const QImage mixto = dibujar(ancha, {8, 2}, {0, 0, 8, 2}, {4, 6}, true);
    const QImage cercano = dibujar(ancha, {8, 2}, {0, 0, 8, 2}, {4, 6}, false);
    for (int y = 0; y < 6; ++y) {
      for (int x = 0; x < 4; ++x) {
        QVERIFY(cerca(mixto.pixel(x, y), qRgb(60 * x + 15, 200 * (y / 3), 10), 1));
        QCOMPARE(cercano.pixel(x, y), ancha.pixel(2 * x + 1, y / 3));
      }
    }

    const QImage espejo = dibujar(chica, {4, 3}, {4, 0, -4, 3}, {4, 3}, true);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 4; ++x) QCOMPARE(espejo.pixel(x, y), chica.pixel(3 - x, y));
  }

  // A source rectangle inside the bitmap: META_STRETCHDIB counts its y from the bottom row.
  void rectanguloDeOrigen() {
    const QImage chica = imagen(4, 3, [](int x, int y) { return qRgb(60 * x, 100 * y, 30); });
    // Columns 1 and 2 of the middle row (y 1 from the bottom), onto 2 × 1 units.
    Escritor e(2, 1);
    const uint16_t p[] = {0x0020, 0x00CC, 0, 1, 2, 1, 1, 1, 2, 0, 0};
    e.registro(Funcion::META_STRETCHDIB, p, dib(chica, 24));
    QImage img = lienzo(2, 1, kBlanco);
    reproducirEn(e.bytes(), img);
    QCOMPARE(img.pixel(0, 0), chica.pixel(1, 1));
    QCOMPARE(img.pixel(1, 0), chica.pixel(2, 1));
  }

  // Records longer than 65,535 words are read with their 32-bit size, and the next record
  // follows them.
  void registrosLargos() {
    const QImage grande = imagen(300, 150, [](int x, int y) { return qRgb(x % 256, y, 77); });
    Escritor e(300, 150);
    stretchDIB(e, SRCCOPY, dib(grande, 24), {0, 0, 300, 150});
    stretchDIB(e, SRCCOPY, dib(lienzo(2, 2, qRgb(255, 0, 0)), 24), {0, 0, 10, 10});
    const Lectura l = leerMetarchivo("largo.wmf", e.bytes());
    QVERIFY(l && l.metarchivo->registros.at(0).tamano > 65535);
    QImage img = lienzo(300, 150, kBlanco);
    QCOMPARE(reproducirEn(e.bytes(), img), std::string());
    QCOMPARE(img.pixel(5, 5), qRgb(255, 0, 0));
    QCOMPARE(img.pixel(299, 149), grande.pixel(299, 149));
    QCOMPARE(img.pixel(123, 45), grande.pixel(123, 45));
  }

  // The nested META_DIBSTRETCHBLT of a slide like page 14's lands at 1844.6, 1318.5 to
  // 3985.6, 3966.9 of the slide, and the restores bring back the frame for what follows.
  void insertadoEnMapeoAnidado() {
    using F = Funcion;
    Escritor e(14420, 10820);
    e.registro(F::META_SETWINDOWORG, {0, 0});
    e.registro(F::META_SETWINDOWEXT, {4328, 5768});
    e.guardarEstado();
    e.registro(F::META_SETMAPMODE, {MM_ANISOTROPIC});
    e.registro(F::META_SCALEVIEWPORTEXT, {4328, 2592, 5768, 2141});
    e.registro(F::META_SETWINDOWORG, {u(-117), u(-535)});
    e.registro(F::META_SETWINDOWEXT, {230, 621});
    e.registro(F::META_SETMAPMODE, {MM_ANISOTROPIC});
    e.registro(F::META_SETMAPMODE, {MM_ANISOTROPIC});
    e.registro(F::META_SETWINDOWEXT, {230, 621});
    e.guardarEstado();
    e.registro(F::META_SETWINDOWEXT, {230, 195});
    e.registro(F::META_SETWINDOWORG, {u(-117), u(-168)});
    // 24 bits, ImageSize 0, no resolution, ColorUsed 0.
    const Dib rojo =
        codificarDib(lienzo(195, 235, qRgb(255, 0, 0)), {.bits = 24, .cabeceraMinima = true});
    const uint16_t p[] = {0x0020, 0x00CC, 235, 195, 0, 0, 235, 195, 0, 0};
    e.registro(F::META_DIBSTRETCHBLT, p, rojo.bytes);
    e.restaurarEstado();
    e.registro(F::META_SETWINDOWEXT, {230, 190});
    e.restaurarEstado();
    stretchDIB(e, SRCCOPY, dib(lienzo(4, 4, qRgb(0, 255, 0)), 24), {0, 0, 577, 433});

    QImage img = lienzo(592, 416, kBlanco);
    QCOMPARE(reproducirEn(e.bytes(), img), std::string());
    QRect rojos;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (img.pixel(x, y) == qRgb(255, 0, 0)) rojos |= QRect(x, y, 1, 1);
    // The pixels whose centres lie in 1844.6 .. 3985.6 × 592 / 5768 and 1318.5 .. 3966.9 ×
    // 416 / 4328.
    QCOMPARE(rojos, QRect(QPoint(189, 127), QPoint(408, 380)));
    // 577 × 433 units of the frame are about 59.2 × 41.6 pixels.
    QCOMPARE(img.pixel(58, 41), qRgb(0, 255, 0));
    QCOMPARE(img.pixel(59, 41), kBlanco);
    QCOMPARE(img.pixel(58, 42), kBlanco);
  }

  // Empty and enormous destinations: nothing drawn, or the bitmap over the whole clip.
  void destinosExtremos() {
    const Bytes verde = dib(lienzo(2, 2, qRgb(0, 255, 0)), 24);
    Escritor vacio(8, 8);
    stretchDIB(vacio, SRCCOPY, verde, {2, 2, 0, 5});
    QImage img = lienzo(8, 8, kBlanco);
    reproducirEn(vacio.bytes(), img);
    QCOMPARE(img, lienzo(8, 8, kBlanco));

    Escritor enorme(8, 8);
    for (int i = 0; i < 3; ++i)
      enorme.registro(Funcion::META_SCALEVIEWPORTEXT, {1, 32767, 1, 32767});
    modo(enorme, HALFTONE);
    stretchDIB(enorme, SRCCOPY, verde, {-30000, -30000, 32000, 32000});
    reproducirEn(enorme.bytes(), img);
    QCOMPARE(img, lienzo(8, 8, qRgb(0, 255, 0)));
  }

  // A paint in parts gives the pixels of a paint of the whole, and nothing outside the
  // destination changes.
  void pinturaEnPartes() {
    // 256 colours, none white: red and green always add up to 255.
    const QImage i = imagen(37, 23, [](int x, int y) {
      const int v = (x * 7 + y * 13) % 256;
      return qRgb(v, 255 - v, (v * 5) % 256);
    });
    // Destination 3.3, 2.7 to 20.7, 14.1 device pixels (frame 100 × 100 onto 30 × 30).
    Escritor e(100, 100);
    modo(e, HALFTONE);
    stretchDIB(e, SRCCOPY, dib(i, 8), {11, 9, 58, 38});
    QImage entera = lienzo(30, 30, kBlanco), partes = lienzo(30, 30, kBlanco);
    reproducirEn(e.bytes(), entera);
    for (const QRect r :
         {QRect(0, 0, 30, 5), QRect(0, 5, 7, 25), QRect(7, 5, 23, 4), QRect(7, 9, 23, 21)}) {
      reproducirEn(e.bytes(), partes, r);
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

QTEST_MAIN(PruebaMapabits)
#include "test_mapabits.moc"

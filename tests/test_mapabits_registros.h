// Small bitmap fixtures for the bitmap tests: device-independent bitmaps and the records and
// metafiles that carry them, built byte by byte.
#pragma once

#include <unistd.h>
#include <QImage>
#include <QRgb>
#include <QTemporaryFile>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "constantes.h"
#include "lectura.h"
#include "registros.h"
#include "reproductor.h"
#include "superficie_imagen.h"

namespace quim::prueba {

using Bytes = std::vector<uint8_t>;

inline void poner16(Bytes& b, uint32_t v) {
  b.push_back(uint8_t(v));
  b.push_back(uint8_t(v >> 8));
}
inline void poner32(Bytes& b, uint32_t v) {
  poner16(b, v & 0xFFFF);
  poner16(b, v >> 16);
}

// A bitmap's description: `pixel(x, y)` (rows from the top) gives a colour index, or for 24 bits
// the colour itself.
struct Dib {
  int ancho = 1, alto = 1;
  uint16_t bits = 24;
  std::vector<QRgb> tabla;  // written as is; ColorUsed is its size unless `usados` says
  std::function<uint32_t(int, int)> pixel = [](int, int) { return 0u; };
  int64_t usados = -1;  // ColorUsed when >= 0
  uint32_t tamanoCabecera = 40;
  uint32_t compresion = 0;
  int32_t altoCabecera = 0;  // Height as written when not 0
  uint32_t imageSize = 0;
  int64_t quitar = 0;  // bytes cut off the end of the pixel array

  Bytes bytes() const {
    Bytes b;
    poner32(b, tamanoCabecera);
    poner32(b, uint32_t(ancho));
    poner32(b, uint32_t(altoCabecera ? altoCabecera : alto));
    poner16(b, 1);
    poner16(b, bits);
    poner32(b, compresion);
    poner32(b, imageSize);
    poner32(b, 3780);
    poner32(b, 3780);
    poner32(b, usados >= 0 ? uint32_t(usados) : uint32_t(tabla.size()));
    poner32(b, 0);
    for (QRgb c : tabla) {
      b.insert(b.end(), {uint8_t(qBlue(c)), uint8_t(qGreen(c)), uint8_t(qRed(c)), 0});
    }
    const size_t porFila = (size_t(ancho) * bits + 31) / 32 * 4;
    for (int y = alto - 1; y >= 0; --y) {  // bottom row first
      Bytes fila(porFila, 0);
      for (int x = 0; x < ancho; ++x) {
        const uint32_t v = pixel(x, y);
        switch (bits) {
          case 1:
            fila[size_t(x / 8)] |= uint8_t((v & 1) << (7 - x % 8));
            break;
          case 4:
            fila[size_t(x / 2)] |= uint8_t((v & 15) << (x % 2 ? 0 : 4));
            break;
          case 8:
            fila[size_t(x)] = uint8_t(v);
            break;
          case 24:
            fila[size_t(3 * x)] = uint8_t(qBlue(v));
            fila[size_t(3 * x + 1)] = uint8_t(qGreen(v));
            fila[size_t(3 * x + 2)] = uint8_t(qRed(v));
            break;
        }
      }
      // Padding carries set bits and a pattern; meaningless, never read as pixels.
      const size_t enUso = size_t(ancho) * bits;
      if (enUso % 8) fila[enUso / 8] |= uint8_t(0xFF >> (enUso % 8));
      for (size_t i = (enUso + 7) / 8; i < porFila; ++i) fila[i] = 0xA5;
      b.insert(b.end(), fila.begin(), fila.end());
    }
    b.resize(size_t(int64_t(b.size()) - quitar));
    return b;
  }
};

// One record: RecordSize (32 bits, in words), function, parameter words, then raw bytes.
inline Bytes registro(Funcion f, std::vector<uint16_t> palabras, const Bytes& cola = {}) {
  Bytes b;
  poner32(b, uint32_t(3 + palabras.size() + (cola.size() + 1) / 2));
  poner16(b, uint16_t(f));
  for (uint16_t w : palabras) poner16(b, w);
  b.insert(b.end(), cola.begin(), cola.end());
  if (cola.size() % 2) b.push_back(0);
  return b;
}

struct Destino {
  int x, y, ancho, alto;
};

// META_STRETCHDIB of the whole bitmap onto `d`, in logical units.
inline Bytes stretchDIB(uint32_t rop, const Dib& dib, Destino d, uint16_t uso = DIB_RGB_COLORS) {
  return registro(
      Funcion::META_STRETCHDIB,
      {uint16_t(rop & 0xFFFF), uint16_t(rop >> 16), uso, uint16_t(dib.alto), uint16_t(dib.ancho), 0,
       0, uint16_t(d.alto), uint16_t(d.ancho), uint16_t(d.y), uint16_t(d.x)},
      dib.bytes());
}

// META_DIBSTRETCHBLT, the form that carries its bitmap.
inline Bytes dibStretchBlt(uint32_t rop, const Dib& dib, Destino d) {
  return registro(
      Funcion::META_DIBSTRETCHBLT,
      {uint16_t(rop & 0xFFFF), uint16_t(rop >> 16), uint16_t(dib.alto), uint16_t(dib.ancho), 0, 0,
       uint16_t(d.alto), uint16_t(d.ancho), uint16_t(d.y), uint16_t(d.x)},
      dib.bytes());
}

inline Bytes modo(uint16_t m, bool cincoPalabras = false) {
  return cincoPalabras ? registro(Funcion::META_SETSTRETCHBLTMODE, {m, 0})
                       : registro(Funcion::META_SETSTRETCHBLTMODE, {m});
}

// A placeable metafile whose frame is (0, 0) to (ancho, alto) units, with the records and
// META_EOF.
inline Bytes metarchivo(int ancho, int alto, const std::vector<Bytes>& registros) {
  Bytes cuerpo;
  uint32_t mayor = 3;
  for (const Bytes& r : registros) {
    cuerpo.insert(cuerpo.end(), r.begin(), r.end());
    mayor = std::max<uint32_t>(mayor, uint32_t(r.size() / 2));
  }
  const Bytes fin = registro(Funcion::META_EOF, {});
  cuerpo.insert(cuerpo.end(), fin.begin(), fin.end());
  Bytes b;
  poner32(b, kClaveColocable);
  poner16(b, 0);
  for (uint16_t v : {0, 0, ancho, alto}) poner16(b, v);
  poner16(b, 1440);
  poner32(b, 0);
  uint16_t suma = 0;
  for (size_t i = 0; i < 20; i += 2) suma ^= uint16_t(b[i] | (b[i + 1] << 8));
  poner16(b, suma);
  poner16(b, 1);  // Type: on disk
  poner16(b, 9);
  poner16(b, 0x0300);
  poner32(b, uint32_t(9 + cuerpo.size() / 2));
  poner16(b, 4);  // NumberOfObjects
  poner32(b, mayor);
  poner16(b, 0);
  b.insert(b.end(), cuerpo.begin(), cuerpo.end());
  return b;
}

// Plays the metafile onto `imagen` (its whole rectangle is the destination) within `recorte`,
// and returns what the playback wrote on standard error.
inline std::string reproducirEn(const Bytes& archivo, QImage& imagen, QRect recorte = {},
                                const std::string& nombre = "prueba.wmf") {
  Lectura l = leerMetarchivo(nombre, archivo);
  if (!l) return "ilegible: " + l.error->texto();
  QTemporaryFile errores;
  errores.open();
  fflush(stderr);
  const int guardado = dup(2);
  dup2(errores.handle(), 2);
  {
    SuperficieImagen s(imagen, recorte.isNull() ? imagen.rect() : recorte);
    reproducir(*l.metarchivo, s, QRectF(imagen.rect()));
  }
  fflush(stderr);
  dup2(guardado, 2);
  close(guardado);
  errores.seek(0);
  return errores.readAll().toStdString();
}

inline QImage lienzo(int ancho, int alto, QRgb fondo) {
  QImage i(ancho, alto, QImage::Format_RGB32);
  i.fill(fondo);
  return i;
}

}  // namespace quim::prueba

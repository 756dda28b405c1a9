// Bitmap fixtures for the bitmap tests, written with the lamina writer: images painted by code,
// their device-independent bitmaps, the records that carry them and the playback of the result.
#pragma once

#include <unistd.h>
#include <QImage>
#include <QRgb>
#include <QTemporaryFile>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "constantes.h"
#include "dib.h"
#include "escritor.h"
#include "lectura.h"
#include "reproductor.h"
#include "superficie_imagen.h"

namespace quim::prueba {

using Bytes = std::vector<uint8_t>;

inline QImage imagen(int ancho, int alto, const std::function<QRgb(int, int)>& color) {
  QImage i(ancho, alto, QImage::Format_RGB32);
  for (int y = 0; y < alto; ++y)
    for (int x = 0; x < ancho; ++x) i.setPixel(x, y, color(x, y));
  return i;
}

inline QImage lienzo(int ancho, int alto, QRgb fondo) {
  QImage i(ancho, alto, QImage::Format_RGB32);
  i.fill(fondo);
  return i;
}

inline uint32_t leer32(const Bytes& b, size_t i) {
  return b[i] | (b[i + 1] << 8) | (b[i + 2] << 16) | (uint32_t(b[i + 3]) << 24);
}
inline void poner32(Bytes& b, size_t i, uint32_t v) {
  for (int k = 0; k < 4; ++k) b[i + size_t(k)] = uint8_t(v >> (8 * k));
}

// The bitmap of an image at a depth; its colour table holds just the image's colours.
inline Bytes dib(const QImage& i, int bits) {
  return codificarDib(i, {.bits = bits}).bytes;
}

// Sets every padding bit and byte of the rows, which carry no meaning and must never be read as
// pixels.
inline void ensuciarRelleno(Bytes& d) {
  const uint32_t ancho = leer32(d, 4), alto = leer32(d, 8), bits = d[14], usados = leer32(d, 32);
  const size_t porFila = (ancho * bits + 31) / 32 * 4, enUso = ancho * bits;
  const size_t colores = usados ? usados : bits <= 8 ? (1u << bits) : 0;
  for (size_t f = 0; f < alto; ++f) {
    uint8_t* fila = d.data() + 40 + 4 * colores + f * porFila;
    if (enUso % 8) fila[enUso / 8] |= uint8_t(0xFF >> (enUso % 8));
    for (size_t i = (enUso + 7) / 8; i < porFila; ++i) fila[i] = 0xA5;
  }
}

struct Destino {
  int x, y, ancho, alto;
};

inline uint16_t u(int v) {
  return static_cast<uint16_t>(v);
}

// META_STRETCHDIB of the whole bitmap onto `d`, in logical units.
inline void stretchDIB(Escritor& e, uint32_t rop, const Bytes& d, Destino a,
                       uint16_t uso = DIB_RGB_COLORS) {
  const int ancho = int(leer32(d, 4)), alto = std::abs(int(leer32(d, 8)));
  const uint16_t p[] = {u(rop & 0xFFFF), u(rop >> 16), uso,    u(alto), u(ancho), 0, 0,
                        u(a.alto),       u(a.ancho),   u(a.y), u(a.x)};
  e.registro(Funcion::META_STRETCHDIB, p, d);
}

inline void modo(Escritor& e, uint16_t m, bool cincoPalabras = false) {
  if (cincoPalabras) {
    e.registro(Funcion::META_SETSTRETCHBLTMODE, {m, 0});
  } else {
    e.registro(Funcion::META_SETSTRETCHBLTMODE, {m});
  }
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

}  // namespace quim::prueba

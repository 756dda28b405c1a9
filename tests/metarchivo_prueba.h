// Small metafiles made in memory for the player's tests: records in, bytes out, with headers
// that keep every invariant unless a test breaks one on purpose.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "registros.h"

namespace quim::prueba {

struct Metarchivo {
  int16_t derecha = 14420, abajo = 10820;  // BoundingBox, twips
  uint16_t objetos = 6;                    // NumberOfObjects
  bool colocable = true;
  std::vector<std::vector<uint16_t>> registros;  // function first, then the parameter words

  Metarchivo& con(Funcion f, std::initializer_list<int> params = {}) {
    std::vector<uint16_t> r{static_cast<uint16_t>(f)};
    for (int p : params) r.push_back(static_cast<uint16_t>(p));
    registros.push_back(std::move(r));
    return *this;
  }
  // The opening frame of a picture: window origin and extent, as (x, y).
  Metarchivo& marco(int x, int y, int ancho, int alto) {
    return con(Funcion::META_SETWINDOWORG, {y, x}).con(Funcion::META_SETWINDOWEXT, {alto, ancho});
  }
  Metarchivo& pluma(int estilo, int ancho, uint32_t rgb) {
    return con(Funcion::META_CREATEPENINDIRECT,
               {estilo, ancho, 0, int(rgb & 0xFFFF), int(rgb >> 16), 34});
  }
  Metarchivo& pincel(int estilo, uint32_t rgb) {
    return con(Funcion::META_CREATEBRUSHINDIRECT, {estilo, int(rgb & 0xFFFF), int(rgb >> 16), 0});
  }
  Metarchivo& seleccionar(int casilla) { return con(Funcion::META_SELECTOBJECT, {casilla}); }
  Metarchivo& borrar(int casilla) { return con(Funcion::META_DELETEOBJECT, {casilla}); }
  // A rectangle from (x1, y1) to (x2, y2).
  Metarchivo& rectangulo(int x1, int y1, int x2, int y2) {
    return con(Funcion::META_RECTANGLE, {y2, x2, y1, x1});
  }
  Metarchivo& comentario() { return con(Funcion::META_ESCAPE, {15, 8, 0xFFFF, 0xFFFF, 0, 0}); }

  std::vector<uint8_t> bytes() const {
    std::vector<uint16_t> cuerpo;
    uint32_t mayor = 3;
    bool eof = false;
    for (const auto& r : registros) {
      const uint32_t tamano = static_cast<uint32_t>(r.size()) + 2;
      mayor = std::max(mayor, tamano);
      cuerpo.push_back(static_cast<uint16_t>(tamano));
      cuerpo.push_back(static_cast<uint16_t>(tamano >> 16));
      cuerpo.insert(cuerpo.end(), r.begin(), r.end());
      eof = r[0] == 0;
    }
    if (!eof) cuerpo.insert(cuerpo.end(), {3, 0, 0});
    std::vector<uint16_t> w;
    if (colocable) {
      w = {0xCDD7, 0x9AC6, 0, 0, 0, static_cast<uint16_t>(derecha), static_cast<uint16_t>(abajo),
           1440,   0,      0};
      uint16_t suma = 0;
      for (uint16_t x : w) suma ^= x;
      w.push_back(suma);
    }
    const uint32_t tamano = 9 + static_cast<uint32_t>(cuerpo.size());
    w.insert(w.end(),
             {1, 9, 0x0300, static_cast<uint16_t>(tamano), static_cast<uint16_t>(tamano >> 16),
              objetos, static_cast<uint16_t>(mayor), static_cast<uint16_t>(mayor >> 16), 0});
    w.insert(w.end(), cuerpo.begin(), cuerpo.end());
    std::vector<uint8_t> b;
    for (uint16_t x : w) {
      b.push_back(static_cast<uint8_t>(x));
      b.push_back(static_cast<uint8_t>(x >> 8));
    }
    return b;
  }
};

inline void poner16(std::vector<uint8_t>& b, size_t i, uint16_t v) {
  b[i] = static_cast<uint8_t>(v);
  b[i + 1] = static_cast<uint8_t>(v >> 8);
}

// Rewrites the placeable header's checksum after a test has changed one of its words.
inline void recalcularChecksum(std::vector<uint8_t>& b) {
  uint16_t suma = 0;
  for (size_t i = 0; i < 20; i += 2) suma ^= static_cast<uint16_t>(b[i] | (b[i + 1] << 8));
  poner16(b, 20, suma);
}

}  // namespace quim::prueba

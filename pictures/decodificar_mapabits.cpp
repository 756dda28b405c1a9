// Decoding of the device-independent bitmaps that bitmap records carry. Nothing in the header is
// trusted: every size is checked against the bytes of the record before a pixel is read.
#include "mapabits.h"

#include <algorithm>
#include <array>

namespace quim {

namespace {

constexpr size_t kCabecera = 40;

uint16_t leer16(std::span<const uint8_t> b, size_t i) {
  return static_cast<uint16_t>(b[i] | (b[i + 1] << 8));
}
uint32_t leer32(std::span<const uint8_t> b, size_t i) {
  return leer16(b, i) | (static_cast<uint32_t>(leer16(b, i + 2)) << 16);
}

DecodificacionMapabits fallo(std::string motivo) {
  return DecodificacionMapabits{std::nullopt, std::move(motivo)};
}

// The largest of f(b) over the bytes b of [p, p + n), in blocks of a fixed length, which the
// compiler turns into vector instructions: the check runs on every paint.
template <class F>
uint8_t mayorDeBytes(const uint8_t* p, size_t n, F f) {
  constexpr size_t kBloque = 16;
  std::array<uint8_t, kBloque> mayores{};
  size_t i = 0;
  for (; i + kBloque <= n; i += kBloque) {
    for (size_t b = 0; b < kBloque; ++b) mayores[b] = std::max(mayores[b], f(p[i + b]));
  }
  uint8_t mayor = 0;
  for (; i < n; ++i) mayor = std::max(mayor, f(p[i]));
  for (const uint8_t v : mayores) mayor = std::max(mayor, v);
  return mayor;
}

// The largest colour index in the pixels of the rows (padding bits excluded).
uint32_t indiceMayor(const Mapabits& m) {
  uint32_t mayor = 0;
  const auto ancho = size_t(m.ancho);
  for (int y = 0; y < m.alto; ++y) {
    const uint8_t* f = m.fila(y);
    switch (m.bits) {
      case 1: {
        // Whole bytes, then the pixels of the last one.
        mayor |= mayorDeBytes(f, ancho / 8, [](uint8_t b) { return uint8_t(b != 0); });
        if (ancho % 8 != 0) mayor |= (f[ancho / 8] >> (8 - ancho % 8)) != 0;
        break;
      }
      case 4: {
        auto nibbles = [](uint8_t b) { return std::max<uint8_t>(b >> 4, b & 0x0F); };
        mayor = std::max<uint32_t>(mayor, mayorDeBytes(f, ancho / 2, nibbles));
        if (ancho % 2 != 0) mayor = std::max<uint32_t>(mayor, f[ancho / 2] >> 4);
        break;
      }
      case 8:
        mayor = std::max<uint32_t>(mayor, mayorDeBytes(f, ancho, [](uint8_t b) { return b; }));
        break;
    }
  }
  return mayor;
}

}  // namespace

QRgb Mapabits::color(int x, int y) const {
  QRgb c;
  colorearFila(y, x, x + 1, &c);
  return c;
}

void Mapabits::colorearFila(int y, int x0, int x1, QRgb* salida) const {
  const uint8_t* f = fila(y);
  switch (bits) {
    case 1:
      for (int x = x0; x < x1; ++x) *salida++ = tabla[(f[x >> 3] >> (7 - (x & 7))) & 1];
      break;
    case 4:
      for (int x = x0; x < x1; ++x) {
        *salida++ = tabla[(x & 1) ? (f[x >> 1] & 0x0F) : (f[x >> 1] >> 4)];
      }
      break;
    case 8:
      for (int x = x0; x < x1; ++x) *salida++ = tabla[f[x]];
      break;
    case 24:
      for (const uint8_t* p = f + size_t(x0) * 3; p < f + size_t(x1) * 3; p += 3) {
        *salida++ = qRgb(p[2], p[1], p[0]);  // stored blue, green, red
      }
      break;
  }
}

DecodificacionMapabits decodificarMapabits(std::span<const uint8_t> b) {
  if (b.size() < kCabecera) {
    return fallo("el registro se acaba dentro de la cabecera del mapa de bits");
  }
  const uint32_t tamanoCabecera = leer32(b, 0);
  const auto ancho = static_cast<int32_t>(leer32(b, 4));
  const auto alto = static_cast<int32_t>(leer32(b, 8));
  const uint16_t bits = leer16(b, 14);
  const uint32_t compresion = leer32(b, 16);
  const uint32_t usados = leer32(b, 32);

  if (tamanoCabecera != kCabecera) {
    return fallo("cabecera de mapa de bits de " + std::to_string(tamanoCabecera) +
                 " bytes; solo se leen las de 40");
  }
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24) {
    return fallo(std::to_string(bits) + " bits por píxel; solo se leen 1, 4, 8 y 24");
  }
  if (compresion != 0) {
    return fallo("mapa de bits comprimido (Compression " + std::to_string(compresion) + ")");
  }
  if (alto < 0) return fallo("Height negativo: mapa de bits de arriba abajo");
  if (ancho <= 0 || alto == 0) return fallo("mapa de bits vacío o de anchura negativa");

  Mapabits m;
  m.ancho = ancho;
  m.alto = alto;
  m.bits = bits;
  // A table of ColorUsed entries (the full 2^BitCount where that is 0) sits between the header
  // and the pixels, also in front of 24-bit pixels, which do not index it.
  const uint64_t posibles = bits <= 8 ? (uint64_t{1} << bits) : 0;
  const uint64_t entradas = usados != 0 ? usados : posibles;
  const uint64_t inicioPixeles = kCabecera + entradas * 4;
  if (inicioPixeles > b.size()) {
    return fallo("la tabla de " + std::to_string(entradas) +
                 " colores pasa del final del registro");
  }
  m.colores = static_cast<uint32_t>(std::min(entradas, posibles));
  for (uint32_t i = 0; i < m.colores; ++i) {
    const size_t e = kCabecera + size_t{i} * 4;  // blue, green, red, reserved
    m.tabla[i] = qRgb(b[e + 2], b[e + 1], b[e]);
  }
  for (uint32_t i = m.colores; i < m.tabla.size(); ++i) m.tabla[i] = qRgb(0, 0, 0);

  const uint64_t porFila = (uint64_t(ancho) * bits + 31) / 32 * 4;
  const uint64_t necesarios = porFila * uint64_t(alto);
  const uint64_t hay = b.size() - inicioPixeles;
  if (necesarios > hay) {
    return fallo("los píxeles de " + std::to_string(ancho) + " × " + std::to_string(alto) + " a " +
                 std::to_string(bits) + " bits piden " + std::to_string(necesarios) +
                 " bytes y el registro solo tiene " + std::to_string(hay));
  }
  m.bytesPorFila = static_cast<size_t>(porFila);
  m.pixeles = b.subspan(static_cast<size_t>(inicioPixeles), static_cast<size_t>(necesarios));

  if (m.colores < posibles) {
    const uint32_t mayor = indiceMayor(m);
    if (mayor >= m.colores) {
      return fallo("un píxel lleva el índice " + std::to_string(mayor) + ", fuera de la tabla de " +
                   std::to_string(m.colores) + " colores");
    }
  }
  return DecodificacionMapabits{m, {}};
}

}  // namespace quim

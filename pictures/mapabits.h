// Device-independent bitmaps as a picture's bitmap records carry them (BitmapInfoHeader, 1, 4,
// 8 or 24 bits, uncompressed, bottom-up), and their drawing onto the surface's raw pixels.
#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRgb>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace quim {

// A decoded bitmap: a view into the record's bytes, valid while the record is. Every pixel that
// `color` and `fila` reach lies inside those bytes, and every colour index inside the table.
struct Mapabits {
  int ancho = 0, alto = 0;
  uint16_t bits = 0;                 // 1, 4, 8 or 24
  uint32_t colores = 0;              // entries in the colour table
  std::array<QRgb, 256> tabla{};     // the colour table; entries past `colores` are black
  size_t bytesPorFila = 0;           // a multiple of 4
  std::span<const uint8_t> pixeles;  // alto rows, the bottom row first

  // Stored bytes of row y, rows counted from the top.
  const uint8_t* fila(int y) const { return pixeles.data() + size_t(alto - 1 - y) * bytesPorFila; }
  // The colour of column x of row y (from the top); 0 <= x < ancho, 0 <= y < alto.
  QRgb color(int x, int y) const;
  // Colours of columns [x0, x1) of row y into `salida`.
  void colorearFila(int y, int x0, int x1, QRgb* salida) const;
};

struct DecodificacionMapabits {
  std::optional<Mapabits> mapa;
  std::string error;  // why the bytes are not a bitmap that can be drawn, in Spanish
};

// Decodes the bitmap at the start of `bytes` (the record after its fixed parameters). The
// header's ImageSize is never used; the pixel array is Height rows of padded rows right behind
// the ColorUsed entries of the colour table, and must lie within `bytes`.
DecodificacionMapabits decodificarMapabits(std::span<const uint8_t> bytes);

// How a bitmap is laid onto the device.
struct Estirado {
  QRect origen;  // the part of the bitmap drawn, in its pixels, rows from the top
  // Where the corners of `origen` land: its top-left and its bottom-right corner, in device
  // pixels. A corner right of or below the other mirrors the bitmap across or down.
  QPointF esquina0, esquina1;
  bool promediar = false;  // HALFTONE: a shrunk direction averages the area on each pixel
  uint32_t operacion = 0;  // ternary raster operation; see operacionAdmitida
};

// True for the raster operations that work on source and destination alone (SRCCOPY, SRCPAINT,
// SRCAND and every other whose result does not depend on the pattern).
bool operacionAdmitida(uint32_t operacion);

// Draws the bitmap onto the device pixels whose centres lie inside the destination rectangle,
// within `recorte`, combining by the raster operation on each 8-bit channel. `imagen` must be
// Format_RGB32 or Format_ARGB32. The result of each pixel depends on the bitmap and the
// rectangle alone, not on the clip, so a paint in parts equals a paint of the whole.
void estirarMapabits(const Mapabits& m, const Estirado& e, QImage& imagen, const QRect& recorte);

}  // namespace quim

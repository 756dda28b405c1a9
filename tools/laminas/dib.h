// Device-independent bitmaps from images painted by code: 40-byte header, a colour table of
// exactly the colours used (where shorter than 2^BitCount), bottom-up rows padded to 32 bits.
// Palettes are ordered by colour value (0xRRGGBB), so the same image gives the same bytes.
#pragma once

#include <QImage>
#include <cstdint>
#include <vector>

namespace quim {

struct OpcionesDib {
  // 1, 4, 8 or 24; 0 chooses the smallest that holds the colours (1 only for black and white,
  // black at index 0, white at index 1). Too few bits for the colours throws std::logic_error.
  int bits = 0;
  // Added to ImageSize: the colour bitmap of a `mascara` counts its mask's pixel bytes too.
  uint32_t imagenExtra = 0;
  // ImageSize, resolution, ColorUsed and ColorImportant all 0, as page 14's bitmap has them.
  bool cabeceraMinima = false;
};

struct Dib {
  std::vector<uint8_t> bytes;  // header, colour table, pixels
  int ancho = 0, alto = 0, bits = 0;
  uint32_t tamanoPixeles = 0;  // bytes of the pixel array
};

// The image's alpha is ignored: every pixel counts as its opaque colour.
Dib codificarDib(const QImage& imagen, const OpcionesDib& opciones = {});

}  // namespace quim

/*
 * Encodes an image as a device-independent bitmap. It reads every pixel as 0xRRGGBB and builds a
 * palette of the distinct colours sorted by value. It then picks or checks a bit depth and writes
 * a 40-byte header, the colour table and bottom-up rows padded to four bytes. bitsPara chooses the
 * smallest depth for a palette; codificarDib calls it both as the default and to check a requested
 * depth of 1.
 */
#include "dib.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "escritor.h"

namespace quim {

namespace {

constexpr uint32_t kNegro = 0x000000, kBlanco = 0xFFFFFF;

// The image's colours as 0xRRGGBB, row by row from the top.
std::vector<uint32_t> colores(const QImage& imagen) {
  const QImage rgb = imagen.convertToFormat(QImage::Format_RGB32);
  std::vector<uint32_t> v;
  v.reserve(size_t(rgb.width()) * size_t(rgb.height()));
  for (int y = 0; y < rgb.height(); ++y) {
    const QRgb* fila = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    // Masking off the top byte keeps the format's alpha byte out of the palette and out of the
    // comparisons with kNegro and kBlanco.
    for (int x = 0; x < rgb.width(); ++x) v.push_back(fila[x] & 0xFFFFFF);
  }
  return v;
}

int bitsPara(const std::vector<uint32_t>& paleta) {
  const bool blancoYNegro = std::all_of(paleta.begin(), paleta.end(),
                                        [](uint32_t c) { return c == kNegro || c == kBlanco; });
  if (blancoYNegro) return 1;
  // For example, 3 colours get 4 bits, 17 colours get 8 bits and 257 colours get 24 bits.
  if (paleta.size() <= 16) return 4;
  if (paleta.size() <= 256) return 8;
  return 24;
}

}  // namespace

Dib codificarDib(const QImage& imagen, const OpcionesDib& op) {
  if (imagen.isNull() || imagen.width() <= 0 || imagen.height() <= 0) {
    throw std::logic_error("mapa de bits vacío");
  }
  const std::vector<uint32_t> pix = colores(imagen);
  std::vector<uint32_t> paleta = pix;
  // Sorting and removing duplicates give each colour a fixed index, its position in value order,
  // so equal images give equal bytes.
  std::sort(paleta.begin(), paleta.end());
  paleta.erase(std::unique(paleta.begin(), paleta.end()), paleta.end());

  Dib d;
  d.ancho = imagen.width();
  d.alto = imagen.height();
  d.bits = op.bits ? op.bits : bitsPara(paleta);
  if (d.bits != 1 && d.bits != 4 && d.bits != 8 && d.bits != 24) {
    throw std::logic_error("profundidad de mapa de bits no admitida");
  }
  if (d.bits == 1) {
    if (bitsPara(paleta) != 1) throw std::logic_error("un mapa de 1 bit es solo blanco y negro");
    // Both entries are always written, so even an all-white image gets a two-colour table.
    paleta = {kNegro, kBlanco};
  } else if (d.bits < 24 && paleta.size() > (size_t(1) << d.bits)) {
    throw std::logic_error("el mapa de bits tiene más colores de los que caben");
  }
  // 24-bit pixels hold their colours directly, so no table is written and the ColorUsed fields
  // become 0.
  if (d.bits == 24) paleta.clear();

  // The row length is rounded up to whole 32-bit words. For example, width 120 at 4 bits gives
  // (480 + 31) / 32 * 4 = 60 bytes.
  const uint32_t fila = (uint32_t(d.ancho) * uint32_t(d.bits) + 31) / 32 * 4;
  d.tamanoPixeles = fila * uint32_t(d.alto);

  std::vector<uint8_t>& v = d.bytes;
  v.reserve(40 + paleta.size() * 4 + d.tamanoPixeles);
  ponerU32(v, 40);
  ponerU32(v, uint32_t(d.ancho));
  ponerU32(v, uint32_t(d.alto));
  ponerU16(v, 1);
  ponerU16(v, uint16_t(d.bits));
  ponerU32(v, 0);  // BI_RGB
  ponerU32(v, op.cabeceraMinima ? 0 : d.tamanoPixeles + op.imagenExtra);
  const uint32_t resolucion = op.cabeceraMinima ? 0 : 3780;  // 96 dots per inch
  ponerU32(v, resolucion);
  ponerU32(v, resolucion);
  ponerU32(v, op.cabeceraMinima ? 0 : uint32_t(paleta.size()));
  ponerU32(v, op.cabeceraMinima ? 0 : uint32_t(paleta.size()));
  for (uint32_t c : paleta) {
    v.push_back(uint8_t(c));        // blue
    v.push_back(uint8_t(c >> 8));   // green
    v.push_back(uint8_t(c >> 16));  // red
    v.push_back(0);
  }

  std::map<uint32_t, uint8_t> indice;
  for (size_t i = 0; i < paleta.size(); ++i) indice[paleta[i]] = uint8_t(i);
  const size_t inicio = v.size();
  // The pixel area must start at zero because the 4- and 1-bit cases OR their bits in, and the
  // padding bytes stay zero.
  v.resize(inicio + d.tamanoPixeles, 0);
  for (int y = 0; y < d.alto; ++y) {
    // Bottom-up: the image's top row is stored last.
    uint8_t* destino = v.data() + inicio + size_t(d.alto - 1 - y) * fila;
    const uint32_t* origen = pix.data() + size_t(y) * size_t(d.ancho);
    for (int x = 0; x < d.ancho; ++x) {
      const uint32_t c = origen[x];
      switch (d.bits) {
        case 24:
          destino[3 * x] = uint8_t(c);
          destino[3 * x + 1] = uint8_t(c >> 8);
          destino[3 * x + 2] = uint8_t(c >> 16);
          break;
        case 8:
          // Every colour of pix is in the palette, since the palette was built from pix, so this
          // lookup never adds an entry.
          destino[x] = indice[c];
          break;
        case 4:
          // Even x goes in the high nibble. For example, x = 5 lands in byte 2 with shift 0, the
          // low nibble.
          destino[x / 2] |= uint8_t(indice[c] << (x % 2 ? 0 : 4));
          break;
        case 1:
          // The leftmost pixel takes the top bit. For example, x = 10 lands in byte 1 with shift 7
          // - 2 = 5.
          destino[x / 8] |= uint8_t(indice[c] << (7 - x % 8));
          break;
      }
    }
  }
  return d;
}

}  // namespace quim

/*
 * Reads the first image of an .ico or .cur file into an ARGB32 QImage. The whole file is loaded
 * into memory. Each range is checked with Bytes::dentro before little-endian fields are read from
 * it. Any failure returns nullopt through fallo, which also fills the caller's reason when one is
 * asked for. The 22-byte header gives the type, the hot spot and where the image lies; the bitmap
 * header, palette, colour rows and mask rows are then located from that offset.
 */
#include "imagenico.h"

#include <QFile>
#include <cstdint>

namespace quim {

namespace {

struct Bytes {
  const QByteArray& b;
  // True when n bytes from offset o lie inside the array; the u8, u16 and u32 readers check
  // nothing themselves, so every read must fall in a range already passed here.
  bool dentro(qsizetype o, qsizetype n) const { return o >= 0 && n >= 0 && o + n <= b.size(); }
  uint32_t u8(qsizetype o) const { return uint8_t(b[o]); }
  // Little-endian: bytes 0x01 0x02 give 0x0201.
  uint32_t u16(qsizetype o) const { return u8(o) | u8(o + 1) << 8; }
  uint32_t u32(qsizetype o) const { return u16(o) | u16(o + 2) << 16; }
};

std::optional<ImagenIco> fallo(QString* motivo, const QString& texto) {
  if (motivo) *motivo = texto;
  return std::nullopt;
}

}  // namespace

std::optional<ImagenIco> leerIco(const QString& ruta, QString* motivo) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return fallo(motivo, QStringLiteral("no se encuentra"));
  const QByteArray datos = f.readAll();
  const Bytes b{datos};
  // The 6-byte file header plus the first 16-byte directory entry; only that first entry is ever
  // read.
  if (!b.dentro(0, 22)) return fallo(motivo, QStringLiteral("cabecera incompleta"));
  const uint32_t tipo = b.u16(2);
  if (b.u16(0) != 0 || (tipo != 1 && tipo != 2) || b.u16(4) < 1)
    return fallo(motivo, QStringLiteral("no es un icono ni un cursor"));
  ImagenIco r;
  r.cursor = tipo == 2;
  // In a cursor's directory entry the words at 10 and 12 hold the hot spot's x and y.
  if (r.cursor) r.caliente = QPoint(int(b.u16(10)), int(b.u16(12)));
  const qsizetype tamano = b.u32(14), inicio = b.u32(18);
  if (!b.dentro(inicio, tamano) || !b.dentro(inicio, 40))
    return fallo(motivo, QStringLiteral("imagen fuera del archivo"));
  const int ancho = int(b.u32(inicio + 4));
  // The stored height covers the colour rows and the mask rows together, so 64 means 32 rows of
  // image.
  const int alto = int(b.u32(inicio + 8)) / 2;
  const int bits = int(b.u16(inicio + 14));
  if (b.u32(inicio) != 40 || ancho <= 0 || ancho > 256 || alto <= 0 || alto > 256 ||
      b.u32(inicio + 16) != 0 || (bits != 1 && bits != 4 && bits != 8))
    return fallo(motivo, QStringLiteral("formato de imagen no admitido"));
  r.bitsPorPixel = bits;
  // A zero colour count means the full palette: 8 bits gives 256 entries.
  const int colores = b.u32(inicio + 32) ? int(b.u32(inicio + 32)) : 1 << bits;
  const qsizetype paleta = inicio + 40;
  // Rows are padded to 4 bytes: width 20 at 4 bits gives (80+31)/32*4 = 12 bytes, and its mask row
  // (20+31)/32*4 = 4.
  const qsizetype filaColor = ((ancho * bits + 31) / 32) * 4;
  const qsizetype filaMascara = ((ancho + 31) / 32) * 4;
  const qsizetype pixeles = paleta + qsizetype(colores) * 4;
  const qsizetype mascara = pixeles + filaColor * alto;
  if (colores > (1 << bits) || !b.dentro(paleta, mascara + filaMascara * alto - paleta) ||
      mascara + filaMascara * alto > inicio + tamano)
    return fallo(motivo, QStringLiteral("imagen incompleta"));
  r.imagen = QImage(ancho, alto, QImage::Format_ARGB32);
  for (int y = 0; y < alto; ++y) {
    // Rows are stored bottom-up, so image row y comes from stored row alto-1-y.
    const qsizetype fila = pixeles + filaColor * (alto - 1 - y);
    const qsizetype filaM = mascara + filaMascara * (alto - 1 - y);
    for (int x = 0; x < ancho; ++x) {
      const int bit = x * bits;
      const uint32_t byte = b.u8(fila + bit / 8);
      // Pixels are packed from the high bits down: at 4 bits, x=3 gives bit 12, byte fila+1, shift
      // 8-4-4 = 0, the low nibble.
      const int indice = int(byte >> (8 - bits - bit % 8)) & ((1 << bits) - 1);
      // A set mask bit, or a palette index past the colour count, leaves the pixel fully
      // transparent (0).
      const bool transparente = (b.u8(filaM + x / 8) >> (7 - x % 8)) & 1;
      uint32_t argb = 0;
      if (!transparente && indice < colores) {
        const qsizetype c = paleta + indice * 4;
        // Palette entries are stored blue, green, red, reserved; alpha is forced to opaque.
        argb = 0xff000000u | b.u8(c + 2) << 16 | b.u8(c + 1) << 8 | b.u8(c);
      }
      r.imagen.setPixel(x, y, argb);
    }
  }
  return r;
}

}  // namespace quim

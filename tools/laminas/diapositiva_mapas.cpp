// The slide's bitmaps: single bitmaps and `mascara` pairs in their stretch-mode brackets, and
// the nested drawings of pages 14 and 38.
#include <stdexcept>

#include "diapositiva.h"
#include "dib.h"
#include "objetos.h"

namespace quim {

namespace {

// Narrows an int to a record word by keeping its low 16 bits.
uint16_t u(int v) {
  return static_cast<uint16_t>(v);
}

void comprobarDestino(const Caja& c) {
  if (c.ancho <= 0 || c.alto <= 0) throw std::logic_error("destino de mapa de bits vacío");
}

void comprobarTamano(const QImage& img) {
  // The 32767 limit keeps the widths and heights written as record words within the signed 16-bit
  // range.
  if (img.isNull() || img.width() > 32767 || img.height() > 32767) {
    throw std::logic_error("mapa de bits vacío o demasiado grande");
  }
}

}  // namespace

void Diapositiva::stretchDib(const std::vector<uint8_t>& dib, uint32_t rop, Caja d, int ancho,
                             int alto) {
  // Parameters in record order: the raster operation's low and high words, DIB_RGB_COLORS, source
  // height and width, source y and x both 0, then destination height, width, y and x.
  const uint16_t p[] = {u(rop & 0xFFFF), u(rop >> 16), DIB_RGB_COLORS, u(alto), u(ancho), 0, 0,
                        u(d.alto),       u(d.ancho),   u(d.y),         u(d.x)};
  e_.registro(Funcion::META_STRETCHDIB, p, dib);
}

void Diapositiva::mapaDeBits(const QImage& imagen, Caja destino, int bits) {
  comprobarAbierta();
  comprobarDestino(destino);
  comprobarTamano(imagen);
  const Dib d = codificarDib(imagen, {.bits = bits});
  // The bitmap stands inside a group comment and between the HALFTONE and BLACKONWHITE stretch
  // modes.
  comentarioDeGrupo(true);
  modo(Funcion::META_SETSTRETCHBLTMODE, HALFTONE);
  stretchDib(d.bytes, SRCCOPY, destino, d.ancho, d.alto);
  modo(Funcion::META_SETSTRETCHBLTMODE, BLACKONWHITE);
  comentarioDeGrupo(false);
}

void Diapositiva::mascara(const QImage& mascara, const QImage& color, Caja destino, int bits) {
  comprobarAbierta();
  comprobarDestino(destino);
  comprobarTamano(color);
  if (mascara.size() != color.size()) {
    throw std::logic_error("la máscara y su mapa de bits no miden lo mismo");
  }
  // The mask is always encoded at 1 bit, and its pixel-data size is passed to the colour bitmap's
  // encoding as imagenExtra.
  const Dib m = codificarDib(mascara, {.bits = 1});
  const Dib c = codificarDib(color, {.bits = bits, .imagenExtra = m.tamanoPixeles});
  comentarioDeGrupo(true);
  modo(Funcion::META_SETSTRETCHBLTMODE, HALFTONE);
  // Where the mask is white, SRCPAINT whitens the destination and SRCAND then leaves the colour.
  // Where the mask is black, the background stays and the white colour pixels AND to no change.
  // The mask must therefore be written first.
  stretchDib(m.bytes, SRCPAINT, destino, m.ancho, m.alto);
  stretchDib(c.bytes, SRCAND, destino, c.ancho, c.alto);
  modo(Funcion::META_SETSTRETCHBLTMODE, BLACKONWHITE);
  comentarioDeGrupo(false);
}

namespace {

// Mask white where the pixel shows, colour bitmap white where it does not.
std::pair<QImage, QImage> separarAlfa(const QImage& conAlfa) {
  const QImage a = conAlfa.convertToFormat(QImage::Format_ARGB32);
  QImage mascara(a.size(), QImage::Format_RGB32);
  QImage color(a.size(), QImage::Format_RGB32);
  for (int y = 0; y < a.height(); ++y) {
    const QRgb* fila = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    QRgb* m = reinterpret_cast<QRgb*>(mascara.scanLine(y));
    QRgb* c = reinterpret_cast<QRgb*>(color.scanLine(y));
    for (int x = 0; x < a.width(); ++x) {
      // Alpha 128 and above shows; 127 is hidden.
      const bool muestra = qAlpha(fila[x]) >= 128;
      m[x] = muestra ? 0xFFFFFFFF : 0xFF000000;
      // A shown pixel keeps its colour with alpha forced opaque; a hidden one is white, so SRCAND
      // leaves the background there.
      c[x] = muestra ? (fila[x] | 0xFF000000) : 0xFFFFFFFF;
    }
  }
  return {mascara, color};
}

}  // namespace

void Diapositiva::mascara(const QImage& conAlfa, Caja destino, int bits) {
  const auto [m, c] = separarAlfa(conAlfa);
  mascara(m, c, destino, bits);
}

void Diapositiva::imagenAnidada(const QImage& imagen, const NidoImagen& n) {
  comprobarAbierta();
  comprobarTamano(imagen);
  const Punto ext = marco_.extension;
  // Two saved states bracket the insert: the outer one around the text reset, objects and mapping,
  // the inner one around the bitmap's own window.
  e_.guardarEstado();
  modo(Funcion::META_SETTEXTALIGN, 0);
  e_.registro(Funcion::META_SETTEXTJUSTIFICATION, {0, 0});
  e_.registro(Funcion::META_SETTEXTCOLOR, {0, 0});
  e_.registro(Funcion::META_SETBKCOLOR, {0xFFFF, 0x00FF});
  // The pen and brush are created and selected directly, leaving pluma_, pincel_ and their
  // descriptions untouched, although the new slots do join the live lists.
  e_.seleccionar(nuevoPincel(pincelNulo));
  e_.seleccionar(nuevaPluma(plumaNula));
  e_.registro(Funcion::META_SETMAPMODE, {MM_ANISOTROPIC});
  // Parameters are the y denominator and numerator, then the x ones. With the defaults the
  // viewport is scaled by 2141/5768 across and 2592/4328 down.
  e_.registro(Funcion::META_SCALEVIEWPORTEXT, {u(ext.y), u(n.escala.y), u(ext.x), u(n.escala.x)});
  e_.registro(Funcion::META_SETWINDOWORG, {u(n.origen.y), u(n.origen.x)});
  e_.registro(Funcion::META_SETWINDOWEXT, {u(n.extension.y), u(n.extension.x)});
  e_.registro(Funcion::META_SETMAPMODE, {MM_ANISOTROPIC});
  e_.registro(Funcion::META_SETMAPMODE, {MM_ANISOTROPIC});
  e_.registro(Funcion::META_SETWINDOWEXT, {u(n.extension.y), u(n.extension.x)});
  e_.guardarEstado();
  e_.registro(Funcion::META_SETWINDOWEXT, {u(n.extensionInterior.y), u(n.extensionInterior.x)});
  e_.registro(Funcion::META_SETWINDOWORG, {u(n.origenInterior.y), u(n.origenInterior.x)});
  const Dib d = codificarDib(imagen, {.bits = 24, .cabeceraMinima = true});
  // A destino of zero width means the bitmap's own size at (0, 0).
  const Caja destino =
      n.destino.ancho > 0 ? n.destino : Caja{0, 0, int16_t(d.ancho), int16_t(d.alto)};
  // META_DIBSTRETCHBLT carries no colour-usage word, unlike the META_STRETCHDIB records of
  // stretchDib.
  const uint16_t p[] = {u(SRCCOPY & 0xFFFF), u(SRCCOPY >> 16), u(d.alto),    u(d.ancho),  0, 0,
                        u(destino.alto),     u(destino.ancho), u(destino.y), u(destino.x)};
  e_.registro(Funcion::META_DIBSTRETCHBLT, p, d.bytes);
  e_.restaurarEstado();
  e_.registro(Funcion::META_SETWINDOWEXT, {u(n.extensionFinal.y), u(n.extensionFinal.x)});
  e_.seleccionar(nuevoPincel(n.pincelFinal));
  e_.seleccionar(nuevaPluma(n.plumaFinal));
  e_.restaurarEstado();
}

void Diapositiva::mascaraAnidada(const QImage& mascara, const QImage& color, const NidoMascara& n) {
  comprobarAbierta();
  comprobarDestino(n.destino);
  comprobarTamano(color);
  if (mascara.size() != color.size()) {
    throw std::logic_error("la máscara y su mapa de bits no miden lo mismo");
  }
  const Punto ext = marco_.extension;
  // The slide's pen and brush, both slots and descriptions, are kept so they can be restored after
  // the insert replaces them.
  const int pluma = pluma_, pincel = pincel_;
  const Lapiz plumaAntes = plumaActual_;
  const Brocha pincelAntes = pincelActual_;
  e_.guardarEstado();
  modo(Funcion::META_SETTEXTALIGN, 0);
  e_.registro(Funcion::META_SETTEXTJUSTIFICATION, {0, 0});
  e_.registro(Funcion::META_SETTEXTCOLOR, {0, 0});
  e_.registro(Funcion::META_SETBKCOLOR, {0xFFFF, 0x00FF});
  // The null brush and pen of the slide where it has them.
  seleccionarPincel(pincelNulo, false);
  seleccionarPluma(plumaNula, false);
  e_.registro(Funcion::META_SETMAPMODE, {MM_ANISOTROPIC});
  e_.registro(Funcion::META_SCALEVIEWPORTEXT, {u(ext.y), u(n.escala.y), u(ext.x), u(n.escala.x)});
  e_.registro(Funcion::META_SETWINDOWORG, {u(n.origen.y), u(n.origen.x)});
  e_.registro(Funcion::META_SETWINDOWEXT, {u(n.extension.y), u(n.extension.x)});
  // The inserted picture's own record stream, without headers or META_EOF.
  comentariosDeApertura();
  e_.registro(Funcion::META_SETWINDOWEXT, {u(n.extension.y), u(n.extension.x)});
  modo(Funcion::META_SETROP2, R2_COPYPEN);
  comentarioDeGrupo(true);
  modo(Funcion::META_SETSTRETCHBLTMODE, HALFTONE);
  e_.registro(Funcion::META_SETWINDOWORG, {u(n.origen.y), u(n.origen.x)});
  // The mask is 1 bit; the colour bitmap is given no bit count here.
  const Dib m = codificarDib(mascara, {.bits = 1});
  const Dib c = codificarDib(color, {.imagenExtra = m.tamanoPixeles});
  stretchDib(m.bytes, SRCPAINT, n.destino, m.ancho, m.alto);
  stretchDib(c.bytes, SRCAND, n.destino, c.ancho, c.alto);
  modo(Funcion::META_SETSTRETCHBLTMODE, BLACKONWHITE);
  comentarioDeGrupo(false);
  // The insert ends on a null pen and brush created afresh, before its closing comments.
  e_.seleccionar(nuevaPluma(plumaNula));
  e_.seleccionar(nuevoPincel(pincelNulo));
  comentariosDeCierre();
  // The slide's own pen and brush again, then the state as it was.
  if (pluma >= 0) e_.seleccionar(uint16_t(pluma));
  if (pincel >= 0) e_.seleccionar(uint16_t(pincel));
  e_.restaurarEstado();
  // seleccionarPincel and seleccionarPluma moved the tracked slots to the null objects. The saved
  // values are put back so later pluma() and pincel() calls compare against the slide's own.
  pluma_ = pluma;
  pincel_ = pincel;
  plumaActual_ = plumaAntes;
  pincelActual_ = pincelAntes;
}

}  // namespace quim

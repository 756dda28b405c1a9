// The bitmap records: the stretch mode, META_STRETCHDIB and META_DIBSTRETCHBLT.
#include "mapabits.h"

#include <cstdio>

#include "familias.h"

namespace quim {

namespace {

// The fixed parameters that stand in front of the bitmap, in bytes.
constexpr size_t kParamsStretchDIB = 22;
constexpr size_t kParamsDIBStretchBlt = 20;

struct Blt {
  uint32_t operacion = 0;
  int16_t srcAlto = 0, srcAncho = 0, ySrc = 0, xSrc = 0;
  int16_t destAlto = 0, destAncho = 0, yDest = 0, xDest = 0;
};

std::string hex(uint32_t v) {
  char t[16];
  std::snprintf(t, sizeof t, "0x%08X", v);
  return t;
}

// Decodes the bitmap behind the fixed parameters and draws it; a bitmap or a raster operation
// that cannot be drawn is skipped with a message. `ySrcDesdeAbajo`: META_STRETCHDIB counts the
// source's y from the bitmap's bottom row, as device-independent bitmaps lie bottom-up;
// META_DIBSTRETCHBLT counts it from the top, as a bitmap selected into a device context.
void dibujar(Reproduccion& p, const Registro& r, const Blt& b, size_t fijos, bool ySrcDesdeAbajo) {
  if (!operacionAdmitida(b.operacion)) {
    // Operations that take the brush as a pattern do not occur with bitmaps; they are skipped.
    p.aviso(r, "operación " + hex(b.operacion) + " con trama; no se dibuja");
    return;
  }
  const DecodificacionMapabits d = decodificarMapabits(r.params.subspan(fijos));
  if (!d.mapa) {
    p.aviso(r, d.error + "; no se dibuja");
    return;
  }
  const Mapabits& m = *d.mapa;
  if (b.srcAncho <= 0 || b.srcAlto <= 0) {
    p.aviso(r, "rectángulo de origen vacío o invertido; no se dibuja");
    return;
  }
  // The source rectangle in the bitmap's pixels, rows from the top.
  const QRect pedido(b.xSrc, ySrcDesdeAbajo ? m.alto - b.ySrc - b.srcAlto : b.ySrc, b.srcAncho,
                     b.srcAlto);
  // A source partly outside the bitmap draws its part inside onto the matching part of the
  // destination.
  const QRect origen = pedido.intersected(QRect(0, 0, m.ancho, m.alto));
  if (origen.isEmpty()) {
    p.aviso(r, "el rectángulo de origen queda fuera del mapa de bits; no se dibuja");
    return;
  }
  const double fx = double(b.destAncho) / pedido.width(), fy = double(b.destAlto) / pedido.height();
  const double xl0 = b.xDest + (origen.left() - pedido.left()) * fx;
  const double xl1 = b.xDest + (origen.left() + origen.width() - pedido.left()) * fx;
  const double yl0 = b.yDest + (origen.top() - pedido.top()) * fy;
  const double yl1 = b.yDest + (origen.top() + origen.height() - pedido.top()) * fy;

  Estirado e;
  e.origen = origen;
  e.esquina0 = p.estado.mapeo.aDispositivo(xl0, yl0);
  e.esquina1 = p.estado.mapeo.aDispositivo(xl1, yl1);
  // Stretch modes other than HALFTONE (BLACKONWHITE, WHITEONBLACK, COLORONCOLOR) shrink by taking
  // the pixel under each device pixel's centre; every mode enlarges by repeating pixels.
  e.promediar = p.estado.modoEstirado == HALFTONE;
  e.operacion = b.operacion;
  estirarMapabits(m, e, p.superficie.imagen(), p.superficie.recorte());
}

}  // namespace

void ponerModoEstirado(Reproduccion& p, const Registro& r) {
  // The five-word form carries a reserved word after the mode.
  if (r.palabras() < 1) {
    p.aviso(r, "registro sin modo");
    return;
  }
  p.estado.modoEstirado = r.u16(0);
}

void estirarDIB(Reproduccion& p, const Registro& r) {
  if (r.params.size() < kParamsStretchDIB) {
    p.aviso(r, "el registro se acaba dentro de sus parámetros");
    return;
  }
  if (r.u16(2) != DIB_RGB_COLORS) {
    // Palette indices need a palette, and no picture realises one.
    p.aviso(r, "ColorUsage " + std::to_string(r.u16(2)) + " no admitido; no se dibuja");
    return;
  }
  Blt b;
  b.operacion = r.u32(0);
  b.srcAlto = r.s16(3);
  b.srcAncho = r.s16(4);
  b.ySrc = r.s16(5);
  b.xSrc = r.s16(6);
  b.destAlto = r.s16(7);
  b.destAncho = r.s16(8);
  b.yDest = r.s16(9);
  b.xDest = r.s16(10);
  dibujar(p, r, b, kParamsStretchDIB, true);
}

void dibEstirarBlt(Reproduccion& p, const Registro& r) {
  // The form without a bitmap is 14 words long: (RecordFunction >> 8) + 3.
  if (r.tamano == (r.funcion >> 8) + 3u) {
    p.aviso(r, "forma sin mapa de bits; no se dibuja");
    return;
  }
  if (r.params.size() < kParamsDIBStretchBlt) {
    p.aviso(r, "el registro se acaba dentro de sus parámetros");
    return;
  }
  Blt b;
  b.operacion = r.u32(0);
  b.srcAlto = r.s16(2);
  b.srcAncho = r.s16(3);
  b.ySrc = r.s16(4);
  b.xSrc = r.s16(5);
  b.destAlto = r.s16(6);
  b.destAncho = r.s16(7);
  b.yDest = r.s16(8);
  b.xDest = r.s16(9);
  dibujar(p, r, b, kParamsDIBStretchBlt, false);
}

}  // namespace quim

// The drawing state of a playback: one value, saved and restored whole.
#pragma once

#include <QPointF>
#include <QRgb>
#include <cstdint>
#include <memory>
#include <variant>

#include "constantes.h"
#include "fuentes.h"

namespace quim {

// Anisotropic mapping from logical units to device pixels; every value a real number.
struct Mapeo {
  uint16_t modo = MM_ANISOTROPIC;
  double ventanaX = 0, ventanaY = 0, ventanaAncho = 1, ventanaAlto = 1;
  double vistaX = 0, vistaY = 0, vistaAncho = 1, vistaAlto = 1;

  double factorX() const { return vistaAncho / ventanaAncho; }
  double factorY() const { return vistaAlto / ventanaAlto; }
  QPointF aDispositivo(double x, double y) const {
    return {vistaX + (x - ventanaX) * factorX(), vistaY + (y - ventanaY) * factorY()};
  }
};

struct Pluma {
  uint16_t estilo = PS_SOLID;
  int16_t ancho = 0;  // logical units along x; 0 is one device pixel
  QRgb color = qRgb(0, 0, 0);
};

struct Pincel {
  uint16_t estilo = BS_SOLID;
  QRgb color = qRgb(255, 255, 255);
  uint16_t trama = 0;
};

// An object that takes a slot but that the player does not use (palettes, regions, patterns).
struct OtroObjeto {
  uint16_t funcion = 0;
};

using FuenteCompartida = std::shared_ptr<const Fuente>;
using Objeto = std::variant<std::monostate, Pluma, Pincel, FuenteCompartida, OtroObjeto>;

// A ColorRef's red, green and blue; the fourth byte changes nothing.
inline QRgb colorRef(uint16_t bajo, uint16_t alto) {
  return qRgb(bajo & 0xFF, bajo >> 8, alto & 0xFF);
}

struct EstadoDibujo {
  Mapeo mapeo;
  uint16_t modoFondo = OPAQUE;
  QRgb colorFondo = qRgb(255, 255, 255);
  Pluma pluma;              // one device pixel, solid black
  Pincel pincel;            // solid white
  FuenteCompartida fuente;  // null: the system's default font
  QRgb colorTexto = qRgb(0, 0, 0);
  uint16_t alineacion = TA_TOP | TA_LEFT | TA_NOUPDATECP;
  int16_t breakCount = 0;
  int16_t breakExtra = 0;
  uint16_t modoRelleno = ALTERNATE;
  uint16_t rop2 = R2_COPYPEN;
  uint16_t modoEstirado = BLACKONWHITE;
  QPointF posicion{0, 0};  // current position, logical units
};

}  // namespace quim

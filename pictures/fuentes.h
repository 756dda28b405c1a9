// Fonts of the pictures: reading a font record and realising it as a face of this system.
// The picture player draws with these faces and the tools that write pictures measure with them,
// so that stored advances and drawn glyphs agree.
#pragma once

#include <QFont>
#include <QRawFont>
#include <QString>
#include <cstdint>
#include <span>
#include <string>

namespace quim {

struct Registro;

// The LogFont of a META_CREATEFONTINDIRECT record.
struct Fuente {
  int16_t Height = 0;
  int16_t Width = 0;
  int16_t Escapement = 0;
  int16_t Orientation = 0;
  int16_t Weight = 0;
  uint8_t Italic = 0;
  uint8_t Underline = 0;
  uint8_t StrikeOut = 0;
  uint8_t CharSet = 0;
  uint8_t OutPrecision = 0;
  uint8_t ClipPrecision = 0;
  uint8_t Quality = 0;
  uint8_t PitchAndFamily = 0;
  std::string Facename;  // bytes up to the first zero, code page 1252
};

// Reads the record's LogFont; a face field of any length, a short record reads as zeros.
Fuente leerFuente(const Registro& r);

// The face of this system that draws a picture's face name: the named face where the system has
// it, else one of its kind; for "System" and the empty name, the platform's default face. Always
// a face that exists here.
QString caraDelSistema(const Fuente& f);

// The font realised for drawing under the mapping's factors (device pixels per logical unit):
// the height through the vertical one, in whole device pixels, and a nonzero Width (the average
// character width) through the horizontal one, which 0 takes to be the vertical. Realised fonts
// are cached; the same arguments give the same font.
QFont fuenteQt(const Fuente& f, double factorY, double factorX = 0);

// The glyph-level font of a font from fuenteQt, cached with it.
QRawFont fuenteCruda(const QFont& q);

// One character per byte: code page 1252, or the Symbol font's own encoding for CharSet 2.
QChar caracter(const Fuente& f, uint8_t byte);
QString decodificar(const Fuente& f, std::span<const uint8_t> bytes);

// Advance of one byte's character in logical units, measured on the face that draws it at the
// font's own height in logical units (design metrics, no hinting).
double avanceLogico(const Fuente& f, uint8_t byte);

}  // namespace quim

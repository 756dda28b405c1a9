// The parameters of the object records in the house style: pens, brushes and fonts.
#pragma once

#include <cstdint>
#include <vector>

#include "fuentes.h"
#include "tipos.h"

namespace quim {

// The font record of a text style: "Times New Roman" (PitchAndFamily 0x12), "Arial" (0x22) or
// "Symbol" (CharSet 2, 0x12); OutPrecision 0, ClipPrecision 0x40, Quality 0.
Fuente fuenteDe(const Letra& letra);
// The empty-name font that opens the text of a slide (CharSet 1, all else 0).
Fuente fuenteVacia();
// "System", the font that closes it: Height 20, Width 9, Weight 700, 1, 2, 2, 0x22.
Fuente fuenteSistema();

// META_CREATEFONTINDIRECT's parameter bytes. The face-name field holds the name, its zero and
// one more byte, rounded up to whole words (18 bytes for "Times New Roman", 8 for "Arial",
// "Symbol" and "System", 2 for the empty name); 32 bytes in the long form.
std::vector<uint8_t> parametrosFuente(const Fuente& f, bool largo = false);

// META_CREATEPENINDIRECT's words: style, width (x, y 0), colour, and the trailing 34 of the
// nine-word form, which the long form leaves out.
std::vector<uint16_t> parametrosPluma(const Lapiz& p, bool largo = false);

// META_CREATEBRUSHINDIRECT's words: style, colour (reserved byte 0), hatch 0.
std::vector<uint16_t> parametrosPincel(const Brocha& p);

}  // namespace quim

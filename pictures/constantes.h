// Constants of the metafile format, under their MS-WMF names.
#pragma once

#include <cstdint>

namespace quim {

// Numeric values that metafile records carry for pen and brush styles, fill, mapping and
// background modes, raster operations, text alignment and output options, colour usage, character
// sets and font families. Each enum is sized to the record field that holds it.
enum PenStyle : uint16_t {
  PS_SOLID = 0,
  PS_DASH = 1,
  PS_DOT = 2,
  PS_DASHDOT = 3,
  PS_DASHDOTDOT = 4,
  PS_NULL = 5,
  PS_INSIDEFRAME = 6,
  PS_USERSTYLE = 7,
  PS_ALTERNATE = 8,
};
// A pen's style word keeps the style in its low four bits, and this mask takes them out.
constexpr uint16_t PS_STYLE_MASK = 0x000F;

enum BrushStyle : uint16_t {
  BS_SOLID = 0,
  BS_NULL = 1,
  BS_HATCHED = 2,
  BS_PATTERN = 3,
};

enum PolyFillMode : uint16_t { ALTERNATE = 1, WINDING = 2 };

enum BinaryRasterOperation : uint16_t {
  R2_BLACK = 1,
  R2_NOT = 6,
  R2_XORPEN = 7,
  R2_NOP = 11,
  R2_COPYPEN = 13,
  R2_WHITE = 16,
};

enum StretchMode : uint16_t {
  BLACKONWHITE = 1,
  WHITEONBLACK = 2,
  COLORONCOLOR = 3,
  HALFTONE = 4,
};

enum MapMode : uint16_t {
  MM_TEXT = 1,
  MM_ISOTROPIC = 7,
  MM_ANISOTROPIC = 8,
};

enum MixMode : uint16_t { TRANSPARENT = 1, OPAQUE = 2 };

enum TextAlignmentMode : uint16_t {
  TA_NOUPDATECP = 0x0000,
  // Several modes share the value 0, so a zero field means all of these defaults at once.
  TA_LEFT = 0x0000,
  TA_TOP = 0x0000,
  TA_UPDATECP = 0x0001,
  TA_RIGHT = 0x0002,
  // TA_CENTER includes TA_RIGHT's bit, so horizontal alignment is read by masking with 6 and
  // comparing rather than by testing one bit.
  TA_CENTER = 0x0006,
  TA_BOTTOM = 0x0008,
  // TA_BASELINE likewise includes TA_BOTTOM's bit.
  TA_BASELINE = 0x0018,
  TA_RTLREADING = 0x0100,
};

enum ExtTextOutOptions : uint16_t {
  ETO_OPAQUE = 0x0002,
  ETO_CLIPPED = 0x0004,
};

enum TernaryRasterOperation : uint32_t {
  SRCCOPY = 0x00CC0020,
  SRCPAINT = 0x00EE0086,
  SRCAND = 0x008800C6,
  SRCINVERT = 0x00660046,
  PATCOPY = 0x00F00021,
  BLACKNESS = 0x00000042,
  WHITENESS = 0x00FF0062,
};

enum ColorUsage : uint16_t { DIB_RGB_COLORS = 0, DIB_PAL_COLORS = 1 };

enum CharacterSet : uint8_t {
  ANSI_CHARSET = 0,
  DEFAULT_CHARSET = 1,
  SYMBOL_CHARSET = 2,
};

enum FamilyFont : uint8_t {
  FF_DONTCARE = 0x00,
  FF_ROMAN = 0x10,
  FF_SWISS = 0x20,
  FF_MODERN = 0x30,
};

constexpr uint16_t MFCOMMENT = 0x000F;
constexpr uint32_t kClaveColocable = 0x9AC6CDD7;

}  // namespace quim

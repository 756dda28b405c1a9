// The small values a slide is described with: points, boxes, colours, pens, brushes and text
// styles, all in the slide's logical units (2.5 twips each at natural size).
#pragma once

#include <cstdint>

#include "constantes.h"

namespace quim {

struct Punto {
  int16_t x = 0, y = 0;
  bool operator==(const Punto&) const = default;
};

// A box from its top-left corner: it covers x to x + ancho and y to y + alto, right and bottom
// edges excluded.
struct Caja {
  int16_t x = 0, y = 0, ancho = 0, alto = 0;
  int16_t derecha() const { return static_cast<int16_t>(x + ancho); }
  int16_t abajo() const { return static_cast<int16_t>(y + alto); }
  bool operator==(const Caja&) const = default;
};

// A ColorRef: red, green, blue and the reserved byte (0, or 2 for a palette-relative colour;
// both draw the same).
struct Color {
  uint8_t r = 0, g = 0, b = 0, reservado = 0;
  uint32_t colorRef() const {
    return uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16 | uint32_t(reservado) << 24;
  }
  bool operator==(const Color&) const = default;
};

namespace colores {
inline constexpr Color negro{0, 0, 0};
inline constexpr Color blanco{255, 255, 255};
inline constexpr Color rojo{255, 0, 0};             // the title's top copy
inline constexpr Color gris{128, 128, 128};         // the title's far shadow
inline constexpr Color plata{192, 192, 192};        // the title's near shadow
inline constexpr Color rojoAnaranjado{255, 51, 0};  // the continuation mark
inline constexpr Color azul{0, 0, 255};
inline constexpr Color azulPizarra{51, 51, 204};
inline constexpr Color marino{0, 0, 102};
inline constexpr Color naranja{255, 102, 0};
inline constexpr Color pardoRojizo{204, 51, 0};
inline constexpr Color purpura{128, 0, 128};
inline constexpr Color verdeOscuro{0, 128, 0};
}  // namespace colores

// A pen and a brush as a slide asks for them. Named apart from the player's own Pluma and
// Pincel, since a program may link the writer and the player together.
struct Lapiz {
  uint16_t estilo = PS_SOLID;  // PS_SOLID, PS_NULL or PS_INSIDEFRAME
  int16_t ancho = 0;           // logical units along x
  Color color;
  bool operator==(const Lapiz&) const = default;
};

struct Brocha {
  uint16_t estilo = BS_SOLID;  // BS_SOLID or BS_NULL
  Color color;
  bool operator==(const Brocha&) const = default;
};

inline constexpr Lapiz plumaNula{PS_NULL, 0, {}};
inline constexpr Brocha pincelNulo{BS_NULL, {}};

enum class Cara : uint8_t { TimesNewRoman, Arial, Symbol };

// A text style. The height in the font record is -8 logical units per point.
struct Letra {
  Cara cara = Cara::TimesNewRoman;
  int16_t puntos = 16;
  bool negrita = false;
  bool cursiva = false;
  bool operator==(const Letra&) const = default;
};

namespace letras {
inline constexpr Letra titulo{Cara::TimesNewRoman, 36, true, true};
inline constexpr Letra explicacion{Cara::TimesNewRoman, 16, false, false};
inline constexpr Letra explicacionCursiva{Cara::TimesNewRoman, 16, false, true};
inline constexpr Letra explicacionNegrita{Cara::TimesNewRoman, 16, true, false};
inline constexpr Letra continua{Cara::TimesNewRoman, 16, false, true};
inline constexpr Letra etiqueta{Cara::Arial, 12, false, false};
inline constexpr Letra etiquetaPequena{Cara::Arial, 10, false, false};
inline constexpr Letra subindice{Cara::Arial, 11, false, false};
inline constexpr Letra etiquetaGrande{Cara::Arial, 20, true, false};
inline constexpr Letra simbolo{Cara::Symbol, 12, false, false};  // Greek letters
}  // namespace letras

}  // namespace quim

/*
 * Turns the house-style values into the parameter data of the three object-creating records.
 * fuenteDe maps a Letra to a Fuente, and parametrosFuente turns that into bytes. parametrosPluma
 * and parametrosPincel give the pen and brush words.
 */
#include "objetos.h"

#include <stdexcept>

#include "escritor.h"

namespace quim {

Fuente fuenteDe(const Letra& letra) {
  // The bound keeps Height inside int16: 400 points gives -3200.
  if (letra.puntos <= 0 || letra.puntos > 400) throw std::logic_error("tamaño de letra imposible");
  Fuente f;
  // For example, 16 points gives -128.
  f.Height = static_cast<int16_t>(-8 * letra.puntos);
  f.Weight = letra.negrita ? 700 : 400;
  f.Italic = letra.cursiva ? 1 : 0;
  f.ClipPrecision = 0x40;
  switch (letra.cara) {
    case Cara::TimesNewRoman:
      f.Facename = "Times New Roman";
      f.PitchAndFamily = 0x12;
      break;
    case Cara::Arial:
      f.Facename = "Arial";
      f.PitchAndFamily = 0x22;
      break;
    case Cara::Symbol:
      f.Facename = "Symbol";
      f.CharSet = SYMBOL_CHARSET;
      f.PitchAndFamily = 0x12;
      break;
  }
  return f;
}

Fuente fuenteVacia() {
  Fuente f;
  f.CharSet = DEFAULT_CHARSET;
  return f;
}

Fuente fuenteSistema() {
  Fuente f;
  f.Height = 20;
  f.Width = 9;
  f.Weight = 700;
  f.OutPrecision = 1;
  f.ClipPrecision = 2;
  f.Quality = 2;
  f.PitchAndFamily = 0x22;
  f.Facename = "System";
  return f;
}

std::vector<uint8_t> parametrosFuente(const Fuente& f, bool largo) {
  std::vector<uint8_t> v;
  for (int16_t w : {f.Height, f.Width, f.Escapement, f.Orientation, f.Weight}) {
    ponerU16(v, static_cast<uint16_t>(w));
  }
  for (uint8_t b : {f.Italic, f.Underline, f.StrikeOut, f.CharSet, f.OutPrecision, f.ClipPrecision,
                    f.Quality, f.PitchAndFamily}) {
    v.push_back(b);
  }
  // The field holds the name, its zero and one more byte, rounded down to even. For example,
  // "Arial" gives (5 + 3) / 2 * 2 = 8, and the empty name gives 2.
  size_t campo = (f.Facename.size() + 2 + 1) / 2 * 2;
  if (largo) campo = 32;
  // This can only fail in the long form, with a name of 32 or more characters.
  if (f.Facename.size() + 1 > campo) throw std::logic_error("nombre de fuente demasiado largo");
  v.insert(v.end(), f.Facename.begin(), f.Facename.end());
  // The 18 bytes of fixed fields come first. The zero fill supplies the terminating zero and the
  // padding.
  v.resize(18 + campo, 0);
  return v;
}

std::vector<uint16_t> parametrosPluma(const Lapiz& p, bool largo) {
  const uint32_t c = p.color.colorRef();
  std::vector<uint16_t> v = {p.estilo, static_cast<uint16_t>(p.ancho), 0,
                             static_cast<uint16_t>(c & 0xFFFF), static_cast<uint16_t>(c >> 16)};
  // Five words plus 34 plus the three-word record header make the nine-word form.
  if (!largo) v.push_back(34);
  return v;
}

std::vector<uint16_t> parametrosPincel(const Brocha& p) {
  Color c = p.color;
  // The reserved byte is cleared for brushes only, so a palette-relative colour is written as
  // plain RGB; pens keep it.
  c.reservado = 0;
  const uint32_t r = c.colorRef();
  return {p.estilo, static_cast<uint16_t>(r & 0xFFFF), static_cast<uint16_t>(r >> 16), 0};
}

}  // namespace quim

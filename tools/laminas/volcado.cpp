/*
 * Turns a parsed metafile into a text listing. volcar prints the placeable header when there is
 * one, then the standard header. It then writes one line per record with its offset, name, size
 * and the text from describirRegistro, and ends with the record count and the verdict of
 * verificarLamina. describirRegistro picks a decoder by the record's function and reads parameter
 * words through the helpers above it. While listing, volcar replays the object table, so each
 * creation shows the slot it takes and text is decoded with the font last selected.
 */
#include "volcado.h"

#include <QString>
#include <cstdio>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

#include "cargador.h"
#include "constantes.h"
#include "fuentes.h"
#include "registros.h"

namespace quim {

namespace {

using F = Funcion;

// Zero-padded to `digitos` hex digits after 0x, so hex(0x1F, 4) gives 0x001F.
std::string hex(uint32_t v, int digitos) {
  char t[16];
  std::snprintf(t, sizeof t, "0x%0*X", digitos, v);
  return t;
}

// Records keep y before x, so the word at iy + 1 is printed first: words holding 5 then 7 print as
// (7, 5).
std::string punto(const Registro& r, size_t iy) {
  return "(" + std::to_string(r.s16(iy + 1)) + ", " + std::to_string(r.s16(iy)) + ")";
}

// A COLORREF has red in the low byte, then green, then blue, so 0x00FF8000 prints (0, 128, 255); a
// nonzero top byte is shown as reserved.
std::string color(uint32_t ref) {
  std::string t = "(" + std::to_string(ref & 0xFF) + ", " + std::to_string((ref >> 8) & 0xFF) +
                  ", " + std::to_string((ref >> 16) & 0xFF) + ")";
  if (ref >> 24) t += " reservado " + std::to_string(ref >> 24);
  return t;
}

// Only these four raster operations are named; any other code is shown as eight hex digits.
std::string rop(uint32_t v) {
  switch (v) {
    case SRCCOPY:
      return "SRCCOPY";
    case SRCPAINT:
      return "SRCPAINT";
    case SRCAND:
      return "SRCAND";
    case PATCOPY:
      return "PATCOPY";
    default:
      return hex(v, 8);
  }
}

// Counts the words past the `definidas` that the layout defines: 3 words with 1 defined adds " +2
// palabras", and none over adds nothing.
std::string extra(const Registro& r, size_t definidas) {
  if (r.palabras() <= definidas) return "";
  return " +" + std::to_string(r.palabras() - definidas) + " palabras";
}

// Point lists store x before y, unlike punto. At most six points print; the seventh pass returns
// with " ...", so a 10-point polygon shows six.
std::string puntos(const Registro& r, size_t desde, size_t n) {
  std::string t;
  for (size_t i = 0; i < n; ++i) {
    if (i == 6) return t + " ...";
    t += " (" + std::to_string(r.s16(desde + 2 * i)) + ", " +
         std::to_string(r.s16(desde + 2 * i + 1)) + ")";
  }
  return t;
}

// The 40-byte header of a bitmap that starts `desde` bytes into the parameters.
std::string dib(const Registro& r, size_t desde) {
  // The byte offset is halved to a word index, so the fields read are the header's bytes 4 and 8
  // (width, height), 14 (bit count), 20 (image size) and 32 (colours used).
  const size_t w = desde / 2;
  std::ostringstream s;
  s << " dib " << r.u32(w + 2) << "x" << r.u32(w + 4) << "x" << r.u16(w + 7) << " ImageSize "
    << r.u32(w + 10) << " ColorUsed " << r.u32(w + 16);
  return s.str();
}

std::string texto(const Registro& r, const Fuente* f) {
  // The parameters are y, x, a byte count n and options. With opaque or clipped output a 4-word
  // rectangle follows, so the string begins at byte 12 instead of 8.
  const size_t n = r.u16(2);
  const bool rect = r.u16(3) & (ETO_OPAQUE | ETO_CLIPPED);
  const size_t desde = (rect ? 12 : 8);
  // A count running past the parameters is reported rather than read.
  if (desde + n > r.params.size()) return "cadena fuera del registro";
  Fuente def;
  // With no font selected, a default-constructed Fuente decodes the bytes.
  const QString q = decodificar(f ? *f : def, r.params.subspan(desde, n));
  long suma = 0;
  // The string is padded to an even byte count before the Dx words: desde 8 and n 5 put Dx at word
  // 7. The advances are summed only when all n entries fit.
  const size_t dx = (desde + n + 1) / 2;
  const bool hayDx = r.palabras() >= dx + n;
  for (size_t i = 0; hayDx && i < n; ++i) suma += r.s16(dx + i);
  std::string t = punto(r, 0) + " n " + std::to_string(n) + " opts " + std::to_string(r.u16(3)) +
                  " \"" + q.toStdString() + "\"";
  t += hayDx ? " avance " + std::to_string(suma) : " sin Dx";
  return t;
}

}  // namespace

// Each case reads its own record's word layout, and unlisted functions fall to their word count;
// `fuente` is used only by EXTTEXTOUT.
std::string describirRegistro(const Registro& r, const Fuente* fuente) {
  switch (static_cast<F>(r.funcion)) {
    case F::META_SETWINDOWORG:
    case F::META_SETWINDOWEXT:
    case F::META_MOVETO:
    case F::META_LINETO:
      return punto(r, 0);
    case F::META_SETBKMODE:
    case F::META_SETTEXTALIGN:
    case F::META_SETROP2:
    case F::META_SETSTRETCHBLTMODE:
    case F::META_SETPOLYFILLMODE:
    case F::META_SETMAPMODE:
    case F::META_SELECTOBJECT:
    case F::META_DELETEOBJECT:
      return std::to_string(r.u16(0)) + extra(r, 1);
    case F::META_RESTOREDC:
      return std::to_string(r.s16(0));
    case F::META_SETTEXTCOLOR:
    case F::META_SETBKCOLOR:
      return color(r.u32(0));
    case F::META_SETTEXTJUSTIFICATION:
      return std::to_string(r.u16(0)) + ", " + std::to_string(r.u16(1));
    case F::META_SCALEVIEWPORTEXT:
      // The words hold y denominator, y numerator, x denominator and x numerator, so x is read
      // from the end.
      return "x " + std::to_string(r.s16(3)) + "/" + std::to_string(r.s16(2)) + ", y " +
             std::to_string(r.s16(1)) + "/" + std::to_string(r.s16(0));
    case F::META_CREATEPENINDIRECT:
      // Word 2 is skipped, the colour spans words 3 and 4, and the layout defines 5 words.
      return "estilo " + std::to_string(r.u16(0)) + " ancho " + std::to_string(r.s16(1)) + " " +
             color(r.u32(3)) + extra(r, 5);
    case F::META_CREATEBRUSHINDIRECT:
      return "estilo " + std::to_string(r.u16(0)) + " " + color(r.u32(1)) + " trama " +
             std::to_string(r.u16(3));
    case F::META_CREATEFONTINDIRECT: {
      // Past the 18-byte fixed part lies the face-name field, whose size is reported.
      const Fuente f = leerFuente(r);
      std::ostringstream s;
      s << "\"" << f.Facename << "\" Height " << f.Height << " Width " << f.Width << " Weight "
        << f.Weight << " Italic " << int(f.Italic) << " CharSet " << int(f.CharSet) << " "
        << int(f.OutPrecision) << "/" << int(f.ClipPrecision) << "/" << int(f.Quality)
        << " PitchAndFamily " << hex(f.PitchAndFamily, 2) << " campo "
        << (r.params.size() > 18 ? r.params.size() - 18 : 0) << " bytes";
      return s.str();
    }
    case F::META_POLYGON:
    case F::META_POLYLINE:
      return std::to_string(r.u16(0)) + " puntos" + puntos(r, 1, r.u16(0));
    case F::META_POLYPOLYGON: {
      std::string t = std::to_string(r.u16(0)) + " polígonos de";
      // Only the first eight per-polygon point counts are listed.
      for (size_t i = 0; i < r.u16(0) && i < 8; ++i) t += " " + std::to_string(r.u16(1 + i));
      return t;
    }
    case F::META_RECTANGLE:
    case F::META_ELLIPSE:
      // The words are bottom, right, top, left, so punto(r, 2) is the top-left corner and punto(r,
      // 0) the bottom-right.
      return punto(r, 2) + "-" + punto(r, 0);
    case F::META_PATBLT:
      // After the 2-word ROP come height and width (printed width first), then the destination y
      // and x.
      return rop(r.u32(0)) + " " + punto(r, 4) + " " + std::to_string(r.s16(3)) + "x" +
             std::to_string(r.s16(2));
    case F::META_EXTTEXTOUT:
      return texto(r, fuente);
    case F::META_ESCAPE:
      return "función " + std::to_string(r.u16(0)) + ", " + std::to_string(r.u16(1)) +
             " bytes, id " + hex(r.u32(2), 8);
    case F::META_STRETCHDIB:
      // The words are ROP, usage, source height and width, source y and x (not shown), then
      // destination height, width, y and x; the bitmap begins at word 11, byte 22.
      return rop(r.u32(0)) + " uso " + std::to_string(r.u16(2)) + " origen " +
             std::to_string(r.s16(4)) + "x" + std::to_string(r.s16(3)) + " destino " + punto(r, 9) +
             " " + std::to_string(r.s16(8)) + "x" + std::to_string(r.s16(7)) + dib(r, 22);
    case F::META_DIBSTRETCHBLT:
      // This layout has no usage word, so every field sits one word earlier than in STRETCHDIB and
      // the bitmap starts at byte 20; with 10 words or fewer there is none.
      if (r.palabras() <= 10) return rop(r.u32(0)) + " sin mapa de bits";
      return rop(r.u32(0)) + " origen " + std::to_string(r.s16(3)) + "x" +
             std::to_string(r.s16(2)) + " destino " + punto(r, 8) + " " + std::to_string(r.s16(7)) +
             "x" + std::to_string(r.s16(6)) + dib(r, 20);
    default:
      return r.palabras() ? std::to_string(r.palabras()) + " palabras" : "";
  }
}

std::string volcar(const Metarchivo& m) {
  std::ostringstream s;
  // The stored checksum is compared with checksumCalculado; a mismatch is only flagged.
  if (m.colocable) {
    const auto& p = *m.colocable;
    s << "colocable  Key " << hex(p.Key, 8) << " BoundingBox (" << p.Left << ", " << p.Top << ")-("
      << p.Right << ", " << p.Bottom << ") Inch " << p.Inch << " Checksum " << hex(p.Checksum, 4)
      << (p.Checksum == p.checksumCalculado ? "" : " (no cuadra)") << "\n";
  }
  const auto& c = m.cabecera;
  s << "cabecera   Type " << c.Type << " HeaderSize " << c.HeaderSize << " Version "
    << hex(c.Version, 4) << " Size " << c.Size << " NumberOfObjects " << c.NumberOfObjects
    << " MaxRecord " << c.MaxRecord << " NumberOfMembers " << c.NumberOfMembers << "\n";
  // The object table, played along so that creations show their slot and text its font.
  std::vector<int> tabla;
  // tabla marks used slots with 1, fuentes maps a slot to the font created there, and actual holds
  // the font in force.
  std::map<int, Fuente> fuentes;
  std::optional<Fuente> actual;
  for (const Registro& r : m.registros) {
    // The record is described before the table changes, so a SELECTOBJECT line uses the previous
    // font and the new one applies from the next record.
    std::string d = describirRegistro(r, actual ? &*actual : nullptr);
    if (creaObjeto(r.funcion)) {
      // A creation takes the lowest free slot and grows the table when none is free: with slots 0
      // and 2 used and 1 freed, it takes 1.
      size_t i = 0;
      while (i < tabla.size() && tabla[i]) ++i;
      if (i == tabla.size()) tabla.push_back(0);
      tabla[i] = 1;
      d += "  -> casilla " + std::to_string(i);
      // A slot reused by a non-font object drops any font stored there, so selecting that slot no
      // longer switches the font.
      if (r.funcion == static_cast<uint16_t>(F::META_CREATEFONTINDIRECT)) {
        fuentes[int(i)] = leerFuente(r);
      } else {
        fuentes.erase(int(i));
      }
    } else if (r.funcion == static_cast<uint16_t>(F::META_SELECTOBJECT)) {
      // Only selecting a slot that holds a font changes actual; selecting a pen or brush leaves
      // the text font as it was.
      if (auto it = fuentes.find(r.u16(0)); it != fuentes.end()) actual = it->second;
    } else if (r.funcion == static_cast<uint16_t>(F::META_DELETEOBJECT)) {
      // Deleting frees the slot for the next creation; an index past the table is ignored.
      if (r.u16(0) < tabla.size()) tabla[r.u16(0)] = 0;
    }
    char cabeza[64];
    // Columns: the offset right-aligned in 9, the name padded to 26 characters with at least one
    // space (a 14-character name gets 12), then the size in 7.
    std::snprintf(cabeza, sizeof cabeza, "%9u  ", r.offset);
    s << cabeza << nombreFuncion(r.funcion);
    const std::string nombre = nombreFuncion(r.funcion);
    s << std::string(nombre.size() < 26 ? 26 - nombre.size() : 1, ' ');
    std::snprintf(cabeza, sizeof cabeza, "%7u  ", r.tamano);
    s << cabeza << d << "\n";
  }
  s << m.registros.size() << " registros\n";
  // An error from verificarLamina names the failed invariant; an empty result means every check
  // passed.
  if (auto e = verificarLamina(m)) {
    s << "no es una lámina del libro: " << e->texto() << "\n";
  } else {
    s << "lámina del libro: cumple todas las invariantes\n";
  }
  return s.str();
}

}  // namespace quim

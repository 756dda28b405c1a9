/*
 * Loads and checks one of the book's pictures. It refuses an oversized file before reading it, and
 * checks both headers on the raw bytes before the reader walks any record. It then checks every
 * record's type and length, the end of the file at META_EOF and the MaxRecord field. Last, it
 * replays how records take and free object slots. Each check returns the first failure it meets,
 * with the file, the byte offset, the record or header and a reason.
 */
#include "cargador.h"

#include <cstdio>
#include <filesystem>
#include <span>
#include <vector>

#include "casillas.h"
#include "constantes.h"
#include "registros.h"

namespace quim {

namespace {

using enum Funcion;

// This is the 22-byte placeable header followed by the 18-byte metafile header, which the reader
// finds at offset 22.
constexpr size_t kCabeceras = 40;

std::optional<ErrorLamina> error(const std::string& archivo, uint32_t offset, std::string registro,
                                 std::string motivo) {
  return ErrorLamina{archivo, offset, std::move(registro), std::move(motivo)};
}

std::string hex(uint32_t v) {
  char t[16];
  std::snprintf(t, sizeof t, "0x%X", v);
  return t;
}

// The header invariants, on the raw bytes, so that each is named before the reader walks
// records that a wrong header would misplace.
std::optional<ErrorLamina> verificarCabeceras(const std::string& a, std::span<const uint8_t> b) {
  const char* colocable = "cabecera colocable";
  const char* cabecera = "cabecera del metarchivo";
  // A file shorter than both headers fails before any field is read.
  if (b.size() < kCabeceras) {
    return error(a, 0, colocable,
                 "el archivo mide " + std::to_string(b.size()) +
                     " bytes, menos que las dos cabeceras (40 bytes)");
  }
  const CabeceraColocable p = leerCabeceraColocable(b);
  if (p.Key != kClaveColocable) {
    // The book's pictures are all placeable; a plain metafile begins with its standard header.
    const CabeceraMetarchivo sola = leerCabeceraMetarchivo(b, 0);
    const bool sinColocable = (sola.Type == 1 || sola.Type == 2) && sola.HeaderSize == 9;
    return error(a, 0, colocable,
                 std::string("no es un metarchivo colocable: ") +
                     (sinColocable ? "empieza por la cabecera de un metarchivo, sin la cabecera "
                                     "colocable delante (Key vale "
                                   : "Key vale ") +
                     hex(p.Key) + (sinColocable ? " y no 0x9AC6CDD7)" : " y no 0x9AC6CDD7"));
  }
  // The expected value comes from leerCabeceraColocable, which the message describes as the ten
  // words before the field.
  if (p.Checksum != p.checksumCalculado) {
    return error(a, 20, colocable,
                 "Checksum vale " + hex(p.Checksum) + " y las diez palabras anteriores dan " +
                     hex(p.checksumCalculado));
  }
  if (p.HWmf != 0) return error(a, 4, colocable, "HWmf vale " + std::to_string(p.HWmf));
  if (p.Reserved != 0) {
    return error(a, 16, colocable, "Reserved vale " + std::to_string(p.Reserved));
  }
  if (p.Inch != 1440) {
    return error(a, 14, colocable, "Inch vale " + std::to_string(p.Inch) + " y no 1440");
  }
  if (p.Left != 0 || p.Top != 0 || p.Right <= 0 || p.Bottom <= 0) {
    return error(a, 6, colocable,
                 "BoundingBox va de (" + std::to_string(p.Left) + ", " + std::to_string(p.Top) +
                     ") a (" + std::to_string(p.Right) + ", " + std::to_string(p.Bottom) +
                     "), no de (0, 0) a un punto positivo");
  }
  const CabeceraMetarchivo c = leerCabeceraMetarchivo(b, 22);
  if (c.Type != 1 && c.Type != 2) {
    return error(a, 22, cabecera, "Type vale " + std::to_string(c.Type) + " y no 1 ni 2");
  }
  if (c.HeaderSize != 9) {
    return error(a, 24, cabecera, "HeaderSize vale " + std::to_string(c.HeaderSize) + " y no 9");
  }
  if (c.Version != 0x0300) {
    return error(a, 26, cabecera, "Version vale " + hex(c.Version) + " y no 0x300");
  }
  // Size counts 16-bit words of the metafile proper, without the 22-byte placeable header. A Size
  // of 1000 therefore needs a file of 2022 bytes. The product is taken in 64 bits so a large Size
  // cannot wrap.
  if (uint64_t{c.Size} * 2 + 22 != b.size()) {
    return error(a, 28, cabecera,
                 "Size dice " + std::to_string(c.Size) + " palabras y el archivo tiene " +
                     std::to_string(b.size()) + " bytes");
  }
  if (c.NumberOfMembers != 0) {
    return error(a, 38, cabecera, "NumberOfMembers vale " + std::to_string(c.NumberOfMembers));
  }
  return std::nullopt;
}

// Parameter words that a record of the book needs beyond its header, or nullopt when its own
// counts ask for more than the record holds. Counts are checked here so that the families that
// draw can take them as they are.
size_t palabrasNecesarias(const Registro& r) {
  switch (static_cast<Funcion>(r.funcion)) {
    case META_EOF:
    case META_SAVEDC:
      return 0;
    case META_SELECTOBJECT:
    case META_DELETEOBJECT:
    case META_SETBKMODE:
    case META_SETTEXTALIGN:
    case META_SETPOLYFILLMODE:
    case META_SETSTRETCHBLTMODE:
    case META_SETROP2:
    case META_SETMAPMODE:
    case META_RESTOREDC:
      return 1;
    case META_SETTEXTCOLOR:
    case META_SETBKCOLOR:
    case META_MOVETO:
    case META_LINETO:
    case META_SETWINDOWORG:
    case META_SETWINDOWEXT:
    case META_SETTEXTJUSTIFICATION:
      return 2;
    case META_SCALEVIEWPORTEXT:
    case META_ELLIPSE:
    case META_RECTANGLE:
    case META_CREATEBRUSHINDIRECT:
      return 4;
    case META_CREATEPENINDIRECT:
      return 5;
    case META_PATBLT:
      return 6;
    case META_CREATEFONTINDIRECT:
      return 9;  // the LogFont's fixed part; the face name may be short
    case META_ESCAPE:
      // Word 1 is a byte count, rounded up to whole words after two fixed words. A count of 5
      // needs 2 + 3 = 5 words.
      return 2 + (size_t{r.u16(1)} + 1) / 2;
    case META_POLYGON:
    case META_POLYLINE:
      // One word holds the point count, then each point takes an x and a y. Four points need 9
      // words.
      return 1 + 2 * size_t{r.u16(0)};
    case META_POLYPOLYGON: {
      const size_t poligonos = r.u16(0);
      size_t puntos = 0;
      // Counts are read only while they lie inside the record. Two polygons of 3 and 4 points need
      // 1 + 2 + 14 = 17 words.
      for (size_t i = 0; i < poligonos && 1 + i < r.palabras(); ++i) puntos += r.u16(1 + i);
      return 1 + poligonos + 2 * puntos;
    }
    case META_EXTTEXTOUT: {
      // The fixed part is four words: y, x, the string length and the options. A rectangle of four
      // words follows only when the options include opaque or clipped, and then the string bytes
      // come rounded up to words. A length of 5 with ETO_CLIPPED needs 4 + 4 + 3 = 11.
      const size_t rectangulo = (r.u16(3) & (ETO_OPAQUE | ETO_CLIPPED)) ? 4 : 0;
      return 4 + rectangulo + (size_t{r.u16(2)} + 1) / 2;
    }
    case META_STRETCHDIB:
      return 11 + 20;  // the fixed fields and a BITMAPINFOHEADER
    case META_DIBSTRETCHBLT:
      return 10 + 20;
    default:
      return 0;
  }
}

// Invariants 5 and 6 on the reader's walk, and the record lengths.
std::optional<ErrorLamina> verificarRegistros(const Metarchivo& m) {
  for (const Registro& r : m.registros) {
    // Unknown types are rejected before palabrasNecesarias, so its default of 0 applies only to
    // book records without parameters listed there.
    if (!esRegistroDelLibro(r.funcion)) {
      return error(m.archivo, r.offset, nombreFuncion(r.funcion),
                   "registro de un tipo que las láminas no usan");
    }
    const size_t necesarias = palabrasNecesarias(r);
    if (r.palabras() < necesarias) {
      return error(m.archivo, r.offset, nombreFuncion(r.funcion),
                   "el registro tiene " + std::to_string(r.palabras()) +
                       " palabras de parámetros y su contenido pide " + std::to_string(necesarias));
    }
  }
  if (!m.terminaEnEOF) {
    return error(m.archivo, static_cast<uint32_t>(m.bytes.size()), "META_EOF",
                 "el archivo se acaba sin META_EOF");
  }
  // Bytes left after the META_EOF record fail even when the record itself is complete.
  if (m.finEOF != m.bytes.size()) {
    return error(m.archivo, m.finEOF, "META_EOF",
                 "hay " + std::to_string(m.bytes.size() - m.finEOF) + " bytes detrás de META_EOF");
  }
  // MaxRecord must match the longest record exactly. Offset 34 is that field's place in the file,
  // 12 bytes into the metafile header.
  if (m.registroMasLargo != m.cabecera.MaxRecord) {
    return error(m.archivo, 34, "cabecera del metarchivo",
                 "MaxRecord dice " + std::to_string(m.cabecera.MaxRecord) +
                     " palabras y el registro más largo tiene " +
                     std::to_string(m.registroMasLargo));
  }
  return std::nullopt;
}

// Invariant 7: plays the object table through the records without drawing anything.
std::optional<ErrorLamina> verificarObjetos(const Metarchivo& m) {
  // Every slot starts empty, and each creating record takes the lowest empty one, as playback
  // does.
  CasillasLibres libres(m.cabecera.NumberOfObjects);
  for (const Registro& r : m.registros) {
    if (creaObjeto(r.funcion)) {
      if (!libres.tomar()) {
        return error(m.archivo, r.offset, nombreFuncion(r.funcion),
                     "la tabla de objetos está llena (NumberOfObjects " +
                         std::to_string(libres.size()) + ")");
      }
    } else if (r.funcion == static_cast<uint16_t>(META_SELECTOBJECT) ||
               r.funcion == static_cast<uint16_t>(META_DELETEOBJECT)) {
      // Selecting or deleting needs an occupied slot in range. Only deleting frees it, so a later
      // creation can reuse that slot.
      const uint16_t i = r.u16(0);
      if (i >= libres.size() || libres.libre(i)) {
        return error(m.archivo, r.offset, nombreFuncion(r.funcion),
                     "nombra la casilla " + std::to_string(i) + ", que no tiene objeto");
      }
      if (r.funcion == static_cast<uint16_t>(META_DELETEOBJECT)) libres.soltar(i);
    }
  }
  return std::nullopt;
}

ErrorLamina demasiadoGrande(const std::string& archivo, uint64_t tamano) {
  return ErrorLamina{archivo, 0, "",
                     "mide " + std::to_string(tamano) +
                         " bytes, más de lo que mide una lámina del libro (como mucho " +
                         std::to_string(kTamanoMaximoLamina) + " bytes)"};
}

}  // namespace

std::optional<ErrorLamina> verificarLamina(const Metarchivo& m) {
  // Headers come first, because a wrong header would misplace every record that the later checks
  // walk.
  if (auto e = verificarCabeceras(m.archivo, m.bytes)) return e;
  if (auto e = verificarRegistros(m)) return e;
  return verificarObjetos(m);
}

Lectura cargarLamina(std::string archivo, std::vector<uint8_t> bytes) {
  // The size cap is checked before any parsing, so an oversized buffer never reaches the reader.
  if (bytes.size() > kTamanoMaximoLamina)
    return Lectura{nullptr, demasiadoGrande(archivo, bytes.size())};
  if (auto e = verificarCabeceras(archivo, bytes)) return Lectura{nullptr, e};
  Lectura l = leerMetarchivo(std::move(archivo), std::move(bytes));
  if (!l) return l;
  if (auto e = verificarLamina(*l.metarchivo)) return Lectura{nullptr, e};
  return l;
}

Lectura cargarLamina(const std::string& ruta) {
  std::error_code ec;
  const uint64_t tamano = std::filesystem::file_size(ruta, ec);
  // When the size cannot be read, the check is skipped here and leerBytes, which gets the same
  // cap, reports the reading error.
  if (!ec && tamano > kTamanoMaximoLamina) return Lectura{nullptr, demasiadoGrande(ruta, tamano)};
  std::vector<uint8_t> bytes;
  if (auto e = leerBytes(ruta, bytes, kTamanoMaximoLamina)) return Lectura{nullptr, e};
  return cargarLamina(ruta, std::move(bytes));
}

TamanoNatural tamanoNatural(const Metarchivo& m) {
  // A picture without a placeable header, or one whose Inch is 0, gets a size of zero.
  if (!m.colocable || m.colocable->Inch == 0) return {};
  const CabeceraColocable& p = *m.colocable;
  // The box extent is scaled from Inch units per inch to 1440 per inch. With Inch 720, an extent
  // of 720 gives 1440 twips.
  return {double(p.Right - p.Left) * 1440.0 / p.Inch, double(p.Bottom - p.Top) * 1440.0 / p.Inch};
}

}  // namespace quim

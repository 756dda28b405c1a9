/*
 * Turns a metafile's bytes into a checked model: an optional placeable header at offset 0, found
 * by its key, then the standard header, then a walk over the records. The walk checks each
 * record's size against the bytes and gives Registros every 32nd offset. Registros later rebuilds
 * any record by stepping forward through these checked size words. leerArchivo loads the file
 * through leerBytes and passes the bytes to leerMetarchivo. Every failure returns a Lectura with a
 * null metarchivo and an ErrorLamina giving the file, the byte offset and the record's name.
 */
#include "lectura.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "registros.h"

namespace quim {

namespace {

// The value the first four bytes must hold for the placeable header to be read.
constexpr uint32_t kClaveColocable = 0x9AC6CDD7;
// Both sizes are in bytes; the standard header's 18 bytes are the 9 words HeaderSize must at least
// give.
constexpr size_t kColocable = 22;
constexpr size_t kCabecera = 18;
// Record sizes are 32-bit word counts and offsets are kept in 32 bits: a bigger file is no
// metafile.
constexpr uint64_t kTamanoMaximo = uint64_t{1} << 31;

// Little-endian, with no bounds check: callers must first make sure bytes i to i+1 (or i+3 for
// leer32) exist.
uint16_t leer16(std::span<const uint8_t> b, size_t i) {
  return static_cast<uint16_t>(b[i] | (b[i + 1] << 8));
}
uint32_t leer32(std::span<const uint8_t> b, size_t i) {
  return leer16(b, i) | (static_cast<uint32_t>(leer16(b, i + 2)) << 16);
}

Lectura fallo(const std::string& archivo, uint32_t offset, std::string registro,
              std::string motivo) {
  return Lectura{nullptr, ErrorLamina{archivo, offset, std::move(registro), std::move(motivo)}};
}

}  // namespace

CabeceraColocable leerCabeceraColocable(std::span<const uint8_t> b) {
  CabeceraColocable c;
  if (b.size() < kColocable) return c;
  c.Key = leer32(b, 0);
  c.HWmf = leer16(b, 4);
  c.Left = static_cast<int16_t>(leer16(b, 6));
  c.Top = static_cast<int16_t>(leer16(b, 8));
  c.Right = static_cast<int16_t>(leer16(b, 10));
  c.Bottom = static_cast<int16_t>(leer16(b, 12));
  c.Inch = leer16(b, 14);
  c.Reserved = leer32(b, 16);
  c.Checksum = leer16(b, 20);
  // XORs the words at bytes 0 to 18; comparing the result with Checksum is left to the caller.
  for (size_t i = 0; i < 20; i += 2) c.checksumCalculado ^= leer16(b, i);
  return c;
}

CabeceraMetarchivo leerCabeceraMetarchivo(std::span<const uint8_t> b, size_t h) {
  CabeceraMetarchivo c;
  if (b.size() < h + kCabecera) return c;
  c.Type = leer16(b, h);
  c.HeaderSize = leer16(b, h + 2);
  c.Version = leer16(b, h + 4);
  c.Size = leer32(b, h + 6);
  c.NumberOfObjects = leer16(b, h + 10);
  c.MaxRecord = leer32(b, h + 12);
  c.NumberOfMembers = leer16(b, h + 16);
  return c;
}

std::string ErrorLamina::texto() const {
  // Errors about the whole file carry no record name and print no byte offset.
  if (registro.empty()) return archivo + ": " + motivo;
  return archivo + ", byte " + std::to_string(offset) + ", " + registro + ": " + motivo;
}

uint16_t Registro::u16(size_t palabra) const {
  const size_t i = palabra * 2;
  // Words past the parameters read as 0. With 5 parameter bytes, word 2 needs bytes 4 and 5, so it
  // gives 0.
  if (i + 1 >= params.size()) return 0;
  return static_cast<uint16_t>(params[i] | (params[i + 1] << 8));
}

uint32_t Registro::u32(size_t palabra) const {
  return u16(palabra) | (static_cast<uint32_t>(u16(palabra + 1)) << 16);
}

Registro Registros::iterator::operator*() const {
  const std::vector<uint8_t>& b = *bytes_;
  Registro r;
  r.offset = offset_;
  r.tamano = leer32(b, offset_);
  r.funcion = leer16(b, offset_ + 4);
  // The walk has ensured tamano >= 3, so the length is never negative: 3 words give empty params.
  r.params = std::span<const uint8_t>(b.data() + offset_ + 6, size_t{r.tamano} * 2 - 6);
  return r;
}

Registros::iterator& Registros::iterator::operator++() {
  offset_ += leer32(*bytes_, offset_) * 2;
  return *this;
}

Registro Registros::operator[](size_t i) const {
  // Starts at the nearest stored offset and steps forward at most 31 records. For i = 70 it starts
  // at record 64 (cada32_[2]) and steps 6 times. Only at() checks i.
  iterator it(bytes_, cada32_[i / 32]);
  for (size_t k = i % 32; k > 0; --k) ++it;
  return *it;
}

Registro Registros::at(size_t i) const {
  if (i >= n_) throw std::out_of_range("Registros::at");
  return (*this)[i];
}

void Registros::empezar(const std::vector<uint8_t>* bytes, uint32_t inicio) {
  bytes_ = bytes;
  cada32_.clear();
  n_ = 0;
  fin_ = inicio;
}

void Registros::anadir(uint32_t offset, uint32_t tamano) {
  // Stores the offsets of records 0, 32, 64 and so on, which operator[] uses.
  if (n_ % 32 == 0) cada32_.push_back(offset);
  ++n_;
  fin_ = offset + tamano * 2;
}

Lectura leerMetarchivo(std::string archivo, std::vector<uint8_t> bytes) {
  // Checked first, so every offset below fits in the 32 bits that Registros keeps.
  if (bytes.size() > kTamanoMaximo) {
    return fallo(archivo, 0, "", "el archivo es demasiado grande para ser un metarchivo");
  }
  auto m = std::make_shared<Metarchivo>();
  m->archivo = std::move(archivo);
  m->bytes = std::move(bytes);
  const auto& b = m->bytes;
  const std::string& nombre = m->archivo;

  if (b.size() >= 4 && leer32(b, 0) == kClaveColocable) {
    if (b.size() < kColocable) {
      return fallo(nombre, 0, "cabecera colocable", "el archivo se acaba dentro de la cabecera");
    }
    m->colocable = leerCabeceraColocable(b);
    m->inicioCabecera = kColocable;
  }

  const uint32_t h = m->inicioCabecera;
  if (b.size() < h + kCabecera) {
    return fallo(nombre, h, "cabecera", "el archivo se acaba dentro de la cabecera del metarchivo");
  }
  m->cabecera = leerCabeceraMetarchivo(b, h);
  const CabeceraMetarchivo& c = m->cabecera;
  // Without a placeable header, the bytes count as a metafile only if Type is 1 or 2 and
  // HeaderSize is exactly 9. With one, HeaderSize only needs to be at least 9.
  if (!m->colocable && ((c.Type != 1 && c.Type != 2) || c.HeaderSize != 9)) {
    return fallo(nombre, 0, "", "no es un metarchivo: no empieza por una cabecera de metarchivo");
  }
  if (c.HeaderSize < 9) {
    return fallo(nombre, h, "cabecera", "HeaderSize menor que 9 palabras");
  }
  // The records begin behind the header as long as the header says it is.
  const uint64_t inicio = h + uint64_t{c.HeaderSize} * 2;
  if (inicio > b.size()) {
    return fallo(nombre, h, "cabecera", "HeaderSize pasa del final del archivo");
  }

  uint64_t pos = inicio;
  m->registros.empezar(&m->bytes, static_cast<uint32_t>(inicio));
  // Each record needs 6 bytes for its size and function; fewer trailing bytes end the walk without
  // an error.
  while (pos + 6 <= b.size()) {
    const auto offset = static_cast<uint32_t>(pos);
    const uint32_t tamano = leer32(b, pos);
    const uint16_t funcion = leer16(b, pos + 4);
    // A size under 3 words would be shorter than the record's own header and make params negative.
    // A size of 0 would also never advance pos.
    if (tamano < 3) {
      return fallo(nombre, offset, nombreFuncion(funcion),
                   "RecordSize " + std::to_string(tamano) + " menor que 3 palabras");
    }
    // Computed in 64 bits, so a size near 2^32 words cannot wrap past the check.
    const uint64_t fin = pos + uint64_t{tamano} * 2;
    if (fin > b.size()) {
      return fallo(
          nombre, offset, nombreFuncion(funcion),
          "el registro de " + std::to_string(tamano) + " palabras pasa del final del archivo");
    }
    if (tamano > m->registroMasLargo) m->registroMasLargo = tamano;
    m->registros.anadir(offset, tamano);
    pos = fin;
    // Bytes after META_EOF are not walked; finEOF marks where they start.
    if (funcion == static_cast<uint16_t>(Funcion::META_EOF)) {
      m->terminaEnEOF = true;
      m->finEOF = static_cast<uint32_t>(pos);
      break;
    }
  }
  return Lectura{std::move(m), std::nullopt};
}

std::optional<ErrorLamina> leerBytes(const std::string& ruta, std::vector<uint8_t>& bytes,
                                     uint64_t maximo) {
  auto error = [&](std::string motivo) { return ErrorLamina{ruta, 0, "", std::move(motivo)}; };
  std::error_code ec;
  // The error_code overloads make filesystem failures return an error instead of throwing.
  if (!std::filesystem::is_regular_file(ruta, ec)) return error("no existe o no es un archivo");
  const auto tamano = std::filesystem::file_size(ruta, ec);
  if (ec) return error("no se puede leer su tamaño");
  if (tamano > kTamanoMaximo) {
    return error("mide " + std::to_string(tamano) +
                 " bytes, más de lo que puede ser un metarchivo");
  }
  if (tamano > maximo) {
    return error("mide " + std::to_string(tamano) + " bytes, más que el límite de " +
                 std::to_string(maximo));
  }
  std::ifstream f(ruta, std::ios::binary);
  if (!f) return error("no se puede abrir");
  bytes.resize(static_cast<size_t>(tamano));
  f.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A short read leaves gcount below the size reported earlier.
  if (static_cast<uint64_t>(f.gcount()) != tamano) return error("no se puede leer entero");
  return std::nullopt;
}

Lectura leerArchivo(const std::string& ruta) {
  std::vector<uint8_t> bytes;
  if (auto e = leerBytes(ruta, bytes)) return Lectura{nullptr, e};
  return leerMetarchivo(ruta, std::move(bytes));
}

}  // namespace quim

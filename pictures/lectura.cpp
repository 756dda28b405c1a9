#include "lectura.h"

#include <fstream>
#include <iterator>

#include "registros.h"

namespace quim {

namespace {

constexpr uint32_t kClaveColocable = 0x9AC6CDD7;
constexpr size_t kColocable = 22;
constexpr size_t kCabecera = 18;

uint16_t leer16(const std::vector<uint8_t>& b, size_t i) {
  return static_cast<uint16_t>(b[i] | (b[i + 1] << 8));
}
uint32_t leer32(const std::vector<uint8_t>& b, size_t i) {
  return leer16(b, i) | (static_cast<uint32_t>(leer16(b, i + 2)) << 16);
}

Lectura fallo(const std::string& archivo, uint32_t offset, std::string registro,
              std::string motivo) {
  return Lectura{nullptr, ErrorLamina{archivo, offset, std::move(registro), std::move(motivo)}};
}

}  // namespace

std::string ErrorLamina::texto() const {
  std::string t = archivo + ": " + motivo;
  if (!registro.empty()) t += " (" + registro + ", byte " + std::to_string(offset) + ")";
  return t;
}

uint16_t Registro::u16(size_t palabra) const {
  const size_t i = palabra * 2;
  if (i + 1 >= params.size()) return 0;
  return static_cast<uint16_t>(params[i] | (params[i + 1] << 8));
}

uint32_t Registro::u32(size_t palabra) const {
  return u16(palabra) | (static_cast<uint32_t>(u16(palabra + 1)) << 16);
}

Lectura leerMetarchivo(std::string archivo, std::vector<uint8_t> bytes) {
  auto m = std::make_shared<Metarchivo>();
  m->archivo = std::move(archivo);
  m->bytes = std::move(bytes);
  const auto& b = m->bytes;
  const std::string& nombre = m->archivo;

  if (b.size() >= 4 && leer32(b, 0) == kClaveColocable) {
    if (b.size() < kColocable) {
      return fallo(nombre, 0, "cabecera colocable", "el archivo se acaba dentro de la cabecera");
    }
    CabeceraColocable c;
    c.Key = leer32(b, 0);
    c.HWmf = leer16(b, 4);
    c.Left = static_cast<int16_t>(leer16(b, 6));
    c.Top = static_cast<int16_t>(leer16(b, 8));
    c.Right = static_cast<int16_t>(leer16(b, 10));
    c.Bottom = static_cast<int16_t>(leer16(b, 12));
    c.Inch = leer16(b, 14);
    c.Reserved = leer32(b, 16);
    c.Checksum = leer16(b, 20);
    for (size_t i = 0; i < 20; i += 2) c.checksumCalculado ^= leer16(b, i);
    m->colocable = c;
    m->inicioCabecera = kColocable;
  }

  const uint32_t h = m->inicioCabecera;
  if (b.size() < h + kCabecera) {
    return fallo(nombre, h, "cabecera", "el archivo se acaba dentro de la cabecera del metarchivo");
  }
  CabeceraMetarchivo& c = m->cabecera;
  c.Type = leer16(b, h);
  c.HeaderSize = leer16(b, h + 2);
  c.Version = leer16(b, h + 4);
  c.Size = leer32(b, h + 6);
  c.NumberOfObjects = leer16(b, h + 10);
  c.MaxRecord = leer32(b, h + 12);
  c.NumberOfMembers = leer16(b, h + 16);
  if (c.HeaderSize < 9) {
    return fallo(nombre, h, "cabecera", "HeaderSize menor que 9 palabras");
  }
  // The records begin behind the header as long as the header says it is.
  const uint64_t inicio = h + uint64_t{c.HeaderSize} * 2;
  if (inicio > b.size()) {
    return fallo(nombre, h, "cabecera", "HeaderSize pasa del final del archivo");
  }

  uint64_t pos = inicio;
  while (pos + 6 <= b.size()) {
    Registro r;
    r.offset = static_cast<uint32_t>(pos);
    r.tamano = leer32(b, pos);
    r.funcion = leer16(b, pos + 4);
    const std::string que = nombreFuncion(r.funcion);
    if (r.tamano < 3) {
      return fallo(nombre, r.offset, que,
                   "RecordSize " + std::to_string(r.tamano) + " menor que 3 palabras");
    }
    const uint64_t fin = pos + uint64_t{r.tamano} * 2;
    if (fin > b.size()) {
      return fallo(
          nombre, r.offset, que,
          "el registro de " + std::to_string(r.tamano) + " palabras pasa del final del archivo");
    }
    r.params = std::span<const uint8_t>(b.data() + pos + 6, static_cast<size_t>(fin - pos - 6));
    if (r.tamano > m->registroMasLargo) m->registroMasLargo = r.tamano;
    m->registros.push_back(r);
    pos = fin;
    if (r.funcion == static_cast<uint16_t>(Funcion::META_EOF)) {
      m->terminaEnEOF = true;
      m->finEOF = static_cast<uint32_t>(pos);
      break;
    }
  }
  return Lectura{std::move(m), std::nullopt};
}

Lectura leerArchivo(const std::string& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  if (!f) return fallo(ruta, 0, "", "no se puede abrir el archivo");
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  if (f.bad()) return fallo(ruta, 0, "", "error al leer el archivo");
  return leerMetarchivo(ruta, std::move(bytes));
}

}  // namespace quim

/*
 * Implements Escritor. Every record passes through anadir, which appends little-endian words to
 * registros_ and tracks the longest record. The object methods keep a slot table like the
 * player's, so slot numbers and NumberOfObjects come out right. guardarEstado and restaurarEstado
 * push and pop the current selections. componer builds both headers from the state at call time,
 * so bytes() can be called at any point.
 */
#include "escritor.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "constantes.h"

namespace quim {

void ponerU16(std::vector<uint8_t>& v, uint16_t x) {
  // Low byte first.
  v.push_back(static_cast<uint8_t>(x & 0xFF));
  v.push_back(static_cast<uint8_t>(x >> 8));
}

void ponerU32(std::vector<uint8_t>& v, uint32_t x) {
  ponerU16(v, static_cast<uint16_t>(x & 0xFFFF));
  ponerU16(v, static_cast<uint16_t>(x >> 16));
}

namespace {

[[noreturn]] void rechazar(const std::string& que) {
  // Every refusal is a logic_error whose message starts with "lámina: ".
  throw std::logic_error("lámina: " + que);
}

// The number returned indexes actual_ and each saved state: 0 for a pen, 1 for a brush, 2 for a
// font.
int tipoDeObjeto(Funcion f) {
  switch (f) {
    case Funcion::META_CREATEPENINDIRECT:
      return 0;
    case Funcion::META_CREATEBRUSHINDIRECT:
      return 1;
    case Funcion::META_CREATEFONTINDIRECT:
      return 2;
    default:
      return -1;
  }
}

bool esDeTabla(Funcion f) {
  // registro refuses these kinds because they change the slot table or the saved states. It
  // refuses META_EOF because componer appends it.
  return creaObjeto(static_cast<uint16_t>(f)) || f == Funcion::META_SELECTOBJECT ||
         f == Funcion::META_DELETEOBJECT || f == Funcion::META_SAVEDC ||
         f == Funcion::META_RESTOREDC || f == Funcion::META_EOF;
}

}  // namespace

Escritor::Escritor(int16_t derecha, int16_t abajo) : derecha_(derecha), abajo_(abajo) {
  if (derecha <= 0 || abajo <= 0) rechazar("BoundingBox sin superficie");
}

void Escritor::anadir(uint16_t funcion, std::span<const uint16_t> palabras,
                      std::span<const uint8_t> bytes) {
  // The size is counted in 16-bit words: 3 for the size and function fields, one per parameter
  // word, and the bytes rounded up. For example, 2 words and 5 bytes give 3 + 2 + 3 = 8.
  const uint64_t tamano = 3 + palabras.size() + (bytes.size() + 1) / 2;
  if (tamano > 0xFFFFFFFFu) rechazar("registro demasiado largo");
  ponerU32(registros_, static_cast<uint32_t>(tamano));
  ponerU16(registros_, funcion);
  for (uint16_t p : palabras) ponerU16(registros_, p);
  registros_.insert(registros_.end(), bytes.begin(), bytes.end());
  // An odd byte count gets a zero pad, so the next record starts on a word boundary.
  if (bytes.size() % 2) registros_.push_back(0);
  maxRecord_ = std::max(maxRecord_, static_cast<uint32_t>(tamano));
}

void Escritor::registro(Funcion f, std::initializer_list<uint16_t> palabras) {
  registro(f, std::span<const uint16_t>(palabras.begin(), palabras.size()));
}

void Escritor::registro(Funcion f, std::span<const uint16_t> palabras,
                        std::span<const uint8_t> bytes) {
  const uint16_t funcion = static_cast<uint16_t>(f);
  // Both checks run before anadir, so a refused record leaves registros_ unchanged.
  if (!esRegistroDelLibro(funcion)) rechazar(nombreFuncion(funcion) + " no es de las del libro");
  if (esDeTabla(f)) rechazar(nombreFuncion(funcion) + " va por la tabla de objetos");
  anadir(funcion, palabras, bytes);
}

uint16_t Escritor::crearObjeto(Funcion f, std::span<const uint16_t> palabras,
                               std::span<const uint8_t> bytes) {
  const int tipo = tipoDeObjeto(f);
  if (tipo < 0) rechazar(nombreFuncion(static_cast<uint16_t>(f)) + " no crea objetos del libro");
  size_t i = 0;
  while (i < tabla_.size() && tabla_[i] >= 0) ++i;
  if (i == tabla_.size()) tabla_.push_back(-1);
  if (i > 0x7FFF) rechazar("demasiados objetos");
  tabla_[i] = tipo;
  // The count is taken after the slot is filled, so the new object is included.
  maximoVivos_ = std::max(maximoVivos_, objetosVivos());
  anadir(static_cast<uint16_t>(f), palabras, bytes);
  return static_cast<uint16_t>(i);
}

bool Escritor::ocupada(uint16_t casilla) const {
  return casilla < tabla_.size() && tabla_[casilla] >= 0;
}

int Escritor::tipoDe(uint16_t casilla) const {
  if (!ocupada(casilla)) rechazar("la casilla " + std::to_string(casilla) + " está vacía");
  return tabla_[casilla];
}

uint16_t Escritor::objetosVivos() const {
  return static_cast<uint16_t>(
      std::count_if(tabla_.begin(), tabla_.end(), [](int t) { return t >= 0; }));
}

void Escritor::seleccionar(uint16_t casilla) {
  // tipoDe throws on an empty slot before anything is recorded.
  actual_[tipoDe(casilla)] = casilla;
  const uint16_t p[] = {casilla};
  anadir(static_cast<uint16_t>(Funcion::META_SELECTOBJECT), p, {});
}

void Escritor::borrar(uint16_t casilla) {
  const int tipo = tipoDe(casilla);
  if (actual_[tipo] == casilla) {
    rechazar("la casilla " + std::to_string(casilla) + " está seleccionada");
  }
  // Each saved state is checked because restaurarEstado would make that slot current again.
  for (const auto& g : guardados_) {
    if (g[tipo] == casilla) {
      rechazar("la casilla " + std::to_string(casilla) + " la trae de vuelta un estado guardado");
    }
  }
  // Freeing the slot lets the next crearObjeto reuse it.
  tabla_[casilla] = -1;
  const uint16_t p[] = {casilla};
  anadir(static_cast<uint16_t>(Funcion::META_DELETEOBJECT), p, {});
}

void Escritor::guardarEstado() {
  guardados_.push_back(actual_);
  anadir(static_cast<uint16_t>(Funcion::META_SAVEDC), {}, {});
}

void Escritor::restaurarEstado() {
  if (guardados_.empty()) rechazar("META_RESTOREDC sin estado guardado");
  actual_ = guardados_.back();
  guardados_.pop_back();
  // The parameter -1 restores the most recent saved state, which matches popping the back of
  // guardados_.
  const uint16_t p[] = {static_cast<uint16_t>(-1)};
  anadir(static_cast<uint16_t>(Funcion::META_RESTOREDC), p, {});
}

void Escritor::comentario(std::span<const uint8_t> datos) {
  // The byte count must fit in one 16-bit parameter word.
  if (datos.size() > 0xFFFF) rechazar("comentario demasiado largo");
  const uint16_t p[] = {MFCOMMENT, static_cast<uint16_t>(datos.size())};
  anadir(static_cast<uint16_t>(Funcion::META_ESCAPE), p, datos);
}

std::vector<uint8_t> Escritor::componer(bool conEOF) const {
  std::vector<uint8_t> v;
  v.reserve(40 + registros_.size() + 6);
  // Placeable header; the checksum is the XOR of its first ten words.
  const uint16_t colocable[10] = {static_cast<uint16_t>(kClaveColocable & 0xFFFF),
                                  static_cast<uint16_t>(kClaveColocable >> 16),
                                  0,
                                  0,
                                  0,
                                  static_cast<uint16_t>(derecha_),
                                  static_cast<uint16_t>(abajo_),
                                  1440,
                                  0,
                                  0};
  uint16_t suma = 0;
  for (uint16_t w : colocable) {
    ponerU16(v, w);
    suma ^= w;
  }
  ponerU16(v, suma);
  // Size counts the 18-byte standard header, the records and the 6-byte META_EOF, in words. The
  // 22-byte placeable header is not counted.
  const size_t palabras = (18 + registros_.size() + (conEOF ? 6 : 0)) / 2;
  ponerU16(v, 1);       // Type
  ponerU16(v, 9);       // HeaderSize
  ponerU16(v, 0x0300);  // Version
  ponerU32(v, static_cast<uint32_t>(palabras));
  // NumberOfObjects is the most objects alive at once, not the number ever created.
  ponerU16(v, maximoVivos_);
  ponerU32(v, maxRecord_);
  ponerU16(v, 0);  // NumberOfMembers
  v.insert(v.end(), registros_.begin(), registros_.end());
  if (conEOF) {
    // META_EOF is a 3-word record with function 0.
    ponerU32(v, 3);
    ponerU16(v, 0);
  }
  return v;
}

std::vector<uint8_t> Escritor::bytes() const {
  return componer(true);
}

std::vector<uint8_t> Escritor::bytesSinEOF() const {
  return componer(false);
}

void Escritor::guardar(const std::string& ruta) const {
  const std::vector<uint8_t> b = bytes();
  std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
  f.close();
  // The stream is checked after close, so a failure to open, write or flush all raise the same
  // error.
  if (!f) throw std::runtime_error("no se pudo escribir " + ruta);
}

void Escritor::crudoRegistro(uint16_t funcion, std::span<const uint8_t> params) {
  // This skips the kind checks and the slot table.
  anadir(funcion, {}, params);
}

void Escritor::crudoBytes(std::span<const uint8_t> bytes) {
  // These bytes count toward Size, through registros_.size(), but not toward MaxRecord.
  registros_.insert(registros_.end(), bytes.begin(), bytes.end());
}

}  // namespace quim

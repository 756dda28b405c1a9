// The slide's frame, text, pens, brushes and shapes. Bitmaps and the nested drawings are in
// diapositiva_mapas.cpp.
#include "diapositiva.h"

#include <cmath>
#include <stdexcept>

#include "codificacion.h"
#include "objetos.h"

namespace quim {

namespace {

// This is the most bytes one META_EXTTEXTOUT record carries; largoDeRun splits longer lines at
// this limit.
constexpr size_t kMaximoPorRun = 64;
constexpr uint8_t kIdentificadorPropio[4] = {'Q', 'U', 'I', 'M'};

// Narrows to int16_t, throwing with `que` in the message instead of silently wrapping.
int16_t corto(long v, const char* que) {
  if (v < -32768 || v > 32767) throw std::logic_error(std::string(que) + " fuera de 16 bits");
  return static_cast<int16_t>(v);
}

// Reinterprets a signed coordinate as a record word: negative values keep their bit pattern, so -1
// is written as 0xFFFF.
uint16_t u(int16_t v) {
  return static_cast<uint16_t>(v);
}

// A comment of `cuenta` bytes: its identifier (ours or 0xFFFFFFFF), then a short tag padded
// with zeros. Nothing reads them; they only keep the house's count of bytes.
std::vector<uint8_t> datosDeComentario(size_t cuenta, bool propio, const char* etiqueta) {
  std::vector<uint8_t> v;
  if (propio) {
    v.assign(std::begin(kIdentificadorPropio), std::end(kIdentificadorPropio));
  } else {
    v.assign(4, 0xFF);
  }
  // Example: cuenta 8, not own, tag "v1" gives four 0xFF bytes, 'v', '1' and two zeros. A tag
  // longer than the room left is cut, and resize also cuts the identifier when cuenta is under 4.
  for (const char* c = etiqueta; *c && v.size() < cuenta; ++c) v.push_back(uint8_t(*c));
  v.resize(cuenta, 0);
  return v;
}

// How many bytes from `desde` go into one run: all that is left when it fits, else up to and
// including the last space within the limit, so that a run ends on a word and the next one
// does not begin with a space; a word longer than the limit is cut at the limit.
size_t largoDeRun(const std::vector<uint8_t>& bytes, size_t desde) {
  const size_t resto = bytes.size() - desde;
  if (resto <= kMaximoPorRun) return resto;
  // Example: with 70 bytes left and the last space within the limit at offset 59, followed by a
  // letter, this returns 60. The first run then ends on the space and the second starts with the
  // letter. desde + n never passes desde + 64, which exists because more than 64 bytes remain.
  for (size_t n = kMaximoPorRun; n > 0; --n) {
    if (bytes[desde + n - 1] == ' ' && bytes[desde + n] != ' ') return n;
  }
  // No space within the limit: cut the word, one byte short if a space follows it.
  return bytes[desde + kMaximoPorRun] == ' ' ? kMaximoPorRun - 1 : kMaximoPorRun;
}

std::vector<uint8_t> codificarTexto(std::string_view texto, const Letra& letra) {
  // Only Cara::Symbol takes the Symbol table; every other face is encoded as code page 1252.
  return letra.cara == Cara::Symbol ? aSimbolo(texto) : aCp1252(texto);
}

std::vector<int16_t> avances(const std::vector<uint8_t>& bytes, const Letra& letra) {
  const Fuente f = fuenteDe(letra);
  std::vector<int16_t> dx;
  dx.reserve(bytes.size());
  // Each byte's advance comes from the font description the player draws with, rounded to the
  // nearest unit, so a run's width is the sum of its entries.
  for (uint8_t b : bytes) dx.push_back(corto(std::lround(avanceLogico(f, b)), "avance"));
  return dx;
}

}  // namespace

// With the default frame, a zero box becomes 5768 * 5 / 2 = 14420 by 4328 * 5 / 2 = 10820. The
// product is formed in long so corto can reject a box beyond 16 bits. The extent check runs only
// after the writer is built, and abrir then writes the opening records at once.
Diapositiva::Diapositiva(const Marco& marco)
    : marco_(marco),
      e_(marco.cajaAncho ? marco.cajaAncho : corto(long(marco.extension.x) * 5 / 2, "caja"),
         marco.cajaAlto ? marco.cajaAlto : corto(long(marco.extension.y) * 5 / 2, "caja")) {
  if (marco.extension.x <= 0 || marco.extension.y <= 0) {
    throw std::logic_error("el marco no tiene superficie");
  }
  abrir();
}

void Diapositiva::comprobarAbierta() const {
  if (terminada_) throw std::logic_error("la diapositiva ya está terminada");
}

void Diapositiva::modo(Funcion f, uint16_t valor) {
  // The long form appends a zero word to the mode value.
  if (marco_.formaLarga) {
    e_.registro(f, {valor, 0});
  } else {
    e_.registro(f, {valor});
  }
}

void Diapositiva::comentariosDeApertura() {
  // Byte counts 24, 8, 35, 10, 8, 20; the fourth and the sixth carry our own identifier.
  e_.comentario(datosDeComentario(24, false, "Quimerama"));
  e_.comentario(datosDeComentario(8, false, "v1"));
  e_.comentario(datosDeComentario(35, false, "lamina de Quimerama"));
  e_.comentario(datosDeComentario(10, true, "ini"));
  e_.comentario(datosDeComentario(8, false, "1"));
  e_.comentario(datosDeComentario(20, true, "diapositiva"));
}

void Diapositiva::comentariosDeCierre() {
  e_.comentario(datosDeComentario(20, true, "fin"));
  e_.comentario(datosDeComentario(8, false, ""));
}

void Diapositiva::comentarioDeGrupo(bool apertura) {
  if (apertura) {
    e_.comentario(datosDeComentario(22, false, "grupo"));
  } else {
    // Unlike the opening group comment, the closing one is six fixed bytes with no tag.
    const uint8_t cierre[6] = {0xFF, 0xFF, 0xFF, 0xFF, 1, 0};
    e_.comentario(cierre);
  }
}

void Diapositiva::abrir() {
  comentariosDeApertura();
  // Window records take y before x, as the META_MOVETO and shape records below do.
  e_.registro(Funcion::META_SETWINDOWORG, {u(marco_.origen.y), u(marco_.origen.x)});
  e_.registro(Funcion::META_SETWINDOWEXT, {u(marco_.extension.y), u(marco_.extension.x)});
  modo(Funcion::META_SETROP2, R2_COPYPEN);
  // Going through pluma and pincel starts the pen and brush tracking, so a later request for the
  // null pen or brush writes nothing.
  if (marco_.rectanguloNulo) {
    pluma(plumaNula);
    pincel(pincelNulo);
    rectangulo({0, 0, 5761, 4321});
  }
}

// --- Text ---

void Diapositiva::fuente(const Letra& letra) {
  // Once any font exists, asking for an equal Letra writes nothing.
  if (huboFuente_ && letraActual_ == letra) return;
  const bool largo = marco_.formaLarga;
  // On the first call the empty-name font is created and selected, and it is deleted a few lines
  // down once the requested font is selected.
  if (!huboFuente_) {
    fuente_ = e_.crearObjeto(Funcion::META_CREATEFONTINDIRECT, {},
                             parametrosFuente(fuenteVacia(), largo));
    e_.seleccionar(uint16_t(fuente_));
    huboFuente_ = true;
  }
  const uint16_t nueva = e_.crearObjeto(Funcion::META_CREATEFONTINDIRECT, {},
                                        parametrosFuente(fuenteDe(letra), largo));
  // The new font is selected before the old one is deleted, so the deleted object is never the one
  // in force.
  e_.seleccionar(nueva);
  e_.borrar(uint16_t(fuente_));
  fuente_ = nueva;
  letraActual_ = letra;
}

void Diapositiva::run(Punto p, const std::vector<uint8_t>& bytes, const std::vector<int16_t>& dx,
                      Color c) {
  // reservado is set on this function's own copy of the colour before colorRef packs it, so the
  // caller's Color is unchanged.
  c.reservado = 2;
  const uint32_t ref = c.colorRef();
  e_.registro(Funcion::META_SETTEXTCOLOR, {uint16_t(ref & 0xFFFF), uint16_t(ref >> 16)});
  // The current position moves to posicion_, the end of the last linea(), not to the run's point;
  // the run itself is placed by the x and y inside META_EXTTEXTOUT.
  e_.registro(Funcion::META_MOVETO, {u(posicion_.y), u(posicion_.x)});
  modo(Funcion::META_SETTEXTALIGN, TA_BASELINE);
  modo(Funcion::META_SETBKMODE, TRANSPARENT);
  std::vector<uint8_t> params;
  // Parameters are y, x, byte count and options 0, then the bytes padded to an even length, then
  // one advance word per byte. Example: 3 bytes give 4 header words, 2 words of text with one zero
  // pad byte, and 3 advance words.
  for (uint16_t w : {u(p.y), u(p.x), uint16_t(bytes.size()), uint16_t(0)}) ponerU16(params, w);
  params.insert(params.end(), bytes.begin(), bytes.end());
  if (bytes.size() % 2) params.push_back(0);
  for (int16_t d : dx) ponerU16(params, u(d));
  e_.registro(Funcion::META_EXTTEXTOUT, {}, params);
  // Alignment and background mode go back to update-current-position and opaque after each run, so
  // every run stands between the same seven records.
  modo(Funcion::META_SETTEXTALIGN, TA_UPDATECP);
  modo(Funcion::META_SETBKMODE, OPAQUE);
}

int16_t Diapositiva::texto(Punto p, std::string_view texto, const Letra& letra, Color color) {
  comprobarAbierta();
  const std::vector<uint8_t> bytes = codificarTexto(texto, letra);
  // Empty text writes nothing, not even a font change, and ends where it began.
  if (bytes.empty()) return p.x;
  const std::vector<int16_t> dx = avances(bytes, letra);
  // Every run of the book lies inside its frame: a line that would not is a content error.
  long fin = p.x;
  // Example: p.x 250 with advances summing to 5600 gives fin 5850, past the default right edge of
  // 0 + 5768, so the line throws before any record is written.
  for (int16_t d : dx) fin += d;
  const long derecha = long(marco_.origen.x) + marco_.extension.x;
  if (p.x < marco_.origen.x || fin > derecha) {
    throw std::logic_error("la línea \"" + std::string(texto) + "\" va de x " +
                           std::to_string(p.x) + " a " + std::to_string(fin) +
                           " y se sale del marco (hasta " + std::to_string(derecha) + ")");
  }
  // The font changes only after the frame check, and nothing before this point writes records, so
  // a failing line leaves the stream untouched.
  fuente(letra);
  long x = p.x;
  // Each run starts at the x where the previous run's advances end, so split runs join without a
  // gap; 100 bytes might, for example, become runs of 60 and 40.
  for (size_t i = 0, n = 0; i < bytes.size(); i += n) {
    n = largoDeRun(bytes, i);
    const std::vector<uint8_t> trozo(bytes.begin() + long(i), bytes.begin() + long(i + n));
    const std::vector<int16_t> avance(dx.begin() + long(i), dx.begin() + long(i + n));
    run({corto(x, "texto"), p.y}, trozo, avance, color);
    for (int16_t d : avance) x += d;
  }
  return corto(x, "texto");
}

int16_t Diapositiva::ancho(std::string_view texto, const Letra& letra) const {
  long suma = 0;
  // Measures the same way texto() does, but writes nothing, checks no frame and does not refuse a
  // finished slide.
  for (int16_t d : avances(codificarTexto(texto, letra), letra)) suma += d;
  return corto(suma, "ancho de texto");
}

void Diapositiva::titulo(std::string_view t, Punto p) {
  // The two shadow copies are written first so the red copy draws over them.
  texto({int16_t(p.x + 16), int16_t(p.y + 16)}, t, letras::titulo, colores::gris);
  texto({int16_t(p.x + 12), int16_t(p.y + 12)}, t, letras::titulo, colores::plata);
  texto(p, t, letras::titulo, colores::rojo);
}

void Diapositiva::continua(Punto p) {
  texto(p, "continúa", letras::continua, colores::rojoAnaranjado);
}

void Diapositiva::parrafo(Punto p, std::span<const std::string_view> lineas, const Letra& letra,
                          Color color, int16_t interlineado) {
  for (std::string_view l : lineas) {
    texto(p, l, letra, color);
    // Example: the default interlineado 176 puts three lines at y, y + 176 and y + 352; corto
    // throws if a baseline passes 32767.
    p.y = corto(long(p.y) + interlineado, "renglón");
  }
}

void Diapositiva::parrafo(Punto p, std::initializer_list<std::string_view> lineas,
                          const Letra& letra, Color color, int16_t interlineado) {
  parrafo(p, std::span<const std::string_view>(lineas.begin(), lineas.size()), letra, color,
          interlineado);
}

// --- Pens and brushes ---

uint16_t Diapositiva::nuevaPluma(const Lapiz& p) {
  const uint16_t c =
      e_.crearObjeto(Funcion::META_CREATEPENINDIRECT, parametrosPluma(p, marco_.formaLarga));
  // Recorded so seleccionarPluma can reuse this slot for an equal pen instead of creating another.
  plumas_.emplace_back(c, p);
  return c;
}

uint16_t Diapositiva::nuevoPincel(const Brocha& p) {
  const uint16_t c = e_.crearObjeto(Funcion::META_CREATEBRUSHINDIRECT, parametrosPincel(p));
  pinceles_.emplace_back(c, p);
  return c;
}

void Diapositiva::seleccionarPluma(const Lapiz& p, bool borrarAnterior) {
  int casilla = -1;
  for (const auto& [c, q] : plumas_) {
    // When several live pens are equal, the last one in the list is chosen.
    if (q == p) casilla = c;
  }
  if (casilla < 0) casilla = nuevaPluma(p);
  e_.seleccionar(uint16_t(casilla));
  // The previous pen is deleted only when asked and only when it is a different slot. It also
  // leaves plumas_, so a deleted slot is never reselected.
  if (borrarAnterior && pluma_ >= 0 && pluma_ != casilla) {
    e_.borrar(uint16_t(pluma_));
    std::erase_if(plumas_, [this](const auto& v) { return v.first == pluma_; });
  }
  pluma_ = casilla;
  plumaActual_ = p;
}

void Diapositiva::seleccionarPincel(const Brocha& p, bool borrarAnterior) {
  int casilla = -1;
  for (const auto& [c, q] : pinceles_) {
    if (q == p) casilla = c;
  }
  if (casilla < 0) casilla = nuevoPincel(p);
  e_.seleccionar(uint16_t(casilla));
  if (borrarAnterior && pincel_ >= 0 && pincel_ != casilla) {
    e_.borrar(uint16_t(pincel_));
    std::erase_if(pinceles_, [this](const auto& v) { return v.first == pincel_; });
  }
  pincel_ = casilla;
  pincelActual_ = p;
}

void Diapositiva::pluma(const Lapiz& p) {
  comprobarAbierta();
  // pluma_ below 0 means no pen has been selected yet, so the first request always writes, even
  // one equal to the default Lapiz.
  if (pluma_ >= 0 && plumaActual_ == p) return;
  if (p.estilo != PS_SOLID && p.estilo != PS_NULL && p.estilo != PS_INSIDEFRAME) {
    throw std::logic_error("estilo de pluma que el libro no usa");
  }
  seleccionarPluma(p, true);
}

void Diapositiva::pincel(const Brocha& p) {
  comprobarAbierta();
  if (pincel_ >= 0 && pincelActual_ == p) return;
  if (p.estilo != BS_SOLID && p.estilo != BS_NULL) {
    throw std::logic_error("estilo de pincel que el libro no usa");
  }
  seleccionarPincel(p, true);
}

// --- Shapes ---

namespace {

void ponerPuntos(std::vector<uint16_t>& v, std::span<const Punto> puntos) {
  for (const Punto& p : puntos) {
    v.push_back(u(p.x));
    v.push_back(u(p.y));
  }
}

}  // namespace

void Diapositiva::poligono(std::span<const Punto> puntos, bool winding) {
  comprobarAbierta();
  if (puntos.size() < 2) throw std::logic_error("un polígono necesita al menos dos puntos");
  // Layout: the point count, then x and y for each point.
  std::vector<uint16_t> v = {uint16_t(puntos.size())};
  ponerPuntos(v, puntos);
  if (winding) e_.registro(Funcion::META_SETPOLYFILLMODE, {WINDING});
  e_.registro(Funcion::META_POLYGON, v);
  if (winding) e_.registro(Funcion::META_SETPOLYFILLMODE, {ALTERNATE});
}

void Diapositiva::poligono(std::initializer_list<Punto> puntos, bool winding) {
  poligono(std::span<const Punto>(puntos.begin(), puntos.size()), winding);
}

void Diapositiva::polipoligono(std::span<const std::vector<Punto>> poligonos) {
  comprobarAbierta();
  if (poligonos.empty()) throw std::logic_error("un polipolígono sin polígonos");
  // META_POLYPOLYGON lists the polygon count, then each polygon's point count, and only then all
  // points in order. Every polygon is checked before any point is added.
  std::vector<uint16_t> v = {uint16_t(poligonos.size())};
  for (const auto& p : poligonos) {
    if (p.size() < 2) throw std::logic_error("un polígono necesita al menos dos puntos");
    v.push_back(uint16_t(p.size()));
  }
  for (const auto& p : poligonos) ponerPuntos(v, p);
  e_.registro(Funcion::META_SETPOLYFILLMODE, {WINDING});
  e_.registro(Funcion::META_POLYPOLYGON, v);
  e_.registro(Funcion::META_SETPOLYFILLMODE, {ALTERNATE});
}

void Diapositiva::polilinea(std::span<const Punto> puntos) {
  comprobarAbierta();
  if (puntos.size() < 2) throw std::logic_error("una polilínea necesita al menos dos puntos");
  std::vector<uint16_t> v = {uint16_t(puntos.size())};
  ponerPuntos(v, puntos);
  e_.registro(Funcion::META_POLYLINE, v);
}

void Diapositiva::polilinea(std::initializer_list<Punto> puntos) {
  polilinea(std::span<const Punto>(puntos.begin(), puntos.size()));
}

void Diapositiva::rectangulo(Caja c) {
  comprobarAbierta();
  // A zero width or height is accepted here, unlike in elipse and rellenar.
  if (c.ancho < 0 || c.alto < 0) throw std::logic_error("rectángulo al revés");
  // Parameters run bottom, right, top, left.
  e_.registro(Funcion::META_RECTANGLE, {u(c.abajo()), u(c.derecha()), u(c.y), u(c.x)});
}

void Diapositiva::elipse(Caja c) {
  comprobarAbierta();
  if (c.ancho <= 0 || c.alto <= 0) throw std::logic_error("elipse sin superficie");
  e_.registro(Funcion::META_ELLIPSE, {u(c.abajo()), u(c.derecha()), u(c.y), u(c.x)});
}

void Diapositiva::rellenar(Caja c) {
  comprobarAbierta();
  if (c.ancho <= 0 || c.alto <= 0) throw std::logic_error("relleno sin superficie");
  // The raster operation is split into low and high words, followed by height, width, y and x.
  e_.registro(Funcion::META_PATBLT, {uint16_t(PATCOPY & 0xFFFF), uint16_t(PATCOPY >> 16), u(c.alto),
                                     u(c.ancho), u(c.y), u(c.x)});
}

void Diapositiva::linea(Punto a, Punto b) {
  comprobarAbierta();
  e_.registro(Funcion::META_MOVETO, {u(a.y), u(a.x)});
  e_.registro(Funcion::META_LINETO, {u(b.y), u(b.x)});
  // The next text run's META_MOVETO writes this position back.
  posicion_ = b;
}

void Diapositiva::subrayado(int16_t x1, int16_t x2, int16_t y, Color color, int16_t grosor) {
  if (x2 <= x1 || grosor <= 0) throw std::logic_error("subrayado sin longitud");
  // The null pen comes first so the bar has no outline; the inside-frame pen of the same colour
  // then draws the middle line.
  pluma(plumaNula);
  pincel({BS_SOLID, color});
  rectangulo({x1, y, int16_t(x2 - x1), grosor});
  pluma({PS_INSIDEFRAME, 1, color});
  // Example: y 900 and grosor 9 put the line at 904, because grosor / 2 is integer division.
  const int16_t medio = corto(long(y) + grosor / 2, "subrayado");
  linea({x1, medio}, {x2, medio});
}

// --- The file ---

void Diapositiva::terminar() {
  // A repeated call writes nothing, so bytes() and guardar() can both be used on one slide.
  if (terminada_) return;
  // Only a slide that made a font ends on the System font; the font it replaces is deleted after
  // the new one is selected.
  if (huboFuente_) {
    const uint16_t sistema = e_.crearObjeto(Funcion::META_CREATEFONTINDIRECT, {},
                                            parametrosFuente(fuenteSistema(), marco_.formaLarga));
    e_.seleccionar(sistema);
    e_.borrar(uint16_t(fuente_));
    fuente_ = sistema;
  }
  comentariosDeCierre();
  // From here on, drawing calls throw through comprobarAbierta.
  terminada_ = true;
}

std::vector<uint8_t> Diapositiva::bytes() {
  terminar();
  return e_.bytes();
}

void Diapositiva::guardar(const std::string& ruta) {
  terminar();
  e_.guardar(ruta);
}

}  // namespace quim

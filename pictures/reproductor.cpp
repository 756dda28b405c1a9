/*
 * Plays a metafile's records in order. reproducir sets the mapping from the destination and any
 * placeable header, then dispatches each record by its function until META_EOF. The Reproduccion
 * carries the object table with its free-slot list, the drawing state, the saved states and the
 * message bookkeeping. aviso groups messages by a kind that ignores numbers, prints the first few
 * of each kind and counts the rest, which resumirAvisos reports at the end; saltar names each
 * undrawn record kind once.
 */
#include "reproductor.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string_view>

#include "familias.h"
#include "registros.h"

namespace quim {

namespace {

constexpr size_t kMaxObjetos = 0x10000;  // slot numbers are 16-bit
// A broken file may repeat one fault millions of times; a few lines of each kind say enough.
constexpr size_t kAvisosPorClase = 3;

// The kind of a message: its record's function and its text with every word that holds a digit
// (counts, slots, hexadecimal values) taken out.
std::string claseDeAviso(uint16_t funcion, const std::string& texto) {
  // For example, function 258 with the text "slot 12 and 0x1F" gives "258:slot # and #".
  std::string clase = std::to_string(funcion) + ':';
  for (size_t i = 0; i < texto.size();) {
    size_t fin = i;
    bool cifra = false;
    // A run of letters and digits is one word; a single digit anywhere in it makes the whole word
    // "#".
    while (fin < texto.size() && std::isalnum(static_cast<unsigned char>(texto[fin]))) {
      cifra = cifra || std::isdigit(static_cast<unsigned char>(texto[fin]));
      ++fin;
    }
    // Any other character is copied as it is, one at a time.
    if (fin == i) {
      clase.push_back(texto[i++]);
      continue;
    }
    clase.append(cifra ? std::string_view("#") : std::string_view(texto).substr(i, fin - i));
    i = fin;
  }
  return clase;
}

}  // namespace

void Reproduccion::aviso(const Registro& r, const std::string& texto) const {
  // Counted even when messages are turned off.
  ++avisos;
  if (!opciones.avisos) return;
  // Only a new kind takes the next index; a kind already seen keeps its index.
  const auto [it, nueva] =
      indiceDeClases.try_emplace(claseDeAviso(r.funcion, texto), clasesDeAviso.size());
  if (nueva) clasesDeAviso.push_back({nombreFuncion(r.funcion), texto});
  // The count keeps rising past the limit so the summary can report the rest. A kind met 10 times
  // prints 3 lines, then "y 7 más".
  if (++clasesDeAviso[it->second].veces > kAvisosPorClase) return;
  std::fprintf(stderr, "%s: %s (byte %u): %s\n", metarchivo.archivo.c_str(),
               nombreFuncion(r.funcion).c_str(), r.offset, texto.c_str());
}

void Reproduccion::resumirAvisos() const {
  for (const ClaseDeAviso& c : clasesDeAviso) {
    // Kinds met no more than the limit were printed in full.
    if (c.veces <= kAvisosPorClase) continue;
    std::fprintf(stderr, "%s: %s: y %zu más de este tipo (%s)\n", metarchivo.archivo.c_str(),
                 c.registro.c_str(), c.veces - kAvisosPorClase, c.texto.c_str());
  }
}

void Reproduccion::saltar(const Registro& r) {
  if (std::find(saltados.begin(), saltados.end(), r.funcion) != saltados.end()) return;
  saltados.push_back(r.funcion);
  aviso(r, "registro que este reproductor no dibuja; se salta (y los demás de su tipo)");
}

bool Reproduccion::guardarObjeto(Objeto o) {
  // An empty slot of the table, when there is one.
  if (auto i = libres.tomar()) {
    objetos[*i] = std::move(o);
    return true;
  }
  // A file from elsewhere may count its objects short; its slots beyond the count still work.
  if (opciones.indulgente && objetos.size() < kMaxObjetos) {
    objetos.push_back(std::move(o));
    libres.crecerOcupada();
    return true;
  }
  return false;
}

void Reproduccion::vaciarCasilla(size_t i) {
  // An index beyond the table changes nothing.
  if (i >= objetos.size()) return;
  // The monostate marks the slot as empty, which casilla checks before any select or delete.
  objetos[i] = std::monostate{};
  libres.soltar(i);
}

namespace {

// META_TEXTOUT (StringLength, String, YStart, XStart), which only files from elsewhere hold, is
// played as the run of META_EXTTEXTOUT that it equals: no options, no rectangle, no spacing.
void textoSimple(Reproduccion& p, const Registro& r) {
  // The length is bounded by the bytes after the StringLength word. The string fills whole words,
  // so with StringLength 5 it takes 3 words, and YStart and XStart are words 4 and 5.
  const size_t longitud =
      std::min<size_t>(r.u16(0), r.params.size() >= 2 ? r.params.size() - 2 : 0);
  const size_t palabras = (longitud + 1) / 2;
  // The ExtTextOut block: Y, X, length and zero options in 8 bytes, then the string padded to
  // whole words. No room is left for advances, so leerCorrida leaves Dx empty and the face's own
  // advances are used.
  std::vector<uint8_t> params(8 + palabras * 2, 0);
  auto poner = [&](size_t palabra, uint16_t v) {
    params[palabra * 2] = static_cast<uint8_t>(v);
    params[palabra * 2 + 1] = static_cast<uint8_t>(v >> 8);
  };
  poner(0, r.u16(1 + palabras));  // YStart
  poner(1, r.u16(2 + palabras));  // XStart
  poner(2, static_cast<uint16_t>(longitud));
  std::copy_n(r.params.begin() + 2, longitud, params.begin() + 8);
  // The copy keeps the record's function and offset, so any message still names META_TEXTOUT. The
  // local block outlives the call.
  Registro equivalente = r;
  equivalente.params = params;
  textoExt(p, equivalente);
}

void crear(Reproduccion& p, const Registro& r, Objeto o) {
  // On a full table the object is dropped and the record gives a message.
  if (!p.guardarObjeto(std::move(o))) p.aviso(r, "la tabla de objetos está llena");
}

// Returns false at META_EOF.
bool reproducirRegistro(Reproduccion& p, const Registro& r) {
  switch (static_cast<Funcion>(r.funcion)) {
    using enum Funcion;
    case META_EOF:
      return false;
    case META_ESCAPE:
      break;  // comments draw nothing and change no state
    case META_SELECTOBJECT:
      seleccionarObjeto(p, r);
      break;
    case META_DELETEOBJECT:
      borrarObjeto(p, r);
      break;
    case META_SAVEDC:
      guardarEstado(p, r);
      break;
    case META_RESTOREDC:
      restaurarEstado(p, r);
      break;
    case META_SETMAPMODE:
      ponerModoMapeo(p, r);
      break;
    case META_SETWINDOWORG:
      ponerOrigenVentana(p, r);
      break;
    case META_SETWINDOWEXT:
      ponerExtensionVentana(p, r);
      break;
    case META_SCALEVIEWPORTEXT:
      escalarExtensionVista(p, r);
      break;
    case META_SETVIEWPORTORG:
      ponerOrigenVista(p, r);
      break;
    case META_SETVIEWPORTEXT:
      ponerExtensionVista(p, r);
      break;
    case META_OFFSETVIEWPORTORG:
      desplazarOrigenVista(p, r);
      break;
    case META_OFFSETWINDOWORG:
      desplazarOrigenVentana(p, r);
      break;
    case META_SCALEWINDOWEXT:
      escalarExtensionVentana(p, r);
      break;
    case META_SETBKMODE:
      ponerModoFondo(p, r);
      break;
    case META_SETBKCOLOR:
      ponerColorFondo(p, r);
      break;
    case META_CREATEPENINDIRECT:
      crear(p, r, crearPluma(r));
      break;
    case META_CREATEBRUSHINDIRECT:
      crear(p, r, crearPincel(r));
      break;
    case META_SETPOLYFILLMODE:
      ponerModoRelleno(p, r);
      break;
    case META_SETROP2:
      ponerROP2(p, r);
      break;
    case META_MOVETO:
      moverA(p, r);
      break;
    case META_LINETO:
      lineaA(p, r);
      break;
    case META_POLYLINE:
      polilinea(p, r);
      break;
    case META_POLYGON:
      poligono(p, r);
      break;
    case META_POLYPOLYGON:
      poliPoligono(p, r);
      break;
    case META_RECTANGLE:
      rectangulo(p, r);
      break;
    case META_ELLIPSE:
      elipse(p, r);
      break;
    case META_PATBLT:
      patBlt(p, r);
      break;
    case META_CREATEFONTINDIRECT:
      crear(p, r, crearFuente(r));
      break;
    case META_SETTEXTALIGN:
      ponerAlineacionTexto(p, r);
      break;
    case META_SETTEXTCOLOR:
      ponerColorTexto(p, r);
      break;
    case META_SETTEXTJUSTIFICATION:
      ponerJustificacionTexto(p, r);
      break;
    case META_EXTTEXTOUT:
      textoExt(p, r);
      break;
    case META_TEXTOUT:
      textoSimple(p, r);
      break;
    case META_SETSTRETCHBLTMODE:
      ponerModoEstirado(p, r);
      break;
    case META_STRETCHDIB:
      estirarDIB(p, r);
      break;
    case META_DIBSTRETCHBLT:
      dibEstirarBlt(p, r);
      break;
    default:
      // Objects the player does not use still take their slots, so later slots keep their numbers.
      if (creaObjeto(r.funcion)) {
        crear(p, r, OtroObjeto{r.funcion});
      } else {
        // Any kind that neither draws here nor creates an object is named once and skipped.
        p.saltar(r);
      }
      break;
  }
  return true;
}

}  // namespace

void reproducir(const Metarchivo& m, Superficie& s, const QRectF& destino,
                const OpcionesReproduccion& opciones) {
  Reproduccion p(m, s, opciones);
  // The free list and the table are both sized from the header's NumberOfObjects.
  p.libres = CasillasLibres(m.cabecera.NumberOfObjects);
  p.origenCaja = destino.topLeft();
  p.objetos.resize(m.cabecera.NumberOfObjects);
  Mapeo& mapa = p.estado.mapeo;
  mapa.vistaX = destino.x();
  mapa.vistaY = destino.y();
  // A zero-sized destination gets extent 1. The window copies the viewport, so without a placeable
  // header one logical unit is one pixel; a 200 by 100 destination gives a 200 by 100 window.
  mapa.vistaAncho = destino.width() != 0 ? destino.width() : 1;
  mapa.vistaAlto = destino.height() != 0 ? destino.height() : 1;
  mapa.ventanaAncho = mapa.vistaAncho;
  mapa.ventanaAlto = mapa.vistaAlto;
  // With the header, the window is the bounding box. A box whose Right equals Left, or whose
  // Bottom equals Top, keeps the destination's extent in that direction.
  if (m.colocable) {
    const CabeceraColocable& c = *m.colocable;
    mapa.ventanaX = c.Left;
    mapa.ventanaY = c.Top;
    if (c.Right != c.Left) mapa.ventanaAncho = double(c.Right) - c.Left;
    if (c.Bottom != c.Top) mapa.ventanaAlto = double(c.Bottom) - c.Top;
  }
  for (const Registro& r : m.registros) {
    const bool sigue = reproducirRegistro(p, r);
    if (!sigue) {
      // Nothing of a playback outlives it: objects left in the table and saved states go.
      p.objetos.clear();
      p.libres = CasillasLibres();
      p.guardados.clear();
    }
    // The trace runs after the clearing, so at META_EOF it sees an empty table and stack. The EOF
    // record itself is still traced before the loop stops.
    if (opciones.traza) opciones.traza(r, p);
    if (!sigue) break;
  }
  // The summary comes both when META_EOF stops the loop and when the records run out without one.
  p.resumirAvisos();
}

}  // namespace quim

/*
 * Turns a picture's file name into the bytes of its slide. Pages 1 to 107 each become a slide from
 * their text, the frame marcoDePagina picks and their figure. Both bird files get lamPajaro's
 * bytes. Page 87's window background is page 87's slide with its face-name fields patched, and
 * page 90's is drawn from its own text with no figure.
 */
#include "laminas.h"

#include <cstdio>
#include <stdexcept>

#include "casa.h"
#include "figuras.h"
#include "pajaro.h"

namespace quim::libro {

namespace {

Marco marcoDePagina(int pagina) {
  Marco m;
  // Only pages 5, 44 and 73 move the origin; 44 and 73 also set an extent and clear
  // rectanguloNulo, and 44 alone sets the box size.
  switch (pagina) {
    case 5:
      m.origen = {0, 48};
      break;
    case 44:
      m.origen = {192, 172};
      m.extension = {5219, 4023};
      m.cajaAncho = 13047;
      m.cajaAlto = 10057;
      m.rectanguloNulo = false;
      break;
    case 73:
      m.origen = {192, 172};
      m.extension = {5158, 3764};
      m.rectanguloNulo = false;
      break;
    default:
      break;
  }
  m.formaLarga = pagina >= 106;
  return m;
}

// A slide from its words and its figure.
std::vector<uint8_t> diapositiva(const TextoPagina& t, const Marco& m, bool conFigura,
                                 bool conRotulos = true) {
  Diapositiva d(m);
  titulo(d, t);
  bloques(d, t);
  // A figure is drawn after the blocks or after the mark, as its orden says; its trasRotulos hook
  // runs between labels and mark.
  const Figura* f = conFigura ? figuraDePagina(t.pagina) : nullptr;
  if (f && f->orden == Orden::TrasTexto) f->dibujar(d);
  if (conRotulos) rotulos(d, t);
  if (f && f->trasRotulos) f->trasRotulos(d);
  marca(d, t.marca);
  if (f && f->orden == Orden::TrasMarca) f->dibujar(d);
  return d.bytes();
}

// The byte that ends each face-name field, behind the name's zero: it carries no meaning, and
// the window background of page 87 differs from the page picture only there.
void marcarCaras(std::vector<uint8_t>& b, uint8_t valor) {
  // Each record opens with its size in 16-bit words (4 bytes, little-endian) and its function (2
  // bytes); a size under 3 ends the walk.
  size_t i = 40;
  while (i + 6 <= b.size()) {
    const uint32_t tam = b[i] | b[i + 1] << 8 | b[i + 2] << 16 | uint32_t(b[i + 3]) << 24;
    const uint16_t f = static_cast<uint16_t>(b[i + 4] | b[i + 5] << 8);
    if (tam < 3) break;
    // Byte i + 24 is the face name's first byte, after the 6-byte record head and LOGFONT's
    // 18-byte fixed part; empty names are skipped.
    if (f == static_cast<uint16_t>(Funcion::META_CREATEFONTINDIRECT) && b[i + 6 + 18] != 0) {
      const size_t fin = i + tam * 2;  // the field runs to the record's end
      // For tam = 28, fin is i + 56, so byte i + 55 is rewritten only when byte i + 54 is zero.
      if (b[fin - 2] == 0) b[fin - 1] = valor;
    }
    i += size_t(tam) * 2;
  }
}

std::string nombrePagina(int p) {
  char b[32];
  // Page 71 keeps a name of its own; page 7, for example, gives lamu007-Picture1.wmf.
  if (p == 71)
    std::snprintf(b, sizeof b, "lamu071-lamu071.wmf");
  else
    std::snprintf(b, sizeof b, "lamu%03d-Picture1.wmf", p);
  return b;
}

}  // namespace

std::vector<std::string> nombresDeLaminas() {
  std::vector<std::string> v;
  for (int p = 1; p <= 107; ++p) v.push_back(nombrePagina(p));
  v.push_back("lamu006-figuraiz.wmf");
  v.push_back("lamu006-figurader.wmf");
  v.push_back("lamu087.wmf");
  v.push_back("lamu090.wmf");
  return v;
}

std::vector<uint8_t> hacerLamina(const std::string& nombre) {
  if (nombre == "lamu006-figuraiz.wmf" || nombre == "lamu006-figurader.wmf") return lamPajaro();
  if (nombre == "lamu087.wmf") {
    // It uses a default Marco, not marcoDePagina(87).
    std::vector<uint8_t> b = diapositiva(textoPagina(87), {}, true);
    marcarCaras(b, 0x20);
    return b;
  }
  if (nombre == "lamu090.wmf") return diapositiva(textoFondo090(), {}, false);
  for (int p = 1; p <= 107; ++p)
    if (nombre == nombrePagina(p)) return diapositiva(textoPagina(p), marcoDePagina(p), true);
  throw std::out_of_range("no hay lámina " + nombre);
}

std::vector<uint8_t> hacerDiapositiva(int pagina, bool conFigura, bool conRotulos) {
  return diapositiva(textoPagina(pagina), marcoDePagina(pagina), conFigura, conRotulos);
}

}  // namespace quim::libro

#include "laminas.h"

#include <cstdio>
#include <stdexcept>

#include "casa.h"
#include "figuras.h"
#include "pajaro.h"

namespace quim::libro {

namespace {

Marco marcoDePagina(int pagina) {
  switch (pagina) {
    case 5: return {0, 48, 5768, 4328, 14420, 10820};
    case 44: return {192, 172, 5219, 4023, 13047, 10057};
    case 73: return {192, 172, 5158, 3764, 12895, 9410};
    default: return {};
  }
}

// A slide from its words and its figure. relleno: the byte behind the face names.
std::vector<uint8_t> diapositiva(const TextoPagina& t, const Marco& m, bool larga, uint8_t relleno,
                                 bool conFigura) {
  Diapositiva d(m, larga);
  d.setRelleno(relleno);
  // Pages with a frame of their own cover no whole slide with a rectangle.
  if (m.ancho == 5768) d.fondoInvisible();
  titulo(d, t);
  bloques(d, t);
  const Figura* f = conFigura ? figuraDePagina(t.pagina) : nullptr;
  if (f && f->orden == Orden::TrasTexto) f->dibujar(d);
  rotulos(d, t);
  marca(d, t.marca);
  if (f && f->orden == Orden::TrasMarca) f->dibujar(d);
  return d.terminar();
}

std::string nombrePagina(int p) {
  char b[32];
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
  if (nombre == "lamu087.wmf") return diapositiva(textoPagina(87), {}, false, 0x20, true);
  if (nombre == "lamu090.wmf") return diapositiva(textoFondo090(), {}, false, 0, false);
  for (int p = 1; p <= 107; ++p)
    if (nombre == nombrePagina(p))
      return diapositiva(textoPagina(p), marcoDePagina(p), p >= 106, 0, true);
  throw std::out_of_range("no hay lámina " + nombre);
}

}  // namespace quim::libro

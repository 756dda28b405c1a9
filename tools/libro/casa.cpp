#include "casa.h"

#include <string>

namespace quim::libro {

Color colorDe(Tinta t) {
  switch (t) {
    case Tinta::Negro: return kNegro;
    case Tinta::Azul: return kAzul;
    case Tinta::Pizarra: return kPizarra;
    case Tinta::Marino: return kMarino;
    case Tinta::Rojo: return kRojo;
  }
  return kNegro;
}

Estilo estiloDe(Letra l) {
  switch (l) {
    case Letra::Arial12: return kArial12;
    case Letra::Arial11: return kArial11;
    case Letra::Arial10: return kArial10;
    case Letra::Arial20Negrita: return {Cara::Arial, 160, true, false};
    case Letra::Times16: return kTexto;
    case Letra::Times16Negrita: return {Cara::Times, 128, true, false};
    case Letra::Times18Negrita: return {Cara::Times, 144, true, false};
    case Letra::Times20Negrita: return {Cara::Times, 160, true, false};
    case Letra::Times24Negrita: return {Cara::Times, 192, true, false};
  }
  return kArial12;
}

void titulo(Diapositiva& d, const TextoPagina& t) {
  const int pagina = t.pagina;
  const bool bajo = pagina >= 13 && pagina <= 16 && t.titulo.empty();
  const int x0 = bajo ? 346 : 250, y0 = bajo ? 576 : 480;
  std::vector<TramoTitulo> tramos = t.titulo;
  if (tramos.empty()) tramos.push_back({seccionDePagina(pagina), x0});
  // Far shadow, near shadow, then the red letters on top.
  const struct {
    int desvio;
    Color color;
  } copias[] = {{16, kGris}, {12, kPlata}, {0, kRojo}};
  for (const auto& c : copias)
    for (const TramoTitulo& tr : tramos)
      d.texto(tr.x + c.desvio, y0 + c.desvio, cp1252(tr.texto), kTitulo, c.color);
}

int linea(Diapositiva& d, int x, int y, const Linea& l, Estilo base) {
  // Spans: _italic_, *bold*, ^navy^; each change of style or colour starts a run.
  const std::string s = l.texto;
  Estilo e = base;
  Color c = colorDe(l.tinta);
  std::string trozo;
  auto soltar = [&] {
    if (!trozo.empty()) x = d.texto(x, y, cp1252(trozo), e, c);
    trozo.clear();
  };
  for (char ch : s) {
    if (ch == '_') {
      soltar();
      e.cursiva = !e.cursiva;
    } else if (ch == '*') {
      soltar();
      e.negrita = !e.negrita;
    } else if (ch == '^') {
      soltar();
      c = (c.r == kMarino.r && c.g == kMarino.g && c.b == kMarino.b) ? colorDe(l.tinta) : kMarino;
    } else {
      trozo += ch;
    }
  }
  soltar();
  return x;
}

void bloques(Diapositiva& d, const TextoPagina& t) {
  for (const Bloque& b : t.bloques) {
    int y = b.y;
    for (const Linea& l : b.lineas) {
      linea(d, b.x, y, l);
      y += b.paso;
    }
  }
}

void rotulos(Diapositiva& d, const TextoPagina& t) {
  for (const Rotulo& r : t.rotulos)
    d.texto(r.x, r.y, cp1252(r.texto), estiloDe(r.letra), colorDe(r.tinta));
}

void marca(Diapositiva& d, Marca m) {
  int x = 4896, y = 4128;
  switch (m) {
    case Marca::Ninguna: return;
    case Marca::Abajo: break;
    case Marca::MasAbajo: y = 4176; break;
    case Marca::Izquierda: x = 250; break;
  }
  d.texto(x, y, cp1252("continúa"), kMarca, kNaranjaRojo);
}

}  // namespace quim::libro

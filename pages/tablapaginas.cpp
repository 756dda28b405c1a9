/*
 * Builds the table of the 107 page rows once, on first use. Every row starts from porReglas, and
 * then each entry of desviaciones overwrites just the fields that it sets. filaPagina and
 * registrarPaginas read the same static table. Each builder handed to the runtime keeps a
 * reference to its row, which stays valid because the table lives until the program ends.
 */
#include "tablapaginas.h"

#include <optional>

#include "entorno.h"
#include "indice.h"
#include "pagina.h"

namespace quim {

namespace {

// A page that departs from the rules, with every departure it has; the rest follows the rules.
struct Desviacion {
  // Must be from 1 to kPaginas: it indexes the table as numero-1.
  int numero;
  // An unset optional, a null pointer, a false flag or an empty list keeps the value that the
  // rules gave.
  std::optional<double> cajaLeft{}, cajaTop{};
  const char* caja = nullptr;
  bool sinAnterior = false, sinSiguiente = false, sinLabel21 = false;
  std::vector<QString> pila{}, tab{};
  std::optional<double> clientWidth{}, clientHeight{};
  std::optional<int> StartUpPosition{};
  bool sinIcono = false, sinFuentes = false;
  const char* fondo = nullptr;
  bool vuelos = false;
};

const std::vector<Desviacion>& desviaciones() {
  static const std::vector<Desviacion> t = {
      {.numero = 1, .sinAnterior = true},
      {.numero = 6, .vuelos = true},
      {.numero = 28,
       .pila = {"Picture1", "Command3", "Command2", "Command1"},
       .tab = {"Command1", "Command2", "Command3", "Picture1"}},
      {.numero = 44, .cajaTop = -120},
      {.numero = 56, .cajaTop = -120},
      {.numero = 59, .cajaTop = -120},
      {.numero = 65, .cajaLeft = 240, .cajaTop = -120},
      {.numero = 71, .caja = "lamu071"},
      {.numero = 72, .cajaLeft = 240, .cajaTop = 120},
      // Page 73 departs only in its picture's bounding box, which is the picture's own business.
      {.numero = 76, .cajaTop = -120},
      {.numero = 87, .fondo = "lamu087.wmf"},
      {.numero = 90, .fondo = "lamu090.wmf"},
      {.numero = 105, .clientWidth = 9504, .clientHeight = 6840},
      {.numero = 107,
       .sinSiguiente = true,
       .sinLabel21 = true,
       .pila = {"Command1", "Picture1", "Command2"},
       .tab = {"Picture1", "Command2", "Command1"},
       .clientWidth = 9276,
       .clientHeight = 6648,
       .StartUpPosition = 3,
       .sinIcono = true,
       .sinFuentes = true},
  };
  return t;
}

pagina porReglas(int n) {
  pagina p;
  p.numero = n;
  p.ventana = nombrePagina(n);
  p.Caption = rotulo(n);
  // With first pages in ascending order this keeps the last section starting at or before n:
  // starts 1 and 10 put page 12 in section 1.
  for (size_t s = 0; s < secciones().size(); ++s)
    if (secciones()[s].primeraPagina <= n) p.seccion = int(s);
  // The box's picture file is the window name followed by -Picture1.wmf.
  p.lamina = p.ventana + QStringLiteral("-Picture1.wmf");
  // Page 1 has no previous page and page kPaginas no next one, so those targets stay empty and
  // their buttons are not built.
  if (n > 1) p.anterior = nombrePagina(n - 1);
  if (n < kPaginas) p.siguiente = nombrePagina(n + 1);
  // Stacking is topmost first, so >> lies on top of the other buttons and the box lies beneath
  // them; the tab order starts at the box.
  p.pila = {"Command3", "Command2", "Command1", "Picture1"};
  p.tab = {"Picture1", "Command1", "Command2", "Command3"};
  return p;
}

void aplicar(pagina& p, const Desviacion& d) {
  if (d.cajaLeft) p.cajaLeft = *d.cajaLeft;
  if (d.cajaTop) p.cajaTop = *d.cajaTop;
  if (d.caja) {
    p.caja = QString::fromUtf8(d.caja);
    // A renamed box also renames its file: the window name, a hyphen, the box name and .wmf.
    p.lamina = p.ventana + QLatin1Char('-') + p.caja + QStringLiteral(".wmf");
  }
  if (d.sinAnterior) p.anterior.clear();
  if (d.sinSiguiente) p.siguiente.clear();
  if (d.sinLabel21) p.label21 = false;
  if (!d.pila.empty()) p.pila = d.pila;
  if (!d.tab.empty()) p.tab = d.tab;
  if (d.clientWidth) p.clientWidth = *d.clientWidth;
  if (d.clientHeight) p.clientHeight = *d.clientHeight;
  if (d.StartUpPosition) p.StartUpPosition = *d.StartUpPosition;
  if (d.sinIcono) p.icono = false;
  if (d.sinFuentes) p.fuentes = false;
  if (d.fondo) p.fondo = QString::fromUtf8(d.fondo);
  // Assigned rather than combined, so a row with no entry keeps the default false.
  p.vuelos = d.vuelos;
}

}  // namespace

const std::array<pagina, kPaginas>& tablapaginas() {
  // Filled by a lambda that runs once, at the first call; the language makes that static
  // initialisation happen only once even when calls race.
  static const std::array<pagina, kPaginas> t = [] {
    std::array<pagina, kPaginas> filas;
    for (int n = 1; n <= kPaginas; ++n) filas[size_t(n - 1)] = porReglas(n);
    for (const Desviacion& d : desviaciones()) aplicar(filas[size_t(d.numero - 1)], d);
    return filas;
  }();
  return t;
}

const pagina& filaPagina(int numero) {
  // at throws std::out_of_range for any number outside 1 to 107; 0 turns into a huge size_t and
  // fails the same way.
  return tablapaginas().at(size_t(numero - 1));
}

void registrarPaginas(Entorno& e) {
  for (const pagina& p : tablapaginas())
    e.registrar(p.ventana, [&p](ObjetoVentana& o) { return disposicionPagina(p, o); });
}

}  // namespace quim

// The table of the 107 pages in book order: what each page window is built from.
#pragma once

#include <QString>
#include <array>
#include <vector>

namespace quim {

class Entorno;

struct pagina {
  int numero = 0;
  QString ventana;  // lamuNNN
  QString Caption;
  int seccion = 0;  // index in secciones()
  QString lamina;   // picture file of the box
  QString caja = QStringLiteral("Picture1");
  double cajaLeft = 360, cajaTop = 0, cajaWidth = 8880, cajaHeight = 6240;
  QString indice = QStringLiteral("indice");  // targets of the buttons; empty: no such button
  QString anterior, siguiente;
  bool label21 = true;
  // Stacking order of the standard controls, topmost first, and their tab order, by name; the
  // picture box is called "Picture1" here whatever its name.
  std::vector<QString> pila, tab;
  double clientLeft = 288, clientTop = 1836, clientWidth = 9480, clientHeight = 6792;
  int StartUpPosition = 0;
  bool icono = true;
  bool fuentes = true;  // the window and its buttons store their fonts
  QString fondo;        // window background picture
  bool vuelos = false;  // the two flights of page 6
};

constexpr int kPaginas = 107;

const std::array<pagina, kPaginas>& tablapaginas();
const pagina& filaPagina(int numero);  // 1 to 107

// Registers the 107 page windows with the runtime.
void registrarPaginas(Entorno& e);

}  // namespace quim

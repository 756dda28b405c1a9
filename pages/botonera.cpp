/*
 * Builds the foot row of command buttons for a page, in the order Índice, <<, >>. A button whose
 * target in the page row is empty is left out, so the first and last pages lack one arrow.
 */
#include "botonera.h"

#include "entorno.h"

namespace quim {

std::vector<Control> botonera(const pagina& p) {
  struct Boton {
    const char* nombre;
    const char* caption;
    double left, width;
    const QString& destino;
  };
  const Boton botones[] = {
      {"Command1", "Índice", 7320, 855, p.indice},
      {"Command2", "<<", 8160, 615, p.anterior},
      {"Command3", ">>", 8760, 615, p.siguiente},
  };
  std::vector<Control> r;
  for (const Boton& b : botones) {
    if (b.destino.isEmpty()) continue;
    Control c;
    c.clase = Clase::CommandButton;
    c.nombre = QString::fromUtf8(b.nombre);
    c.Caption = QString::fromUtf8(b.caption);
    c.Left = b.left;
    c.Top = 6240;
    c.Width = b.width;
    c.Height = 375;
    if (p.fuentes) c.Font = LetraGuardada{QStringLiteral("MS Sans Serif"), 7.8, 400};
    c.MousePointer = 99;
    // Copied, so that each click handler carries its own window and target names and needs nothing
    // from p afterwards.
    const QString actual = p.ventana, destino = b.destino;
    c.Click = [actual, destino] { navegar(actual, destino); };
    r.push_back(c);
  }
  return r;
}

}  // namespace quim

/*
 * Lays out the cover and the backdrop window. Both windows get their name, caption, client size
 * and start-up position from ventanaShell. The cover's four labels come from etiquetaShell, and
 * only the exit and start labels get Click handlers.
 */
#include "portada.h"

#include "fuentes_libro.h"

namespace quim {

namespace {
Disposicion ventanaShell(const char* nombre, double ancho, double alto) {
  Disposicion d;
  d.nombre = QString::fromUtf8(nombre);
  d.Caption = rotulo();
  d.ClientWidth = ancho;
  d.ClientHeight = alto;
  d.StartUpPosition = 3;
  return d;
}
}  // namespace

Disposicion portada(ObjetoVentana&) {
  Disposicion d = ventanaShell("portada", 9288, 6324);
  Control nombre =
      etiquetaShell("nombre", QStringLiteral("Ilusiones reunidas por el taller Quimerama"), 3360,
                    5160, 0, 552, 24, true, false);
  nombre.BackColor = ColorGuardado{ColorGuardado::TextoVentana,
                                   {}};  // stored, never drawn: the label is transparent
  Control salir =
      etiquetaShell("salir", QStringLiteral("Salir"), 480, 720, 1572, 540, 24, false, true);
  salir.Alignment = 2;
  salir.Click = [] {
    Unload(QStringLiteral("portada"));
    End();
  };
  Control iniciar =
      etiquetaShell("iniciar", QStringLiteral("Iniciar"), 7320, 720, 1572, 540, 24, false, true);
  iniciar.Alignment = 2;
  // The backdrop is shown before navigating, so it is already up when the index opens.
  iniciar.Click = [] {
    Show(QStringLiteral("fondo"));
    navegar(QStringLiteral("portada"), QStringLiteral("indice"));
  };
  Control titulo =
      etiquetaShell("Label1", QStringLiteral("Quimerama"), 2400, 2640, 0, 804, 36, true, false);
  d.controles = {nombre, salir, iniciar, titulo};
  return d;
}

Disposicion fondo(ObjetoVentana&) {
  Disposicion d = ventanaShell("fondo", 9300, 5136);
  // The backdrop has no controls; it only sets the flag that keeps the window behind the others.
  d.detras = true;
  return d;
}

}  // namespace quim

// One small function per record, grouped by family; the player dispatches to them.
#pragma once

#include "reproductor.h"

namespace quim {

// The player's own records: object table, state, mapping, saved states, background.
void seleccionarObjeto(Reproduccion& p, const Registro& r);
void borrarObjeto(Reproduccion& p, const Registro& r);
void guardarEstado(Reproduccion& p, const Registro& r);
void restaurarEstado(Reproduccion& p, const Registro& r);
void ponerModoMapeo(Reproduccion& p, const Registro& r);
void ponerOrigenVentana(Reproduccion& p, const Registro& r);
void ponerExtensionVentana(Reproduccion& p, const Registro& r);
void escalarExtensionVista(Reproduccion& p, const Registro& r);
void desplazarOrigenVentana(Reproduccion& p, const Registro& r);
// Viewport records, which the book's pictures never hold: for files from elsewhere.
void ponerOrigenVista(Reproduccion& p, const Registro& r);
void ponerExtensionVista(Reproduccion& p, const Registro& r);
void desplazarOrigenVista(Reproduccion& p, const Registro& r);
void escalarExtensionVentana(Reproduccion& p, const Registro& r);
void ponerModoFondo(Reproduccion& p, const Registro& r);
void ponerColorFondo(Reproduccion& p, const Registro& r);

// Shapes, pens and brushes.
Objeto crearPluma(const Registro& r);
Objeto crearPincel(const Registro& r);
void ponerModoRelleno(Reproduccion& p, const Registro& r);
void ponerROP2(Reproduccion& p, const Registro& r);
void moverA(Reproduccion& p, const Registro& r);
void lineaA(Reproduccion& p, const Registro& r);
void polilinea(Reproduccion& p, const Registro& r);
void poligono(Reproduccion& p, const Registro& r);
void poliPoligono(Reproduccion& p, const Registro& r);
void rectangulo(Reproduccion& p, const Registro& r);
void elipse(Reproduccion& p, const Registro& r);
void patBlt(Reproduccion& p, const Registro& r);

// Text and fonts.
Objeto crearFuente(const Registro& r);
void ponerAlineacionTexto(Reproduccion& p, const Registro& r);
void ponerColorTexto(Reproduccion& p, const Registro& r);
void ponerJustificacionTexto(Reproduccion& p, const Registro& r);
void textoExt(Reproduccion& p, const Registro& r);

// Bitmaps.
void ponerModoEstirado(Reproduccion& p, const Registro& r);
void estirarDIB(Reproduccion& p, const Registro& r);
void dibEstirarBlt(Reproduccion& p, const Registro& r);

}  // namespace quim

// Fonts and colours that the book's layouts share.
#pragma once

#include "disposicion.h"

namespace quim {

// The shell windows' face, always bold and italic.
inline LetraGuardada tituloShell(double puntos) {
  return {QStringLiteral("Times New Roman"), puntos, 700, true, false, false};
}
inline const ColorGuardado kRojo = ColorGuardado::rgb(255, 0, 0);
inline const ColorGuardado kBlanco = ColorGuardado::rgb(255, 255, 255);
inline const ColorGuardado kVerdeOscuro = ColorGuardado::rgb(0, 128, 0);

// A label of the cover or the index: red, bold italic, transparent unless said otherwise.
inline Control etiquetaShell(const char* nombre, const QString& texto, double left, double top,
                             double width, double height, double puntos, bool autoSize, bool mano) {
  Control c;
  c.clase = Clase::Label;
  c.nombre = QString::fromUtf8(nombre);
  c.Caption = texto;
  c.Left = left;
  c.Top = top;
  c.Width = width;
  c.Height = height;
  c.ForeColor = kRojo;
  c.Font = tituloShell(puntos);
  c.AutoSize = autoSize;
  c.MousePointer = mano ? 99 : 0;
  return c;
}

}  // namespace quim

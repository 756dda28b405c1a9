/*
 * Turns one page row into a Disposicion. The window's properties are copied from the row. The
 * controls are then listed in stacking order: page 6's flight controls first, when the row asks
 * for them, then the standard buttons and box in the row's pila order, then the optional green
 * footer label. The tab order follows from the row's tab list and, on the flight page, the
 * flights' own order.
 */
#include "pagina.h"

#include "botonera.h"
#include "vuelos.h"

namespace quim {

namespace {
const LetraGuardada kFuentePagina{QStringLiteral("MS Sans Serif"), 7.8, 700};
const LetraGuardada kFuentePie{QStringLiteral("MS Sans Serif"), 7.8, 400};
}  // namespace

Disposicion disposicionPagina(const pagina& p, ObjetoVentana& objeto) {
  Disposicion d;
  d.nombre = p.ventana;
  d.Caption = p.Caption;
  d.ClientLeft = p.clientLeft;
  d.ClientTop = p.clientTop;
  d.ClientWidth = p.clientWidth;
  d.ClientHeight = p.clientHeight;
  d.StartUpPosition = p.StartUpPosition;
  d.Icon = p.icono;
  if (p.fuentes) d.Font = kFuentePagina;
  d.Picture = p.fondo;

  // These are candidates only: a control enters the layout only when pila names it, so one that
  // pila leaves out is dropped.
  std::vector<Control> estandar = botonera(p);
  Control caja;
  caja.clase = Clase::PictureBox;
  caja.nombre = p.caja;
  caja.Left = p.cajaLeft;
  caja.Top = p.cajaTop;
  caja.Width = p.cajaWidth;
  caja.Height = p.cajaHeight;
  caja.Picture = p.lamina;
  if (p.fuentes) caja.Font = kFuentePie;
  estandar.push_back(caja);

  // The picture box is named "Picture1" in the table's orders whatever its own name.
  auto nombreReal = [&](const QString& n) { return n == QLatin1String("Picture1") ? p.caja : n; };
  if (p.vuelos) d.controles = controlesVuelos(objeto);
  for (const QString& n : p.pila)
    for (const Control& c : estandar)
      if (c.nombre == nombreReal(n)) d.controles.push_back(c);
  if (p.label21) {
    Control pie;
    pie.clase = Clase::Label;
    pie.nombre = QStringLiteral("Label21");
    pie.Caption = QStringLiteral("teoría 2");
    pie.Left = 420;
    pie.Top = 6840;
    pie.Width = 555;
    pie.Height = 195;
    pie.ForeColor = ColorGuardado::rgb(0, 128, 0);
    pie.AutoSize = true;
    pie.Font = kFuentePie;
    d.controles.push_back(pie);
  }
  // Only names that reached d.controles get a tab stop, so a button absent for want of a target is
  // skipped silently; the flight controls' stops are appended after these.
  for (const QString& n : p.tab)
    for (const Control& c : d.controles)
      if (c.nombre == nombreReal(n)) d.ordenTab.push_back(c.nombre);
  if (p.vuelos)
    for (const QString& n : ordenTabVuelos()) d.ordenTab.push_back(n);
  return d;
}

}  // namespace quim

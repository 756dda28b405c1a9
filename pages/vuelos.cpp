/*
 * Builds the controls of page 6's two flights and what they do. Each flight is a button, a picture
 * box and a timer, named by a Vuelo. The button's Click puts the box back at its start and turns
 * the timer on, and each tick moves the box one step. The step counters live in a Vuelos kept in
 * the ObjetoVentana's std::any state, which controlesVuelos creates when it is missing. The
 * handlers reach the window through that object, so they throw while it is not open.
 */
#include "vuelos.h"

#include "ventana.h"

namespace quim {

namespace {

// One flight: its button, box, timer, counter, start and step.
struct Vuelo {
  const char* boton;
  const char* caja;
  const char* temporizador;
  // Pointer to member: picks which counter of the shared Vuelos this flight uses.
  int16_t Vuelos::*pasos;
  float inicio;
  float paso;
};
// The right flight starts at 240 twips and moves 100 per tick; the left one starts at 6240 and
// moves -100.
constexpr Vuelo kDerecha{"derecha", "figurader", "tiempoder", &Vuelos::pasosder, 240, 100};
constexpr Vuelo kIzquierda{"izquierda", "figuraiz", "tiempoiz", &Vuelos::pasosiz, 6240, -100};

ventana& suVentana(ObjetoVentana& o) {
  if (!o.abierta)
    throw ErrorVentana{kErrorPropiedad,
                       QStringLiteral("La ventana %1 no está abierta.").arg(o.nombre)};
  return *o.abierta;
}

Vuelos& contadores(ObjetoVentana& o) {
  // Relies on controlesVuelos having stored a Vuelos in estado before any handler runs.
  return *std::any_cast<Vuelos>(&o.estado);
}

Control boton(const char* nombre, const char* caption, double left, double top, double width,
              int mousePointer) {
  Control c;
  c.clase = Clase::CommandButton;
  c.nombre = QString::fromUtf8(nombre);
  c.Caption = QString::fromUtf8(caption);
  c.Left = left;
  c.Top = top;
  c.Width = width;
  c.Height = 372;
  c.MousePointer = mousePointer;
  c.Appearance = 1;
  return c;
}

Control caja(const char* nombre, double left, double top) {
  Control c;
  c.clase = Clase::PictureBox;
  c.nombre = QString::fromUtf8(nombre);
  c.Left = left;
  c.Top = top;
  c.Width = 3000;
  c.Height = 2000;
  // The box's file follows from its name: figuraiz reads lamu006-figuraiz.wmf.
  c.Picture = QStringLiteral("lamu006-%1.wmf").arg(c.nombre);
  return c;
}

Control temporizador(const char* nombre) {
  Control c;
  c.clase = Clase::Timer;
  c.nombre = QString::fromUtf8(nombre);
  // Timers start off; only a flight button turns one on, every 100 ms.
  c.Enabled = false;
  c.Interval = 100;
  return c;
}

// Start: the box to its start, the timer on, the counter to 0.
void arrancar(ObjetoVentana& o, const Vuelo& v) {
  ventana& w = suVentana(o);
  w.setLeft(QString::fromUtf8(v.caja), v.inicio);
  w.setEnabled(QString::fromUtf8(v.temporizador), true);
  contadores(o).*v.pasos = 0;
}

// A tick: count; past 60 the timer goes off, otherwise the box moves one step on.
void latido(ObjetoVentana& o, const Vuelo& v) {
  ventana& w = suVentana(o);
  int16_t& pasos = contadores(o).*v.pasos;
  // The 61st tick turns the timer off without moving, so a flight makes at most 60 steps: the
  // right box goes from 240 to 240+60*100 = 6240, the left one's start, and back the other way.
  pasos = int16_t(pasos + 1);
  if (pasos > 60) {
    w.setEnabled(QString::fromUtf8(v.temporizador), false);
    return;
  }
  const QString caja = QString::fromUtf8(v.caja);
  w.setLeft(caja, w.Left(caja) + v.paso);
}

}  // namespace

std::vector<Control> controlesVuelos(ObjetoVentana& o) {
  if (!std::any_cast<Vuelos>(&o.estado)) o.estado = Vuelos{};
  // The handlers capture this pointer, so the ObjetoVentana must outlive the window built from
  // these controls.
  ObjetoVentana* objeto = &o;
  Control izquierda = boton("izquierda", "ánade volando hacia la izquierda", 360, 1800, 3252, 0);
  izquierda.Click = [objeto] { arrancar(*objeto, kIzquierda); };
  Control derecha = boton("derecha", "halcón volando hacia la derecha", 3840, 1800, 3252, 0);
  derecha.Click = [objeto] { arrancar(*objeto, kDerecha); };
  Control tiempoiz = temporizador("tiempoiz");
  tiempoiz.Timer = [objeto] { latido(*objeto, kIzquierda); };
  Control tiempoder = temporizador("tiempoder");
  tiempoder.Timer = [objeto] { latido(*objeto, kDerecha); };
  // Placed ahead of the standard controls in the page's list; the page's own foot buttons here sit
  // lower, at 8280 twips.
  return {boton("Command6", ">>", 8160, 8280, 615, 99),
          boton("Command5", "<<", 7560, 8280, 615, 99),
          boton("Command4", "Índice", 6720, 8280, 855, 99),
          caja("figuraiz", 6240, 2280),
          izquierda,
          derecha,
          caja("figurader", 240, 4200),
          tiempoiz,
          tiempoder};
}

std::vector<QString> ordenTabVuelos() {
  // Appended by disposicionPagina after the standard controls' tab stops.
  return {"figurader", "derecha", "izquierda", "figuraiz", "Command4", "Command5", "Command6"};
}

}  // namespace quim

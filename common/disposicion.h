// Stored layouts: the values from which a window and its controls are built at every Show.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace quim {

// A fixed colour, or one of the colour scheme's, taken when the window is drawn.
struct ColorGuardado {
  enum Tipo { Fijo, FondoVentana, TextoVentana };
  Tipo tipo = FondoVentana;
  QColor fijo;
  QColor resolver(const QPalette& paleta) const;
  static ColorGuardado rgb(int r, int g, int b) { return {Fijo, QColor(r, g, b)}; }
};

struct LetraGuardada {
  QString cara;
  double puntos = 0;
  int peso = 400;
  bool cursiva = false, subrayada = false, tachada = false;
  QFont qfont() const;
};

enum class Clase { Label, CommandButton, PictureBox, Timer };

// One control of a layout. Each kind reads the fields that it has.
struct Control {
  Clase clase = Clase::Label;
  QString nombre;
  QString Caption;
  double Left = 0, Top = 0, Width = 0, Height = 0;
  ColorGuardado ForeColor{ColorGuardado::TextoVentana, {}};
  ColorGuardado BackColor{ColorGuardado::FondoVentana, {}};
  int BackStyle = 0;  // 0 transparent, 1 opaque
  int Alignment = 0;  // 0 left, 2 centred
  bool AutoSize = false;
  std::optional<LetraGuardada> Font;  // none: the window's
  int MousePointer = 0;               // 99: the hand cursor
  int Appearance = 0;                 // 0 flat, 1 raised
  QString Picture;                    // a PictureBox's lamina: a file name in the assets
  bool Enabled = true;                // a timer's
  int Interval = 0;                   // a timer's, in milliseconds
  std::function<void()> Click;
  std::function<void()> Timer;
};

struct Disposicion {
  QString nombre;
  QString Caption;
  double ClientLeft = 0, ClientTop = 0, ClientWidth = 0, ClientHeight = 0;  // design placement
  int StartUpPosition = 3;  // 0: at ClientLeft, ClientTop; 3: where the platform chooses
  int WindowState = 2;
  // A backdrop: it stays behind the book's other windows and never keeps the activation while
  // one of them is open.
  bool detras = false;
  bool Icon = true;
  std::optional<LetraGuardada> Font;  // none: the platform's default
  QString Picture;                    // window background lamina, if any
  std::vector<Control> controles;     // stored order: within a layer, the first lies on top
  std::vector<QString> ordenTab;      // controls that take the focus, in tab order
};

// The caption rule: "     Quimerama", and for page n five more spaces and n.
QString rotulo(int pagina = 0);

// The control that lies on top at a point (in twips), by the stacking rule: every control that is
// not a label lies above every label, and within a layer the first of the stored order lies on
// top. `tamano` gives a control's box size (the stored one by default). -1 when none.
int controlEn(const Disposicion& d, double x, double y,
              const std::function<QSizeF(const Control&)>& tamano = {});

// The controls in the order in which they are created as child widgets, so that the platform's
// sibling stacking (the last created on top) equals the stacking rule.
std::vector<int> ordenCreacion(const Disposicion& d);

}  // namespace quim

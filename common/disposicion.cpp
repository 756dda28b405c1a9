/*
 * Resolves stored colours and fonts, builds window captions and applies the stacking rule. capa
 * puts labels in layer 1 and every other control in layer 0; controlEn searches layer 0 and then
 * layer 1, and ordenCreacion lists the same controls in exactly the reverse order. Timers are left
 * out of both.
 */
#include "disposicion.h"

#include <QSizeF>

namespace quim {

QColor ColorGuardado::resolver(const QPalette& paleta) const {
  switch (tipo) {
    case Fijo:
      return fijo;
    case FondoVentana:
      // Scheme colours come from the Active group, whatever the window's state.
      return paleta.color(QPalette::Active, QPalette::Base);
    case TextoVentana:
      return paleta.color(QPalette::Active, QPalette::Text);
  }
  return fijo;
}

QFont LetraGuardada::qfont() const {
  QFont f(cara);
  f.setPointSizeF(puntos);
  f.setWeight(QFont::Weight(peso));
  f.setItalic(cursiva);
  f.setUnderline(subrayada);
  f.setStrikeOut(tachada);
  return f;
}

QString rotulo(int pagina) {
  QString t = QStringLiteral("     Quimerama");
  // rotulo(6) gives "     Quimerama     6"; zero or a negative number gives the title alone.
  if (pagina > 0) t += QStringLiteral("     ") + QString::number(pagina);
  return t;
}

namespace {
int capa(const Control& c) {
  return c.clase == Clase::Label ? 1 : 0;
}  // 0 is the upper layer
}  // namespace

int controlEn(const Disposicion& d, double x, double y,
              const std::function<QSizeF(const Control&)>& tamano) {
  for (int nivel = 0; nivel < 2; ++nivel)
    for (size_t i = 0; i < d.controles.size(); ++i) {
      const Control& c = d.controles[i];
      if (c.clase == Clase::Timer || capa(c) != nivel) continue;
      const QSizeF t = tamano ? tamano(c) : QSizeF(c.Width, c.Height);
      // Half-open box: with Left 100 and width 50, x from 100 up to but not including 150 hits.
      if (x >= c.Left && x < c.Left + t.width() && y >= c.Top && y < c.Top + t.height())
        return int(i);
    }
  return -1;
}

std::vector<int> ordenCreacion(const Disposicion& d) {
  std::vector<int> orden;
  // For [label A, button B, label C] the order is C, A, B: B is created last and lies on top, and
  // A lies over C.
  for (int nivel = 1; nivel >= 0; --nivel)
    for (int i = int(d.controles.size()) - 1; i >= 0; --i)
      if (d.controles[i].clase != Clase::Timer && capa(d.controles[i]) == nivel) orden.push_back(i);
  return orden;
}

}  // namespace quim

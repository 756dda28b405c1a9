#include "reparto.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

#include "entorno.h"
#include "ventana.h"

namespace quim {

namespace {
// Two windows maximised on one screen cover the same place, also before the window manager has
// told a window just shown where it stands.
bool maximizada(const QWidget* w) {
  return (w->windowState() & Qt::WindowMaximized) && !(w->windowState() & Qt::WindowMinimized);
}
}  // namespace

Reparto::Reparto(Entorno& entorno, QObject* padre) : QObject(padre), entorno_(entorno) {}

bool Reparto::eventFilter(QObject* objeto, QEvent* e) {
  const QEvent::Type tipo = e->type();
  if (tipo != QEvent::MouseButtonPress && tipo != QEvent::MouseButtonRelease &&
      tipo != QEvent::MouseButtonDblClick)
    return false;
  // Only what the platform delivers; a click handed on here is not looked at again.
  auto* w = qobject_cast<QWidget*>(objeto);
  if (!w || !e->spontaneous()) return false;
  auto* v = dynamic_cast<ventana*>(w->window());
  if (!v) return false;
  const QStringList abiertas = entorno_.abiertas();
  ventana* delante = abiertas.isEmpty() ? nullptr : entorno_.abierta(abiertas.last());
  if (v == delante || (!v->descargada() && !v->disposicion().detras)) return false;
  const bool mismoSitio =
      delante && delante->isVisible() && !delante->descargada() &&
      (delante->geometry() == v->geometry() ||
       (maximizada(delante) && maximizada(v) && delante->screen() == v->screen()));
  if (!mismoSitio) return v->descargada();

  auto* m = static_cast<QMouseEvent*>(e);
  const QPointF punto = w->mapTo(v, m->position());
  QWidget* destino = delante->childAt(punto.toPoint());
  if (!destino) destino = delante;
  QMouseEvent copia(tipo, destino->mapFrom(delante, punto), punto, m->globalPosition(), m->button(),
                    m->buttons(), m->modifiers());
  QCoreApplication::sendEvent(destino, &copia);
  return true;
}

}  // namespace quim

#include "ventana.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>

#include "cargador.h"
#include "controles.h"
#include "entorno.h"
#include "pintar.h"
#include "twips.h"

namespace quim {

std::shared_ptr<const Metarchivo> cargarDeRecursos(Entorno& entorno, const QString& archivo) {
  const QString ruta = entorno.rutaRecurso(archivo);
  if (!QFileInfo::exists(ruta))
    throw ErrorVentana{kErrorArchivoFalta,
                       QStringLiteral("No se encuentra el archivo de imagen %1.").arg(ruta)};
  Lectura l = cargarLamina(ruta.toStdString());
  if (!l)
    throw ErrorVentana{
        kErrorArchivoInvalido,
        QStringLiteral("La imagen %1 no es válida: %2")
            .arg(ruta, l.error ? QString::fromStdString(l.error->texto()) : QString())};
  return l.metarchivo;
}

ventana::ventana(const Disposicion& d, Entorno& entorno)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      d_(d),
      entorno_(entorno) {
  // Every picture is read before any widget exists, so a failing one leaves nothing behind.
  if (!d_.Picture.isEmpty()) fondo_ = cargarDeRecursos(entorno, d_.Picture);
  std::map<QString, std::shared_ptr<const Metarchivo>> laminas;
  for (const Control& c : d_.controles)
    if (c.clase == Clase::PictureBox && !c.Picture.isEmpty())
      laminas[c.nombre] = cargarDeRecursos(entorno, c.Picture);

  setObjectName(d_.nombre);
  setWindowTitle(d_.Caption);
  if (d_.Icon) setWindowIcon(entorno.iconoventana());
  if (d_.Font) setFont(d_.Font->qfont());
  setAttribute(Qt::WA_OpaquePaintEvent);
  const QRect cliente = rectPixeles(d_.ClientLeft, d_.ClientTop, d_.ClientWidth, d_.ClientHeight);
  if (d_.StartUpPosition == 0)
    setGeometry(cliente);
  else
    resize(cliente.size());

  for (int i : ordenCreacion(d_)) {
    const Control& c = d_.controles[size_t(i)];
    QWidget* w = nullptr;
    switch (c.clase) {
      case Clase::Label:
        w = new Label(c, entorno, this);
        break;
      case Clase::CommandButton:
        w = new CommandButton(c, entorno, this);
        break;
      case Clase::PictureBox:
        w = new PictureBox(c, laminas[c.nombre], this);
        break;
      case Clase::Timer:
        break;
    }
    if (w) controles_[c.nombre] = w;
  }
  for (const Control& c : d_.controles)
    if (c.clase == Clase::Timer) temporizadores_[c.nombre] = new Temporizador(c, entorno, this);

  QWidget* anterior = nullptr;
  for (const QString& nombre : d_.ordenTab) {
    QWidget* w = control(nombre);
    if (anterior && w) QWidget::setTabOrder(anterior, w);
    if (w) anterior = w;
  }
}

QWidget* ventana::control(const QString& nombre) const {
  auto it = controles_.find(nombre);
  return it == controles_.end() ? nullptr : it->second;
}

Temporizador* ventana::temporizador(const QString& nombre) const {
  auto it = temporizadores_.find(nombre);
  return it == temporizadores_.end() ? nullptr : it->second;
}

PictureBox* ventana::caja(const QString& nombre) const {
  auto* c = dynamic_cast<PictureBox*>(control(nombre));
  if (!c)
    throw ErrorVentana{kErrorPropiedad,
                       QStringLiteral("El control %1 de %2 no tiene Left.").arg(nombre, d_.nombre)};
  return c;
}

float ventana::Left(const QString& nombre) const {
  return caja(nombre)->Left();
}

void ventana::setLeft(const QString& nombre, float twips) {
  caja(nombre)->setLeft(twips);
}

void ventana::setEnabled(const QString& nombre, bool activo) {
  Temporizador* t = temporizador(nombre);
  if (!t)
    throw ErrorVentana{
        kErrorPropiedad,
        QStringLiteral("La ventana %1 no tiene el temporizador %2.").arg(d_.nombre, nombre)};
  t->setEnabled(activo);
}

void ventana::alFrente() {
  // The headless platform has no stacking of windows to change.
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) raise();
  activateWindow();
}

void ventana::mostrar() {
  if (isVisible()) {
    alFrente();
    return;
  }
  setWindowState(d_.WindowState == 2 ? Qt::WindowMaximized : Qt::WindowNoState);
  show();
  alFrente();
  if (!d_.ordenTab.empty())
    if (QWidget* primero = control(d_.ordenTab.front())) primero->setFocus(Qt::OtherFocusReason);
}

void ventana::descargar() {
  descargada_ = true;
  for (auto& [nombre, t] : temporizadores_) t->setEnabled(false);
  hide();
  for (auto& [nombre, w] : controles_)
    if (auto* c = dynamic_cast<PictureBox*>(w)) c->soltar();
  fondo_.reset();
  cacheFondo_ = QImage();
}

const QImage& ventana::imagenFondo() {
  if (cacheFondo_.size() != size()) {
    const QColor fondo = palette().color(QPalette::Active, QPalette::Base);
    cacheFondo_ = QImage(size(), QImage::Format_RGB32);
    cacheFondo_.fill(fondo);
    if (fondo_) pintarLamina(*fondo_, cacheFondo_, cacheFondo_.rect(), cacheFondo_.rect(), fondo);
  }
  return cacheFondo_;
}

void ventana::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  if (fondo_)
    p.drawImage(e->rect(), imagenFondo(), e->rect());
  else
    p.fillRect(e->rect(), palette().color(QPalette::Active, QPalette::Base));
}

void ventana::changeEvent(QEvent* e) {
  if (e->type() == QEvent::PaletteChange) cacheFondo_ = QImage();  // drawn on the new Base
  QWidget::changeEvent(e);
}

void ventana::closeEvent(QCloseEvent* e) {
  // The close box is an Unload of this window and nothing more; the runtime hides it.
  e->ignore();
  if (!descargada_) entorno_.cerrar(d_.nombre);
}

}  // namespace quim

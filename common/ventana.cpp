#include "ventana.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <utility>

#include "cargador.h"
#include "controles.h"
#include "entorno.h"
#include "lienzo.h"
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

namespace {
// The longest that a window just shown waits for its first paint before the windows that it
// replaces leave the screen, in milliseconds.
constexpr int kRelevo = 500;

// A fixed single border with a close box and the window menu, without minimise and maximise
// boxes. A backdrop also asks the window manager to keep it beneath the other windows, so that
// a click on it, in the moment between one page and the next, cannot lift it over the new page.
Qt::WindowFlags marco(const Disposicion& d) {
  Qt::WindowFlags f = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                      Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (d.detras) f |= Qt::WindowStaysOnBottomHint;
  return f;
}
}  // namespace

ventana::ventana(const Disposicion& d, Entorno& entorno)
    : QWidget(nullptr, marco(d)), d_(d), entorno_(entorno) {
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
  ajustarBorde(false);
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

QSize ventana::tamanoDiseno() const {
  return rectPixeles(0, 0, d_.ClientWidth, d_.ClientHeight).size();
}

// The reader never resizes a window. Maximised it takes what the platform gives it; in any other
// state it keeps its design client size. It never gets smaller than that, so whatever a window
// manager allows, no control is cut off.
void ventana::ajustarBorde(bool maximizada) {
  const QSize diseno = tamanoDiseno();
  setMinimumSize(diseno);
  setMaximumSize(maximizada ? QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX) : diseno);
}

void ventana::alFrente() {
  // The headless platform has no stacking of windows to change.
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) raise();
  activateWindow();
}

// A backdrop that the window manager has activated (the reader clicked it, or it took the focus
// when a page went) gives the activation back to the window in front of it, so the page that
// Show brought up stays in front and active however fast the clicks come.
void ventana::cederFrente() {
  if (!d_.detras || descargada_) return;
  const QStringList abiertas = entorno_.abiertas();
  if (abiertas.isEmpty() || abiertas.last() == d_.nombre) return;
  if (ventana* delante = entorno_.abierta(abiertas.last())) delante->alFrente();
}

void ventana::mostrar() {
  if (isVisible()) {
    alFrente();
    return;
  }
  const bool maximizada = d_.WindowState == 2;
  ajustarBorde(maximizada);
  setWindowState(maximizada ? Qt::WindowMaximized : Qt::WindowNoState);
  show();
  alFrente();
  if (!d_.ordenTab.empty())
    if (QWidget* primero = control(d_.ordenTab.front())) primero->setFocus(Qt::OtherFocusReason);
}

void ventana::descargar(bool ocultar) {
  descargada_ = true;
  for (auto& [nombre, t] : temporizadores_) t->setEnabled(false);
  if (ocultar) hide();
  for (auto& [nombre, w] : controles_)
    if (auto* c = dynamic_cast<PictureBox*>(w)) c->soltar();
  fondo_.reset();
  cacheFondo_ = QImage();
}

void ventana::relevar(const QList<QPointer<ventana>>& salientes) {
  salientes_ += salientes;
  // Should the platform never paint this window, they go all the same.
  QTimer::singleShot(kRelevo, this, &ventana::despedirSalientes);
}

void ventana::despedirSalientes() {
  for (const QPointer<ventana>& v : std::exchange(salientes_, {}))
    if (v && v->descargada()) v->hide();
}

const QImage& ventana::imagenFondo() {
  if (!lienzoVigente(cacheFondo_, size(), devicePixelRatioF()))
    cacheFondo_ = lienzo(fondo_.get(), size(), devicePixelRatioF(),
                         palette().color(QPalette::Active, QPalette::Base));
  return cacheFondo_;
}

void ventana::paintEvent(QPaintEvent* e) {
  // On the screen now: the windows that it replaces may go, once this paint is done.
  if (!salientes_.isEmpty())
    QMetaObject::invokeMethod(this, &ventana::despedirSalientes, Qt::QueuedConnection);
  QPainter p(this);
  // The painter is clipped to the area being painted; the image lies on the device pixels.
  if (fondo_)
    p.drawImage(QPointF(0, 0), imagenFondo());
  else
    p.fillRect(e->rect(), palette().color(QPalette::Active, QPalette::Base));
}

void ventana::changeEvent(QEvent* e) {
  switch (e->type()) {
    case QEvent::PaletteChange:
      cacheFondo_ = QImage();  // drawn on the new Base
      break;
    case QEvent::WindowStateChange:
      // Minimised, the hints stay as they were, so the window comes back maximised.
      if (!(windowState() & Qt::WindowMinimized))
        ajustarBorde(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
      break;
    case QEvent::ActivationChange:
      if (isActiveWindow()) cederFrente();
      break;
    default:
      break;
  }
  QWidget::changeEvent(e);
}

void ventana::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // A window manager that resizes a window that is not maximised in spite of its hints sees it
  // come back to its design client size.
  if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) return;
  if (size() != tamanoDiseno())
    QTimer::singleShot(0, this, [this] {
      if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
        resize(tamanoDiseno());
    });
}

void ventana::mouseReleaseEvent(QMouseEvent* e) {
  QWidget::mouseReleaseEvent(e);
  cederFrente();  // a click that reached the backdrop does nothing in the book
}

void ventana::closeEvent(QCloseEvent* e) {
  // The close box is an Unload of this window and nothing more; the runtime hides it.
  e->ignore();
  if (!descargada_) entorno_.cerrar(d_.nombre);
}

}  // namespace quim

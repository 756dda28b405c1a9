/*
 * Builds the widgets behind a window's controls from stored Control values, taking name, font and
 * pixel geometry from each. Clicks and ticks never call their handler directly: they go through
 * Entorno::despachar, and clicks are dropped once their window is unloaded. A PictureBox paints
 * from an image of its lamina kept in cache_, rebuilt when lienzoVigente rejects it for the
 * current size and pixel ratio, and dropped on a palette change.
 */
#include "controles.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "entorno.h"
#include "lienzo.h"
#include "twips.h"
#include "ventana.h"

namespace quim {

namespace {
// Any other value keeps the platform's cursor; cursormano loads the cursor file once and throws
// ErrorVentana when it cannot.
void ponerCursor(QWidget* w, const Control& c, Entorno& entorno) {
  if (c.MousePointer == 99) w->setCursor(entorno.cursormano());
}

// A click that the platform still delivers to a window already unloaded (it was on its way when
// the window went) belongs to no window of the book and runs nothing.
bool enVentanaAbierta(const QWidget* w) {
  // A widget whose top level is not a ventana counts as not open.
  const auto* v = dynamic_cast<const ventana*>(w->window());
  return v && !v->descargada();
}
}  // namespace

Label::Label(const Control& c, Entorno& entorno, QWidget* padre)
    : QWidget(padre),
      caption_(c.Caption),
      fore_(c.ForeColor),
      back_(c.BackColor),
      backStyle_(c.BackStyle),
      alignment_(c.Alignment),
      click_(c.Click),
      entorno_(entorno) {
  setObjectName(c.nombre);
  if (c.Font) setFont(c.Font->qfont());
  setFocusPolicy(Qt::NoFocus);
  ponerCursor(this, c, entorno);
  // With AutoSize the top-left stays and the box takes the caption's width and line height,
  // measured in the font set above.
  QRect r = rectPixeles(c.Left, c.Top, c.Width, c.Height);
  if (c.AutoSize) {
    const QFontMetrics fm(font());
    r.setSize(QSize(fm.horizontalAdvance(caption_), fm.height()));
  }
  setGeometry(r);
}

void Label::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Any other BackStyle leaves the box unpainted, so what lies beneath shows through.
  if (backStyle_ == 1) p.fillRect(rect(), back_.resolver(palette()));
  p.setPen(fore_.resolver(palette()));
  // Only 2 centres; every other value, 1 included, aligns left.
  const int alinear = alignment_ == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
  p.drawText(rect(), Qt::AlignTop | Qt::TextSingleLine | alinear, caption_);
}

void Label::mousePressEvent(QMouseEvent* e) {
  pulsado_ = e->button() == Qt::LeftButton;
  e->accept();
}

void Label::mouseReleaseEvent(QMouseEvent* e) {
  // A click needs a left press and a left release inside the box, so dragging out before releasing
  // cancels it.
  const bool click = pulsado_ && e->button() == Qt::LeftButton && rect().contains(e->pos());
  pulsado_ = false;
  e->accept();
  if (click && click_ && enVentanaAbierta(this)) entorno_.despachar(click_);
}

CommandButton::CommandButton(const Control& c, Entorno& entorno, QWidget* padre)
    : QPushButton(c.Caption, padre), plano_(c.Appearance == 0) {
  setObjectName(c.nombre);
  if (c.Font) setFont(c.Font->qfont());
  // No button takes Enter on another's behalf; its own Enter is handled in keyPressEvent.
  setAutoDefault(false);
  setDefault(false);
  setFocusPolicy(Qt::StrongFocus);
  ponerCursor(this, c, entorno);
  setGeometry(rectPixeles(c.Left, c.Top, c.Width, c.Height));
  if (c.Click) {
    auto click = c.Click;
    // The handler is copied into the lambda, so the Control need not outlive construction.
    connect(this, &QPushButton::clicked, this, [this, &entorno, click] {
      if (enVentanaAbierta(this)) entorno.despachar(click);
    });
  }
}

void CommandButton::paintEvent(QPaintEvent* e) {
  if (!plano_) {
    QPushButton::paintEvent(e);
    return;
  }
  QPainter p(this);
  const QRect r = rect();
  p.fillRect(r, palette().color(isDown() ? QPalette::Mid : QPalette::Button));
  p.setPen(palette().color(QPalette::WindowText));
  // Shrunk by one so the right and bottom lines fall inside: a 100-pixel box is framed on pixels 0
  // to 99.
  p.drawRect(r.adjusted(0, 0, -1, -1));
  p.setPen(palette().color(QPalette::ButtonText));
  const int desvio = isDown() ? 1 : 0;
  p.drawText(r.translated(desvio, desvio), Qt::AlignCenter | Qt::TextSingleLine, text());
  if (hasFocus()) {  // the dotted focus mark, shown whenever the button has the focus
    QPen punteado(palette().color(QPalette::ButtonText), 1, Qt::DotLine);
    p.setPen(punteado);
    p.drawRect(r.adjusted(3, 3, -4, -4));
  }
}

void CommandButton::keyPressEvent(QKeyEvent* e) {
  const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
  // Keypad Enter carries KeypadModifier, so it is masked out; Shift+Enter and the like go to
  // QPushButton.
  if (enter && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    e->accept();
    if (!e->isAutoRepeat()) click();  // one press of the key, one click, however long it is held
    return;
  }
  QPushButton::keyPressEvent(e);
}

PictureBox::PictureBox(const Control& c, std::shared_ptr<const Metarchivo> lamina, QWidget* padre)
    : QWidget(padre), lamina_(std::move(lamina)), left_(float(c.Left)), back_(c.BackColor) {
  setObjectName(c.nombre);
  if (c.Font) setFont(c.Font->qfont());
  setFocusPolicy(Qt::StrongFocus);
  // The image covers the whole box, so no background erase is needed before painting.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setGeometry(rectPixeles(c.Left, c.Top, c.Width, c.Height));
}

void PictureBox::setLeft(float twips) {
  left_ = twips;
  move(aPixeles(twips), y());
}

const QImage& PictureBox::imagen() {
  if (!lienzoVigente(cache_, size(), devicePixelRatioF()))
    cache_ = lienzo(lamina_.get(), size(), devicePixelRatioF(), back_.resolver(palette()));
  return cache_;
}

void PictureBox::soltar() {
  lamina_.reset();
  cache_ = QImage();
}

void PictureBox::paintEvent(QPaintEvent*) {
  // Clipped to the area being painted, the whole image lies on the box's device pixels, so a
  // paint of part of the box shows there exactly what a paint of the whole shows.
  QPainter p(this);
  p.drawImage(QPointF(0, 0), imagen());
}

void PictureBox::changeEvent(QEvent* e) {
  // The background may be a scheme colour resolved from the palette, so the image is rebuilt on
  // the next paint.
  if (e->type() == QEvent::PaletteChange) cache_ = QImage();
  QWidget::changeEvent(e);
}

Temporizador::Temporizador(const Control& c, Entorno& entorno, QObject* padre)
    : QObject(padre), manejador_(c.Timer), entorno_(entorno) {
  setObjectName(c.nombre);
  timer_.setInterval(c.Interval);
  QObject::connect(&timer_, &QTimer::timeout, this, [this] { disparar(); });
  setEnabled(c.Enabled);
}

void Temporizador::setEnabled(bool activo) {
  enabled_ = activo;
  // Interval 0 leaves Enabled() true but stopped: ticks then come only from disparar.
  if (activo && timer_.interval() > 0)
    timer_.start();
  else
    timer_.stop();
}

void Temporizador::disparar() {
  // A tick already queued when the timer was switched off runs nothing.
  if (enabled_) entorno_.despachar(manejador_);
}

}  // namespace quim

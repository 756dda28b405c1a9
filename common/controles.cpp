#include "controles.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include "entorno.h"
#include "pintar.h"
#include "twips.h"

namespace quim {

namespace {
void ponerCursor(QWidget* w, const Control& c, Entorno& entorno) {
  if (c.MousePointer == 99) w->setCursor(entorno.cursormano());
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
  QRect r = rectPixeles(c.Left, c.Top, c.Width, c.Height);
  if (c.AutoSize) {
    const QFontMetrics fm(font());
    r.setSize(QSize(fm.horizontalAdvance(caption_), fm.height()));
  }
  setGeometry(r);
}

void Label::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (backStyle_ == 1) p.fillRect(rect(), back_.resolver(palette()));
  p.setPen(fore_.resolver(palette()));
  const int alinear = alignment_ == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
  p.drawText(rect(), Qt::AlignTop | Qt::TextSingleLine | alinear, caption_);
}

void Label::mousePressEvent(QMouseEvent* e) {
  pulsado_ = e->button() == Qt::LeftButton;
  e->accept();
}

void Label::mouseReleaseEvent(QMouseEvent* e) {
  const bool click = pulsado_ && e->button() == Qt::LeftButton && rect().contains(e->pos());
  pulsado_ = false;
  e->accept();
  if (click && click_) entorno_.despachar(click_);
}

CommandButton::CommandButton(const Control& c, Entorno& entorno, QWidget* padre)
    : QPushButton(c.Caption, padre), plano_(c.Appearance == 0) {
  setObjectName(c.nombre);
  if (c.Font) setFont(c.Font->qfont());
  setAutoDefault(false);
  setDefault(false);
  setFocusPolicy(Qt::StrongFocus);
  ponerCursor(this, c, entorno);
  setGeometry(rectPixeles(c.Left, c.Top, c.Width, c.Height));
  if (c.Click) {
    auto click = c.Click;
    connect(this, &QPushButton::clicked, this, [&entorno, click] { entorno.despachar(click); });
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

PictureBox::PictureBox(const Control& c, std::shared_ptr<const Metarchivo> lamina, QWidget* padre)
    : QWidget(padre), lamina_(std::move(lamina)), left_(float(c.Left)), back_(c.BackColor) {
  setObjectName(c.nombre);
  if (c.Font) setFont(c.Font->qfont());
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setGeometry(rectPixeles(c.Left, c.Top, c.Width, c.Height));
}

void PictureBox::setLeft(float twips) {
  left_ = twips;
  move(aPixeles(twips), y());
}

const QImage& PictureBox::imagen() {
  if (cache_.size() != size()) {
    const QColor fondo = back_.resolver(palette());
    cache_ = QImage(size(), QImage::Format_RGB32);
    cache_.fill(fondo);
    if (lamina_) pintarLamina(*lamina_, cache_, cache_.rect(), cache_.rect(), fondo);
  }
  return cache_;
}

void PictureBox::soltar() {
  lamina_.reset();
  cache_ = QImage();
}

void PictureBox::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  p.drawImage(e->rect(), imagen(), e->rect());
}

void PictureBox::changeEvent(QEvent* e) {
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
  if (activo && timer_.interval() > 0)
    timer_.start();
  else
    timer_.stop();
}

void Temporizador::disparar() {
  if (enabled_) entorno_.despachar(manejador_);
}

}  // namespace quim

// The control kinds of the book's windows, as child widgets of a `ventana`.
#pragma once

#include <QImage>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "disposicion.h"

namespace quim {

struct Metarchivo;
class Entorno;

// Text on one line, transparent or opaque, that takes clicks anywhere in its box.
class Label : public QWidget {
 public:
  Label(const Control& c, Entorno& entorno, QWidget* padre);
  const QString& Caption() const { return caption_; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  QString caption_;
  ColorGuardado fore_, back_;
  int backStyle_, alignment_;
  std::function<void()> click_;
  Entorno& entorno_;
  bool pulsado_ = false;
};

// The platform's push button; flat buttons draw a plain frame instead of a bevel. With the focus
// it is pressed by Space and by Enter (the main key or the keypad's), as a desktop user expects.
class CommandButton : public QPushButton {
 public:
  CommandButton(const Control& c, Entorno& entorno, QWidget* padre);
  bool plano() const { return plano_; }

 protected:
  void paintEvent(QPaintEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  bool plano_;
};

// An opaque box that shows one lamina mapped onto its whole rectangle. The painted image is kept
// while the box lives, so a box that moves shows the same pixels at its new place.
class PictureBox : public QWidget {
 public:
  PictureBox(const Control& c, std::shared_ptr<const Metarchivo> lamina, QWidget* padre);
  float Left() const { return left_; }
  void setLeft(float twips);
  const QImage& imagen();  // the whole box as painted, in device pixels
  void soltar();           // frees the picture and its image

 protected:
  void paintEvent(QPaintEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  std::shared_ptr<const Metarchivo> lamina_;
  QImage cache_;
  float left_;
  ColorGuardado back_;
};

// A timer: raises its Timer event every Interval milliseconds while Enabled.
class Temporizador : public QObject {
 public:
  Temporizador(const Control& c, Entorno& entorno, QObject* padre);
  bool Enabled() const { return enabled_; }
  void setEnabled(bool activo);
  int Interval() const { return timer_.interval(); }
  // One tick, as the event loop delivers it; nothing while the timer is off.
  void disparar();

 private:
  QTimer timer_;
  bool enabled_ = false;
  std::function<void()> manejador_;
  Entorno& entorno_;
};

}  // namespace quim

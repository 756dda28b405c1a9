// The window type of every window of the book: built from its stored layout at Show, destroyed
// with its controls at Unload.
#pragma once

#include <QImage>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <map>
#include <memory>

#include "disposicion.h"

namespace quim {

class Entorno;
class PictureBox;
class Temporizador;
struct Metarchivo;

class ventana : public QWidget {
 public:
  // Loads every lamina that the layout names first; a missing or broken one throws ErrorVentana.
  ventana(const Disposicion& d, Entorno& entorno);

  const Disposicion& disposicion() const { return d_; }
  QWidget* control(const QString& nombre) const;
  Temporizador* temporizador(const QString& nombre) const;

  // Window operations of handlers on this window's controls.
  float Left(const QString& control) const;
  void setLeft(const QString& control, float twips);
  void setEnabled(const QString& temporizador, bool activo);

  void mostrar();  // maximised, in front, active, the focus on the first tab stop
  // Out of the book: its timers stopped and its pictures freed; off the screen at once, or, when
  // `ocultar` is false, once the window shown after it is on the screen (see relevar).
  void descargar(bool ocultar = true);
  bool descargada() const { return descargada_; }
  void alFrente();  // in front of the book's other windows, as the active window

  QSize tamanoDiseno() const;  // the design client size in pixels

  // Windows unloaded just before this one was shown: they leave the screen when this one is on
  // it, so the window manager never sees a moment with neither under the pointer.
  void relevar(const QList<QPointer<ventana>>& salientes);

  // The window background lamina over the client area, in device pixels.
  const QImage& imagenFondo();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  void ajustarBorde(bool maximizada);
  void despedirSalientes();
  void cederFrente();
  PictureBox* caja(const QString& nombre) const;

  Disposicion d_;
  Entorno& entorno_;
  std::map<QString, QWidget*> controles_;
  std::map<QString, Temporizador*> temporizadores_;
  std::shared_ptr<const Metarchivo> fondo_;
  QImage cacheFondo_;
  QList<QPointer<ventana>> salientes_;
  bool descargada_ = false;
};

// Reads a lamina from the assets, or throws ErrorVentana naming the file and the reason.
std::shared_ptr<const Metarchivo> cargarDeRecursos(Entorno& entorno, const QString& archivo);

}  // namespace quim

// The window runtime: one object per window for the whole run, and the operations that handlers
// are made of (Show, Unload, End, navegar). Every event reaches its handler through `despachar`,
// which reports a failing window operation and ends the program when no window is left.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "disposicion.h"

namespace quim {

class ventana;
struct ObjetoVentana;

using Fabrica = std::function<Disposicion(ObjetoVentana&)>;

// A window object: lives from its first use to the end of the run; its window exists from Show
// to Unload. `estado` holds what a window's handlers keep from one event to the next.
struct ObjetoVentana {
  QString nombre;
  Fabrica fabrica;
  ventana* abierta = nullptr;
  std::any estado;
};

// A failing window operation: its number and a Spanish description naming what failed.
struct ErrorVentana {
  int numero = 0;
  QString descripcion;
};

enum : int {
  kErrorArchivoFalta = 101,
  kErrorArchivoInvalido = 102,
  kErrorVentanaDesconocida = 103,
  kErrorPropiedad = 104,
  kErrorCarpetaFalta = 105,
};

// One window operation as it was carried out, with the windows open afterwards (back to front).
struct Paso {
  QString operacion;  // "Show", "Unload", "Cerrar", "End", "Error"
  QString ventana;
  QStringList abiertas;
  bool operator==(const Paso&) const = default;
};

class Entorno {
 public:
  static Entorno& instancia();

  void registrar(const QString& nombre, Fabrica fabrica);
  bool registrada(const QString& nombre) const { return fabricas_.count(nombre) != 0; }
  ObjetoVentana& objeto(const QString& nombre);  // created on first use

  void Show(const QString& nombre);
  void Unload(const QString& nombre);
  void End(int codigo = 0);

  // Runs one handler to its end: a failing operation stops it with the error report; then, if no
  // window is left, the program ends.
  void despachar(const std::function<void()>& manejador);
  // The close box of a window: an Unload and nothing more.
  void cerrar(const QString& nombre);

  ventana* abierta(const QString& nombre) const;
  QStringList abiertas() const { return frente_; }  // back to front; the last is active
  bool terminado() const { return terminado_; }
  int codigoSalida() const { return codigo_; }

  // The recorder of operations, for tests; off unless asked for, so a long run keeps nothing.
  bool anotarPasos = false;
  const std::vector<Paso>& bitacora() const { return bitacora_; }
  void limpiarBitacora() { bitacora_.clear(); }

  // Settings of the run: where the assets are (the folder given, or else the first of the places
  // that exists); how the error report and the end are delivered (by default a message box and
  // the end of the event loop).
  QString directorioRecursos;
  QStringList lugaresRecursos;
  std::function<void(int, const QString&)> alInformar;
  std::function<void(int)> alTerminar;

  // A file of the assets; with no assets folder anywhere, a failing operation that names every
  // place looked in.
  QString rutaRecurso(const QString& archivo) const;
  const QIcon& iconoventana();
  const QCursor& cursormano();

  // Back to the state before start-up: every window unloaded, no objects, not ended.
  void reiniciar();

 private:
  Entorno() = default;
  void anotar(const QString& operacion, const QString& nombre);
  void informar(const ErrorVentana& e);
  void descargar(ObjetoVentana& o);

  std::map<QString, Fabrica> fabricas_;
  std::map<QString, std::unique_ptr<ObjetoVentana>> objetos_;
  QStringList frente_;
  std::vector<Paso> bitacora_;
  bool terminado_ = false;
  bool informando_ = false;
  int codigo_ = 0;
  int profundidad_ = 0;
  std::optional<QIcon> icono_;
  std::optional<QCursor> cursor_;
  QPointer<QObject> reparto_;            // hands late clicks to the window in front
  QList<QPointer<ventana>> despedidas_;  // unloaded windows whose widgets are yet to go
  QList<QPointer<ventana>> salientes_;   // unloaded by the running handler, still on the screen
  void ocultarSalientes();
};

// The operations as handlers write them.
void Show(const QString& nombre);
void Unload(const QString& nombre);
void End();
// Unload the current window, then show the target.
void navegar(const QString& actual, const QString& destino);

}  // namespace quim

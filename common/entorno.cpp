#include "entorno.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPixmap>
#include <QTimer>
#include <cstdio>
#include <utility>

#include "imagenico.h"
#include "reparto.h"
#include "ventana.h"

namespace quim {

namespace {
// Thrown by End inside a handler, so that no later step of the handler runs.
struct FinPrograma {};

// How long an unloaded window's bare widget outlives it, in milliseconds: far longer than the
// clicks that were on their way to it take to arrive, even on a busy machine.
constexpr int kDespedida = 2000;
}  // namespace

Entorno& Entorno::instancia() {
  static Entorno e;
  return e;
}

void Entorno::registrar(const QString& nombre, Fabrica fabrica) {
  fabricas_[nombre] = std::move(fabrica);
}

ObjetoVentana& Entorno::objeto(const QString& nombre) {
  auto it = objetos_.find(nombre);
  if (it != objetos_.end()) return *it->second;
  auto f = fabricas_.find(nombre);
  if (f == fabricas_.end())
    throw ErrorVentana{kErrorVentanaDesconocida,
                       QStringLiteral("No existe la ventana «%1».").arg(nombre)};
  auto o = std::make_unique<ObjetoVentana>();
  o->nombre = nombre;
  o->fabrica = f->second;
  return *objetos_.emplace(nombre, std::move(o)).first->second;
}

void Entorno::anotar(const QString& operacion, const QString& nombre) {
  if (!anotarPasos) return;
  bitacora_.push_back({operacion, nombre, frente_});
}

void Entorno::Show(const QString& nombre) {
  if (terminado_) return;
  if (!reparto_ && QCoreApplication::instance()) {
    reparto_ = new Reparto(*this, QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(reparto_);
  }
  ObjetoVentana& o = objeto(nombre);
  if (!o.abierta) {
    auto v = std::make_unique<ventana>(o.fabrica(o), *this);
    o.abierta = v.release();
  }
  frente_.removeAll(nombre);
  frente_.push_back(nombre);
  o.abierta->mostrar();
  if (!salientes_.isEmpty()) o.abierta->relevar(std::exchange(salientes_, {}));
  anotar(QStringLiteral("Show"), nombre);
}

void Entorno::descargar(ObjetoVentana& o) {
  if (!o.abierta) return;
  ventana* v = o.abierta;
  o.abierta = nullptr;
  frente_.removeAll(o.nombre);
  // The window is gone from the screen and from the book at once, with its pictures and timers.
  // The bare widget goes a moment later: clicks that the platform had already given to it are
  // then still handed on to the window in front (Reparto), instead of being lost with it.
  // Inside a handler the window stays on the screen until the window that the handler shows next
  // is there (or the handler ends without one), so a click made meanwhile still lands on the book.
  const bool enManejador = profundidad_ > 0 && !terminado_;
  v->descargar(!enManejador);
  if (enManejador) salientes_.push_back(v);
  despedidas_.removeAll(nullptr);
  despedidas_.push_back(v);
  QTimer::singleShot(kDespedida, v, &QObject::deleteLater);
}

void Entorno::ocultarSalientes() {
  for (const QPointer<ventana>& v : std::exchange(salientes_, {}))
    if (v) v->hide();
}

void Entorno::Unload(const QString& nombre) {
  if (terminado_) return;
  descargar(objeto(nombre));
  anotar(QStringLiteral("Unload"), nombre);
}

void Entorno::End(int codigo) {
  if (terminado_) return;
  terminado_ = true;
  for (auto& [nombre, o] : objetos_) descargar(*o);
  ocultarSalientes();
  codigo_ = codigo;
  anotar(QStringLiteral("End"), QString());
  if (alTerminar)
    alTerminar(codigo);
  else
    QCoreApplication::exit(codigo);
  if (profundidad_ > 0) throw FinPrograma{};
}

void Entorno::informar(const ErrorVentana& e) {
  const QString texto = QStringLiteral("Error %1: %2").arg(e.numero).arg(e.descripcion);
  std::fprintf(stderr, "quimbaro: %s\n", texto.toLocal8Bit().constData());
  anotar(QStringLiteral("Error"), texto);
  informando_ = true;
  if (alInformar)
    alInformar(e.numero, e.descripcion);
  else {
    QMessageBox caja(QMessageBox::Critical, rotulo().trimmed(), texto, QMessageBox::NoButton);
    caja.addButton(QStringLiteral("Aceptar"), QMessageBox::AcceptRole);
    caja.exec();
  }
  informando_ = false;
}

void Entorno::despachar(const std::function<void()>& manejador) {
  if (terminado_ || informando_ || !manejador) return;
  ++profundidad_;
  try {
    manejador();
  } catch (const FinPrograma&) {
  } catch (const ErrorVentana& e) {
    --profundidad_;
    ocultarSalientes();
    informar(e);
    End(1);
    return;
  }
  --profundidad_;
  if (profundidad_ == 0) ocultarSalientes();  // unloaded with no window shown after them
  if (!terminado_ && frente_.isEmpty() && profundidad_ == 0) End(0);
}

void Entorno::cerrar(const QString& nombre) {
  despachar([&] {
    if (terminado_) return;
    descargar(objeto(nombre));
    anotar(QStringLiteral("Cerrar"), nombre);
  });
}

ventana* Entorno::abierta(const QString& nombre) const {
  auto it = objetos_.find(nombre);
  return it == objetos_.end() ? nullptr : it->second->abierta;
}

QString Entorno::rutaRecurso(const QString& archivo) const {
  if (!directorioRecursos.isEmpty()) return QDir(directorioRecursos).filePath(archivo);
  for (const QString& lugar : lugaresRecursos)
    if (QFileInfo(lugar).isDir()) return QDir(lugar).filePath(archivo);
  QStringList lugares;
  for (const QString& lugar : lugaresRecursos) lugares << QDir::toNativeSeparators(lugar);
  throw ErrorVentana{kErrorCarpetaFalta,
                     QStringLiteral("No se encuentra la carpeta de las imágenes del libro. "
                                    "Se ha buscado en:\n%1")
                         .arg(lugares.join(QLatin1Char('\n')))};
}

const QIcon& Entorno::iconoventana() {
  if (!icono_) {
    QString motivo;
    const QString ruta = rutaRecurso(QStringLiteral("iconoventana.ico"));
    auto ico = leerIco(ruta, &motivo);
    if (!ico)
      throw ErrorVentana{kErrorArchivoFalta,
                         QStringLiteral("No se puede cargar el icono %1: %2.").arg(ruta, motivo)};
    icono_ = QIcon(QPixmap::fromImage(ico->imagen));
  }
  return *icono_;
}

const QCursor& Entorno::cursormano() {
  if (!cursor_) {
    QString motivo;
    const QString ruta = rutaRecurso(QStringLiteral("cursormano.cur"));
    auto cur = leerIco(ruta, &motivo);
    if (!cur || !cur->cursor)
      throw ErrorVentana{kErrorArchivoFalta,
                         QStringLiteral("No se puede cargar el cursor %1: %2.")
                             .arg(ruta, cur ? QStringLiteral("no es un cursor") : motivo)};
    cursor_ = QCursor(QPixmap::fromImage(cur->imagen), cur->caliente.x(), cur->caliente.y());
  }
  return *cursor_;
}

void Entorno::reiniciar() {
  for (auto& [nombre, o] : objetos_) descargar(*o);
  ocultarSalientes();
  for (const QPointer<ventana>& v : despedidas_)
    if (v) v->deleteLater();
  despedidas_.clear();
  objetos_.clear();
  frente_.clear();
  bitacora_.clear();
  terminado_ = false;
  informando_ = false;
  codigo_ = 0;
  profundidad_ = 0;
  icono_.reset();
  cursor_.reset();
}

void Show(const QString& nombre) {
  Entorno::instancia().Show(nombre);
}
void Unload(const QString& nombre) {
  Entorno::instancia().Unload(nombre);
}
void End() {
  Entorno::instancia().End(0);
}

void navegar(const QString& actual, const QString& destino) {
  Unload(actual);
  Show(destino);
}

}  // namespace quim

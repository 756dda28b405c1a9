/*
 * Wires the book into the runtime and starts it. Window factories are registered by name, the
 * cover is shown through the runtime's dispatcher, and the Qt event loop runs until the runtime
 * reports that it has ended. The program's identity is set in main before QApplication is built.
 */
#include "libro.h"

#include <QApplication>
#include <QDir>
#include <QLocale>

#include "entorno.h"
#include "indice.h"
#include "portada.h"
#include "tablapaginas.h"

namespace quim {

void registrarLibro() {
  Entorno& e = Entorno::instancia();
  e.registrar(QStringLiteral("portada"), portada);
  e.registrar(QStringLiteral("fondo"), fondo);
  e.registrar(QStringLiteral("indice"), indice);
  registrarPaginas(e);
}

QStringList lugaresRecursosPorDefecto() {
  const QDir programa(QCoreApplication::applicationDirPath());
  return {programa.filePath(QStringLiteral("assets")),
          QDir::cleanPath(programa.filePath(QStringLiteral(QUIM_RECURSOS_INSTALADOS)))};
}

void identidadPrograma() {
  QCoreApplication::setApplicationName(QStringLiteral("quimbaro"));
  QCoreApplication::setApplicationVersion(QStringLiteral("1.00"));
  QGuiApplication::setDesktopFileName(QStringLiteral("es.quimerama.quimbaro"));
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
}

int arrancar(QApplication& app) {
  Entorno& e = Entorno::instancia();
  app.setQuitOnLastWindowClosed(false);  // the runtime decides when the book has ended
  // The default places are used only when neither a resource directory nor a list of places was
  // set beforehand.
  if (e.directorioRecursos.isEmpty() && e.lugaresRecursos.isEmpty())
    e.lugaresRecursos = lugaresRecursosPorDefecto();
  registrarLibro();
  e.despachar([] { Show(QStringLiteral("portada")); });
  // If the runtime has already ended, the loop is skipped. Otherwise, an End reached during the
  // loop overrides the value that exec returned.
  int codigo = e.terminado() ? e.codigoSalida() : app.exec();
  if (e.terminado()) codigo = e.codigoSalida();
  // Windows, icon and cursor go while the application still exists.
  e.reiniciar();
  // Objects queued with deleteLater during shutdown are destroyed here, while app still exists.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return codigo;
}

}  // namespace quim

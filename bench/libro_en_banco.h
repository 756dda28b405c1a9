// The book set up for a benchmark: assets of the build, errors printed, and no end of the
// process when a window closes; then the backdrop and one page shown.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <cstdio>

#include "entorno.h"
#include "libro.h"
#include "ventana.h"

inline quim::Entorno& abrirLibroEnBanco(const QString& pagina) {
  quim::Entorno& e = quim::Entorno::instancia();
  e.directorioRecursos = QStringLiteral(QUIM_ASSETS_DIR);
  e.alInformar = [](int n, const QString& d) {
    std::fprintf(stderr, "error %d: %s\n", n, qPrintable(d));
  };
  e.alTerminar = [](int) {};
  quim::registrarLibro();
  e.despachar([&pagina] {
    quim::Show(QStringLiteral("fondo"));
    quim::Show(pagina);
  });
  return e;
}

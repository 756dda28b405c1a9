// lamina-ejemplo ARCHIVO.wmf: writes the example slide of the house style.
#include <QGuiApplication>
#include <cstdio>
#include <exception>

#include "ejemplo.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "uso: lamina-ejemplo ARCHIVO.wmf\n");
    return 2;
  }
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);  // the writer measures text with the player's faces
  try {
    quim::Diapositiva d;
    quim::dibujarEjemplo(d);
    d.guardar(argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}

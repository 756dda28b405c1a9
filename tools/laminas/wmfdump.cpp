// wmfdump FILE: every record of a metafile with its offset, name, size and parameters.
#include <QGuiApplication>
#include <cstdio>

#include "lectura.h"
#include "volcado.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "uso: wmfdump ARCHIVO.wmf\n");
    return 2;
  }
  // Fonts decode the text runs; no window is opened.
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const quim::Lectura l = quim::leerArchivo(argv[1]);
  if (!l) {
    std::fprintf(stderr, "%s\n", l.error->texto().c_str());
    return 1;
  }
  std::fputs(quim::volcar(*l.metarchivo).c_str(), stdout);
  return 0;
}

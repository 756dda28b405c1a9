// Any bytes: read them, load them as a picture of the book, and play what reads, strictly and
// leniently, onto a small image. Nothing may read out of bounds, hang or leak.
#include <QGuiApplication>
#include <QImage>
#include <cstdint>
#include <vector>

#include "cargador.h"
#include "pintar.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(*argc, *argv);  // fonts need it
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  std::vector<uint8_t> bytes(datos, datos + tamano);
  QImage imagen(40, 30, QImage::Format_RGB32);
  quim::OpcionesReproduccion o;
  o.avisos = false;
  if (quim::Lectura l = quim::cargarLamina("fuzz.wmf", bytes)) {
    quim::pintarLamina(*l.metarchivo, imagen, imagen.rect(), imagen.rect(), Qt::white, o);
  }
  o.indulgente = true;
  if (quim::Lectura l = quim::leerMetarchivo("fuzz.wmf", std::move(bytes))) {
    // A destination larger than the image, so that clipping is exercised too.
    quim::pintarLamina(*l.metarchivo, imagen, QRect(-7, -3, 59, 41), QRect(2, 2, 30, 20), Qt::white,
                       o);
  }
  return 0;
}

// quimbaro: the picture book of optical illusions.
#include <QApplication>

#include "libro.h"

int main(int argc, char** argv) {
  quim::identidadPrograma();
  QApplication app(argc, argv);
  return quim::arrancar(app);
}

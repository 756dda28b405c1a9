/*
 * Builds the example slide. Two images are painted in memory with Qt: a figure with no alpha, and
 * a disc on a transparent ground. dibujarEjemplo then fills a Diapositiva with text runs, an
 * underline, shapes and those two images. Each shape is drawn with the pen and brush set by the
 * calls just before it.
 */
#include "ejemplo.h"

#include <QPainter>

namespace quim {

namespace {

// A tribar-like figure of three colours, painted by code.
QImage figura() {
  QImage img(120, 90, QImage::Format_RGB32);
  // The white ground plus the three bars gives four distinct colours, so a default codificarDib
  // would choose 4 bits.
  img.fill(Qt::white);
  QPainter p(&img);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 128, 0));
  p.drawRect(10, 10, 100, 20);
  p.setBrush(QColor(204, 51, 0));
  p.drawRect(10, 30, 20, 50);
  p.setBrush(QColor(51, 51, 204));
  p.drawRect(30, 60, 80, 20);
  return img;
}

// A disc with alpha outside it, for the masked pair.
QImage disco() {
  QImage img(64, 64, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      const int dx = x - 32, dy = y - 32;
      // Inside the disc dy runs from -29 to 29, so green runs from 131 down to 73, one shade per
      // row.
      if (dx * dx + dy * dy < 30 * 30) img.setPixel(x, y, qRgb(255, 102 - dy, 0));
    }
  }
  return img;
}

}  // namespace

void dibujarEjemplo(Diapositiva& d) {
  d.titulo("Figuras imposibles");
  d.parrafo({250, 900},
            {"Un dibujo puede mostrar un objeto que no existe:",
             "el “tribar” de tres barras – mírelo despacio."},
            letras::explicacion, colores::negro);
  const int16_t x =
      d.texto({250, 1252}, "¿Dónde está la esquina? ", letras::explicacion, colores::azul);
  // The x returned by the first run is where that run ends, so the italic run continues it on the
  // same baseline.
  d.texto({x, 1252}, "Siga cada barra.", letras::explicacionCursiva, colores::azul);
  d.texto({250, 1428},
          "Publicado en 1958, el dibujo recorrió el mundo en revistas, libros y sellos de correos.",
          letras::explicacion, colores::azulPizarra);
  d.subrayado(250, 1400, 1450, colores::azulPizarra);

  // A null pen here gives the filled polygons no outline.
  d.pluma(plumaNula);
  d.pincel({BS_SOLID, colores::verdeOscuro});
  d.poligono({{3200, 1700}, {4400, 1700}, {4100, 2000}, {3500, 2000}});
  d.pincel({BS_SOLID, colores::pardoRojizo});
  d.poligono({{3200, 1700}, {3800, 2900}, {3500, 2000}, {3200, 1700}}, true);
  d.pluma({PS_SOLID, 18, colores::negro});
  // A null brush leaves the ellipse as an outline in the 18-unit black pen.
  d.pincel(pincelNulo);
  d.elipse({4500, 2100, 600, 600});
  d.pluma({PS_SOLID, 6, colores::naranja});
  d.polilinea({{3900, 3000}, {4400, 3500}, {4900, 3000}});
  d.pincel({BS_SOLID, colores::purpura});
  d.rellenar({4100, 3600, 600, 200});

  d.mapaDeBits(figura(), {400, 1700, 1200, 900});
  d.mascara(disco(), {1800, 1900, 640, 640});
  d.texto({400, 2760}, "Figura 1", letras::etiqueta, colores::negro);
  d.continua();
}

}  // namespace quim

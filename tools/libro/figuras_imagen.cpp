// Figures of the last section, the image contained in itself: the screen that shows this page
// (page 106) and the round window whose garden holds the window again, smaller and turned each
// time, into a spiral without a bottom (page 107). Both are painted by repeating the picture
// inside itself.
#include <QPainter>
#include <QPainterPath>

#include "casa.h"
#include "enmarcar.h"
#include "figuras.h"
#include "geometria.h"
#include "pintura.h"

namespace quim::libro {

namespace {

// The slide as the screen shows it: a white page, a red title, grey lines and its figure.
QImage paginaEnPantalla(const QImage& figura, QSize tam) {
  QImage img(tam, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  q.setRenderHint(QPainter::SmoothPixmapTransform);
  const double w = tam.width(), h = tam.height();
  q.setPen(Qt::NoPen);
  q.setBrush(QColor(255, 0, 0));
  q.drawRect(QRectF(w * 0.04, h * 0.05, w * 0.62, h * 0.07));  // the title
  q.setBrush(QColor(150, 150, 150));
  for (int i = 0; i < 4; ++i)
    q.drawRect(QRectF(w * 0.04, h * (0.18 + i * 0.05), w * 0.58, h * 0.018));
  q.setBrush(QColor(255, 51, 0));
  q.drawRect(QRectF(w * 0.84, h * 0.93, w * 0.12, h * 0.025));  // the continuation mark
  q.drawImage(QRectF(w * 0.24, h * 0.37, w * 0.52, h * 0.54), figura);
  return img;
}

// The desk and the computer, its screen showing `pagina`.
QImage escritorio(const QImage& pagina) {
  const int W = 480, H = 374;
  QImage img(W, H, QImage::Format_RGB32);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  q.setRenderHint(QPainter::SmoothPixmapTransform);
  QLinearGradient pared(0, 0, 0, H);
  pared.setColorAt(0, QColor(214, 228, 236));
  pared.setColorAt(1, QColor(180, 200, 214));
  q.fillRect(img.rect(), pared);
  q.setPen(Qt::NoPen);
  q.setBrush(QColor(140, 90, 50));  // the desk
  q.drawRect(QRectF(0, H * 0.80, W, H * 0.20));
  q.setBrush(QColor(110, 70, 40));
  q.drawRect(QRectF(0, H * 0.80, W, H * 0.025));
  q.setBrush(QColor(60, 60, 66));  // the stand
  q.drawRect(QRectF(W * 0.46, H * 0.70, W * 0.08, H * 0.11));
  q.drawRoundedRect(QRectF(W * 0.36, H * 0.79, W * 0.28, H * 0.03), 4, 4);
  q.setBrush(QColor(40, 40, 46));  // the monitor's frame
  const QRectF marco(W * 0.12, H * 0.06, W * 0.76, H * 0.66);
  q.drawRoundedRect(marco, 8, 8);
  const QRectF pantalla = marco.adjusted(W * 0.025, W * 0.025, -W * 0.025, -W * 0.025);
  q.drawImage(pantalla, pagina);
  q.setBrush(QColor(240, 240, 230));  // a mug and a keyboard
  q.drawRoundedRect(QRectF(W * 0.04, H * 0.86, W * 0.26, H * 0.06), 3, 3);
  q.setBrush(QColor(200, 60, 40));
  q.drawRoundedRect(QRectF(W * 0.84, H * 0.72, W * 0.07, H * 0.10), 3, 3);
  return img;
}

QImage drosteEscritorio() {
  QImage figura(480, 374, QImage::Format_RGB32);
  figura.fill(QColor(200, 214, 224));
  for (int i = 0; i < 7; ++i) figura = escritorio(paginaEnPantalla(figura, QSize(345, 233)));
  return figura;
}

void pagina106(Diapositiva& d) {
  QImage img = drosteEscritorio();
  enmarcar(img);
  d.mapaDeBits(img, cajaDeImagen(img, C(1300, 1560, 3300, 2500)), 24);
}

// The garden seen through a round window, with a round picture hanging in its middle.
QImage jardin(const QImage& dentro, double giro) {
  const int N = 420;
  QImage img(N, N, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  q.setRenderHint(QPainter::SmoothPixmapTransform);
  const QPointF c(N / 2.0, N / 2.0);
  QPainterPath ventana;
  ventana.addEllipse(c, N * 0.48, N * 0.48);
  q.setClipPath(ventana);
  QLinearGradient cielo(0, 0, 0, N);
  cielo.setColorAt(0, QColor(120, 170, 230));
  cielo.setColorAt(0.6, QColor(200, 225, 245));
  q.fillRect(img.rect(), cielo);
  q.setPen(Qt::NoPen);
  q.setBrush(QColor(90, 160, 70));
  q.drawEllipse(QPointF(N * 0.2, N * 1.05), N * 0.6, N * 0.45);
  q.setBrush(QColor(60, 130, 60));
  q.drawEllipse(QPointF(N * 0.85, N * 1.1), N * 0.55, N * 0.5);
  q.setBrush(QColor(255, 210, 60));  // the sun
  q.drawEllipse(QPointF(N * 0.3, N * 0.17), N * 0.07, N * 0.07);
  q.setBrush(QColor(100, 70, 40));
  q.drawRect(QRectF(N * 0.12, N * 0.45, N * 0.05, N * 0.3));
  q.setBrush(QColor(40, 110, 50));
  q.drawEllipse(QPointF(N * 0.145, N * 0.42), N * 0.11, N * 0.13);
  const QColor flores[3] = {QColor(230, 60, 60), QColor(250, 220, 60), QColor(240, 240, 255)};
  for (int i = 0; i < 14; ++i) {
    q.setBrush(flores[i % 3]);
    q.drawEllipse(QPointF(N * (0.08 + 0.065 * i), N * (0.86 + 0.03 * ((i * 7) % 4))), 6, 6);
  }
  // The picture in the middle of the garden: the whole window again, inside its wooden ring,
  // smaller and turned, so that each copy shows its sun, its tree and its hills.
  const QPointF m(N * 0.58, N * 0.56);
  const double r = N * 0.26, dentroDelAro = 0.445;
  QPainterPath hueco;
  hueco.addEllipse(m, r, r);
  q.setClipPath(hueco);
  q.translate(m);
  q.rotate(giro);
  const double lado = r / dentroDelAro;
  q.drawImage(QRectF(-lado / 2, -lado / 2, lado, lado), dentro);
  q.resetTransform();
  q.setClipping(false);
  // The window's wooden ring.
  q.setBrush(Qt::NoBrush);
  q.setPen(QPen(QColor(120, 80, 40), N * 0.035));
  q.drawEllipse(c, N * 0.48 - N * 0.017, N * 0.48 - N * 0.017);
  q.setPen(QPen(QColor(120, 80, 40), N * 0.012));
  q.drawEllipse(m, r, r);
  return img;
}

QImage drosteEspiral() {
  QImage img(420, 420, QImage::Format_RGB32);
  img.fill(QColor(200, 225, 245));
  for (int i = 0; i < 9; ++i) img = jardin(img, 24);
  return img;
}

void pagina107(Diapositiva& d) {
  // Below the six lines with a line's space, round on the screen.
  const QImage img = drosteEspiral();
  d.mapaDeBits(img, cajaDeImagen(img, C(1700, 1880, 2400, 2400)), 24);
}

}  // namespace

std::vector<Figura> figurasImagen() {
  return {{106, pagina106}, {107, pagina107}};
}

}  // namespace quim::libro

// Figures of the second section: Napoleon between the willows (page 14) and the random-dot
// autostereogram with its hidden star (page 23).
#include <QPainter>
#include <QPainterPath>

#include "azar.h"
#include "camuflaje.h"
#include "casa.h"
#include "curvas.h"
#include "enmarcar.h"
#include "figuras.h"
#include "geometria.h"
#include "pintura.h"

namespace quim::libro {

namespace {

// A standing man in a cocked hat worn sideways, in a long coat, feet together, as one outline
// without holes: x from his middle, y from the top of the hat, 116 tall.
const std::vector<QPointF> kNapoleon = {
    {-19, 12}, {-10, 3},  {0, 0},    {10, 3},   {19, 12},   {9, 12},   {7, 17},   {6, 24},
    {4, 27},   {13, 31},  {15, 45},  {15, 62},  {14, 80},   {9, 82},   {8, 100},  {9, 112},
    {12, 116}, {1, 116},  {0, 112},  {-1, 116}, {-12, 116}, {-9, 112}, {-8, 100}, {-9, 82},
    {-14, 80}, {-15, 62}, {-15, 45}, {-13, 31}, {-4, 27},   {-6, 24},  {-7, 17},  {-9, 12}};

// Two willows lean together over the grave. Nothing is drawn of the emperor: he is the sky left
// between their inner edges, the leaves cut at his hat and shoulders, the trunks at his coat
// and boots, and the gap runs on up into the sky above him.
QImage tumba() {
  const int w = 195, h = 235;
  QImage img(w, h, QImage::Format_RGB32);
  const QColor cielo(236, 232, 214), tronco(112, 88, 62), troncoOscuro(80, 62, 44);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  QLinearGradient luz(0, 0, 0, 200);  // one sky behind and between the trees
  luz.setColorAt(0, QColor(214, 222, 226));
  luz.setColorAt(1, cielo);
  q.fillRect(img.rect(), luz);
  // Soft clouds behind the trees; one drifts across the gap, so that the gap is not one blank.
  q.setPen(Qt::NoPen);
  q.setBrush(QColor(246, 245, 238));
  for (const auto& c :
       {QPointF(70, 112), QPointF(96, 106), QPointF(124, 114), QPointF(30, 30), QPointF(168, 24)})
    q.drawEllipse(c, 26, 7);
  // Far hills behind everything: seen through the gap they cut him across, so that he is not
  // one pale shape.
  q.setPen(Qt::NoPen);
  q.setBrush(QColor(200, 204, 184));
  q.drawPath(
      contorno({{-10, 172}, {40, 160}, {90, 170}, {130, 156}, {205, 166}, {205, 240}, {-10, 240}}));
  q.setPen(Qt::NoPen);
  QPainterPath el = QTransform::fromTranslate(97, 44).scale(1.32, 1.32).map(curvaPor(kNapoleon));
  // The sky opens above his hat, so that the gap is one with the sky.
  QPainterPath hueco = el;
  hueco.addPath(contorno({{60, -10}, {136, -10}, {112, 20}, {101, 42}, {93, 42}, {82, 20}}));
  hueco.addRect(QRectF(80, 194, 34, 16));  // and below, between his boots and the grass
  hueco = hueco.simplified();
  // Each tree runs from an outer edge of its own to his outline: the left one holds his back,
  // the right one his front. Leaves above his shoulders, bark below.
  QPainterPath arboles = contorno({{44, 208},
                                   {58, 180},
                                   {64, 140},
                                   {56, 104},
                                   {30, 76},
                                   {12, 44},
                                   {18, 14},
                                   {44, 2},
                                   {97, 0},
                                   {150, 2},
                                   {176, 14},
                                   {182, 44},
                                   {164, 76},
                                   {138, 104},
                                   {130, 140},
                                   {136, 180},
                                   {150, 208}});
  arboles = arboles.subtracted(hueco);
  QPainterPath abajo;
  abajo.addRect(QRectF(0, 96, w, h));
  const QPainterPath troncos = arboles.intersected(abajo);
  const QPainterPath copas = arboles.subtracted(abajo);
  q.setBrush(tronco);
  q.drawPath(troncos);
  q.save();
  q.setClipPath(troncos);
  q.setPen(QPen(troncoOscuro, 1.2));
  Azar b(141);
  for (int i = 0; i < 40; ++i) {  // furrows of the bark
    const double x = b.entre(20, 176), y = b.entre(96, 200);
    q.drawLine(QPointF(x, y), QPointF(x + (x < 97 ? -2 : 2), y + b.entre(8, 20)));
  }
  q.restore();
  const Silueta copasEn(copas, QRect(0, 0, w, h));
  const QColor hojas[3] = {QColor(46, 84, 52), QColor(66, 108, 62), QColor(34, 66, 42)};
  Azar a(14);
  const Aspecto aspecto = [&](QPointF p, bool dentro) {
    Textura t;
    if (dentro) return t;
    // Willow leaves, thick in the crowns and hanging in loose strands beside them.
    const bool enCopas = copasEn.dentro(p);
    const bool suelta =
        !enCopas && p.y() < 150 && (p.x() < 60 || p.x() > 134) && std::sin(p.x() * 0.9) > 0.3;
    t.densidad = enCopas ? 0.8 : suelta ? 0.3 : 0;
    t.radio = 4.5;
    t.alargado = 0.35;
    t.giro = kPi / 2 + 0.3 * std::sin(p.x() * 0.7 + p.y());
    t.irregular = 0.2;
    t.tono = hojas[int(std::abs(p.x() * 5 + p.y() * 3)) % 3];
    return t;
  };
  esconder(q, QRectF(0, 0, w, 160), hueco, aspecto, a, 12000);
  // Ground, the grave and its railing, in front of his boots.
  q.setPen(Qt::NoPen);
  q.setBrush(QColor(150, 140, 110));
  q.drawRect(QRectF(0, 203, w, 32));
  q.setBrush(QColor(190, 188, 180));
  q.drawRect(QRectF(55, 210, 85, 14));
  q.setBrush(QColor(120, 118, 112));
  q.drawRect(QRectF(55, 222, 85, 4));
  q.setPen(QPen(QColor(40, 40, 40), 1.2));
  for (int x = 46; x <= 150; x += 8) q.drawLine(QPointF(x, 206), QPointF(x, 230));
  q.drawLine(QPointF(46, 208), QPointF(150, 208));
  return img;
}

void pagina14(Diapositiva& d) {
  d.imagenAnidada(tumba());
}

// Page 23: the depth of a five-pointed star, 0 on the ground and 1 on the star.
QImage mapaEstrella(int w, int h) {
  QImage m(w, h, QImage::Format_RGB32);
  m.fill(Qt::black);
  QPainter q(&m);
  q.setRenderHint(QPainter::Antialiasing);
  QPolygonF estrella;
  const double r = 0.42 * h;
  for (int i = 0; i < 10; ++i) {
    const double a = -kPi / 2 + i * kPi / 5, rr = i % 2 ? r * 0.42 : r;
    estrella << QPointF(w / 2.0 + rr * std::cos(a), h * 0.53 + rr * std::sin(a));
  }
  q.setPen(Qt::NoPen);
  q.setBrush(Qt::white);
  q.drawPolygon(estrella);
  return m;
}

QImage estereograma() {
  // About 2 MB of 24-bit pixels, the book's largest picture; dots of `punto` pixels come to two
  // or three pixels at page size, and a period of about 43.
  const int w = 1000, h = 640, banda = 50, periodo = 110, relieve = 18, punto = 6;
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(Qt::white);
  const QImage prof = mapaEstrella(w, h - banda);
  Azar a(23);
  std::vector<int> ruido((h / punto + 1) * (w / punto + 1));
  for (int& t : ruido) t = a.entre(0, 3);
  std::vector<QRgb> fila(w);
  for (int y = banda; y < h; ++y) {
    const QRgb* p = reinterpret_cast<const QRgb*>(prof.constScanLine(y - banda));
    for (int x = 0; x < w; ++x) {
      // Each pixel repeats the one a period to its left; nearer parts repeat sooner.
      const int sep = periodo - static_cast<int>(std::lround(relieve * qRed(p[x]) / 255.0));
      if (x < sep) {
        // Square dots in four strong tones.
        const int t = ruido[(y / punto) * (w / punto + 1) + x / punto];
        const QRgb tonos[4] = {qRgb(10, 10, 20), qRgb(250, 250, 244), qRgb(230, 60, 30),
                               qRgb(40, 90, 220)};
        fila[x] = tonos[t];
      } else {
        fila[x] = fila[x - sep];
      }
    }
    std::copy(fila.begin(), fila.end(), reinterpret_cast<QRgb*>(img.scanLine(y)));
  }
  // The two guide dots, one period apart, above the pattern.
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  q.setPen(Qt::NoPen);
  q.setBrush(Qt::black);
  q.drawEllipse(QPointF(w / 2.0 - periodo / 2.0, banda / 2.0), 10, 10);
  q.drawEllipse(QPointF(w / 2.0 + periodo / 2.0, banda / 2.0), 10, 10);
  q.end();
  enmarcar(img, Qt::black, 3);
  return img;
}

void pagina23(Diapositiva& d) {
  d.mapaDeBits(estereograma(), C(1700, 1900, 3800, 2418), 24);
  // The solution: the depth map, small, at the upper right.
  const QImage m = mapaEstrella(240, 176);
  QImage gris = m.convertToFormat(QImage::Format_RGB32);
  d.mapaDeBits(gris, C(4600, 640, 960, 704), 8);
}

}  // namespace

std::vector<Figura> figurasEscondidas() {
  return {{14, pagina14}, {23, pagina23}};
}

}  // namespace quim::libro

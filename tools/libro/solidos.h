// Bars and beams as real boxes in space, painted one pixel at a time: each pixel shows the
// nearest face along a parallel view, in the tone of the way that face looks, with a line where
// one face meets another. An impossible figure is made by letting a chosen bar win inside the
// zone of one crossing, whatever its depth: the over and under of cruces.h done in depth.
#pragma once

#include <QImage>
#include <QPainterPath>
#include <QQuaternion>
#include <QVector3D>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace quim::libro {

// A box with its faces along the axes: x to the right, y up, z away from the front. A box can
// also be turned by `giro` about `origen` (a rod that runs askew).
struct Prisma {
  QVector3D min, max;
  QQuaternion giro = {};
  QVector3D origen = {};
};

// A rod from a to b in any direction, `ancho` thick.
inline Prisma varilla(QVector3D a, QVector3D b, float ancho) {
  const float l = (b - a).length();
  return {QVector3D(0, -ancho / 2, -ancho / 2), QVector3D(l, ancho / 2, ancho / 2),
          QQuaternion::rotationTo(QVector3D(1, 0, 0), (b - a) / l), a};
}

// A bar from a to b (one of their coordinates apart), `ancho` thick round its axis.
inline Prisma barra(QVector3D a, QVector3D b, float ancho) {
  const QVector3D m(std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::min(a.z(), b.z()));
  const QVector3D M(std::max(a.x(), b.x()), std::max(a.y(), b.y()), std::max(a.z(), b.z()));
  const QVector3D h(ancho / 2, ancho / 2, ancho / 2);
  return {m - h, M + h};
}

// A parallel view: the object turned by `giro` degrees about the vertical, then tipped by
// `inclinacion` degrees so that it is seen from above, scaled and centred on the image.
struct Vista {
  double giro = 30, inclinacion = 25, escala = 100;
  QPointF centro;
  QVector3D pivote;
};

// Where a point of the object falls on the image, and its depth (larger is farther).
inline QVector3D proyectar(const Vista& v, QVector3D p) {
  const double g = v.giro * 3.14159265358979 / 180, i = v.inclinacion * 3.14159265358979 / 180;
  p -= v.pivote;
  const double x = p.x() * std::cos(g) + p.z() * std::sin(g);
  const double z1 = -p.x() * std::sin(g) + p.z() * std::cos(g);
  const double y = p.y() * std::cos(i) + z1 * std::sin(i);
  const double z = -p.y() * std::sin(i) + z1 * std::cos(i);
  return QVector3D(float(v.centro.x() + x * v.escala), float(v.centro.y() - y * v.escala),
                   float(z));
}

// The direction the view looks along, in the object's frame: two points that differ by a
// multiple of it fall on one spot of the picture.
inline QVector3D haciaElFondo(const Vista& v) {
  const double g = v.giro * 3.14159265358979 / 180, i = v.inclinacion * 3.14159265358979 / 180;
  return QVector3D(float(-std::sin(g) * std::cos(i)), float(-std::sin(i)),
                   float(std::cos(g) * std::cos(i)));
}

// The face seen at one pixel: which box, and which face (0 -x, 1 +x, 2 -y, 3 +y, 4 -z, 5 +z).
struct Visto {
  int prisma = -1, cara = -1;
};

// Inside `zona`, the boxes listed in `prismas` pass in front of any other.
struct Delante {
  QPainterPath zona;
  std::vector<int> prismas;
};

// The faces seen at each pixel of an image of size `s`.
inline std::vector<Visto> trazar(const std::vector<Prisma>& cajas, const Vista& v, QSize s,
                                 const std::vector<Delante>& delante = {}) {
  const double g = v.giro * 3.14159265358979 / 180, i = v.inclinacion * 3.14159265358979 / 180;
  // The view's axes in the object's frame: right, up and into the picture.
  const QVector3D der(float(std::cos(g)), 0, float(std::sin(g)));
  const QVector3D arriba(float(-std::sin(g) * std::sin(i)), float(std::cos(i)),
                         float(std::cos(g) * std::sin(i)));
  const QVector3D fondo(float(-std::sin(g) * std::cos(i)), float(-std::sin(i)),
                        float(std::cos(g) * std::cos(i)));
  std::vector<Visto> r(size_t(s.width()) * s.height());
  for (int py = 0; py < s.height(); ++py)
    for (int px = 0; px < s.width(); ++px) {
      const double u = (px + 0.5 - v.centro.x()) / v.escala,
                   w = -(py + 0.5 - v.centro.y()) / v.escala;
      const QVector3D origen = v.pivote + der * float(u) + arriba * float(w) - fondo * 1000.f,
                      haciaDentro = fondo;
      std::vector<int> preferidos;
      for (const Delante& d : delante)
        if (d.zona.contains(QPointF(px + 0.5, py + 0.5)))
          preferidos.insert(preferidos.end(), d.prismas.begin(), d.prismas.end());
      double mejor = std::numeric_limits<double>::max();
      bool mejorPreferido = false;
      Visto visto;
      for (size_t k = 0; k < cajas.size(); ++k) {
        const bool girada = !cajas[k].giro.isIdentity();
        const QQuaternion inversa = cajas[k].giro.conjugated();
        const QVector3D o = girada ? inversa.rotatedVector(origen - cajas[k].origen) : origen,
                        fondo = girada ? inversa.rotatedVector(haciaDentro) : haciaDentro;
        double t0 = -std::numeric_limits<double>::max(), t1 = std::numeric_limits<double>::max();
        int cara = -1;
        bool fuera = false;
        for (int e = 0; e < 3 && !fuera; ++e) {
          const double oe = o[e], de = fondo[e], lo = cajas[k].min[e], hi = cajas[k].max[e];
          if (std::abs(de) < 1e-9) {
            fuera = oe < lo || oe > hi;
            continue;
          }
          double a = (lo - oe) / de, b = (hi - oe) / de;
          int ca = 2 * e, cb = 2 * e + 1;
          if (a > b) {
            std::swap(a, b);
            std::swap(ca, cb);
          }
          if (a > t0) {
            t0 = a;
            cara = ca;
          }
          t1 = std::min(t1, b);
        }
        if (fuera || t0 > t1) continue;
        const bool preferido =
            std::find(preferidos.begin(), preferidos.end(), int(k)) != preferidos.end();
        if ((preferido && !mejorPreferido) || (preferido == mejorPreferido && t0 < mejor)) {
          mejor = t0;
          mejorPreferido = preferido;
          visto = {int(k), cara};
        }
      }
      r[size_t(py) * s.width() + px] = visto;
    }
  return r;
}

// The image: each face in the tone `tono` gives it (by box, face and pixel, so that a tone can
// be a hatching), and a line `grosor` pixels wide where faces of different planes meet or a face
// meets the background; with `sueltos`, also between boxes that meet flush.
inline QImage pintarSolidos(const std::vector<Visto>& vistos, const std::vector<Prisma>& cajas,
                            QSize s, const std::function<QColor(int, int, int, int)>& tono,
                            QColor fondo, QColor linea, int grosor, bool transparente = false,
                            bool sueltos = false) {
  // A face's plane: its direction and where it lies, so that boxes that meet flush read as one.
  auto plano = [&](const Visto& x) -> long {
    if (x.prisma < 0) return -1;
    const Prisma& p = cajas[size_t(x.prisma)];
    const float c = x.cara % 2 ? p.max[x.cara / 2] : p.min[x.cara / 2];
    // A turned box's faces are planes of their own.
    // So are the faces of loose boxes, each outlined on its own.
    const long propio = p.giro.isIdentity() && !sueltos ? 0 : long(x.prisma + 1) * 100000000;
    return propio + long(x.cara) * 1000000 + std::lround(c * 1000);
  };
  const int w = s.width(), h = s.height();
  std::vector<long> planos(size_t(w) * h);
  for (size_t k = 0; k < planos.size(); ++k) planos[k] = plano(vistos[k]);
  std::vector<uint8_t> borde(size_t(w) * h, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const long a = planos[size_t(y) * w + x];
      const bool cambia = (x + 1 < w && planos[size_t(y) * w + x + 1] != a) ||
                          (y + 1 < h && planos[size_t(y + 1) * w + x] != a);
      if (!cambia) continue;
      for (int dy = 0; dy < grosor; ++dy)
        for (int dx = 0; dx < grosor; ++dx) {
          const int xx = x + dx - (grosor - 1) / 2, yy = y + dy - (grosor - 1) / 2;
          if (xx >= 0 && yy >= 0 && xx < w && yy < h) borde[size_t(yy) * w + xx] = 1;
        }
    }
  QImage img(w, h, QImage::Format_ARGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const size_t k = size_t(y) * w + x;
      const Visto& v = vistos[k];
      // The outline stays inside the figure where the background is transparent.
      bool dentro = v.prisma >= 0;
      if (!dentro && borde[k])
        for (int d = 1; d <= grosor && !dentro; ++d)
          dentro = (x + d < w && planos[k + d] >= 0) || (x >= d && planos[k - d] >= 0) ||
                   (y + d < h && planos[k + size_t(d) * w] >= 0) ||
                   (y >= d && planos[k - size_t(d) * w] >= 0);
      QColor c = borde[k] && (dentro || !transparente) ? linea
                 : v.prisma >= 0                       ? tono(v.prisma, v.cara, x, y)
                 : transparente                        ? QColor(Qt::transparent)
                                                       : fondo;
      img.setPixelColor(x, y, c);
    }
  return img;
}

}  // namespace quim::libro

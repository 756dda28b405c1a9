// Letters that turn, for the ambigrams. A word's letters stand on the baseline (y = 0) and the
// x-height line is y = -alturaX. A letter turned half round turns about the middle of its
// x-height, not about its ink box: so an o stays an o in its place, an n becomes a u on the same
// line, and an ascender becomes a descender while the word keeps its baseline. Strokes that
// cross are united before they are filled, so no white holes appear where they join.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QTransform>
#include <vector>

namespace quim::libro {

// One letter: its filled outline, its left edge at x = 0, and the width it takes in a word.
struct Glifo {
  QPainterPath forma;
  double avance = 0;
};

// The outline as one filled shape: where a path's own pieces overlap they make one area.
inline QPainterPath unir(QPainterPath p) {
  p.setFillRule(Qt::WindingFill);
  return p.simplified();
}

// The pieces of a path, each begun by a move.
inline std::vector<QPainterPath> piezas(const QPainterPath& p) {
  std::vector<QPainterPath> v;
  for (int i = 0; i < p.elementCount(); ++i) {
    const QPainterPath::Element e = p.elementAt(i);
    if (e.isMoveTo()) {
      v.emplace_back(QPointF(e.x, e.y));
    } else if (e.isLineTo()) {
      v.back().lineTo(e.x, e.y);
    } else if (e.isCurveTo()) {
      const QPainterPath::Element b = p.elementAt(i + 1), c = p.elementAt(i + 2);
      v.back().cubicTo(e.x, e.y, b.x, b.y, c.x, c.y);
      i += 2;
    }
  }
  return v;
}

// A centre line drawn with a round pen `grosor` wide, as a shape to fill. Each piece is
// stroked alone and the strokes are united: filled together, a stroke that runs the other way
// round over another would cancel it and leave a white hole.
inline QPainterPath trazar(const QPainterPath& linea, double grosor) {
  QPainterPathStroker st;
  st.setWidth(grosor);
  st.setCapStyle(Qt::RoundCap);
  st.setJoinStyle(Qt::RoundJoin);
  QPainterPath todo;
  for (const QPainterPath& p : piezas(linea)) todo = todo.united(unir(st.createStroke(p)));
  return todo;
}

// The half turn about the middle of the letter's x-height.
inline QPainterPath girarSobreAlturaX(const QPainterPath& forma, double avance, double alturaX) {
  return QTransform(-1, 0, 0, -1, avance, -alturaX).map(forma);
}

// A letter of a font, its ink starting at x = 0.
inline Glifo glifoDeFuente(QChar c, const QFont& f) {
  QPainterPath p;
  p.addText(0, 0, f, QString(c));
  const QRectF b = p.boundingRect();
  return {p.translated(-b.left(), 0), b.width()};
}

inline double alturaXDe(const QFont& f) {
  return QFontMetricsF(f).xHeight();
}

struct LetraDePalabra {
  Glifo glifo;
  bool girada = false;
};

// A word laid along the baseline, `espacio` between letters, as one united shape: letters that
// touch (an ll drawn tight) fill as one.
inline QPainterPath componer(const std::vector<LetraDePalabra>& letras, double alturaX,
                             double espacio) {
  QPainterPath p;
  double x = 0;
  for (const LetraDePalabra& l : letras) {
    const QPainterPath f =
        l.girada ? girarSobreAlturaX(l.glifo.forma, l.glifo.avance, alturaX) : l.glifo.forma;
    p = p.united(f.translated(x, 0));
    x += l.glifo.avance + espacio;
  }
  return p;
}

// A monoline alphabet drawn for ambigrams, x-height 1 before scaling. Each letter is designed
// with its turned or mirrored twin in mind:
//   e  its half turn is the a (its straight back the a's stem, its bar the top of the a's bowl);
//   |  an l standing on the baseline, its own mirror image, its ascender well above the i's
//      dot so that "ili" reads as letters and not as a row of bars;
//   l, t  as tall below the x-height middle as above it, so they read the same turned;
//   h  its half turn is a y (the long stem, flicked at its top, is the y's tail);
//   n  its half turn is the u;  o, s  turn into themselves;
//   a (mirror), m, i  their own mirror images: an a of two storeys, a ring under an arch
//                     (the small upper counter over the big bowl is what tells it from an o
//                     or an e), and an n that is the arch alone.
// `escala` is the x-height in pixels, `grosor` the pen as a fraction of it.
inline Glifo letraDeTrazo(char c, double escala, double grosor = 0.17) {
  const double A = 1.45;  // the ascender's top, from the baseline
  const double w = c == 'l' || c == 'i' || c == '|' ? 0 : c == 't' ? 0.62 : c == 'm' ? 1.3 : 0.84;
  QPainterPath t, puntos;
  // The arch of the n, h and a: up from `desde` on the left, over the x-height, down to it.
  auto arco = [&](double desde) {
    t.moveTo(0, desde);
    t.cubicTo(0, -0.86, w * 0.2, -1, w * 0.5, -1);
    t.cubicTo(w * 0.8, -1, w, -0.86, w, desde);
  };
  switch (c) {
    case 'o':
      t.addEllipse(QPointF(w / 2, -0.5), w / 2, 0.5);
      break;
    case 'e':
      t.moveTo(0, -0.5);
      t.lineTo(w, -0.5);
      t.moveTo(w, -0.5);  // pieces that close no loop, so the counter stays open
      t.cubicTo(w, -0.82, w * 0.8, -1, w * 0.5, -1);
      t.cubicTo(w * 0.18, -1, 0, -0.8, 0, -0.55);
      t.lineTo(0, -0.38);
      t.moveTo(0, -0.6);
      t.lineTo(0, -0.98);  // turned, the a's stem down to the baseline
      t.cubicTo(0, -0.13, w * 0.2, 0, w * 0.55, 0);
      t.cubicTo(w * 0.74, 0, w * 0.88, -0.06, w, -0.17);
      break;
    case 's': {
      // One half, from the upper end to the middle; the other half is it turned.
      QPainterPath m;
      m.moveTo(w * 0.97, -0.84);
      m.cubicTo(w * 0.85, -0.97, w * 0.68, -1, w * 0.5, -1);
      m.cubicTo(w * 0.2, -1, w * 0.02, -0.9, w * 0.02, -0.75);
      m.cubicTo(w * 0.02, -0.52, w * 0.5, -0.54, w * 0.5, -0.5);
      t.addPath(m);
      t.addPath(QTransform(-1, 0, 0, -1, w, -1).map(m));
      break;
    }
    case 'l':
      t.moveTo(0, -A);
      t.lineTo(0, A - 1);
      break;
    case '|':  // an l that stands on the baseline, for mirror words
      t.moveTo(0, -1.8);
      t.lineTo(0, 0);
      break;
    case 't':
      t.moveTo(w / 2, -A);
      t.lineTo(w / 2, A - 1);
      t.moveTo(0, -0.5);
      t.lineTo(w, -0.5);
      break;
    case 'h':
      t.moveTo(w * 0.42, -A - 0.08);
      t.cubicTo(w * 0.2, -A - 0.12, 0, -A - 0.02, 0, -A + 0.2);
      t.lineTo(0, 0);
      arco(-0.55);
      t.lineTo(w, 0);
      break;
    case 'n':
      t.moveTo(0, -1);
      t.lineTo(0, 0);
      arco(-0.55);
      t.lineTo(w, 0);
      break;
    case 'a':
      t.addEllipse(QPointF(w / 2, -0.34), w / 2, 0.34);
      arco(-0.34);
      break;
    case 'm':  // the arch of a mirror n
      t.moveTo(0, 0);
      t.lineTo(0, -0.5);
      t.cubicTo(0, -0.92, w * 0.25, -1, w * 0.5, -1);
      t.cubicTo(w * 0.75, -1, w, -0.92, w, -0.5);
      t.lineTo(w, 0);
      break;
    case 'i':
      t.moveTo(0, -1);
      t.lineTo(0, 0);
      puntos.addEllipse(QPointF(0, -1.42), grosor * 0.75, grosor * 0.75);
      break;
  }
  // Stroked at its final size, so that curves are flattened finely.
  const QTransform k =
      QTransform::fromTranslate(grosor / 2, 0) * QTransform::fromScale(escala, escala);
  return {trazar(k.map(t), grosor * escala).united(k.map(puntos)), (w + grosor) * escala};
}

// A word in the monoline alphabet; a letter after '^' is placed turned half round.
inline QPainterPath palabraDeTrazo(const char* letras, double escala, double espacio,
                                   double grosor = 0.17) {
  std::vector<LetraDePalabra> v;
  for (const char* c = letras; *c; ++c) {
    const bool girada = *c == '^';
    if (girada) ++c;
    v.push_back({letraDeTrazo(*c, escala, grosor), girada});
  }
  return componer(v, escala, espacio * escala);
}

// A word painted so that the middle of its x-height, halfway along, falls on `centro`: the
// picture turned half round shows the word turned about that point.
inline void pintaPalabra(QPainter& q, const QPainterPath& p, double alturaX, QPointF centro,
                         QColor color) {
  q.setPen(Qt::NoPen);
  q.setBrush(color);
  const QRectF b = p.boundingRect();
  q.drawPath(p.translated(centro - QPointF(b.center().x(), -alturaX / 2)));
}

inline void pintaPalabra(QImage& img, const QPainterPath& p, double alturaX, QPointF centro,
                         QColor color) {
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  pintaPalabra(q, p, alturaX, centro, color);
}

}  // namespace quim::libro

// Text and fonts: the text state records and the drawing of a run.
#include <QFontMetricsF>
#include <cmath>
#include <optional>
#include <vector>

#include "familias.h"
#include "superficie_imagen.h"

namespace quim {

Objeto crearFuente(const Registro& r) {
  return std::make_shared<const Fuente>(leerFuente(r));
}

void ponerAlineacionTexto(Reproduccion& p, const Registro& r) {
  // A five-word record carries a zero word after the mode, which means nothing.
  if (r.palabras() < 1) {
    p.aviso(r, "registro sin modo de alineación; se ignora");
    return;
  }
  p.estado.alineacion = r.u16(0);
}

void ponerColorTexto(Reproduccion& p, const Registro& r) {
  if (r.palabras() < 2) {
    p.aviso(r, "registro sin color; se ignora");
    return;
  }
  p.estado.colorTexto = colorRef(r.u16(0), r.u16(1));
}

void ponerJustificacionTexto(Reproduccion& p, const Registro& r) {
  if (r.palabras() < 2) {
    p.aviso(r, "registro sin justificación completa; se ignora");
    return;
  }
  p.estado.breakCount = r.s16(0);
  p.estado.breakExtra = r.s16(1);
}

namespace {

// A META_EXTTEXTOUT as stored, every part bounded by the record's bytes.
struct Corrida {
  int16_t Y = 0, X = 0;
  uint16_t fwOpts = 0;
  bool conRectangulo = false;
  int16_t izquierda = 0, arriba = 0, derecha = 0, abajo = 0;
  std::span<const uint8_t> String;
  std::vector<int16_t> Dx;  // empty when the record leaves no room for them
  bool recortada = false;   // StringLength asked for more bytes than the record holds
};

Corrida leerCorrida(const Registro& r) {
  Corrida c;
  c.Y = r.s16(0);
  c.X = r.s16(1);
  const size_t largo = r.u16(2);
  c.fwOpts = r.u16(3);
  size_t pos = 8;
  c.conRectangulo = (c.fwOpts & (ETO_OPAQUE | ETO_CLIPPED)) != 0;
  if (c.conRectangulo) {
    c.izquierda = r.s16(4);
    c.arriba = r.s16(5);
    c.derecha = r.s16(6);
    c.abajo = r.s16(7);
    pos += 8;
  }
  const size_t hay = r.params.size() > pos ? r.params.size() - pos : 0;
  const size_t n = std::min(largo, hay);
  c.recortada = n < largo;
  c.String = r.params.subspan(std::min(pos, r.params.size()), n);
  // The pad byte of an odd length is not text; the advances begin behind it.
  pos += n + (n % 2);
  if (!c.recortada && pos + 2 * n <= r.params.size()) {
    c.Dx.resize(n);
    for (size_t i = 0; i < n; ++i) c.Dx[i] = r.s16(pos / 2 + i);
  }
  return c;
}

// Pixels whose centres lie inside a device rectangle.
QRect pixelesDe(const QRectF& d) {
  const int x0 = int(std::ceil(d.left() - 0.5)), x1 = int(std::ceil(d.right() - 0.5));
  const int y0 = int(std::ceil(d.top() - 0.5)), y1 = int(std::ceil(d.bottom() - 0.5));
  return QRect(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1));
}

}  // namespace

void textoExt(Reproduccion& p, const Registro& r) {
  if (r.palabras() < 4) {
    p.aviso(r, "registro de texto incompleto; se ignora");
    return;
  }
  const Corrida c = leerCorrida(r);
  if (c.recortada) p.aviso(r, "StringLength pasa del final del registro; se recorta");
  EstadoDibujo& e = p.estado;
  const Mapeo& m = e.mapeo;
  const size_t n = c.String.size();

  // Before any font is selected the run draws in the default font: the platform's default face
  // (as for "System" and the empty name) at the default height.
  const Fuente porDefecto;
  const Fuente& f = e.fuente ? *e.fuente : porDefecto;
  const QFont q = fuenteQt(f, m.factorY(), m.factorX());
  const QFontMetricsF medidas(q);
  const QString texto = decodificar(f, c.String);

  // Offsets of every character from the run's start, in logical units along x: the stored
  // advances, or when there are none the face's own with the justification's extra space.
  std::vector<double> desde(n + 1, 0.0);
  const double fx = m.factorX() != 0 ? m.factorX() : 1.0;
  int espacios = 0;
  for (size_t i = 0; i < n; ++i) {
    double avance;
    if (!c.Dx.empty()) {
      avance = c.Dx[i];
    } else {
      avance = medidas.horizontalAdvance(texto[qsizetype(i)]) / std::abs(fx);
      if (c.String[i] == ' ' && e.breakCount > 0 && espacios < e.breakCount) {
        // The extra space spread over the breaks, the remainder to the first ones.
        const int base = e.breakExtra / e.breakCount, resto = e.breakExtra % e.breakCount;
        avance += base + (espacios < std::abs(resto) ? (resto > 0 ? 1 : -1) : 0);
        ++espacios;
      }
    }
    desde[i + 1] = desde[i] + avance;
  }
  const double ancho = desde[n];

  // The reference point: (X, Y), or the current position under TA_UPDATECP.
  const bool actualiza = e.alineacion & TA_UPDATECP;
  const QPointF ref = actualiza ? e.posicion : QPointF(c.X, c.Y);
  double inicio = ref.x();
  const uint16_t horizontal = e.alineacion & TA_CENTER;
  if (horizontal == TA_CENTER) {
    inicio -= ancho / 2;
  } else if (horizontal == TA_RIGHT) {
    inicio -= ancho;
  }
  if (actualiza) {
    if (horizontal == TA_LEFT) e.posicion.rx() += ancho;
    if (horizontal == TA_RIGHT) e.posicion.rx() -= ancho;
  }

  // The baseline in device pixels: through Y, or below the cell's top, or above its bottom.
  const double yRef = m.aDispositivo(0, ref.y()).y();
  double base = yRef;
  const uint16_t vertical = e.alineacion & TA_BASELINE;
  if (vertical == TA_TOP) {
    base += medidas.ascent();
  } else if (vertical == TA_BOTTOM) {
    base -= medidas.descent();
  }

  Superficie* s = &p.superficie;
  std::optional<SuperficieImagen> recortada;
  if (c.conRectangulo) {
    const QRectF caja =
        QRectF(m.aDispositivo(c.izquierda, c.arriba), m.aDispositivo(c.derecha, c.abajo))
            .normalized();
    if (c.fwOpts & ETO_OPAQUE) s->rellenarRectangulo(caja, e.colorFondo);
    if (c.fwOpts & ETO_CLIPPED) {
      // The run's own clip on top of the drawing's, over the same pixels.
      recortada.emplace(s->imagen(), s->recorte().intersected(pixelesDe(caja)));
      s = &*recortada;
    }
  }
  if (n == 0) return;

  std::vector<QPointF> origenes(n);
  for (size_t i = 0; i < n; ++i) {
    origenes[i] = QPointF(m.aDispositivo(inicio + desde[i], 0).x(), base);
  }
  if (e.modoFondo == OPAQUE) {
    // The cells behind the glyphs, from the first origin to the end of the last advance.
    const double x1 = m.aDispositivo(inicio + ancho, 0).x();
    const QRectF celdas = QRectF(QPointF(origenes[0].x(), base - medidas.ascent()),
                                 QPointF(x1, base + medidas.descent()))
                              .normalized();
    s->rellenarRectangulo(celdas, e.colorFondo);
  }
  s->dibujarGlifos(q, texto, origenes, e.colorTexto);
}

}  // namespace quim

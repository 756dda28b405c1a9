// Glyphs on the image surface: each glyph of the font's own cmap, one per character, at its own
// origin, so nothing moves, merges or reorders them.
#include <QGlyphRun>
#include <QPainter>
#include <algorithm>

#include "fuentes.h"
#include "superficie_imagen.h"

namespace quim {

void SuperficieImagen::dibujarGlifos(const QFont& fuente, const QString& texto,
                                     std::span<const QPointF> origenes, QRgb color) {
  const qsizetype n = std::min<qsizetype>(texto.size(), qsizetype(origenes.size()));
  if (n <= 0 || recorte_.isEmpty()) return;
  const QRawFont cruda = fuenteCruda(fuente);
  if (!cruda.isValid()) return;

  // The font's own character map, one glyph a character: no shaping, kerning or ligatures.
  QList<quint32> glifos = cruda.glyphIndexesForString(texto.left(n));
  if (glifos.size() != n) return;
  QList<QPointF> posiciones(origenes.begin(), origenes.begin() + n);

  QGlyphRun corrida;
  corrida.setRawFont(cruda);
  corrida.setGlyphIndexes(glifos);
  corrida.setPositions(posiciones);

  QPainter pintor(&imagen_);
  pintor.setClipRect(recorte_);
  pintor.setRenderHint(QPainter::TextAntialiasing, true);
  pintor.setPen(QColor::fromRgb(color));
  pintor.drawGlyphRun(QPointF(0, 0), corrida);
}

}  // namespace quim

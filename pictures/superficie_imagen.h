// The surface over a QImage: what the record families draw on.
#pragma once

#include "superficie.h"

namespace quim {

class SuperficieImagen final : public Superficie {
 public:
  // Draws into `imagen` (converted to Format_RGB32 if it is not) within `recorte`.
  SuperficieImagen(QImage& imagen, const QRect& recorte);

  QRect recorte() const override { return recorte_; }
  void rellenarPoligonos(std::span<const Poligono> poligonos, PolyFillMode regla,
                         QRgb color) override;
  void trazar(std::span<const QPointF> puntos, bool cerrado, double ancho, QRgb color) override;
  void rellenarRectangulo(const QRectF& r, QRgb color) override;
  void rellenarElipse(const QRectF& caja, QRgb color) override;
  void trazarElipse(const QRectF& caja, double ancho, QRgb color) override;
  void dibujarGlifos(const QFont& fuente, const QString& texto, std::span<const QPointF> origenes,
                     QRgb color) override;
  QImage& imagen() override { return imagen_; }

 private:
  QImage& imagen_;
  QRect recorte_;
};

}  // namespace quim

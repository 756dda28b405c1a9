// Painting a picture into a box: the paper, the clip, and a partial paint that matches the whole.
#include <QDir>
#include <QTest>

#include "cargador.h"
#include "constantes.h"
#include "metarchivo_prueba.h"
#include "pintar.h"

using namespace quim;
using F = Funcion;

namespace {

const QRgb kFuera = qRgb(255, 0, 255);
const QColor kPapel(250, 248, 240);

// A slide with a shape of each family: fills, wide strokes, an ellipse, a text run and a bitmap.
std::shared_ptr<const Metarchivo> diapositiva() {
  prueba::Metarchivo m;
  m.objetos = 4;
  m.comentario().marco(0, 0, 5768, 4328).con(F::META_SETROP2, {13});
  m.pincel(BS_SOLID, 0x3060C0).seleccionar(0).pluma(PS_SOLID, 40, 0x102030).seleccionar(1);
  m.rectangulo(300, 300, 2500, 1800)
      .con(F::META_ELLIPSE, {3900, 5400, 2000, 3000})
      .con(F::META_SETPOLYFILLMODE, {WINDING})
      .con(F::META_POLYGON, {5, 400, 2400, 2600, 2200, 900, 4000, 1500, 2000, 2400, 3900})
      .con(F::META_POLYLINE, {3, 3100, 300, 5600, 900, 3300, 1700})
      .con(F::META_MOVETO, {4200, 100})
      .con(F::META_LINETO, {100, 5700});
  m.con(F::META_CREATEFONTINDIRECT,
        {-300, 0, 0, 0, 700, 0, 0, 0, 0x2200, 'A' | ('r' << 8), 'i' | ('a' << 8), 'l'})
      .seleccionar(2)
      .con(F::META_SETTEXTALIGN, {24})
      .con(F::META_SETBKMODE, {1})
      .con(F::META_SETTEXTCOLOR, {0x00C0, 0x0020})
      .con(F::META_EXTTEXTOUT,
           {2300, 2900, 5, 0, 'I' | ('l' << 8), 'u' | ('s' << 8), 'o', 180, 180, 180, 180, 180});
  // A 2 x 2 24-bit bitmap stretched over a rectangle of the slide.
  m.con(F::META_SETSTRETCHBLTMODE, {4})
      .con(F::META_STRETCHDIB,
           {0x0020, 0x00CC, 0, 2, 2, 0,      0,      1000, 1200, 3000,   4300,   40,     0,
            2,      0,      2, 0, 1, 24,     0,      0,    16,   0,      0,      0,      0,
            0,      0,      0, 0, 0, 0x00FF, 0xFF00, 0,    0,    0xFF00, 0x00FF, 0xFFFF, 0});
  Lectura l = cargarLamina("diapositiva.wmf", m.bytes());
  if (!l) qFatal("%s", l.error->texto().c_str());
  return l.metarchivo;
}

std::shared_ptr<const Metarchivo> delLibro(const char* nombre) {
  Lectura l = cargarLamina(std::string(QUIM_ASSETS_DIR "/") + nombre);
  return l.metarchivo;
}

// The book's pictures too, once they are built: frames of every kind, the nested drawings, the
// bird, both window backgrounds and some of the heaviest slides.
std::vector<std::shared_ptr<const Metarchivo>> laminas() {
  std::vector<std::shared_ptr<const Metarchivo>> v{diapositiva()};
  for (const char* n : {"lamu005-Picture1.wmf", "lamu006-figuraiz.wmf", "lamu014-Picture1.wmf",
                        "lamu023-Picture1.wmf", "lamu038-Picture1.wmf", "lamu044-Picture1.wmf",
                        "lamu073-Picture1.wmf", "lamu086-Picture1.wmf", "lamu087.wmf",
                        "lamu090.wmf", "lamu104-Picture1.wmf"}) {
    if (auto m = delLibro(n)) v.push_back(m);
  }
  return v;
}

QImage lienzo(QSize s) {
  QImage i(s, QImage::Format_RGB32);
  i.fill(kFuera);
  return i;
}

}  // namespace

class TestPintar : public QObject {
  Q_OBJECT

 private slots:
  void papelSoloDentroDelRecorte() {
    // A box that sticks out of the image above, painted in part: the paper covers exactly the
    // part of the area inside the box and the image.
    const auto m = diapositiva();
    QImage i = lienzo({700, 500});
    const QRect caja(40, -8, 592, 416), area(0, 0, 300, 200);
    prueba::Metarchivo vacia;
    Lectura l = cargarLamina("vacía.wmf", vacia.bytes());
    pintarLamina(*l.metarchivo, i, caja, area, kPapel);
    const QRect pintado = area.intersected(caja).intersected(i.rect());
    for (int y = 0; y < i.height(); ++y)
      for (int x = 0; x < i.width(); ++x)
        QCOMPARE(i.pixel(x, y), pintado.contains(x, y) ? kPapel.rgb() : kFuera);
    // Drawing records stay inside the clip as well.
    QImage j = lienzo({700, 500});
    pintarLamina(*m, j, caja, area, kPapel);
    for (int y = 0; y < j.height(); ++y)
      for (int x = 0; x < j.width(); ++x)
        if (!pintado.contains(x, y)) QCOMPARE(j.pixel(x, y), kFuera);
  }

  void fondoDe87IgualQueSuPagina() {
    // The two files differ only in bytes behind the ends of face names.
    const auto fondo = delLibro("lamu087.wmf"), pagina = delLibro("lamu087-Picture1.wmf");
    if (!fondo || !pagina) QSKIP("the book's pictures are not built");
    for (QSize s : {QSize(592, 416), QSize(800, 544)}) {
      QImage a = lienzo(s), b = lienzo(s);
      pintarLamina(*fondo, a, a.rect(), a.rect(), kPapel);
      pintarLamina(*pagina, b, b.rect(), b.rect(), kPapel);
      QVERIFY(a == b);
    }
  }

  void parcialIgualQueEntero() {
    const QRect caja(3, 5, 592, 416);
    const QSize tamano(600, 425);
    for (const auto& m : laminas()) {
      QImage entero = lienzo(tamano);
      pintarLamina(*m, entero, caja, caja, kPapel);
      QImage soloPapel = entero.copy(caja);
      soloPapel.fill(kPapel);
      QVERIFY2(entero.copy(caja) != soloPapel, m->archivo.c_str());  // it draws something
      // Painting again over the picture changes no pixel.
      QImage otraVez = entero;
      pintarLamina(*m, otraVez, caja, caja, kPapel);
      QVERIFY2(otraVez == entero, m->archivo.c_str());
      // Strips and tiles of uneven sizes, as uncovered areas come, join without a seam.
      QImage teselas = lienzo(tamano);
      for (int y = 0; y < tamano.height(); y += 37)
        for (int x = 0; x < tamano.width(); x += 101)
          pintarLamina(*m, teselas, caja, QRect(x, y, 101, 37), kPapel);
      QVERIFY2(teselas == entero, m->archivo.c_str());
      QImage tira = entero;
      tira.fill(kFuera);
      pintarLamina(*m, tira, caja, QRect(0, 0, tamano.width(), tamano.height()), kPapel);
      QVERIFY2(tira == entero, m->archivo.c_str());
    }
  }

  void todasEnCuatroPartes() {
    // Every picture of the book: four uneven quarters join into the whole.
    const QDir dir(QUIM_ASSETS_DIR);
    const QStringList nombres = dir.entryList({"*.wmf"}, QDir::Files, QDir::Name);
    if (nombres.isEmpty()) QSKIP("the book's pictures are not built");
    const QRect caja(0, 0, 592, 416);
    for (const QString& n : nombres) {
      Lectura l = cargarLamina(dir.filePath(n).toStdString());
      QVERIFY(l);
      QImage entero = lienzo(caja.size()), partes = lienzo(caja.size());
      pintarLamina(*l.metarchivo, entero, caja, caja, kPapel);
      for (QRect r : {QRect(0, 0, 211, 157), QRect(211, 0, 381, 157), QRect(0, 157, 211, 259),
                      QRect(211, 157, 381, 259)})
        pintarLamina(*l.metarchivo, partes, caja, r, kPapel);
      QVERIFY2(partes == entero, qPrintable(n));
    }
  }

  void textOutComoExtTextOut() {
    // Files from elsewhere: META_TEXTOUT draws as the run of META_EXTTEXTOUT that it equals.
    auto con = [](F f, std::initializer_list<int> params) {
      prueba::Metarchivo m;
      m.objetos = 1;
      m.marco(0, 0, 400, 300)
          .con(F::META_CREATEFONTINDIRECT,
               {-40, 0, 0, 0, 400, 0, 0, 0, 0x2200, 'A' | ('r' << 8), 'i' | ('a' << 8), 'l'})
          .seleccionar(0)
          .con(F::META_SETBKMODE, {TRANSPARENT})
          .con(f, params);
      Lectura l = leerMetarchivo("texto.wmf", m.bytes());
      QImage i = lienzo({200, 150});
      OpcionesReproduccion o;
      o.indulgente = true;
      pintarLamina(*l.metarchivo, i, i.rect(), i.rect(), kPapel, o);
      return i;
    };
    const QImage simple =
        con(F::META_TEXTOUT, {5, 'H' | ('o' << 8), 'l' | ('a' << 8), '!', 90, 30});
    const QImage ext =
        con(F::META_EXTTEXTOUT, {90, 30, 5, 0, 'H' | ('o' << 8), 'l' | ('a' << 8), '!'});
    QImage papel = lienzo({200, 150});
    papel.fill(kPapel);
    QVERIFY(ext != papel);
    QVERIFY(simple == ext);
  }
};

QTEST_MAIN(TestPintar)
#include "test_pintar.moc"

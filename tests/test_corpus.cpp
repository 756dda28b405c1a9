// Metafiles from other programs: each is drawn leniently or refused with an error that names it,
// and the book's loader refuses what is not one of its pictures, all without a crash (the
// sanitizer build watches every read).
#include <QDir>
#include <QTest>

#include "cargador.h"
#include "pintar.h"

using namespace quim;

class TestCorpus : public QObject {
  Q_OBJECT

 private slots:
  void cadaArchivoSeDibujaOSeRechaza() {
    const QDir dir(QUIM_CORPUS_DIR);
    const QStringList nombres = dir.entryList(QDir::Files, QDir::Name);
    if (nombres.isEmpty()) QSKIP("no third-party metafiles here");
    int dibujados = 0, rechazados = 0;
    for (const QString& n : nombres) {
      const std::string ruta = dir.filePath(n).toStdString();
      // Not one of the book's pictures: the strict loader refuses it, naming the file.
      const Lectura estricta = cargarLamina(ruta);
      if (!estricta) QVERIFY2(estricta.error->texto().starts_with(ruta), ruta.c_str());

      const Lectura l = leerArchivo(ruta);
      if (!l) {
        const std::string texto = l.error->texto();
        QVERIFY2(texto.starts_with(ruta) && texto.size() > ruta.size() + 10, texto.c_str());
        ++rechazados;
        continue;
      }
      OpcionesReproduccion o;
      o.indulgente = true;
      o.avisos = false;
      // Two sizes, one of them tiny, and a partial paint.
      for (QSize s : {QSize(320, 240), QSize(3, 2)}) {
        QImage imagen(s, QImage::Format_RGB32);
        pintarLamina(*l.metarchivo, imagen, imagen.rect(), imagen.rect(), Qt::white, o);
        pintarLamina(*l.metarchivo, imagen, imagen.rect().adjusted(-5, 7, 9, -1),
                     QRect(1, 1, 100, 50), Qt::white, o);
      }
      ++dibujados;
    }
    qInfo("%d dibujados, %d rechazados", dibujados, rechazados);
    QVERIFY(dibujados > 0);
  }
};

QTEST_MAIN(TestCorpus)
#include "test_corpus.moc"

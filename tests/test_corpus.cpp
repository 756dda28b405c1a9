// Metafiles from other programs: each is drawn leniently or refused with an error that names it,
// and the book's loader refuses what is not one of its pictures, all without a crash (the
// sanitizer build watches every read).
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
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

  // The tool as the people who draw the pages call it: exit 0 with a picture of the asked size,
  // 1 with the error on standard error, 2 for a wrong command line.
  void renderLamina() {
    const QString herramienta = QUIM_BUILD_DIR "/render-lamina";
    const QString reloj = QUIM_CORPUS_DIR "/ImageMagick-ImageMagick--PerlMagick_t_wmf_clock.wmf";
    if (!QFile::exists(herramienta) || !QFile::exists(reloj)) QSKIP("tool or file missing");
    QTemporaryDir dir;
    const QString png = dir.filePath("reloj.png");
    struct Caso {
      QStringList args;
      int salida;
      QString enError;
    };
    const Caso casos[] = {
        {{"--lenient", reloj, "123x45", png}, 0, ""},
        {{reloj, "123x45", png}, 1, reloj + ", byte "},
        {{"--lenient", QUIM_CORPUS_DIR "/README.md", "10x10", png}, 1, "no es un metarchivo"},
        {{"--lenient", dir.filePath("no-existe.wmf"), "10x10", png}, 1, "no existe"},
        {{"--lenient", reloj, "123", png}, 2, "uso:"},
        {{"--lenient", reloj, "0x5", png}, 2, "uso:"},
        {{"--otra", reloj, "10x10", png}, 2, "uso:"},
    };
    for (const Caso& c : casos) {
      QFile::remove(png);
      QProcess p;
      p.setProcessChannelMode(QProcess::SeparateChannels);
      p.start(herramienta, c.args);
      QVERIFY(p.waitForFinished(60000));
      const QString error = QString::fromUtf8(p.readAllStandardError());
      QCOMPARE(p.exitCode(), c.salida);
      QVERIFY2(error.contains(c.enError), qPrintable(error));
      QCOMPARE(QFile::exists(png), c.salida == 0);
    }
    QFile::remove(png);
    QProcess p;
    p.start(herramienta, {"--lenient", reloj, "123x45", png});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(QImage(png).size(), QSize(123, 45));
  }
};

QTEST_MAIN(TestCorpus)
#include "test_corpus.moc"

// Bursts of clicks as a window manager delivers them to a quick reader: some land on the page in
// front, some on the backdrop in the moment between one page and the next (the manager then
// activates the backdrop), and some reach a page that has just been unloaded. Each is handled
// where it lands when its turn comes, so every click leads one step on; afterwards exactly one
// page or the index is open, in front and active, and the backdrop asks to stay beneath.
#include <QtTest>

#include "indice.h"
#include "test_ventanas_arnes.h"

using namespace quim;
using arnes::entorno;

namespace {

enum class Destino { Frente, Fondo, Descargada };

// Where click i of a burst lands: every third in the gap on the backdrop; the rest on the window
// in front, every fifth of them followed by one more on the window that it unloaded.
Destino destinoDe(int i, bool conHueco) {
  if (!conHueco) return Destino::Frente;
  if (i % 3 == 2) return Destino::Fondo;
  if (i % 5 == 4) return Destino::Descargada;
  return Destino::Frente;
}

int numeroPagina(const QString& ventana) {
  return ventana.startsWith(QLatin1String("lamu")) ? ventana.mid(4).toInt() : 0;
}

// Where a click on the window in front leads: from a page one ">>" on, up to the last page;
// from the index, its label opens page 1, where the same point lies on the picture.
QString siguiente(const QString& delante, const QString& inicio) {
  if (delante == QLatin1String("indice")) return nombrePagina(1);
  const int n = numeroPagina(delante);
  if (inicio == QLatin1String("indice") || n == kPaginas) return delante;
  return nombrePagina(n + 1);
}

}  // namespace

class TestVentanasRafaga : public QObject {
  Q_OBJECT
  arnes::Arnes a;

 private slots:
  void initTestCase() { a.preparar(); }
  void init() { a.reiniciar(); }
  void cleanupTestCase() { a.reiniciar(); }

  void burstEndsOnOneWindowInFrontAndActive_data() {
    QTest::addColumn<QString>("inicio");  // the window clicked first
    QTest::addColumn<double>("x");        // the point clicked, in twips of the client area
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("clics");
    QTest::addColumn<int>("intervalo");  // milliseconds between clicks
    QTest::addColumn<bool>("conHueco");
    const double masX = 8760 + 300, masY = 6240 + 180;  // the middle of ">>"
    QTest::newRow(">> 10 at 10 ms") << "lamu001" << masX << masY << 10 << 10 << true;
    QTest::newRow(">> 50 at 20 ms") << "lamu001" << masX << masY << 50 << 20 << true;
    QTest::newRow(">> 200 at once") << "lamu001" << masX << masY << 200 << 0 << true;
    QTest::newRow(">> 30 at 100 ms, all on the page")
        << "lamu090" << masX << masY << 30 << 100 << false;
    QTest::newRow("index label 10 at 10 ms")
        << "indice" << 3600.0 + 1000 << 2040.0 + 150 << 10 << 10 << true;
  }
  void burstEndsOnOneWindowInFrontAndActive() {
    QFETCH(QString, inicio);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(int, clics);
    QFETCH(int, intervalo);
    QFETCH(bool, conHueco);
    entorno().despachar([&] {
      Show(QStringLiteral("fondo"));
      Show(inicio);
    });
    ventana* fondo = arnes::abierta("fondo");
    QVERIFY(fondo->windowFlags() & Qt::WindowStaysOnBottomHint);
    QVERIFY(QTest::qWaitForWindowActive(entorno().abierta(inicio)));

    entorno().limpiarBitacora();
    QString esperada = inicio;
    int navegaciones = 0;
    for (int i = 0; i < clics; ++i) {
      ventana* delante = entorno().abierta(entorno().abiertas().last());
      const Destino destino = destinoDe(i, conHueco);
      if (destino == Destino::Fondo) {
        fondo->activateWindow();  // the window manager activates what was clicked
        arnes::clicEn(fondo, x, y);
      } else {
        arnes::clicEn(delante, x, y);
      }
      navegaciones += siguiente(esperada, inicio) != esperada;
      esperada = siguiente(esperada, inicio);
      // One more click that was on its way to the window when the click before unloaded it; it
      // arrives once the window in front has taken the same place, and finds the bare widget.
      if (destino == Destino::Descargada && delante->descargada()) {
        QPointer<ventana> dejada = delante;
        QTest::qWait(5);
        QVERIFY(dejada);
        arnes::clicEn(dejada, x, y);
        navegaciones += siguiente(esperada, inicio) != esperada;
        esperada = siguiente(esperada, inicio);
      }
      QTest::qWait(intervalo);
    }

    // Every click made one navigation where the window in front had a button under it.
    QCOMPARE(arnes::pasos().filter(QStringLiteral("Show")).size(), navegaciones);
    QCOMPARE(entorno().abiertas(), QStringList({"fondo", esperada}));
    ventana* final = entorno().abierta(esperada);
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(final));
    // On the screen: the backdrop and that window alone, once the window that it replaced is gone.
    auto visibles = [] {
      QStringList r;
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) r << w->objectName();
      r.sort();
      return r;
    };
    QStringList deseadas{"fondo", esperada};
    deseadas.sort();
    QTRY_COMPARE(visibles(), deseadas);
    if (!conHueco)
      QCOMPARE(numeroPagina(esperada),
               numeroPagina(inicio) + clics > kPaginas ? kPaginas : numeroPagina(inicio) + clics);
    QVERIFY(a.errores.empty());
  }

  // A click on the backdrop while a page is open goes to the page, where that point is the picture:
  // nothing happens and the page stays active. With the backdrop alone, it stays active itself.
  void backdropClickKeepsThePageActive() {
    entorno().despachar([] {
      Show(QStringLiteral("fondo"));
      Show(QStringLiteral("lamu002"));
    });
    ventana* fondo = arnes::abierta("fondo");
    QVERIFY(QTest::qWaitForWindowActive(arnes::abierta("lamu002")));
    entorno().limpiarBitacora();
    fondo->activateWindow();
    arnes::clicEn(fondo, 4000, 3000);
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(arnes::abierta("lamu002")));
    QVERIFY(entorno().bitacora().empty());
    entorno().despachar([] { Unload(QStringLiteral("lamu002")); });
    fondo->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(fondo));
  }
};

QTEST_MAIN(TestVentanasRafaga)
#include "test_ventanas_rafaga.moc"

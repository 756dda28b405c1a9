// The cover and the backdrop: start-up, "Iniciar", "Salir", the close boxes, cursors and boxes.
#include <QtTest>

#include "test_ventanas_arnes.h"

using namespace quim;
using arnes::entorno;

namespace {
// Each logged step becomes "operation window [open windows]", so a test checks not only the order
// of steps but which windows were open just after each one.
QStringList pasosConAbiertas() {
  QStringList r;
  for (const Paso& p : entorno().bitacora())
    r << p.operacion + QLatin1Char(' ') + p.ventana + QStringLiteral(" [") +
             p.abiertas.join(QLatin1Char(' ')) + QLatin1Char(']');
  return r;
}
}  // namespace

class TestPortada : public QObject {
  Q_OBJECT
  arnes::Arnes a;

 private slots:
  void initTestCase() { a.preparar(); }
  // Each test resets the harness and then starts the program again, so it begins from a fresh
  // start-up with the cover on screen.
  void init() {
    a.reiniciar();
    arnes::arrancar();
  }
  void cleanupTestCase() { a.reiniciar(); }

  void startUpShowsOnlyTheMaximisedActiveCover() {
    QCOMPARE(entorno().abiertas(), QStringList{"portada"});
    ventana* v = arnes::abierta("portada");
    QVERIFY(v->isVisible());
    QVERIFY(v->windowState() & Qt::WindowMaximized);
    QVERIFY(QTest::qWaitForWindowActive(v));
    QCOMPARE(v->windowTitle(), QStringLiteral("     Quimerama"));
    QVERIFY(!v->windowIcon().isNull());
    // Counts every visible top-level widget of the application, so any other window left showing,
    // such as the backdrop, fails the test.
    int visibles = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) visibles += w->isVisible();
    QCOMPARE(visibles, 1);
  }

  // The backdrop comes before the cover goes, so the screen never shows the desktop between.
  void iniciarShowsBackdropUnloadsCoverShowsIndex() {
    arnes::clic(arnes::abierta("portada"), "iniciar");
    // The brackets show that the backdrop is already open beside the cover when the cover unloads,
    // and that the index joins the backdrop after that.
    QCOMPARE(pasosConAbiertas(),
             QStringList({"Show fondo [portada fondo]", "Unload portada [fondo]",
                          "Show indice [fondo indice]"}));
    // The cover leaves the screen once the index is on it.
    auto visibles = [] {
      int n = 0;
      for (QWidget* w : QApplication::topLevelWidgets()) n += w->isVisible();
      return n;
    };
    // QTRY_COMPARE keeps processing events and retrying, because the count may reach two only
    // after pending events have run, later than the log shows the unload.
    QTRY_COMPARE(visibles(), 2);
    QVERIFY(arnes::abierta("fondo")->windowState() & Qt::WindowMaximized);
    // The backdrop is a bare maximised window with no child widgets at all.
    QVERIFY(arnes::abierta("fondo")->findChildren<QWidget*>().isEmpty());
    QVERIFY(QTest::qWaitForWindowActive(arnes::abierta("indice")));
  }

  void salirEndsWithoutShowingAnything() {
    arnes::clic(arnes::abierta("portada"), "salir");
    QCOMPARE(arnes::pasos(), QStringList({"Unload portada", "End"}));
    QVERIFY(entorno().terminado());
    QCOMPARE(entorno().codigoSalida(), 0);
  }

  void closeBoxOfTheCoverEnds() {
    arnes::abierta("portada")->close();
    // The close box logs "Cerrar" rather than "Unload" and still ends the program.
    QCOMPARE(arnes::pasos(), QStringList({"Cerrar portada", "End"}));
    QVERIFY(entorno().terminado());
  }

  void closingTheBackdropLeavesTheIndex() {
    arnes::clic(arnes::abierta("portada"), "iniciar");
    entorno().limpiarBitacora();
    arnes::abierta("fondo")->close();
    // Closing the backdrop removes only that window: the index stays open and the program keeps
    // running.
    QCOMPARE(arnes::pasos(), QStringList({"Cerrar fondo"}));
    QCOMPARE(entorno().abiertas(), QStringList{"indice"});
    QVERIFY(!entorno().terminado());
  }

  // Hand over the two clickable labels across their whole boxes, the arrow elsewhere; clicks
  // on the title and on the credit do nothing.
  void cursorsAndDeadClicks_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("mano");
    QTest::addColumn<bool>("haceAlgo");
    // Each row gives a point on the cover, whether the hand cursor should show there, and whether
    // a click there should log any step.
    QTest::newRow("Salir, corner of its box") << 490.0 << 1250.0 << true << true;
    QTest::newRow("Iniciar, transparent edge") << 8880.0 << 730.0 << true << true;
    QTest::newRow("title") << 2500.0 << 2800.0 << false << false;
    QTest::newRow("credit") << 3500.0 << 5300.0 << false << false;
    QTest::newRow("empty window") << 8000.0 << 4000.0 << false << false;
  }
  void cursorsAndDeadClicks() {
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(bool, mano);
    QFETCH(bool, haceAlgo);
    ventana* v = arnes::abierta("portada");
    QWidget* w = arnes::encima(v, x, y);
    // Where no child lies under the point, the window's own cursor is the one shown.
    const QCursor cursor = w ? w->cursor() : v->cursor();
    QCOMPARE(cursor.shape(), mano ? Qt::BitmapCursor : Qt::ArrowCursor);
    if (mano) QCOMPARE(cursor.hotSpot(), QPoint(12, 1));
    arnes::clicEn(v, x, y);
    // Any logged step counts as doing something, so a click on either label must log at least one
    // step, and a dead spot must log none.
    QCOMPARE(!entorno().bitacora().empty(), haceAlgo);
  }

  void labelBoxes() {
    ventana* v = arnes::abierta("portada");
    auto* titulo = static_cast<Label*>(v->control(QStringLiteral("Label1")));
    const QFontMetrics fm(titulo->font());
    QCOMPARE(titulo->font().family(), QStringLiteral("Times New Roman"));
    QVERIFY(titulo->font().bold() && titulo->font().italic());
    // The title's box fits its text: the origin comes from twips 2400 and 2640 through aPixeles,
    // and the size from the metrics of "Quimerama" in the title's own bold italic font.
    QCOMPARE(titulo->geometry(),
             QRect(aPixeles(2400), aPixeles(2640),
                   fm.horizontalAdvance(QStringLiteral("Quimerama")), fm.height()));
    // Both labels share a size of 1572 by 540 twips and a top of 720, converted to pixels; their x
    // positions are not compared.
    for (const char* n : {"salir", "iniciar"}) {
      QWidget* w = v->control(QString::fromUtf8(n));
      QCOMPARE(w->size(), QSize(aPixeles(1572), aPixeles(540)));
      QCOMPARE(w->y(), aPixeles(720));
    }
  }
};

QTEST_MAIN(TestPortada)
#include "test_portada.moc"

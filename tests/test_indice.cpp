// The index: the section entries, the way out, the overlap strip, cursors, boxes and colours.
#include <QtTest>

#include "indice.h"
#include "test_ventanas_arnes.h"

using namespace quim;
using arnes::entorno;

// Each test starts from a reset harness, with the index shown over the backdrop and an empty log.
class TestIndice : public QObject {
  Q_OBJECT
  arnes::Arnes a;

  // The cover, then "Iniciar": the backdrop and the index open.
  void alIndice() {
    arnes::arrancar();
    arnes::clic(arnes::abierta("portada"), "iniciar");
    // Clearing the log leaves only the steps each test causes.
    entorno().limpiarBitacora();
  }

 private slots:
  // The harness is prepared once per run; init resets it before every test.
  void initTestCase() { a.preparar(); }
  void init() {
    a.reiniciar();
    alIndice();
  }
  void cleanupTestCase() { a.reiniciar(); }

  // Each entry unloads the index, leaving the backdrop alone, then opens its first page.
  void sectionOpensItsFirstPage_data() {
    QTest::addColumn<QString>("etiqueta");
    QTest::addColumn<QString>("pagina");
    const char* esperado[][2] = {{"ambiguas", "lamu001"},    {"escondidas", "lamu013"},
                                 {"arribaabajo", "lamu027"}, {"imposibles", "lamu039"},
                                 {"muare", "lamu087"},       {"ambigramas", "lamu090"},
                                 {"triangulo", "lamu104"},   {"imagen", "lamu106"}};
    for (auto& e : esperado) QTest::newRow(e[0]) << e[0] << e[1];
  }
  void sectionOpensItsFirstPage() {
    QFETCH(QString, etiqueta);
    QFETCH(QString, pagina);
    arnes::clic(arnes::abierta("indice"), etiqueta.toUtf8().constData());
    const auto& b = entorno().bitacora();
    // Exactly two steps; the third field of each lists the forms expected open after it.
    QCOMPARE(b.size(), size_t(2));
    QCOMPARE(b[0], (Paso{"Unload", "indice", {"fondo"}}));
    QCOMPARE(b[1], (Paso{"Show", pagina, {"fondo", pagina}}));
  }

  // "Figuras imposibles" (y 3120 to 3492) lies over "Trama en muaré" (from 3480).
  void overlapStripGoesToImposibles() {
    const Disposicion d = indice(entorno().objeto(QStringLiteral("indice")));
    // At x 3700 the row 3486 lies in both boxes, and controlEn has to give it to "imposibles";
    // 3495 is past its bottom at 3492, so it belongs to "muare" alone.
    const int i = controlEn(d, 3700, 3486);
    QCOMPARE(d.controles[size_t(i)].nombre, QStringLiteral("imposibles"));
    QCOMPARE(d.controles[size_t(controlEn(d, 3700, 3495))].nombre, QStringLiteral("muare"));
    ventana* v = arnes::abierta("indice");
    const int fila = aPixeles(3480);  // the pixel row that both boxes hold
    QVERIFY(v->control(QStringLiteral("imposibles"))->geometry().contains(aPixeles(3700), fila));
    QVERIFY(v->control(QStringLiteral("muare"))->geometry().contains(aPixeles(3700), fila));
    // childAt returns the topmost widget, so "imposibles" must be stacked above "muare" for a
    // click on the shared row to reach it.
    QCOMPARE(v->childAt(aPixeles(3700), fila)->objectName(), QStringLiteral("imposibles"));
    arnes::clicEn(v, 3700, 3480);
    QCOMPARE(arnes::pasos(), QStringList({"Unload indice", "Show lamu039"}));
  }

  void terminarYSalir_data() {
    QTest::addColumn<bool>("fondoCerrado");
    QTest::newRow("backdrop open") << false;
    QTest::newRow("backdrop closed by the reader") << true;
  }
  void terminarYSalir() {
    QFETCH(bool, fondoCerrado);
    // Closing the backdrop first and clearing the log shows that the exit logs the same steps
    // either way.
    if (fondoCerrado) {
      arnes::abierta("fondo")->close();
      entorno().limpiarBitacora();
    }
    arnes::clic(arnes::abierta("indice"), "Label3");
    // "Unload fondo" is logged even when the reader had already closed the backdrop.
    QCOMPARE(arnes::pasos(), QStringList({"Unload indice", "Unload fondo", "End"}));
    QVERIFY(entorno().terminado());
    QCOMPARE(entorno().codigoSalida(), 0);
  }

  void closeBoxLeavesTheBackdropAlone() {
    arnes::abierta("indice")->close();
    // The close box logs a single step for the index and leaves the backdrop open.
    QCOMPARE(arnes::pasos(), QStringList({"Cerrar indice"}));
    QCOMPARE(entorno().abiertas(), QStringList{"fondo"});
    QVERIFY(!entorno().terminado());
    arnes::abierta("fondo")->close();
    // Closing the last open window ends the program.
    QVERIFY(entorno().terminado());
  }

  void shownAgainIsBuiltAnew() {
    ventana* antes = arnes::abierta("indice");
    // A dynamic property marks this widget; a rebuilt index won't carry it.
    antes->setProperty("marca", true);
    const QImage primera = antes->grab().toImage();
    arnes::clic(antes, "ambiguas");
    arnes::clic(arnes::abierta("lamu001"), "Command1");
    arnes::vaciarBorrados();
    ventana* otra = arnes::abierta("indice");
    QVERIFY(otra);
    QVERIFY(!otra->property("marca").isValid());
    // Though built anew, the index draws the same pixels as the first time.
    QCOMPARE(otra->grab().toImage(), primera);
  }

  void cursors_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("mano");
    // Every section entry, and the way out, show the hand as a bitmap cursor; Label1 keeps the
    // arrow.
    for (const seccion& s : secciones()) QTest::newRow(s.etiqueta) << s.etiqueta << true;
    QTest::newRow("Label3") << "Label3" << true;
    QTest::newRow("Label1") << "Label1" << false;
  }
  void cursors() {
    QFETCH(QString, control);
    QFETCH(bool, mano);
    QWidget* w = arnes::abierta("indice")->control(control);
    QCOMPARE(w->cursor().shape(), mano ? Qt::BitmapCursor : Qt::ArrowCursor);
    QCOMPARE(arnes::abierta("indice")->cursor().shape(), Qt::ArrowCursor);
  }

  // AutoSize boxes take the size of their text; "Figuras imposibles" keeps its stored box.
  void boxesFollowTheirText() {
    ventana* v = arnes::abierta("indice");
    for (const Control& c : v->disposicion().controles) {
      QWidget* w = v->control(c.nombre);
      QCOMPARE(w->pos(), QPoint(aPixeles(c.Left), aPixeles(c.Top)));
      const QFontMetrics fm(w->font());
      // An AutoSize box is as wide as its caption's advance and as tall as the font's line height;
      // any other keeps its stored size converted with aPixeles.
      const QSize esperado = c.AutoSize ? QSize(fm.horizontalAdvance(c.Caption), fm.height())
                                        : QSize(aPixeles(c.Width), aPixeles(c.Height));
      QVERIFY2(w->size() == esperado, qPrintable(c.nombre));
      QCOMPARE(w->font().pointSizeF(), c.Font->puntos);
    }
    // The stored box of "imposibles" is 2220 by 372 layout units.
    QCOMPARE(v->control(QStringLiteral("imposibles"))->size(),
             QSize(aPixeles(2220), aPixeles(372)));
  }

  // Under a scheme whose Base is not white, "Arriba, abajo" still shows its white box while the
  // transparent labels let the window's colour through.
  void arribaAbajoIsTheOnlyOpaqueLabel() {
    const QPalette antes = QApplication::palette();
    QPalette p = antes;
    p.setColor(QPalette::Base, QColor(200, 220, 240));
    QApplication::setPalette(p);
    // Resetting and reopening builds the index under the changed palette.
    a.reiniciar();
    alIndice();
    ventana* v = arnes::abierta("indice");
    const QImage img = v->grab().toImage();
    // The palette is restored straight after the grab, before any comparison can end the test, so
    // later tests see the original scheme.
    QApplication::setPalette(antes);
    // The pixel column just right of each box's left edge and the row at its bottom lie beside
    // the glyphs.
    auto fondoDe = [&](const char* nombre) {
      const QRect r = v->control(QString::fromUtf8(nombre))->geometry();
      // The bottom-left pixel of a box lies beside the glyphs, so it shows the box's own
      // background.
      return img.pixelColor(r.left(), r.bottom());
    };
    QCOMPARE(fondoDe("arribaabajo"), QColor(255, 255, 255));
    for (const char* n : {"ambiguas", "escondidas", "muare", "imagen", "Label3"})
      QCOMPARE(fondoDe(n), QColor(200, 220, 240));
    int rojos = 0;
    const QRect r = v->control(QStringLiteral("arribaabajo"))->geometry();
    for (int x = r.left(); x <= r.right(); ++x)
      for (int y = r.top(); y <= r.bottom(); ++y) {
        const QColor c = img.pixelColor(x, y);
        rojos += c.red() > 200 && c.green() < 80 && c.blue() < 80;
      }
    // More than 20 strongly red pixels show that the label's text is still drawn over its white
    // box.
    QVERIFY(rojos > 20);
  }
};

QTEST_MAIN(TestIndice)
#include "test_indice.moc"

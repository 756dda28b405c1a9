// The flights of page 6, driven by ticks that the test delivers: 60 steps and a 61st tick that
// stops, restarts mid-flight and after the stop, both flights at once, leaving the page, the
// extra controls, and the strip a moving box uncovers.
#include <QtTest>

#include "indice.h"
#include "test_ventanas_arnes.h"
#include "vuelos.h"

using namespace quim;
using arnes::entorno;

namespace {

struct Vuelo {
  const char* boton;
  const char* caja;
  const char* tiempo;
  float inicio, paso;
};
const Vuelo kDer{"derecha", "figurader", "tiempoder", 240, 100};
const Vuelo kIz{"izquierda", "figuraiz", "tiempoiz", 6240, -100};

ventana* p6() {
  return arnes::abierta("lamu006");
}
float left(const Vuelo& v) {
  return p6()->Left(QString::fromUtf8(v.caja));
}
Temporizador* timer(const Vuelo& v) {
  return p6()->temporizador(QString::fromUtf8(v.tiempo));
}
void tic(const Vuelo& v) {
  timer(v)->disparar();
}
void tics(const Vuelo& v, int n) {
  for (int i = 0; i < n; ++i) tic(v);
}
const Vuelos& contadores() {
  return *std::any_cast<Vuelos>(&entorno().objeto(QStringLiteral("lamu006")).estado);
}

void abrir() {
  entorno().despachar([] {
    Show(QStringLiteral("fondo"));
    Show(QStringLiteral("lamu006"));
  });
  entorno().limpiarBitacora();
}

}  // namespace

Q_DECLARE_METATYPE(const Vuelo*)

class TestVuelos : public QObject {
  Q_OBJECT
  arnes::Arnes a;

  void ambos() {
    QTest::addColumn<const Vuelo*>("vuelo");
    QTest::newRow("rightward") << &kDer;
    QTest::newRow("leftward") << &kIz;
  }

 private slots:
  void initTestCase() { a.preparar(); }
  void init() {
    a.reiniciar();
    abrir();
  }
  void cleanupTestCase() { a.reiniciar(); }

  void firstClickThenSixtyStepsAndAStop_data() { ambos(); }
  void firstClickThenSixtyStepsAndAStop() {
    QFETCH(const Vuelo*, vuelo);
    const Vuelo& v = *vuelo;
    QVERIFY(!timer(v)->Enabled());
    QCOMPARE(timer(v)->Interval(), 100);
    tic(v);  // an idle timer does not tick
    QCOMPARE(left(v), v.inicio);
    arnes::clic(p6(), v.boton);
    QCOMPARE(left(v), v.inicio);  // the box stands at its start until the first tick
    QVERIFY(timer(v)->Enabled());
    for (int k = 1; k <= 60; ++k) {
      tic(v);
      QCOMPARE(left(v), v.inicio + v.paso * float(k));
      QVERIFY(timer(v)->Enabled());
    }
    const QPoint fin = p6()->control(QString::fromUtf8(v.caja))->pos();
    QCOMPARE(fin.x(), aPixeles(v.inicio + 60 * v.paso));
    tic(v);  // the 61st moves nothing and switches the timer off
    QCOMPARE(left(v), v.inicio + 60 * v.paso);
    QVERIFY(!timer(v)->Enabled());
    QCOMPARE(v.caja == kDer.caja ? contadores().pasosder : contadores().pasosiz, int16_t(61));
    tics(v, 5);
    QCOMPARE(left(v), v.inicio + 60 * v.paso);
    QVERIFY(entorno().bitacora().empty());  // no window was shown or unloaded
  }

  void clickMidFlightAndAfterTheStopStartsAgain_data() { ambos(); }
  void clickMidFlightAndAfterTheStopStartsAgain() {
    QFETCH(const Vuelo*, vuelo);
    const Vuelo& v = *vuelo;
    for (int antes : {25, 61}) {
      arnes::clic(p6(), v.boton);
      tics(v, antes);
      arnes::clic(p6(), v.boton);
      QCOMPARE(left(v), v.inicio);
      QVERIFY(timer(v)->Enabled());
      tics(v, 60);
      QCOMPARE(left(v), v.inicio + 60 * v.paso);
      QVERIFY(timer(v)->Enabled());
      tic(v);
      QVERIFY(!timer(v)->Enabled());
    }
  }

  // Both at once, interleaved: each box moves only on its own ticks; where they meet the upper
  // box lies on top.
  void bothFlightsTogether() {
    arnes::clic(p6(), "derecha");
    arnes::clic(p6(), "izquierda");
    bool cruce = false;
    for (int k = 1; k <= 61; ++k) {
      tic(kDer);
      if (k <= 60) QCOMPARE(left(kIz), kIz.inicio + kIz.paso * float(k - 1));
      tic(kIz);
      const float der = left(kDer), iz = left(kIz);
      if (std::abs(der - iz) < 3000) {  // the boxes overlap in the band from 4200 to 4280
        const double x = std::max(der, iz) + 10;
        QCOMPARE(arnes::encima(p6(), x, 4240)->objectName(), QStringLiteral("figuraiz"));
        QCOMPARE(arnes::encima(p6(), x, 4300)->objectName(), QStringLiteral("figurader"));
        cruce = true;
      }
    }
    QVERIFY(cruce);
    QCOMPARE(left(kDer), 6240.0f);
    QCOMPARE(left(kIz), 240.0f);
    QVERIFY(!timer(kDer)->Enabled() && !timer(kIz)->Enabled());
  }

  // Leaving mid-flight and coming back: the stored layout again, no step until a click.
  void leavingMidFlightAndComingBack_data() {
    QTest::addColumn<QString>("salida");
    QTest::newRow("Índice") << "Command1";
    QTest::newRow("<<") << "Command2";
    QTest::newRow(">>") << "Command3";
    QTest::newRow("close box") << "";
  }
  void leavingMidFlightAndComingBack() {
    QFETCH(QString, salida);
    arnes::clic(p6(), "derecha");
    arnes::clic(p6(), "izquierda");
    tics(kDer, 20);
    tics(kIz, 7);
    if (salida.isEmpty())
      p6()->close();
    else
      arnes::clic(p6(), salida.toUtf8().constData());
    QVERIFY(!p6());
    arnes::vaciarBorrados();
    entorno().despachar([] {
      for (const QString& w : entorno().abiertas())
        if (w != QLatin1String("fondo")) Unload(w);
      Show(QStringLiteral("lamu006"));
    });
    QCOMPARE(left(kDer), 240.0f);
    QCOMPARE(left(kIz), 6240.0f);
    QVERIFY(!timer(kDer)->Enabled() && !timer(kIz)->Enabled());
    QCOMPARE(contadores().pasosder, int16_t(20));  // kept by the window object, unseen
    tics(kDer, 3);
    QCOMPARE(left(kDer), 240.0f);
  }

  // The controls beyond the standard page: stacking, tab order, looks, cursors, dead buttons.
  void extraControls() {
    ventana* v = p6();
    QStringList pila;
    for (const Control& c : v->disposicion().controles)
      if (c.clase != Clase::Timer && c.clase != Clase::Label) pila << c.nombre;
    QCOMPARE(pila,
             QStringList({"Command6", "Command5", "Command4", "figuraiz", "izquierda", "derecha",
                          "figurader", "Command3", "Command2", "Command1", "Picture1"}));
    QCOMPARE(QStringList(v->disposicion().ordenTab.begin(), v->disposicion().ordenTab.end()),
             QStringList({"Picture1", "Command1", "Command2", "Command3", "figurader", "derecha",
                          "izquierda", "figuraiz", "Command4", "Command5", "Command6"}));
    struct Esperado {
      const char* nombre;
      bool mano, elevado;
      QRect twips;
    };
    const Esperado tabla[] = {
        {"izquierda", false, true, {360, 1800, 3252, 372}},
        {"derecha", false, true, {3840, 1800, 3252, 372}},
        {"Command4", true, true, {6720, 8280, 855, 372}},
        {"Command5", true, true, {7560, 8280, 615, 372}},
        {"Command6", true, true, {8160, 8280, 615, 372}},
        {"figuraiz", false, false, {6240, 2280, 3000, 2000}},
        {"figurader", false, false, {240, 4200, 3000, 2000}},
    };
    for (const Esperado& e : tabla) {
      QWidget* w = v->control(QString::fromUtf8(e.nombre));
      QVERIFY2(w, e.nombre);
      QCOMPARE(w->geometry(),
               rectPixeles(e.twips.x(), e.twips.y(), e.twips.width(), e.twips.height()));
      QCOMPARE(w->cursor().shape(), e.mano ? Qt::BitmapCursor : Qt::ArrowCursor);
      if (auto* b = dynamic_cast<CommandButton*>(w)) {
        QCOMPARE(b->plano(), !e.elevado);
        QVERIFY(b->font().bold());  // the page window's font
      }
    }
    for (const char* n : {"Command4", "Command5", "Command6"}) arnes::clic(v, n);
    QVERIFY(entorno().bitacora().empty());
    QCOMPARE(left(kDer), 240.0f);
    QCOMPARE(left(kIz), 6240.0f);
  }

  // The area that a box has left shows exactly what lies beneath it (the slide where Picture1
  // is, the bare window left of it), and the box shows the same pixels at its new place.
  void uncoveredAreaMatchesWhatLiesBeneath_data() {
    QTest::addColumn<const Vuelo*>("vuelo");
    QTest::addColumn<int>("pasos");
    QTest::addColumn<bool>("relanzar");
    QTest::addColumn<QRect>("dejado");  // twips
    QTest::newRow("one step off the bare window")
        << &kDer << 1 << false << QRect(240, 4200, 100, 2000);
    QTest::newRow("one step off the slide") << &kIz << 1 << false << QRect(9140, 2280, 100, 2000);
    QTest::newRow("back from the end, off the lower-right run")
        << &kDer << 60 << true << QRect(6240, 4200, 3000, 2000);
  }
  void uncoveredAreaMatchesWhatLiesBeneath() {
    QFETCH(const Vuelo*, vuelo);
    QFETCH(int, pasos);
    QFETCH(bool, relanzar);
    QFETCH(QRect, dejado);
    ventana* v = p6();
    auto* caja = static_cast<PictureBox*>(v->control(QString::fromUtf8(vuelo->caja)));
    caja->hide();
    const QImage debajo = v->grab().toImage();
    caja->show();
    const QImage propia = caja->grab().toImage();
    arnes::clic(v, vuelo->boton);
    tics(*vuelo, pasos);
    if (relanzar) arnes::clic(v, vuelo->boton);
    const QImage despues = v->grab().toImage();
    QRect r(QPoint(aPixeles(dejado.left()), aPixeles(dejado.top())),
            QPoint(aPixeles(dejado.left() + dejado.width()) - 1,
                   aPixeles(dejado.top() + dejado.height()) - 1));
    QVERIFY(!r.intersects(caja->geometry()));
    r = r.intersected(despues.rect());
    QVERIFY(!r.isEmpty());
    QCOMPARE(despues.copy(r), debajo.copy(r));
    if (relanzar && arnes::hayLaminasReales()) {  // the slide's lower-right run lies there: the
                                                  // check sees real drawing
      const QImage zona = debajo.copy(r);
      bool dibujo = false;
      for (int y = 0; y < zona.height() && !dibujo; ++y)
        for (int x = 0; x < zona.width() && !dibujo; ++x)
          dibujo = zona.pixel(x, y) != zona.pixel(0, 0);
      QVERIFY(dibujo);
    }
    QCOMPARE(caja->grab().toImage(), propia);
  }
};

QTEST_MAIN(TestVuelos)
#include "test_vuelos.moc"

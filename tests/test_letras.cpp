// Letters that turn, for the ambigrams: a letter turned half round turns about the middle of
// its x-height, so the word keeps its baseline; strokes that cross fill as one area.
#include <QtTest>

#include "letras.h"

using namespace quim::libro;

class PruebaLetras : public QObject {
  Q_OBJECT

 private slots:
  void lTurnedHangsBelowTheBaseline_data() {
    QTest::addColumn<bool>("deFuente");
    QTest::newRow("l of a font") << true;
    QTest::newRow("l of a word in a font, second letter") << false;
  }

  // An l in "ll" whose second letter is turned: that l's top comes to the x-height line and
  // its foot hangs below the baseline by the ascender's height over the x-height's middle, less
  // that middle's height; the first l is where it was.
  void lTurnedHangsBelowTheBaseline() {
    QFETCH(bool, deFuente);
    QFont f("DejaVu Sans");
    f.setPixelSize(100);
    const double xh = alturaXDe(f);
    const Glifo l = glifoDeFuente('l', f);
    const double alto = -l.forma.boundingRect().top();  // the ascender, from the baseline
    QVERIFY(alto > xh * 1.2);
    QVERIFY(qAbs(l.forma.boundingRect().bottom()) < 0.5);  // it stands on the baseline
    QRectF girada;
    if (deFuente) {
      girada = girarSobreAlturaX(l.forma, l.avance, xh).boundingRect();
    } else {
      const QPainterPath ll = componer({{l}, {l, true}}, xh, 10);
      const QRectF todo = ll.boundingRect();
      QCOMPARE(todo.top(), -alto);  // the first l keeps its place
      QPainterPath derecha;         // the second letter's side
      derecha.addRect(QRectF(l.avance + 5, -500, 1000, 1000));
      girada = ll.intersected(derecha).boundingRect();
    }
    QVERIFY2(qAbs(girada.top() + xh) < 0.5, qPrintable(QString::number(girada.top())));
    const double bajo = (alto - xh / 2) - xh / 2;
    QVERIFY2(qAbs(girada.bottom() - bajo) < 0.5, qPrintable(QString::number(girada.bottom())));
  }

  void lettersOfTheAlphabetKeepTheirPlace_data() {
    QTest::addColumn<char>("letra");
    QTest::addColumn<bool>("igualGirada");
    QTest::newRow("l: as tall below the middle as above") << 'l' << true;
    QTest::newRow("t: a cross") << 't' << true;
    QTest::newRow("o") << 'o' << true;
    QTest::newRow("s") << 's' << true;
    QTest::newRow("n: turned, a u on the same line") << 'n' << false;
    QTest::newRow("e: turned, an a on the same line") << 'e' << false;
  }

  // Turned, a letter of the ambigram alphabet takes the same ink box; those that turn into
  // themselves cover the same pixels.
  void lettersOfTheAlphabetKeepTheirPlace() {
    QFETCH(char, letra);
    QFETCH(bool, igualGirada);
    const double xh = 80;
    const Glifo g = letraDeTrazo(letra, xh);
    const QPainterPath girada = girarSobreAlturaX(g.forma, g.avance, xh);
    const QRectF a = g.forma.boundingRect(), b = girada.boundingRect();
    QVERIFY(qAbs(a.top() - b.top()) < 1 && qAbs(a.bottom() - b.bottom()) < 1);
    QVERIFY(qAbs(a.left() - b.left()) < 1 && qAbs(a.right() - b.right()) < 1);
    const double resto = (g.forma - girada).boundingRect().width();
    if (igualGirada)
      QVERIFY2(resto < 3, qPrintable(QString::number(resto)));
    else
      QVERIFY(resto > xh / 4);
  }

  void mirrorLettersAreTheirOwnMirrorImage_data() {
    QTest::addColumn<char>("letra");
    QTest::newRow("a: a ring under an arch") << 'a';
    QTest::newRow("m: the arch of an n") << 'm';
    QTest::newRow("i") << 'i';
    QTest::newRow("|: the l on the baseline") << '|';
  }

  // Mirrored about its own middle, a letter of a mirror word covers the same pixels.
  void mirrorLettersAreTheirOwnMirrorImage() {
    QFETCH(char, letra);
    const Glifo g = letraDeTrazo(letra, 80);
    const QPainterPath espejo = QTransform(-1, 0, 0, 1, g.avance, 0).map(g.forma);
    const double resto = (g.forma - espejo).boundingRect().width();
    QVERIFY2(resto < 3, qPrintable(QString::number(resto)));
  }

  // The a has a closed upper counter over its bowl (what tells it from an o), the bowl the
  // larger; the l of a mirror word rises well clear of the i's dot.
  void mirrorLettersReadAsTheirLetters() {
    const double xh = 80;
    const Glifo a = letraDeTrazo('a', xh);
    const double medio = a.avance / 2;
    auto hueco = [&](double y) { return !a.forma.contains(QPointF(medio, y)); };
    QVERIFY(hueco(-0.34 * xh) && hueco(-0.85 * xh));  // the bowl's and the arch's counters
    QVERIFY(!hueco(-0.68 * xh));                      // the bowl's top between them
    const double punto = letraDeTrazo('i', xh).forma.boundingRect().top();
    const double l = letraDeTrazo('|', xh).forma.boundingRect().top();
    QVERIFY2(punto - l > 0.3 * xh, qPrintable(QString::number((punto - l) / xh)));
  }

  // Where strokes cross or a foot meets a bowl, the shape is filled: no white hole.
  void strokesThatOverlapFillAsOne() {
    QPainterPath lineas;
    lineas.addEllipse(QPointF(0, 0), 40, 40);
    lineas.moveTo(60, 40);
    lineas.lineTo(-60, 40);  // across the ring's lowest point, the other way round
    const QPainterPath p = trazar(lineas, 12);
    for (double x : {-3.0, 0.0, 3.0})
      for (double y : {36.0, 40.0, 44.0}) QVERIFY(p.contains(QPointF(x, y)));
    QVERIFY(!p.contains(QPointF(0, 0)));  // the ring's inside stays open
    // The i's dot is solid.
    const Glifo i = letraDeTrazo('i', 80);
    QVERIFY(i.forma.contains(QPointF(i.avance / 2, -1.42 * 80)));
  }
};

QTEST_MAIN(PruebaLetras)
#include "test_letras.moc"

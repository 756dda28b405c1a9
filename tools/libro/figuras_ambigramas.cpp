// Figures of the sixth section: words that read the same turned round, in a mirror or in the
// water. The lettering is painted by code; each word is drawn as the shape it is, so that the
// symmetry the page speaks of is really there.
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include "casa.h"
#include "enmarcar.h"
#include "figuras.h"
#include "geometria.h"
#include "letras.h"
#include "pintura.h"

namespace quim::libro {

namespace {

// "oso" in letters that read the same turned round, and a bear cub sitting under them.
QImage oso() {
  QImage img = lienzoTransparente(360, 300);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing, false);
  q.setPen(Qt::NoPen);
  const QColor tinta(30, 30, 120);
  auto o = [&](double cx) {
    QPainterPath p;
    p.addEllipse(QPointF(cx, 60), 44, 44);
    p.addEllipse(QPointF(cx, 60), 24, 26);
    q.setBrush(tinta);
    q.drawPath(p);
  };
  o(70);
  o(290);
  // The upper bowl of the s from its open end round over the top to the middle; the lower bowl
  // is the same stroke turned half round about the letter's centre.
  QPainterPath s;
  s.setFillRule(Qt::WindingFill);
  const QPointF c(180, 60);
  for (int lado : {-1, 1}) {
    const QPointF m = c + QPointF(0, lado * 21);
    const QRectF caja(m.x() - 34, m.y() - 21, 68, 42);
    QPainterPath arco;
    const double inicio = lado < 0 ? 30 : 210;
    arco.arcMoveTo(caja, inicio);
    arco.arcTo(caja, inicio, 240);
    QPainterPathStroker st;
    st.setWidth(18);
    st.setCapStyle(Qt::FlatCap);
    s.addPath(st.createStroke(arco));
  }
  q.drawPath(s);
  // The cub, clear of the letters: body, head, ears, muzzle, eyes.
  const QColor pardo(150, 90, 40), claro(210, 160, 100), negro(20, 20, 20);
  q.setBrush(pardo);
  q.drawEllipse(QPointF(180, 246), 64, 52);
  q.drawEllipse(QPointF(180, 178), 42, 36);
  q.drawEllipse(QPointF(147, 148), 14, 14);
  q.drawEllipse(QPointF(213, 148), 14, 14);
  q.setBrush(claro);
  q.drawEllipse(QPointF(180, 192), 18, 13);
  q.drawEllipse(QPointF(180, 254), 34, 32);
  q.setBrush(negro);
  q.drawEllipse(QPointF(165, 171), 5, 5);
  q.drawEllipse(QPointF(195, 171), 5, 5);
  q.drawEllipse(QPointF(180, 187), 7, 5);
  return img;
}

void pagina90(Diapositiva& d) {
  d.mascara(oso(), C(2200, 1880, 1300, 1160), 8);
  // A dashed arrow over the top, from left to right: the half turn.
  d.pluma(plumaNula);
  d.pincel({BS_SOLID, colores::azulPizarra});
  const double cx = 2850, cy = 2450, r = 860, g = 64;
  const int guiones = 17;
  const double a0 = kPi * 1.05, a1 = kPi * 1.9, paso = (a1 - a0) / guiones;
  for (int i = 0; i < guiones; ++i) {
    const double b0 = a0 + i * paso, b1 = b0 + paso * 0.6;
    std::vector<Punto> v = arco(cx, cy, r + g / 2, (r + g / 2) * 0.937, b0, b1, 4);
    const std::vector<Punto> dentro = arco(cx, cy, r - g / 2, (r - g / 2) * 0.937, b1, b0, 4);
    v.insert(v.end(), dentro.begin(), dentro.end());
    d.poligono(v, true);
  }
  // The head starts where the last dash ends.
  const double b = a0 + (guiones - 0.4) * paso, t = b + 0.2;
  auto en = [&](double rr, double a) {
    return redondo(cx + rr * std::cos(a), cy + 0.937 * rr * std::sin(a));
  };
  d.poligono({en(r + 2.2 * g, b), en(r, t), en(r - 2.2 * g, b)});
}

// Page 91: the ambigram maker's alphabet, in five blocks of headings and rows of letters. Under
// each row, in a paler ink, its letters as the block's heading says they become: turned half
// round about the middle of their height, seen in a mirror, or seen in the water.
enum class Cambio { Girar, Espejo, Agua };

// A letter of the rows' face as a shape in page units, its baseline at y = 0, transformed.
std::vector<std::vector<Punto>> gemela(char c, Cambio cambio, double centroX, double base) {
  QFont f("Liberation Serif");
  f.setBold(true);
  f.setPixelSize(144);  // 18 points
  QPainterPath p;
  p.addText(0, 0, f, QString(QChar(c)));
  // Capitals and digits turn about half their height, small letters about half the x-height.
  const QFontMetricsF m(f);
  const bool minuscula = c >= 'a' && c <= 'z';
  const double medio = -(minuscula ? m.xHeight() : m.capHeight()) / 2;
  const double cx = p.boundingRect().center().x();
  QTransform t;
  switch (cambio) {
    case Cambio::Girar:
      t = QTransform(-1, 0, 0, -1, 2 * cx, 2 * medio);
      break;
    case Cambio::Espejo:
      t = QTransform(-1, 0, 0, 1, 2 * cx, 0);
      break;
    case Cambio::Agua:
      t = QTransform(1, 0, 0, -1, 0, 2 * medio);
      break;
  }
  t *= QTransform::fromTranslate(centroX - cx, base);
  std::vector<std::vector<Punto>> v;
  for (const QPolygonF& pol : t.map(p).toSubpathPolygons()) {
    std::vector<Punto> w;
    for (const QPointF& q : pol) w.push_back(redondo(q.x(), q.y()));
    v.push_back(std::move(w));
  }
  return v;
}

void alfabeto91(Diapositiva& d) {
  const Letra titulo = letras::explicacionNegrita, fila{Cara::TimesNewRoman, 18, true, false};
  struct Bloque {
    int x, y;
    const char* titulo;
    std::vector<const char*> filas;
    Cambio cambio;
    const char* como;  // a tag beside the first row of twins
  };
  const Bloque bloques[5] = {
      {300,
       1500,
       "Giran sin cambiar",
       {"H  I  N  O  S  X  Z", "o  s  x  z"},
       Cambio::Girar,
       "giradas"},
      {300,
       2760,
       "Se cambian al girar",
       {"b-q   d-p   n-u   6-9", "a-e   h-y   m-w"},
       Cambio::Girar,
       "giradas"},
      {3100,
       1500,
       "Iguales en el espejo",
       {"A  H  I  M  O  T  U  V  W  X  Y"},
       Cambio::Espejo,
       "en el espejo"},
      {3100, 2380, "Se cambian en el espejo", {"b-d   p-q"}, Cambio::Espejo, "en el espejo"},
      {3100,
       3200,
       "Iguales en el agua",
       {"B  C  D  E  H  I  K  O  X"},
       Cambio::Agua,
       "en el agua"}};
  const Color palido{150, 150, 215};
  for (const Bloque& b : bloques) {
    const int fin = d.texto(P(b.x, b.y), b.titulo, titulo, colores::negro);
    d.subrayado(static_cast<int16_t>(b.x), static_cast<int16_t>(fin),
                static_cast<int16_t>(b.y + 24), colores::negro);
    int y = b.y + 240;
    bool primera = true;
    for (const char* f : b.filas) {
      const int x0 = b.x + 80;
      const int x = d.texto(P(x0, y), f, fila, colores::azulPizarra);
      if (std::string(f) == "a-e   h-y   m-w")
        d.texto(P(x + 160, y), "con ayuda del dibujante", letras::etiqueta, colores::negro);
      // The twins, each under its letter.
      d.pluma({PS_SOLID, 1, palido});  // a thin edge keeps the hairlines at page size
      d.pincel({BS_SOLID, palido});
      const std::string s = f;
      for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == ' ' || s[i] == '-') continue;
        const int a = d.ancho(s.substr(0, i), fila), w = d.ancho(s.substr(i, 1), fila);
        d.polipoligono(gemela(s[i], b.cambio, x0 + a + w / 2.0, y + 200));
      }
      // The tag beside the first row of twins, or under it where the row is long.
      const bool cabe = x + 120 + d.ancho(b.como, letras::etiqueta) < 5500;
      if (primera)
        d.texto(cabe ? P(x + 120, y + 200) : P(x0, y + 360), b.como, letras::etiqueta, palido);
      primera = false;
      y += 420;
    }
  }
}

// A letter tile, the letter centred on it, so that the tile turned half round shows it again.
QImage ficha(QChar letra) {
  QImage img = lienzo(120, 120);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  q.setPen(QPen(QColor(150, 120, 70), 4));
  q.setBrush(QColor(245, 230, 190));
  q.drawRoundedRect(QRectF(6, 6, 108, 108), 14, 14);
  q.setPen(Qt::NoPen);
  q.setBrush(QColor(60, 40, 20));
  q.drawPath(rotulo(QString(letra), letraDePintor(76), QPointF(60, 60)));
  return img;
}

// A die showing `puntos`: every face of a die reads the same turned half round.
QImage dado(int puntos) {
  QImage img = lienzo(120, 120);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  q.setPen(QPen(QColor(120, 120, 120), 4));
  q.setBrush(Qt::white);
  q.drawRoundedRect(QRectF(6, 6, 108, 108), 20, 20);
  q.setPen(Qt::NoPen);
  q.setBrush(QColor(30, 30, 30));
  const bool centro = puntos % 2 == 1, esquinas = puntos >= 2, otras = puntos >= 4,
             lados = puntos == 6;
  auto punto = [&](double x, double y) { q.drawEllipse(QPointF(x, y), 10, 10); };
  if (centro) punto(60, 60);
  if (esquinas) punto(32, 88), punto(88, 32);
  if (otras) punto(32, 32), punto(88, 88);
  if (lados) punto(32, 60), punto(88, 60);
  return img;
}

// Page 92: the sea, and SOS, NON and a lifebuoy over it, each drawn twice in place; under it,
// letter tiles and dice that a half turn leaves as they were.
void sos92(Diapositiva& d) {
  QImage mar = lienzo(590, 228);  // the shape of its box on the screen
  {
    QPainter q(&mar);
    QLinearGradient g(0, 0, 0, 228);
    g.setColorAt(0, QColor(170, 210, 240));
    g.setColorAt(0.45, QColor(200, 225, 245));
    g.setColorAt(0.46, QColor(40, 110, 170));
    g.setColorAt(1, QColor(20, 60, 120));
    q.fillRect(mar.rect(), g);
    q.setPen(QPen(QColor(230, 240, 255), 2));
    for (int i = 0; i < 14; ++i)
      q.drawLine(20 + (i * 157) % 550, 120 + (i * 53) % 100, 50 + (i * 157) % 550,
                 120 + (i * 53) % 100);
  }
  enmarcar(mar);
  d.mapaDeBits(mar, C(300, 1600, 5100, 2100), 24);
  const int lado = 360, ancho = static_cast<int>(std::lround(lado / kPasoY));
  int x = 1450;
  for (QChar c : {u'H', u'I', u'X', u'Z'}) {
    d.mapaDeBits(ficha(c), C(x, 3800, ancho, lado), 24);
    x += ancho + 90;
  }
  x += 200;
  for (int n : {5, 2}) {
    d.mapaDeBits(dado(n), C(x, 3800, ancho, lado), 24);
    x += ancho + 90;
  }
  auto palabra = [&](const char* t, Caja c) {
    QImage img = lienzoTransparente(300, 120);
    QPainter q(&img);
    q.setPen(Qt::NoPen);
    q.setBrush(QColor(250, 250, 250));
    q.drawPath(rotulo(t, letraDePintor(96), QPointF(150, 60)));
    q.setBrush(QColor(200, 30, 30));
    q.drawPath(rotulo(t, letraDePintor(90), QPointF(150, 60)));
    q.end();
    d.mascara(img, c, 8);
    d.mascara(img, c, 8);
  };
  palabra("SOS", C(600, 1900, 1700, 700));
  palabra("NON", C(3100, 1900, 1700, 700));
  QImage aro = lienzoTransparente(200, 200);
  {
    QPainter q(&aro);
    q.setRenderHint(QPainter::Antialiasing, false);
    QPainterPath p;
    p.addEllipse(QPointF(100, 100), 90, 90);
    p.addEllipse(QPointF(100, 100), 50, 50);
    q.setPen(Qt::NoPen);
    q.setBrush(QColor(240, 240, 240));
    q.drawPath(p);
    q.setBrush(QColor(220, 40, 30));
    for (int k = 0; k < 4; ++k) q.drawPie(QRectF(10, 10, 180, 180), k * 90 * 16 + 20 * 16, 50 * 16);
    q.setBrush(Qt::transparent);
    q.setCompositionMode(QPainter::CompositionMode_Clear);
    q.drawEllipse(QPointF(100, 100), 50, 50);
  }
  d.mascara(aro, C(2560, 2900, 700, 760), 8);
  d.mascara(aro, C(2560, 2900, 700, 760), 8);
}

// Page 94: a calculator whose display shows 505, in 16 colours and 86 x 83 pixels.
void calculadora94(Diapositiva& d) {
  QImage img = lienzo(86, 83);
  QPainter q(&img);
  q.setPen(Qt::NoPen);
  q.setBrush(QColor(64, 64, 64));
  q.drawRect(4, 2, 78, 79);
  q.setBrush(QColor(160, 200, 140));
  q.drawRect(9, 6, 68, 22);
  // Seven-segment digits: 5, 0, 5.
  const QColor seg(20, 40, 20);
  auto digito = [&](int x, const char* on) {  // segments a b c d e f g
    const QRect s[7] = {{x + 2, 9, 12, 2},  {x + 13, 10, 2, 7}, {x + 13, 18, 2, 7},
                        {x + 2, 24, 12, 2}, {x + 1, 18, 2, 7},  {x + 1, 10, 2, 7},
                        {x + 2, 16, 12, 2}};
    for (int i = 0; i < 7; ++i)
      if (on[i] == '1') q.fillRect(s[i], seg);
  };
  digito(20, "1011011");
  digito(36, "1111110");
  digito(52, "1011011");
  const QColor teclas[3] = {QColor(200, 200, 200), QColor(230, 120, 40), QColor(128, 128, 128)};
  for (int f = 0; f < 4; ++f)
    for (int c = 0; c < 4; ++c) {
      q.setBrush(teclas[c == 3 ? 1 : (f == 0 ? 2 : 0)]);
      q.drawRect(10 + c * 17, 33 + f * 12, 14, 9);
    }
  q.end();
  d.mapaDeBits(img, C(1900, 1600, 1776, 1716), 4);
}

// A word lettered in capitals that are their own mirror images, with the mirror's axis dashed.
QImage espejo(const QString& t, int w, int h, int px) {
  QImage img = lienzoTransparente(w, h);
  QPainter q(&img);
  q.setPen(Qt::NoPen);
  q.setBrush(QColor(30, 90, 170));
  const QPainterPath p = rotulo(t, letraDePintor(px), QPointF(w / 2.0, h / 2.0));
  q.drawPath(p);
  q.drawPath(QTransform(-1, 0, 0, 1, w, 0).map(p));  // exactly symmetric about the axis
  q.setPen(QPen(QColor(200, 30, 30), 4, Qt::DashLine));
  q.drawLine(w / 2, 8, w / 2, h - 8);
  return img;
}

void espejo95(Diapositiva& d) {
  // Bitmaps of their boxes' shape, so that the letters keep their proportions.
  for (const auto& [palabra, x] : {std::pair{"AMA", 700}, std::pair{"AYA", 3100}}) {
    const QImage img = espejo(palabra, 400, 262, 110);
    d.mascara(img, cajaDeImagen(img, C(x, 2000, 2000, 1400)), 8);
  }
}

// Columns of capitals, each its own mirror image, threaded on carousel poles: each letter sits
// on a white disc, its halo, so that the pole passes behind it.
void totem96(Diapositiva& d) {
  QImage img = lienzo(520, 340);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  const double paso = 41, fondo = 334;
  auto columna = [&](const char* t, double x, QColor c) {
    const int n = static_cast<int>(std::strlen(t));
    const double arriba = fondo - n * paso;
    q.setPen(Qt::NoPen);
    QLinearGradient barra(x - 6, 0, x + 6, 0);
    barra.setColorAt(0, QColor(250, 225, 120));
    barra.setColorAt(1, QColor(190, 150, 40));
    q.setBrush(barra);
    q.drawRect(QRectF(x - 6, arriba - 16, 12, fondo - arriba + 12));
    for (int i = 0; i < n; ++i) {
      QPainterPath p =
          rotulo(QString(t[i]), letraDePintor(40), QPointF(x, arriba + paso * (i + 0.5)));
      p = p.united(QTransform(-1, 0, 0, 1, 2 * x, 0).map(p));  // exactly its own mirror image
      q.setPen(QPen(QColor(190, 150, 40), 2));
      q.setBrush(Qt::white);
      q.drawEllipse(QPointF(x, arriba + paso * (i + 0.5)), paso * 0.49, paso * 0.49);
      q.setPen(Qt::NoPen);
      q.setBrush(c);
      q.drawPath(p);
    }
  };
  // The carousel's roof over the big column.
  q.setPen(Qt::NoPen);
  q.setBrush(QColor(200, 40, 40));
  q.drawPolygon(QPolygonF({QPointF(70, 46), QPointF(150, 10), QPointF(230, 46)}));
  q.setBrush(QColor(240, 200, 60));
  q.drawEllipse(QPointF(150, 10), 5, 5);
  columna("TIOVIVO", 150, QColor(40, 60, 160));
  columna("MOMIA", 320, QColor(30, 130, 70));
  columna("MAMUT", 440, QColor(160, 80, 30));
  q.end();
  d.mapaDeBits(img, cajaDeImagen(img, C(600, 1540, 4400, 2700)), 24);
}

// DIECIOCHO on a jetty and its reflection in the lake, rippled. The word is dark on the pale
// sky; the bitmap ends above the continuation mark.
void agua97(Diapositiva& d) {
  QImage img = lienzo(640, 260);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  const double orilla = 140;  // the water line
  QLinearGradient cielo(0, 0, 0, orilla);
  cielo.setColorAt(0, QColor(120, 180, 235));
  cielo.setColorAt(1, QColor(205, 228, 248));
  q.fillRect(QRectF(0, 0, 640, orilla), cielo);
  q.fillRect(QRectF(0, orilla, 640, 260 - orilla), QColor(40, 100, 150));
  q.fillRect(QRectF(40, orilla - 10, 560, 12), QColor(120, 80, 40));  // the jetty
  const QPainterPath p = rotulo("DIECIOCHO", letraDePintor(60), QPointF(320, orilla - 46));
  q.setPen(Qt::NoPen);
  q.setBrush(QColor(150, 30, 30));
  q.drawPath(p);
  // The reflection: the word turned upside down about the water line, in broken rows.
  const QPainterPath espejo = QTransform(1, 0, 0, -1, 0, 2 * (orilla + 2)).map(p);
  for (int y = int(orilla) + 2; y < 260; y += 4) {
    q.save();
    q.setClipRect(QRect(0, y, 640, 3));
    q.translate(((y / 4) % 3 - 1) * 2.0, 0);
    q.setBrush(QColor(225, 160, 150));
    q.drawPath(espejo);
    q.restore();
  }
  q.end();
  enmarcar(img);
  d.mapaDeBits(img, cajaDeImagen(img, C(300, 1500, 5100, 2380)), 24);
}

// Twelve capitals round a lifebuoy, O and S in turn.
void anillo99(Diapositiva& d) {
  QImage img = lienzo(360, 360);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  const QPointF c(180, 180);
  QPainterPath aro;
  aro.addEllipse(c, 110, 110);
  aro.addEllipse(c, 60, 60);
  q.setPen(Qt::NoPen);
  q.setBrush(QColor(240, 240, 240));
  q.drawPath(aro);
  q.setBrush(QColor(220, 50, 30));
  for (int k = 0; k < 4; ++k) {
    QPainterPath trozo;
    trozo.moveTo(c);
    trozo.arcTo(QRectF(70, 70, 220, 220), k * 90 + 25, 40);
    trozo.closeSubpath();
    q.drawPath(trozo.intersected(aro));
  }
  for (int i = 0; i < 12; ++i) {
    const double a = i * 30.0;
    const QPointF p = c + QPointF(150 * std::sin(a * kPi / 180), -150 * std::cos(a * kPi / 180));
    q.setBrush(QColor(30, 50, 140));
    q.drawPath(rotulo(i % 2 ? "S" : "O", letraDePintor(40), p, a));
  }
  q.end();
  d.mapaDeBits(img, cajaDeImagen(img, C(1800, 1450, 2200, 2480)), 24);
}

// "ea" lettered so that it reads the same turned round: the a is the e turned about the middle
// of its x-height, the letter every ambigram of this section uses.
void ea103(Diapositiva& d) {
  QImage img = lienzo(400, 220);
  const double xh = 120;
  pintaPalabra(img, palabraDeTrazo("e^e", xh, 0.2, 0.16), xh, QPointF(200, 110),
               QColor(30, 40, 150));
  d.mapaDeBits(img, cajaDeImagen(img, C(900, 1560, 4000, 2500)), 24);
  // The blue run "ea, ya está" underlined in blue.
  const int x = 250 + d.ancho("del derecho y del revés: “ea”, como en “", letras::explicacion);
  const int fin = x + d.ancho("ea, ya está", letras::explicacion);
  d.subrayado(static_cast<int16_t>(x), static_cast<int16_t>(fin), 1004, colores::azul);
}

}  // namespace

std::vector<Figura> figurasAmbigramas() {
  return {{90, pagina90}, {91, alfabeto91}, {92, sos92},    {94, calculadora94}, {95, espejo95},
          {96, totem96},  {97, agua97},     {99, anillo99}, {103, ea103}};
}

}  // namespace quim::libro

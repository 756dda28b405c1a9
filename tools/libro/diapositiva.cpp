/*
 * Writes one slide as a stream of Windows metafile records through `e_`. The constructor lays down
 * the opening comments and the window origin and extent. Text, pens, brushes, shapes and bitmaps
 * then follow as records, and `terminar` closes with the last font and the closing comments before
 * handing back the bytes. Pen, brush and font objects go through `reemplazar`, which selects the
 * new object and deletes the old one, so each of those slots holds one live object. Text goes out
 * in runs of at most 64 bytes with per-character advances computed here. The `larga_` flag chooses
 * a longer form of several records.
 */
#include "diapositiva.h"

#include <QImage>
#include <cmath>
#include <stdexcept>
#include <unordered_map>

namespace quim::libro {

namespace {

// Standard GDI values used as record parameters below.
constexpr uint16_t PS_NULL = 5;
constexpr uint16_t BS_SOLID = 0, BS_NULL = 1;
constexpr uint32_t SRCCOPY = 0x00CC0020, SRCPAINT = 0x00EE0086, SRCAND = 0x008800C6;
constexpr uint32_t PATCOPY = 0x00F00021;
constexpr uint16_t TA_BASELINE_LEFT = 0x0018, TA_UPDATECP = 0x0001;
constexpr uint16_t TRANSPARENT = 1, OPAQUE = 2, ALTERNATE = 1, WINDING = 2;
constexpr uint16_t HALFTONE = 4, BLACKONWHITE = 1;

// Keeps the low 16 bits of the int as a word: -1 becomes 0xFFFF, and values outside the int16
// range wrap.
uint16_t w(int v) { return static_cast<uint16_t>(static_cast<int16_t>(v)); }
// Records carry a 32-bit raster operation as two words, low word first.
uint16_t bajo(uint32_t v) { return static_cast<uint16_t>(v & 0xFFFF); }
uint16_t alto(uint32_t v) { return static_cast<uint16_t>(v >> 16); }

// Identifiers of the comments: the common one, and this program's own.
constexpr uint8_t kComun[4] = {0xFF, 0xFF, 0xFF, 0xFF};
constexpr uint8_t kPropio[4] = {'Q', 'U', 'I', 'M'};

// The 4-byte identifier followed by zeros up to `n` bytes in all.
std::vector<uint8_t> comentarioDe(const uint8_t (&id)[4], size_t n) {
  std::vector<uint8_t> v(id, id + 4);
  v.resize(n, 0);
  return v;
}

const char* nombreCara(Cara c) {
  switch (c) {
    case Cara::Times: return "Times New Roman";
    case Cara::Arial: return "Arial";
    case Cara::Symbol: return "Symbol";
  }
  return "";
}

}  // namespace

Fuente fuenteDe(const Estilo& e) {
  Fuente f;
  // A negative LOGFONT height asks for the character height rather than the cell height.
  f.Height = static_cast<int16_t>(-e.alto);
  f.Weight = e.negrita ? 700 : 400;
  f.Italic = e.cursiva ? 1 : 0;
  f.CharSet = e.cara == Cara::Symbol ? 2 : 0;
  f.ClipPrecision = 0x40;
  f.PitchAndFamily = e.cara == Cara::Arial ? 0x22 : 0x12;
  f.Facename = nombreCara(e.cara);
  return f;
}

// Each character becomes one byte: curly double quotes and the en dash get their Windows-1252
// bytes, and ASCII and U+00A0..U+00FF pass as they are. Anything else throws, including C1
// controls and characters outside the BMP, which arrive as surrogate units.
std::string cp1252(std::string_view s) {
  std::string r;
  const QString q = QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
  for (QChar c : q) {
    const char16_t u = c.unicode();
    if (u == 0x201C) r += '\x93';
    else if (u == 0x201D) r += '\x94';
    else if (u == 0x2013) r += '\x96';
    else if (u < 0x100 && (u < 0x80 || u >= 0xA0)) r += static_cast<char>(u);
    else throw std::invalid_argument("carácter fuera del juego del libro: " + std::string(s));
  }
  return r;
}

Diapositiva::Diapositiva(const Marco& m, bool formaLarga)
    : e_(m.cajaAncho, m.cajaAlto), larga_(formaLarga) {
  // The comments must come first; the origin and extent words are written y before x, as the
  // records store them.
  comentariosApertura();
  e_.registro(Funcion::META_SETWINDOWORG, {w(m.y), w(m.x)});
  e_.registro(Funcion::META_SETWINDOWEXT, {w(m.alto), w(m.ancho)});
  modo(Funcion::META_SETROP2, 13);
}

void Diapositiva::comentariosApertura() {
  // Six opening comments of fixed sizes; the fourth and sixth carry this program's identifier.
  static const size_t n[6] = {24, 8, 35, 10, 8, 20};
  for (int i = 0; i < 6; ++i)
    e_.comentario(comentarioDe(i == 3 || i == 5 ? kPropio : kComun, n[i]));
}

void Diapositiva::comentariosCierre() {
  e_.comentario(comentarioDe(kPropio, 20));
  e_.comentario(comentarioDe(kComun, 8));
}

void Diapositiva::grupo(bool abre) {
  // Opening comments are 22 bytes, and closing ones are 6 bytes with a 1 after the identifier.
  std::vector<uint8_t> v = comentarioDe(kComun, abre ? 22 : 6);
  if (!abre) v[4] = 1;
  e_.comentario(v);
}

void Diapositiva::modo(Funcion f, uint16_t valor) {
  // The long form pads each mode record with a zero second word.
  if (larga_)
    e_.registro(f, {valor, 0});
  else
    e_.registro(f, {valor});
}

void Diapositiva::fondoInvisible() {
  // With a null pen and brush the rectangle covers 0..5761 by 0..4321 but paints nothing.
  plumaNula();
  pincelNulo();
  rectangulo(0, 0, 5761, 4321);
}

// --- text ---

std::vector<int16_t> Diapositiva::avances(std::string_view t, const Estilo& e) const {
  // Rounds the running sum rather than each advance, so error never builds up: advances of 10.4
  // give sums of 10.4, 20.8 and 31.2, rounded to 10, 21 and 31, hence dx 10, 11 and 10. One entry
  // per byte, so `t` must already be single-byte text.
  const Fuente f = fuenteDe(e);
  std::vector<int16_t> dx;
  double suma = 0;
  long antes = 0;
  for (char c : t) {
    suma += avanceLogico(f, static_cast<uint8_t>(c));
    const long ahora = std::lround(suma);
    dx.push_back(static_cast<int16_t>(ahora - antes));
    antes = ahora;
  }
  return dx;
}

int Diapositiva::ancho(std::string_view t, const Estilo& e) const {
  // Equals the rounded total advance.
  int s = 0;
  for (int16_t d : avances(t, e)) s += d;
  return s;
}

uint16_t Diapositiva::crearFuente(const Estilo* e) {
  // LogFont words, then the face name with its zero and the bytes that follow it.
  std::string nombre;
  // The nine LOGFONT words. Byte fields that share a word sit low byte first, which is why
  // charset, clip precision and pitch go in the high bytes.
  uint16_t p[9] = {};
  if (e) {
    const Fuente f = fuenteDe(*e);
    nombre = f.Facename;
    p[0] = w(f.Height);
    p[4] = w(f.Weight);
    p[5] = f.Italic;
    p[6] = static_cast<uint16_t>(f.CharSet << 8);
    p[7] = static_cast<uint16_t>(f.ClipPrecision << 8);
    p[8] = static_cast<uint16_t>(f.PitchAndFamily << 8);
  } else if (huboTexto_) {  // "System", which closes every slide with text
    nombre = "System";
    p[0] = 20;
    p[1] = 9;
    p[4] = 700;
    p[7] = 1 | (2 << 8);
    p[8] = 2 | (0x22 << 8);
  } else {  // the empty name, which opens it
    // The font that opens the slide has an empty name; only word 6 depends on the form.
    p[6] = larga_ ? 0 : (1 << 8);
  }
  std::vector<uint8_t> cara(nombre.begin(), nombre.end());
  cara.push_back(0);
  // The long form pads the name to 32 bytes. The short form adds one more byte after the zero and
  // rounds up to even: "Arial" (6 with its zero) gives 8, and "Symbol" (7) gives 8.
  size_t largo = larga_ ? 32 : cara.size() + 1 + (cara.size() + 1) % 2;
  while (cara.size() < largo) cara.push_back(0);
  // A named font's last padding byte takes `relleno_` instead of zero.
  if (!larga_ && !nombre.empty()) cara.back() = relleno_;
  return e_.crearObjeto(Funcion::META_CREATEFONTINDIRECT, p, cara);
}

void Diapositiva::reemplazar(int& casilla, uint16_t nueva) {
  // The new object is selected before the old one is deleted; a slot of -1 means nothing has been
  // created yet.
  e_.seleccionar(nueva);
  if (casilla >= 0) e_.borrar(static_cast<uint16_t>(casilla));
  casilla = nueva;
}

void Diapositiva::cambiarFuente(const Estilo& e) {
  // The first font of a slide is the empty-name one, since no text has been drawn yet; the style's
  // own font then replaces it.
  if (fuente_ < 0) reemplazar(fuente_, crearFuente(nullptr));
  // An unchanged style writes no font record.
  if (hayEstilo_ && estilo_ == e) return;
  reemplazar(fuente_, crearFuente(&e));
  estilo_ = e;
  hayEstilo_ = true;
}

int Diapositiva::tramo(int x, int y, std::string_view t, const Estilo& e, Color c) {
  if (t.empty() || t.size() > 64) throw std::invalid_argument("un tramo lleva de 1 a 64 caracteres");
  cambiarFuente(e);
  const std::vector<int16_t> dx = avances(t, e);
  // Red and green share the first word, blue and the fourth byte the second.
  e_.registro(Funcion::META_SETTEXTCOLOR,
              {static_cast<uint16_t>(c.r | (c.g << 8)), static_cast<uint16_t>(c.b | (c.cuarto << 8))});
  // Moves the current position to where the last `linea` ended, before each run.
  e_.registro(Funcion::META_MOVETO, {w(posicion_.y()), w(posicion_.x())});
  // The text record is bracketed by baseline-left alignment and a transparent background, and both
  // are set back afterwards.
  modo(Funcion::META_SETTEXTALIGN, TA_BASELINE_LEFT);
  modo(Funcion::META_SETBKMODE, TRANSPARENT);
  // The parameters are y, x, byte count and option 0, then the string padded to even length and
  // one dx word per byte.
  const uint16_t p[4] = {w(y), w(x), static_cast<uint16_t>(t.size()), 0};
  std::vector<uint8_t> b(t.begin(), t.end());
  if (b.size() % 2) b.push_back(0);
  int fin = x;
  for (int16_t d : dx) {
    ponerU16(b, static_cast<uint16_t>(d));
    fin += d;
  }
  e_.registro(Funcion::META_EXTTEXTOUT, p, b);
  modo(Funcion::META_SETTEXTALIGN, TA_UPDATECP);
  modo(Funcion::META_SETBKMODE, OPAQUE);
  huboTexto_ = true;
  // The returned x is the start plus the summed advances, where the next run should begin.
  return fin;
}

int Diapositiva::texto(int x, int y, std::string_view t, const Estilo& e, Color c) {
  while (!t.empty()) {
    // Counts bytes, not characters. A 100-byte line with its last early space at index 50 gives
    // runs of 51 and 49 bytes; with no space after index 0, the cut is made at 64.
    size_t n = std::min<size_t>(t.size(), 64);
    // Break a long line after a space, so that no run begins with one.
    if (n < t.size()) {
      size_t corte = t.substr(0, n).rfind(' ');
      if (corte != std::string_view::npos && corte > 0) n = corte + 1;
    }
    x = tramo(x, y, t.substr(0, n), e, c);
    t.remove_prefix(n);
  }
  return x;
}

void Diapositiva::fuenteFinal() {
  // Only a slide that drew text ends by replacing its last style font with "System".
  if (!huboTexto_ || fuente_ < 0) return;
  reemplazar(fuente_, crearFuente(nullptr));
}

// --- pens, brushes, shapes ---

void Diapositiva::pluma(uint16_t estilo, int16_t ancho, Color c) {
  // Style, width, a zero word and the colour in two words; the short form appends one more word.
  std::vector<uint16_t> p = {estilo, w(ancho), 0, static_cast<uint16_t>(c.r | (c.g << 8)),
                             static_cast<uint16_t>(c.b | (c.cuarto << 8))};
  if (!larga_) p.push_back(34);
  reemplazar(pluma_, e_.crearObjeto(Funcion::META_CREATEPENINDIRECT, p));
}

void Diapositiva::pincel(uint16_t estilo, Color c) {
  // Blue goes alone into the third word, below a zero byte.
  const uint16_t p[4] = {estilo, static_cast<uint16_t>(c.r | (c.g << 8)), c.b, 0};
  reemplazar(pincel_, e_.crearObjeto(Funcion::META_CREATEBRUSHINDIRECT, p));
}

void Diapositiva::plumaNula() { pluma(PS_NULL, 0, {0, 0, 0, 0}); }
void Diapositiva::pincelNulo() { pincel(BS_NULL, {0, 0, 0, 0}); }

void Diapositiva::poligono(const std::vector<QPoint>& pts, bool winding) {
  std::vector<uint16_t> p = {static_cast<uint16_t>(pts.size())};
  for (const QPoint& q : pts) {
    p.push_back(w(q.x()));
    p.push_back(w(q.y()));
  }
  // The winding fill mode is set just for this record and then put back to alternate.
  if (winding) e_.registro(Funcion::META_SETPOLYFILLMODE, {WINDING});
  e_.registro(Funcion::META_POLYGON, p);
  if (winding) e_.registro(Funcion::META_SETPOLYFILLMODE, {ALTERNATE});
}

void Diapositiva::polipoligono(const std::vector<std::vector<QPoint>>& polis) {
  // The polygon count and each polygon's point count come first, then every point as x,y words.
  std::vector<uint16_t> p = {static_cast<uint16_t>(polis.size())};
  for (const auto& q : polis) p.push_back(static_cast<uint16_t>(q.size()));
  for (const auto& q : polis)
    for (const QPoint& r : q) {
      p.push_back(w(r.x()));
      p.push_back(w(r.y()));
    }
  e_.registro(Funcion::META_SETPOLYFILLMODE, {WINDING});
  e_.registro(Funcion::META_POLYPOLYGON, p);
  e_.registro(Funcion::META_SETPOLYFILLMODE, {ALTERNATE});
}

void Diapositiva::polilinea(const std::vector<QPoint>& pts) {
  std::vector<uint16_t> p = {static_cast<uint16_t>(pts.size())};
  for (const QPoint& q : pts) {
    p.push_back(w(q.x()));
    p.push_back(w(q.y()));
  }
  e_.registro(Funcion::META_POLYLINE, p);
}

void Diapositiva::rectangulo(int l, int t, int r, int b) {
  // Rectangle and ellipse records take bottom, right, top, left.
  e_.registro(Funcion::META_RECTANGLE, {w(b), w(r), w(t), w(l)});
}

void Diapositiva::elipse(int l, int t, int r, int b) {
  e_.registro(Funcion::META_ELLIPSE, {w(b), w(r), w(t), w(l)});
}

void Diapositiva::patblt(int x, int y, int ww, int h) {
  // PATCOPY paints the box with the selected brush.
  e_.registro(Funcion::META_PATBLT, {bajo(PATCOPY), alto(PATCOPY), w(h), w(ww), w(y), w(x)});
}

void Diapositiva::linea(int x1, int y, int x2) {
  e_.registro(Funcion::META_MOVETO, {w(y), w(x1)});
  e_.registro(Funcion::META_LINETO, {w(y), w(x2)});
  // This is the only place the current position changes, so the next text's MOVETO starts here.
  posicion_ = QPoint(x2, y);
}

// --- bitmaps ---

void Diapositiva::modoEstiramiento(uint16_t m) { modo(Funcion::META_SETSTRETCHBLTMODE, m); }

void Diapositiva::stretchDib(const Dib& d, uint32_t rop, int x, int y, int ww, int h) {
  // Raster op, a zero word, the source height and width, a zero source origin, then the
  // destination height, width, y and x; the DIB bytes follow.
  const uint16_t p[11] = {bajo(rop), alto(rop), 0,    w(d.alto), w(d.ancho), 0,
                          0,         w(h),      w(ww), w(y),      w(x)};
  e_.registro(Funcion::META_STRETCHDIB, p, d.bytes);
}

void Diapositiva::mapa(const Dib& d, int x, int y, int ww, int h) {
  // Halftone stretching for this blit only, then back to black-on-white.
  modoEstiramiento(HALFTONE);
  stretchDib(d, SRCCOPY, x, y, ww, h);
  modoEstiramiento(BLACKONWHITE);
}

void Diapositiva::mascara(const Dib& m, const Dib& c, int x, int y, int ww, int h) {
  modoEstiramiento(HALFTONE);
  // The mask ORs white where the image is not pure white; ANDing the colour image then shows the
  // image there and leaves the page untouched under its pure white pixels.
  stretchDib(m, SRCPAINT, x, y, ww, h);
  stretchDib(c, SRCAND, x, y, ww, h);
  modoEstiramiento(BLACKONWHITE);
}

std::vector<uint8_t> Diapositiva::terminar() {
  // Order matters: the last font record and the closing comments go before the bytes are taken.
  fuenteFinal();
  comentariosCierre();
  return e_.bytes();
}

// --- bitmaps painted by code ---

Dib dibDe(const QImage& origen, int bits, const std::vector<uint32_t>& tablaDada) {
  const QImage img = origen.convertToFormat(QImage::Format_RGB32);
  Dib d;
  d.ancho = img.width();
  d.alto = img.height();
  std::vector<uint32_t> tabla = tablaDada;
  // A 1-bit image with no table given gets black, then white.
  if (bits == 1 && tabla.empty()) tabla = {0xFF000000, 0xFFFFFFFF};
  // Rows are padded to 4 bytes: 10 pixels take 4 bytes at 1 bit and 32 bytes at 24 bits.
  const int fila = (d.ancho * bits + 31) / 32 * 4;
  std::vector<uint8_t>& b = d.bytes;
  // A 40-byte BITMAPINFOHEADER with one plane, no compression and the image size.
  ponerU32(b, 40);
  ponerU32(b, static_cast<uint32_t>(d.ancho));
  ponerU32(b, static_cast<uint32_t>(d.alto));
  ponerU16(b, 1);
  ponerU16(b, static_cast<uint16_t>(bits));
  ponerU32(b, 0);
  ponerU32(b, static_cast<uint32_t>(fila * d.alto));
  ponerU32(b, 3780);
  ponerU32(b, 3780);
  ponerU32(b, bits == 24 ? 0 : static_cast<uint32_t>(tabla.size()));
  ponerU32(b, 0);
  if (bits != 24) {
    // The table must not be empty and must fit 2^bits entries; each 0xAARRGGBB entry is written as
    // B, G, R, 0.
    if (tabla.empty() || tabla.size() > (1u << bits))
      throw std::invalid_argument("tabla de colores que no cabe");
    for (uint32_t c : tabla) {
      b.push_back(static_cast<uint8_t>(c));
      b.push_back(static_cast<uint8_t>(c >> 8));
      b.push_back(static_cast<uint8_t>(c >> 16));
      b.push_back(0);
    }
  }
  std::unordered_map<uint32_t, uint8_t> cercano;
  // Picks the nearest entry by squared RGB distance, the first one on a tie, and remembers the
  // choice for each pixel colour.
  auto indice = [&](QRgb p) -> uint8_t {
    auto it = cercano.find(p);
    if (it != cercano.end()) return it->second;
    int mejor = 0;
    long dist = -1;
    for (size_t i = 0; i < tabla.size(); ++i) {
      const long dr = qRed(p) - qRed(tabla[i]), dg = qGreen(p) - qGreen(tabla[i]),
                 db = qBlue(p) - qBlue(tabla[i]);
      const long dd = dr * dr + dg * dg + db * db;
      if (dist < 0 || dd < dist) dist = dd, mejor = static_cast<int>(i);
    }
    return cercano[p] = static_cast<uint8_t>(mejor);
  };
  const size_t inicio = b.size();
  // The pixel area starts zeroed, so indices can be ORed in.
  b.resize(inicio + static_cast<size_t>(fila) * d.alto, 0);
  for (int y = 0; y < d.alto; ++y) {
    // DIB rows run bottom-up: row y takes image row alto-1-y.
    const QRgb* s = reinterpret_cast<const QRgb*>(img.constScanLine(d.alto - 1 - y));
    uint8_t* r = b.data() + inicio + static_cast<size_t>(y) * fila;
    for (int x = 0; x < d.ancho; ++x) {
      if (bits == 24) {
        r[3 * x] = static_cast<uint8_t>(qBlue(s[x]));
        r[3 * x + 1] = static_cast<uint8_t>(qGreen(s[x]));
        r[3 * x + 2] = static_cast<uint8_t>(qRed(s[x]));
      } else {
        const uint8_t i = indice(s[x]);
        const int bit = x * bits;
        // Indices are packed from the high bit down: with 4 bits at x = 3, bit 12 lands in byte 1
        // with shift 0, the low nibble.
        r[bit / 8] |= static_cast<uint8_t>(i << (8 - bits - bit % 8));
      }
    }
  }
  return d;
}

Dib mascaraDe(const QImage& img) {
  // Pure white pixels become black in the mask and all others white, the form `mascara` expects.
  QImage m(img.size(), QImage::Format_RGB32);
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      m.setPixel(x, y, (img.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF ? 0xFF000000 : 0xFFFFFFFF);
  return dibDe(m, 1);
}

}  // namespace quim::libro

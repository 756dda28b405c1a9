// Writes the window icon and the hand cursor as standard .ico and .cur files (one 32 × 32 image,
// 4 bits a pixel, 16 colours) from their readable sources, and the icon again as a PNG for the
// desktop's icon theme.
//
//   quim_iconos <source.txt> <out.ico|out.cur> [out.png]
#include <QColor>
#include <QImage>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kLado = 32;

// The standard 16-colour palette; every colour of a source must be one of these.
constexpr std::array<uint32_t, 16> kPaleta = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xc0c0c0,
    0x808080, 0xff0000, 0x00ff00, 0xffff00, 0x0000ff, 0xff00ff, 0x00ffff, 0xffffff};

struct Fuente {
  bool cursor = false;
  int calienteX = 0, calienteY = 0;
  std::vector<std::string> filas;
  std::map<char, int> indices;  // character -> palette index, -1 for transparent
};

[[noreturn]] void fallar(const std::string& archivo, const std::string& motivo) {
  std::fprintf(stderr, "%s: %s\n", archivo.c_str(), motivo.c_str());
  std::exit(1);
}

Fuente leer(const std::string& ruta) {
  std::ifstream in(ruta);
  if (!in) fallar(ruta, "no se puede abrir");
  Fuente f;
  std::string linea;
  while (std::getline(in, linea)) {
    if (linea.empty() || linea[0] == '#') continue;
    std::istringstream s(linea);
    std::string clave;
    s >> clave;
    if (clave == "tipo") {
      std::string t;
      s >> t;
      f.cursor = t == "cursor";
    } else if (clave == "caliente") {
      s >> f.calienteX >> f.calienteY;
    } else if (clave == "color") {
      std::string c, valor;
      s >> c >> valor;
      if (c.size() != 1) fallar(ruta, "color sin carácter: " + linea);
      if (valor == "transparente") {
        f.indices[c[0]] = -1;
        continue;
      }
      const uint32_t rgb = std::stoul(valor, nullptr, 16);
      int indice = -1;
      for (size_t i = 0; i < kPaleta.size(); ++i)
        if (kPaleta[i] == rgb) indice = int(i);
      if (indice < 0) fallar(ruta, "color fuera de la paleta de 16: " + valor);
      f.indices[c[0]] = indice;
    } else {
      f.filas.push_back(linea);
    }
  }
  if (f.filas.size() != kLado) fallar(ruta, "hacen falta 32 filas");
  for (const auto& fila : f.filas) {
    if (fila.size() != kLado) fallar(ruta, "fila de longitud distinta de 32: " + fila);
    for (char c : fila)
      if (!f.indices.count(c)) fallar(ruta, std::string("carácter sin color: ") + c);
  }
  return f;
}

void u16(std::vector<uint8_t>& b, unsigned v) {
  b.push_back(v & 0xff);
  b.push_back((v >> 8) & 0xff);
}
void u32(std::vector<uint8_t>& b, uint32_t v) {
  u16(b, v & 0xffff);
  u16(b, v >> 16);
}

// ICONDIR, one ICONDIRENTRY, then the image as a DIB of double height: header, palette, colour
// bits and AND mask, both bottom-up.
std::vector<uint8_t> escribirIco(const Fuente& f) {
  const uint32_t bitsColor = kLado * kLado / 2;  // 4 bits a pixel; rows of 16 bytes
  const uint32_t bitsMascara = kLado * 4;        // 1 bit a pixel; rows of 4 bytes
  const uint32_t tamano = 40 + 16 * 4 + bitsColor + bitsMascara;
  std::vector<uint8_t> b;
  u16(b, 0);
  u16(b, f.cursor ? 2 : 1);
  u16(b, 1);
  b.push_back(kLado);
  b.push_back(kLado);
  b.push_back(16);
  b.push_back(0);
  u16(b, f.cursor ? f.calienteX : 1);  // planes, or the hot spot of a cursor
  u16(b, f.cursor ? f.calienteY : 4);  // bits a pixel, or the hot spot
  u32(b, tamano);
  u32(b, 22);
  u32(b, 40);
  u32(b, kLado);
  u32(b, kLado * 2);
  u16(b, 1);
  u16(b, 4);
  u32(b, 0);
  u32(b, bitsColor + bitsMascara);
  u32(b, 0);
  u32(b, 0);
  u32(b, 16);
  u32(b, 0);
  for (uint32_t rgb : kPaleta) {
    b.push_back(rgb & 0xff);
    b.push_back((rgb >> 8) & 0xff);
    b.push_back((rgb >> 16) & 0xff);
    b.push_back(0);
  }
  for (int y = kLado - 1; y >= 0; --y)
    for (int x = 0; x < kLado; x += 2) {
      const int a = std::max(0, f.indices.at(f.filas[y][x]));
      const int c = std::max(0, f.indices.at(f.filas[y][x + 1]));
      b.push_back(uint8_t(a << 4 | c));
    }
  for (int y = kLado - 1; y >= 0; --y)
    for (int byte = 0; byte < 4; ++byte) {
      uint8_t m = 0;
      for (int bit = 0; bit < 8; ++bit)
        if (f.indices.at(f.filas[y][byte * 8 + bit]) < 0) m |= uint8_t(0x80 >> bit);
      b.push_back(m);
    }
  return b;
}

QImage comoImagen(const Fuente& f) {
  QImage img(kLado, kLado, QImage::Format_ARGB32);
  for (int y = 0; y < kLado; ++y)
    for (int x = 0; x < kLado; ++x) {
      const int i = f.indices.at(f.filas[y][x]);
      img.setPixel(x, y, i < 0 ? 0u : (0xff000000u | kPaleta[i]));
    }
  return img;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "uso: quim_iconos fuente.txt salida.ico|salida.cur [salida.png]\n");
    return 2;
  }
  const Fuente f = leer(argv[1]);
  const auto bytes = escribirIco(f);
  std::ofstream out(argv[2], std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  if (!out) fallar(argv[2], "no se puede escribir");
  if (argc > 3 && !comoImagen(f).save(argv[3], "PNG")) fallar(argv[3], "no se puede escribir");
  return 0;
}

/*
 * Builds the index window: ten labels, each made by etiquetaShell from the constant table
 * kEtiquetas, of which eight are section entries, plus the title and an exit label. The table
 * secciones() ties each section label's name to the first page it opens. Once all labels exist,
 * one pass attaches click handlers by matching names, so a label named neither in secciones() nor
 * among the special cases, such as the title "Label1", gets no handler.
 */
#include "indice.h"

#include "fuentes_libro.h"

namespace quim {

const std::array<seccion, 8>& secciones() {
  static const std::array<seccion, 8> t = {{
      {"ambiguas", "Figuras ambiguas", 2040, 1},
      {"escondidas", "Figuras escondidas", 2400, 13},
      {"arribaabajo", "Arriba, abajo", 2760, 27},
      {"imposibles", "Figuras imposibles", 3120, 39},
      {"muare", "Trama en muaré", 3480, 87},
      {"ambigramas", "Ambigramas", 3840, 90},
      {"triangulo", "Triángulo misterioso", 4200, 104},
      {"imagen", "Imagen contenida en sí misma", 4560, 106},
  }};
  return t;
}

// Pads to three digits with zeros: 1 gives "lamu001" and 106 gives "lamu106". A number longer than
// three digits is kept whole, not cut.
QString nombrePagina(int numero) {
  return QStringLiteral("lamu%1").arg(numero, 3, 10, QLatin1Char('0'));
}

namespace {

// The ten labels in stored order, the first on top: name, box, size in points, AutoSize.
struct FilaIndice {
  const char* nombre;
  const char* texto;
  double left, top, width, height, puntos;
  bool autoSize, mano;
};
// The captions and tops here repeat those in secciones(). Only the names join the two tables, so
// renaming a row here takes away its Click.
constexpr FilaIndice kEtiquetas[] = {
    {"imagen", "Imagen contenida en sí misma", 3600, 4560, 3456, 312, 13.8, true, true},
    {"triangulo", "Triángulo misterioso", 3600, 4200, 2376, 312, 13.8, true, true},
    {"Label3", "Terminar y salir", 6720, 6120, 2412, 420, 18, true, true},
    {"Label1", "Índice", 3720, 1080, 1872, 816, 36, true, false},
    {"imposibles", "Figuras imposibles", 3600, 3120, 2220, 372, 13.8, false, true},
    {"ambiguas", "Figuras ambiguas", 3600, 2040, 2076, 312, 13.8, true, true},
    {"muare", "Trama en muaré", 3600, 3480, 1932, 312, 13.8, true, true},
    {"escondidas", "Figuras escondidas", 3600, 2400, 2208, 312, 13.8, true, true},
    {"ambigramas", "Ambigramas", 3600, 3840, 1464, 312, 13.8, true, true},
    {"arribaabajo", "Arriba, abajo", 3600, 2760, 1572, 312, 13.8, true, true},
};

}  // namespace

Disposicion indice(ObjetoVentana&) {
  Disposicion d;
  d.nombre = QStringLiteral("indice");
  d.Caption = rotulo();
  d.ClientWidth = 9300;
  d.ClientHeight = 6840;
  d.StartUpPosition = 3;
  for (const FilaIndice& f : kEtiquetas)
    d.controles.push_back(etiquetaShell(f.nombre, QString::fromUtf8(f.texto), f.left, f.top,
                                        f.width, f.height, f.puntos, f.autoSize, f.mano));
  // Handlers are attached only after every label has been pushed. A section label's lambda keeps
  // its own copy of the destination name, so it stays valid after this loop ends.
  for (Control& c : d.controles) {
    // The only label given a white back (BackStyle 1) and Alignment 2; every other label stays
    // transparent.
    if (c.nombre == QLatin1String("arribaabajo")) {
      c.BackStyle = 1;
      c.BackColor = kBlanco;
      c.Alignment = 2;
    }
    // The exit label unloads the index and the backdrop before ending the program.
    if (c.nombre == QLatin1String("Label3"))
      c.Click = [] {
        Unload(QStringLiteral("indice"));
        Unload(QStringLiteral("fondo"));
        End();
      };
    for (const seccion& s : secciones())
      if (c.nombre == QLatin1String(s.etiqueta)) {
        const QString destino = nombrePagina(s.primeraPagina);
        c.Click = [destino] { navegar(QStringLiteral("indice"), destino); };
      }
  }
  return d;
}

}  // namespace quim

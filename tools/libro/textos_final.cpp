// Words of the last two sections, "Triángulo misterioso" (pages 104 and 105) and "Imagen
// contenida en sí misma" (pages 106 and 107). The formulas of page 105 are drawn with its figure.
#include "pagina.h"

namespace quim::libro {

namespace {
// Short names for the three inks keep each line of text in the tables below to its words and its
// ink.
constexpr Tinta N = Tinta::Negro, A = Tinta::Azul, P = Tinta::Pizarra;
}

// The table is a function-local static, built on the first call and kept afterwards, so the
// reference that textoPagina() hands out stays good; page 104 carries two blocks of lines and a
// "?" label, page 105 one block, no labels and Marca::Ninguna.
const std::vector<TextoPagina>& textosTriangulo() {
  static const std::vector<TextoPagina> t = {
      {104,
       {{250,
         816,
         {{"Arriba, un triángulo de 13 por 5 cuadros hecho con cuatro", N},
          {"piezas. Abajo, las mismas piezas cambiadas de sitio... y", N},
          {"sobra un hueco. ~¿De dónde sale? Cuenta los cuadros antes~", N},
          {"de pasar la página.", A}}},
        {3950, 2000, {{"Paul Curry, mago,", P}, {"lo inventó en 1953.", P}}}},
       {{"?", 3730, 3510, TipoRotulo::Times20Negrita}}},
      {105,
       {{250,
         816,
         {{"Ninguna de las dos figuras es un triángulo: la pendiente", N},
          {"del rojo (3 de 8) no es la del verde (2 de 5). La", N},
          {"“hipotenusa” se dobla, hacia dentro arriba y hacia fuera", N},
          {"abajo; entre ambas queda una rendija de un cuadro.", N}}}},
       {},
       Marca::Ninguna},
  };
  // A reference to the static table, never a copy; callers scan it for the page they want.
  return t;
}

// Same layout for pages 106 and 107, the range that textos.cpp gives to this table. Page 106
// leaves out its trailing members, so they take their defaults under aggregate initialization.
const std::vector<TextoPagina>& textosImagen() {
  static const std::vector<TextoPagina> t = {
      {106,
       {{250,
         816,
         {{"En 1904 las latas de cacao Droste mostraban a una", P},
          {"enfermera con una bandeja, y en ella la misma lata, sin", P},
          {"fin: es el “efecto Droste”. ~Aquí la pantalla muestra esta~", P},
          {"página, que muestra la pantalla, que muestra la página...", A}}}}},
      {107,
       {{250,
         816,
         {{"Si cada copia gira un poco al encogerse, la imagen forma", N},
          {"una espiral sin fondo.", N},
          {"Escher dibujó así una galería en 1956; en 2003, dos", P},
          {"matemáticos de Leiden calcularon cómo llenar el hueco", P},
          {"que dejó en el centro.", P},
          {"Aquí acaba el libro: vuelve al índice para volver a empezar.", A}}}},
       {},
       Marca::Ninguna},
  };
  // As in textosTriangulo(), the static table outlives every call, so returning a reference to it
  // is sound.
  return t;
}

}  // namespace quim::libro

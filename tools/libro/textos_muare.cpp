// Words of the fifth section, "Trama en muaré" (pages 87 to 89). The lines of page 87 are long:
// its window background shows the same slide larger, and their ends stand out past the box.
#include "pagina.h"

namespace quim::libro {

namespace {
constexpr Tinta N = Tinta::Negro, A = Tinta::Azul, P = Tinta::Pizarra;
}

const std::vector<TextoPagina>& textosMuare() {
  static const std::vector<TextoPagina> t = {
      {87,
       {{250,
         816,
         {{"Muaré viene del francés _moiré_, una seda con aguas que parecen moverse. Dos tramas "
           "superpuestas",
           N},
          {"hacen nacer bandas anchas que no están en ninguna de ellas: lo ves en las camisas de "
           "rayas que",
           N},
          {"salen en la tele, en dos visillos, uno detrás de otro, o en las vallas de un puente "
           "visto desde el coche.",
           N}}},
        {700,
         2040,
         {{"*Prueba:* pon un peine delante de otro y muévelo despacio.", A},
          {"Las bandas corren mucho más deprisa que el peine.", N}}}}},
      {88,
       {{250,
         816,
         {{"Cada estrella está hecha de doce rectas que se cruzan en", N},
          {"su centro. Sola no tiene nada de especial; dos, algo", N},
          {"separadas, tejen entre sus centros una red de rombos que", N},
          {"nadie ha dibujado. ~Búscala en las últimas celdas, donde más se ve.~", N}}}}},
      {89,
       {{2150,
         816,
         {{"Una familia de anillos sola, arriba a la izquierda, y", N},
          {"cuatro parejas cada vez más separadas. ~Juntas dibujan~", N},
          {"hipérbolas y elipses, como las olas de dos piedras en", A},
          {"un estanque.", A},
          {"Thomas Young dibujó esa figura hacia 1807 para explicar", P},
          {"que la luz es una onda.", P}}}},
       {},
       Marca::Ninguna},
  };
  return t;
}

}  // namespace quim::libro

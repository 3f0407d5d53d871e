#include "effects/ColoresCarroceriaCoches.h"

#include <algorithm>

#include "career/DatosCoches.h"
#include "platform/MaterialLibrary.h"
#include "platform/TextureLibrary.h"
#include "race/InstanciadorPlayers.h"

static_assert(ColoresCarroceriaCoches::kNumeroLibreas == InstanciadorPlayers::kNumeroLibreasIA,
              "the grid cycles through every computer livery");

namespace {
constexpr engine::Color kRojo{1.0f, 0.0f, 0.0f, 1.0f};
ColoresCarroceriaCoches::TablaColores PaletaRoja() {
    ColoresCarroceriaCoches::TablaColores t;
    t.fill(kRojo);
    return t;
}
// A resource that does not exist leaves its table entry empty.
std::string TexturaSiExiste(const std::string& ruta) {
    return engine::TextureLibrary::Has(ruta) ? ruta : std::string();
}
}  // namespace

ColoresCarroceriaCoches::TablaTexturas ColoresCarroceriaCoches::array_texturas_carrocerias_coche_0{};
ColoresCarroceriaCoches::TablaTexturas ColoresCarroceriaCoches::array_texturas_carrocerias_coche_1{};
ColoresCarroceriaCoches::TablaTexturas ColoresCarroceriaCoches::array_texturas_carrocerias_coche_2{};
ColoresCarroceriaCoches::TablaColores ColoresCarroceriaCoches::array_colores_carrocerias_coche_0 =
    PaletaRoja();
ColoresCarroceriaCoches::TablaColores ColoresCarroceriaCoches::array_colores_carrocerias_coche_1 =
    PaletaRoja();
ColoresCarroceriaCoches::TablaColores ColoresCarroceriaCoches::array_colores_carrocerias_coche_2 =
    PaletaRoja();

std::string ColoresCarroceriaCoches::RutaTextura(int coche, int indice) {
    const char* carpeta = coche == 1   ? "TexturasCoches/TexturasLemans/Carroceria_"
                          : coche == 2 ? "TexturasCoches/TexturasF12022/Carroceria_"
                                       : "TexturasCoches/TexturasF1/Textura_";
    return carpeta + std::to_string(indice);
}

std::string ColoresCarroceriaCoches::RutaMaterialPlayer(int coche) {
    return "MaterialesPlayer/MaterialCarroceriaPlayerCoche_" + std::to_string(coche);
}

int ColoresCarroceriaCoches::NumeroColores(int coche) {
    return static_cast<int>(coche == 1 ? array_colores_carrocerias_coche_1.size()
                                       : array_colores_carrocerias_coche_0.size());
}

void ColoresCarroceriaCoches::Awake() {
    array_texturas_carrocerias_coche_0.fill("");
    array_texturas_carrocerias_coche_1.fill("");
    array_texturas_carrocerias_coche_2.fill("");
    int colores = std::min<int>(static_cast<int>(array_colores_0.size()), kNumeroLibreas);
    for (int i = 0; i < colores; ++i) {
        auto k = static_cast<std::size_t>(i);
        array_texturas_carrocerias_coche_0[k] = TexturaSiExiste(RutaTextura(0, i));
        array_texturas_carrocerias_coche_1[k] = TexturaSiExiste(RutaTextura(1, i));
        array_texturas_carrocerias_coche_2[k] = TexturaSiExiste(RutaTextura(2, i));
    }
    CopiarPaleta(array_colores_0, array_colores_carrocerias_coche_0);
    CopiarPaleta(array_colores_1, array_colores_carrocerias_coche_1);
    CopiarPaleta(array_colores_2, array_colores_carrocerias_coche_2);
    for (int c = 0; c < 3; ++c) RepararLibreaGuardada(c);
    const TablaTexturas* tablas[3] = {&array_texturas_carrocerias_coche_0,
                                      &array_texturas_carrocerias_coche_1,
                                      &array_texturas_carrocerias_coche_2};
    for (int c = 0; c < 3; ++c) {
        int libre = DatosCoches::GetTexturaCarroceriaSeleccionado(c);
        engine::MaterialLibrary::Get(RutaMaterialPlayer(c))->mainTexture =
            (libre >= 0 && libre < kNumeroLibreas) ? (*tablas[c])[static_cast<std::size_t>(libre)]
                                                   : std::string();
    }
}

void ColoresCarroceriaCoches::CopiarPaleta(const std::vector<engine::Color>& origen, TablaColores& destino) {
    for (std::size_t i = 0; i < origen.size() && i < destino.size(); ++i) destino[i] = origen[i];
}

void ColoresCarroceriaCoches::RepararLibreaGuardada(int coche) {
    if (DatosCoches::GetTexturaCarroceriaSeleccionado(coche) > 7)
        DatosCoches::SetTexturaCarroceriaSeleccionado(coche == 0 ? 3 : 7, coche);
}

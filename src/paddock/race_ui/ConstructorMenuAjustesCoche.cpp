#include "race_ui/ConstructorMenuAjustesCoche.h"

#include <string>

#include "art/ElementosGUI.h"
#include "platform/GameObject.h"
#include "race_ui/MenuAjustesCoche.h"
#include "texts/TextoJuego.h"

namespace {

using E = ElementosGUI;
using engine::Color;
using engine::GameObject;
using engine::Text;

const Color kBotonNormal = Color::FromRgb(44, 50, 64, 255);
const Color kSeleccion = Color::FromRgb(255, 196, 0, 255);

std::string Ruta(const std::string& base, int i) {
    return base + std::to_string(i);
}

// One category panel of the setup menu: the three effect titles and the three sets.
void ConstruirCategoriaAjustes(GameObject* panel, int categoria, MenuAjustesCoche& menu) {
    static const std::string* const kColumnas[4][3] = {
        {&TextoJuego::prestaciones_velocidad_maxima, &TextoJuego::prestaciones_aceleracion,
         &TextoJuego::prestaciones_desgaste_neumaticos},
        {&TextoJuego::prestaciones_velocidad_maxima, &TextoJuego::prestaciones_aceleracion,
         &TextoJuego::prestaciones_desgaste_neumaticos},
        {&TextoJuego::prestaciones_agarre, &TextoJuego::prestaciones_frenada,
         &TextoJuego::prestaciones_desgaste_neumaticos},
        {&TextoJuego::prestaciones_velocidad_maxima, &TextoJuego::prestaciones_agarre,
         &TextoJuego::prestaciones_desgaste_neumaticos},
    };
    using Etiquetas = MenuAjustesCoche::Etiquetas;
    using Imagenes = MenuAjustesCoche::Imagenes;
    Etiquetas* sets[4][3] = {
        {&menu.array_guitext_modificador_motor_set_1, &menu.array_guitext_modificador_motor_set_2,
         &menu.array_guitext_modificador_motor_set_3},
        {&menu.array_guitext_modificador_transmision_set_1, &menu.array_guitext_modificador_transmision_set_2,
         &menu.array_guitext_modificador_transmision_set_3},
        {&menu.array_guitext_modificador_suspension_set_1, &menu.array_guitext_modificador_suspension_set_2,
         &menu.array_guitext_modificador_suspension_set_3},
        {&menu.array_guitext_modificador_aerodinamica_set_1,
         &menu.array_guitext_modificador_aerodinamica_set_2,
         &menu.array_guitext_modificador_aerodinamica_set_3},
    };
    Imagenes* botones[4] = {
        &menu.array_botones_seleccionados_motor, &menu.array_botones_seleccionados_transmision,
        &menu.array_botones_seleccionados_suspension, &menu.array_botones_seleccionados_aerodinamica};
    Imagenes* marcadores[4] = {&menu.array_set_activo_motor, &menu.array_set_activo_transmision,
                               &menu.array_set_activo_suspension, &menu.array_set_activo_aerodinamica};
    Etiquetas* textos[4] = {&menu.array_textos_set_activo_motor, &menu.array_textos_set_activo_transmision,
                            &menu.array_textos_set_activo_suspension,
                            &menu.array_textos_set_activo_aerodinamica};
    for (int e = 0; e < 3; ++e)
        E::Texto(panel, Ruta("Efecto_", e), E::kCentro, {-60.0f + 250.0f * static_cast<float>(e), 120},
                 {240, 40}, *kColumnas[categoria][e], 22);
    MenuAjustesCoche* m = &menu;
    for (int k = 0; k < 3; ++k) {
        auto ks = static_cast<std::size_t>(k);
        float y = 50.0f - 90.0f * static_cast<float>(k);
        engine::Button* b = E::Boton(
            panel, Ruta("BotonSet_", k), E::kCentro, {-400, y}, {200, 76}, "",
            [m, k] { m->BotonSeleccionAjuste(k); }, kBotonNormal);
        (*botones[categoria])[ks] = b->GetComponent<engine::Image>();
        auto* marcador = E::Caja(&b->gameObject(), "SetActivo", E::kCentro, {0, 0}, {180, 60}, kBotonNormal);
        (*marcadores[categoria])[ks] = marcador;
        (*textos[categoria])[ks] = E::Texto(&marcador->gameObject(), "TextoSetActivo", E::kCentro, {0, 0},
                                            {170, 56}, "SET " + std::to_string(k + 1), 28);
        for (int e = 0; e < 3; ++e)
            (*sets[categoria][k])[static_cast<std::size_t>(e)] =
                E::Texto(panel, "Valor_" + std::to_string(k) + "_" + std::to_string(e), E::kCentro,
                         {-60.0f + 250.0f * static_cast<float>(e), y}, {200, 40}, "", 26);
    }
}

}  // namespace

void ConstructorMenuAjustesCoche::Construir(GameObject* panel, MenuAjustesCoche& menu) {
    const std::string* pestanas[] = {&TextoJuego::boton_ajustes_motor, &TextoJuego::boton_ajustes_transmision,
                                     &TextoJuego::boton_ajustes_suspension,
                                     &TextoJuego::boton_ajustes_aerodinamica};
    MenuAjustesCoche* m = &menu;
    for (int i = 0; i < 4; ++i) {
        auto is = static_cast<std::size_t>(i);
        float x = -450.0f + 300.0f * static_cast<float>(i);
        engine::Button* tab = E::Boton(
            panel, Ruta("BotonPanel_", i), E::kArriba, {x, -60}, {280, 70}, *pestanas[i],
            [m, i] { m->BotonAbrirPanel(i); }, kBotonNormal, 26);
        menu.array_botones_abrir_paneles[is] = tab->GetComponent<engine::Image>();
        menu.array_textos_botones_abrir_paneles[is] = tab->gameObject().Find("Texto")->GetComponent<Text>();
        GameObject* categoria = E::Objeto(panel, Ruta("PanelAjustes_", i), E::kCentro, {0, 0}, {1260, 420});
        ConstruirCategoriaAjustes(categoria, i, menu);
        categoria->SetActive(i == 0);
        menu.array_paneles_ajustes[is] = categoria;
        menu.array_texto_ajustes_coche[is] =
            E::Texto(panel, Ruta("TextoAjuste_", i), E::kAbajo, {x, 150}, {280, 40}, "SET 2", 26);
    }
    menu.icono_coche = E::Imagen(panel, "IconoCoche", E::kArribaIzquierda, {90, -150}, {120, 80}, "");
    for (int c = 0; c < 3; ++c)
        menu.texturas_icono_coche[static_cast<std::size_t>(c)] =
            Ruta("TexturasIconosCoches/IconoMenuCoche_", c);
    menu.color_boton_set_activado = kSeleccion;
    menu.color_boton_set_desactivado = kBotonNormal;
    menu.color_boton_panel_activado = kSeleccion;
    menu.color_boton_panel_desactivado = kBotonNormal;
}

/*
 * Runs the car setup menu, where each of four categories offers three sets. Awake fills the
 * percentage tables, and Start paints the saved choices and, in the race scene, collects the cars
 * that a change must reach. BotonAbrirPanel records the open category in indice_panel_actual, and
 * BotonSeleccionAjuste applies the pressed set to that category. Outside the race the set is
 * simply saved for the selected car; in the race it goes through the player's AjustesCoche. The
 * category number 0 to 3 ties together the widgets, the effect table and the switches, so its
 * order must be the same in all of them.
 */
#include "race_ui/MenuAjustesCoche.h"

#include <algorithm>

#include "career/DatosCoches.h"
#include "career/DatosGenerales.h"
#include "common/SonidoClic.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "race/AjustesCoche.h"
#include "race/Coche.h"
#include "race/GestionadorSalida.h"
#include "race/InstanciadorPlayers.h"
#include "race/Neumaticos.h"
#include "race_ui/FormatoNumero.h"

namespace {

// In order: engine, transmission, suspension, aerodynamics.
constexpr int kCategorias = 4;

// The three effects each category shows, per set: [category][column] -> property of the setup table.
const DatosCoches::Modificador& TablaEfecto(int categoria, int columna) {
    using P = DatosCoches::PropiedadAjuste;
    // Tyre wear has to stay in the third column, because EstablecerGuitextPorcentajesAjustes
    // treats column 2 as wear when it scales and colours the figures.
    static constexpr P kPropiedades[kCategorias][3] = {
        {P::velocidad_maxima, P::aceleracion, P::desgaste_neumaticos},
        {P::velocidad_maxima, P::aceleracion, P::desgaste_neumaticos},
        {P::agarre_curva, P::frenos, P::desgaste_neumaticos},
        {P::velocidad_maxima, P::agarre_curva, P::desgaste_neumaticos},
    };
    // The category number is cast straight to AreaAjuste, so both must keep the same order. The
    // result holds one value per set: category 2, column 0 gives the cornering grip of the three
    // suspension sets.
    return DatosCoches::ModificadoresAjuste(static_cast<DatosCoches::AreaAjuste>(categoria),
                                            kPropiedades[categoria][columna]);
}

void Colorear(engine::Image* imagen, const engine::Color& c) {
    if (imagen) imagen->color = c;
}
void Colorear(engine::Text* texto, const engine::Color& c) {
    if (texto) texto->color = c;
}

}  // namespace

// The percentages depend on category and set but not on the selected car, so they can be written
// before Start finds out which car that is.
void MenuAjustesCoche::Awake() {
    EstablecerGuitextPorcentajesAjustes();
}

void MenuAjustesCoche::Start() {
    engine::Engine& e = engine::Engine::Get();
    coche_seleccionado = DatosCoches::GetCocheSeleccionado();
    // The bounds match the three car icons; another index keeps the icon the scene came with.
    if (icono_coche && coche_seleccionado >= 0 && coche_seleccionado < 3)
        icono_coche->sprite = texturas_icono_coche[static_cast<std::size_t>(coche_seleccionado)];
    if (engine::GameObject* o = e.Find("SonidoPulsacion"))
        sonido_boton = o->GetComponent<engine::AudioSource>();
    ActualizarAjustesCocheMenu(coche_seleccionado);
    // Only the race scene has running cars to update. Elsewhere these references are not looked
    // up, and choices go directly to the saved data.
    if (escena_carrera) {
        if (engine::GameObject* player = e.FindWithTag("Player")) {
            script_ajustes_coche_player = player->GetComponent<AjustesCoche>();
            script_coche_player = player->GetComponent<Coche>();
        }
        if (engine::GameObject* gl = e.Find("GameLogic")) {
            if (!script_instanciador_players)
                script_instanciador_players = gl->GetComponent<InstanciadorPlayers>();
            if (!script_gestionador_salida) script_gestionador_salida = gl->GetComponent<GestionadorSalida>();
        }
        if (script_instanciador_players) {
            array_scripts_coches_carrera = script_instanciador_players->array_scripts_coches;
            array_scripts_neumaticos = script_instanciador_players->array_scripts_neumaticos;
        }
    }
    // Only the tab colours are set here. The panels keep the visibility the scene gives them, so
    // the scene should open with panel 0 showing to agree with indice_panel_actual.
    for (int i = 0; i < kCategorias; ++i) ColorearPestana(i, false);
    ColorearPestana(0, true);
    indice_panel_actual = 0;
}

void MenuAjustesCoche::EstablecerGuitextPorcentajesAjustes() {
    for (int categoria = 0; categoria < kCategorias; ++categoria) {
        auto sets = EtiquetasCategoria(categoria);
        for (int k = 0; k < 3; ++k)
            for (int columna = 0; columna < 3; ++columna)
                FormatearDatosTablaAjustes(
                    (*sets[static_cast<std::size_t>(k)])[static_cast<std::size_t>(columna)],
                    TablaEfecto(categoria, columna)[static_cast<std::size_t>(k)], columna == 2);
    }
}

// More tyre wear is worse, so that column is coloured the other way round and shown five-fold.
void MenuAjustesCoche::FormatearDatosTablaAjustes(engine::Text* texto, float dato,
                                                  bool es_desgaste_neumaticos) {
    if (!texto) return;
    float numero = es_desgaste_neumaticos ? 5.0f * dato : dato;
    std::string cifra = FormatoNumero::Fijo(numero, 1);
    // The sign of the raw value picks the colour, as the scaling cannot change it. A wear value of
    // 0.4 becomes 5 * 0.4 = 2.0, gets a plus sign and takes the colour for lost performance; a
    // negative figure brings its own minus, so none is added.
    if (dato > 0.0f) {
        texto->text = "+" + cifra + "%";
        texto->color = es_desgaste_neumaticos ? color_disminuye_rendimiento : color_aumenta_rendimiento;
    } else if (dato < 0.0f) {
        texto->text = cifra + "%";
        texto->color = es_desgaste_neumaticos ? color_aumenta_rendimiento : color_disminuye_rendimiento;
    } else {
        texto->text = "+" + cifra + "%";
        texto->color = color_rendimiento_neutro;
    }
}

void MenuAjustesCoche::ColorearPestana(int indice, bool activada) {
    if (indice < 0 || indice >= kCategorias) return;
    auto i = static_cast<std::size_t>(indice);
    Colorear(array_botones_abrir_paneles[i],
             activada ? color_boton_panel_activado : color_boton_panel_desactivado);
    Colorear(array_textos_botones_abrir_paneles[i],
             activada ? color_texto_boton_activado : color_texto_boton_desactivado);
}

void MenuAjustesCoche::BotonAbrirPanel(int indice_panel) {
    if (indice_panel < 0 || indice_panel >= kCategorias) return;
    SonidoClic::ActivarSonido(sonido_boton);
    // Closing all four panels first means it doesn't matter which one was open, and exactly one
    // tab ends up highlighted.
    for (int i = 0; i < kCategorias; ++i) {
        if (engine::GameObject* panel = array_paneles_ajustes[static_cast<std::size_t>(i)])
            panel->SetActive(false);
        ColorearPestana(i, false);
    }
    if (engine::GameObject* panel = array_paneles_ajustes[static_cast<std::size_t>(indice_panel)])
        panel->SetActive(true);
    ColorearPestana(indice_panel, true);
    // BotonSeleccionAjuste receives only the set number and takes its category from here.
    indice_panel_actual = indice_panel;
}

void MenuAjustesCoche::EstablecerAparienciaBotonActivado(int indice_panel, int indice_boton_activado) {
    const Imagenes* botones = BotonesCategoria(indice_panel);
    // This check also covers the two lookups below: they return the aerodynamics widgets for an
    // unknown category, and only BotonesCategoria answers null.
    if (!botones) return;
    const Imagenes* marcadores = MarcadoresCategoria(indice_panel);
    const Etiquetas* textos = TextosMarcadoresCategoria(indice_panel);
    for (int b = 0; b < 3; ++b) {
        auto i = static_cast<std::size_t>(b);
        // An index outside 0 to 2 matches no button, so all three are painted as not chosen.
        bool activo = b == indice_boton_activado;
        Colorear((*botones)[i], activo ? color_boton_set_activado : color_boton_set_desactivado);
        Colorear((*marcadores)[i], activo ? color_boton_panel_activado : color_boton_panel_desactivado);
        Colorear((*textos)[i], activo ? color_texto_boton_activado : color_texto_boton_desactivado);
    }
}

void MenuAjustesCoche::BotonSeleccionAjuste(int indice_ajuste) {
    if (indice_ajuste < 0 || indice_ajuste > 2) return;
    int c = indice_panel_actual;
    SonidoClic::ActivarSonido(sonido_boton);
    EstablecerAparienciaBotonActivado(c, indice_ajuste);
    if (escena_carrera)
        AplicarAjusteCarrera(c, indice_ajuste);
    else
        GuardarAjuste(c, indice_ajuste, coche_seleccionado);
    // The labels are read back from the saved sets, so they are refreshed after the choice has
    // been passed on.
    ActualizarGUISets();
}

// The player's car takes the set at once; after the start of a championship race the computer cars
// re-time their next speed update and recompute their tyres too.
void MenuAjustesCoche::AplicarAjusteCarrera(int categoria, int indice_ajuste) {
    if (script_ajustes_coche_player) {
        switch (categoria) {
            case 0:
                script_ajustes_coche_player->SetAjustesMotor(indice_ajuste);
                break;
            case 1:
                script_ajustes_coche_player->SetAjustesTransmision(indice_ajuste);
                break;
            case 2:
                script_ajustes_coche_player->SetAjustesSuspension(indice_ajuste);
                break;
            default:
                script_ajustes_coche_player->SetAjustesAerodinamica(indice_ajuste);
                break;
        }
    } else {
        // Without the player's setup component the choice is still saved for the selected car.
        GuardarAjuste(categoria, indice_ajuste, coche_seleccionado);
    }
    // The modifiers are derived again after the new set has been handed over; in the reverse order
    // the car would be working from the previous one.
    if (script_coche_player) script_coche_player->EstablecerModificadoresAjustesCoche(coche_seleccionado);
    bool salida = script_gestionador_salida && script_gestionador_salida->salida_permitida;
    if (!salida || DatosGenerales::modo != TipoModo::carrera) return;
    // Index 0 is the player's car, already handled above, so the loop starts at 1.
    for (int i = 1; i < kNumeroCoches; ++i) {
        auto k = static_cast<std::size_t>(i);
        if (array_scripts_coches_carrera[k])
            array_scripts_coches_carrera[k]->ResetearTiempoActualizacionVelocidad();
        if (array_scripts_neumaticos[k]) array_scripts_neumaticos[k]->RecalcularParametrosNeumaticos();
    }
}

// The default case stands for category 3. AjusteGuardado must map the numbers the same way, or the
// menu would show the set of another category.
void MenuAjustesCoche::GuardarAjuste(int categoria, int indice_ajuste, int coche) {
    switch (categoria) {
        case 0:
            DatosCoches::SetAjustesMotorGuardado(indice_ajuste, coche);
            break;
        case 1:
            DatosCoches::SetAjustesTransmisionGuardado(indice_ajuste, coche);
            break;
        case 2:
            DatosCoches::SetAjustesSuspensionGuardado(indice_ajuste, coche);
            break;
        default:
            DatosCoches::SetAjustesAerodinamicaGuardado(indice_ajuste, coche);
            break;
    }
}

int MenuAjustesCoche::AjusteGuardado(int categoria, int coche) {
    switch (categoria) {
        case 0:
            return DatosCoches::GetAjustesMotorGuardado(coche);
        case 1:
            return DatosCoches::GetAjustesTransmisionGuardado(coche);
        case 2:
            return DatosCoches::GetAjustesSuspensionGuardado(coche);
        default:
            return DatosCoches::GetAjustesAerodinamicaGuardado(coche);
    }
}

void MenuAjustesCoche::ActualizarGUISets() {
    int c = DatosCoches::GetCocheSeleccionado();
    for (int k = 0; k < kCategorias; ++k)
        if (engine::Text* t = array_texto_ajustes_coche[static_cast<std::size_t>(k)])
            t->text = "SET " + std::to_string(AjusteGuardado(k, c) + 1);
}

// The buttons follow indice_coche, while the labels follow the car that DatosCoches reports as
// selected. The two agree when that same car is passed, as Start does.
void MenuAjustesCoche::ActualizarAjustesCocheMenu(int indice_coche) {
    for (int k = 0; k < kCategorias; ++k)
        EstablecerAparienciaBotonActivado(k, AjusteGuardado(k, indice_coche));
    ActualizarGUISets();
}

// The pointers refer to this menu's own arrays, ordered by set, so they are valid only as long as
// the menu exists.
std::array<const MenuAjustesCoche::Etiquetas*, 3> MenuAjustesCoche::EtiquetasCategoria(int categoria) const {
    switch (categoria) {
        case 0:
            return {&array_guitext_modificador_motor_set_1, &array_guitext_modificador_motor_set_2,
                    &array_guitext_modificador_motor_set_3};
        case 1:
            return {&array_guitext_modificador_transmision_set_1,
                    &array_guitext_modificador_transmision_set_2,
                    &array_guitext_modificador_transmision_set_3};
        case 2:
            return {&array_guitext_modificador_suspension_set_1, &array_guitext_modificador_suspension_set_2,
                    &array_guitext_modificador_suspension_set_3};
        default:
            return {&array_guitext_modificador_aerodinamica_set_1,
                    &array_guitext_modificador_aerodinamica_set_2,
                    &array_guitext_modificador_aerodinamica_set_3};
    }
}

const MenuAjustesCoche::Imagenes* MenuAjustesCoche::BotonesCategoria(int categoria) const {
    switch (categoria) {
        case 0:
            return &array_botones_seleccionados_motor;
        case 1:
            return &array_botones_seleccionados_transmision;
        case 2:
            return &array_botones_seleccionados_suspension;
        case 3:
            return &array_botones_seleccionados_aerodinamica;
        // Null marks a category outside 0 to 3, which EstablecerAparienciaBotonActivado relies on
        // to stop early.
        default:
            return nullptr;
    }
}

const MenuAjustesCoche::Imagenes* MenuAjustesCoche::MarcadoresCategoria(int categoria) const {
    switch (categoria) {
        case 0:
            return &array_set_activo_motor;
        case 1:
            return &array_set_activo_transmision;
        case 2:
            return &array_set_activo_suspension;
        // Any number other than 0 to 2 lands on aerodynamics, so callers check the category first.
        default:
            return &array_set_activo_aerodinamica;
    }
}

const MenuAjustesCoche::Etiquetas* MenuAjustesCoche::TextosMarcadoresCategoria(int categoria) const {
    switch (categoria) {
        case 0:
            return &array_textos_set_activo_motor;
        case 1:
            return &array_textos_set_activo_transmision;
        case 2:
            return &array_textos_set_activo_suspension;
        default:
            return &array_textos_set_activo_aerodinamica;
    }
}

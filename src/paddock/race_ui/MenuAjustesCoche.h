/*
 * Declares the widgets, colours and race links of the setup menu, with the methods its buttons
 * call. The widget pointers start as null and are meant to be assigned from outside, as the code
 * looks up only the click sound and the race components by itself. Arrays of four are indexed by
 * category, arrays of three by set or by effect column. The private lookups turn a category number
 * into the matching member array, so that the drawing code can loop over categories.
 */
#pragma once
#include <array>
#include <string>

#include "platform/AudioSource.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Text.h"

// Forward declarations are enough here, because the header only holds pointers to these classes.
class AjustesCoche;
class Coche;
class GestionadorSalida;
class InstanciadorPlayers;
class Neumaticos;

// The car setup menu: four categories (engine, transmission, suspension, aerodynamics), three sets
// each. In the race it sets the player's car; in car development it only saves the choice.
class MenuAjustesCoche : public engine::Component {
public:
    // Must match the length of the car and tyre lists in InstanciadorPlayers, which are assigned
    // whole to the arrays below.
    static constexpr int kNumeroCoches = 20;
    using Etiquetas = std::array<engine::Text*, 3>;
    using Imagenes = std::array<engine::Image*, 3>;

    // BotonAbrirPanel keeps one of these active at a time.
    std::array<engine::GameObject*, 4> array_paneles_ajustes{};
    // The pictures of the buttons, which carry the highlight colours.
    std::array<engine::Image*, 4> array_botones_abrir_paneles{};
    // Recoloured with the tab picture of the same index, so the text stays readable on the
    // highlight.
    std::array<engine::Text*, 4> array_textos_botones_abrir_paneles{};

    // One array per set; its three elements are the effect columns, and the last is always tyre
    // wear.
    Etiquetas array_guitext_modificador_motor_set_1{}, array_guitext_modificador_motor_set_2{},
        array_guitext_modificador_motor_set_3{};
    Etiquetas array_guitext_modificador_transmision_set_1{}, array_guitext_modificador_transmision_set_2{},
        array_guitext_modificador_transmision_set_3{};
    Etiquetas array_guitext_modificador_suspension_set_1{}, array_guitext_modificador_suspension_set_2{},
        array_guitext_modificador_suspension_set_3{};
    Etiquetas array_guitext_modificador_aerodinamica_set_1{}, array_guitext_modificador_aerodinamica_set_2{},
        array_guitext_modificador_aerodinamica_set_3{};

    // Here the three elements are the sets, not the effect columns.
    Imagenes array_botones_seleccionados_motor{}, array_botones_seleccionados_transmision{},
        array_botones_seleccionados_suspension{}, array_botones_seleccionados_aerodinamica{};
    // Markers of the set in use; they take the panel colours, while the buttons above take the set
    // colours.
    Imagenes array_set_activo_motor{}, array_set_activo_transmision{}, array_set_activo_suspension{},
        array_set_activo_aerodinamica{};
    Etiquetas array_textos_set_activo_motor{}, array_textos_set_activo_transmision{},
        array_textos_set_activo_suspension{}, array_textos_set_activo_aerodinamica{};

    // One "SET n" label per category.
    std::array<engine::Text*, 4> array_texto_ajustes_coche{};
    engine::Image* icono_coche = nullptr;
    // Indexed by the number of the selected car, 0 to 2.
    std::array<std::string, 3> texturas_icono_coche{};

    // For tyre wear the gain and loss colours change places, since a higher number is worse there.
    engine::Color color_aumenta_rendimiento = engine::Color::Green();
    engine::Color color_rendimiento_neutro = engine::Color::White();
    engine::Color color_disminuye_rendimiento = engine::Color::Red();
    engine::Color color_texto_boton_activado = engine::Color::Black();
    engine::Color color_texto_boton_desactivado = engine::Color::White();
    engine::Color color_boton_panel_activado = engine::Color::Yellow();
    engine::Color color_boton_panel_desactivado = engine::Color::FromRgb(60, 60, 60);
    engine::Color color_boton_set_activado = engine::Color::Yellow();
    engine::Color color_boton_set_desactivado = engine::Color::FromRgb(60, 60, 60);

    // Has to be set before Start, which looks up the race components only when it is true. It also
    // decides whether a choice goes to the car or only to the stored data.
    bool escena_carrera = false;
    // This link and the next may be assigned beforehand; Start searches "GameLogic" only for those
    // still null.
    InstanciadorPlayers* script_instanciador_players = nullptr;
    GestionadorSalida* script_gestionador_salida = nullptr;

    // Read from DatosCoches in Start and used as the car whose sets are changed.
    int coche_seleccionado = 0;
    // Category that the next press on a set button changes; kept within 0 to 3.
    int indice_panel_actual = 0;
    engine::AudioSource* sonido_boton = nullptr;
    // Stays null outside the race scene or when no object is tagged "Player".
    AjustesCoche* script_ajustes_coche_player = nullptr;
    Coche* script_coche_player = nullptr;
    // Copies of the register's pointers, not owned here; slots may be null.
    std::array<Coche*, kNumeroCoches> array_scripts_coches_carrera{};
    std::array<Neumaticos*, kNumeroCoches> array_scripts_neumaticos{};

    void Awake() override;
    void Start() override;

    void BotonAbrirPanel(int indice_panel);
    void BotonSeleccionAjuste(int indice_ajuste);
    void ActualizarGUISets();
    void ActualizarAjustesCocheMenu(int indice_coche);
    void EstablecerAparienciaBotonActivado(int indice_panel, int indice_boton_activado);
    void EstablecerGuitextPorcentajesAjustes();
    void FormatearDatosTablaAjustes(engine::Text* texto, float dato, bool es_desgaste_neumaticos);

private:
    std::array<const Etiquetas*, 3> EtiquetasCategoria(int categoria) const;
    const Imagenes* BotonesCategoria(int categoria) const;
    const Imagenes* MarcadoresCategoria(int categoria) const;
    const Etiquetas* TextosMarcadoresCategoria(int categoria) const;
    void ColorearPestana(int indice, bool activada);
    void AplicarAjusteCarrera(int categoria, int indice_ajuste);
    // Static, as it works on DatosCoches alone and needs no widget.
    static void GuardarAjuste(int categoria, int indice_ajuste, int coche);
    static int AjusteGuardado(int categoria, int coche);
};

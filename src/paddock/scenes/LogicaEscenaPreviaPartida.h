#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/AudioSource.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"

class IluminacionPeriodicaGUITexture;
class TextoEscenaPreviaPartida;

// The pre-race scene's controller: restarts a finished championship (the only place that does),
// shows the calendar map, the laps, the chosen tyres and driving style, and walks the player
// through strategy, difficulty and the controls reminder to the start button.
class LogicaEscenaPreviaPartida : public engine::Component {
public:
    static constexpr int kIconosMapa = 24;
    // A map icon and its highlight (the blink that marks the current race).
    struct IconoMapa {
        engine::Image* imagen = nullptr;
        IluminacionPeriodicaGUITexture* iluminacion = nullptr;
    };
    using IconosMapa = std::array<IconoMapa, kIconosMapa>;

    int coche_seleccionado = 0;
    IconosMapa array_iconos_mapa_clasico{};
    IconosMapa array_iconos_mapa_f1_2022{};
    IconosMapa* array_iconos_mapa = nullptr;

    engine::GameObject* menu_principal = nullptr;
    engine::GameObject* menu_estrategia_neumaticos = nullptr;
    engine::GameObject* menu_estrategia_conduccion = nullptr;
    engine::GameObject* menu_tutorial = nullptr;
    engine::GameObject* menu_dificultad = nullptr;
    engine::GameObject* barra_superior = nullptr;
    engine::GameObject* barra_inferior = nullptr;
    engine::GameObject* boton_continuar = nullptr;
    engine::GameObject* boton_menu_dificultad = nullptr;
    engine::GameObject* boton_iniciar_carrera = nullptr;
    engine::GameObject* mensaje_loading = nullptr;
    engine::Image* icono_campeonato_actual = nullptr;
    std::array<std::string, 3> array_texturas_iconos_campeonatos{};
    std::array<engine::GameObject*, 2> array_paneles_campeonatos{};
    engine::Text* numero_circuito_actual = nullptr;
    engine::Text* guitext_numero_vueltas = nullptr;
    engine::Image* icono_neumatico_actual = nullptr;
    engine::Image* icono_conduccion_actual = nullptr;
    std::array<std::string, 6> array_texturas_neumaticos{};
    std::array<std::string, 3> array_texturas_conduccion{};
    std::string textura_icono;
    std::string textura_icono_completado;
    TextoEscenaPreviaPartida* script_texto_escena_previa = nullptr;
    engine::AudioSource* sonido_boton = nullptr;

    void Awake() override;
    void Start() override;

    void GestionarGUIActivos(bool activar_menu_principal, bool activar_menu_estrategia_neumaticos,
                             bool activar_menu_estrategia_conduccion, bool activar_menu_tutorial,
                             bool activar_menu_dificultad);
    void BotonAbrirMenuEstrategiaNeumaticos();
    void BotonAbrirMenuEstrategiaConduccion();
    void BotonCerrarPaneles();
    void BotonContinuar();
    void BotonMenuDificultad();
    void BotonIniciarCarrera();
    void BotonEncenaDesarrolloCoche();
    void EstablecerNeumaticoSeleccionado(int indice_neumatico);
    void EstablecerConduccionSeleccionada(int indice_conduccion);

private:
    void MostrarMapaEntrenamiento();
    void MostrarMapaCampeonato();
    void Cargar(const std::string& escena);
    float RetardoClick() const;
};

#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"

namespace engine {
class AudioSource;
}

// The settings panel, reached from the main menu's top bar and from the race's pause menu: every
// press changes one setting, which takes effect and is saved at once (AjustesJuego), and the panel
// shows the new value. It sits on the panel's overlay root "MenuAjustesJuego".
class MenuAjustesJuego : public engine::Component {
public:
    // A label that shows a text-table entry as it stands.
    struct Etiqueta {
        engine::Text* texto;
        const std::string* entrada;
    };

    engine::GameObject* raiz = nullptr;
    engine::AudioSource* sonido_pulsacion = nullptr;
    std::vector<Etiqueta> etiquetas;
    engine::Text* guitext_volumen_general = nullptr;
    engine::Text* guitext_volumen_musica = nullptr;
    engine::Text* guitext_volumen_efectos = nullptr;
    engine::Text* guitext_escala_interfaz = nullptr;
    engine::Text* guitext_velocidad_carrera = nullptr;
    engine::Text* guitext_pantalla = nullptr;
    engine::Text* guitext_tamano_ventana = nullptr;
    engine::Text* guitext_sincronizacion_vertical = nullptr;
    engine::Text* guitext_paneles_descanso = nullptr;
    engine::Text* guitext_aviso = nullptr;
    engine::Image* boton_idioma[2] = {nullptr, nullptr};
    engine::Text* texto_idioma[2] = {nullptr, nullptr};
    // Switches the language with everything the scene shows; by default only the text tables and
    // the saved choice.
    std::function<void(int)> cambiar_idioma;
    // Called when the panel closes (the race shows its pause menu again).
    std::function<void()> al_cerrar;

    // Shows a change made elsewhere while the panel is open (F11).
    void Update() override;
    void Mostrar();
    void BotonCerrarAjustes();
    // Sets every label and value as they stand now.
    void Refrescar();

    void BotonBajarVolumenGeneral();
    void BotonSubirVolumenGeneral();
    void BotonBajarVolumenMusica();
    void BotonSubirVolumenMusica();
    void BotonBajarVolumenEfectos();
    void BotonSubirVolumenEfectos();
    void BotonBajarEscalaInterfaz();
    void BotonSubirEscalaInterfaz();
    void BotonBajarVelocidadInicial();
    void BotonSubirVelocidadInicial();
    void BotonCambiarPantallaCompleta();
    void BotonBajarTamanoVentana();
    void BotonSubirTamanoVentana();
    void BotonCambiarSincronizacionVertical();
    void BotonSeleccionIdiomas(int indice_idioma);
    void BotonCambiarPanelesDescanso();

private:
    int cambios_vistos_ = -1;
    void Pulsado();
    void CambiarTamanoVentana(int paso);
    void CambiarVelocidadInicial(int paso);
};

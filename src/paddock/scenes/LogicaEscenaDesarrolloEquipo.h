#pragma once
#include <array>
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Text.h"

namespace engine {
class AudioSource;
}
class HUDDinero;
class TextoEscenaDesarrolloEquipo;

// The headquarters: four areas of sixteen levels bought in order, and the two values the race reads
// from them (the team development level and the pit-stop time).
class LogicaEscenaDesarrolloEquipo : public engine::Component {
public:
    static constexpr int niveles_por_area = 16;

    int contador_siguiente_mejora_ingenieria_a_desbloquear = -1;
    int contador_siguiente_mejora_aerodinamica_a_desbloquear = -1;
    int contador_siguiente_mejora_formacion_ingenieros_a_desbloquear = -1;
    int contador_siguiente_mejora_formacion_mecanicos_a_desbloquear = -1;
    float tiempo_parada_boxes = 8.0f;
    int nivel_mejora_rendimiento_coche = 0;

    std::vector<engine::Image*> array_hud_desarrollo_ingenieria;
    std::vector<engine::Image*> array_hud_desarrollo_aerodinamica;
    std::vector<engine::Image*> array_hud_desarrollo_formacion_ingenieros;
    std::vector<engine::Image*> array_hud_desarrollo_formacion_mecanicos;
    engine::Color color_mejorado = engine::Color::FromRgb(255, 206, 48);
    engine::Color color_no_mejorado = engine::Color::FromRgb(255, 255, 255, 40);
    // The labels of the four areas' buy buttons: the price, or kTextoAreaCompleta once full.
    std::array<engine::Text*, 4> array_textos_botones_comprar{};
    static constexpr const char* kTextoAreaCompleta = "MAX";
    TextoEscenaDesarrolloEquipo* script_texto_escena_desarrollo_equipo = nullptr;
    HUDDinero* script_hud_dinero = nullptr;

    void Awake() override;
    void Start() override { EstablecerMejorasSedeCompletadas(); }

    void EstablecerMejorasSedeCompletadas();
    void BotonMejorarIngenieria();
    void BotonMejorarAerodinamica();
    void BotonMejorarFormacionIngenieros();
    void BotonMejorarFormacionMecanicos();
    void BotonMenuPrincipal();

    int GetNivelIngenieria() const { return contador_siguiente_mejora_ingenieria_a_desbloquear; }
    int GetNivelAerodinamica() const { return contador_siguiente_mejora_aerodinamica_a_desbloquear; }
    int GetNivelFormacionIngenieros() const {
        return contador_siguiente_mejora_formacion_ingenieros_a_desbloquear;
    }
    int GetNivelFormacionMecanicos() const {
        return contador_siguiente_mejora_formacion_mecanicos_a_desbloquear;
    }
    float GetTiempoParadaBoxes() const { return tiempo_parada_boxes; }
    float GetNivelDesarrolloEquipo() const { return static_cast<float>(nivel_mejora_rendimiento_coche); }

private:
    using Consulta = bool (*)(int indice);
    using Compra = void (*)(int indice);
    // The area level: the first level not bought.
    static int NivelArea(Consulta desbloqueada);
    // Colours the bought cells of one row and returns the area level.
    static int MarcarArea(const std::vector<engine::Image*>& celdas, Consulta desbloqueada,
                          engine::Color mejorado);
    void GuardarValoresDerivados();
    // Cells, levels, button labels and the derived values as stored.
    void MostrarMejorasSede();
    void Comprar(int nivel_area, Compra desbloquear);

    engine::AudioSource* sonido_pulsacion_ = nullptr;
    engine::AudioSource* sonido_comprar_mejora_ = nullptr;
};

#pragma once
#include <array>

#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"

class BarrasEstadoCoche;
class HUDDinero;

// The upgrades panel of car development: eight categories of twelve levels each, the price of the
// next level, and the purchase (money and level land together, or nothing changes).
class MenuMejoras : public engine::Component {
public:
    static constexpr int kCategorias = 8;
    template <typename T>
    using PorCategoria = std::array<T, kCategorias>;

    int coche_seleccionado = 0;
    PorCategoria<engine::GameObject*> array_iconos_mejoras{};
    PorCategoria<engine::GameObject*> array_flechas_panel_activo{};
    PorCategoria<engine::Text*> array_textos_niveles_mejoras{};
    PorCategoria<engine::Image*> array_botones_activar_panel_central{};
    PorCategoria<engine::GameObject*> array_botones_comprar{};
    PorCategoria<engine::Text*> array_textos_botones_mejora{};
    PorCategoria<engine::GameObject*> array_paneles_centrales{};
    engine::Color color_boton_panel_activado = engine::Color::Yellow();
    engine::Color color_boton_panel_desactivado = engine::Color::FromRgb(60, 60, 60);
    engine::Text* guitext_texto_numerico_boton_upgrade = nullptr;
    engine::Text* guitext_texto_nivel_mejora_panel_central = nullptr;
    BarrasEstadoCoche* script_barras_estado_coche = nullptr;
    HUDDinero* script_hud_dinero_barra_superior = nullptr;
    HUDDinero* script_hud_dinero_menu_mejoras = nullptr;
    engine::AudioSource* sonido_boton = nullptr;
    engine::AudioSource* sonido_comprar_mejora = nullptr;

    void Awake() override;
    void Start() override;

    void BotonActivarPanelCentral(int indice_mejora);
    void ActivarPanelMejora(int indice_mejora);
    void EstablecerTextoNivelMejoraPanelCentral(int indice_mejora);
    void EstablecerTextosInicioNivelesMejoras();
    void EstablecerTextosBotonesMejoras();
    void BotonComprarMejora(int indice_mejora);
    void BloqueAplicarMejora(int indice_mejora);
    void ModificarNivelesMejoras(int indice_mejora_modificada);
    int CalcularMejorasTotalesDesbloqueadas(int indice_coche) const;
    void EstablecerTextoTotalMejoras();
    int indice_mejora_activa() const { return indice_mejora_activa_; }

private:
    int indice_mejora_activa_ = 0;
};

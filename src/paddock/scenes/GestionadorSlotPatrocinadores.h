#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"

// One sponsor slot of the sponsors scene: empty, two offers waiting, or a signed sponsor with the
// races left on its contract. It ends contracts that ran out and picks the offers from the cycle.
class GestionadorSlotPatrocinadores : public engine::Component {
public:
    int indice_slot = 0;
    int indice_patrocinador_actual_slot = -1;
    bool condicion_oferta_patrocinadores = false;
    int indice_oferta_disponible_0 = -1;
    int indice_oferta_disponible_1 = -1;

    // Logo path by sponsor index.
    std::vector<std::string> array_texturas_iconos_patrocinadores;
    engine::GameObject* hud_slot_modo_0_vacio = nullptr;
    engine::GameObject* hud_slot_modo_1_ofertas_disponibles = nullptr;
    engine::GameObject* hud_slot_modo_2_patrocinador_contratado = nullptr;
    engine::GameObject* paneles_ofertas_disponibles = nullptr;
    engine::Image* guitexture_icono_patrocinador = nullptr;
    engine::Text* guitext_titulo_adelanto = nullptr;
    engine::Text* guitext_titulo_pagos_por_carrera = nullptr;
    engine::Text* guitext_titulo_posicion_objetivo = nullptr;
    engine::Text* guitext_titulo_prima = nullptr;
    engine::Text* guitext_valor_adelanto = nullptr;
    engine::Text* guitext_valor_pagos_por_carrera = nullptr;
    engine::Text* guitext_valor_posicion_objetivo = nullptr;
    engine::Text* guitext_valor_prima = nullptr;
    engine::Text* guitext_sin_ofertas = nullptr;
    engine::Text* guitext_expiracion_contrato = nullptr;
    engine::Text* guitext_boton_ver_ofertas = nullptr;
    engine::Button* boton_ver_ofertas = nullptr;

    // The offers panel's two columns (shared by the six slots).
    engine::Text* guitext_titulo_panel = nullptr;
    std::array<engine::Image*, 2> guitexture_oferta_icono_patrocinador{};
    std::array<engine::Text*, 2> guitext_oferta_titulo_adelanto{};
    std::array<engine::Text*, 2> guitext_oferta_titulo_pagos_por_carrera{};
    std::array<engine::Text*, 2> guitext_oferta_titulo_posicion_objetivo{};
    std::array<engine::Text*, 2> guitext_oferta_titulo_prima{};
    std::array<engine::Text*, 2> guitext_oferta_valor_adelanto{};
    std::array<engine::Text*, 2> guitext_oferta_valor_pagos_por_carrera{};
    std::array<engine::Text*, 2> guitext_oferta_valor_posicion_objetivo{};
    std::array<engine::Text*, 2> guitext_oferta_valor_prima{};
    std::array<engine::Text*, 2> guitext_oferta_expiracion_contrato{};
    std::array<engine::Text*, 2> guitext_oferta_boton_contratar{};

    void Start() override;

    // Ends a contract with no races left: the slot empties and waits one or two races for offers.
    void ComprobarFinContrato();
    void ComprobarOfertasDisponiblesSlot();
    void ComprobarEstadosSlot();
    void EstablecerHUDPatrocinador();
    int GetOfertasDisponibles(int indice_oferta) const;
    void BotonVerOfertas();
    void EstablecerHUOfertasDisponibles(int indice_oferta_0, int indice_oferta_1);

private:
    struct Valores {
        std::string adelanto, pago_por_carrera, posicion_objetivo, prima;
    };
    // The four figures of sponsor p of this slot as the screens print them.
    Valores ValoresPatrocinador(int p) const;
    void MostrarModo(int modo) const;
};

#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Material.h"
#include "platform/SkyMaterial.h"

// Gives a race scene its own look from the one kit of track modules: the pictures of the shared
// materials (road, edges, adverts, trees, sky) and the variants the module components show. The
// scene's number picks its dressing row; some rows draw from the cosmetic stream.
class GestionadorModificacionesEscena : public engine::Component {
public:
    engine::Material* material_carretera = nullptr;
    engine::Material* material_borde_carretera_rectas = nullptr;
    engine::Material* material_borde_carretera_curvas = nullptr;
    engine::Material* material_borde_carretera_curvas_cerradas = nullptr;
    engine::Material* material_publicidad = nullptr;
    engine::Material* material_arboles = nullptr;
    engine::SkyMaterial* fondo = nullptr;

    std::vector<std::string> array_texturas_carretera;
    std::vector<std::string> array_texturas_carretera_rectas;
    std::vector<std::string> array_texturas_carretera_curvas;
    std::vector<std::string> array_texturas_carretera_curvas_cerradas;
    std::vector<std::string> array_texturas_publicidad;
    std::vector<std::string> array_texturas_arboles;
    std::vector<std::string> array_texturas_fondos;

    // Read by the module components at scene start; kept from one race scene to the next.
    static int indice_elementos_modulos_exteriores;
    static int indice_elementos_modulos_circuitos;
    static int indice_elementos_pitlane;
    static int indice_estructuras_pitlane;

    std::string escena;

    void Awake() override;
    // Trees, straights, bends and tight bends take entry i of their lists.
    void EstablecerTexturasPista(int i);
    void EstablecerElementosPitlane();
    // The number of "EscenaJuego_" + n; -1 for any other name.
    static int NumeroEscena(const std::string& nombre);
    // The kind of surroundings (exterior module variant) race scene n shows.
    static int ExteriorEscena(int n);
    // The extra circuit module race scene n shows: 0 none, k variant k - 1.
    static int ModuloCircuitoEscena(int n);

private:
    void AplicarFila(int n);
};

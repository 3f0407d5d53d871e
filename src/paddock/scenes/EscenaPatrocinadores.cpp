#include "scenes/EscenaPatrocinadores.h"

#include <string>
#include <vector>

#include "career/DatosPatrocinadores.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "scenes/Anclas.h"
#include "scenes/GestionadorOfertasDisponiblesPatrocinadores.h"
#include "scenes/GestionadorSlotPatrocinadores.h"
#include "scenes/KitMenus.h"
#include "scenes/LogicaBarraSuperiorMenus.h"
#include "scenes/LogosPatrocinadores.h"
#include "scenes/MarcoEscenaMenu.h"
#include "texts/TextoEscenaPatrocinadores.h"
#include "texts/TextoJuego.h"

using engine::Color;
using engine::GameObject;
using engine::Text;
using K = KitMenus;
using G = GestionadorSlotPatrocinadores;

namespace {
using namespace anclas;

GameObject* Contenedor(GameObject* padre, const std::string& nombre) {
    GameObject* o = padre->engine().CreateObject(nombre, padre);
    o->AddComponent<engine::RectTransform>()->Stretch();
    return o;
}

struct LineasValores {
    Text** titulos[4];
    Text** valores[4];
};

// Four "title  value" lines from (x, y) down.
void Lineas(GameObject* padre, const LineasValores& l, float x, float y, float ancho_titulo,
            float ancho_valor) {
    for (int k = 0; k < 4; ++k) {
        const float yk = y - 52.0f * static_cast<float>(k);
        const std::string n = std::to_string(k);
        *l.titulos[k] = K::Texto(padre, "Titulo_" + n, "", 26, kArribaIzquierda, {x, yk}, {ancho_titulo, 52},
                                 Text::Align::MiddleLeft, K::kApagado);
        *l.valores[k] = K::Texto(padre, "Valor_" + n, "", 28, kArribaIzquierda, {x + ancho_titulo, yk},
                                 {ancho_valor, 52}, Text::Align::MiddleRight);
    }
}

G* Slot(GameObject* panel, int s) {
    const float x = 30.0f + 630.0f * static_cast<float>(s % 3);
    const float y = s < 3 ? -80.0f : -490.0f;
    GameObject* tarjeta = K::Panel(panel, "Slot_" + std::to_string(s), kArribaIzquierda, {x, y}, {600, 340},
                                   "", Color::FromRgb(255, 255, 255, 22));
    auto* g = tarjeta->AddComponent<G>();
    g->indice_slot = s;
    for (int p = 0; p < DatosPatrocinadores::numero_patrocinadores; ++p)
        g->array_texturas_iconos_patrocinadores.push_back(LogosPatrocinadores::Ruta(s, p));

    GameObject* vacio = Contenedor(tarjeta, "Vacio");
    g->hud_slot_modo_0_vacio = vacio;
    g->guitext_sin_ofertas = K::Texto(vacio, "SinOfertas", "", 32, kCentro, {0, 0}, {540, 80},
                                      Text::Align::MiddleCenter, K::kApagado);
    GameObject* ofertas = Contenedor(tarjeta, "Ofertas");
    g->hud_slot_modo_1_ofertas_disponibles = ofertas;
    g->boton_ver_ofertas = K::Boton(
        ofertas, "BotonVerOfertas", "-", kCentro, {0, 0}, {400, 110}, [g] { g->BotonVerOfertas(); },
        K::kResalte, 36);
    g->guitext_boton_ver_ofertas = K::EtiquetaDe(g->boton_ver_ofertas);
    GameObject* contratado = Contenedor(tarjeta, "Contratado");
    g->hud_slot_modo_2_patrocinador_contratado = contratado;
    g->guitexture_icono_patrocinador =
        K::Imagen(contratado, "Logo", "", kArribaIzquierda, {20, -20}, {90, 90});
    g->guitexture_icono_patrocinador->raycastTarget = false;
    Lineas(contratado,
           {{&g->guitext_titulo_adelanto, &g->guitext_titulo_pagos_por_carrera,
             &g->guitext_titulo_posicion_objetivo, &g->guitext_titulo_prima},
            {&g->guitext_valor_adelanto, &g->guitext_valor_pagos_por_carrera,
             &g->guitext_valor_posicion_objetivo, &g->guitext_valor_prima}},
           24, -118, 300, 256);
    g->guitext_expiracion_contrato = K::Texto(contratado, "ExpiracionContrato", "", 30, kArribaIzquierda,
                                              {130, -20}, {450, 90}, Text::Align::MiddleLeft, K::kResalte);
    return g;
}

// The shared offers panel: two columns, one per offered sponsor, each with its sign button.
GestionadorOfertasDisponiblesPatrocinadores* PanelOfertas(GameObject* lienzo, GameObject* panel_escena,
                                                          std::vector<G*>& slots, GameObject*& raiz) {
    raiz = K::PanelSuperpuesto(lienzo, "PanelOfertas", {1500, 820}, "-");
    GameObject* panel = raiz->Find("Panel");
    auto* gestor = panel_escena->AddComponent<GestionadorOfertasDisponiblesPatrocinadores>();
    gestor->paneles_ofertas_disponibles = raiz;
    Text* titulo = panel->Find("Titulo")->GetComponent<Text>();
    struct Columna {
        engine::Image* logo;
        Text *titulos[4], *valores[4], *contrato, *boton;
    } columnas[2]{};
    for (int k = 0; k < 2; ++k) {
        Columna& c = columnas[k];
        GameObject* col =
            K::Panel(panel, "Oferta_" + std::to_string(k), kArriba, {k == 0 ? -365.0f : 365.0f, -110},
                     {700, 560}, "", Color::FromRgb(255, 255, 255, 18));
        c.logo = K::Imagen(col, "Logo", "", kArriba, {0, -20}, {160, 160});
        c.logo->raycastTarget = false;
        Lineas(col,
               {{&c.titulos[0], &c.titulos[1], &c.titulos[2], &c.titulos[3]},
                {&c.valores[0], &c.valores[1], &c.valores[2], &c.valores[3]}},
               40, -200, 380, 240);
        c.contrato = K::Texto(col, "DuracionContrato", "", 28, kArribaIzquierda, {40, -410}, {620, 50},
                              Text::Align::MiddleLeft, K::kResalte);
        engine::Button* firmar = K::Boton(col, "BotonContratar_" + std::to_string(k), "-", kAbajo, {0, 20},
                                          {360, 70}, [gestor, k] { gestor->BotonContratar(k); });
        c.boton = K::EtiquetaDe(firmar);
    }
    K::Boton(
        panel, "BotonCerrarMenus", TextoJuego::boton_cerrar, kAbajo, {0, 36}, {300, 80},
        [gestor] { gestor->BotonCerrarMenus(); }, K::kBotonOscuro);
    for (G* g : slots) {
        g->guitext_titulo_panel = titulo;
        for (std::size_t k = 0; k < 2; ++k) {
            const Columna& c = columnas[k];
            g->guitexture_oferta_icono_patrocinador[k] = c.logo;
            g->guitext_oferta_titulo_adelanto[k] = c.titulos[0];
            g->guitext_oferta_titulo_pagos_por_carrera[k] = c.titulos[1];
            g->guitext_oferta_titulo_posicion_objetivo[k] = c.titulos[2];
            g->guitext_oferta_titulo_prima[k] = c.titulos[3];
            g->guitext_oferta_valor_adelanto[k] = c.valores[0];
            g->guitext_oferta_valor_pagos_por_carrera[k] = c.valores[1];
            g->guitext_oferta_valor_posicion_objetivo[k] = c.valores[2];
            g->guitext_oferta_valor_prima[k] = c.valores[3];
            g->guitext_oferta_expiracion_contrato[k] = c.contrato;
            g->guitext_oferta_boton_contratar[k] = c.boton;
        }
        gestor->array_script_gestionadores_slots.push_back(g);
    }
    return gestor;
}
}  // namespace

void EscenaPatrocinadores::Construir(engine::Engine& e) {
    LogosPatrocinadores::Registrar();
    MarcoEscenaMenu::Piezas marco = MarcoEscenaMenu::Construir(e, {TextoJuego::boton_patrocinadores});
    GameObject* panel =
        K::Panel(marco.gui_escena, "Panel", kCentro, {0, 0}, {1900, 950}, "", K::kFondoPagina);
    auto* textos = panel->AddComponent<TextoEscenaPatrocinadores>();
    textos->guitext_patrocinadores_por_carrera =
        K::Texto(panel, "TituloPorCarrera", "", 34, kArribaIzquierda, {40, -16}, {1200, 60},
                 Text::Align::MiddleLeft, K::kResalte);
    textos->guitext_patrocinadores_por_objetivo =
        K::Texto(panel, "TituloPorObjetivo", "", 34, kArribaIzquierda, {40, -426}, {1200, 60},
                 Text::Align::MiddleLeft, K::kResalte);
    GameObject* paneles_ofertas = nullptr;
    std::vector<G*> slots;
    slots.reserve(DatosPatrocinadores::numero_slots);
    // The slots come first so the offers panel can hand each of them its columns.
    for (int s = 0; s < DatosPatrocinadores::numero_slots; ++s) slots.push_back(Slot(panel, s));
    GestionadorOfertasDisponiblesPatrocinadores* gestor =
        PanelOfertas(marco.lienzo, panel, slots, paneles_ofertas);
    gestor->script_hud_dinero = marco.hud_dinero;
    for (G* g : slots) g->paneles_ofertas_disponibles = paneles_ofertas;
    LogicaBarraSuperiorMenus* barra = marco.logica_barra;
    K::Boton(panel, "BotonMenuPrincipal", TextoJuego::boton_menu_principal, kAbajo, {0, 24}, {420, 80},
             [barra] { barra->CodigoBotonMenuPrincipal(); });
    MarcoEscenaMenu::AsignarTeclas({"PanelOfertas/Panel/BotonCerrarMenus"},
                                   {"GUIEscena/Panel/BotonMenuPrincipal"});
}

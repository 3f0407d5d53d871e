#include "scenes/MenuFinanzas.h"

#include <cstdint>
#include <string>

#include "art/KitInterfaz.h"
#include "career/DatosGenerales.h"
#include "career/DatosPilotos.h"
#include "career/EnteroSaturado.h"
#include "platform/Engine.h"
#include "platform/Text.h"
#include "scenes/FormatoMiles.h"
#include "scenes/ReglasDineroCarrera.h"
#include "texts/TextoJuego.h"

namespace {
constexpr int kDificultadMaxima = 2;
constexpr int kPosicionGanador = 0;

void Poner(engine::Text* t, const std::string& texto) {
    if (t) t->text = texto;
}
}  // namespace

void MenuFinanzas::OnEnable() {
    CalcularIngresos();
    Poner(guitext_valor_prima_por_etapa, FormatoMiles::Texto(dinero_etapa_completada));
    Poner(guitext_valor_prima_por_objetivos, FormatoMiles::Texto(dinero_objetivo_patrocinador));
    Poner(guitext_valor_ingresos_por_posicion,
          FormatoMiles::Texto(IngresosPorPosicion()) + " [1st Pos] " + TextoJuego::titulo_dificultad_profesional);
    Poner(guitext_valor_gastos_equipo, FormatoMiles::Texto(DatosGenerales::gastos_actuales_equipo));
    Poner(guitext_valor_gastos_piloto, FormatoMiles::Texto(GastosPiloto()));
    Poner(guitext_balance, FormatoMiles::Texto(Balance()));
}

void MenuFinanzas::CalcularIngresos() {
    // A win reaches every objective place, so the settlement of a win counts every bonus as earned.
    IngresosCarrera ingresos = ReglasDineroCarrera::Ingresos(kPosicionGanador, kDificultadMaxima);
    dinero_etapa_completada = ingresos.etapa_completada;
    dinero_objetivo_patrocinador = ingresos.objetivo_patrocinador;
}

int MenuFinanzas::IngresosPorPosicion() {
    return ReglasDineroCarrera::DineroEtapaPorPosicion(kPosicionGanador, kDificultadMaxima);
}

int MenuFinanzas::GastosPiloto() { return DatosPilotos::GetSueldoPiloto(DatosPilotos::GetPilotoContratado()); }

int MenuFinanzas::Balance() const {
    std::int64_t balance = std::int64_t{dinero_etapa_completada} + dinero_objetivo_patrocinador +
                           IngresosPorPosicion() - GastosPiloto() - DatosGenerales::gastos_actuales_equipo;
    return EnteroSaturado::Acotar(balance);
}

namespace {
// One line of the statement: its label on the left, its amount on the right.
engine::Text* Linea(engine::Engine& e, engine::GameObject* panel, const std::string& nombre, const std::string& etiqueta,
                    float y, int tamano = 30) {
    KitInterfaz::Texto(e, panel, nombre, etiqueta + ": ", tamano, {0, 1}, {40, y}, {560, 50});
    return KitInterfaz::Texto(e, panel, "guitext_valor_" + nombre, "", tamano, {1, 1}, {-40, y}, {420, 50},
                              engine::Text::Align::MiddleRight);
}

engine::Text* Seccion(engine::Engine& e, engine::GameObject* panel, const std::string& nombre, const std::string& titulo,
                      float y) {
    engine::Text* t = KitInterfaz::Texto(e, panel, nombre, titulo, 30, {0, 1}, {40, y}, {900, 50});
    t->color = KitInterfaz::kAcento;
    t->bold = true;
    return t;
}
}  // namespace

MenuFinanzas* MenuFinanzas::Construir(engine::Engine& e, engine::GameObject* padre) {
    engine::GameObject* raiz = KitInterfaz::Panel(e, padre, "MenuFinanzas", {0.5f, 0.5f}, {0, 0}, {1040, 640});
    raiz->SetActive(false);
    auto* menu = raiz->AddComponent<MenuFinanzas>();
    KitInterfaz::Texto(e, raiz, "Titulo", TextoJuego::informacion_finanzas, 40, {0.5f, 1}, {0, -20}, {960, 60},
                       engine::Text::Align::MiddleCenter)->bold = true;
    Seccion(e, raiz, "guitext_titulo_ingresos_por_carrera", TextoJuego::titulo_ingresos_por_carrera, -90);
    menu->guitext_valor_prima_por_etapa = Linea(e, raiz, "dinero_etapa_completada", TextoJuego::dinero_etapa_completada, -140);
    menu->guitext_valor_prima_por_objetivos =
        Linea(e, raiz, "dinero_objetivo_patrocinador", TextoJuego::dinero_objetivo_patrocinador, -190);
    menu->guitext_valor_ingresos_por_posicion =
        Linea(e, raiz, "dinero_etapa_por_posicion", TextoJuego::dinero_etapa_por_posicion, -240, 26);
    Seccion(e, raiz, "guitext_titulo_gastos_por_carrera", TextoJuego::titulo_gastos_por_carrera, -310);
    menu->guitext_valor_gastos_equipo = Linea(e, raiz, "gastos_equipo", TextoJuego::gastos_equipo, -360);
    menu->guitext_valor_gastos_piloto = Linea(e, raiz, "gastos_piloto", TextoJuego::gastos_piloto, -410);
    Seccion(e, raiz, "guitext_titulo_balance", TextoJuego::titulo_balance, -480);
    menu->guitext_balance = Linea(e, raiz, "balance", TextoJuego::balance, -530, 34);
    menu->guitext_balance->bold = true;
    raiz->SetActive(true);
    return menu;
}

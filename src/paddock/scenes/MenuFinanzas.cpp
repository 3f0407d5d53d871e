#include "scenes/MenuFinanzas.h"

#include <cstdint>
#include <string>

#include "career/DatosGenerales.h"
#include "career/DatosPilotos.h"
#include "career/EnteroSaturado.h"
#include "platform/Engine.h"
#include "platform/Text.h"
#include "scenes/FormatoDinero.h"
#include "scenes/KitMenus.h"
#include "scenes/LiquidacionCarrera.h"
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
    Poner(guitext_valor_prima_por_etapa, FormatoDinero::Miles(dinero_etapa_completada));
    Poner(guitext_valor_prima_por_objetivos, FormatoDinero::Miles(dinero_objetivo_patrocinador));
    Poner(guitext_valor_ingresos_por_posicion, FormatoDinero::Miles(IngresosPorPosicion()) + " [1st Pos] " +
                                                   TextoJuego::titulo_dificultad_profesional);
    Poner(guitext_valor_gastos_equipo, FormatoDinero::Miles(DatosGenerales::gastos_actuales_equipo));
    Poner(guitext_valor_gastos_piloto, FormatoDinero::Miles(GastosPiloto()));
    Poner(guitext_balance, FormatoDinero::Miles(Balance()));
}

void MenuFinanzas::CalcularIngresos() {
    // A win reaches every objective place, so the settlement of a win counts every bonus as earned.
    IngresosCarrera ingresos = LiquidacionCarrera::Ingresos(kPosicionGanador, kDificultadMaxima);
    dinero_etapa_completada = ingresos.etapa_completada;
    dinero_objetivo_patrocinador = ingresos.objetivo_patrocinador;
}

int MenuFinanzas::IngresosPorPosicion() {
    return LiquidacionCarrera::DineroPorPosicion(kPosicionGanador, kDificultadMaxima);
}

int MenuFinanzas::GastosPiloto() {
    return DatosPilotos::GetSueldoPiloto(DatosPilotos::GetPilotoContratado());
}

int MenuFinanzas::Balance() const {
    std::int64_t balance = std::int64_t{dinero_etapa_completada} + dinero_objetivo_patrocinador +
                           IngresosPorPosicion() - GastosPiloto() - DatosGenerales::gastos_actuales_equipo;
    return EnteroSaturado::Acotar(balance);
}

namespace {
// One line of the statement: its label on the left, its amount on the right.
engine::Text* Linea(engine::GameObject* panel, const std::string& nombre, const std::string& etiqueta,
                    float y, int letra = 30) {
    KitMenus::Texto(panel, "guitext_" + nombre, etiqueta + ": ", letra, {0, 1}, {50, y}, {560, 50});
    return KitMenus::Texto(panel, "guitext_valor_" + nombre, "", letra, {1, 1}, {-50, y}, {420, 50},
                           engine::Text::Align::MiddleRight);
}

void Seccion(engine::GameObject* panel, const std::string& nombre, const std::string& titulo, float y) {
    KitMenus::Texto(panel, nombre, titulo, 30, {0, 1}, {50, y}, {900, 50}, engine::Text::Align::MiddleLeft,
                    KitMenus::kResalte)
        ->bold = true;
}
}  // namespace

MenuFinanzas* MenuFinanzas::Construir(engine::GameObject* padre) {
    engine::GameObject* raiz = KitMenus::Panel(padre, "MenuFinanzas", {0.5f, 0.5f}, {0, 0}, {1040, 690},
                                               TextoJuego::informacion_finanzas);
    raiz->SetActive(false);
    auto* menu = raiz->AddComponent<MenuFinanzas>();
    Seccion(raiz, "guitext_titulo_ingresos_por_carrera", TextoJuego::titulo_ingresos_por_carrera, -130);
    menu->guitext_valor_prima_por_etapa =
        Linea(raiz, "dinero_etapa_completada", TextoJuego::dinero_etapa_completada, -180);
    menu->guitext_valor_prima_por_objetivos =
        Linea(raiz, "dinero_objetivo_patrocinador", TextoJuego::dinero_objetivo_patrocinador, -230);
    menu->guitext_valor_ingresos_por_posicion =
        Linea(raiz, "dinero_etapa_por_posicion", TextoJuego::dinero_etapa_por_posicion, -280,
              KitMenus::kLetraMinima);
    Seccion(raiz, "guitext_titulo_gastos_por_carrera", TextoJuego::titulo_gastos_por_carrera, -350);
    menu->guitext_valor_gastos_equipo = Linea(raiz, "gastos_equipo", TextoJuego::gastos_equipo, -400);
    menu->guitext_valor_gastos_piloto = Linea(raiz, "gastos_piloto", TextoJuego::gastos_piloto, -450);
    Seccion(raiz, "guitext_titulo_balance", TextoJuego::titulo_balance, -530);
    menu->guitext_balance = Linea(raiz, "balance", TextoJuego::balance, -580, 34);
    menu->guitext_balance->bold = true;
    raiz->SetActive(true);
    return menu;
}

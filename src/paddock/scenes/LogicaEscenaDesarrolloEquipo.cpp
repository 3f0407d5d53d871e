#include "scenes/LogicaEscenaDesarrolloEquipo.h"

#include <array>
#include <string>

#include "career/DatosGenerales.h"
#include "career/EnteroSaturado.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "scenes/CambioEscenaMenu.h"
#include "scenes/CompraGuardada.h"
#include "scenes/FormatoDinero.h"
#include "scenes/HUDDinero.h"
#include "scenes/Utilidades.h"
#include "texts/TextoEscenaDesarrolloEquipo.h"

namespace {
engine::AudioSource* Sonido(const char* nombre) {
    engine::GameObject* o = engine::Engine::Get().FindAny(nombre);
    return o ? o->GetComponent<engine::AudioSource>() : nullptr;
}
}  // namespace

void LogicaEscenaDesarrolloEquipo::Awake() {
    sonido_pulsacion_ = CambioEscenaMenu::BuscarPulsacion();
    sonido_comprar_mejora_ = Sonido("SonidoComprarMejora");
}

namespace {
using Consulta = bool (*)(int indice);
constexpr std::array<Consulta, 4> kAreas = {&DatosGenerales::GetMejorasSedeIngenieriaDesbloqueadas,
                                            &DatosGenerales::GetMejorasSedeAerodinamicaDesbloqueadas,
                                            &DatosGenerales::GetMejorasSedeFormacionIngenierosDesbloqueadas,
                                            &DatosGenerales::GetMejorasSedeFormacionMecanicosDesbloqueadas};
}  // namespace

int LogicaEscenaDesarrolloEquipo::NivelArea(Consulta desbloqueada) {
    int nivel = 0;
    while (nivel < niveles_por_area && desbloqueada(nivel)) ++nivel;
    return nivel;
}

int LogicaEscenaDesarrolloEquipo::MarcarArea(const std::vector<engine::Image*>& celdas, Consulta desbloqueada,
                                             engine::Color mejorado) {
    const int nivel = NivelArea(desbloqueada);
    for (int n = 0; n < nivel && static_cast<std::size_t>(n) < celdas.size(); ++n)
        if (engine::Image* celda = celdas[static_cast<std::size_t>(n)]) celda->color = mejorado;
    return nivel;
}

void LogicaEscenaDesarrolloEquipo::EstablecerMejorasSedeCompletadas() {
    GuardarValoresDerivados();
    MostrarMejorasSede();
}

// The pit-stop time and the team level follow from the stored areas alone.
void LogicaEscenaDesarrolloEquipo::GuardarValoresDerivados() {
    const int ingenieria = NivelArea(kAreas[0]);
    const int aerodinamica = NivelArea(kAreas[1]);
    const int formacion = NivelArea(kAreas[2]) + NivelArea(kAreas[3]);
    DatosGenerales::SetTiempoParadaBoxes(8.0f + static_cast<float>(formacion) * -0.1f);
    DatosGenerales::SetNivelDesarrolloEquipo(ingenieria + aerodinamica + formacion);
}

void LogicaEscenaDesarrolloEquipo::MostrarMejorasSede() {
    for (auto* fila : {&array_hud_desarrollo_ingenieria, &array_hud_desarrollo_aerodinamica,
                       &array_hud_desarrollo_formacion_ingenieros, &array_hud_desarrollo_formacion_mecanicos})
        for (engine::Image* celda : *fila)
            if (celda) celda->color = color_no_mejorado;
    contador_siguiente_mejora_ingenieria_a_desbloquear =
        MarcarArea(array_hud_desarrollo_ingenieria, kAreas[0], color_mejorado);
    contador_siguiente_mejora_aerodinamica_a_desbloquear =
        MarcarArea(array_hud_desarrollo_aerodinamica, kAreas[1], color_mejorado);
    contador_siguiente_mejora_formacion_ingenieros_a_desbloquear =
        MarcarArea(array_hud_desarrollo_formacion_ingenieros, kAreas[2], color_mejorado);
    contador_siguiente_mejora_formacion_mecanicos_a_desbloquear =
        MarcarArea(array_hud_desarrollo_formacion_mecanicos, kAreas[3], color_mejorado);
    const std::array<int, 4> niveles = {contador_siguiente_mejora_ingenieria_a_desbloquear,
                                        contador_siguiente_mejora_aerodinamica_a_desbloquear,
                                        contador_siguiente_mejora_formacion_ingenieros_a_desbloquear,
                                        contador_siguiente_mejora_formacion_mecanicos_a_desbloquear};
    // A full area has nothing left to sell: its button says so instead of showing a price.
    for (std::size_t k = 0; k < niveles.size(); ++k)
        if (engine::Text* t = array_textos_botones_comprar[k])
            t->text = niveles[k] >= niveles_por_area
                          ? std::string(kTextoAreaCompleta)
                          : FormatoDinero::Miles(DatosGenerales::coste_mejora_equipo);
    nivel_mejora_rendimiento_coche = DatosGenerales::GetNivelDesarrolloEquipo();
    tiempo_parada_boxes = DatosGenerales::GetTiempoParadaBoxes();
    if (script_texto_escena_desarrollo_equipo) script_texto_escena_desarrollo_equipo->EstablecerTexto();
}

void LogicaEscenaDesarrolloEquipo::Comprar(int nivel_area, Compra desbloquear) {
    Utilidades::ActivarSonido(sonido_pulsacion_);
    const int dinero = DatosGenerales::GetDinero();
    const int precio = DatosGenerales::coste_mejora_equipo;
    if (dinero < precio || nivel_area < 0 || nivel_area >= niveles_por_area) return;
    // The price, the level and the values derived from it land together.
    const bool comprada = CompraGuardada::Realizar([&] {
        DatosGenerales::SetDinero(EnteroSaturado::Sumar(dinero, -precio));
        desbloquear(nivel_area);
        GuardarValoresDerivados();
        return true;
    });
    if (!comprada) return;
    MostrarMejorasSede();
    if (script_hud_dinero) script_hud_dinero->ActualizarHUDDinero(true);
    Utilidades::ActivarSonido(sonido_comprar_mejora_);
}

void LogicaEscenaDesarrolloEquipo::BotonMejorarIngenieria() {
    Comprar(contador_siguiente_mejora_ingenieria_a_desbloquear,
            &DatosGenerales::SetMejorasSedeIngenieriaDesbloqueadas);
}
void LogicaEscenaDesarrolloEquipo::BotonMejorarAerodinamica() {
    Comprar(contador_siguiente_mejora_aerodinamica_a_desbloquear,
            &DatosGenerales::SetMejorasSedeAerodinamicaDesbloqueadas);
}
void LogicaEscenaDesarrolloEquipo::BotonMejorarFormacionIngenieros() {
    Comprar(contador_siguiente_mejora_formacion_ingenieros_a_desbloquear,
            &DatosGenerales::SetMejorasSedeFormacionIngenierosDesbloqueadas);
}
void LogicaEscenaDesarrolloEquipo::BotonMejorarFormacionMecanicos() {
    Comprar(contador_siguiente_mejora_formacion_mecanicos_a_desbloquear,
            &DatosGenerales::SetMejorasSedeFormacionMecanicosDesbloqueadas);
}

void LogicaEscenaDesarrolloEquipo::BotonMenuPrincipal() {
    CambioEscenaMenu::Cargar(*this, sonido_pulsacion_, "EscenaMenuPrincipal");
}

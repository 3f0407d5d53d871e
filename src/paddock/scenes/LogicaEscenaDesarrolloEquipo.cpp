#include "scenes/LogicaEscenaDesarrolloEquipo.h"

#include "career/DatosGenerales.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/StoreTransaction.h"
#include "scenes/CambioEscenaMenu.h"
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

int LogicaEscenaDesarrolloEquipo::MarcarArea(const std::vector<engine::Image*>& celdas, Consulta desbloqueada,
                                             engine::Color mejorado) {
    int nivel = 0;
    while (nivel < niveles_por_area && desbloqueada(nivel)) {
        if (static_cast<std::size_t>(nivel) < celdas.size() && celdas[static_cast<std::size_t>(nivel)])
            celdas[static_cast<std::size_t>(nivel)]->color = mejorado;
        ++nivel;
    }
    return nivel;
}

void LogicaEscenaDesarrolloEquipo::EstablecerMejorasSedeCompletadas() {
    for (auto* fila : {&array_hud_desarrollo_ingenieria, &array_hud_desarrollo_aerodinamica,
                       &array_hud_desarrollo_formacion_ingenieros, &array_hud_desarrollo_formacion_mecanicos})
        for (engine::Image* celda : *fila)
            if (celda) celda->color = color_no_mejorado;
    contador_siguiente_mejora_ingenieria_a_desbloquear =
        MarcarArea(array_hud_desarrollo_ingenieria, &DatosGenerales::GetMejorasSedeIngenieriaDesbloqueadas,
                   color_mejorado);
    contador_siguiente_mejora_aerodinamica_a_desbloquear =
        MarcarArea(array_hud_desarrollo_aerodinamica,
                   &DatosGenerales::GetMejorasSedeAerodinamicaDesbloqueadas, color_mejorado);
    contador_siguiente_mejora_formacion_ingenieros_a_desbloquear =
        MarcarArea(array_hud_desarrollo_formacion_ingenieros,
                   &DatosGenerales::GetMejorasSedeFormacionIngenierosDesbloqueadas, color_mejorado);
    contador_siguiente_mejora_formacion_mecanicos_a_desbloquear =
        MarcarArea(array_hud_desarrollo_formacion_mecanicos,
                   &DatosGenerales::GetMejorasSedeFormacionMecanicosDesbloqueadas, color_mejorado);

    const int formacion = contador_siguiente_mejora_formacion_mecanicos_a_desbloquear +
                          contador_siguiente_mejora_formacion_ingenieros_a_desbloquear;
    DatosGenerales::SetTiempoParadaBoxes(8.0f + static_cast<float>(formacion) * -0.1f);
    DatosGenerales::SetNivelDesarrolloEquipo(contador_siguiente_mejora_ingenieria_a_desbloquear +
                                             contador_siguiente_mejora_aerodinamica_a_desbloquear +
                                             formacion);
    nivel_mejora_rendimiento_coche = DatosGenerales::GetNivelDesarrolloEquipo();
    tiempo_parada_boxes = DatosGenerales::GetTiempoParadaBoxes();
    if (script_texto_escena_desarrollo_equipo) script_texto_escena_desarrollo_equipo->EstablecerTexto();
}

void LogicaEscenaDesarrolloEquipo::Comprar(int nivel_area, Compra desbloquear) {
    Utilidades::ActivarSonido(sonido_pulsacion_);
    const int dinero = DatosGenerales::GetDinero();
    if (dinero < DatosGenerales::coste_mejora_equipo || nivel_area < 0 || nivel_area >= niveles_por_area)
        return;
    {
        // The price, the level and the values derived from it land together.
        engine::StoreTransaction compra(engine::PreferenceStore::Current());
        DatosGenerales::SetDinero(dinero - DatosGenerales::coste_mejora_equipo);
        desbloquear(nivel_area);
        EstablecerMejorasSedeCompletadas();
        compra.Commit();
    }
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

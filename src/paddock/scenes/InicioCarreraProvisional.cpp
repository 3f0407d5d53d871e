#include "scenes/InicioCarreraProvisional.h"

#include "career/DatosCoches.h"
#include "career/DatosGenerales.h"
#include "platform/Engine.h"
#include "race/ClimaCarreraPrevia.h"
#include "scenes/CambioEscenaMenu.h"
#include "scenes/EscenaProvisional.h"
#include "scenes/KitMenus.h"
#include "texts/TextoJuego.h"

void InicioCarreraProvisional::PrepararSiguienteCarrera() {
    int coche = DatosCoches::GetCocheSeleccionado();
    if (DatosGenerales::modo == TipoModo::carrera && DatosGenerales::GetCarreraActual(coche) > 23)
        DatosGenerales::ReiniciarCampeonato(coche);
    DatosGenerales::EstablecerVueltasCarrera(DatosGenerales::GetCarreraActual(coche));
    DatosCoches::neumaticos_seleccionados = TipoNeumatico::medios;
    DatosGenerales::conduccion_seleccionada = TipoConduccion::equilibrado;
    ClimaCarreraPrevia::SortearPlanMeteorologico();
}

void InicioCarreraProvisional::Start() {
    sonido_pulsacion_ = CambioEscenaMenu::BuscarPulsacion();
}

void InicioCarreraProvisional::BotonIniciarCarrera() {
    PrepararSiguienteCarrera();
    bool entrenamiento = DatosGenerales::modo == TipoModo::entrenamiento;
    CambioEscenaMenu::Cargar(
        *this, sonido_pulsacion_,
        entrenamiento ? DatosGenerales::CarreraEntrenamientoACargar() : DatosGenerales::CarreraACargar());
}

void InicioCarreraProvisional::Construir(engine::Engine& e) {
    engine::GameObject* gui = EscenaProvisional::Construir(e, TextoJuego::boton_continuar_mundial);
    engine::GameObject* panel = gui->Find("Panel");
    auto* inicio = panel->AddComponent<InicioCarreraProvisional>();
    KitMenus::Boton(
        panel, "BotonIniciarCarrera", TextoJuego::boton_iniciar_carrera, {0.5f, 0.5f}, {0, 20}, {420, 100},
        [inicio] { inicio->BotonIniciarCarrera(); }, KitMenus::kResalte, 36);
}

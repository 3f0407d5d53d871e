#include "scenes/LanzadorCarrera.h"

#include "career/DatosCoches.h"
#include "career/DatosGenerales.h"
#include "career/DatosPilotos.h"
#include "platform/Engine.h"
#include "race/ClimaCarreraPrevia.h"
#include "race_ui/MenuEstrategiaNeumaticos.h"
#include "race_ui/Utilidades.h"
#include "texts/TextoJuego.h"

void LanzadorCarrera::PrepararSiguienteCarrera() {
    TextoJuego::EstablecerIdiomaGuardado();
    DatosPilotos::ActualizarNombrePlayerActual();
    int coche = DatosCoches::GetCocheSeleccionado();
    DatosGenerales::modo = TipoModo::carrera;
    if (DatosGenerales::GetCarreraActual(coche) > 23) DatosGenerales::ReiniciarCampeonato(coche);
    DatosGenerales::EstablecerVueltasCarrera(DatosGenerales::GetCarreraActual(coche));
    DatosGenerales::conduccion_seleccionada = TipoConduccion::equilibrado;
    ClimaCarreraPrevia::SortearPlanMeteorologico();
    // The tyres follow the weather just drawn, as the pre-race tyre panel preselects them.
    DatosCoches::neumaticos_seleccionados = MenuEstrategiaNeumaticos::NeumaticoPreseleccionado();
}

void LanzadorCarrera::Start() {
    PrepararSiguienteCarrera();
    StartRoutine(Utilidades::CargarEscena(DatosGenerales::CarreraACargar(), retardo));
}

#include "scenes/LanzadorCarrera.h"

#include "career/DatosCoches.h"
#include "career/DatosGenerales.h"
#include "platform/Engine.h"
#include "race/ClimaCarreraPrevia.h"
#include "scenes/Utilidades.h"
#include "texts/TextoJuego.h"

void LanzadorCarrera::PrepararSiguienteCarrera() {
    if (DatosGenerales::GetIdiomaEstablecido()) TextoJuego::EstablecerIdioma(DatosGenerales::GetIdiomaSeleccionadoGuardado());
    int coche = DatosCoches::GetCocheSeleccionado();
    DatosGenerales::modo = TipoModo::carrera;
    if (DatosGenerales::GetCarreraActual(coche) > 23) DatosGenerales::ReiniciarCampeonato(coche);
    DatosGenerales::EstablecerVueltasCarrera(DatosGenerales::GetCarreraActual(coche));
    DatosCoches::neumaticos_seleccionados = TipoNeumatico::medios;
    DatosGenerales::conduccion_seleccionada = TipoConduccion::equilibrado;
    ClimaCarreraPrevia::SortearPlanMeteorologico();
}

void LanzadorCarrera::Start() {
    PrepararSiguienteCarrera();
    StartRoutine(Utilidades::CargarEscena(DatosGenerales::CarreraACargar(), retardo));
}

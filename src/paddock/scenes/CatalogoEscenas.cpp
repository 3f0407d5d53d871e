#include "scenes/CatalogoEscenas.h"

#include "career/DatosPilotos.h"
#include "platform/Engine.h"
#include "scenes/ConstructorMenuPrincipal.h"
#include "scenes/EscenaDesarrolloCoche.h"
#include "scenes/EscenaDesarrolloEquipo.h"
#include "scenes/EscenaIntermediaIntersticial.h"
#include "scenes/EscenaJuego.h"
#include "scenes/EscenaLogros.h"
#include "scenes/EscenaPatrocinadores.h"
#include "scenes/EscenaPilotos.h"
#include "scenes/EscenaPreviaPartida.h"
#include "scenes/EscenaResultadoPartida.h"
#include "scenes/EscenaSeleccionCircuitoEntrenamiento.h"
#include "scenes/EscenaTrofeos.h"
#include "scenes/IconosModoJuego.h"
#include "scenes/LogicaEscenaOpciones.h"
#include "scenes/LogicaEscenaPresentacion.h"
#include "texts/TextoJuego.h"

void CatalogoEscenas::Registrar(engine::Engine& engine) {
    IconosModoJuego::Registrar();
    EscenaJuego::RegistrarEscenas(engine);
    engine.RegisterScene(LogicaEscenaPresentacion::kEscena, LogicaEscenaPresentacion::Construir);
    engine.RegisterScene(LogicaEscenaOpciones::kEscena, LogicaEscenaOpciones::Construir);
    engine.RegisterScene(ConstructorMenuPrincipal::kEscena, ConstructorMenuPrincipal::Construir);
    engine.RegisterScene(EscenaIntermediaIntersticial::kEscena, EscenaIntermediaIntersticial::Construir);
    engine.RegisterScene(EscenaPreviaPartida::kNombre, EscenaPreviaPartida::Construir);
    engine.RegisterScene(EscenaResultadoPartida::kNombre, EscenaResultadoPartida::Construir);
    engine.RegisterScene(EscenaDesarrolloCoche::kNombre, EscenaDesarrolloCoche::Construir);
    engine.RegisterScene(EscenaDesarrolloEquipo::kNombre, EscenaDesarrolloEquipo::Construir);
    engine.RegisterScene(EscenaPilotos::kNombre, EscenaPilotos::Construir);
    engine.RegisterScene(EscenaPatrocinadores::kNombre, EscenaPatrocinadores::Construir);
    engine.RegisterScene("EscenaLogros", EscenaLogros::Construir);
    engine.RegisterScene("EscenaTrofeos", EscenaTrofeos::Construir);
    engine.RegisterScene("EscenaSeleccionCircuitoEntrenamiento",
                         EscenaSeleccionCircuitoEntrenamiento::Construir);
}

std::string CatalogoEscenas::EscenaInicial() {
    return LogicaEscenaPresentacion::kEscena;
}
void CatalogoEscenas::PrepararEscenaDirecta() {
    TextoJuego::EstablecerIdiomaGuardado();
    DatosPilotos::ActualizarNombrePlayerActual();
}

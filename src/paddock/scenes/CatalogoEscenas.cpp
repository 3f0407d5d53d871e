#include "scenes/CatalogoEscenas.h"

#include "platform/Engine.h"
#include "scenes/ConstructorMenuPrincipal.h"
#include "scenes/EscenaIntermediaIntersticial.h"
#include "scenes/EscenaJuego.h"
#include "scenes/EscenaProvisional.h"
#include "scenes/EscenaPreviaPartida.h"
#include "scenes/EscenaResultadoPartida.h"
#include "scenes/IconosModoJuego.h"
#include "scenes/LogicaEscenaOpciones.h"
#include "scenes/LogicaEscenaPresentacion.h"
#include "texts/TextoJuego.h"

namespace {
// A scene holding only its title, the top bar and the way back; the title is read when the scene
// is built, in the language of that moment.
void Provisional(engine::Engine& engine, const char* escena, const std::string* titulo) {
    engine.RegisterScene(escena, [titulo](engine::Engine& e) { EscenaProvisional::Construir(e, *titulo); });
}
}  // namespace

void CatalogoEscenas::Registrar(engine::Engine& engine) {
    IconosModoJuego::Registrar();
    EscenaJuego::RegistrarEscenas(engine);
    engine.RegisterScene(LogicaEscenaPresentacion::kEscena, LogicaEscenaPresentacion::Construir);
    engine.RegisterScene(LogicaEscenaOpciones::kEscena, LogicaEscenaOpciones::Construir);
    engine.RegisterScene(ConstructorMenuPrincipal::kEscena, ConstructorMenuPrincipal::Construir);
    engine.RegisterScene(EscenaIntermediaIntersticial::kEscena, EscenaIntermediaIntersticial::Construir);
    engine.RegisterScene(EscenaPreviaPartida::kNombre, EscenaPreviaPartida::Construir);
    engine.RegisterScene(EscenaResultadoPartida::kNombre, EscenaResultadoPartida::Construir);
    Provisional(engine, "EscenaDesarrolloCoche", &TextoJuego::boton_desarrollo_coche);
    Provisional(engine, "EscenaDesarrolloEquipo", &TextoJuego::boton_desarrollo_sede);
    Provisional(engine, "EscenaPilotos", &TextoJuego::titulo_piloto);
    Provisional(engine, "EscenaPatrocinadores", &TextoJuego::boton_patrocinadores);
    Provisional(engine, "EscenaLogros", &TextoJuego::boton_logros);
    Provisional(engine, "EscenaTrofeos", &TextoJuego::boton_trofeos);
    Provisional(engine, "EscenaSeleccionCircuitoEntrenamiento", &TextoJuego::boton_entrenamiento);
}

std::string CatalogoEscenas::EscenaInicial() { return LogicaEscenaPresentacion::kEscena; }

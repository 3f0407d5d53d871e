#include "scenes/CatalogoEscenas.h"

#include "platform/Engine.h"
#include "scenes/EscenaJuego.h"
#include "scenes/EscenaProvisional.h"
#include "scenes/LanzadorCarrera.h"
#include "scenes/EscenaPreviaPartida.h"
#include "scenes/EscenaResultadoPartida.h"
#include "texts/TextoJuego.h"

namespace {
const char* const kEscenaInicio = "EscenaInicio";

// A scene holding only its title, the top bar and the way back; the title is read when the scene
// is built, in the language of that moment.
void Provisional(engine::Engine& engine, const char* escena, const std::string* titulo) {
    engine.RegisterScene(escena, [titulo](engine::Engine& e) { EscenaProvisional::Construir(e, *titulo); });
}
}  // namespace

void CatalogoEscenas::Registrar(engine::Engine& engine) {
    EscenaJuego::RegistrarEscenas(engine);
    engine.RegisterScene(EscenaPreviaPartida::kNombre, EscenaPreviaPartida::Construir);
    engine.RegisterScene(EscenaResultadoPartida::kNombre, EscenaResultadoPartida::Construir);
    engine.RegisterScene(kEscenaInicio, [](engine::Engine& e) { e.CreateObject("Lanzador")->AddComponent<LanzadorCarrera>(); });
    Provisional(engine, "EscenaDesarrolloCoche", &TextoJuego::boton_desarrollo_coche);
    Provisional(engine, "EscenaDesarrolloEquipo", &TextoJuego::boton_desarrollo_sede);
    Provisional(engine, "EscenaPilotos", &TextoJuego::titulo_piloto);
    Provisional(engine, "EscenaPatrocinadores", &TextoJuego::boton_patrocinadores);
    Provisional(engine, "EscenaLogros", &TextoJuego::boton_logros);
    Provisional(engine, "EscenaTrofeos", &TextoJuego::boton_trofeos);
    Provisional(engine, "EscenaSeleccionCircuitoEntrenamiento", &TextoJuego::boton_entrenamiento);
}

std::string CatalogoEscenas::EscenaInicial() { return kEscenaInicio; }

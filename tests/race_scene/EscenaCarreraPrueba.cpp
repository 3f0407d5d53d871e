/*
 * Drives a full race scene frame by frame for tests, inside an engine the fixture owns. The
 * constructor swaps in an in-memory preference store and resets the run state, then Cargar
 * registers and loads the scene. The helpers that run several frames go through Paso, which steps
 * the engine and then applies the pilot policy if panels are to be closed. The component accessors
 * look the scene up by object name at each call, so they need Cargar first.
 */
#include "EscenaCarreraPrueba.h"

#include <cmath>

#include "ComponenteDe.h"
#include "career/DatosCoches.h"
#include "career/DatosGenerales.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "race/CircuitoPrueba.h"
#include "race/Coche.h"
#include "race/GameLogic.h"
#include "race/GestionadorSalida.h"
#include "race/InstanciadorPlayers.h"
#include "race_ui/GUICarrera.h"
#include "race_ui/MensajeCentralInformacion.h"
#include "race_ui/MensajesCarrera.h"
#include "scenes/EscenaJuego.h"
#include "scenes/Utilidades.h"
#include "sim/SimuladorCarrera.h"
#include "texts/TextoJuego.h"
#include "track/CargadorCircuito.h"

// Members initialise in declaration order, so the in-memory store is already current when the
// engine is constructed. The store it replaces is kept for the destructor.
EscenaCarreraPrueba::EscenaCarreraPrueba(std::uint64_t semilla, Paneles paneles)
    : tienda_anterior_(engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory())),
      motor_(semilla),
      paneles_(paneles) {
    SimuladorCarrera::ReiniciarEstadoDeEjecucion();
    DatosGenerales::conduccion_seleccionada = TipoConduccion::equilibrado;
    DatosCoches::neumaticos_seleccionados = TipoNeumatico::medios;
}

// Time scale, language and current store outlive this object, so a test that changed them would
// otherwise affect the next one.
EscenaCarreraPrueba::~EscenaCarreraPrueba() {
    engine::Time::SetTimeScale(1.0f);
    TextoJuego::EstablecerIdioma(0);
    engine::PreferenceStore::SetCurrent(std::move(tienda_anterior_));
}

void EscenaCarreraPrueba::Cargar(bool entrenamiento, int vueltas, int idioma) {
    TextoJuego::EstablecerIdioma(idioma);
    DatosGenerales::modo = entrenamiento ? TipoModo::entrenamiento : TipoModo::carrera;
    // The pit side is copied into the lambda here, so calling PitlaneIzquierda() later does not
    // change this scene.
    motor_.RegisterScene("EscenaPrueba", [lado = lado_pitlane_](engine::Engine& e) {
        CargadorCircuito::Construir(e, CircuitoPrueba::Crear(lado));
        EscenaJuego::ConstruirDisposicionCarrera(e);
    });
    motor_.LoadScene("EscenaPrueba");
    // The race sets its laps from the calendar when it starts; the tests want short races.
    motor_.Step();
    DatosGenerales::numero_vueltas_circuito = vueltas;
}

void EscenaCarreraPrueba::Paso() {
    motor_.Step();
    if (paneles_ == Paneles::cerrar) politica_.Aplicar(motor_);
}

void EscenaCarreraPrueba::Frames(int n) {
    for (int i = 0; i < n; ++i) Paso();
}

// Whole frames, so a paused race cannot hold a test forever.
void EscenaCarreraPrueba::Segundos(float segundos) {
    // Rounds to the nearest frame at 60 per second: 1.1 s becomes 66 frames and 0.2 s becomes 12.
    Frames(static_cast<int>(std::lround(segundos * 60.0f)));
}

void EscenaCarreraPrueba::CorrerHastaFinal(float segundos) {
    float fin = motor_.clock().time() + segundos;
    while (!game_logic().final_carrera && motor_.clock().time() < fin) Paso();
}

void EscenaCarreraPrueba::HastaSalida() {
    // Gives up after 1800 frames, 30 s at 60 per second, so the start is not guaranteed on return.
    for (int i = 0; i < 60 * 30 && !salida().salida_permitida; ++i) Paso();
}

void EscenaCarreraPrueba::SinRecordatorioInicio() {
    ComponenteDe<MensajeCentralInformacion>(motor_, "CanvasCarrera").recordatorio_inicio_mostrado = true;
}

GameLogic& EscenaCarreraPrueba::game_logic() const {
    return ComponenteDe<GameLogic>(motor_, "GameLogic");
}
GUICarrera& EscenaCarreraPrueba::gui() const {
    return ComponenteDe<GUICarrera>(motor_, "GameLogic");
}
MensajesCarrera& EscenaCarreraPrueba::mensajes() const {
    return ComponenteDe<MensajesCarrera>(motor_, "GameLogic");
}
InstanciadorPlayers& EscenaCarreraPrueba::registro() const {
    return ComponenteDe<InstanciadorPlayers>(motor_, "GameLogic");
}
GestionadorSalida& EscenaCarreraPrueba::salida() const {
    return ComponenteDe<GestionadorSalida>(motor_, "GameLogic");
}
Coche& EscenaCarreraPrueba::coche(int i) const {
    // The slot must hold a car: in a training run slot 1 is null, and only the player's slot 0 can
    // be used.
    return *registro().array_scripts_coches[static_cast<std::size_t>(i)];
}
Neumaticos& EscenaCarreraPrueba::neumaticos(int i) const {
    return *registro().array_scripts_neumaticos[static_cast<std::size_t>(i)];
}

engine::GameObject* EscenaCarreraPrueba::Objeto(const std::string& ruta) const {
    return motor_.FindAny("CanvasCarrera/" + ruta);
}

bool EscenaCarreraPrueba::Visible(const std::string& ruta) const {
    engine::GameObject* o = Objeto(ruta);
    return o && o->activeInHierarchy();
}

bool EscenaCarreraPrueba::Pulsar(const std::string& ruta) {
    return automatizacion_.Press("CanvasCarrera/" + ruta);
}

std::string EscenaCarreraPrueba::Texto(const std::string& ruta) const {
    engine::GameObject* o = Objeto(ruta);
    auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
    // A missing object, one without a Text and an empty text all give the same empty string.
    return t ? t->text : std::string();
}

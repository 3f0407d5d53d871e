#include "EscenaCarreraPrueba.h"

#include "CircuitoPrueba.h"
#include "career/DatosCoches.h"
#include "career/DatosEstadisticos.h"
#include "career/DatosGenerales.h"
#include "platform/Time.h"
#include "race/Coche.h"
#include "scenes/EscenaJuego.h"
#include "race/GameLogic.h"
#include "race/InstanciadorPlayers.h"
#include "sim/SimuladorCarrera.h"
#include "scenes/Utilidades.h"
#include "track/CargadorCircuito.h"

EscenaCarreraPrueba::EscenaCarreraPrueba(std::uint64_t semilla)
    : tienda_anterior_(engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory())),
      motor_(semilla) {
    SimuladorCarrera::ReiniciarEstadoDeEjecucion();
    DatosGenerales::conduccion_seleccionada = TipoConduccion::equilibrado;
    DatosCoches::neumaticos_seleccionados = TipoNeumatico::medios;
}

EscenaCarreraPrueba::~EscenaCarreraPrueba() {
    engine::Time::SetTimeScale(1.0f);
    engine::PreferenceStore::SetCurrent(std::move(tienda_anterior_));
}

void EscenaCarreraPrueba::Cargar(bool entrenamiento, int vueltas) {
    DatosGenerales::modo = entrenamiento ? TipoModo::entrenamiento : TipoModo::carrera;
    motor_.RegisterScene("EscenaPrueba", [](engine::Engine& e) {
        CargadorCircuito::Construir(e, CircuitoPrueba::Crear());
        EscenaJuego::ConstruirDisposicionCarrera(e);
    });
    motor_.LoadScene("EscenaPrueba");
    // The race sets its laps from the calendar when it starts; the tests want short races.
    motor_.Step();
    DatosGenerales::numero_vueltas_circuito = vueltas;
}

void EscenaCarreraPrueba::Paso() {
    motor_.Step();
    politica_.Aplicar(motor_);
}

void EscenaCarreraPrueba::CorrerHastaFinal(float segundos) {
    float fin = motor_.clock().time() + segundos;
    while (!game_logic().final_carrera && motor_.clock().time() < fin) Paso();
}

void EscenaCarreraPrueba::Segundos(float segundos) {
    int frames = static_cast<int>(segundos * 60.0f + 0.5f);
    for (int i = 0; i < frames; ++i) Paso();
}

GameLogic& EscenaCarreraPrueba::game_logic() const {
    return *motor_.Find("GameLogic")->GetComponent<GameLogic>();
}

InstanciadorPlayers& EscenaCarreraPrueba::registro() const {
    return *motor_.Find("GameLogic")->GetComponent<InstanciadorPlayers>();
}

Coche& EscenaCarreraPrueba::coche(int i) const { return *registro().array_scripts_coches[static_cast<std::size_t>(i)]; }

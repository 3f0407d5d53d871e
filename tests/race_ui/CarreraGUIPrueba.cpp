#include "CarreraGUIPrueba.h"

// The race tests' circuit, built into this program too.
#include "career/DatosCoches.h"
#include "career/DatosEstadisticos.h"
#include "career/DatosGenerales.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "race/CircuitoPrueba.cpp"
#include "race/Coche.h"
#include "scenes/EscenaJuego.h"
#include "race/GameLogic.h"
#include "race/GestionadorSalida.h"
#include "race/InstanciadorPlayers.h"
#include "sim/SimuladorCarrera.h"
#include "race/Neumaticos.h"
#include "race_ui/GUICarrera.h"
#include "race_ui/MensajeCentralInformacion.h"
#include "race_ui/MensajesCarrera.h"
#include "scenes/Utilidades.h"
#include "texts/TextoJuego.h"
#include "track/CargadorCircuito.h"

CarreraGUIPrueba::CarreraGUIPrueba(std::uint64_t semilla)
    : tienda_anterior_(engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory())),
      motor_(semilla) {
    SimuladorCarrera::ReiniciarEstadoDeEjecucion();
    DatosGenerales::conduccion_seleccionada = TipoConduccion::equilibrado;
    DatosCoches::neumaticos_seleccionados = TipoNeumatico::medios;
}

CarreraGUIPrueba::~CarreraGUIPrueba() {
    engine::Time::SetTimeScale(1.0f);
    TextoJuego::EstablecerIdioma(0);
    engine::PreferenceStore::SetCurrent(std::move(tienda_anterior_));
}

void CarreraGUIPrueba::Cargar(bool entrenamiento, int vueltas, int idioma) {
    TextoJuego::EstablecerIdioma(idioma);
    DatosGenerales::modo = entrenamiento ? TipoModo::entrenamiento : TipoModo::carrera;
    motor_.RegisterScene("EscenaPrueba", [](engine::Engine& e) {
        CargadorCircuito::Construir(e, CircuitoPrueba::Crear());
        EscenaJuego::ConstruirDisposicionCarrera(e);
    });
    motor_.LoadScene("EscenaPrueba");
    motor_.Step();
    // The race takes its laps from the calendar when it starts; the tests want short races.
    DatosGenerales::numero_vueltas_circuito = vueltas;
}

// Bounded by frames too, so a paused race cannot hold a test forever.
void CarreraGUIPrueba::Segundos(float segundos) {
    automatizacion_.StepSeconds(segundos, static_cast<int>(segundos * 60.0f) + 2);
}

void CarreraGUIPrueba::Frames(int n) {
    automatizacion_.StepFrames(n);
}

void CarreraGUIPrueba::HastaSalida() {
    for (int i = 0; i < 60 * 30 && !salida().salida_permitida; ++i) motor_.Step();
}

void CarreraGUIPrueba::SinRecordatorioInicio() {
    motor_.Find("CanvasCarrera")->GetComponent<MensajeCentralInformacion>()->recordatorio_inicio_mostrado =
        true;
}

GameLogic& CarreraGUIPrueba::game_logic() const {
    return *motor_.Find("GameLogic")->GetComponent<GameLogic>();
}
GUICarrera& CarreraGUIPrueba::gui() const {
    return *motor_.Find("GameLogic")->GetComponent<GUICarrera>();
}
MensajesCarrera& CarreraGUIPrueba::mensajes() const {
    return *motor_.Find("GameLogic")->GetComponent<MensajesCarrera>();
}
InstanciadorPlayers& CarreraGUIPrueba::registro() const {
    return *motor_.Find("GameLogic")->GetComponent<InstanciadorPlayers>();
}
GestionadorSalida& CarreraGUIPrueba::salida() const {
    return *motor_.Find("GameLogic")->GetComponent<GestionadorSalida>();
}
Coche& CarreraGUIPrueba::coche(int i) const {
    return *registro().array_scripts_coches[static_cast<std::size_t>(i)];
}
Neumaticos& CarreraGUIPrueba::neumaticos(int i) const {
    return *registro().array_scripts_neumaticos[static_cast<std::size_t>(i)];
}

engine::GameObject* CarreraGUIPrueba::Objeto(const std::string& ruta) const {
    return motor_.FindAny("CanvasCarrera/" + ruta);
}

bool CarreraGUIPrueba::Visible(const std::string& ruta) const {
    engine::GameObject* o = Objeto(ruta);
    return o && o->activeInHierarchy();
}

bool CarreraGUIPrueba::Pulsar(const std::string& ruta) {
    return automatizacion_.Press("CanvasCarrera/" + ruta);
}

std::string CarreraGUIPrueba::Texto(const std::string& ruta) const {
    engine::GameObject* o = Objeto(ruta);
    auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
    return t ? t->text : std::string();
}

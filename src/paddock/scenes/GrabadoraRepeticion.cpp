#include "scenes/GrabadoraRepeticion.h"

#include <map>
#include <optional>
#include <set>

#include "career/DatosCoches.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "race/GameLogic.h"
#include "scenes/CarpetaRepeticiones.h"
#include "scenes/HuellaCarrera.h"
#include "scenes/Repeticion.h"
#include "scenes/ReproductorRepeticion.h"

namespace {
constexpr const char* kLienzoCarrera = "CanvasCarrera/";

struct Estado {
    bool activa = false;
    engine::Engine* engine = nullptr;
    std::filesystem::path directorio;
    std::uint64_t semilla = 0;
    std::string version;
    int vueltas_entrenamiento = 0;
    int escucha_escena = -1;
    int escucha_paso = -1;
    // The race being recorded.
    std::optional<Repeticion> en_curso;
    std::uint64_t carga = 0;        // the scene load that built it
    std::uint64_t paso_inicio = 0;  // the frame count it was built at
    bool cerrada = false;
    std::map<std::string, engine::PreferenceValue, std::less<>> inicio;  // the career as it started
    std::set<std::string, std::less<>> leidas;
    engine::PreferenceStore* tienda = nullptr;
    std::filesystem::path ultima;
};

Estado& E() {
    static Estado estado;
    return estado;
}

bool Grabando(engine::Engine& engine) {
    Estado& e = E();
    return e.activa && e.engine == &engine && e.en_curso && !e.cerrada;
}

void Anotar(engine::Engine& engine, const std::string& tipo, const std::string& objetivo, int valor) {
    Estado& e = E();
    e.en_curso->ordenes.push_back({engine.clock().frameCount() - e.paso_inicio, tipo, objetivo, valor});
}

void DejarDeLeer() {
    Estado& e = E();
    if (e.tienda && &engine::PreferenceStore::Current() == e.tienda) e.tienda->SetReadListener(nullptr);
    e.tienda = nullptr;
}

// The keys the race reads itself, in the step about to run.
void AlEmpezarPaso() {
    Estado& e = E();
    if (e.engine && Grabando(*e.engine) && engine::Input::GetKeyDown("End"))
        Anotar(*e.engine, "key", "End", 0);
}

void AlCargarEscena() {
    Estado& e = E();
    if (!e.en_curso || !e.engine || e.engine->sceneLoads() == e.carga) return;
    std::string error;
    if (!GrabadoraRepeticion::Guardar(error)) engine::Log::Error(error);
}
}  // namespace

void GrabadoraRepeticion::Activar(engine::Engine& engine, const std::filesystem::path& directorio_datos,
                                  std::uint64_t semilla, const std::string& version,
                                  int vueltas_entrenamiento) {
    std::string ignorado;
    Desactivar(ignorado);
    Estado& e = E();
    e.activa = true;
    e.engine = &engine;
    e.directorio = directorio_datos;
    e.semilla = semilla;
    e.version = version;
    e.vueltas_entrenamiento = vueltas_entrenamiento;
    e.escucha_escena = engine.OnSceneLoaded([](const std::string&) { AlCargarEscena(); });
    e.escucha_paso = engine.OnStepStarting([] { AlEmpezarPaso(); });
    InstalarPuerta();
}

bool GrabadoraRepeticion::Desactivar(std::string& error) {
    Estado& e = E();
    if (!e.activa) return true;
    bool bien = Guardar(error);
    if (engine::Engine::Exists() && &engine::Engine::Get() == e.engine) {
        e.engine->RemoveSceneLoadedListener(e.escucha_escena);
        e.engine->RemoveStepStartingListener(e.escucha_paso);
    }
    engine::Button::SetPressGate(nullptr);
    std::filesystem::path ultima = e.ultima;
    e = Estado{};
    e.ultima = ultima;
    return bien;
}

bool GrabadoraRepeticion::Activa() {
    return E().activa;
}

void GrabadoraRepeticion::InstalarPuerta() {
    if (!E().activa) {
        engine::Button::SetPressGate(nullptr);
        return;
    }
    // A press between two steps on the race's screen is the player's.
    engine::Button::SetPressGate([](engine::Button& boton) {
        Estado& e = E();
        if (!e.engine || !Grabando(*e.engine) || e.engine->inFrame()) return true;
        std::string ruta = boton.gameObject().path();
        if (ruta.rfind(kLienzoCarrera, 0) == 0) Anotar(*e.engine, "press", ruta, 0);
        return true;
    });
}

void GrabadoraRepeticion::EmpezarCarrera(engine::Engine& engine, const std::string& escena) {
    Estado& e = E();
    if (!e.activa || e.engine != &engine || ReproductorRepeticion::Activa()) return;
    std::string error;
    if (!Guardar(error)) engine::Log::Error(error);
    Repeticion r;
    r.version_juego = e.version;
    r.escena = escena;
    r.semilla = e.semilla;
    r.coche = DatosCoches::GetCocheSeleccionado();
    r.vueltas_entrenamiento = e.vueltas_entrenamiento;
    r.azar = engine.random().state();
    r.tiempo = engine.clock().timeExact();
    r.tiempo_sin_escala = engine.clock().unscaledTimeExact();
    r.escala_tiempo = engine.clock().timeScale();
    r.valores = ValoresCarrera::Capturar();
    e.en_curso = std::move(r);
    e.carga = engine.sceneLoads();
    e.paso_inicio = engine.clock().frameCount();
    e.cerrada = false;
    e.inicio.clear();
    e.leidas.clear();
    e.tienda = &engine::PreferenceStore::Current();
    for (engine::PreferenceEntry& entrada : e.tienda->Entries())
        e.inicio.emplace(std::move(entrada.key), std::move(entrada.value));
    e.tienda->SetReadListener([](std::string_view clave) {
        auto& leidas = E().leidas;
        if (leidas.find(clave) == leidas.end()) leidas.emplace(clave);
    });
}

void GrabadoraRepeticion::VincularCarrera(engine::Engine& engine) {
    if (!Grabando(engine)) return;
    engine::GameObject* logica = engine.Find("GameLogic");
    GameLogic* game_logic = logica ? logica->GetComponent<GameLogic>() : nullptr;
    if (!game_logic) return;
    std::uint64_t carga = E().carga;
    game_logic->carrera_cerrada.Suscribir([&engine, game_logic, carga] {
        Estado& e = E();
        if (!Grabando(engine) || e.carga != carga) return;
        e.en_curso->huella =
            HuellaCarrera::Calcular(engine, *game_logic, engine.clock().frameCount() - e.paso_inicio);
        e.cerrada = true;
    });
}

void GrabadoraRepeticion::AnotarOrden(engine::Engine& engine, const std::string& nombre, int valor) {
    if (Grabando(engine)) Anotar(engine, "order", nombre, valor);
}

bool GrabadoraRepeticion::Guardar(std::string& error) {
    Estado& e = E();
    if (!e.en_curso) return true;
    DejarDeLeer();
    Repeticion r = std::move(*e.en_curso);
    bool cerrada = e.cerrada;
    e.en_curso.reset();
    e.cerrada = false;
    if (!cerrada) return true;
    for (const std::string& clave : e.leidas)
        if (auto it = e.inicio.find(clave); it != e.inicio.end()) r.carrera.push_back({clave, it->second});
    e.inicio.clear();
    e.leidas.clear();
    std::filesystem::path archivo = CarpetaRepeticiones::NuevoArchivo(e.directorio, error);
    if (archivo.empty() || !r.Escribir(archivo, error)) {
        error = "the replay could not be saved: " + error;
        return false;
    }
    CarpetaRepeticiones::Recortar(e.directorio);
    e.ultima = archivo;
    return true;
}

const std::filesystem::path& GrabadoraRepeticion::UltimaGuardada() {
    return E().ultima;
}

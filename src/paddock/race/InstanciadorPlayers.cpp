/*
 * Creates the cars and places them on the grid within Awake, keeping parallel arrays in which one
 * index means the same car. A race registers twenty cars, draws the player's slot at random, fills
 * the other slots in order and then gives out the liveries; a training run has the player's car
 * alone in slot 0. Placement works from the registered scripts, objects and slot points, so
 * registration has to be complete before it.
 */
#include "race/InstanciadorPlayers.h"

#include "career/DatosCoches.h"
#include "career/DatosGenerales.h"
#include "platform/MeshRenderer.h"
#include "race/Coche.h"
#include "race/Neumaticos.h"
#include "race/Piloto.h"

namespace {
std::string NombreCoche(int i) {
    // Computer cars are numbered from zero: index 1 is PlayerIA_0 and index 19 is PlayerIA_18.
    return i == 0 ? "Player" : "PlayerIA_" + std::to_string(i - 1);
}
// The result must match the name of a start point in the scene, since Awake finds the slots by it.
std::string NombreSlot(int j) {
    return "PuntoInicioPlayers_" + std::to_string(j);
}

// The body parts that wear a computer livery, by championship car.
std::vector<engine::GameObject*> PiezasCarroceriaIA(engine::GameObject& coche, int coche_seleccionado) {
    std::vector<engine::GameObject*> piezas;
    // A path that is not found adds nothing, so callers never meet a null part.
    auto anadir = [&](const char* ruta) {
        if (engine::GameObject* o = coche.Find(ruta)) piezas.push_back(o);
    };
    if (coche_seleccionado == 1) {
        anadir("Coche/CarroceriaIA/Carroceria");
        anadir("Coche/CarroceriaIA/Techo");
    } else if (coche_seleccionado == 2) {
        // This body is split into several objects under one node, so the children are added and
        // not the node itself.
        if (engine::GameObject* f1 = coche.Find("Coche/GrupoMesh/CarroceriaIA/F12022"))
            for (engine::GameObject* hijo : f1->children()) piezas.push_back(hijo);
        anadir("Coche/GrupoMesh/Casco");
    } else {
        anadir("Coche/CarroceriaIA");
        anadir("Coche/CarroceriaIA/Casco");
    }
    return piezas;
}

// Any car other than 1 or 2 uses the default folder. Car 1 with k = 3 gives
// MaterialesIA_Lemans/MaterialIA_3.
std::string RutaMaterialIA(int coche_seleccionado, int k) {
    const char* carpeta = coche_seleccionado == 1   ? "MaterialesIA_Lemans/MaterialIA_"
                          : coche_seleccionado == 2 ? "MaterialesIA_F1_2022/MaterialIA_"
                                                    : "MaterialesIA/MaterialIA_";
    return carpeta + std::to_string(k);
}
}  // namespace

void InstanciadorPlayers::Awake() {
    engine::Engine& engine = engine::Engine::Get();
    // Entries without a car must stay null: in training, indices 1 to 19 are never filled, and the
    // loops over these arrays test for that.
    array_coches_carrera.fill(nullptr);
    array_scripts_coches.fill(nullptr);
    array_nombres_coches.fill("");
    array_id_coches.fill(0);
    array_scripts_neumaticos.fill(nullptr);
    array_scripts_pilotos.fill(nullptr);
    array_punto_inicio_players.fill(nullptr);
    int coche = DatosCoches::GetCocheSeleccionado();
    if (DatosGenerales::modo == TipoModo::entrenamiento) {
        engine::GameObject* o = engine.Instantiate(PlantillaPlayer(coche));
        o->name = NombreCoche(0);
        array_coches_carrera[0] = o;
        array_scripts_coches[0] = o->GetComponent<Coche>();
        array_scripts_neumaticos[0] = o->GetComponent<Neumaticos>();
        array_punto_inicio_players[0] = engine.FindAny(NombreSlot(0));
    } else {
        for (int i = 0; i < kNumeroCoches; ++i) {
            engine::GameObject* o = engine.Instantiate(i == 0 ? PlantillaPlayer(coche) : PlantillaIA(coche));
            // The name is set before registering because RegistrarCoche copies it into
            // array_nombres_coches.
            o->name = NombreCoche(i);
            RegistrarCoche(i, o);
            array_punto_inicio_players[static_cast<std::size_t>(i)] = engine.FindAny(NombreSlot(i));
        }
    }
    ColocarCochesSalida();
}

// Expects a non-null object and an index from 0 to 19. Components the object lacks are stored as
// whatever GetComponent returns, so readers check them before use.
void InstanciadorPlayers::RegistrarCoche(int i, engine::GameObject* objeto) {
    auto k = static_cast<std::size_t>(i);
    array_coches_carrera[k] = objeto;
    array_nombres_coches[k] = objeto->name;
    array_id_coches[k] = objeto->instanceId();
    array_scripts_coches[k] = objeto->GetComponent<Coche>();
    array_scripts_neumaticos[k] = objeto->GetComponent<Neumaticos>();
    array_scripts_pilotos[k] = objeto->GetComponent<Piloto>();
}

const engine::Template& InstanciadorPlayers::PlantillaPlayer(int coche) const {
    return coche == 1   ? plantilla_player_coche_1
           : coche == 2 ? plantilla_player_coche_2
                        : plantilla_player_coche_0;
}

const engine::Template& InstanciadorPlayers::PlantillaIA(int coche) const {
    return coche == 1 ? plantilla_ia_coche_1 : coche == 2 ? plantilla_ia_coche_2 : plantilla_ia_coche_0;
}

// The null test on the object matters because empty entries hold id 0, which must not count as a
// match. Returns null when no car has the id.
Coche* InstanciadorPlayers::GetScriptCocheSegunIDObjeto(int id_car) const {
    for (int i = 0; i < kNumeroCoches; ++i)
        if (array_coches_carrera[static_cast<std::size_t>(i)] &&
            array_id_coches[static_cast<std::size_t>(i)] == id_car)
            return array_scripts_coches[static_cast<std::size_t>(i)];
    return nullptr;
}

// Here i is the car index and slot the grid place, which usually differ in a race. The lane is set
// even when the start point is missing; in that case the car keeps its present position.
void InstanciadorPlayers::ColocarEnSlot(int i, int slot, int carril) {
    Coche* coche = array_scripts_coches[static_cast<std::size_t>(i)];
    engine::GameObject* objeto = array_coches_carrera[static_cast<std::size_t>(i)];
    engine::GameObject* punto = array_punto_inicio_players[static_cast<std::size_t>(slot)];
    if (coche) coche->SetCarrilActual(carril);
    if (objeto && punto) {
        objeto->transform().SetPosition(punto->transform().position());
        objeto->transform().SetRotation(punto->transform().rotation());
    }
}

void InstanciadorPlayers::ColocarCochesSalida() {
    if (DatosGenerales::modo == TipoModo::entrenamiento) {
        indice_posicion_salida_player = 0;
        ColocarEnSlot(0, 0, 1);
        if (array_scripts_coches[0]) array_scripts_coches[0]->PegarAlSuelo();
        return;
    }
    // The player starts somewhere within the first ten slots, and even slots take lane 2 while odd
    // ones take lane 0.
    int p = engine::Engine::Get().random().Int(0, 9);
    indice_posicion_salida_player = p;
    ColocarEnSlot(0, p, p % 2 == 0 ? 2 : 0);
    int siguiente = 1;
    // Slots are walked in order, skipping the player's, while siguiente counts cars. With p = 3,
    // cars 1, 2 and 3 take slots 0, 1 and 2, car 4 takes slot 4, and from there car and slot
    // numbers agree up to 19.
    for (int j = 0; j < kNumeroCoches && siguiente < kNumeroCoches; ++j) {
        if (j == p) continue;
        ColocarEnSlot(siguiente++, j, j % 2 == 0 ? 2 : 0);
    }
    AplicarMaterialesIA();
    for (Coche* c : array_scripts_coches)
        if (c) c->PegarAlSuelo();
}

void InstanciadorPlayers::AplicarMaterialesIA() {
    if (DatosGenerales::modo == TipoModo::entrenamiento) return;
    int coche = DatosCoches::GetCocheSeleccionado();
    int ultimo = kNumeroLibreasIA - 1;
    int k = 0;
    for (int i = 1; i < kNumeroCoches; ++i) {
        auto n = static_cast<std::size_t>(i);
        array_materiales_ia[n] = RutaMaterialIA(coche, k);
        if (engine::GameObject* o = array_coches_carrera[n])
            for (engine::GameObject* pieza : PiezasCarroceriaIA(*o, coche))
                AplicarMaterial(*pieza, array_materiales_ia[n]);
        // Wraps after the last livery: cars 1 to 8 get materials 0 to 7, car 9 starts again at 0
        // and car 19 gets 2.
        if (++k > ultimo) k = 0;
    }
}

void InstanciadorPlayers::AplicarMaterial(engine::GameObject& pieza, const std::string& ruta_material) {
    for (engine::MeshRenderer* r : pieza.GetComponents<engine::MeshRenderer>())
        r->UseSharedMaterial(ruta_material);
}

#include "race_ui/ObjetivosCamaraExterior.h"

#include "platform/ChaseCamera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace {

// A car template without the targets gets them here: the rear one looks along the car, the front
// one is turned round so that "behind" it is ahead of the car.
engine::GameObject* BuscarOCrearObjetivo(const char* nombre, bool girado) {
    engine::Engine& e = engine::Engine::Get();
    if (engine::GameObject* o = e.Find(nombre)) return o;
    engine::GameObject* coche = e.FindWithTag("Player");
    if (!coche) return nullptr;
    engine::GameObject* o = e.CreateObject(nombre, coche);
    o->transform().localPosition = {0, 1.0f, 0};
    if (girado) o->transform().SetLocalEulerAngles({0, 180.0f, 0});
    return o;
}

}  // namespace

void ObjetivosCamaraExterior::Start() {
    if (!camara) camara = GetComponent<engine::ChaseCamera>();
    if (!camara) return;
    camara->targets = {BuscarOCrearObjetivo("ObjetivoCamara", true),
                       BuscarOCrearObjetivo("ObjetivoCamaraTrasera", false)};
    camara->SetTarget(1);
    camara->Snap();
}

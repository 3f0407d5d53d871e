#include "race_ui/CamaraSeguimiento.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace {

// The two targets ride on the player's car; a car template without them gets them here: the rear
// one looks along the car, the front one is turned round so that "behind" it is ahead of the car.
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

void CamaraSeguimiento::Start() {
    array_objetivos[0] = BuscarOCrearObjetivo("ObjetivoCamara", true);
    array_objetivos[1] = BuscarOCrearObjetivo("ObjetivoCamaraTrasera", false);
}

void CamaraSeguimiento::SetObjetivo(int indice) {
    if (indice == 0 || indice == 1) indice_objetivo = indice;
}

engine::GameObject* CamaraSeguimiento::GetObjetivo() const {
    return array_objetivos[static_cast<std::size_t>(indice_objetivo)];
}

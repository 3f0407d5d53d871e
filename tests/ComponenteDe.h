#pragma once
#include <stdexcept>
#include <string>

#include "platform/Engine.h"
#include "platform/GameObject.h"

// Component T of the object at `ruta`; a missing object or component stops the test with the path.
// Tests reach components through this instead of dereferencing GetComponent's result: that null
// path out of an inlined search loop costs the static analyser minutes per file to dismiss.
template <class T>
T& ComponenteDe(const engine::Engine& motor, const std::string& ruta) {
    engine::GameObject* objeto = motor.Find(ruta);
    T* componente = objeto ? objeto->GetComponent<T>() : nullptr;
    if (!componente) throw std::logic_error("no such component on " + ruta);
    return *componente;
}

#include "track/EliminarEsferaWaypoint.h"

#include "platform/Engine.h"

void EliminarEsferaWaypoint::Start() {
    if (engine::GameObject* esfera = gameObject().Find(kNombreMarcador))
        gameObject().engine().Destroy(esfera);
}

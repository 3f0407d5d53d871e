#include "scenes/HuellaCarrera.h"

#include <cstring>

#include "career/DatosGenerales.h"
#include "platform/Engine.h"
#include "race/Coche.h"
#include "race/GameLogic.h"
#include "race/Neumaticos.h"

namespace {
template <class T>
std::uint64_t Mezclar(std::uint64_t h, const T& v) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &v, sizeof(T));
    return HuellaCarrera::Fnv(std::string_view(bytes, sizeof(T)), h);
}
}  // namespace

std::uint64_t HuellaCarrera::Fnv(std::string_view bytes, std::uint64_t h) {
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return h;
}

std::uint64_t HuellaCarrera::Calcular(engine::Engine& engine, const GameLogic& game_logic,
                                      std::uint64_t pasos) {
    std::uint64_t h = Fnv("paddock-standings");
    h = Mezclar(h, engine.clock().timeExact());
    h = Mezclar(h, pasos);
    h = Mezclar(h, DatosGenerales::mejor_tiempo_vuelta);
    h = Mezclar(h, DatosGenerales::abandonar_carrera);
    for (const Coche* c : game_logic.array_scripts_coches_carrera) {
        if (!c) {
            h = Mezclar(h, -1);
            continue;
        }
        h = Mezclar(h, c->posicion);
        h = Mezclar(h, c->distancia_recorrida);
        h = Mezclar(h, c->parada_boxes.numero_paradas);
        h = Mezclar(h, c->fallo_motor);
        h = Mezclar(h, c->estado_motor);
        if (c->script_neumaticos) h = Mezclar(h, c->script_neumaticos->estado_neumaticos);
        engine::Vec3 p = c->gameObject().transform().position();
        h = Mezclar(h, p.x);
        h = Mezclar(h, p.y);
        h = Mezclar(h, p.z);
    }
    return h;
}

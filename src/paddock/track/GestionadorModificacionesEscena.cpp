#include "track/GestionadorModificacionesEscena.h"

#include <algorithm>
#include <charconv>

#include "platform/Engine.h"

int GestionadorModificacionesEscena::indice_elementos_modulos_exteriores = 0;
int GestionadorModificacionesEscena::indice_elementos_modulos_circuitos = 0;
int GestionadorModificacionesEscena::indice_elementos_pitlane = 0;
int GestionadorModificacionesEscena::indice_estructuras_pitlane = 0;

namespace {
struct Fila {
    int bordes, carretera, publicidad, exterior, circuito, pitlane;  // -1: drawn
};

bool En(int n, std::initializer_list<int> escenas) {
    return std::find(escenas.begin(), escenas.end(), n) != escenas.end();
}

Fila FilaDeEscena(int n) {
    if (En(n, {0, 4, 12, 16, 20})) return {0, 0, 0, 0, 0, 2};
    if (En(n, {1, 5, 9, 13, 17, 21})) return {1, 1, 1, 1, 0, 1};
    if (En(n, {2, 6, 14, 18, 22})) return {2, 0, 0, 2, 0, 3};
    if (En(n, {3, 11, 15, 19, 23})) return {0, 2, 1, 3, 0, 0};
    if (En(n, {7, 8, 10})) return {-1, -1, 0, 4, 1, 3};
    if (n >= 24 && n % 3 == 0) return {-1, -1, 0, 4, 1, 1};
    if (n >= 24 && n % 3 == 1) return {1, 2, 1, 4, 0, 2};
    return {2, 0, 0, 0, 0, 3};
}

void Poner(engine::Material* material, const std::vector<std::string>& texturas, int i) {
    if (material && i >= 0 && i < static_cast<int>(texturas.size()))
        material->mainTexture = texturas[static_cast<std::size_t>(i)];
}
}  // namespace

int GestionadorModificacionesEscena::NumeroEscena(const std::string& nombre) {
    const std::string prefijo = "EscenaJuego_";
    if (!nombre.starts_with(prefijo) || nombre.size() == prefijo.size()) return -1;
    int n = -1;
    const char* fin = nombre.data() + nombre.size();
    auto [resto, ec] = std::from_chars(nombre.data() + prefijo.size(), fin, n);
    return ec == std::errc() && resto == fin ? n : -1;
}

int GestionadorModificacionesEscena::ExteriorEscena(int n) {
    return FilaDeEscena(n).exterior;
}

int GestionadorModificacionesEscena::ModuloCircuitoEscena(int n) {
    return FilaDeEscena(n).circuito;
}

void GestionadorModificacionesEscena::Awake() {
    engine::Engine& motor = engine::Engine::Get();
    escena = motor.activeSceneName();
    engine::Random& azar = motor.cosmeticRandom();
    // The last sky of the list is never drawn: it is the rain's.
    if (fondo && !array_texturas_fondos.empty())
        fondo->texture = array_texturas_fondos[static_cast<std::size_t>(
            azar.IntBelow(0, static_cast<int>(array_texturas_fondos.size()) - 1))];
    indice_elementos_modulos_circuitos = 0;
    AplicarFila(NumeroEscena(escena));
    EstablecerElementosPitlane();
}

void GestionadorModificacionesEscena::AplicarFila(int n) {
    Fila f = FilaDeEscena(n);
    engine::Random& azar = engine::Engine::Get().cosmeticRandom();
    if (f.bordes < 0) f.bordes = azar.IntBelow(3, static_cast<int>(array_texturas_carretera_rectas.size()));
    if (f.carretera < 0) f.carretera = azar.IntBelow(3, 5);
    EstablecerTexturasPista(f.bordes);
    Poner(material_carretera, array_texturas_carretera, f.carretera);
    Poner(material_publicidad, array_texturas_publicidad, f.publicidad);
    indice_elementos_modulos_exteriores = f.exterior;
    indice_elementos_modulos_circuitos = f.circuito;
    indice_elementos_pitlane = f.pitlane;
}

void GestionadorModificacionesEscena::EstablecerTexturasPista(int i) {
    Poner(material_arboles, array_texturas_arboles, i);
    Poner(material_borde_carretera_rectas, array_texturas_carretera_rectas, i);
    Poner(material_borde_carretera_curvas, array_texturas_carretera_curvas, i);
    Poner(material_borde_carretera_curvas_cerradas, array_texturas_carretera_curvas_cerradas, i);
}

void GestionadorModificacionesEscena::EstablecerElementosPitlane() {
    int n = NumeroEscena(escena);
    if (n >= 0 && n <= 23) indice_estructuras_pitlane = n % 6;
}

#include "track/ConstructorCarretera.h"

#include <cmath>

#include "platform/Collider.h"
#include "platform/Engine.h"
#include "track/GeometriaPista.h"

namespace {
constexpr float kGiroMaximoPieza = 2.0f;  // degrees a piece may bend before a new one starts
constexpr float kLargoMaximoPieza = 200.0f;

std::vector<engine::Vec3> Posiciones(const std::vector<NodoCircuito>& nodos) {
    std::vector<engine::Vec3> p;
    p.reserve(nodos.size());
    for (const NodoCircuito& n : nodos) p.push_back(n.posicion);
    return p;
}
}  // namespace

std::vector<engine::Vec3> ConstructorCarretera::RecorridoPitlane(const CircuitoArchivo& c) {
    std::vector<engine::Vec3> p;
    if (c.pitlane.empty()) return p;
    int entrada = c.IndiceEntradaPitlane();
    if (entrada >= 0) p.push_back(c.vuelta[static_cast<std::size_t>(entrada)].posicion);
    for (const NodoCircuito& n : c.pitlane) p.push_back(n.posicion);
    int vuelta = c.IndiceVuelta(c.pitlane.back().siguiente);
    if (vuelta >= 0) p.push_back(c.vuelta[static_cast<std::size_t>(vuelta)].posicion);
    return p;
}

void ConstructorCarretera::Construir(engine::GameObject& contenedor, const CircuitoArchivo& c) {
    Tramos(contenedor, Posiciones(c.vuelta), true, c.superficie.ancho_carretera, "Carretera_Vuelta_");
    Tramos(contenedor, RecorridoPitlane(c), false, c.superficie.ancho_pitlane, "Carretera_Pitlane_");
}

void ConstructorCarretera::Tramos(engine::GameObject& contenedor, const std::vector<engine::Vec3>& p,
                                  bool cerrado, float ancho, const char* prefijo) {
    std::size_t n = p.size();
    if (n < 2) return;
    std::size_t segmentos = cerrado ? n : n - 1;
    int pieza = 0;
    std::size_t i = 0;
    while (i < segmentos) {
        // Grow the piece while the following segments keep its heading.
        engine::Vec3 inicio = p[i], dir = (p[(i + 1) % n] - inicio).Normalized();
        std::size_t j = i + 1;
        while (j < segmentos) {
            engine::Vec3 siguiente = p[(j + 1) % n] - p[j];
            if (std::fabs(GeometriaPista::Giro(dir, siguiente)) > kGiroMaximoPieza) break;
            if (GeometriaPista::DistanciaPlano(inicio, p[(j + 1) % n]) > kLargoMaximoPieza) break;
            ++j;
        }
        // Overlap the neighbours enough to close the wedge on the outside of a bend.
        float giro = 0;
        if (cerrado || j < segmentos) giro = std::fabs(GeometriaPista::Giro(dir, p[(j + 1) % n] - p[j % n]));
        float extension = ancho * 0.5f * std::tan(std::min(giro, 80.0f) * 0.5f / 57.2958f) + 0.5f;
        Pieza(contenedor, inicio, p[j % n], ancho, extension, prefijo + std::to_string(pieza++));
        i = j;
    }
}

void ConstructorCarretera::Pieza(engine::GameObject& contenedor, const engine::Vec3& a, const engine::Vec3& b,
                                 float ancho, float extension, const std::string& nombre) {
    engine::Vec3 d = b - a;
    float largo = std::sqrt(d.x * d.x + d.z * d.z);
    if (largo < 1e-3f) return;
    engine::GameObject* o = contenedor.engine().CreateObject(nombre, &contenedor);
    o->tag = kTagCarretera;
    o->transform().localPosition = (a + b) * 0.5f + engine::Vec3{0, -kGrosor * 0.5f, 0};
    o->transform().localRotation = engine::Quaternion::LookRotation(engine::Vec3{d.x, 0, d.z});
    // The road never moves once laid, so its volumes are worked out once.
    engine::Collider::AddBox(*o, {ancho, kGrosor, largo + 2 * extension})->isStatic = true;
}

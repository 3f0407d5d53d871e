#include "art/ModulosCircuito.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "platform/Mat4.h"
#include "platform/MeshLibrary.h"
#include "platform/MeshPrimitives.h"
#include "platform/Quaternion.h"
#include "platform/Random.h"

using engine::Color;
using engine::Mat4;
using engine::Mesh;
using engine::MeshPrimitives;
using engine::Quaternion;
using engine::Vec3;

namespace {
// Places one piece: `pieza` standing on the ground at `en`, turned `giro` degrees, scaled `escala`.
void Poner(Mesh& m, const Mesh& pieza, const Vec3& en, float giro, const Vec3& escala = Vec3::One()) {
    m.Append(pieza, Mat4::TRS(en, Quaternion::Euler(0, giro, 0), escala));
}

// The place `distancia` off the road at point i on `lado` (1 right, -1 left), or nothing when
// something of radius `radio` there would reach the road or the pit lane.
bool Sitio(const TrazadoCircuito& t, int i, float lado, float distancia, float radio, Vec3& sitio) {
    const PuntoTrazado& p = t.puntos[static_cast<std::size_t>(i)];
    sitio = p.centro + t.Derecha(i) * (lado * (p.ancho / 2 + distancia));
    return ModulosCircuito::Despejado(t, sitio, radio);
}

float Giro(const TrazadoCircuito& t, int i) {
    Vec3 r = t.Derecha(i);
    return std::atan2(r.x, r.z) * 57.2957795f;
}

Mesh Arbol(Color copa) {
    Mesh m;
    m.Append(MeshPrimitives::Box({0.6f, 2.5f, 0.6f}, Color::FromRgb(104, 78, 52)),
             Mat4::Translation({0, 1.25f, 0}));
    m.Append(MeshPrimitives::TaperedBox({5, 7, 5}, 0.15f, 0.15f, copa), Mat4::Translation({0, 5.5f, 0}));
    return m;
}

Mesh Grada(Color a, Color b) {
    Mesh m;
    for (int s = 0; s < 5; ++s) {
        float fs = static_cast<float>(s);
        m.Append(MeshPrimitives::Box({30, 0.8f + 1.6f * fs, 2.2f}, s % 2 ? a : b),
                 Mat4::Translation({0, 0.4f + 0.8f * fs, 2.2f * fs}));
    }
    m.Append(MeshPrimitives::Box({32, 0.4f, 12}, a), Mat4::Translation({0, 9.0f, 4.4f}));
    return m;
}

// Zone z covers its share of the lap; every `paso` points a piece may stand on each side.
void PorZona(const TrazadoCircuito& t, int zona, int paso, const std::function<void(int, float)>& poner) {
    int n = static_cast<int>(t.puntos.size());
    int desde = zona * n / ModulosCircuito::kZonas, hasta = (zona + 1) * n / ModulosCircuito::kZonas;
    for (int i = desde; i < hasta; i += paso)
        for (float lado : {-1.0f, 1.0f}) poner(i, lado);
}

Mesh Campos(const TrazadoCircuito& t, int zona, engine::Random& r) {
    Mesh m, seto = MeshPrimitives::Box({1.5f, 1.4f, 26}, Color::FromRgb(70, 120, 50));
    Mesh paca = MeshPrimitives::Cylinder(1.0f, 1.6f, 10, Color::FromRgb(220, 190, 90));
    Mesh parcela = MeshPrimitives::Box({40, 0.1f, 28}, Color::FromRgb(170, 150, 80));
    PorZona(t, zona, 6, [&](int i, float lado) {
        Vec3 s;
        if (Sitio(t, i, lado, r.Real(40, 80), 25, s)) Poner(m, parcela, s + Vec3{0, 0.05f, 0}, Giro(t, i));
        if (Sitio(t, i, lado, r.Real(24, 34), 14, s)) Poner(m, seto, s + Vec3{0, 0.7f, 0}, Giro(t, i) + 90);
        if (r.Int(0, 1) && Sitio(t, i, lado, r.Real(30, 60), 3, s)) Poner(m, paca, s + Vec3{0, 0.8f, 0}, 0);
    });
    return m;
}

Mesh Bosque(const TrazadoCircuito& t, int zona, engine::Random& r) {
    Mesh m, a = Arbol(Color::FromRgb(34, 84, 40)), b = Arbol(Color::FromRgb(50, 104, 48));
    PorZona(t, zona, 2, [&](int i, float lado) {
        for (int k = 0; k < 3; ++k) {
            Vec3 s;
            float e = r.Real(0.9f, 1.6f);
            if (Sitio(t, i, lado, r.Real(22, 110), 4 * e, s))
                Poner(m, k % 2 ? a : b, s, r.Real(0, 90), {e, e, e});
        }
    });
    return m;
}

Mesh Gradas(const TrazadoCircuito& t, int zona, engine::Random& r) {
    Mesh m, a = Grada(Color::FromRgb(200, 40, 40), Color::FromRgb(230, 230, 225)),
            b = Grada(Color::FromRgb(40, 90, 170), Color::FromRgb(230, 230, 225));
    PorZona(t, zona, 5, [&](int i, float lado) {
        Vec3 s;
        if (Sitio(t, i, lado, 30, 20, s)) Poner(m, r.Int(0, 1) ? a : b, s, Giro(t, i) + (lado > 0 ? 0 : 180));
    });
    return m;
}

Mesh Ciudad(const TrazadoCircuito& t, int zona, engine::Random& r) {
    static const Color kFachadas[] = {Color::FromRgb(190, 180, 160), Color::FromRgb(140, 150, 160),
                                      Color::FromRgb(200, 120, 90), Color::FromRgb(90, 110, 140)};
    Mesh m;
    PorZona(t, zona, 3, [&](int i, float lado) {
        Vec3 s;
        float alto = r.Real(12, 60), ancho = r.Real(10, 18);
        if (!Sitio(t, i, lado, r.Real(30, 70), ancho, s)) return;
        Poner(m, MeshPrimitives::Box({ancho, alto, ancho}, kFachadas[r.Int(0, 3)]), s + Vec3{0, alto / 2, 0},
              Giro(t, i));
    });
    return m;
}

Mesh Desierto(const TrazadoCircuito& t, int zona, engine::Random& r) {
    Mesh m, duna = MeshPrimitives::TaperedBox({30, 6, 18}, 0.3f, 0.4f, Color::FromRgb(222, 190, 130));
    Mesh cactus = MeshPrimitives::Cylinder(0.6f, 5, 8, Color::FromRgb(70, 130, 70));
    Mesh roca = MeshPrimitives::Sphere(2.5f, 8, 6, Color::FromRgb(160, 110, 80));
    PorZona(t, zona, 4, [&](int i, float lado) {
        Vec3 s;
        if (Sitio(t, i, lado, r.Real(45, 110), 18, s)) Poner(m, duna, s + Vec3{0, 3, 0}, r.Real(0, 180));
        if (Sitio(t, i, lado, r.Real(18, 40), 3, s))
            Poner(m, r.Int(0, 1) ? cactus : roca, s + Vec3{0, 2, 0}, 0);
    });
    return m;
}

Mesh Colinas(const TrazadoCircuito& t, int zona, engine::Random& r) {
    Mesh m, colina = MeshPrimitives::Sphere(1.0f, 16, 8, Color::FromRgb(92, 140, 70));
    Mesh roca = MeshPrimitives::Sphere(1.0f, 10, 6, Color::FromRgb(130, 130, 124));
    PorZona(t, zona, 8, [&](int i, float lado) {
        Vec3 s;
        float radio = r.Real(30, 60);
        if (Sitio(t, i, lado, radio + r.Real(25, 60), radio, s))
            Poner(m, colina, s, r.Real(0, 90), {radio, radio * r.Real(0.3f, 0.6f), radio * 0.8f});
        if (Sitio(t, i, lado, r.Real(20, 30), 3, s)) Poner(m, roca, s, 0, {3, 2, 3});
    });
    return m;
}

// Points of the pit lane (not its ramps) on the garage side: `distancia` beyond the lane's edge on
// the pit side, away from the road. A piece `ancho` across (towards the lane) and as long as the step
// between pit nodes goes there only when its corners (it spans the two steps round its node), and a
// circle of `radio` round its middle, keep off the road and the lane. Its turn points its -x axis at
// the lane, whichever side the pits are on.
void PorPitlane(const TrazadoCircuito& t, float distancia, float ancho, float radio, int paso,
                const std::function<void(const Vec3&, const Quaternion&, float)>& poner) {
    const auto& c = t.pitlane;
    float signo = SignoLadoPitlane(t.lado_pitlane);
    for (std::size_t k = 2; k + 2 < c.size(); k += static_cast<std::size_t>(paso)) {
        Vec3 delante = c[k + 1] - c[k - 1];
        delante.y = 0;
        float largo = delante.Length();
        if (largo < 1e-3f) continue;
        Vec3 lado = Vec3::Cross(Vec3::Up(), delante).Normalized() * signo;
        Vec3 q = c[k] + lado * (t.ancho_pitlane / 2 + distancia);
        Vec3 medio_largo = delante * 0.5f, medio_ancho = lado * (ancho / 2);
        bool libre = ModulosCircuito::Despejado(t, q, radio);
        for (float a : {-1.0f, 1.0f})
            for (float l : {-1.0f, 1.0f})
                libre = libre && ModulosCircuito::Despejado(t, q + medio_ancho * a + medio_largo * l, 0.3f);
        if (libre) poner(q, Quaternion::LookRotation(delante * signo), largo);
    }
}

}  // namespace

bool ModulosCircuito::Despejado(const TrazadoCircuito& t, const Vec3& q, float radio) {
    auto lejos = [&q, radio](const Vec3& p, float medio) {
        float dx = p.x - q.x, dz = p.z - q.z;
        float d = medio + radio;
        return dx * dx + dz * dz > d * d;
    };
    for (const PuntoTrazado& p : t.puntos)
        if (!lejos(p.centro, p.ancho / 2 + 3.0f)) return false;  // kerbs and a strip of run-off
    for (const Vec3& p : t.pitlane)
        if (!lejos(p, t.ancho_pitlane / 2 + 2.0f)) return false;
    return true;
}

Mesh ModulosCircuito::Exterior(const TrazadoCircuito& t, int zona, int variante) {
    engine::Random r(
        static_cast<std::uint64_t>(1000 + 37 * zona + variante));  // a fixed look, never the play stream
    if (t.puntos.empty()) return {};
    switch (variante) {
        case 0:
            return Campos(t, zona, r);
        case 1:
            return Bosque(t, zona, r);
        case 2:
            return Gradas(t, zona, r);
        case 3:
            return Ciudad(t, zona, r);
        case 4:
            return Desierto(t, zona, r);
        default:
            return Colinas(t, zona, r);
    }
}

bool ModulosCircuito::JuntoASalida(const TrazadoCircuito& t, float distancia, float radio, Vec3& sitio,
                                   int& punto) {
    int s = t.indice_salida, n = static_cast<int>(t.puntos.size());
    for (int k = 0; k < n; ++k)
        for (float lado : {-1.0f, 1.0f}) {
            punto = (s + k) % n;
            if (Sitio(t, punto, lado, distancia, radio, sitio)) return true;
        }
    return false;
}

bool ModulosCircuito::SitioNoria(const TrazadoCircuito& t, Vec3& sitio, float& giro) {
    int i = 0;
    if (!JuntoASalida(t, 70, 34, sitio, i)) return false;
    giro = Giro(t, i);
    return true;
}

bool ModulosCircuito::SitioRotuloTorre(const TrazadoCircuito& t, Vec3& sitio) {
    int i = 0;
    if (!JuntoASalida(t, 60, 9, sitio, i)) return false;
    sitio.y += 48.5f;
    return true;
}

Mesh ModulosCircuito::ModuloCircuito(const TrazadoCircuito& t, int variante) {
    Mesh m;
    if (t.puntos.empty()) return m;
    Vec3 sitio;
    int i = 0;
    if (variante == 0) {
        if (JuntoASalida(t, 50, 45, sitio, i))
            Poner(m, Grada(Color::FromRgb(20, 20, 24), Color::FromRgb(250, 200, 30)), sitio, Giro(t, i),
                  {2.5f, 1.6f, 1.2f});
        if (JuntoASalida(t, 60, 9, sitio, i)) {
            Poner(m, MeshPrimitives::Cylinder(2.5f, 40, 12, Color::FromRgb(230, 230, 230)),
                  sitio + Vec3{0, 20, 0}, 0);
            Poner(m, MeshPrimitives::Box({12, 6, 12}, Color::FromRgb(40, 60, 90)), sitio + Vec3{0, 42, 0},
                  45);
            Poner(m, MeshPrimitives::Cylinder(0.6f, 3, 8, Color::FromRgb(150, 150, 160)),
                  sitio + Vec3{0, 46.5f, 0}, 0);
        }
        return m;
    }
    // The big wheel is a moving piece of its own (SoporteNoria, RuedaNoria, CabinaNoria).
    for (int k = 0; k < 6; ++k)
        if (JuntoASalida(t, 25 + 9.0f * static_cast<float>(k), 6, sitio, i))
            Poner(m,
                  MeshPrimitives::TaperedBox({8, 5, 8}, 0.1f, 0.1f,
                                             k % 2 ? Color::White() : Color::FromRgb(200, 40, 60)),
                  sitio + Vec3{0, 2.5f, 0}, Giro(t, i));
    return m;
}

Mesh ModulosCircuito::SoporteNoria() {
    Mesh m;
    for (float z : {-3.0f, 3.0f})
        for (float x : {-1.0f, 1.0f})  // two A-frames either side of the wheel, leaning in to the axle
            m.Append(
                MeshPrimitives::Box({1.2f, kAlturaEjeNoria + 1, 1.2f}, Color::FromRgb(180, 180, 190)),
                Mat4::TRS({x * 6, kAlturaEjeNoria / 2, z}, Quaternion::Euler(0, 0, -x * 11), Vec3::One()));
    m.Append(MeshPrimitives::Box({16, 1.5f, 10}, Color::FromRgb(120, 120, 128)),
             Mat4::Translation({0, 0.75f, 0}));
    return m;
}

Mesh ModulosCircuito::RuedaNoria() {
    Mesh m;
    const Color blanco = Color::FromRgb(240, 240, 240);
    for (int k = 0; k < 16; ++k) {  // the rim in the wheel's own x-z plane, its axle along y
        float a = static_cast<float>(k) * 22.5f;
        float r = a * 0.0174533f;
        Poner(m, MeshPrimitives::Box({2, 2, 9.6f}, blanco),
              {kRadioNoria * std::cos(r), 0, kRadioNoria * std::sin(r)}, -a);
        if (k % 2 == 0)
            Poner(m, MeshPrimitives::Box({0.5f, 0.5f, kRadioNoria}, Color::FromRgb(190, 190, 200)),
                  {kRadioNoria / 2 * std::cos(r), 0, kRadioNoria / 2 * std::sin(r)}, 90 - a);
    }
    Poner(m, MeshPrimitives::Cylinder(1.6f, 8, 12, Color::FromRgb(90, 90, 100)), {0, 0, 0}, 0);
    return m;
}

Mesh ModulosCircuito::CabinaNoria(int k) {
    static const Color kColores[] = {Color::FromRgb(220, 40, 40), Color::FromRgb(40, 110, 220),
                                     Color::FromRgb(250, 200, 30), Color::FromRgb(40, 170, 80)};
    Mesh m;
    // Hanging from its pivot: a rod, then the cabin under it.
    m.Append(MeshPrimitives::Box({0.3f, 1.5f, 0.3f}, Color::FromRgb(120, 120, 130)),
             Mat4::Translation({0, -0.75f, 0}));
    m.Append(MeshPrimitives::TaperedBox({3, 3, 3}, 0.8f, 0.8f, kColores[k % 4]),
             Mat4::Translation({0, -3.0f, 0}));
    return m;
}

Mesh ModulosCircuito::RotuloTorre() {
    Mesh m;
    m.Append(MeshPrimitives::Box({16, 5, 0.8f}, Color::FromRgb(250, 200, 30)), Mat4::Identity());
    m.Append(MeshPrimitives::Box({14.5f, 3.6f, 1.0f}, Color::FromRgb(20, 20, 24)), Mat4::Identity());
    m.Append(MeshPrimitives::Box({12, 0.8f, 1.1f}, Color::FromRgb(250, 250, 250)),
             Mat4::Translation({0, 0.6f, 0}));
    m.Append(MeshPrimitives::Box({8, 0.8f, 1.1f}, Color::FromRgb(200, 40, 40)),
             Mat4::Translation({-2, -0.7f, 0}));
    return m;
}

Mesh ModulosCircuito::DecoracionPitlane(const TrazadoCircuito& t, int variante) {
    static const Color kColores[] = {Color::FromRgb(220, 40, 40), Color::FromRgb(40, 110, 220),
                                     Color::FromRgb(250, 200, 30), Color::FromRgb(40, 170, 80)};
    Mesh m;
    int k = 0;
    // Behind the pit buildings, tall enough to show over their roofs.
    PorPitlane(t, 15.0f, 0.0f, 3.0f, 2, [&](const Vec3& q, const Quaternion& giro, float) {
        Color c = kColores[k++ % 4];
        auto poner = [&](const Mesh& pieza, const Vec3& en) {
            m.Append(pieza, Mat4::TRS(q + en, giro, Vec3::One()));
        };
        switch (variante) {
            case 0:  // flags on poles
                poner(MeshPrimitives::Box({0.2f, 12, 0.2f}, Color::FromRgb(200, 200, 200)), {0, 6, 0});
                poner(MeshPrimitives::Box({0.1f, 2, 3}, c), {0, 11, 1.5f});
                break;
            case 1:  // stacks of tyres
                for (int h = 0; h < 6; ++h)
                    poner(MeshPrimitives::Cylinder(0.6f, 0.35f, 10, Color::FromRgb(25, 25, 28)),
                          {0, 0.2f + 0.36f * static_cast<float>(h), 0});
                break;
            case 2:  // team banners on frames
                poner(MeshPrimitives::Box({0.3f, 4, 5}, c), {0, 10, 0});
                poner(MeshPrimitives::Box({0.3f, 8, 0.3f}, Color::FromRgb(90, 90, 96)), {0, 4, 0});
                break;
            default:  // light masts
                poner(MeshPrimitives::Box({0.3f, 16, 0.3f}, Color::FromRgb(150, 150, 160)), {0, 8, 0});
                poner(MeshPrimitives::Box({0.6f, 1, 2.5f}, Color::FromRgb(255, 250, 210)), {0, 16, 0});
                break;
        }
    });
    return m;
}

Mesh ModulosCircuito::EstructuraPitlane(const TrazadoCircuito& t, int variante) {
    struct Estilo {
        Color pared, tejado;
        float alto;
        bool torre, voladizo;
    };
    static const Estilo kEstilos[kEstructuras] = {
        {Color::FromRgb(235, 235, 230), Color::FromRgb(40, 90, 170), 5, false, false},
        {Color::FromRgb(120, 170, 200), Color::FromRgb(220, 225, 230), 9, false, false},
        {Color::FromRgb(150, 70, 50), Color::FromRgb(60, 60, 60), 6, false, false},
        {Color::FromRgb(140, 140, 145), Color::FromRgb(200, 40, 40), 6, true, false},
        {Color::FromRgb(240, 200, 60), Color::FromRgb(250, 250, 250), 5, false, true},
        {Color::FromRgb(30, 30, 34), Color::FromRgb(230, 90, 20), 8, false, true},
    };
    const Estilo& e = kEstilos[std::clamp(variante, 0, kEstructuras - 1)];
    Mesh m;
    bool primero = true;
    // One garage block per pit node, its door facing the lane.
    PorPitlane(t, 7.5f, 10.0f, 2.0f, 2, [&](const Vec3& q, const Quaternion& giro, float largo) {
        auto poner = [&](const Mesh& pieza, const Vec3& en) {
            m.Append(pieza, Mat4::TRS(q, giro, Vec3::One()) * Mat4::Translation(en));
        };
        poner(MeshPrimitives::Box({10, e.alto, largo * 0.98f}, e.pared), {0, e.alto / 2, 0});
        poner(MeshPrimitives::Box({0.3f, 4.5f, largo * 0.75f}, Color::FromRgb(28, 32, 38)), {-5.1f, 2.3f, 0});
        poner(MeshPrimitives::Box({e.voladizo ? 12.0f : 10.4f, 0.6f, largo}, e.tejado),
              {e.voladizo ? -1.0f : 0.0f, e.alto + 0.3f, 0});
        if (e.torre && primero) poner(MeshPrimitives::Box({6, 22, 6}, e.tejado), {0, 11, 0});
        primero = false;
    });
    return m;
}

std::string ModulosCircuito::NombreExterior(int zona, int variante) {
    return "Exterior_" + std::to_string(zona) + "_" + std::to_string(variante);
}

void ModulosCircuito::Registrar(const std::string& nombre, const TrazadoCircuito& t) {
    using engine::MeshLibrary;
    std::string base = "Circuito/" + nombre + "/";
    auto copia = std::make_shared<TrazadoCircuito>(t);
    for (int z = 0; z < kZonas; ++z)
        for (int v = 0; v < kExteriores; ++v)
            MeshLibrary::Register(base + NombreExterior(z, v),
                                  [copia, z, v] { return Exterior(*copia, z, v); });
    for (int v = 0; v < kCircuito; ++v)
        MeshLibrary::Register(base + "ModuloCircuito_" + std::to_string(v),
                              [copia, v] { return ModuloCircuito(*copia, v); });
    for (int v = 0; v < kDecoraciones; ++v)
        MeshLibrary::Register(base + "DecoracionPitlane_" + std::to_string(v),
                              [copia, v] { return DecoracionPitlane(*copia, v); });
    for (int v = 0; v < kEstructuras; ++v)
        MeshLibrary::Register(base + "EstructuraPitlane_" + std::to_string(v),
                              [copia, v] { return EstructuraPitlane(*copia, v); });
    if (MeshLibrary::Has("Circuito/RuedaNoria")) return;
    MeshLibrary::Register("Circuito/SoporteNoria", [] { return SoporteNoria(); });
    MeshLibrary::Register("Circuito/RuedaNoria", [] { return RuedaNoria(); });
    for (int k = 0; k < kCabinasNoria; ++k)
        MeshLibrary::Register("Circuito/CabinaNoria_" + std::to_string(k), [k] { return CabinaNoria(k); });
    MeshLibrary::Register("Circuito/RotuloTorre", [] { return RotuloTorre(); });
}

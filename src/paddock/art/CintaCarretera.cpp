#include "art/CintaCarretera.h"

#include "art/ModulosCircuito.h"

#include <cmath>

#include "platform/MeshLibrary.h"
#include "platform/MeshPrimitives.h"
#include "platform/Random.h"

using engine::Color;
using engine::Mat4;
using engine::Mesh;
using engine::MeshPrimitives;
using engine::Quaternion;
using engine::Vec3;

namespace {
bool CercaDe(const std::vector<Vec3>& camino, const Vec3& q, float d) {
    for (const Vec3& p : camino)
        if (Vec3::Distance(p, q) < d) return true;
    return false;
}
Vec3 at0(const PuntoTrazado& p, const Vec3& right, float off, float side) {
    return p.centro + right * (off * side);
}
const Color kBlanco = Color::FromRgb(240, 240, 236);
constexpr float kAnchoPiano = 1.4f;

int Pasos(const TrazadoCircuito& t, int i0, int i1) {
    int n = static_cast<int>(t.puntos.size());
    if (i1 - i0 == n) return n;  // the whole loop
    return ((i1 - i0) % n + n) % n;
}
}  // namespace

void CintaCarretera::Franja(Mesh& m, const TrazadoCircuito& t, int i0, int i1, float desde, float hasta,
                            float altura, Color color, float escala_v) {
    int pasos = Pasos(t, i0, i1);
    float v = 0;
    std::uint32_t prev_l = 0, prev_r = 0;
    for (int k = 0; k <= pasos; ++k) {
        int i = (i0 + k) % static_cast<int>(t.puntos.size());
        const PuntoTrazado& p = t.puntos[static_cast<std::size_t>(i)];
        Vec3 r = t.Derecha(i);
        Vec3 c = p.centro + Vec3{0, altura, 0};
        if (k > 0)
            v +=
                Vec3::Distance(p.centro, t.puntos[static_cast<std::size_t>(t.Anterior(i))].centro) / escala_v;
        std::uint32_t l = m.AddVertex(c + r * desde, Vec3::Up(), 0, v, color);
        std::uint32_t rr = m.AddVertex(c + r * hasta, Vec3::Up(), 1, v, color);
        if (k > 0) {
            m.AddIndices(prev_l, prev_r, rr, Vec3::Up());
            m.AddIndices(prev_l, rr, l, Vec3::Up());
        }
        prev_l = l;
        prev_r = rr;
    }
}

Mesh CintaCarretera::Asfalto(const TrazadoCircuito& t) {
    Mesh m;
    int n = static_cast<int>(t.puntos.size());
    // Each point has its own width, so build the ribbon point by point.
    float v = 0;
    std::uint32_t pl = 0, pr = 0;
    for (int k = 0; k <= n; ++k) {
        int i = k % n;
        const PuntoTrazado& p = t.puntos[static_cast<std::size_t>(i)];
        Vec3 r = t.Derecha(i);
        if (k > 0)
            v += Vec3::Distance(p.centro, t.puntos[static_cast<std::size_t>(t.Anterior(i))].centro) / 14.0f;
        std::uint32_t l = m.AddVertex(p.centro - r * (p.ancho / 2), Vec3::Up(), 0, v);
        std::uint32_t rr = m.AddVertex(p.centro + r * (p.ancho / 2), Vec3::Up(), 1, v);
        if (k > 0) {
            m.AddIndices(pl, pr, rr, Vec3::Up());
            m.AddIndices(pl, rr, l, Vec3::Up());
        }
        pl = l;
        pr = rr;
    }
    return m;
}

int CintaCarretera::ClaseTramo(const TrazadoCircuito& t, int i) {
    int n = static_cast<int>(t.puntos.size());
    // The turn of the road over a few points either side: under 10 degrees a straight, over 35 tight.
    float giro = Vec3::Angle(t.Derecha(((i - 3) % n + n) % n), t.Derecha((i + 3) % n));
    return giro < 10.0f ? kRecta : giro < 35.0f ? kCurva : kCurvaCerrada;
}

Mesh CintaCarretera::Pianos(const TrazadoCircuito& t, int clase) {
    Mesh m;
    int n = static_cast<int>(t.puntos.size());
    // One strip per run of flagged points, so the stripes of the kerb picture run on without a seam.
    for (bool izquierda : {true, false}) {
        auto marcado = [&](int i) {
            const PuntoTrazado& p = t.puntos[static_cast<std::size_t>(i % n)];
            if (clase >= 0 && ClaseTramo(t, i % n) != clase) return false;
            return izquierda ? p.piano_izquierdo : p.piano_derecho;
        };
        float w = t.puntos.empty() ? 0 : t.puntos[0].ancho / 2;
        float desde = izquierda ? -w - kAnchoPiano : w - 0.2f,
              hasta = izquierda ? -w + 0.2f : w + kAnchoPiano;
        int s = 0;
        while (s < n && marcado(s)) ++s;
        if (s == n) {  // a kerb all the way round
            Franja(m, t, 0, n, desde, hasta, 0.04f, kBlanco, 3.0f);
            continue;
        }
        for (int k = 0; k < n;) {
            int i = s + k;
            if (!marcado(i)) {
                ++k;
                continue;
            }
            int j = i;
            while (marcado(j + 1)) ++j;  // ends before s comes round again, as s is not marked
            if (j > i) Franja(m, t, i % n, j % n, desde, hasta, 0.04f, kBlanco, 3.0f);
            k = j - s + 1;
        }
    }
    return m;
}

Mesh CintaCarretera::Lineas(const TrazadoCircuito& t) {
    Mesh m;
    int n = static_cast<int>(t.puntos.size());
    float w = t.puntos.empty() ? 6 : t.puntos[0].ancho / 2;
    Franja(m, t, 0, n, -w + 0.35f, -w + 0.6f, 0.03f, kBlanco);
    Franja(m, t, 0, n, w - 0.6f, w - 0.35f, 0.03f, kBlanco);
    // The chequered start line: eight squares across, two deep.
    int s = t.indice_salida;
    const PuntoTrazado& p = t.puntos[static_cast<std::size_t>(s)];
    Vec3 r = t.Derecha(s), f = Vec3::Cross(r, Vec3::Up());
    float cell = p.ancho / 10;
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 10; ++col) {
            Color c = (row + col) % 2 ? Color::FromRgb(20, 20, 22) : kBlanco;
            Vec3 o = p.centro + r * (-p.ancho / 2 + cell * static_cast<float>(col)) +
                     f * (cell * static_cast<float>(row)) + Vec3{0, 0.035f, 0};
            m.AddQuad(o, o + r * cell, o + r * cell + f * cell, o + f * cell, Vec3::Up(), c);
        }
    // Grid boxes: a short white bar across each lane slot behind the line.
    for (int slot = 0; slot < 20; ++slot) {
        float back = 8.0f * static_cast<float>(slot) + 6.0f;
        Vec3 o = p.centro - f * back + r * (slot % 2 ? 2.0f : -5.0f) + Vec3{0, 0.03f, 0};
        m.AddQuad(o, o + r * 3.0f, o + r * 3.0f + f * 0.3f, o + f * 0.3f, Vec3::Up(), kBlanco);
    }
    return m;
}

void CintaCarretera::FranjaCamino(Mesh& m, const std::vector<Vec3>& p, float desde, float hasta, float altura,
                                  Color color) {
    std::uint32_t prev_l = 0, prev_r = 0;
    for (std::size_t k = 0; k < p.size(); ++k) {
        Vec3 ahead = p[std::min(k + 1, p.size() - 1)] - p[k > 0 ? k - 1 : 0];
        ahead.y = 0;
        Vec3 r = Vec3::Cross(Vec3::Up(), ahead).Normalized();
        Vec3 c = p[k] + Vec3{0, altura, 0};
        std::uint32_t l = m.AddVertex(c + r * desde, Vec3::Up(), 0, 0, color);
        std::uint32_t rr = m.AddVertex(c + r * hasta, Vec3::Up(), 1, 0, color);
        if (k > 0) {
            m.AddIndices(prev_l, prev_r, rr, Vec3::Up());
            m.AddIndices(prev_l, rr, l, Vec3::Up());
        }
        prev_l = l;
        prev_r = rr;
    }
}

Mesh CintaCarretera::Pitlane(const TrazadoCircuito& t) {
    Mesh m;
    const auto& p = t.pitlane;
    if (p.size() < 2) return m;
    float a = t.ancho_pitlane / 2, s = SignoLadoPitlane(t.lado_pitlane);
    // From the road side (-) to the garage side (+), whichever side of the lap the pits are on.
    auto franja = [&](float desde, float hasta, float altura, Color color) {
        if (s > 0)
            FranjaCamino(m, p, desde, hasta, altura, color);
        else
            FranjaCamino(m, p, -hasta, -desde, altura, color);
    };
    franja(-a, a, 0.01f, Color::FromRgb(92, 94, 100));
    franja(-a, -a + 0.25f, 0.04f, kBlanco);
    franja(a + 0.5f, a + 0.7f, 0.04f, Color::FromRgb(250, 210, 40));
    // The pit wall on the road side; the garages are the pit building modules.
    for (std::size_t k = 2; k + 2 < p.size(); k += 2) {
        Vec3 ahead = p[k + 1] - p[k - 1];
        ahead.y = 0;
        float largo = ahead.Length();
        if (largo < 1e-3f) continue;
        Vec3 r = Vec3::Cross(Vec3::Up(), ahead).Normalized() * s;
        m.Append(MeshPrimitives::Box({0.6f, 1.0f, largo}, Color::FromRgb(226, 226, 222)),
                 Mat4::TRS(p[k] - r * (a + 1.2f) + Vec3{0, 0.5f, 0}, Quaternion::LookRotation(ahead),
                           Vec3::One()));
    }
    return m;
}

Mesh CintaCarretera::Hierba(const TrazadoCircuito& t) {
    float lo_x = t.puntos[0].centro.x, hi_x = lo_x, lo_z = t.puntos[0].centro.z, hi_z = lo_z,
          lo_y = t.puntos[0].centro.y;
    for (const auto& p : t.puntos) {
        lo_x = std::min(lo_x, p.centro.x), hi_x = std::max(hi_x, p.centro.x);
        lo_z = std::min(lo_z, p.centro.z), hi_z = std::max(hi_z, p.centro.z);
        lo_y = std::min(lo_y, p.centro.y);
    }
    float margin = 600, y = lo_y - 0.05f;
    Mesh m;
    Vec3 a{lo_x - margin, y, lo_z - margin}, b{hi_x + margin, y, lo_z - margin},
        c{hi_x + margin, y, hi_z + margin}, d{lo_x - margin, y, hi_z + margin};
    float su = (hi_x - lo_x + 2 * margin) / 16, sv = (hi_z - lo_z + 2 * margin) / 16;
    auto ia = m.AddVertex(a, Vec3::Up(), 0, 0), ib = m.AddVertex(b, Vec3::Up(), su, 0),
         ic = m.AddVertex(c, Vec3::Up(), su, sv), id = m.AddVertex(d, Vec3::Up(), 0, sv);
    m.AddIndices(ia, ib, ic, Vec3::Up());
    m.AddIndices(ia, ic, id, Vec3::Up());
    return m;
}

Mesh CintaCarretera::Decorado(const TrazadoCircuito& t) {
    Mesh m;
    engine::Random r(99);  // a fixed look per circuit, never the play stream
    // Light foliage: the trees' picture gives the colour of the set.
    Mesh copa = MeshPrimitives::TaperedBox({5, 7, 5}, 0.15f, 0.15f, Color::FromRgb(200, 220, 200));
    Mesh copa2 = MeshPrimitives::TaperedBox({4, 5, 4}, 0.1f, 0.1f, Color::FromRgb(235, 245, 230));
    Mesh tronco = MeshPrimitives::Box({0.6f, 2.5f, 0.6f}, Color::FromRgb(104, 78, 52));
    int n = static_cast<int>(t.puntos.size());
    for (int i = 0; i < n; i += 3) {
        const PuntoTrazado& p = t.puntos[static_cast<std::size_t>(i)];
        Vec3 right = t.Derecha(i);
        for (float side : {-1.0f, 1.0f}) {
            if (r.Int(0, 2) == 0) continue;
            float off = p.ancho / 2 + r.Real(22, 70);
            if (CercaDe(t.pitlane, at0(p, right, off, side), 30.0f))
                continue;  // keep the pit buildings clear
            Vec3 at = p.centro + right * (off * side) + Vec3{r.Real(-3, 3), 0, r.Real(-3, 3)};
            float s = r.Real(0.8f, 1.4f);
            if (!ModulosCircuito::Despejado(t, at, 3.0f * s)) continue;  // another stretch passes near
            Mat4 place = Mat4::TRS(at, Quaternion::Euler(0, r.Real(0, 90), 0), {s, s, s});
            m.Append(tronco, place * Mat4::Translation({0, 1.25f, 0}));
            m.Append(r.Int(0, 1) ? copa : copa2, place * Mat4::Translation({0, 5.5f, 0}));
        }
    }
    return m;
}

Mesh CintaCarretera::Publicidad(const TrazadoCircuito& t) {
    Mesh m;
    int n = static_cast<int>(t.puntos.size());
    // Advertising boards along the outside of the bends.
    for (int i = 0; i < n; i += 5) {
        const PuntoTrazado& q = t.puntos[static_cast<std::size_t>(i)];
        if (!q.piano_izquierdo && !q.piano_derecho) continue;
        Vec3 rr = t.Derecha(i);
        float side = q.piano_izquierdo ? 1.0f : -1.0f;
        m.Append(MeshPrimitives::Box({0.3f, 1.4f, 9.0f}, Color::White()),
                 Mat4::TRS(q.centro + rr * (side * (q.ancho / 2 + 12.0f)) + Vec3{0, 0.7f, 0},
                           Quaternion::LookRotation(Vec3::Cross(rr, Vec3::Up())), Vec3::One()));
    }
    return m;
}

Mesh CintaCarretera::Minimapa(const TrazadoCircuito& t) {
    Mesh m;
    float w = t.puntos.empty() ? 6 : t.puntos[0].ancho / 2;
    // Wide enough to read at minimap scale.
    Franja(m, t, 0, static_cast<int>(t.puntos.size()), -w * 2.2f, w * 2.2f, 0, Color::FromRgb(236, 240, 246));
    return m;
}

void CintaCarretera::Registrar(const std::string& nombre, const TrazadoCircuito& t) {
    using engine::MeshLibrary;
    std::string base = "Circuito/" + nombre + "/";
    auto copia = std::make_shared<TrazadoCircuito>(t);
    MeshLibrary::Register(base + "Asfalto", [copia] { return Asfalto(*copia); });
    MeshLibrary::Register(base + "Pianos", [copia] { return Pianos(*copia); });
    MeshLibrary::Register(base + "PianosRectas", [copia] { return Pianos(*copia, kRecta); });
    MeshLibrary::Register(base + "PianosCurvas", [copia] { return Pianos(*copia, kCurva); });
    MeshLibrary::Register(base + "PianosCurvasCerradas", [copia] { return Pianos(*copia, kCurvaCerrada); });
    MeshLibrary::Register(base + "Publicidad", [copia] { return Publicidad(*copia); });
    MeshLibrary::Register(base + "Lineas", [copia] { return Lineas(*copia); });
    MeshLibrary::Register(base + "Pitlane", [copia] { return Pitlane(*copia); });
    MeshLibrary::Register(base + "Hierba", [copia] { return Hierba(*copia); });
    MeshLibrary::Register(base + "Decorado", [copia] { return Decorado(*copia); });
    MeshLibrary::Register(base + "Minimapa", [copia] { return Minimapa(*copia); });
}

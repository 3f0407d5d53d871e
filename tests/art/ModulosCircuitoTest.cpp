// The track module variants: each one distinct, and none reaching onto the road or the pit lane.
#include <gtest/gtest.h>

#include <string>

#include "art/ModulosCircuito.h"
#include "art/TrazadoCircuito.h"
#include "track/LectorCircuito.h"
#include "track/RutasCircuitos.h"

namespace {
using engine::Mesh;
using engine::Vec3;

TrazadoCircuito Circuito(int escena) {
    std::string error;
    auto archivo = LectorCircuito::LeerArchivo(
        PADDOCK_SOURCE_DIR "/content/circuits/" + RutasCircuitos::NombreArchivo(escena), error);
    EXPECT_TRUE(archivo) << error;
    auto t = archivo ? TrazadoCircuito::DesdeArchivo(*archivo, error) : std::nullopt;
    EXPECT_TRUE(t) << error;
    return t ? *t : TrazadoCircuito::Ovalo();
}

// The first vertex of the mesh that stands on the asphalt or the pit lane, as a message; "" if none.
std::string SobreLaPista(const TrazadoCircuito& t, const Mesh& m) {
    for (const auto& v : m.vertices) {
        const Vec3& q = v.position;
        auto cerca = [&q](const Vec3& p, float d) {
            float dx = p.x - q.x, dz = p.z - q.z;
            return dx * dx + dz * dz < d * d;
        };
        for (const PuntoTrazado& p : t.puntos)
            if (cerca(p.centro, p.ancho / 2))
                return "on the road at " + std::to_string(q.x) + "," + std::to_string(q.z);
        for (const Vec3& p : t.pitlane)
            if (cerca(p, t.ancho_pitlane / 2))
                return "on the pit lane at " + std::to_string(q.x) + "," + std::to_string(q.z);
    }
    return "";
}

TEST(ModulosCircuito, EveryVariantHasSomethingAndStandsOffTheRoad) {
    for (int escena : {0, 7, 24}) {
        TrazadoCircuito t = Circuito(escena);
        for (int z = 0; z < ModulosCircuito::kZonas; ++z)
            for (int v = 0; v < ModulosCircuito::kExteriores; ++v) {
                Mesh m = ModulosCircuito::Exterior(t, z, v);
                EXPECT_EQ(SobreLaPista(t, m), "") << escena << " outdoor " << z << "/" << v;
            }
        for (int v = 0; v < ModulosCircuito::kCircuito; ++v) {
            Mesh m = ModulosCircuito::ModuloCircuito(t, v);
            EXPECT_GT(m.triangleCount(), 0u) << escena << " circuit module " << v;
            EXPECT_EQ(SobreLaPista(t, m), "") << escena << " circuit module " << v;
        }
        for (int v = 0; v < ModulosCircuito::kDecoraciones; ++v) {
            Mesh m = ModulosCircuito::DecoracionPitlane(t, v);
            EXPECT_GT(m.triangleCount(), 0u) << escena << " pit decoration " << v;
            EXPECT_EQ(SobreLaPista(t, m), "") << escena << " pit decoration " << v;
        }
        for (int v = 0; v < ModulosCircuito::kEstructuras; ++v) {
            Mesh m = ModulosCircuito::EstructuraPitlane(t, v);
            EXPECT_GT(m.triangleCount(), 0u) << escena << " pit building " << v;
            EXPECT_EQ(SobreLaPista(t, m), "") << escena << " pit building " << v;
        }
    }
}

// Across the lap every outdoor variant puts up something, and no two look alike (their colours
// or their amount of geometry differ).
TEST(ModulosCircuito, OutdoorVariantsDifferFromEachOther) {
    TrazadoCircuito t = Circuito(0);
    std::size_t triangulos[ModulosCircuito::kExteriores] = {};
    for (int v = 0; v < ModulosCircuito::kExteriores; ++v)
        for (int z = 0; z < ModulosCircuito::kZonas; ++z)
            triangulos[v] += ModulosCircuito::Exterior(t, z, v).triangleCount();
    for (int a = 0; a < ModulosCircuito::kExteriores; ++a) {
        EXPECT_GT(triangulos[a], 0u) << a;
        for (int b = a + 1; b < ModulosCircuito::kExteriores; ++b)
            EXPECT_NE(triangulos[a], triangulos[b]) << a << " " << b;
    }
}
}  // namespace

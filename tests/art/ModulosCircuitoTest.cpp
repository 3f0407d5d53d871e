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

// The first vertex of the mesh that does not stand beyond the pit lane on the garage side (across
// the lane from the road), as a message; "" if none.
std::string FueraDelLadoDeBoxes(const TrazadoCircuito& t, const Mesh& m) {
    const float signo = SignoLadoPitlane(t.lado_pitlane);
    for (const auto& v : m.vertices) {
        const Vec3& q = v.position;
        std::size_t k = 1;  // the nearest pit-lane point with a step either side
        for (std::size_t i = 1; i + 1 < t.pitlane.size(); ++i)
            if (Vec3::Distance(t.pitlane[i], q) < Vec3::Distance(t.pitlane[k], q)) k = i;
        Vec3 delante = t.pitlane[k + 1] - t.pitlane[k - 1];
        delante.y = 0;
        float lateral = Vec3::Dot(q - t.pitlane[k], Vec3::Cross(Vec3::Up(), delante).Normalized()) * signo;
        if (lateral < t.ancho_pitlane / 2)
            return "on the road side of the pit lane at " + std::to_string(q.x) + "," + std::to_string(q.z);
    }
    return "";
}

TEST(ModulosCircuito, EveryVariantHasSomethingAndStandsOffTheRoad) {
    for (int escena : {0, 7, 9, 24}) {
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

// The garages and the pit decorations stand across the pit lane from the road, on whichever side of
// the lap the pits are: Australia's on the right, Brazil's and Singapore's on the left.
TEST(ModulosCircuito, PitBuildingsStandOnThePitSide) {
    for (auto [escena, lado] : {std::pair{0, LadoPitlane::derecha}, std::pair{2, LadoPitlane::izquierda},
                                std::pair{7, LadoPitlane::izquierda}}) {
        TrazadoCircuito t = Circuito(escena);
        ASSERT_EQ(t.lado_pitlane, lado) << escena;
        for (int v = 0; v < ModulosCircuito::kEstructuras; ++v) {
            Mesh m = ModulosCircuito::EstructuraPitlane(t, v);
            EXPECT_GT(m.triangleCount(), 200u) << escena << " pit building " << v << " stands along the lane";
            EXPECT_EQ(FueraDelLadoDeBoxes(t, m), "") << escena << " pit building " << v;
        }
        for (int v = 0; v < ModulosCircuito::kDecoraciones; ++v) {
            Mesh m = ModulosCircuito::DecoracionPitlane(t, v);
            EXPECT_GT(m.triangleCount(), 0u) << escena << " pit decoration " << v;
            EXPECT_EQ(FueraDelLadoDeBoxes(t, m), "") << escena << " pit decoration " << v;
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

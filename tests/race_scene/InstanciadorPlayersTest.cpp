/*
 * Loads the test race scene and compares what the registry `InstanciadorPlayers` holds with the
 * cars actually standing in it. Its arrays run in parallel: index i gives the object, name, tag,
 * scripts and livery of one car, with the player at 0 and the computer cars from 1 to 19.
 * `ComprobarParrilla` is the shared grid check, run after the scene loads and again after every
 * `ColocarCochesSalida`. The remaining tests cover training mode and the height of the cars above
 * the road.
 */
#include <gtest/gtest.h>

#include <set>

#include "EscenaCarreraPrueba.h"
#include "career/DatosGenerales.h"
#include "platform/Engine.h"
#include "race/Coche.h"
#include "race/InstanciadorPlayers.h"
#include "race/Neumaticos.h"
#include "race/Piloto.h"

namespace {
engine::Vec3 Slot(InstanciadorPlayers& r, int j) {
    return r.array_punto_inicio_players[static_cast<std::size_t>(j)]->transform().position();
}
// Distance on the ground plane. Height is left out because a car stands above its slot's marker by
// its own ground clearance.
float Plano(const engine::Vec3& a, const engine::Vec3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// Checks the grid for the player's slot p: the player on p, the computer cars on the other slots in
// index order, lanes by slot parity.
void ComprobarParrilla(InstanciadorPlayers& r) {
    // These assertions also guard the indexing below. A fatal failure here returns from this
    // helper alone, so the calling test carries on.
    int p = r.indice_posicion_salida_player;
    ASSERT_GE(p, 0);
    ASSERT_LE(p, 9);
    EXPECT_LT(Plano(r.array_coches_carrera[0]->transform().position(), Slot(r, p)), 1e-3f);
    EXPECT_EQ(r.array_scripts_coches[0]->carril_actual, p % 2 == 0 ? 2 : 0);
    // `coche` advances just for slots that are not the player's. With p = 3, cars 1 to 3 take
    // slots 0 to 2 and car 4 takes slot 4, so car 19 ends on slot 19.
    int coche = 1;
    for (int j = 0; j < 20; ++j) {
        if (j == p) continue;
        Coche* c = r.array_scripts_coches[static_cast<std::size_t>(coche)];
        EXPECT_LT(Plano(c->transform().position(), Slot(r, j)), 1e-3f) << "car " << coche << " on slot " << j;
        EXPECT_EQ(c->carril_actual, j % 2 == 0 ? 2 : 0) << "car " << coche;
        ++coche;
    }
}
}  // namespace

TEST(InstanciadorPlayers, VeinteCochesConNombresEtiquetasYRegistro) {
    EscenaCarreraPrueba escena;
    escena.Cargar();
    InstanciadorPlayers& r = escena.registro();
    std::set<int> ids;
    for (int i = 0; i < 20; ++i) {
        engine::GameObject* o = r.array_coches_carrera[static_cast<std::size_t>(i)];
        ASSERT_NE(o, nullptr);
        // Computer cars are numbered one below their array index: car 1 is PlayerIA_0 and car 19
        // is PlayerIA_18.
        std::string nombre = i == 0 ? "Player" : "PlayerIA_" + std::to_string(i - 1);
        EXPECT_EQ(o->name, nombre);
        EXPECT_EQ(r.array_nombres_coches[static_cast<std::size_t>(i)], nombre);
        EXPECT_EQ(o->tag, i == 0 ? "Player" : "PlayerIA");
        EXPECT_EQ(r.array_scripts_coches[static_cast<std::size_t>(i)], o->GetComponent<Coche>());
        EXPECT_EQ(r.array_scripts_neumaticos[static_cast<std::size_t>(i)], o->GetComponent<Neumaticos>());
        EXPECT_EQ(r.array_scripts_pilotos[static_cast<std::size_t>(i)], o->GetComponent<Piloto>());
        EXPECT_EQ(r.GetScriptCocheSegunIDObjeto(o->instanceId()), o->GetComponent<Coche>());
        ids.insert(r.array_id_coches[static_cast<std::size_t>(i)]);
    }
    // A set drops duplicates, so 20 entries mean that no two cars share an id.
    EXPECT_EQ(ids.size(), 20u);
    EXPECT_EQ(r.GetScriptCocheSegunIDObjeto(escena.motor().Find("GameLogic")->instanceId()), nullptr)
        << "an object that is no car has no agent";
    EXPECT_EQ(r.GetScriptCocheSegunIDObjeto(-5), nullptr);
}

TEST(InstanciadorPlayers, ParrillaParaCadaHuecoDelPlayer) {
    EscenaCarreraPrueba escena;
    escena.Cargar();
    InstanciadorPlayers& r = escena.registro();
    ComprobarParrilla(r);
    // Each placement draws the player's slot again: go until slots 0 and 9 have both been seen.
    std::set<int> vistos{r.indice_posicion_salida_player};
    // The limit of 200 draws keeps the loop finite if one of the end slots never comes up; the
    // check after it then fails.
    for (int intento = 0; intento < 200 && !(vistos.count(0) && vistos.count(9)); ++intento) {
        r.ColocarCochesSalida();
        ComprobarParrilla(r);
        vistos.insert(r.indice_posicion_salida_player);
    }
    EXPECT_TRUE(vistos.count(0) && vistos.count(9));
    EXPECT_LE(*vistos.rbegin(), 9);
}

TEST(InstanciadorPlayers, LibreasIAEnCicloDeOcho) {
    EscenaCarreraPrueba escena;
    escena.Cargar();
    InstanciadorPlayers& r = escena.registro();
    EXPECT_TRUE(r.array_materiales_ia[0].empty()) << "the player's car keeps its own livery";
    // The cycle starts at car 1, so car 8 gets material 7, car 9 starts again at 0 and car 19 gets
    // 18 % 8 = 2.
    for (int i = 1; i < 20; ++i)
        EXPECT_EQ(r.array_materiales_ia[static_cast<std::size_t>(i)],
                  "MaterialesIA/MaterialIA_" + std::to_string((i - 1) % 8))
            << "car " << i;
}

TEST(InstanciadorPlayers, EntrenamientoUnSoloCocheEnElPrimerHuecoCarrilCentral) {
    EscenaCarreraPrueba escena;
    escena.Cargar(true);
    InstanciadorPlayers& r = escena.registro();
    ASSERT_NE(r.array_coches_carrera[0], nullptr);
    EXPECT_EQ(r.array_coches_carrera[0]->name, "Player");
    EXPECT_EQ(r.array_scripts_coches[0]->carril_actual, 1);
    EXPECT_LT(Plano(r.array_coches_carrera[0]->transform().position(), Slot(r, 0)), 1e-3f);
    for (int i = 1; i < 20; ++i) EXPECT_EQ(r.array_coches_carrera[static_cast<std::size_t>(i)], nullptr);
    EXPECT_TRUE(r.array_materiales_ia[1].empty()) << "no liveries in training";
    EXPECT_EQ(escena.motor().FindAllWithTag("PlayerIA").size(), 0u);
    // `modo` is static and outlives this scene, so race mode is put back for tests that run later
    // in the same process.
    DatosGenerales::modo = TipoModo::carrera;
}

TEST(InstanciadorPlayers, CochesSobreLaCarretera) {
    EscenaCarreraPrueba escena;
    escena.Cargar();
    for (int i = 0; i < 20; ++i) {
        Coche& c = escena.coche(i);
        EXPECT_GT(c.distancia_al_suelo, 0.0f) << "the ground ray found the road";
        // Height and clearance are equal because the road of the test circuit lies at y = 0.
        EXPECT_FLOAT_EQ(c.transform().position().y, c.distancia_al_suelo);
    }
}

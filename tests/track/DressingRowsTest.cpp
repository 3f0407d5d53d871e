// The dressing row of a race scene: materials, variant indices kept across scene loads, and the
// module components showing one variant each.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "track/GestionadorElementosModuloCircuito.h"
#include "track/GestionadorElementosModuloExterior.h"
#include "track/GestionadorElementosPitlane.h"
#include "track/GestionadorModificacionesEscena.h"

namespace {
using G = GestionadorModificacionesEscena;

// Builds numbered names: Lista("Asfalto_", 5) gives Asfalto_0 to Asfalto_4. The digit in a texture
// name is therefore its index in the list, which lets the tests read the chosen index straight
// from a material.
std::vector<std::string> Lista(const std::string& base, int n) {
    std::vector<std::string> l;
    l.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) l.push_back(base + std::to_string(i));
    return l;
}

// Which element of a variant list is shown; -1 none, -2 more than one.
int Mostrado(const std::vector<engine::GameObject*>& elementos) {
    int shown = -1;
    // The first active element stores its index and a second turns the result into -2, which then
    // stays, since only -1 is ever replaced by an index.
    for (std::size_t i = 0; i < elementos.size(); ++i)
        if (elementos[i]->activeSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
    return shown;
}

// The materials live here, outside the engine's scenes, so they can be read after a load and
// persist from one load to the next. The module pointers are filled in by the scene builder and
// refer to the scene loaded last.
struct Escena {
    engine::Material carretera, rectas, curvas, cerradas, publicidad, arboles;
    engine::SkyMaterial fondo;
    GestionadorElementosModuloExterior* exteriores[3] = {};
    GestionadorElementosModuloCircuito* circuito = nullptr;
    GestionadorElementosPitlane* pitlane = nullptr;
    // Length of the sky list. The builder reads it during the load, so a test has to change it
    // before calling Cargar.
    int cielos = 3;
};

class DressingRows : public ::testing::Test {
protected:
    // Loads race scene n with a manager and a few modules, and starts it.
    void Cargar(int n) {
        // The scene number reaches the code under test only through this name, so the prefix must
        // stay the one NumeroEscena recognises. Loading the same number again registers the same
        // name anew.
        motor_.RegisterScene("EscenaJuego_" + std::to_string(n), [this](engine::Engine& e) {
            auto* g = e.CreateObject("Decorado")->AddComponent<G>();
            g->material_carretera = &s_.carretera;
            g->material_borde_carretera_rectas = &s_.rectas;
            g->material_borde_carretera_curvas = &s_.curvas;
            g->material_borde_carretera_curvas_cerradas = &s_.cerradas;
            g->material_publicidad = &s_.publicidad;
            g->material_arboles = &s_.arboles;
            g->fondo = &s_.fondo;
            g->array_texturas_carretera = Lista("Asfalto_", 5);
            g->array_texturas_carretera_rectas = Lista("Recta_", 6);
            g->array_texturas_carretera_curvas = Lista("Curva_", 6);
            g->array_texturas_carretera_curvas_cerradas = Lista("Cerrada_", 6);
            g->array_texturas_arboles = Lista("Arboles_", 6);
            g->array_texturas_publicidad = Lista("Publicidad_", 3);
            g->array_texturas_fondos = Lista("Fondo_", s_.cielos);
            // Creates n children of padre named V0, V1 and so on. This n is the number of variants
            // and hides the scene number of Cargar.
            auto variantes = [&e](engine::GameObject* padre, int n) {
                std::vector<engine::GameObject*> v;
                v.reserve(static_cast<std::size_t>(n));
                for (int i = 0; i < n; ++i) v.push_back(e.CreateObject("V" + std::to_string(i), padre));
                return v;
            };
            // The loop variable is a reference to the pointer, so assigning m stores the new
            // component in s_.exteriores; with a plain copy the tests would go on reading null.
            for (auto*& m : s_.exteriores) {
                engine::GameObject* o = e.CreateObject("Exterior");
                m = o->AddComponent<GestionadorElementosModuloExterior>();
                m->array_elementos = variantes(o, 8);
            }
            engine::GameObject* c = e.CreateObject("Circuito");
            s_.circuito = c->AddComponent<GestionadorElementosModuloCircuito>();
            s_.circuito->array_elementos = variantes(c, 2);
            engine::GameObject* p = e.CreateObject("Pitlane");
            s_.pitlane = p->AddComponent<GestionadorElementosPitlane>();
            // Decoration and structures hang from the same parent and reuse the names V0 to V3, so
            // the tests tell them apart by their arrays and not by name.
            s_.pitlane->array_elementos_decoracion = variantes(p, 4);
            s_.pitlane->array_estructuras = variantes(p, 6);
        });
        motor_.LoadScene("EscenaJuego_" + std::to_string(n));
        motor_.Step();
    }

    engine::Engine motor_{7};
    Escena s_;
};

TEST_F(DressingRows, FixedRowsDressTheSceneAndShowOneVariantOfEachModule) {
    // One expected row. bordes is an index kept as text because it is appended to four prefixes:
    // "1" stands for Recta_1, Curva_1, Cerrada_1 and Arboles_1. The int fields are results of
    // Mostrado, so -1 expects that no variant is shown.
    struct Caso {
        int escena;
        std::string bordes, carretera, publicidad;
        int exterior, circuito, decoracion, estructura;
    };
    const Caso casos[] = {
        {9, "1", "Asfalto_1", "Publicidad_1", 1, -1, 1, 3},
        {0, "0", "Asfalto_0", "Publicidad_0", 0, -1, 2, 0},
        {14, "2", "Asfalto_0", "Publicidad_0", 2, -1, 3, 2},
        {23, "0", "Asfalto_2", "Publicidad_1", 3, -1, 0, 5},
        {26, "2", "Asfalto_0", "Publicidad_0", 0, -1, 3, 5},  // the building of scene 23, loaded before
    };
    // The cases share one engine and run in table order. The last row expects structure 5 because
    // scene 23 came just before it, so reordering the table or inserting a row there can change
    // the result.
    for (const Caso& c : casos) {
        Cargar(c.escena);
        EXPECT_EQ(s_.rectas.mainTexture, "Recta_" + c.bordes) << c.escena;
        EXPECT_EQ(s_.curvas.mainTexture, "Curva_" + c.bordes) << c.escena;
        EXPECT_EQ(s_.cerradas.mainTexture, "Cerrada_" + c.bordes) << c.escena;
        EXPECT_EQ(s_.arboles.mainTexture, "Arboles_" + c.bordes) << c.escena;
        EXPECT_EQ(s_.carretera.mainTexture, c.carretera) << c.escena;
        EXPECT_EQ(s_.publicidad.mainTexture, c.publicidad) << c.escena;
        for (auto* m : s_.exteriores) EXPECT_EQ(Mostrado(m->array_elementos), c.exterior) << c.escena;
        EXPECT_EQ(Mostrado(s_.circuito->array_elementos), c.circuito) << c.escena;
        EXPECT_EQ(Mostrado(s_.pitlane->array_elementos_decoracion), c.decoracion) << c.escena;
        EXPECT_EQ(Mostrado(s_.pitlane->array_estructuras), c.estructura) << c.escena;
        // With three skies the last one has index 2, which leaves Fondo_0 and Fondo_1 as possible
        // results.
        EXPECT_NE(s_.fondo.texture, "Fondo_2") << "the last sky is never drawn";
    }
}

TEST_F(DressingRows, DrawnRowsVaryAndEachOutdoorModuleDrawsItsOwnVariant) {
    std::set<std::string> bordes, carreteras;
    std::set<int> exteriores;
    // Loads the same scene twelve times and gathers what appears. The sets are compared for
    // equality, so a value outside the range fails, and so does one that never turns up; fewer
    // loads would make such a gap more likely.
    for (int vez = 0; vez < 12; ++vez) {
        Cargar(7);
        bordes.insert(s_.rectas.mainTexture);
        carreteras.insert(s_.carretera.mainTexture);
        for (auto* m : s_.exteriores) exteriores.insert(Mostrado(m->array_elementos));
        // In this scene these three choices are fixed, so they are checked after each load instead
        // of being gathered.
        EXPECT_EQ(Mostrado(s_.circuito->array_elementos), 0);
        EXPECT_EQ(Mostrado(s_.pitlane->array_elementos_decoracion), 3);
        EXPECT_EQ(Mostrado(s_.pitlane->array_estructuras), 1);
    }
    EXPECT_EQ(bordes, (std::set<std::string>{"Recta_3", "Recta_4", "Recta_5"}));
    EXPECT_EQ(carreteras, (std::set<std::string>{"Asfalto_3", "Asfalto_4"}));
    // Twelve loads of three modules give 36 results, which must cover the upper half of the eight
    // variants and nothing below index 4.
    EXPECT_EQ(exteriores, (std::set<int>{4, 5, 6, 7}));
}

TEST_F(DressingRows, ASkyListOfOneAlwaysUsesIt) {
    // With a single sky the last entry is also the only one, so the rule that leaves out the last
    // sky must not apply here; otherwise nothing would remain to choose.
    s_.cielos = 1;
    for (int vez = 0; vez < 4; ++vez) {
        Cargar(40);
        EXPECT_EQ(s_.fondo.texture, "Fondo_0");
    }
}

TEST(DressingSceneNumber, IsReadFromTheRaceSceneNameOnly) {
    EXPECT_EQ(G::NumeroEscena("EscenaJuego_0"), 0);
    EXPECT_EQ(G::NumeroEscena("EscenaJuego_47"), 47);
    // The rejected names have no digits, letters after the digits, a different prefix, or a minus
    // sign with a trailing letter. The answer is -1 because 0 is a real scene number and cannot
    // signal failure.
    for (const char* otro : {"EscenaJuego_", "EscenaJuego_7x", "MenuPrincipal", "EscenaJuego_-1x"})
        EXPECT_EQ(G::NumeroEscena(otro), -1) << otro;
}
}  // namespace

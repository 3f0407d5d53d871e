/*
 * Compares the rectangles of the race interface with the screen, with one another and with the
 * panels that hold them. Each test loads a race and reads the layout as it stands, hidden elements
 * included, so a panel need not be opened to be checked. Marco turns a path into a rectangle, and
 * Solapan and Dentro decide whether two rectangles overlap or one holds the other. The numbers are
 * in units of a 1920x1080 canvas, which is why they can be set against the pixels of the minimap
 * camera.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CarreraGUIPrueba.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "race_ui/GUICarrera.h"

namespace {

using Rect = engine::RectTransform::Rect;

// A path that leads nowhere is reported by name and yields an empty rectangle, so the test goes on
// and the other elements are still checked. An object that exists must have a RectTransform.
Rect Marco(CarreraGUIPrueba& c, const std::string& ruta) {
    engine::GameObject* o = c.Objeto(ruta);
    EXPECT_NE(o, nullptr) << ruta;
    return o ? o->GetComponent<engine::RectTransform>()->WorldRect() : Rect{};
}

// The comparisons are strict, so neighbours that share an edge do not overlap: with one from 0 to
// 100 and the next from 100 to 200, 100 < 100 is false.
bool Solapan(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Every interface element lies on the 1920x1080 screen, and the groups of the race view that are
// shown together do not cover each other or the minimap.
TEST(DisposicionGUICarreraTest, TheRaceViewFitsTheScreenWithoutOverlaps) {
    CarreraGUIPrueba c;
    c.Cargar();
    for (engine::GameObject* o : c.motor().AllObjects()) {
        auto* r = o->GetComponent<engine::RectTransform>();
        // Searching backwards from position 0 can match only at the very start, so this asks
        // whether the path begins with the canvas name. Objects of the 3D scene are passed over
        // here.
        if (!r || o->path().rfind("CanvasCarrera", 0) != 0) continue;
        Rect w = r->WorldRect();
        EXPECT_GE(w.x, 0.0f) << o->path();
        EXPECT_GE(w.y, 0.0f) << o->path();
        EXPECT_LE(w.x + w.width, 1920.0f) << o->path();
        EXPECT_LE(w.y + w.height, 1080.0f) << o->path();
    }
    // These are outer groups and not all elements, since a child would naturally overlap its own
    // parent. The list is kept by hand: a new group of the race view is compared with the others
    // only once its path is added here.
    std::vector<std::string> grupos = {"HUD/FondoTiempos",
                                       "HUD/FondoCoche",
                                       "HUD/FondoTiempo",
                                       "HUD/Semaforos",
                                       "HUD/HUDDRS",
                                       "HUD/AvisoNeumatico",
                                       "HUD/AvisoGasolina",
                                       "HUD/AvisoMotor",
                                       "MensajesCarrera",
                                       "IndicadorProgresoCambioNeumaticos",
                                       "Controles/BotonBoxes",
                                       "Controles/BotonCarrilInterior",
                                       "Controles/BotonCarrilCentral",
                                       "Controles/BotonCarrilExterior",
                                       "Controles/AvisoCarril",
                                       "ListadoLateral/Titulo"};
    for (int i = 0; i < 20; ++i) grupos.push_back("ListadoLateral/Fila_" + std::to_string(i));
    for (const char* b : {"BotonMenuAjustesCoche", "BotonMenuEstadoCoche", "BotonMenuConduccion",
                          "BotonMenuNeumaticos", "BotonPausa", "BotonVistaFrontal", "BotonVistaTrasera"})
        grupos.push_back(std::string("HUD/") + b);
    std::vector<Rect> marcos;
    marcos.reserve(grupos.size());
    for (const std::string& g : grupos) marcos.push_back(Marco(c, g));
    // Starting at i + 1 takes each pair once and never sets a rectangle against itself.
    for (std::size_t i = 0; i < marcos.size(); ++i)
        for (std::size_t j = i + 1; j < marcos.size(); ++j)
            EXPECT_FALSE(Solapan(marcos[i], marcos[j])) << grupos[i] << " / " << grupos[j];
    // The minimap is a camera viewport and not a canvas element, so its rectangle is built by hand
    // to go through the same overlap check.
    engine::Camera::Viewport m =
        c.motor().Find("CamaraMinimapa")->GetComponent<engine::Camera>()->pixelRect();
    Rect minimapa{m.x, m.y, m.width, m.height};
    for (std::size_t i = 0; i < marcos.size(); ++i) EXPECT_FALSE(Solapan(marcos[i], minimapa)) << grupos[i];
}

// The margin applies to the left and right ends only; above and below a piece may touch the frame.
// In a frame from 100 to 300 with a margin of 4, a piece has to lie between 104 and 296.
bool Dentro(const Rect& pieza, const Rect& marco, float margen) {
    return pieza.x >= marco.x + margen && pieza.y >= marco.y &&
           pieza.x + pieza.width <= marco.x + marco.width - margen &&
           pieza.y + pieza.height <= marco.y + marco.height;
}

// Each row of the side list holds its pieces (the pit-stop mark too) inside it, clear of its ends,
// side by side.
TEST(DisposicionGUICarreraTest, SideListRowsHoldTheirPiecesSideBySide) {
    CarreraGUIPrueba c;
    c.Cargar();
    const char* piezas[] = {"Piloto", "Diferencia", "Neumatico", "Desgaste", "IndicadorPit"};
    for (int i = 0; i < 20; ++i) {
        std::string fila = "ListadoLateral/Fila_" + std::to_string(i);
        Rect marco = Marco(c, fila);
        std::vector<Rect> marcos;
        for (const char* p : piezas) {
            marcos.push_back(Marco(c, fila + "/" + p));
            EXPECT_TRUE(Dentro(marcos.back(), marco, 4.0f)) << fila << "/" << p;
        }
        for (std::size_t a = 0; a < marcos.size(); ++a)
            for (std::size_t b = a + 1; b < marcos.size(); ++b)
                EXPECT_FALSE(Solapan(marcos[a], marcos[b]))
                    << fila << ": " << piezas[a] << " / " << piezas[b];
    }
}

// Nothing on a menu panel or central panel hangs over the panel's edges.
TEST(DisposicionGUICarreraTest, MenuPanelsHoldEverythingOnThem) {
    CarreraGUIPrueba c;
    c.Cargar();
    const std::string menus = "CanvasCarrera/Menus/";
    for (engine::GameObject* o : c.motor().AllObjects()) {
        std::string ruta = o->path();
        if (ruta.rfind(menus, 0) != 0) continue;
        // Takes the panel's name out of the path:
        // "CanvasCarrera/Menus/MenuPausa/BotonContinuar/Texto" gives "MenuPausa". The panel itself
        // has no further slash and is skipped. Elements at any depth are measured against the
        // panel, not against their direct parent.
        std::size_t fin_panel = ruta.find('/', menus.size());
        if (fin_panel == std::string::npos) continue;
        std::string panel = ruta.substr(menus.size(), fin_panel - menus.size());
        auto* r = o->GetComponent<engine::RectTransform>();
        if (!r) continue;
        EXPECT_TRUE(Dentro(r->WorldRect(), Marco(c, "Menus/" + panel), 0.0f)) << ruta;
    }
}

}  // namespace

#include <gtest/gtest.h>

#include <string>

#include "MenuPrueba.h"
#include "achievements/DibujosLogros.h"
#include "achievements/GestionLogrosDesbloqueados.h"
#include "achievements/GestionadorMensajesLogros.h"
#include "career/DatosCoches.h"
#include "career/DatosEstadisticos.h"
#include "career/DatosGenerales.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/TextureLibrary.h"
#include "scenes/KitMenus.h"
#include "scenes/MarcoEscenaMenu.h"
#include "scenes/MensajesLogrosResultado.h"
#include "texts/TextoJuego.h"

namespace {

std::string Imagen(MenuPrueba& p, int logro) {
    engine::GameObject* o =
        p.motor().FindAny("CanvasMenu/GUIEscena/Logro_" + std::to_string(logro) + "/Imagen");
    return o ? o->GetComponent<engine::Image>()->sprite : "(missing)";
}

TEST(EscenaLogros, ShowsTheSelectedCarsBadgesAndPadlocksForTheRest) {
    MenuPrueba p;
    p.Catalogo();
    p.Escena("EscenaMenuPrincipal", [](engine::Engine& e) { e.CreateObject("Menu"); });
    DatosEstadisticos::SetLogrosDesbloqueados(3, 0);
    DatosEstadisticos::SetLogrosDesbloqueados(17, 1);
    DatosCoches::SetCocheSeleccionado(1);
    p.Cargar("EscenaLogros");
    for (int a = 0; a < 24; ++a)
        EXPECT_EQ(Imagen(p, a), a == 17 ? DibujosLogros::Ruta(17) : DibujosLogros::kRutaVacio) << a;
    engine::GameObject* titulo = p.motor().FindAny("CanvasMenu/GUIEscena/Logro_11/Titulo");
    ASSERT_NE(titulo, nullptr);
    EXPECT_EQ(titulo->GetComponent<engine::Text>()->text, TextoJuego::titulo_logro_11);
    EXPECT_TRUE(p.PulsarYEsperar("CanvasMenu/GUIBarraSuperior/CodigoBotonMenuPrincipal"));
    EXPECT_EQ(p.escena(), "EscenaMenuPrincipal");
}

TEST(DibujosLogros, EveryBadgeIsItsOwnPicture) {
    DibujosLogros::Registrar();
    for (int a = 0; a < 24; ++a) {
        const engine::Texture* t = engine::TextureLibrary::Load(DibujosLogros::Ruta(a));
        ASSERT_NE(t, nullptr) << a;
        EXPECT_EQ(t->width, DibujosLogros::kLado);
        for (int b = 0; b < a; ++b)
            EXPECT_NE(t->rgba, engine::TextureLibrary::Load(DibujosLogros::Ruta(b))->rgba) << a << " " << b;
        EXPECT_NE(t->rgba, engine::TextureLibrary::Load(DibujosLogros::kRutaVacio)->rgba) << a;
    }
}

// The results screen's achievement panel as the result scene hosts it, opened by the check that
// Continue runs: the messages follow one another and the close button waits for the last.
TEST(MensajesLogrosResultado, TheCheckFeedsThePanelsMessages) {
    MenuPrueba p;
    p.Escena("EscenaResultadoPartida", [](engine::Engine& e) {
        MarcoEscenaMenu::Piezas marco = MarcoEscenaMenu::Construir(e, {"Resultado"});
        engine::GameObject* panel =
            KitMenus::PanelSuperpuesto(marco.lienzo, "PanelLogroConseguido", {1100, 760}, "");
        KitMenus::Boton(panel->Find("Panel"), "CerrarPaneles", "x", {0.5f, 0}, {0, 40}, {300, 80}, [] {});
        MensajesLogrosResultado::Construir(panel->Find("Panel"));
        e.CreateObject("LogicaEscenaResultadoEtapa")->AddComponent<GestionLogrosDesbloqueados>();
    });
    DatosGenerales::abandonar_carrera = false;
    DatosEstadisticos::SetMillasRealizadas(120.0f, 0);
    p.Cargar("EscenaResultadoPartida");
    auto* gestion =
        p.motor().FindAny("LogicaEscenaResultadoEtapa")->GetComponent<GestionLogrosDesbloqueados>();
    auto* mensajes =
        p.motor().FindAny("GestionadorMensajesLogros")->GetComponent<GestionadorMensajesLogros>();
    engine::GameObject* panel = p.motor().FindAny("CanvasMenu/PanelLogroConseguido");
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(gestion->ComprobarAlgunLogroDesbloqueado());
    EXPECT_EQ(gestion->MostrarMensajesLogros(), (std::vector<int>{0, 2}));
    EXPECT_EQ(gestion->logros_desbloqueados, (std::vector<int>{0, 2}));
    panel->SetActive(true);
    p.Frames(1);
    EXPECT_EQ(mensajes->texto_logro->text, TextoJuego::titulo_logro_0);
    EXPECT_EQ(mensajes->icono_logro->sprite, DibujosLogros::Ruta(0));
    EXPECT_FALSE(mensajes->boton_cerrar_mensaje_logro->gameObject().activeSelf());
    p.Segundos(2.1f);
    EXPECT_EQ(mensajes->texto_logro->text, TextoJuego::titulo_logro_2);
    EXPECT_TRUE(mensajes->boton_cerrar_mensaje_logro->gameObject().activeSelf());
    DatosGenerales::abandonar_carrera = false;
}

}  // namespace

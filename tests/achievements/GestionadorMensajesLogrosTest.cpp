/*
 * Follows achievements from the career figures to the messages on screen. The checker finds what
 * is due, sets the flags and hands one message per achievement to the manager, which shows the
 * first at once and keeps the rest in a fixed-size queue. Stepping the engine then moves the queue
 * on, with an icon, a title and a sound for each message. The tests drive both components on one
 * object and read the widgets, the queue and the engine's sound counter.
 */
#include "achievements/GestionadorMensajesLogros.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "EscenaLogrosPrueba.h"
#include "achievements/DibujosLogros.h"
#include "achievements/GestionLogrosDesbloqueados.h"
#include "career/DatosCoches.h"
#include "career/DatosEstadisticos.h"
#include "platform/AudioSource.h"
#include "platform/AudioSystem.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "texts/TextoJuego.h"

namespace {

// Builds the smallest scene the two components need: a sound source, an icon, a text and a close
// button, with the manager and the checker sharing the root object.
class MensajesLogros : public EscenaLogrosPrueba {
protected:
    void SetUp() override {
        // The base has to run first, because it opens the in-memory career and registers the
        // sounds that the objects below use.
        EscenaLogrosPrueba::SetUp();
        // The manager is never handed this object, yet the first test expects its sonido_logro to
        // be filled in, so the sound source must exist before the components start.
        engine::GameObject* sonido = engine_.CreateObject("SonidoEfectoLogro");
        sonido->AddComponent<engine::AudioSource>()->clip = engine::SoundLibrary::kAchievement;
        engine::GameObject* raiz = engine_.CreateObject("GestionLogros");
        gestor_ = raiz->AddComponent<GestionadorMensajesLogros>();
        gestor_->icono_logro = engine_.CreateObject("IconoLogro", raiz)->AddComponent<engine::Image>();
        gestor_->texto_logro = engine_.CreateObject("TextoLogro", raiz)->AddComponent<engine::Text>();
        gestor_->boton_cerrar_mensaje_logro =
            engine_.CreateObject("CerrarPaneles", raiz)->AddComponent<engine::Button>();
        comprobador_ = raiz->AddComponent<GestionLogrosDesbloqueados>();
        // One step lets the components start, so each test begins with the widgets already hidden.
        engine_.Step();
    }
    // Looks at the object's own switch and ignores its parents, which is enough here because the
    // root stays active.
    bool Visible(engine::Component* c) const { return c->gameObject().activeSelf(); }

    GestionadorMensajesLogros* gestor_ = nullptr;
    GestionLogrosDesbloqueados* comprobador_ = nullptr;
};

TEST_F(MensajesLogros, StartsHiddenAndWithAnEmptyQueue) {
    EXPECT_FALSE(Visible(gestor_->icono_logro));
    EXPECT_FALSE(Visible(gestor_->texto_logro));
    EXPECT_FALSE(gestor_->mensajes_en_cola);
    EXPECT_TRUE(gestor_->cola_mensajes[0].vacio());
    EXPECT_NE(gestor_->sonido_logro, nullptr);
}

// Five achievements on one screen: five messages in index order, one at a time, each at least two
// seconds; the close button hidden from the second message until the fifth has started.
TEST_F(MensajesLogros, MessagesFollowOneAnotherInIndexOrder) {
    DatosGenerales::abandonar_carrera = true;
    // 251 reaches all five speed steps at once, and the retirement above keeps achievement 0 out
    // of the list.
    DatosEstadisticos::SetVelocidadMaximaconseguida(251, 0);
    // The counter covers the whole life of the engine, so the test compares the difference and not
    // the total.
    const std::size_t sonidos_antes = engine_.audio().oneShotCount();
    EXPECT_TRUE(comprobador_->ComprobarAlgunLogroDesbloqueado());
    // Asking whether something is due must leave the flags alone. They are set by
    // MostrarMensajesLogros, after which the same question answers false.
    EXPECT_FALSE(DatosEstadisticos::GetLogrosDesbloqueados(19, 0));
    EXPECT_EQ(comprobador_->MostrarMensajesLogros(), (std::vector<int>{19, 20, 21, 22, 23}));
    for (int a = 19; a <= 23; ++a) EXPECT_TRUE(DatosEstadisticos::GetLogrosDesbloqueados(a, 0));
    EXPECT_FALSE(comprobador_->ComprobarAlgunLogroDesbloqueado());

    // No step has run since the call, so the first message must appear immediately and not on the
    // next frame.
    EXPECT_EQ(gestor_->texto_logro->text, TextoJuego::titulo_logro_19);
    EXPECT_EQ(gestor_->icono_logro->sprite, DibujosLogros::Ruta(19));
    EXPECT_FALSE(Visible(gestor_->boton_cerrar_mensaje_logro));

    struct Cambio {
        std::string texto, picture;
        float tiempo;
        bool cierre_visible;
    };
    // The first message is already up, so it is entered by hand with time 0. SetUp has run a
    // single step, which the 0.1 s margin below easily absorbs.
    std::vector<Cambio> cambios = {{gestor_->texto_logro->text, gestor_->icono_logro->sprite, 0.0f, false}};
    std::vector<bool> cierre_durante;
    // Rounded to the nearest whole step because the division is inexact. Four changes about two
    // seconds apart end near 8 s, so 12 s also leaves time to see that no sixth message comes.
    const auto doce_segundos = std::lround(12.0f / engine::Clock::kFixedStep);
    for (long frame = 0; frame < doce_segundos; ++frame) {
        engine_.Step();
        // A change of message is recognised by its text, so two neighbouring achievements need
        // different titles to be counted apart.
        if (gestor_->texto_logro->text != cambios.back().texto)
            cambios.push_back({gestor_->texto_logro->text, gestor_->icono_logro->sprite,
                               engine_.clock().time(), Visible(gestor_->boton_cerrar_mensaje_logro)});
        // Sampling stops when the fifth message is recorded, since the close button may appear
        // from then on.
        if (cambios.size() < 5) cierre_durante.push_back(Visible(gestor_->boton_cerrar_mensaje_logro));
    }
    ASSERT_EQ(cambios.size(), 5u);
    for (std::size_t i = 0; i < cambios.size(); ++i) {
        EXPECT_EQ(cambios[i].texto, GestionLogrosDesbloqueados::TituloLogro(19 + static_cast<int>(i)));
        EXPECT_EQ(cambios[i].picture, DibujosLogros::Ruta(19 + static_cast<int>(i)));
        if (i == 0) continue;
        EXPECT_GE(cambios[i].tiempo - cambios[i - 1].tiempo, GestionadorMensajesLogros::tiempo_mensaje);
        EXPECT_LT(cambios[i].tiempo - cambios[i - 1].tiempo,
                  GestionadorMensajesLogros::tiempo_mensaje + 0.1f);
    }
    for (bool visible : cierre_durante) EXPECT_FALSE(visible);
    EXPECT_TRUE(Visible(gestor_->boton_cerrar_mensaje_logro)) << "shown once the last message has started";
    EXPECT_EQ(engine_.audio().oneShotCount() - sonidos_antes, 5u) << "one achievement sound per message";
    EXPECT_TRUE(Visible(gestor_->texto_logro)) << "the last message stays up";
}

TEST_F(MensajesLogros, AFullQueueDropsTheRest) {
    // m0 goes straight to the screen, m1 to m40 fill the 40 places, and m41 to m44 are dropped
    // without disturbing those already waiting.
    for (int i = 0; i < 45; ++i) gestor_->MostrarNuevoMensajeLogro("m" + std::to_string(i), "t");
    EXPECT_EQ(gestor_->texto_logro->text, "m0");
    EXPECT_EQ(gestor_->cola_mensajes.front().texto, "m1");
    EXPECT_EQ(gestor_->cola_mensajes.back().texto, "m40");
    // Removing the front message moves the others one place forward: m2 becomes the first and the
    // last place falls empty.
    gestor_->EliminarMensajeCola();
    EXPECT_EQ(gestor_->cola_mensajes.front().texto, "m2");
    EXPECT_TRUE(gestor_->cola_mensajes.back().vacio());
    EXPECT_TRUE(gestor_->mensajes_en_cola);
}

TEST_F(MensajesLogros, NothingDueMeansNoMessage) {
    DatosGenerales::abandonar_carrera = true;
    EXPECT_FALSE(comprobador_->ComprobarAlgunLogroDesbloqueado());
    EXPECT_TRUE(comprobador_->MostrarMensajesLogros().empty());
    // A step is run so that a message arriving a frame late would be caught as well.
    engine_.Step();
    EXPECT_FALSE(Visible(gestor_->texto_logro));
}

TEST_F(MensajesLogros, TheCarIsTheOneSelectedWhenTheScreenOpened) {
    // Car 2 is selected just while the component is added. Switching back to 0 before any step
    // shows that the car is taken at creation and not when the messages are asked for.
    DatosCoches::SetCocheSeleccionado(2);
    auto* otro = engine_.CreateObject("OtroComprobador")->AddComponent<GestionLogrosDesbloqueados>();
    DatosCoches::SetCocheSeleccionado(0);
    EXPECT_EQ(otro->coche_seleccionado, 2);
    // The fixture leaves the career not retired, so achievement 0 is due, and its flag must go to
    // car 2 and leave car 0 untouched.
    EXPECT_EQ(otro->MostrarMensajesLogros(), std::vector<int>{0});
    EXPECT_TRUE(DatosEstadisticos::GetLogrosDesbloqueados(0, 2));
    EXPECT_FALSE(DatosEstadisticos::GetLogrosDesbloqueados(0, 0));
}

}  // namespace

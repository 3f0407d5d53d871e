// The result screen's achievement messages as the player sees them: each badge drops in from well
// above its size, lands on it, and the landing thuds once per message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CatalogoLimpioPrueba.h"
#include "career/DatosGenerales.h"
#include "career/ResultadoPendiente.h"
#include "platform/AudioSystem.h"
#include "platform/RectTransform.h"
#include "platform/SoundLibrary.h"
#include "scenes/LiquidacionCarrera.h"

namespace {
const std::string kPanel = "CanvasMenu/GUIEscena/PanelLogroConseguido/Panel/";

class ZoomLogrosResultado : public CatalogoLimpioPrueba {
protected:
    float LadoIcono() {
        engine::GameObject* o = prueba_.motor().Find(kPanel + "ImagenLogro");
        return o ? o->GetComponent<engine::RectTransform>()->sizeDelta.x : 0.0f;
    }
    int Impactos() {
        int n = 0;
        for (const auto& disparo : prueba_.motor().audio().TakeOneShots())
            if (disparo.clip == engine::SoundLibrary::kImpact) ++n;
        return n;
    }
};

TEST_F(ZoomLogrosResultado, EveryBadgeDropsInOntoItsSizeWithOneImpact) {
    // A first race won unlocks more than one achievement: messages one after the other.
    ResultadoPendiente::Guardar(0, 0);
    prueba_.Cargar("EscenaResultadoPartida");
    ASSERT_TRUE(prueba_.Pulsar("CanvasMenu/GUIEscena/BarraInferior/BotonContinuar"));
    Impactos();
    std::vector<float> mayor_lado;  // the largest side seen while each message shows
    int impactos = 0;
    std::string titulo;
    for (int frame = 0; frame < 480; ++frame) {  // the messages take two seconds each
        std::string ahora = prueba_.automatizacion().TextAt(kPanel + "TituloLogro");
        if (ahora != titulo) {
            titulo = ahora;
            mayor_lado.push_back(0);
        }
        mayor_lado.back() = std::max(mayor_lado.back(), LadoIcono());
        impactos += Impactos();
        prueba_.Frames(1);
    }
    ASSERT_GE(mayor_lado.size(), 2u);
    for (float lado : mayor_lado) EXPECT_GT(lado, 2 * 260.0f);
    EXPECT_FLOAT_EQ(LadoIcono(), 260.0f);
    EXPECT_EQ(impactos, static_cast<int>(mayor_lado.size())) << "one landing per message";
}
}  // namespace

#include "scenes/EscenaLogros.h"

#include <string>

#include "achievements/ComprobadorLogrosDesbloqueados.h"
#include "achievements/DibujosLogros.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "scenes/KitMenus.h"
#include "scenes/MarcoEscenaMenu.h"
#include "texts/TextoEscenaLogros.h"
#include "texts/TextoJuego.h"

namespace {
constexpr int kColumnas = 6;
constexpr float kAnchoCasilla = 300, kAltoCasilla = 236, kLado = 150;
}  // namespace

void EscenaLogros::Construir(engine::Engine& e) {
    DibujosLogros::Registrar();
    MarcoEscenaMenu::Piezas marco = MarcoEscenaMenu::Construir(e, {TextoJuego::boton_logros});
    engine::GameObject* rejilla = marco.gui_escena;
    auto* comprobador = rejilla->AddComponent<ComprobadorLogrosDesbloqueados>();
    auto* textos = rejilla->AddComponent<TextoEscenaLogros>();
    comprobador->textura_logro_vacio = DibujosLogros::kRutaVacio;
    const float izquierda = -kAnchoCasilla * (kColumnas - 1) / 2.0f;
    for (int a = 0; a < CondicionesLogros::numero_logros; ++a) {
        const auto i = static_cast<std::size_t>(a);
        const float x = izquierda + kAnchoCasilla * static_cast<float>(a % kColumnas);
        const int fila = a / kColumnas;
        const float y = -24 - kAltoCasilla * static_cast<float>(fila);
        // Opaque tiles: the backdrop's band and gold line pass under them, not through them.
        engine::GameObject* casilla =
            &KitMenus::Imagen(rejilla, "Logro_" + std::to_string(a), "UI/Panel", {0.5f, 1}, {x, y},
                              {kAnchoCasilla - 16, kAltoCasilla - 14}, KitMenus::kFondoPagina)
                 ->gameObject();
        comprobador->array_texturas_logros[i] = DibujosLogros::Ruta(a);
        comprobador->array_guitextures_logros[i] = KitMenus::Imagen(
            casilla, "Imagen", DibujosLogros::kRutaVacio, {0.5f, 1}, {0, -10}, {kLado, kLado});
        textos->array_guitext_titulos_logros[i] =
            KitMenus::Texto(casilla, "Titulo", "", KitMenus::kLetraMinima, {0.5f, 0}, {0, 6},
                            {kAnchoCasilla - 28, 60}, engine::Text::Align::MiddleCenter);
    }
    MarcoEscenaMenu::AsignarTeclas({}, {});
}

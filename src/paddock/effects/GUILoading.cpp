#include "effects/GUILoading.h"

#include "platform/GameObject.h"
#include "platform/Text.h"
#include "texts/TextoJuego.h"

void GUILoading::Start() {
    if (auto* texto = GetComponent<engine::Text>()) texto->text = TextoJuego::cargando;
}

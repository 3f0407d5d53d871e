#include "effects/EfectoAnimacionSprite.h"

#include "platform/Image.h"
#include "platform/Time.h"

void EfectoAnimacionSprite::Update() {
    float ahora = engine::Time::time();
    if (ahora <= tiempo || array_texturas.empty()) return;
    if (contador < 0 || contador >= static_cast<int>(array_texturas.size())) contador = 0;
    if (auto* imagen = GetComponent<engine::Image>())
        imagen->sprite = array_texturas[static_cast<std::size_t>(contador)];
    tiempo = ahora + retardo_animacion;
    contador = (contador + 1) % static_cast<int>(array_texturas.size());
}

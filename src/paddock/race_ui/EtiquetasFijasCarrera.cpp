#include "race_ui/EtiquetasFijasCarrera.h"

#include <unordered_map>

#include "platform/GameObject.h"
#include "texts/TextoAjustesJuego.h"
#include "texts/TextoJuego.h"

namespace {
// Every entry of the tables the race screen is built from, by its current text; of two entries with
// the same text the first is kept, so the settings panel's own texts come first ("Settings", not
// the car setup's "Setting").
std::unordered_map<std::string, const std::string*> EntradasPorTexto() {
    static const std::string* const kEntradas[] = {
#define TEXTO(id, es, en) &TextoAjustesJuego::id,
#include "texts/TextoAjustesJuego.def"
#undef TEXTO
#define TEXTO(id, es, en) &TextoJuego::id,
#define TEXTO_DE(id, tabla, es, en) &TextoJuego::id,
#include "texts/TextoJuego.def"
#undef TEXTO
#undef TEXTO_DE
    };
    std::unordered_map<std::string, const std::string*> por_texto;
    for (const std::string* entrada : kEntradas)
        if (!entrada->empty()) por_texto.emplace(*entrada, entrada);
    return por_texto;
}
}  // namespace

void EtiquetasFijasCarrera::Recoger(engine::GameObject& raiz) {
    const auto por_texto = EntradasPorTexto();
    for (engine::Text* t : raiz.GetComponentsInChildren<engine::Text>(true)) {
        const bool dos_puntos = t->text.size() > 1 && t->text.back() == ':';
        auto it = por_texto.find(dos_puntos ? t->text.substr(0, t->text.size() - 1) : t->text);
        if (it != por_texto.end()) enlaces_.push_back({t, it->second, dos_puntos});
    }
}

void EtiquetasFijasCarrera::EstablecerTexto() {
    for (const Enlace& e : enlaces_) e.etiqueta->text = *e.entrada + (e.dos_puntos ? ":" : "");
}

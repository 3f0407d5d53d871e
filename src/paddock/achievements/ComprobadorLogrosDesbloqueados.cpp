#include "achievements/ComprobadorLogrosDesbloqueados.h"

#include "career/DatosCoches.h"
#include "career/DatosEstadisticos.h"
#include "platform/Image.h"

void ComprobadorLogrosDesbloqueados::Start() {
    const int coche = DatosCoches::GetCocheSeleccionado();
    for (int i = 0; i < CondicionesLogros::numero_logros; ++i) {
        engine::Image* hueco = array_guitextures_logros[static_cast<std::size_t>(i)];
        if (!hueco) continue;
        bool desbloqueado = prueba_todo_desbloqueado || DatosEstadisticos::GetLogrosDesbloqueados(i, coche);
        hueco->sprite =
            desbloqueado ? array_texturas_logros[static_cast<std::size_t>(i)] : textura_logro_vacio;
    }
}

#pragma once
#include <optional>
#include <string>

namespace engine {
class Engine;
}

// The commands a headless player gives the race without a click, each the very call its button
// makes: close the central panel, pick tyres or a style in their menus, open the style menu, close
// the menus, call the pit stop, change lane, end a training run. A policy gives them through Dar(),
// which keeps them in the replay being recorded; a replay gives them back through Ejecutar().
class OrdenesPiloto {
public:
    enum class Orden {
        cerrar_aviso,
        elegir_neumaticos,
        elegir_conduccion,
        abrir_menu_conduccion,
        cerrar_menus,
        parar_en_boxes,
        elegir_carril,  // 0 the outer lane, 1 the centre, 2 the inner one
        terminar_entrenamiento,
    };

    OrdenesPiloto() = delete;

    static void Dar(engine::Engine& engine, Orden orden, int valor = 0);
    // False when the race of the loaded scene has nothing to take the command.
    static bool Ejecutar(engine::Engine& engine, Orden orden, int valor);

    static std::string Nombre(Orden orden);
    static std::optional<Orden> DesdeNombre(const std::string& nombre);
};

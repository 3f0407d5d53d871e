/*
 * Copies a fixed set of global race values to text and back. Campos() is the single list behind it
 * all: each entry pairs a name with one function that reads the live global and one that writes
 * it. Capturar, Restablecer and Completos walk that same list, so a value added there is captured,
 * restored and required at once. The names are the keys of the stored map, so they must be unique,
 * and renaming one makes Completos report it missing from maps saved under the old name.
 */
#include "scenes/ValoresCarrera.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "career/DatosCoches.h"
#include "career/DatosEstadisticos.h"
#include "career/DatosGenerales.h"
#include "career/DatosPilotos.h"
#include "scenes/LiquidacionCarrera.h"
#include "texts/TextoJuego.h"

namespace {
// Floats travel in hexadecimal, so a value read back is bit for bit the value written.
std::string Real(float v) {
    // Widening a float to double is exact, and the longest "%a" text of a double takes about 24
    // characters, so 64 leave ample room.
    char texto[64];
    std::snprintf(texto, sizeof texto, "%a", static_cast<double>(v));
    return texto;
}

float LeerReal(const std::string& t) {
    return std::strtof(t.c_str(), nullptr);
}

// Reads leading digits and stops at the first other character: "12x" gives 12, and text with no
// number gives 0.
int LeerEntero(const std::string& t) {
    return static_cast<int>(std::strtol(t.c_str(), nullptr, 10));
}

// One value: how it is written and how it is read back.
struct Campo {
    std::string nombre;
    std::function<std::string()> leer;
    std::function<void(const std::string&)> escribir;
};

// Works for integers, flags and enums alike, since the value travels as its int number. The
// functions keep a reference to `v`, so it must outlive the Campo; here these are globals.
template <class T>
Campo Entero(std::string nombre, T& v) {
    return {std::move(nombre), [&v] { return std::to_string(static_cast<int>(v)); },
            [&v](const std::string& t) { v = static_cast<T>(LeerEntero(t)); }};
}

Campo Flotante(std::string nombre, float& v) {
    return {std::move(nombre), [&v] { return Real(v); }, [&v](const std::string& t) { v = LeerReal(t); }};
}

// The race in play, as "none" or "mode car race".
Campo CarreraEnJuego() {
    auto& en_juego = LiquidacionCarrera::carrera_en_juego;
    return {"carrera_en_juego",
            [&en_juego] {
                if (!en_juego) return std::string("none");
                return std::to_string(static_cast<int>(en_juego->modo)) + " " +
                       std::to_string(en_juego->coche) + " " + std::to_string(en_juego->carrera);
            },
            [&en_juego](const std::string& t) {
                // "none" matches no number, so it clears the race in play, as does any text with
                // fewer than three numbers. "1 3 7" gives mode 1, car 3, race 7.
                int modo = 0, coche = 0, carrera = 0;
                if (std::sscanf(t.c_str(), "%d %d %d", &modo, &coche, &carrera) != 3) {
                    en_juego.reset();
                    return;
                }
                en_juego = LiquidacionCarrera::CarreraEnJuego{static_cast<TipoModo>(modo), coche, carrera};
            }};
}

std::vector<Campo> Campos() {
    using G = DatosGenerales;
    std::vector<Campo> c = {
        Entero("modo", G::traspaso.modo),
        Entero("numero_vueltas_circuito", G::traspaso.numero_vueltas_circuito),
        Entero("abandonar_carrera", G::traspaso.abandonar_carrera),
        Entero("posicion_player_ultima_carrera", G::traspaso.posicion_player_ultima_carrera),
        Flotante("mejor_tiempo_vuelta", G::traspaso.mejor_tiempo_vuelta),
        Entero("campeonato_ganado", G::traspaso.campeonato_ganado),
        Entero("clima", G::clima),
        Flotante("tiempo_inicio_lluvia", G::tiempo_inicio_lluvia),
        Flotante("duracion_lluvia", G::duracion_lluvia),
        Flotante("duracion_no_lluvia", G::duracion_no_lluvia),
        Flotante("temperatura_pista", G::temperatura_pista),
        Flotante("porcentaje_pista_mojada", G::porcentaje_pista_mojada),
        Entero("lloviendo", G::lloviendo),
        Entero("conduccion_seleccionada", G::conduccion_seleccionada),
        Flotante("record_pitstop", G::record_pitstop),
        Entero("indice_circuito_entrenamiento", G::indice_circuito_entrenamiento),
        Entero("gastos_actuales_equipo", G::gastos_actuales_equipo),
        Entero("neumaticos_seleccionados", DatosCoches::neumaticos_seleccionados),
        Flotante("velocidad_base_coches", DatosCoches::velocidad_base_coches),
        Entero("coche_adelantando", DatosCoches::coche_adelantando),
        Flotante("velocidad_record_player", DatosEstadisticos::velocidad_record_player),
        CarreraEnJuego(),
    };
    // The name is already text and the language goes through TextoJuego's own functions, so these
    // two entries are written out by hand.
    c.push_back({"nombre_player_actual", [] { return DatosPilotos::nombre_player_actual; },
                 [](const std::string& t) { DatosPilotos::nombre_player_actual = t; }});
    c.push_back({"idioma", [] { return std::to_string(TextoJuego::IdiomaActual()); },
                 [](const std::string& t) { TextoJuego::EstablecerIdioma(LeerEntero(t)); }});
    // One time per row plus one entry per column: row 2, column 1 becomes
    // "datos_entrenamiento_2_1". The table must have at least as many rows as the array of times.
    // The references into both last no longer than the list, which is built afresh on each call.
    for (std::size_t i = 0; i < G::array_tiempos_entrenamiento.size(); ++i) {
        std::string fila = std::to_string(i);
        c.push_back(Flotante("tiempo_entrenamiento_" + fila, G::array_tiempos_entrenamiento[i]));
        for (std::size_t k = 0; k < G::matriz_datos_entrenamiento[i].size(); ++k)
            c.push_back(Entero("datos_entrenamiento_" + fila + "_" + std::to_string(k),
                               G::matriz_datos_entrenamiento[i][k]));
    }
    return c;
}
}  // namespace

ValoresCarrera ValoresCarrera::Capturar() {
    ValoresCarrera v;
    for (const Campo& c : Campos()) v.valores[c.nombre] = c.leer();
    return v;
}

// Goes by the list, not by the map: a name missing from the map leaves its global as it is, and an
// unknown name in the map is ignored.
void ValoresCarrera::Restablecer() const {
    for (const Campo& c : Campos())
        if (auto it = valores.find(c.nombre); it != valores.end()) c.escribir(it->second);
}

// Stops at the first missing name in list order and puts it in `falta`, which is left alone when
// nothing is missing. Extra names and the form of the values are not checked.
bool ValoresCarrera::Completos(const ValoresCarrera& v, std::string& falta) {
    for (const Campo& c : Campos())
        if (!v.valores.contains(c.nombre)) {
            falta = c.nombre;
            return false;
        }
    return true;
}

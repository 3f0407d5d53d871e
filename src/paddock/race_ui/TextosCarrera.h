#pragma once
#include <array>
#include <string>

// The race interface's texts in the current language. Stands in for the game's text table until
// that lands in this module; the names are the table's identifiers, so the switch is one line.
class TextosCarrera {
public:
    using Par = std::array<const char*, 2>;  // 0 Spanish, 1 English

    static inline std::string mensajes_carrera_0, mensajes_carrera_1, mensajes_carrera_2, mensajes_carrera_3,
        mensajes_carrera_4, mensajes_carrera_5, mensajes_carrera_6, mensajes_carrera_7, mensajes_carrera_8;
    static inline std::string ordinal_1, ordinal_2, ordinal_3, ordinal_4;
    static inline std::string drs_on, drs_zone, en, final_carrera, final_entrenamiento;
    static inline std::string titulo_mapa_motor_conservador, titulo_mapa_motor_equilibrado, titulo_mapa_motor_agresivo;
    static inline std::string titulo_neumaticos_super_blandos, titulo_neumaticos_blandos, titulo_neumaticos_medios,
        titulo_neumaticos_duros, titulo_neumaticos_lluvia_intermedios, titulo_neumaticos_lluvia_extrema;
    static inline std::string info_panel_informacion_carrera_1, info_panel_informacion_carrera_2,
        info_panel_informacion_carrera_3, info_panel_informacion_carrera_4;
    static inline std::string boton_continuar, boton_abandonar, tiempo_actual_crono, texto_mejor_tiempo_vuelta,
        info_condiciones_climaticas_actuales, info_agua_en_pista, tabla_de_posiciones;

    static void EstablecerIdioma(int indice_idioma) {
        int i = indice_idioma == 1 ? 1 : 0;
        Poner(mensajes_carrera_0, {" entra al pitlane ", " enter the pits "}, i);
        Poner(mensajes_carrera_1, {" sale con neumáticos ", " goes out on "}, i);
        Poner(mensajes_carrera_2, {" adelanta a ", " has overtaken "}, i);
        Poner(mensajes_carrera_3, {" por la ", " for "}, i);
        Poner(mensajes_carrera_4, {" plaza ", " place "}, i);
        Poner(mensajes_carrera_5, {" cae a la ", " goes down to "}, i);
        Poner(mensajes_carrera_6, {" vuelta ", " lap starts"}, i);
        Poner(mensajes_carrera_7, {" ha tenido un accidente ", " has crashed"}, i);
        Poner(mensajes_carrera_8, {" ha roto el motor ", " has broken the engine"}, i);
        Poner(ordinal_1, {"ª", "st"}, i);
        Poner(ordinal_2, {"ª", "nd"}, i);
        Poner(ordinal_3, {"ª", "rd"}, i);
        Poner(ordinal_4, {"ª", "th"}, i);
        Poner(drs_on, {"DRS ON", "DRS ON"}, i);
        Poner(drs_zone, {"ZONA DRS", "DRS ZONE"}, i);
        Poner(en, {"En", "In"}, i);
        Poner(final_carrera, {"Final", "Finish"}, i);
        Poner(final_entrenamiento, {"Fin del entrenamiento", "Final training"}, i);
        Poner(titulo_mapa_motor_conservador, {"Conservador", "Conservative"}, i);
        Poner(titulo_mapa_motor_equilibrado, {"Equilibrado", "Balanced"}, i);
        Poner(titulo_mapa_motor_agresivo, {"Agresivo", "Aggressive"}, i);
        Poner(titulo_neumaticos_super_blandos, {"Súper Blandos", "Super Soft"}, i);
        Poner(titulo_neumaticos_blandos, {"Blandos", "Soft"}, i);
        Poner(titulo_neumaticos_medios, {"Medios", "Medium"}, i);
        Poner(titulo_neumaticos_duros, {"Duros", "Hard"}, i);
        Poner(titulo_neumaticos_lluvia_intermedios, {"Lluvia Intermedios", "Intermediate"}, i);
        Poner(titulo_neumaticos_lluvia_extrema, {"Lluvia Extrema", "Wet"}, i);
        Poner(info_panel_informacion_carrera_1,
              {"Estás forzando el motor.\nCambia a una conducción menos agresiva.",
               "You are forcing the engine.\nShift to less aggressive driving."}, i);
        Poner(info_panel_informacion_carrera_2,
              {"Los neumáticos están en mal estado.\nPoco agarre.\nEntra en boxes y cambia los neumáticos.",
               "Tires are in bad condition.\nLow Grip.\nGet into pitlane and change the tires."}, i);
        Poner(info_panel_informacion_carrera_3,
              {"Hay pérdida de agarre en los neumáticos.\nDeberías montar un neumático de seco.",
               "There is loss of grip on the tires.\nYou should change a dry tire."}, i);
        Poner(info_panel_informacion_carrera_4,
              {"Hay pérdida de agarre en los neumáticos.\nDeberías montar un neumático de lluvia.",
               "There is loss of grip on the tires.\nYou should change a rain tire."}, i);
        Poner(boton_continuar, {"Continuar", "Continue"}, i);
        Poner(boton_abandonar, {"Abandonar", "Retire"}, i);
        Poner(tiempo_actual_crono, {"Tiempo actual", "Current time"}, i);
        Poner(texto_mejor_tiempo_vuelta, {"Mejor vuelta", "Best lap time"}, i);
        Poner(info_condiciones_climaticas_actuales, {"Condiciones\nactuales", "Current\nconditions"}, i);
        Poner(info_agua_en_pista, {"Agua en pista", "Water on track"}, i);
        Poner(tabla_de_posiciones, {"Clasificación", "Standings"}, i);
    }

    static std::string GetNombreNeumaticoSeleccionado(int indice_neumatico) {
        switch (indice_neumatico) {
            case 0: return titulo_neumaticos_super_blandos;
            case 1: return titulo_neumaticos_blandos;
            case 2: return titulo_neumaticos_medios;
            case 3: return titulo_neumaticos_duros;
            case 4: return titulo_neumaticos_lluvia_intermedios;
            case 5: return titulo_neumaticos_lluvia_extrema;
            default: return {};
        }
    }

private:
    static void Poner(std::string& campo, Par par, int i) { campo = par[static_cast<std::size_t>(i)]; }
    static inline const bool inicializado_ = (EstablecerIdioma(0), true);
};

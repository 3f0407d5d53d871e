#include <gtest/gtest.h>

#include "EscenaTextos.h"
#include "career/DatosCoches.h"
#include "career/DatosGenerales.h"
#include "texts/TextoEscenaDesarrolloEquipo.h"
#include "texts/TextoEscenaPreviaPartida.h"
#include "texts/TextoMenuEditorNombres.h"

using FormatosBinder = EscenaTextos;

namespace {

struct EtiquetasSede {
    engine::Text* ingenieria;
    engine::Text* aerodinamica;
    engine::Text* formacion_ingenieros;
    engine::Text* formacion_mecanicos;
    engine::Text* rendimiento;
    engine::Text* parada;
    engine::Text* info_rendimiento;
    engine::Text* info_parada;
};

}  // namespace

TEST_F(FormatosBinder, HeadquartersOfAFreshCareer) {
    auto* binder = Binder<TextoEscenaDesarrolloEquipo>();
    EtiquetasSede e{Etiqueta("Ing"),  Etiqueta("Aero"),   Etiqueta("FIng"),     Etiqueta("FMec"),
                    Etiqueta("Rend"), Etiqueta("Parada"), Etiqueta("InfoRend"), Etiqueta("InfoParada")};
    binder->guitext_nivel_ingenieria = e.ingenieria;
    binder->guitext_nivel_aerodinamica = e.aerodinamica;
    binder->guitext_formacion_ingenieros = e.formacion_ingenieros;
    binder->guitext_formacion_mecanicos = e.formacion_mecanicos;
    binder->guitext_nivel_mejora_rendimiento_coche = e.rendimiento;
    binder->guitext_tiempo_parada_boxes = e.parada;
    binder->guitext_informacion_nivel_mejora_rendimiento_coche = e.info_rendimiento;
    binder->guitext_informacion_tiempo_parada_boxes = e.info_parada;
    Arrancar();

    EXPECT_EQ(e.ingenieria->text, "Nivel de ingeniería: <color=#ffff00>0</color>");
    EXPECT_EQ(e.formacion_mecanicos->text, "Nivel de formación de mecánicos: <color=#ffff00>0</color>");
    EXPECT_EQ(e.rendimiento->text, "Nivel general de rendimiento: <color=#ffff00>0%</color>");
    EXPECT_EQ(e.parada->text, "Tiempo de parada en boxes: <color=#ffff00>+ - 8 seg</color>");
    EXPECT_EQ(e.parada->plainText(), "Tiempo de parada en boxes: + - 8 seg");
    EXPECT_EQ(e.info_parada->text, TextoJuego::informacion_tiempo_parada_boxes);

    Ingles();
    binder->EstablecerTexto();
    EXPECT_EQ(e.aerodinamica->text, "Aerodinamic level: <color=#ffff00>0</color>");
    // The English title ends in a space of its own; it is kept.
    EXPECT_EQ(e.formacion_mecanicos->text, "Mechanics level training : <color=#ffff00>0</color>");
    EXPECT_EQ(e.info_rendimiento->text,
              "[Engineering + Aerodinamics + Level Training Engineers + Level Training Mechanics]");
}

TEST_F(FormatosBinder, HeadquartersLevelsAndDerivedValues) {
    // Engineering has a gap at level 2, so its level stops there; engineer training is full.
    for (int i : {0, 1, 3}) DatosGenerales::SetMejorasSedeIngenieriaDesbloqueadas(i);
    for (int i = 0; i < 16; ++i) DatosGenerales::SetMejorasSedeFormacionIngenierosDesbloqueadas(i);
    DatosGenerales::SetMejorasSedeFormacionMecanicosDesbloqueadas(0);
    // What the headquarters scene stores for those levels (16 + 1 training levels, 2 + 16 + 1 in all).
    DatosGenerales::SetTiempoParadaBoxes(8.0f + 17 * -0.1f);
    DatosGenerales::SetNivelDesarrolloEquipo(19);

    auto* binder = Binder<TextoEscenaDesarrolloEquipo>();
    binder->guitext_nivel_ingenieria = Etiqueta("Ing");
    binder->guitext_formacion_ingenieros = Etiqueta("FIng");
    binder->guitext_formacion_mecanicos = Etiqueta("FMec");
    binder->guitext_nivel_mejora_rendimiento_coche = Etiqueta("Rend");
    binder->guitext_tiempo_parada_boxes = Etiqueta("Parada");
    Ingles();
    Arrancar();

    EXPECT_EQ(binder->guitext_nivel_ingenieria->text, "Engineering level: <color=#ffff00>2</color>");
    EXPECT_EQ(binder->guitext_formacion_ingenieros->text,
              "Engineers level training: <color=#ffff00>16</color>");
    EXPECT_EQ(binder->guitext_formacion_mecanicos->text,
              "Mechanics level training : <color=#ffff00>1</color>");
    EXPECT_EQ(binder->guitext_nivel_mejora_rendimiento_coche->text,
              "General level of performance: <color=#ffff00>1.9%</color>");
    EXPECT_EQ(binder->guitext_tiempo_parada_boxes->text,
              "Stop time at Boxes: <color=#ffff00>+ - 6.3 seg</color>");
}

TEST_F(FormatosBinder, HeadquartersNumbersPrintWithoutFloatNoise) {
    auto* binder = Binder<TextoEscenaDesarrolloEquipo>();
    binder->guitext_nivel_mejora_rendimiento_coche = Etiqueta("Rend");
    binder->guitext_tiempo_parada_boxes = Etiqueta("Parada");
    struct Caso {
        int formacion;  // engineer plus mechanic training levels
        int nivel_equipo;
        const char* parada;
        const char* rendimiento;
    };
    const Caso casos[] = {
        {2, 2, "7.8", "0.2"}, {3, 7, "7.7", "0.7"}, {32, 64, "4.8", "6.4"}, {0, 0, "8", "0"}};
    for (const Caso& c : casos) {
        DatosGenerales::SetTiempoParadaBoxes(8.0f + static_cast<float>(c.formacion) * -0.1f);
        DatosGenerales::SetNivelDesarrolloEquipo(c.nivel_equipo);
        binder->EstablecerTexto();
        EXPECT_EQ(binder->guitext_tiempo_parada_boxes->plainText(),
                  TextoJuego::titulo_tiempo_parada_boxes + "+ - " + c.parada + " seg");
        EXPECT_EQ(binder->guitext_nivel_mejora_rendimiento_coche->plainText(),
                  TextoJuego::titulo_nivel_mejora_rendimiento_coche + c.rendimiento + "%");
    }
}

TEST_F(FormatosBinder, PreRaceShowsTheChosenStyleAndTyresInYellow) {
    auto* binder = Binder<TextoEscenaPreviaPartida>();
    binder->guitext_boton_continuar = Etiqueta("Continuar");
    binder->guitext_boton_menu_dificultad = Etiqueta("Dificultad");
    binder->guitext_titulo_configuracion_seleccionada = Etiqueta("Config");
    binder->guitext_conduccion_seleccionada = Etiqueta("Conduccion");
    binder->guitext_neumaticos_seleccionados = Etiqueta("Neumaticos");
    DatosGenerales::conduccion_seleccionada = TipoConduccion::apretar;
    DatosCoches::neumaticos_seleccionados = TipoNeumatico::medios;
    Arrancar();

    EXPECT_EQ(binder->guitext_boton_continuar->text, "Continuar");
    EXPECT_EQ(binder->guitext_boton_menu_dificultad->text, "Continuar");
    EXPECT_EQ(binder->guitext_titulo_configuracion_seleccionada->text, "CONFIGURACIÓN SELECCIONADA");
    EXPECT_EQ(binder->guitext_conduccion_seleccionada->text, "<color=#ffff00>Agresivo</color>");
    EXPECT_EQ(binder->guitext_neumaticos_seleccionados->text, "<color=#ffff00>Medios</color>");

    // The panels report a new choice through the two refresh operations.
    Ingles();
    struct Caso {
        TipoConduccion conduccion;
        TipoNeumatico neumatico;
        const char* texto_conduccion;
        const char* texto_neumatico;
    };
    const Caso casos[] = {
        {TipoConduccion::conservador, TipoNeumatico::super_blandos, "Conservative", "Super Soft"},
        {TipoConduccion::equilibrado, TipoNeumatico::lluvia_extrema, "Balanced", "Wet"},
        {TipoConduccion::apretar, TipoNeumatico::lluvia_intermedios, "Aggressive", "Intermediate"},
    };
    for (const Caso& c : casos) {
        DatosGenerales::conduccion_seleccionada = c.conduccion;
        DatosCoches::neumaticos_seleccionados = c.neumatico;
        binder->EstablecerHUDConduccionSeleccionada();
        binder->EstablecerHUDNeumaticosSeleccionados();
        EXPECT_EQ(binder->guitext_conduccion_seleccionada->text,
                  std::string("<color=#ffff00>") + c.texto_conduccion + "</color>");
        EXPECT_EQ(binder->guitext_neumaticos_seleccionados->plainText(), c.texto_neumatico);
    }
    DatosGenerales::conduccion_seleccionada = TipoConduccion::apretar;
    DatosCoches::neumaticos_seleccionados = TipoNeumatico::super_blandos;
}

TEST_F(FormatosBinder, NameEditorNumbersRowsWithTwoDigits) {
    auto* binder = Binder<TextoMenuEditorNombres>();
    binder->guitext_titulo = Etiqueta("Titulo");
    for (int i = 0; i < TextoMenuEditorNombres::numero_filas; ++i)
        binder->array_guitext_filas[static_cast<std::size_t>(i)] = Etiqueta("Fila" + std::to_string(i));
    Arrancar();

    auto fila = [&](int i) { return binder->array_guitext_filas[static_cast<std::size_t>(i)]->text; };
    EXPECT_EQ(binder->guitext_titulo->text, "Editor de nombres de pilotos");
    EXPECT_EQ(fila(0), "Piloto PLAYER:");
    EXPECT_EQ(fila(1), "Piloto IA 01:");
    EXPECT_EQ(fila(9), "Piloto IA 09:");
    EXPECT_EQ(fila(10), "Piloto IA 10:");
    EXPECT_EQ(fila(19), "Piloto IA 19:");

    Ingles();
    binder->EstablecerTexto();
    EXPECT_EQ(binder->guitext_titulo->text, "Drivers names editor");
    EXPECT_EQ(fila(0), "Driver PLAYER:");
    EXPECT_EQ(fila(9), "Driver IA 09:");
    EXPECT_EQ(fila(10), "Driver IA 10:");
}

#include "sim/ExportadorGrafico.h"

#include <gtest/gtest.h>

#include <string>

#include "career/HistorialCarrera.h"
#include "race_ui/GraficosCarrera.h"
#include "sim/OpcionesSimulacion.h"

namespace {
// `vueltas` laps of `coches` cars in a fixed order.
HistorialCarrera Carrera(int coches, int vueltas) {
    HistorialCarrera h;
    h.Reiniciar(coches);
    for (int v = 1; v <= vueltas; ++v)
        for (int c = 0; c < coches; ++c)
            h.RegistrarVuelta(c, 80.0f * static_cast<float>(v) + static_cast<float>(c), TipoNeumatico::medios,
                              v > 3 ? 1 : 0);
    return h;
}

int Amarillos(const engine::Texture& t) {
    int n = 0;
    for (int y = 0; y < t.height; ++y)
        for (int x = 0; x < t.width; ++x) {
            engine::Color c = t.Get(x, y);
            n += c.r > 0.9f && c.g > 0.7f && c.b < 0.35f;
        }
    return n;
}
}  // namespace

// No laps, a lone car, a long race: a whole picture each time, the player's line on it once there
// is a lap to draw.
TEST(ExportadorGraficoTest, ThePictureIsWholeForAnyRace) {
    struct Caso {
        int coches, vueltas;
        bool linea;
    };
    for (Caso c : {Caso{20, 0, false}, Caso{1, 6, true}, Caso{20, 78, true}, Caso{0, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.coches) + " cars, " + std::to_string(c.vueltas) + " laps");
        HistorialCarrera h = Carrera(c.coches, c.vueltas);
        engine::Texture t =
            ExportadorGrafico::Dibujar({GraficosCarrera::Posiciones(h), GraficosCarrera::Diferencias(h)});
        EXPECT_EQ(t.width, 1280);
        EXPECT_EQ(t.height, 720);
        EXPECT_EQ(Amarillos(t) > 1500, c.linea) << Amarillos(t);  // more than the legend swatches
    }
}

TEST(ExportadorGraficoTest, TheChartOptionWantsAPngInAFolderThatExists) {
    std::string error;
    auto o = OpcionesSimulacion::Analizar({"race", "--car", "0", "--chart", "/tmp/vueltas.png"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->grafico, "/tmp/vueltas.png");
    o = OpcionesSimulacion::Analizar({"championship", "--car", "1", "--chart", "temporada.PNG"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->campeonato.grafico, "temporada.PNG");
    for (const char* malo : {"/tmp/vueltas.txt", "/no/such/folder/x.png", "/tmp"}) {
        EXPECT_FALSE(OpcionesSimulacion::Analizar(
            {"training", "--car", "0", "--circuit", "1", "--laps", "2", "--chart", malo}, error))
            << malo;
        EXPECT_NE(error.find("--chart"), std::string::npos) << error;
    }
}

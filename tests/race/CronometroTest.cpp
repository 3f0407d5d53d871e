#include <gtest/gtest.h>

#include "ComponenteDe.h"
#include "platform/Engine.h"
#include "race/Cronometro.h"

TEST(Cronometro, TextoExactoTruncaMinutosSegundosYCentesimas) {
    const std::pair<float, const char*> casos[] = {
        {83.456f, "01:23,45"}, {0.0f, "00:00,00"},   {754.2f, "12:34,20"},   {59.999f, "00:59,99"},
        {-1.0f, "00:00,00"},   {300.0f, "05:00,00"}, {6000.5f, "100:00,50"},
    };
    for (auto [t, texto] : casos) EXPECT_EQ(Cronometro::FormatearTiempo(t), texto) << t;
}

TEST(Cronometro, TextoAproximadoSaleDeLaTablaYSeCortaACincoMinutos) {
    engine::Engine motor;
    motor.RegisterScene("s",
                        [](engine::Engine& e) { e.CreateObject("GameLogic")->AddComponent<Cronometro>(); });
    motor.LoadScene("s");
    Cronometro& c = ComponenteDe<Cronometro>(motor, "GameLogic");
    EXPECT_EQ(c.array_tiempos[0], "00:00");
    EXPECT_EQ(c.array_tiempos[299], "04:59");
    EXPECT_TRUE(c.array_tiempos[300].empty());
    const std::pair<float, const char*> casos[] = {
        {0.0f, "00:00"}, {61.7f, "01:01"}, {299.9f, "04:59"}, {300.0f, "> 05:00"}, {1000.0f, "> 05:00"}};
    for (auto [t, texto] : casos) {
        c.tiempo_crono = t;
        EXPECT_EQ(c.TiempoCronoTexto(), texto) << t;
        EXPECT_EQ(c.text_time, texto);
    }
    c.tiempo_crono = 83.456f;
    EXPECT_EQ(c.TiempoCronoTextoExacto(), "01:23,45");
    EXPECT_EQ(c.minutos, 1);
    EXPECT_EQ(c.segundos, 23);
    EXPECT_EQ(c.fraccion, 45);
}

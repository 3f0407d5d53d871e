#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "texts/TextoJuego.h"
#include "texts/ValidacionTexto.h"

namespace {

// The rows as written in the data file, next to the field the game reads for each.
struct Fila {
    const char* identificador;
    const char* espanol;
    const char* ingles;
    const std::string* actual;
};

const std::vector<Fila>& Filas() {
    static const std::vector<Fila> filas = {
#define TEXTO(id, es, en) {#id, es, en, &TextoJuego::id},
#define TEXTO_DE(id, tabla, es, en) {#id, es, en, &TextoJuego::id},
#include "texts/TextoJuego.def"
#undef TEXTO
#undef TEXTO_DE
    };
    return filas;
}

std::vector<std::string> Parrafos(const std::string& texto) {
    std::vector<std::string> parrafos;
    std::size_t inicio = 0;
    for (std::size_t fin; (fin = texto.find("\n\n", inicio)) != std::string::npos; inicio = fin + 2)
        parrafos.push_back(texto.substr(inicio, fin - inicio));
    parrafos.push_back(texto.substr(inicio));
    return parrafos;
}

// Every test leaves the table in Spanish, the state the game starts in.
class TextoJuegoTest : public ::testing::Test {
protected:
    void TearDown() override { TextoJuego::EstablecerIdioma(TextoJuego::idioma_espanol); }
};

}  // namespace

TEST_F(TextoJuegoTest, StartsInSpanishAndSwitchesBothWays) {
    EXPECT_EQ(TextoJuego::boton_continuar, "Continuar");
    TextoJuego::EstablecerIdioma(1);
    EXPECT_EQ(TextoJuego::boton_continuar, "Continue");
    TextoJuego::EstablecerIdioma(0);
    EXPECT_EQ(TextoJuego::boton_continuar, "Continuar");
}

TEST_F(TextoJuegoTest, EveryCurrentTextFollowsItsColumnAndIsValidUtf8) {
    const auto& filas = Filas();
    ASSERT_EQ(filas.size(), 259u);
    for (int idioma : {1, 0}) {
        TextoJuego::EstablecerIdioma(idioma);
        for (const Fila& f : filas) {
            const std::string esperado = idioma == 0 ? f.espanol : f.ingles;
            EXPECT_EQ(*f.actual, esperado) << f.identificador << " in language " << idioma;
            EXPECT_FALSE(f.actual->empty()) << f.identificador;
            EXPECT_TRUE(ValidacionTexto::EsUtf8Valido(*f.actual)) << f.identificador;
        }
    }
}

TEST_F(TextoJuegoTest, IdentifiersAreUnique) {
    std::set<std::string> vistos;
    for (const Fila& f : Filas()) EXPECT_TRUE(vistos.insert(f.identificador).second) << f.identificador;
}

TEST_F(TextoJuegoTest, FieldsFedFromOtherTablesSwitchToo) {
    TextoJuego::EstablecerIdioma(1);
    EXPECT_EQ(TextoJuego::titulo_mapa_motor_agresivo, "Aggressive");
    EXPECT_EQ(TextoJuego::titulo_mapa_motor_conservador, "Conservative");
    EXPECT_EQ(TextoJuego::titulo_configuracion_seleccionada, "SELECTED SETTING");
    EXPECT_EQ(TextoJuego::descripcion_mapa_motor_equilibrado,
              "Balanced tire wear\nBalanced power\nAvoid engine failures");
    TextoJuego::EstablecerIdioma(0);
    EXPECT_EQ(TextoJuego::titulo_mapa_motor_agresivo, "Agresivo");
}

TEST_F(TextoJuegoTest, LanguageOutsideTheTableChangesNothing) {
    TextoJuego::EstablecerIdioma(1);
    for (int idioma : {-1, 2, 99}) {
        TextoJuego::EstablecerIdioma(idioma);
        EXPECT_EQ(TextoJuego::boton_continuar, "Continue") << idioma;
    }
}

TEST_F(TextoJuegoTest, TyreNamesByCompound) {
    struct Caso {
        int indice;
        const char* espanol;
        const char* ingles;
    };
    const Caso casos[] = {{0, "Súper Blandos", "Super Soft"},
                          {1, "Blandos", "Soft"},
                          {2, "Medios", "Medium"},
                          {3, "Duros", "Hard"},
                          {4, "Lluvia Intermedios", "Intermediate"},
                          {5, "Lluvia Extrema", "Wet"},
                          {6, "", ""},
                          {-1, "", ""}};
    for (const Caso& c : casos) EXPECT_EQ(TextoJuego::GetNombreNeumaticoSeleccionado(c.indice), c.espanol);
    TextoJuego::EstablecerIdioma(1);
    for (const Caso& c : casos) EXPECT_EQ(TextoJuego::GetNombreNeumaticoSeleccionado(c.indice), c.ingles);
}

// The race messages are built by joining fragments with names and numbers, so their edge spaces
// are what separates the words.
TEST_F(TextoJuegoTest, FragmentsJoinIntoSentences) {
    auto adelantamiento = [] {
        return "Ana" + TextoJuego::mensajes_carrera_2 + "Ben" + TextoJuego::mensajes_carrera_3 + "3" +
               TextoJuego::ordinal_3 + TextoJuego::mensajes_carrera_4;
    };
    auto caida = [] {
        return "Ana" + TextoJuego::mensajes_carrera_5 + "5" + TextoJuego::ordinal_4 +
               TextoJuego::mensajes_carrera_4;
    };
    auto vuelta = [] { return "3" + TextoJuego::ordinal_3 + TextoJuego::mensajes_carrera_6; };
    auto prevision = [] { return TextoJuego::en + " 12 min"; };

    EXPECT_EQ(adelantamiento(), "Ana adelanta a Ben por la 3ª plaza ");
    EXPECT_EQ(caida(), "Ana cae a la 5ª plaza ");
    EXPECT_EQ(vuelta(), "3ª vuelta ");
    EXPECT_EQ(prevision(), "En 12 min");
    TextoJuego::EstablecerIdioma(1);
    EXPECT_EQ(adelantamiento(), "Ana has overtaken Ben for 3rd place ");
    EXPECT_EQ(caida(), "Ana goes down to 5th place ");
    EXPECT_EQ(vuelta(), "3rd lap starts");
    EXPECT_EQ(prevision(), "In 12 min");
}

TEST_F(TextoJuegoTest, FragmentsKeepTheirEdgeSpacesInBothLanguages) {
    struct Caso {
        const std::string* texto;
        const char* espanol;
        const char* ingles;
    };
    const Caso casos[] = {
        {&TextoJuego::mensajes_carrera_0, " entra al pitlane ", " enter the pits "},
        {&TextoJuego::mensajes_carrera_1, " sale con neumáticos ", " goes out on "},
        {&TextoJuego::mensajes_carrera_7, " ha tenido un accidente ", " has crashed"},
        {&TextoJuego::mensajes_carrera_8, " ha roto el motor ", " has broken the engine"},
        {&TextoJuego::mensajes_carrera_9, " tiene degradación en los neumáticos ", " low grip in tyres"},
        {&TextoJuego::prima_por_objetivo, "Prima por objetivo ", "Bonus payment"},
        {&TextoJuego::titulo_conduccion, "CONDUCCIÓN: ", "DRIVING: "},
        {&TextoJuego::titulo_neumaticos, "NEUMÁTICOS: ", "TIRES: "},
        {&TextoJuego::titulo_coste_contratacion, "Coste de contratación: ", "Recruitment cost: "},
        {&TextoJuego::titulo_tiempo_parada_boxes, "Tiempo de parada en boxes: ", "Stop time at Boxes: "},
        {&TextoJuego::titulo_formacion_mecanicos, "Nivel de formación de mecánicos",
         "Mechanics level training "},
        {&TextoJuego::mensaje_final_campeonato_ganado,
         "¡¡Enhorabuena!! Eres el ganador del \ncampeonato mundial",
         "Congratulations!! You are the winner of \nthe world championship"},
    };
    for (const Caso& c : casos) EXPECT_EQ(*c.texto, c.espanol);
    TextoJuego::EstablecerIdioma(1);
    for (const Caso& c : casos) EXPECT_EQ(*c.texto, c.ingles);
}

TEST_F(TextoJuegoTest, PrivacyNoticeHasFourParagraphsInEachLanguage) {
    for (int idioma : {0, 1}) {
        TextoJuego::EstablecerIdioma(idioma);
        const auto parrafos = Parrafos(TextoJuego::texto_aviso_cookies);
        ASSERT_EQ(parrafos.size(), 4u) << idioma;
        for (const auto& p : parrafos) EXPECT_GT(p.size(), 20u) << idioma;
    }
}

TEST(ValidacionTexto, RejectsBrokenUtf8) {
    struct Caso {
        const char* texto;
        bool valido;
    };
    const Caso casos[] = {
        {"Súper Blandos ñ º ª ¡", true},
        {"\xF0\x9F\x8F\x81", true},   // a flag emoji
        {"a\xC3", false},             // cut in the middle of "ñ"
        {"\x80", false},              // stray continuation byte
        {"\xC0\xAF", false},          // overlong "/"
        {"\xED\xA0\x80", false},      // surrogate half
        {"\xF4\x90\x80\x80", false},  // above U+10FFFF
    };
    for (const Caso& c : casos) EXPECT_EQ(ValidacionTexto::EsUtf8Valido(c.texto), c.valido) << c.texto;
    EXPECT_FALSE(ValidacionTexto::EsTextoValido(""));
}

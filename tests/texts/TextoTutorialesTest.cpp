#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "texts/TextoTutoriales.h"
#include "texts/ValidacionTexto.h"

namespace {

struct Fila {
    const char* identificador;
    const char* espanol;
    const char* ingles;
    const std::string* actual;
};

const std::vector<Fila> filas = {
#define TEXTO(id, es, en) {#id, es, en, &TextoTutoriales::id},
#include "texts/TextoTutoriales.def"
#undef TEXTO
};

class TextoTutorialesTest : public ::testing::Test {
protected:
    void TearDown() override { TextoTutoriales::EstablecerIdioma(0); }
};

}  // namespace

TEST_F(TextoTutorialesTest, StartsInSpanishAndFollowsTheLanguage) {
    EXPECT_EQ(TextoTutoriales::boton_neumaticos_menu_tutorial, "NEUMATICOS");
    ASSERT_EQ(filas.size(), 10u);
    for (int idioma : {1, 0}) {
        TextoTutoriales::EstablecerIdioma(idioma);
        for (const Fila& f : filas) {
            EXPECT_EQ(*f.actual, idioma == 0 ? f.espanol : f.ingles) << f.identificador;
            EXPECT_TRUE(ValidacionTexto::EsTextoValido(*f.actual)) << f.identificador;
        }
    }
    TextoTutoriales::EstablecerIdioma(1);
    EXPECT_EQ(TextoTutoriales::boton_mejoras_menu_tutorial, "UPGRADE");
    TextoTutoriales::EstablecerIdioma(7);
    EXPECT_EQ(TextoTutoriales::boton_mejoras_menu_tutorial, "UPGRADE");
}

TEST_F(TextoTutorialesTest, LongPagesKeepTheirParagraphsAndLineBreaks) {
    EXPECT_EQ(TextoTutoriales::tutorial_mejoras,
              "Las mejoras aumentan el rendimiento del coche.\n\n"
              "Es necesario realizar todas estas mejoras ya que los demás coches\n"
              "irán mejorando también en cada carrera.");
    TextoTutoriales::EstablecerIdioma(1);
    EXPECT_EQ(TextoTutoriales::tutorial_ajustes,
              "Through the car's settings menu we can set parameters such as\ntop speed, acceleration and "
              "grip.\n\nSome settings increase straight speed and others increase cornering speed.\n\nAs a "
              "general rule, greater acceleration and cornering grip will cause greater wear\non the tires "
              "and vice versa.");
}

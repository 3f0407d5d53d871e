#include "scenes/LogicaEscenaCircuitos.h"

#include "career/DatosCoches.h"
#include "career/DatosGenerales.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "scenes/CambioEscenaMenu.h"
#include "scenes/Utilidades.h"
#include "texts/TextoJuego.h"

void LogicaEscenaCircuitos::Awake() {
    if (titulo) titulo->text = TextoJuego::boton_entrenamiento;
    sonido_boton_ = CambioEscenaMenu::BuscarPulsacion();
}

void LogicaEscenaCircuitos::Start() {
    const bool calendario_2022 = DatosCoches::GetCocheSeleccionado() == 2;
    if (paneles_circuitos[0]) paneles_circuitos[0]->SetActive(!calendario_2022);
    if (paneles_circuitos[1]) paneles_circuitos[1]->SetActive(calendario_2022);
}

void LogicaEscenaCircuitos::BotonCircuitoSeleccionado(int indice_circuito) {
    DatosGenerales::indice_circuito_entrenamiento = indice_circuito;
    Cargar("EscenaPreviaPartida");
}

void LogicaEscenaCircuitos::BotonMenuPrincipal() {
    Cargar("EscenaMenuPrincipal");
}

void LogicaEscenaCircuitos::Cargar(const char* escena) {
    if (gui_loading && !Utilidades::cargando_escena) gui_loading->SetActive(true);
    CambioEscenaMenu::Cargar(*this, sonido_boton_, escena);
}

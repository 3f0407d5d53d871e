#include "ads/PanelesPublicidad.h"

#include <algorithm>
#include <string>

#include "ads/TextosBilingues.h"
#include "ads/TextosPublicidad.h"
#include "career/DatosCoches.h"
#include "career/DatosEstadisticos.h"
#include "career/DatosGenerales.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/PreferenceStore.h"
#include "scenes/Anclas.h"
#include "scenes/DibujosContornosCircuitos.h"
#include "scenes/FormatoDinero.h"
#include "scenes/KitMenus.h"

using engine::GameObject;
using engine::Text;
using K = KitMenus;
using T = TextosPublicidad;

namespace {
using namespace anclas;

// The whole screen in the game's dark blue, with a framed panel in the middle.
GameObject* Fondo(GameObject& lienzo, const std::string& titulo) {
    K::Imagen(&lienzo, "Fondo", "", kCentro, {0, 0}, {1920, 1080}, engine::Color::FromRgb(30, 44, 70));
    GameObject* panel = K::Panel(&lienzo, "PanelAnuncio", kCentro, {0, 0}, {1400, 760}, titulo);
    K::Texto(&lienzo, "Pie", T::Texto("Un mensaje de Paddock", "A word from Paddock"), K::kLetraMinima,
             kAbajo, {0, 40}, {1400, 50}, Text::Align::MiddleCenter, K::kApagado);
    return panel;
}

Text* Linea(GameObject* panel, const std::string& nombre, const std::string& texto, float y, int letra = 36,
            engine::Color color = K::kTexto) {
    return K::Texto(panel, nombre, texto, letra, kArriba, {0, y}, {1240, 70}, Text::Align::MiddleCenter,
                    color);
}

// The next race of the selected car: its race counter, held to the calendar.
int CarreraSiguiente(int coche) {
    return std::clamp(DatosGenerales::GetCarreraActual(coche), 0, DatosGenerales::numero_circuitos - 1);
}
}  // namespace

void PanelesPublicidad::Intersticial(GameObject& lienzo, int numero) {
    switch (numero % 3) {
        case 0:
            Consejo(Fondo(lienzo, T::Texto("Consejo", "Tip")), numero / 3);
            break;
        case 1:
            Circuito(Fondo(lienzo, T::Texto("Próximo circuito", "Next circuit")), numero);
            break;
        default:
            Progreso(Fondo(lienzo, T::Texto("Tu equipo", "Your team")));
            break;
    }
}

void PanelesPublicidad::Consejo(GameObject* panel, int numero) {
    auto* texto = K::Texto(panel, "Consejo", T::Consejo(numero), 44, kCentro, {0, -20}, {1200, 400},
                           Text::Align::MiddleCenter);
    texto->bold = true;
}

void PanelesPublicidad::Circuito(GameObject* panel, int /*numero*/) {
    const int coche = std::clamp(DatosCoches::GetCocheSeleccionado(), 0, 2);
    const int carrera = CarreraSiguiente(coche);
    const int escena = coche == 2 ? carrera + DatosGenerales::numero_circuitos : carrera;
    DibujosContornosCircuitos::Registrar();
    K::Imagen(panel, "Contorno", DibujosContornosCircuitos::Ruta(escena), kIzquierda, {80, -20}, {640, 400});
    auto hecho = [panel](const std::string& nombre, const std::string& texto, float y, int letra) {
        K::Texto(panel, nombre, texto, letra, kIzquierda, {760, y}, {580, 70}, Text::Align::MiddleLeft);
    };
    hecho("NombreCircuito", DatosGenerales::NombreCircuito(coche, carrera), 120, 44);
    hecho("Carrera",
          T::Texto("Carrera ", "Race ") + std::to_string(carrera + 1) + T::Texto(" de ", " of ") +
              std::to_string(DatosGenerales::numero_circuitos),
          30, 34);
    hecho("Vueltas",
          std::to_string(DatosGenerales::VueltasCircuito(coche, carrera)) + T::Texto(" vueltas", " laps"),
          -50, 34);
}

void PanelesPublicidad::Progreso(GameObject* panel) {
    const int coche = std::clamp(DatosCoches::GetCocheSeleccionado(), 0, 2);
    Linea(panel, "Dinero",
          T::Texto("Dinero: ", "Money: ") + FormatoDinero::Miles(DatosGenerales::GetDinero()), -170, 44,
          K::kResalte);
    Linea(panel, "Carreras",
          T::Texto("Carreras disputadas en el campeonato: ", "Championship races run: ") +
              std::to_string(
                  std::clamp(DatosGenerales::GetCarreraActual(coche), 0, DatosGenerales::numero_circuitos)),
          -270);
    Linea(panel, "Victorias",
          T::Texto("Victorias: ", "Wins: ") +
              std::to_string(DatosEstadisticos::GetCarrerasGanadasTotales(coche)),
          -350);
    Linea(panel, "Campeonatos",
          T::Texto("Campeonatos ganados: ", "Championships won: ") +
              std::to_string(DatosEstadisticos::GetCampeonatosGanados(coche)),
          -430);
}

// The form may stay up while the language changes behind it: its texts follow the saved language.
void PanelesPublicidad::FormularioConsentimiento(GameObject& lienzo, std::function<void()> responder) {
    auto* textos = lienzo.AddComponent<TextosBilingues>();
    K::Imagen(&lienzo, "Fondo", "", kCentro, {0, 0}, {1920, 1080}, engine::Color::FromRgb(30, 44, 70));
    GameObject* panel = K::Panel(&lienzo, "PanelConsentimiento", kCentro, {0, 0}, {1400, 820}, "-");
    textos->Poner(panel->Find("Titulo")->GetComponent<Text>(), "Tus datos", "Your data");
    textos->Poner(Linea(panel, "Guarda", "", -140, 32),
                  "Paddock guarda tu carrera (dinero, coches, pilotos, resultados) en tu carpeta de datos:",
                  "Paddock keeps your career (money, cars, drivers, results) in your data folder:");
    Linea(panel, "Carpeta", engine::PreferenceStore::Current().file().parent_path().string(), -210, 30,
          K::kResalte);
    textos->Poner(Linea(panel, "NadaSale", "", -300, 32),
                  "Nada sale de este ordenador: no hay red, ni identificadores, ni seguimiento.",
                  "Nothing leaves this computer: no network, no identifiers, no tracking.");
    textos->Poner(Linea(panel, "Paneles", "", -370, 32),
                  "Los paneles entre carreras son del propio juego (se quitan con --no-ads).",
                  "The panels between races are the game's own (--no-ads turns them off).");
    engine::Button* aceptar = K::Boton(panel, "BotonAceptarConsentimiento", "-", kAbajo, {0, 60}, {420, 110},
                                       std::move(responder), K::kResalte, 40);
    textos->Poner(K::EtiquetaDe(aceptar), "Entendido", "Understood");
}

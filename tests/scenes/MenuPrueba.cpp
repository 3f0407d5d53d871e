#include "MenuPrueba.h"

#include "career/DatosGenerales.h"
#include "platform/KeyBindings.h"
#include "platform/SoundLibrary.h"
#include "platform/Time.h"
#include "scenes/CatalogoEscenas.h"
#include "scenes/Utilidades.h"
#include "texts/TextoJuego.h"

MenuPrueba::MenuPrueba(std::uint64_t semilla)
    : anterior_(engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory())),
      motor_(semilla) {
    Utilidades::cargando_escena = false;
    DatosGenerales::venimos_de_configuracion_coche = false;
    DatosGenerales::panel_modo_juego_mostrado_inicio = false;
    DatosGenerales::reproducir_musica_menus = true;
    TextoJuego::EstablecerIdioma(0);
    engine::SoundLibrary::RegisterAll(motor_.audio());
}

MenuPrueba::~MenuPrueba() {
    Utilidades::cargando_escena = false;
    DatosGenerales::venimos_de_configuracion_coche = false;
    DatosGenerales::panel_modo_juego_mostrado_inicio = false;
    engine::KeyBindings::Clear();
    engine::PreferenceStore::SetCurrent(std::move(anterior_));
}

void MenuPrueba::Escena(const std::string& nombre, std::function<void(engine::Engine&)> construir) {
    motor_.RegisterScene(nombre, std::move(construir));
}

void MenuPrueba::Catalogo() {
    CatalogoEscenas::Registrar(motor_);
}

void MenuPrueba::Cargar(const std::string& nombre) {
    motor_.LoadScene(nombre);
    motor_.Step();
}

bool MenuPrueba::PulsarYEsperar(const std::string& ruta, float segundos) {
    if (!Pulsar(ruta)) return false;
    Segundos(segundos);
    return true;
}

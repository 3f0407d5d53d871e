#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "art/EscenaVisor.h"
#include "career/DatosCoches.h"
#include "career/DatosGenerales.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/KeyBindings.h"
#include "platform/PreferenceStore.h"
#include "platform/SoundLibrary.h"
#include "platform/Time.h"
#include "platform/sdl/WindowDriver.h"
#include "race/Coche.h"
#include "race/ControlCocheUsuario.h"
#include "race_ui/CarrilesMando.h"
#include "race_ui/GUICarrera.h"
#include "race_ui/VelocidadCarrera.h"
#include "scenes/CatalogoEscenas.h"
#include "scenes/EscenaJuego.h"
#include "scenes/Utilidades.h"
#include "texts/TextoJuego.h"

namespace {
// Controller events as SDL queues them; the driver takes them on its next poll.
void Boton(SDL_GameControllerButton boton) {
    for (Uint32 tipo : {SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLERBUTTONUP}) {
        SDL_Event e{};
        e.type = tipo;
        e.cbutton.button = static_cast<Uint8>(boton);
        e.cbutton.state = tipo == SDL_CONTROLLERBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        SDL_PushEvent(&e);
    }
}

void Eje(SDL_GameControllerAxis eje, Sint16 valor) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = static_cast<Uint8>(eje);
    e.caxis.value = valor;
    SDL_PushEvent(&e);
}

void Conexion(Uint32 tipo, Sint32 cual) {
    SDL_Event e{};
    e.type = tipo;
    e.cdevice.which = cual;
    SDL_PushEvent(&e);
}

constexpr const char* kBotonCoche = "CanvasMenu/GUIEscena/MenuPrincipal/PanelEscenas/BotonEscenaCoche";

engine::sdl::WindowOptions Opciones() {
    engine::sdl::WindowOptions o;
    o.width = 1280;
    o.height = 720;
    o.vsync = false;
    o.audio = false;
    return o;
}

// A scene of the real catalogue on a fresh in-memory career, in an offscreen window.
struct Ventana {
    std::unique_ptr<engine::PreferenceStore> anterior;
    engine::Engine e{7};
    engine::sdl::WindowDriver driver;

    explicit Ventana(const std::string& escena)
        : anterior(engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory())),
          driver(e, Opciones()) {
        Utilidades::cargando_escena = false;
        TextoJuego::EstablecerIdioma(0);
        DatosGenerales::SetIdiomaEstablecido();
        DatosGenerales::SetConsejosMostrados(1);
        DatosGenerales::panel_modo_juego_mostrado_inicio = true;
        DatosGenerales::modo = TipoModo::carrera;
        DatosCoches::SetCocheSeleccionado(0);
        std::string error;
        EXPECT_TRUE(driver.Open(error)) << error;
        engine::SoundLibrary::RegisterAll(e.audio());
        EscenaVisor::Registrar(e, {});
        CatalogoEscenas::Registrar(e);
        EscenaJuego::RegistrarEscenas(e);
        e.LoadScene(escena);
        driver.Advance(1);  // lays the interface out
    }
    ~Ventana() {
        DatosGenerales::panel_modo_juego_mostrado_inicio = false;
        engine::Time::SetTimeScale(1.0f);
        engine::KeyBindings::Clear();
        engine::Input::Reset();
        engine::PreferenceStore::SetCurrent(std::move(anterior));
    }
    // Takes the queued events, then runs a step so the game sees them and the layout follows.
    void Pasar() {
        ASSERT_TRUE(driver.PollEvents());
        driver.Advance(1);
    }
    template <class T>
    T* Componente(const char* objeto) {
        engine::GameObject* o = e.FindAny(objeto);
        return o ? o->GetComponent<T>() : nullptr;
    }
};
}  // namespace

// The menus by controller alone: the d-pad and the stick move the focus over the buttons as Tab
// does, A presses the focused one, B goes back as Escape does. Plugging and unplugging a device
// that is not there changes nothing.
TEST(Gamepad, DrivesTheMenusThroughTheKeyboardsPath) {
    Ventana v("EscenaMenuPrincipal");
    Conexion(SDL_CONTROLLERDEVICEADDED, 42);
    Conexion(SDL_CONTROLLERDEVICEREMOVED, 42);
    v.Pasar();
    EXPECT_EQ(v.driver.gamepad().connected(), 0);
    EXPECT_EQ(v.driver.input().focusedButton(), 0);

    Boton(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    v.Pasar();
    const int primero = v.driver.input().focusedButton();
    ASSERT_NE(primero, 0);
    Boton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    v.Pasar();
    EXPECT_NE(v.driver.input().focusedButton(), primero);
    Boton(SDL_CONTROLLER_BUTTON_DPAD_UP);
    v.Pasar();
    EXPECT_EQ(v.driver.input().focusedButton(), primero);

    // The stick: one move per push past half way, none while it rests or hovers near the middle.
    Eje(SDL_CONTROLLER_AXIS_LEFTY, 30000);
    Eje(SDL_CONTROLLER_AXIS_LEFTY, 20000);
    Eje(SDL_CONTROLLER_AXIS_LEFTY, 29000);
    v.Pasar();
    const int segundo = v.driver.input().focusedButton();
    EXPECT_NE(segundo, primero);
    Eje(SDL_CONTROLLER_AXIS_LEFTY, 0);
    Eje(SDL_CONTROLLER_AXIS_LEFTY, -30000);
    v.Pasar();
    EXPECT_EQ(v.driver.input().focusedButton(), primero);

    // A presses the focused button: the car's development, three buttons on; B leaves it again.
    Eje(SDL_CONTROLLER_AXIS_LEFTY, 0);
    for (int i = 0; i < 3; ++i) Boton(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    v.Pasar();
    ASSERT_EQ(v.driver.input().focusedButton(), v.e.Find(kBotonCoche)->instanceId());
    Boton(SDL_CONTROLLER_BUTTON_A);
    for (int i = 0; i < 60; ++i) v.Pasar();
    EXPECT_EQ(v.e.activeSceneName(), "EscenaDesarrolloCoche");
    Boton(SDL_CONTROLLER_BUTTON_B);
    for (int i = 0; i < 60; ++i) v.Pasar();
    EXPECT_EQ(v.e.activeSceneName(), "EscenaIntermediaIntersticial");  // the break on the way back
}

TEST(Gamepad, RaceButtonsPauseCallThePitsChangeLaneAndSetTheSpeed) {
    Ventana v(EscenaJuego::NombreEscena(0));
    auto* control = v.Componente<ControlCocheUsuario>("GameLogic");
    auto* velocidad = v.e.FindComponent<VelocidadCarrera>();
    auto* gui = v.Componente<GUICarrera>("GameLogic");
    ASSERT_TRUE(control && control->script_coche_player && velocidad && gui && gui->menu_pausa);
    Coche& coche = *control->script_coche_player;

    Eje(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    Eje(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
    Eje(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    v.Pasar();
    EXPECT_EQ(velocidad->velocidad, 4);
    Eje(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767);
    v.Pasar();
    EXPECT_EQ(velocidad->velocidad, 2);

    Boton(SDL_CONTROLLER_BUTTON_X);
    v.Pasar();
    EXPECT_TRUE(coche.GetIrABoxes());

    const int carril = coche.GetCarrilActual();
    Boton(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    v.Pasar();
    EXPECT_EQ(coche.GetCarrilActual(), CarrilesMando::CarrilVecino(carril, 1));
    Boton(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    v.Pasar();
    EXPECT_EQ(coche.GetCarrilActual(),
              CarrilesMando::CarrilVecino(CarrilesMando::CarrilVecino(carril, 1), -1));

    Boton(SDL_CONTROLLER_BUTTON_START);
    v.Pasar();
    EXPECT_TRUE(gui->menu_pausa->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    Boton(SDL_CONTROLLER_BUTTON_START);
    v.Pasar();
    EXPECT_FALSE(gui->menu_pausa->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 2.0f);  // back to the chosen speed
}

// Left and right as the lane buttons stand on the screen: inner, centre, outer.
TEST(Gamepad, ShouldersStepToTheNeighbouringLaneButton) {
    struct Caso {
        int carril, paso, esperado;
    };
    for (Caso c : {Caso{2, 1, 1}, Caso{1, 1, 0}, Caso{0, 1, 0}, Caso{0, -1, 1}, Caso{1, -1, 2},
                   Caso{2, -1, 2}, Caso{3, -1, 2}, Caso{3, 1, 0}})
        EXPECT_EQ(CarrilesMando::CarrilVecino(c.carril, c.paso), c.esperado) << c.carril << " " << c.paso;
}

// Hot-plugging, with a virtual controller SDL makes in the process: plugged in, it is opened and
// its buttons reach the interface; unplugged, it is let go.
TEST(Gamepad, AControllerPluggedInWhileRunningIsUsedAndLetGo) {
    // An offscreen window never has the focus, and SDL holds a controller's input back from an
    // unfocused program unless told otherwise.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    Ventana v("EscenaMenuPrincipal");
    SDL_VirtualJoystickDesc mando{};
    mando.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    mando.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    mando.naxes = SDL_CONTROLLER_AXIS_MAX;
    mando.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    mando.name = "Paddock test controller";
    int indice = SDL_JoystickAttachVirtualEx(&mando);
    ASSERT_GE(indice, 0) << SDL_GetError();
    v.Pasar();
    EXPECT_EQ(v.driver.gamepad().connected(), 1);
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(indice));
    ASSERT_NE(joystick, nullptr);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_PRESSED);
    v.Pasar();
    v.Pasar();
    EXPECT_NE(v.driver.input().focusedButton(), 0);
    SDL_JoystickDetachVirtual(indice);
    v.Pasar();
    EXPECT_EQ(v.driver.gamepad().connected(), 0);
}

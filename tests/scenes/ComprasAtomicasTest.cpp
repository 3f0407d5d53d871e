#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "../career/TemporaryDirectory.h"
#include "ComponenteDe.h"
#include "MenuPrueba.h"
#include "career/DatosCoches.h"
#include "career/DatosGenerales.h"
#include "career/DatosPatrocinadores.h"
#include "career/DatosPilotos.h"
#include "platform/GameObject.h"
#include "platform/PreferenceStore.h"
#include "platform/Text.h"
#include "scenes/CompraGuardada.h"
#include "scenes/GestionadorCocheMenu.h"
#include "scenes/HUDDinero.h"
#include "texts/TextoJuego.h"

namespace {

using engine::PreferenceEntry;
using engine::PreferenceStore;

const std::string kGui = "CanvasMenu/GUIEscena/";
const std::string kMejoras = kGui + "MenuMejoras/Panel/";
const std::string kAviso = std::string("CanvasMenu/") + CompraGuardada::kAviso;

// One purchase-like exchange made through the scene's own buttons: the career it starts from,
// what opens the scene up to the last press (writes made there are not the exchange), and the
// press that makes the exchange. `pantalla` checks what the screen shows of it.
struct Intercambio {
    std::string nombre;
    std::function<void()> preparar;
    std::function<void(MenuPrueba&)> abrir;
    std::function<void(MenuPrueba&)> hacer;
    std::function<bool(MenuPrueba&)> pantalla_muestra_compra;
};

// The top bar's counter, hidden or not behind a menu.
bool DineroAnimado(MenuPrueba& p) {
    engine::GameObject* o = p.motor().FindAny("CanvasMenu/GUIBarraSuperior/HUDDinero");
    HUDDinero* hud = o ? o->GetComponent<HUDDinero>() : nullptr;
    return hud && hud->animando();
}

std::vector<Intercambio> Intercambios() {
    auto pulsar = [](const std::string& ruta) {
        return [ruta](MenuPrueba& p) { ASSERT_TRUE(p.Pulsar(ruta)); };
    };
    return {
        {"upgrade", [] { DatosGenerales::SetDinero(100000); },
         [](MenuPrueba& p) {
             p.Cargar("EscenaDesarrolloCoche");
             p.Frames(2);
             ASSERT_TRUE(p.Pulsar(kGui + "MenuPrincipal/PanelGaraje/BotonUpgrade"));
             ASSERT_TRUE(p.Pulsar(kMejoras + "BotonActivarPanelCentral_1"));
         },
         pulsar(kMejoras + "PanelCentral_1/BotonComprarMejora_1"), DineroAnimado},
        {"repair",
         [] {
             DatosGenerales::SetDinero(100000);
             DatosCoches::SetEstadoMantenimiento(3, 7, 0);
         },
         [](MenuPrueba& p) {
             p.Cargar("EscenaDesarrolloCoche");
             p.Frames(2);
         },
         pulsar(kGui + "MenuMantenimiento/Panel/BotonRealizarReparacion_3"), DineroAnimado},
        {"headquarters level", [] { DatosGenerales::SetDinero(100000); },
         [](MenuPrueba& p) { p.Cargar("EscenaDesarrolloEquipo"); },
         pulsar(kGui + "Panel/BotonMejorarFormacionMecanicos"), DineroAnimado},
        {"hire", [] { DatosGenerales::SetDinero(100000); },
         [](MenuPrueba& p) {
             p.Cargar("EscenaPilotos");
             ASSERT_TRUE(p.Pulsar(kGui + "Panel/AbrirMenuContratacion"));
             ASSERT_TRUE(p.Pulsar("CanvasMenu/MenuContratacion/PilotoDisponible/BotonDerechaPiloto"));
             ASSERT_TRUE(p.Pulsar("CanvasMenu/MenuContratacion/PilotoDisponible/AbrirPanelValidacion"));
         },
         pulsar("CanvasMenu/PanelValidacion/Panel/BotonAceptar"), DineroAnimado},
        {"skill training", [] { DatosPilotos::SetExperienciaDisponiblePiloto(0, 2); },
         [](MenuPrueba& p) { p.Cargar("EscenaPilotos"); },
         pulsar(kGui + "Panel/PilotoActual/AplicarMejoraHabilidad_0"),
         [](MenuPrueba& p) {
             return p.automatizacion().TextAt(kGui + "Panel/PilotoActual/ValorHabilidad_0") == "1";
         }},
        {"sponsor signing",
         [] {
             DatosPatrocinadores::SetReseteoCicloPatrocinadores(3);  // slot 1 offers
         },
         [](MenuPrueba& p) {
             p.Cargar("EscenaPatrocinadores");
             ASSERT_TRUE(p.Pulsar(kGui + "Panel/Slot_1/Ofertas/BotonVerOfertas"));
         },
         pulsar("CanvasMenu/PanelOfertas/Panel/Oferta_0/BotonContratar_0"), DineroAnimado},
        {"contract end", [] { DatosPatrocinadores::SetExpiracionContratoSlot(0, 0); }, [](MenuPrueba&) {},
         [](MenuPrueba& p) { p.Cargar("EscenaPatrocinadores"); },
         [](MenuPrueba& p) { return p.motor().Find(kGui + "Panel/Slot_0/Vacio") != nullptr; }},
        {"car 2 unlock",
         [] {
             DatosGenerales::SetIdiomaEstablecido();
             DatosGenerales::SetConsejosMostrados(1);
             DatosGenerales::SetDinero(1000000);
         },
         [](MenuPrueba& p) { p.Cargar("EscenaMenuPrincipal"); },
         pulsar(kGui + "MenuModoJuego/Panel/BotonDesbloquearCoche_2"),
         [](MenuPrueba& p) {
             const auto& exposicion = ComponenteDe<GestionadorCocheMenu>(p.motor(), "Exposicion");
             return DineroAnimado(p) || exposicion.coche_2->activeSelf();
         }},
    };
}

// The keys as "key=value" lines, so a failure shows which differ.
std::vector<std::string> Texto(const std::vector<PreferenceEntry>& entradas) {
    std::vector<std::string> lineas;
    for (const PreferenceEntry& e : entradas) {
        std::string valor;
        if (const auto* i = std::get_if<std::int32_t>(&e.value)) valor = std::to_string(*i);
        if (const auto* f = std::get_if<float>(&e.value)) valor = std::to_string(*f);
        if (const auto* t = std::get_if<std::string>(&e.value)) valor = '"' + *t + '"';
        lineas.push_back(e.key + "=" + valor);
    }
    return lineas;
}

// What one run of an exchange left: the career as the game sees it and as the file holds it.
struct Resultado {
    std::vector<std::string> antes;
    std::vector<std::string> vista;
    std::vector<std::string> fichero;
    bool aviso = false;
    bool pantalla_muestra_compra = false;
};

// Runs the exchange on a career file whose store fails every file operation after the first
// `operaciones` of the exchange (negative: none fails).
Resultado Ejecutar(const Intercambio& intercambio, int operaciones) {
    TemporaryDirectory carpeta;
    const auto ruta = carpeta.path() / "career.db";
    Resultado r;
    MenuPrueba p;
    p.Catalogo();
    PreferenceStore::OpenResult abierta = PreferenceStore::Open(ruta);
    EXPECT_TRUE(abierta.store) << abierta.error;
    if (!abierta.store) return r;
    std::unique_ptr<PreferenceStore> memoria = PreferenceStore::SetCurrent(std::move(abierta.store));
    PreferenceStore& tienda = PreferenceStore::Current();
    intercambio.preparar();
    intercambio.abrir(p);
    r.antes = Texto(tienda.Entries());
    tienda.FailFileOperationsAfter(operaciones);
    intercambio.hacer(p);
    tienda.FailFileOperationsAfter(-1);
    r.vista = Texto(tienda.Entries());
    r.aviso = p.motor().Find(kAviso) != nullptr;
    r.pantalla_muestra_compra = intercambio.pantalla_muestra_compra(p);
    // The file is read afresh once the game's store has let go of it.
    PreferenceStore::SetCurrent(std::move(memoria));
    PreferenceStore::OpenResult otra = PreferenceStore::Open(ruta);
    EXPECT_TRUE(otra.store) << otra.error;
    if (otra.store) r.fichero = Texto(otra.store->Entries());
    return r;
}

}  // namespace

// Every purchase-like exchange, failed at each of its store file operations in turn (a transaction
// begun, each row written, the commit), leaves the career file and the game's view of it either
// exactly as before or holding the whole exchange; an exchange not saved shows nothing of itself
// and tells the player instead.
TEST(ComprasAtomicas, EveryExchangeIsStoredWholeOrNotAtAllWhereverTheDiskFails) {
    for (const Intercambio& intercambio : Intercambios()) {
        SCOPED_TRACE(intercambio.nombre);
        const Resultado entero = Ejecutar(intercambio, -1);
        ASSERT_NE(entero.fichero, entero.antes) << "the exchange changes the career";
        ASSERT_EQ(entero.vista, entero.fichero);
        EXPECT_FALSE(entero.aviso);
        EXPECT_TRUE(entero.pantalla_muestra_compra);
        int fallos = 0;
        for (int k = 0;; ++k) {
            ASSERT_LT(k, 100) << "the exchange never completed";
            const Resultado r = Ejecutar(intercambio, k);
            EXPECT_EQ(r.vista, r.fichero) << "the game sees what the file holds, fault after " << k;
            if (r.fichero == entero.fichero) break;
            ++fallos;
            EXPECT_EQ(r.fichero, entero.antes) << "half an exchange stored, fault after " << k;
            EXPECT_TRUE(r.aviso) << "the player is told, fault after " << k;
            EXPECT_FALSE(r.pantalla_muestra_compra) << "fault after " << k;
        }
        EXPECT_GE(fallos, 3) << "a transaction begun, a row written and the commit each failed once";
    }
}

// The notice speaks the player's language and closes with its button.
TEST(ComprasAtomicas, TheNoticeIsInThePlayersLanguageAndCloses) {
    MenuPrueba p;
    p.Catalogo();
    DatosGenerales::SetDinero(100000);
    TextoJuego::EstablecerIdioma(TextoJuego::idioma_ingles);
    p.Cargar("EscenaDesarrolloEquipo");
    PreferenceStore::Current().FailFileOperationsAfter(0);
    ASSERT_TRUE(p.Pulsar(kGui + "Panel/BotonMejorarIngenieria"));
    PreferenceStore::Current().FailFileOperationsAfter(-1);
    EXPECT_EQ(DatosGenerales::GetDinero(), 100000);
    EXPECT_EQ(p.automatizacion().TextAt(kAviso + "/Panel/Mensaje"), TextoJuego::aviso_compra_no_guardada);
    EXPECT_NE(TextoJuego::aviso_compra_no_guardada.find("could not be saved"), std::string::npos);
    EXPECT_NE(p.automatizacion().TextAt(kAviso + "/Panel/Motivo").find("full"), std::string::npos)
        << "the reason the store gave";
    ASSERT_TRUE(p.Pulsar(kAviso + "/Panel/BotonCerrarAviso"));
    EXPECT_EQ(p.motor().Find(kAviso), nullptr);
    TextoJuego::EstablecerIdioma(TextoJuego::idioma_espanol);
}

/*
 * Plays the team's manager by pressing the game's own buttons, within the limits of politica_:
 * sponsors, car, headquarters and drivers. ActuarMenuPrincipal opens each scene once a round;
 * ActuarEscena then takes one step at a time, so it is called again until the scene is left.
 * Comprar compares the state before and after a press: a change goes into compras_, and a press
 * that changed nothing puts the item in rechazadas_, which keeps the same purchase from being
 * tried without end. NuevaRonda clears the visits and the refusals, and TomarCompras hands the
 * purchases over.
 */
#include "sim/GerenteEquipo.h"

#include <array>
#include <cstdint>
#include <utility>

#include "career/DatosCoches.h"
#include "career/DatosGenerales.h"
#include "career/DatosPatrocinadores.h"
#include "career/DatosPilotos.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "scenes/LogicaEscenaDesarrolloEquipo.h"
#include "scenes/LogicaEscenaMenuContratacion.h"

namespace {
constexpr const char* kPatrocinadores = "EscenaPatrocinadores";
constexpr const char* kDesarrollo = "EscenaDesarrolloCoche";
constexpr const char* kSede = "EscenaDesarrolloEquipo";
constexpr const char* kPilotos = "EscenaPilotos";

// The scenes in the order they are visited (the advances first, so they can pay for the rest),
// each with the main menu's button that leads there.
struct Visita {
    const char* escena;
    const char* boton;
};
constexpr std::array<Visita, 4> kVisitas = {{{kPatrocinadores, "BotonEscenaSponsors"},
                                             {kDesarrollo, "BotonEscenaCoche"},
                                             {kSede, "BotonEscenaInfraestructura"},
                                             {kPilotos, "BotonEscenaPilotos"}}};

// The position is the category index passed to DatosCoches and used in the button names, so the
// order matters. The names go into the purchases and the refusals.
const std::array<const char*, DatosCoches::numero_categorias_mejora> kMejoras = {
    "aerodynamics", "engine", "tyres", "suspension", "transmission", "brakes", "fuel", "exhaust"};
const std::array<const char*, DatosCoches::numero_elementos_mantenimiento> kComponentes = {
    "engine", "transmission", "suspension", "brakes", "aerodynamics", "electrics"};

using Consulta = bool (*)(int);
// An area of the headquarters: its name in the purchases, its button, and the query that tells
// whether a given level of it is unlocked.
struct AreaSede {
    const char* item;
    const char* boton;
    Consulta desbloqueada;
};
const std::array<AreaSede, 4> kAreas = {
    {{"engineering", "BotonMejorarIngenieria", &DatosGenerales::GetMejorasSedeIngenieriaDesbloqueadas},
     {"aerodynamics", "BotonMejorarAerodinamica", &DatosGenerales::GetMejorasSedeAerodinamicaDesbloqueadas},
     {"engineer_training", "BotonMejorarFormacionIngenieros",
      &DatosGenerales::GetMejorasSedeFormacionIngenierosDesbloqueadas},
     {"mechanic_training", "BotonMejorarFormacionMecanicos",
      &DatosGenerales::GetMejorasSedeFormacionMecanicosDesbloqueadas}}};

// True when the object's name and its parents' end the path "a/b/c".
bool TerminaEn(const engine::GameObject* o, const std::string& ruta) {
    // Compares from the last name back while climbing the parents; fin marks the end of the part
    // not yet matched. For "Slot_2/Ofertas/BotonVerOfertas" the object must be BotonVerOfertas,
    // its parent Ofertas and its grandparent Slot_2, whatever lies above. Names must match whole,
    // so Slot_1 does not match Slot_10.
    std::size_t fin = ruta.size();
    while (o) {
        // The search starts before the slash found last time; the test for 0 keeps the unsigned
        // fin - 1 from wrapping.
        std::size_t barra = ruta.rfind('/', fin == 0 ? 0 : fin - 1);
        std::size_t inicio = barra == std::string::npos ? 0 : barra + 1;
        if (o->name != ruta.substr(inicio, fin - inicio)) return false;
        if (barra == std::string::npos) return true;
        fin = barra;
        o = o->parent();
    }
    // The parents ran out before the path did.
    return false;
}

// The shown, pressable button whose path ends so, if any.
engine::Button* Boton(engine::Engine& e, const std::string& ruta) {
    // A match that is hidden or cannot be pressed does not end the search, since another object
    // may end in the same path.
    for (engine::GameObject* o : e.AllObjects())
        if (o->activeInHierarchy() && TerminaEn(o, ruta))
            if (auto* b = o->GetComponent<engine::Button>(); b && b->canPress()) return b;
    return nullptr;
}

// Whether an object whose path ends so is shown, pressable or not.
bool Visible(engine::Engine& e, const std::string& ruta) {
    for (engine::GameObject* o : e.AllObjects())
        if (o->activeInHierarchy() && TerminaEn(o, ruta)) return true;
    return false;
}

// False both when there is no such button to press and when the button does not take the press.
bool Pulsar(engine::Engine& e, const std::string& ruta) {
    engine::Button* b = Boton(e, ruta);
    return b && b->Press();
}

// Counts the unlocked levels from 0 up to the first locked one: with 0 and 1 unlocked and 2 locked
// the level is 2. The bound is tested first, so the query is not asked about a level past the
// last.
int NivelSede(Consulta desbloqueada) {
    int nivel = 0;
    while (nivel < LogicaEscenaDesarrolloEquipo::niveles_por_area && desbloqueada(nivel)) ++nivel;
    return nivel;
}

int SumaHabilidades(int piloto) {
    int suma = 0;
    for (int k = 0; k < DatosPilotos::numero_habilidades; ++k)
        suma += DatosPilotos::GetValorHabilidadPilotos(k, piloto);
    return suma;
}
}  // namespace

// False once there is no scene left to open this round.
bool GerenteEquipo::ActuarMenuPrincipal(engine::Engine& engine) {
    for (const Visita& v : kVisitas) {
        if (visitadas_.count(v.escena)) continue;
        // Marked before the press, so a scene whose button is missing or refuses is passed over
        // until the next round.
        visitadas_.insert(v.escena);
        if (Pulsar(engine, v.boton)) return true;
    }
    return false;
}

bool GerenteEquipo::ActuarEscena(engine::Engine& engine, const std::string& escena) {
    if (escena == kPatrocinadores) return ActuarPatrocinadores(engine);
    if (escena == kDesarrollo) return ActuarDesarrollo(engine);
    if (escena == kSede) return ActuarSede(engine);
    if (escena == kPilotos) return ActuarPilotos(engine);
    return false;
}

// The finishing position is kept to judge the sponsors' objectives in ValorOferta. Clearing the
// refusals lets what failed last round be tried again.
void GerenteEquipo::NuevaRonda(int posicion) {
    ultima_posicion_ = posicion;
    visitadas_.clear();
    rechazadas_.clear();
}

std::vector<InformeCampeonato::Compra> GerenteEquipo::TomarCompras() {
    // Leaves the list empty, so each purchase is handed over once.
    return std::exchange(compras_, {});
}

// The reserve must still be there after paying: with 100 in hand and a reserve of 50, a price of
// 50 fits and 60 does not. The subtraction is done in 64 bits so that it cannot overflow an int.
bool GerenteEquipo::Cabe(int precio) const {
    return std::int64_t{DatosGenerales::GetDinero()} - precio >= politica_.reserva;
}

// Presses the button and judges the outcome by what changed. nivel is called before and after the
// press, so it must read the live state. True means that the press was taken, not that something
// was bought; false means that there was no press, and then nothing is recorded.
bool GerenteEquipo::Comprar(engine::Engine& e, const std::string& boton, const std::string& escena,
                            const std::string& item, const std::function<int()>& nivel) {
    const int dinero = DatosGenerales::GetDinero();
    const int antes = nivel();
    if (!Pulsar(e, boton)) return false;
    const int despues = nivel();
    const int dinero_despues = DatosGenerales::GetDinero();
    // Either change counts as a purchase. The cost is the money that left, so income is negative:
    // a sponsor's advance that takes 1000 to 1500 is recorded as -500.
    if (despues == antes && dinero_despues == dinero)
        rechazadas_.insert(item);
    else
        compras_.push_back({escena, item, despues, dinero - dinero_despues, dinero_despues});
    return true;
}

// Presses the first button that takes it, so callers list the buttons of inner panels before the
// way out, and leaving an open panel takes several calls. Marking the scene visited keeps the main
// menu from opening it again this round.
bool GerenteEquipo::Salir(engine::Engine& e, const std::string& escena,
                          const std::vector<std::string>& botones) {
    visitadas_.insert(escena);
    for (const std::string& b : botones)
        if (Pulsar(e, b)) return true;
    return false;
}

// --- sponsors ---------------------------------------------------------------------------------

// What an offer would bring over its contract: the advance, and every race's payment or, on an
// objective slot, the bonus for every race the last finish would have earned it.
int GerenteEquipo::ValorOferta(int slot, int p) const {
    using D = DatosPatrocinadores;
    const int carreras = D::GetTiempoExpiracionContratoPatrocinador(slot, p);
    int por_carrera = D::GetRecompensasEtapa(slot, p);
    // A lower position is better, so the objective is met at or below it. With an advance of 500,
    // no payment per race, objective 3, a bonus of 200 and 5 races, a last finish of 2 is worth
    // 500 + 200 * 5 = 1500, and a finish of 4 just 500.
    if (por_carrera == 0 && ultima_posicion_ <= D::GetObjetivosPatrocinadores(slot, p))
        por_carrera = D::GetRecompensasObjetivoCumplido(slot, p);
    return D::GetAdelanto(slot, p) + por_carrera * carreras;
}

// 0 or 1: the column of the offers panel that pays best (the first on a tie).
int GerenteEquipo::OfertaPreferida(int slot) const {
    // The two offers are neighbouring sponsors, primera and primera + 1. With no offer, or no
    // sponsor after the first, column 0 is the answer and nothing is compared.
    const int primera = DatosPatrocinadores::PrimerPatrocinadorOfertado(slot);
    if (primera < 0 || primera + 1 >= DatosPatrocinadores::numero_patrocinadores) return 0;
    return ValorOferta(slot, primera + 1) > ValorOferta(slot, primera) ? 1 : 0;
}

// With the offers panel open it signs the better offer or closes the panel; with it closed it
// opens the offers of the first slot not refused. When neither is possible, or the policy signs no
// sponsors, it leaves.
bool GerenteEquipo::ActuarPatrocinadores(engine::Engine& e) {
    using D = DatosPatrocinadores;
    if (politica_.firma_patrocinadores) {
        const int s = D::indice_slot_activo;
        const std::string item = "slot_" + std::to_string(s);
        // The panel counts as open when its close button can be pressed.
        if (Boton(e, "PanelOfertas/Panel/BotonCerrarMenus")) {
            const int columna = OfertaPreferida(s);
            const std::string firma = "PanelOfertas/Panel/Oferta_" + std::to_string(columna) +
                                      "/BotonContratar_" + std::to_string(columna);
            if (!Rechazada(item) &&
                Comprar(e, firma, "sponsors", item, [s] { return D::GetExpiracionContratoSlot(s); }))
                return true;
            // Refused before closing, or the next call would open the same offers again.
            rechazadas_.insert(item);
            return Pulsar(e, "PanelOfertas/Panel/BotonCerrarMenus");
        }
        for (int slot = 0; slot < D::numero_slots; ++slot)
            if (!Rechazada("slot_" + std::to_string(slot)) &&
                Pulsar(e, "Slot_" + std::to_string(slot) + "/Ofertas/BotonVerOfertas"))
                return true;
    }
    return Salir(e, kPatrocinadores,
                 {"PanelOfertas/Panel/BotonCerrarMenus", "GUIEscena/Panel/BotonMenuPrincipal"});
}

// --- car development: repairs, then upgrades ----------------------------------------------------

// The worst component below the policy's threshold whose repair fits the budget, or -1.
int GerenteEquipo::ComponenteAReparar() const {
    // The repair price depends on the car and not on the component, so the budget is checked once
    // for them all.
    if (!Cabe(DatosCoches::GetCosteReparacionCoche(coche_))) return -1;
    int peor = -1;
    for (int i = 0; i < DatosCoches::numero_elementos_mantenimiento; ++i) {
        const int estado = DatosCoches::GetEstadoMantenimiento(i, coche_);
        // The threshold itself is not repaired: with a limit of 50, a component at 50 is left and
        // one at 49 is a candidate.
        if (estado >= politica_.reparar_por_debajo_de || Rechazada(kComponentes[static_cast<std::size_t>(i)]))
            continue;
        // Strictly lower, so the first component wins a tie.
        if (peor < 0 || estado < DatosCoches::GetEstadoMantenimiento(peor, coche_)) peor = i;
    }
    return peor;
}

// Every category buys one level of the same weight, so the best value is the cheapest next level
// (the first category on a tie) within the policy's ceiling and budget; -1 when none is.
int GerenteEquipo::MejoraAComprar() const {
    int mejor = -1;
    int precio_mejor = 0;
    for (int k = 0; k < DatosCoches::numero_categorias_mejora; ++k) {
        const int nivel = DatosCoches::GetNivelMejoraCoche(coche_, k);
        const int precio = DatosCoches::GetCosteMejora(coche_, nivel);
        // A category at its top level, over the price ceiling, beyond the budget or already
        // refused this round is passed over.
        if (nivel >= DatosCoches::nivel_mejora_maximo || precio > politica_.precio_maximo_mejora ||
            !Cabe(precio) || Rechazada(kMejoras[static_cast<std::size_t>(k)]))
            continue;
        // precio_mejor means something only once a category has been chosen, hence the test of
        // mejor first.
        if (mejor < 0 || precio < precio_mejor) {
            mejor = k;
            precio_mejor = precio;
        }
    }
    return mejor;
}

// For the chosen repair, and after that the chosen upgrade, it buys if the button is on show and
// otherwise presses its way towards it, one press a call. The choice is made afresh each time from
// the current state, so no plan is kept between calls.
bool GerenteEquipo::ActuarDesarrollo(engine::Engine& e) {
    const int c = coche_;
    // A shown button that will not take the press is refused like a press that changed nothing.
    if (const int i = ComponenteAReparar(); i >= 0) {
        const std::string boton = "BotonRealizarReparacion_" + std::to_string(i);
        const char* item = kComponentes[static_cast<std::size_t>(i)];
        // Asks for visible and not for pressable: a button that is shown but disabled has to be
        // refused here, or the code below would go on looking for a way to it.
        if (Visible(e, boton)) {
            if (!Comprar(e, boton, "maintenance", item,
                         [i, c] { return DatosCoches::GetEstadoMantenimiento(i, c); }))
                rechazadas_.insert(item);
            // True even when the press failed: the item is now refused, so the next call chooses
            // another.
            return true;
        }
        // If the maintenance button cannot be pressed, an open panel is closed first. If neither
        // works, the upgrades get their turn.
        if (Pulsar(e, "BotonMantenimiento") || Pulsar(e, "BotonCerrarPaneles")) return true;
    }
    if (const int k = MejoraAComprar(); k >= 0) {
        const std::string n = std::to_string(k);
        const char* item = kMejoras[static_cast<std::size_t>(k)];
        if (Visible(e, "BotonComprarMejora_" + n)) {
            if (!Comprar(e, "BotonComprarMejora_" + n, "car_development", item,
                         [k, c] { return DatosCoches::GetNivelMejoraCoche(c, k); }))
                rechazadas_.insert(item);
            return true;
        }
        // Tried from the nearest step to the farthest: the category's panel, the upgrade screen,
        // then closing whatever is open.
        if (Pulsar(e, "BotonActivarPanelCentral_" + n) || Pulsar(e, "BotonUpgrade") ||
            Pulsar(e, "BotonCerrarPaneles"))
            return true;
    }
    return Salir(e, kDesarrollo, {"BotonCerrarPaneles", "CodigoBotonAtras"});
}

// --- headquarters ---------------------------------------------------------------------------------

// The lowest area that is not full (the first on a tie), when a level fits the budget; -1 otherwise.
int GerenteEquipo::AreaSedeAComprar() const {
    // A level costs the same in every area, so the budget is checked once.
    if (!politica_.sube_sede || !Cabe(DatosGenerales::coste_mejora_equipo)) return -1;
    int mejor = -1;
    for (int k = 0; k < static_cast<int>(kAreas.size()); ++k) {
        const AreaSede& a = kAreas[static_cast<std::size_t>(k)];
        if (NivelSede(a.desbloqueada) >= LogicaEscenaDesarrolloEquipo::niveles_por_area || Rechazada(a.item))
            continue;
        // With levels 2, 1, 1 and 3 this settles on index 1, since an equal level does not replace
        // the one found.
        if (mejor < 0 ||
            NivelSede(a.desbloqueada) < NivelSede(kAreas[static_cast<std::size_t>(mejor)].desbloqueada))
            mejor = k;
    }
    return mejor;
}

// One level a call. A press that changes nothing gets the area refused, and the next call tries
// another; a button that cannot be pressed ends the visit.
bool GerenteEquipo::ActuarSede(engine::Engine& e) {
    if (const int k = AreaSedeAComprar(); k >= 0) {
        const AreaSede& a = kAreas[static_cast<std::size_t>(k)];
        Consulta consulta = a.desbloqueada;
        if (Comprar(e, a.boton, "headquarters", a.item, [consulta] { return NivelSede(consulta); }))
            return true;
    }
    return Salir(e, kSede, {"BotonMenuPrincipal"});
}

// --- drivers: the experience on the weakest skill, then a better driver -----------------------------

int GerenteEquipo::HabilidadAEntrenar() const {
    // Gives -1 when the policy does not train, when the hired driver has no experience to spend,
    // or when each skill is full or refused. On a tie the first skill is taken.
    const int piloto = DatosPilotos::GetPilotoContratado();
    if (!politica_.entrena_habilidades || DatosPilotos::GetExperienciaDisponiblePiloto(piloto) <= 0)
        return -1;
    int peor = -1;
    for (int k = 0; k < DatosPilotos::numero_habilidades; ++k) {
        const int valor = DatosPilotos::GetValorHabilidadPilotos(k, piloto);
        if (valor >= DatosPilotos::valor_habilidad_maximo || Rechazada("skill_" + std::to_string(k)))
            continue;
        if (peor < 0 || valor < DatosPilotos::GetValorHabilidadPilotos(peor, piloto)) peor = k;
    }
    return peor;
}

// The most skilled driver ahead of the current one by the policy's margin whose fee fits; -1 if none.
int GerenteEquipo::PilotoAContratar() const {
    // Without a margin in the policy no driver is hired. A margin of 0 is still a margin and lets
    // in a driver of equal skill.
    if (!politica_.contrata_con_ventaja) return -1;
    const int actual = DatosPilotos::GetPilotoContratado();
    int mejor = -1;
    for (int p = 0; p < DatosPilotos::numero_pilotos_player; ++p) {
        // With a current total of 300 and a margin of 20, a driver with 320 qualifies and one with
        // 319 does not.
        if (p == actual || Rechazada("driver_" + std::to_string(p)) ||
            SumaHabilidades(p) < SumaHabilidades(actual) + *politica_.contrata_con_ventaja ||
            !Cabe(DatosPilotos::GetCosteContratacionPiloto(p)))
            continue;
        if (mejor < 0 || SumaHabilidades(p) > SumaHabilidades(mejor)) mejor = p;
    }
    return mejor;
}

// Through the hiring list: to the candidate, the confirmation, and its accept button.
bool GerenteEquipo::Contratar(engine::Engine& e, int candidato) {
    // Reads how far the hiring has got from which buttons can be pressed, the confirmation before
    // the list it is opened from, and takes one step towards the candidate.
    auto* logica = e.FindComponent<LogicaEscenaMenuContratacion>();
    if (!logica) return false;
    const std::string item = "driver_" + std::to_string(candidato);
    if (Boton(e, "PanelValidacion/Panel/BotonAceptar")) {
        // The candidate is worked out again on every call, so the confirmation may be open for
        // someone else; it is then cancelled and the list moved on.
        if (logica->GetIndicePilotosDisponibles() == candidato)
            return Comprar(e, "PanelValidacion/Panel/BotonAceptar", "drivers", item,
                           [] { return SumaHabilidades(DatosPilotos::GetPilotoContratado()); });
        return Pulsar(e, "PanelValidacion/Panel/BotonCancelar");
    }
    if (Boton(e, "MenuContratacion/CerrarMenuContratacion")) {
        // Pressed once a call until the list stands on the candidate.
        if (logica->GetIndicePilotosDisponibles() != candidato) return Pulsar(e, "BotonDerechaPiloto");
        if (Pulsar(e, "AbrirPanelValidacion")) return true;
        // The scene would not confirm it (its own money check): not again this round.
        rechazadas_.insert(item);
        return true;
    }
    // Neither panel is open yet, so the list is opened first.
    return Pulsar(e, "AbrirMenuContratacion");
}

bool GerenteEquipo::ActuarPilotos(engine::Engine& e) {
    // Training waits while the hiring list is open, so a hiring under way goes on first. If the
    // skill's button does not take the press, the hiring gets its turn in the same call.
    if (const int k = HabilidadAEntrenar(); k >= 0 && !Boton(e, "MenuContratacion/CerrarMenuContratacion")) {
        if (Comprar(e, "AplicarMejoraHabilidad_" + std::to_string(k), "drivers", "skill_" + std::to_string(k),
                    [k] {
                        return DatosPilotos::GetValorHabilidadPilotos(k, DatosPilotos::GetPilotoContratado());
                    }))
            return true;
    }
    if (const int p = PilotoAContratar(); p >= 0 && Contratar(e, p)) return true;
    // From the innermost panel outwards, so repeated calls close the confirmation, then the list,
    // and then go back to the main menu.
    return Salir(e, kPilotos,
                 {"PanelValidacion/Panel/BotonCancelar", "MenuContratacion/CerrarMenuContratacion",
                  "GUIEscena/Panel/BotonMenuPrincipal"});
}

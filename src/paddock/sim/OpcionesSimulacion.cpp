/*
 * Describes the command line to CLI11 and reads it into an OpcionesSimulacion. Each subcommand
 * binds its options straight to fields of the caller's struct, with validators that refuse a text
 * or rewrite it before it is converted, and a final callback that records which mode was chosen.
 * Leer resets the struct, builds the parser, runs it and only then works out the driving policy,
 * which depends on two options at once. Analizar wraps Leer for callers that need just the options
 * or an error text.
 */
#include "sim/OpcionesSimulacion.h"

#include <filesystem>
#include <map>

#include "platform/CommandLine.h"
#include "race_ui/VelocidadCarrera.h"
#include "sim/PoliticaGerente.h"

using engine::CommandLine;

namespace {
// Tyre compounds and driving styles by number or by name.
const std::map<std::string, int> kNeumaticos = {
    {"super_blandos", 0},      {"blandos", 1},       {"medios", 2}, {"duros", 3},
    {"lluvia_intermedios", 4}, {"lluvia_extrema", 5}};
// The highest number, 2, is repeated where --style calls Named, as the tyres' 5 is for --tyres, so
// a new entry means changing both places.
const std::map<std::string, int> kConducciones = {{"conservador", 0}, {"equilibrado", 1}, {"apretar", 2}};
// CheckedTransformer accepts a name in any case or one of the numbers themselves, so "EN" and "1"
// both give 1.
const std::map<std::string, int> kIdiomas = {{"es", 0}, {"en", 1}};
// How the player's car can be driven, in every subcommand.
const std::vector<std::string> kPoliticas = {"auto", "skilled", "none"};

// One of the speeds of the race HUD's control.
CLI::Validator Velocidad() {
    // By CLI11's convention an empty string means the text is accepted. Whole works on a copy, so
    // the error can still quote what the user typed, and the && keeps std::stoi away from text
    // that Whole has refused. A 3 is within 1 to 16, so it is left to EsVelocidad to turn it down.
    return CLI::Validator(
        [](std::string& text) -> std::string {
            std::string numero = text;
            if (CommandLine::Whole(1, 16)(numero).empty() &&
                VelocidadCarrera::EsVelocidad(std::stoi(numero))) {
                // The option uses this validator as a transform, so what is written back here is
                // what gets converted to the int.
                text = numero;
                return {};
            }
            return "'" + text + "' is not a race speed: 1, 2, 4, 8 or 16";
        },
        "1|2|4|8|16");
}

// A PNG file to write: named .png, not a folder, in a folder that exists (checked before the run).
CLI::Validator DestinoGrafico() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            namespace fs = std::filesystem;
            fs::path ruta(text);
            std::string extension = ruta.extension().string();
            // Lowercasing lets "chart.PNG" through. The inner cast is needed because std::tolower
            // is undefined for negative char values.
            for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (extension != ".png") return "'" + text + "' is not a .png file";
            // With an error code the queries return false instead of throwing. For the file that
            // means "not a folder" and the check goes on; for its parent it means the path is
            // refused. A file that already exists is accepted.
            std::error_code ec;
            if (fs::is_directory(ruta, ec)) return "'" + text + "' is a folder";
            // A bare "chart.png" has an empty parent path, which stands for the current folder.
            fs::path carpeta = ruta.parent_path().empty() ? fs::path(".") : ruta.parent_path();
            if (!fs::is_directory(carpeta, ec)) return "no folder " + carpeta.string() + " for " + text;
            return {};
        },
        "FILE.png");
}

void OpcionGrafico(CLI::App& sub, std::string& destino, const char* que) {
    sub.add_option("--chart", destino, std::string("draw ") + que + " into a 1280x720 PNG")
        ->check(DestinoGrafico());
}

// The speed control and the skip, as a player would use them.
void OpcionesVelocidad(CLI::App& sub, int& velocidad, std::optional<double>* saltar_en) {
    sub.add_option("--speed", velocidad,
                   "the race speed the HUD's control is set to at the start (default 1)")
        ->transform(Velocidad());
    // A null pointer leaves --skip-at undefined for that subcommand, so giving it there is a parse
    // error. Where it is defined but not given, the optional stays empty.
    if (saltar_en)
        sub.add_option("--skip-at", *saltar_en,
                       "press \"skip to the result\" S seconds of game time into the race")
            ->check(CommandLine::Finite(0, 1e9));
}

// What every run takes, whatever its subcommand.
void OpcionesComunes(CLI::App& sub, OpcionesSimulacion& o, std::string& politica) {
    // CLI11 keeps references to these fields and writes them while parsing, so both `o` and
    // `politica` must outlive the app.
    sub.add_option("--car", o.coche, "the championship car 0-2")
        ->required()
        ->transform(CommandLine::Whole(0, 2));
    sub.add_option("--difficulty", o.dificultad, "difficulty 0-2")->transform(CommandLine::Whole(0, 2));
    sub.add_option("--tyres", o.neumaticos,
                   "starting tyres 0-5 or super_blandos|blandos|medios|duros|"
                   "lluvia_intermedios|lluvia_extrema (default medios, or lluvia_extrema when it rains "
                   "at the start)")
        ->transform(CommandLine::Named(kNeumaticos, 5));
    sub.add_option("--style", o.conduccion,
                   "driving style 0-2 or conservador|equilibrado|apretar (default the career's)")
        ->transform(CommandLine::Named(kConducciones, 2));
    sub.add_option("--language", o.idioma, "the report's texts: es|en (default the saved language)")
        ->transform(CLI::CheckedTransformer(kIdiomas, CLI::ignore_case));
    sub.add_option("--seed", o.semilla, "the run seed (default 1)")->transform(CommandLine::WholeUnsigned());
    sub.add_option("--data-dir", o.directorio_datos, "the career to race in (default: a fresh one in memory)")
        ->check(CommandLine::NotEmpty());
    // Stored as text outside `o`, so that Leer can tell an option not given (empty) from an
    // explicit "auto".
    sub.add_option("--policy", politica,
                   "how the player's car is driven: auto|skilled|none (default auto, none with --script)")
        ->check(CLI::IsMember(kPoliticas));
    sub.add_option("--script", o.guion, "a script of timed steps that plays the player")
        ->check(CommandLine::ReadableFile());
    sub.add_flag("--json", o.json, "print the report as JSON");
}

// Every subcommand, with the options of its own; adding one is one more block here.
void Subcomandos(CLI::App& app, OpcionesSimulacion& o, std::string& politica) {
    CLI::App* carrera = app.add_subcommand("race", "run the next (or the given) championship race of a car");
    OpcionesComunes(*carrera, o, politica);
    carrera->add_option("--race", o.carrera, "the race 0-23 (default: the one stored for the car)")
        ->transform(CommandLine::Whole(0, 23));
    OpcionesVelocidad(*carrera, o.velocidad, &o.saltar_en);
    OpcionGrafico(*carrera, o.grafico, "the race's lap chart");
    // Runs once this subcommand has been parsed; it is the one place that tells the caller which
    // subcommand was used.
    carrera->final_callback([&o] { o.modo = OpcionesSimulacion::Modo::carrera; });

    CLI::App* entrenamiento = app.add_subcommand("training", "a training run of some laps on one circuit");
    OpcionesComunes(*entrenamiento, o, politica);
    entrenamiento->add_option("--circuit", o.circuito, "the circuit 0-23")
        ->required()
        ->transform(CommandLine::Whole(0, 23));
    entrenamiento->add_option("--laps", o.vueltas, "laps 1-20")
        ->required()
        ->transform(CommandLine::Whole(1, 20));
    // A training run has no result to skip to: it ends when the player retires.
    OpcionesVelocidad(*entrenamiento, o.velocidad, nullptr);
    OpcionGrafico(*entrenamiento, o.grafico, "the lap times");
    entrenamiento->final_callback([&o] { o.modo = OpcionesSimulacion::Modo::entrenamiento; });

    // These options fill the nested struct rather than `o`, so OpcionesComunes is not used here. A
    // championship's --json and --policy land in `c`, and o.json and o.politica say nothing about
    // it.
    OpcionesCampeonato& c = o.campeonato;
    CLI::App* campeonato = app.add_subcommand(
        "championship", "play a car's championship through every scene, pressing their buttons");
    campeonato->add_option("--car", c.coche, "the championship car 0-2")
        ->required()
        ->transform(CommandLine::Whole(0, 2));
    campeonato
        ->add_option("--races", c.carreras, "races to play 1-24 (default: to the end of the championship)")
        ->transform(CommandLine::Whole(1, 24));
    campeonato->add_option("--seed", c.semilla, "the run seed (default 1)")
        ->transform(CommandLine::WholeUnsigned());
    campeonato->add_option("--difficulty", c.dificultad, "difficulty 0-2 pressed before each race")
        ->transform(CommandLine::Whole(0, 2));
    campeonato->add_option("--data-dir", c.directorio_datos, "the career to play (default: a fresh one)")
        ->check(CommandLine::NotEmpty());
    campeonato->add_flag("--json", c.json, "print the report as JSON");
    campeonato
        ->add_option("--policy", c.politica,
                     "how the player's car is driven in every race: auto|skilled|none (default auto)")
        ->check(CLI::IsMember(kPoliticas));
    // The IsMember check runs before the callback, so a name outside Nombres() never reaches the
    // dereference. This relies on Buscar finding every name that Nombres() lists. Without the
    // option, `gerente` keeps the struct's default.
    campeonato
        ->add_option_function<std::string>(
            "--manager", [&c](const std::string& nombre) { c.gerente = *PoliticaGerente::Buscar(nombre); },
            "what the team manager buys between races: none|thrifty|balanced|aggressive (default none)")
        ->check(CLI::IsMember(PoliticaGerente::Nombres()));
    // get_option throws if the option is not defined yet, so --races has to be added above. The
    // handle is needed to make --seasons and --races refuse each other.
    CLI::Option* carreras = campeonato->get_option("--races");
    campeonato
        ->add_option("--seasons", c.temporadas,
                     "championships to play back to back 1-100, the career kept (default 1)")
        ->transform(CommandLine::Whole(1, 100))
        ->excludes(carreras);
    OpcionesVelocidad(*campeonato, c.velocidad, &c.saltar_en);
    OpcionGrafico(*campeonato, c.grafico, "the season chart (points, money)");
    campeonato->final_callback([&o] { o.modo = OpcionesSimulacion::Modo::campeonato; });

    CLI::App* repeticion =
        app.add_subcommand("replay", "run a race again from its replay file and report it as it was run");
    // A name without dashes makes this a positional argument. The subcommand offers no seed, car
    // or policy, so those fields keep their defaults.
    repeticion->add_option("file", o.repeticion, "the replay (in the data directory's replays/ folder)")
        ->required()
        ->check(CommandLine::ReadableFile());
    repeticion->add_flag("--json", o.json, "print the report as JSON");
    repeticion->final_callback([&o] { o.modo = OpcionesSimulacion::Modo::repeticion; });
}
}  // namespace

engine::CommandLine::Outcome OpcionesSimulacion::Leer(const std::vector<std::string>& args,
                                                      OpcionesSimulacion& o) {
    // Values from an earlier call would otherwise survive for options not given this time.
    o = OpcionesSimulacion{};
    std::string politica;
    CLI::App app("Runs races headless through the real race scene and prints a report.", "paddock-sim");
    // Exactly one subcommand is required, so `modo` is not left at its default by omission.
    app.require_subcommand(1);
    app.footer(
        "paddock-sim batch FILE [--jobs N] [--data-dir DIR] runs many of these at once "
        "(paddock-sim batch --help).");
    Subcomandos(app, o, politica);
    CommandLine::Outcome leido = CommandLine::Parse(app, args);
    // On a help request or bad input the policy below is not worked out, and `o` should not be
    // used as a result.
    if (leido.kind != CommandLine::Outcome::Kind::Run) return leido;
    // With neither option, `politica` is empty and the policy is automatica. With --script alone
    // it becomes ninguna further down, but "--policy auto --script FILE" counts as given and stays
    // automatica.
    o.politica_indicada = !politica.empty();
    o.politica = politica == "none"      ? Politica::ninguna
                 : politica == "skilled" ? Politica::habil
                                         : Politica::automatica;
    // A script plays the player; the policy then only closes panels unless asked for more.
    if (!o.guion.empty() && !o.politica_indicada) o.politica = Politica::ninguna;
    return leido;
}

std::optional<OpcionesSimulacion> OpcionesSimulacion::Analizar(const std::vector<std::string>& args,
                                                               std::string& error) {
    OpcionesSimulacion o;
    CommandLine::Outcome leido = Leer(args, o);
    if (leido.kind == CommandLine::Outcome::Kind::Run) return o;
    // A help request ends here too, with its text as the error; on success `error` is left
    // untouched.
    error = leido.text;
    return std::nullopt;
}

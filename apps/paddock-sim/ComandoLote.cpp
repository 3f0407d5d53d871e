/*
 * Runs a file of simulation jobs in parallel and prints one line for each job line, in file order.
 * Planificar reads the whole file first, answers bad lines itself and queues the others;
 * EjecutorLote then runs the queue with this same program. As each run ends, a callback stores its
 * line in the Plan, and `imprimir` prints as far as there are no gaps. The Plan is the shared
 * state: an empty slot in `lineas` is a job still awaited. A refused line or a run with a nonzero
 * status makes the batch end with 1.
 */
#include "ComandoLote.h"

#include <sched.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "EjecutorLote.h"
#include "LineaLote.h"
#include "platform/CommandLine.h"

namespace {
struct Opciones {
    std::string archivo;
    // 0 means that --jobs was not given; the option itself takes 1 to 1024, so the two cannot be
    // confused.
    int procesos = 0;
    std::string directorio_datos;
};

// Counts the cores this process may run on, not those of the machine: limited to 2 cores out of
// 16, it gives 2. If the mask cannot be read, one process at a time is used.
int NucleosDisponibles() {
    cpu_set_t nucleos;
    if (sched_getaffinity(0, sizeof nucleos, &nucleos) == 0) return std::max(1, CPU_COUNT(&nucleos));
    return 1;
}

// The report as one line: the blanks between its tokens go, the text inside its strings stays.
std::string EnUnaLinea(const std::string& json) {
    std::string linea;
    bool en_texto = false, escapado = false;
    for (char c : json) {
        if (en_texto) {
            escapado = !escapado && c == '\\';
            if (c == '"' && !escapado) en_texto = false;
        } else if (c == ' ' || c == '\n' || c == '\t' || c == '\r') {
            continue;
        } else if (c == '"') {
            en_texto = true;
        }
        linea += c;
    }
    return linea;
}

std::string ErrorDeLinea(int numero, int estado, const std::string& error,
                         const std::optional<std::string>& informe = std::nullopt) {
    nlohmann::ordered_json j;
    j["line"] = numero;
    j["status"] = estado;
    j["error"] = error;
    // The dump is an object and ends in "}", so inserting at size() - 1 puts the report just
    // inside it: {"line":3,...} becomes {"line":3,...,"report":{...}}. `informe` goes in as raw
    // text and therefore must already be JSON on one line.
    std::string texto = j.dump();
    // A run that failed after its report (the career not saved) keeps the report beside the error.
    if (informe) texto.insert(texto.size() - 1, ",\"report\":" + *informe);
    return texto;
}

// What the run said on standard error, without the program's name and the line ends.
std::string Motivo(const std::string& errores, int estado) {
    std::string motivo = errores;
    while (!motivo.empty() && (motivo.back() == '\n' || motivo.back() == '\r')) motivo.pop_back();
    const std::string prefijo = "paddock-sim: ";
    // rfind from position 0 can match only at the start, so the same words further on are left
    // alone. "paddock-sim: cannot save" becomes "cannot save".
    if (motivo.rfind(prefijo, 0) == 0) motivo.erase(0, prefijo.size());
    if (motivo.empty()) motivo = "the run ended with status " + std::to_string(estado);
    return motivo;
}

// Output that is not JSON counts as no report. A run with status 0 and a report prints that report
// alone; in the other cases the line is an error object, which carries the report too if a failed
// run printed one.
std::string LineaDeResultado(int numero, const EjecutorLote::Resultado& r) {
    std::optional<std::string> informe;
    if (nlohmann::ordered_json::accept(r.salida)) informe = EnUnaLinea(r.salida);
    if (r.estado == 0 && informe) return *informe;
    if (r.estado == 0) return ErrorDeLinea(numero, 1, "the run printed no JSON report");
    return ErrorDeLinea(numero, r.estado, Motivo(r.errores, r.estado), informe);
}

// The batch's lines, in order, and what each prints; bad lines are answered at once.
struct Plan {
    // Runs parallel to `lineas`, with an element for refused lines as well; `trabajos` and
    // `salida_de_trabajo` are parallel to each other and cover only the runs.
    std::vector<int> numeros;                        // file line of each job
    std::vector<std::optional<std::string>> lineas;  // the output line, once known
    std::vector<std::vector<std::string>> trabajos;  // the runs to start
    std::vector<std::size_t> salida_de_trabajo;      // output slot of each run
};

Plan Planificar(std::istream& entrada, const Opciones& o) {
    Plan plan;
    std::map<std::string, int> carpetas;  // data folder -> the line that uses it
    std::string texto;
    // Lines without a job still advance the number, so it matches what an editor shows.
    for (int numero = 1; std::getline(entrada, texto); ++numero) {
        if (LineaLote::SinTrabajo(texto)) continue;
        plan.numeros.push_back(numero);
        std::string error;
        auto args = LineaLote::Analizar(texto, numero, o.directorio_datos, error);
        std::string carpeta = args ? LineaLote::DirectorioDatos(*args) : "";
        if (args && !carpeta.empty()) {
            // emplace leaves an existing entry alone, so `anterior` gives the earlier line. Making
            // the path absolute and normal lets "a/../b" and "b" count as one folder. The later
            // line is refused and the earlier one still runs.
            auto [anterior, nueva] =
                carpetas.emplace(std::filesystem::absolute(carpeta).lexically_normal(), numero);
            if (!nueva) {
                error = "its data directory is line " + std::to_string(anterior->second) +
                        "'s too, and the jobs run at once";
                args.reset();
            }
        }
        if (!args) {
            plan.lineas.emplace_back(ErrorDeLinea(numero, 2, error));
            continue;
        }
        // The empty slot is added before its index is taken, so size() - 1 is the place of this
        // job.
        plan.lineas.emplace_back();
        plan.salida_de_trabajo.push_back(plan.lineas.size() - 1);
        plan.trabajos.push_back(std::move(*args));
    }
    return plan;
}

void AnadirOpciones(CLI::App& app, Opciones& o) {
    app.add_option("FILE", o.archivo, "the jobs, one a line: race|training|championship and its options")
        ->required()
        ->check(engine::CommandLine::ReadableFile());
    app.add_option("--jobs", o.procesos, "processes at once (default: the number of cores)")
        ->transform(engine::CommandLine::Whole(1, 1024));
    app.add_option("--data-dir", o.directorio_datos,
                   "the folder under which each championship without a --data-dir of its own keeps "
                   "its career, in line-N (default: each a fresh one in memory)")
        ->check(engine::CommandLine::NotEmpty());
}
}  // namespace

int ComandoLote::Ejecutar(const std::vector<std::string>& args) {
    Opciones o;
    CLI::App app(
        "Runs one race, training or championship job a line of FILE across several processes and "
        "prints their JSON reports one a line, in the order of the file.",
        "paddock-sim batch");
    AnadirOpciones(app, o);
    engine::CommandLine::Outcome leido = engine::CommandLine::Parse(app, args);
    if (leido.kind != engine::CommandLine::Outcome::Kind::Run)
        return engine::CommandLine::Report(leido, "paddock-sim batch");
    if (o.procesos == 0) o.procesos = NucleosDisponibles();
    std::ifstream entrada(o.archivo);
    if (!entrada) {
        std::fprintf(stderr, "paddock-sim batch: cannot read %s\n", o.archivo.c_str());
        return 2;
    }
    Plan plan = Planificar(entrada, o);
    std::error_code ec;
    // On Linux this link leads to the running executable, so the jobs run the same program however
    // it was started.
    std::string programa = std::filesystem::read_symlink("/proc/self/exe", ec).string();
    if (ec) {
        std::fprintf(stderr, "paddock-sim batch: cannot find its own program: %s\n", ec.message().c_str());
        return 2;
    }
    // Each line goes out as soon as it and every line before it are known.
    std::size_t impresas = 0;
    // Stops at the first empty slot. If the second job ends before the first, nothing is printed;
    // when the first ends, both lines go out. `impresas` remembers the position, so no line is
    // printed twice.
    auto imprimir = [&plan, &impresas] {
        for (; impresas < plan.lineas.size() && plan.lineas[impresas]; ++impresas)
            std::fprintf(stdout, "%s\n", plan.lineas[impresas]->c_str());
        std::fflush(stdout);
    };
    // The sizes differ exactly when planning refused a line, as a refused line has a slot but no
    // run.
    bool todos_bien = plan.trabajos.size() == plan.lineas.size();
    // Refused lines at the top of the file appear before the first run starts.
    imprimir();
    EjecutorLote::Ejecutar(programa, "paddock-sim", plan.trabajos, o.procesos,
                           [&](std::size_t trabajo, const EjecutorLote::Resultado& r) {
                               std::size_t salida = plan.salida_de_trabajo[trabajo];
                               todos_bien = todos_bien && r.estado == 0;
                               plan.lineas[salida] = LineaDeResultado(plan.numeros[salida], r);
                               imprimir();
                           });
    // Slots still empty now belong to runs whose end was not reported. Filling them lets the final
    // `imprimir` get past the gap and print finished lines held up behind it.
    for (std::size_t i = impresas; i < plan.lineas.size(); ++i)
        if (!plan.lineas[i]) {
            plan.lineas[i] = ErrorDeLinea(plan.numeros[i], 1, "the run could not be followed to its end");
            todos_bien = false;
        }
    imprimir();
    return todos_bien ? 0 : 1;
}

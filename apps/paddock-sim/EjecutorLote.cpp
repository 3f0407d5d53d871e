/*
 * Keeps up to `procesos` children running and hands each one's status and output to the callback
 * in the order they end, not the order they were given. Ejecutar starts children through Lanzar
 * and keeps each in a map under its pid, waits for one to finish, lets Recoger turn its wait
 * status and files into a Resultado, then fills the free place. The callback runs in the calling
 * thread, between waits.
 */
#include "EjecutorLote.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>

extern char** environ;

namespace {
// unique_ptr calls its deleter only for a non-null pointer, so fclose never receives null when
// tmpfile failed. Closing the stream also removes the temporary file.
struct CerrarArchivo {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using Archivo = std::unique_ptr<std::FILE, CerrarArchivo>;

// A job under way: its process and the files it writes to.
struct EnCurso {
    std::size_t trabajo = 0;
    Archivo salida, errores;
};

// The child wrote through a duplicate of this descriptor and so moved the shared file offset;
// without the rewind, reading would begin where the output ends. Appending by count keeps zero
// bytes.
std::string LeerTodo(std::FILE* f) {
    std::string texto;
    std::rewind(f);
    char bloque[8192];
    for (std::size_t n; (n = std::fread(bloque, 1, sizeof bloque, f)) > 0;) texto.append(bloque, n);
    return texto;
}

// Starts one job; its pid, or -1 with the reason in `error`.
pid_t Lanzar(const std::string& programa, const std::string& nombre, const std::vector<std::string>& args,
             EnCurso& en_curso, std::string& error) {
    en_curso.salida.reset(std::tmpfile());
    en_curso.errores.reset(std::tmpfile());
    if (!en_curso.salida || !en_curso.errores) {
        error = std::string("no temporary file for its output: ") + std::strerror(errno);
        return -1;
    }
    std::vector<std::string> textos{nombre};
    textos.insert(textos.end(), args.begin(), args.end());
    // The pointers go into the strings of `textos`, so that vector must be complete before they
    // are taken and must outlive the spawn call. For `nombre` "sim" and args {"race", "--json"}
    // argv holds three pointers and the closing null.
    std::vector<char*> argv;
    argv.reserve(textos.size() + 1);
    for (std::string& t : textos) argv.push_back(t.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_adddup2(&acciones, fileno(en_curso.salida.get()), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&acciones, fileno(en_curso.errores.get()), STDERR_FILENO);
    pid_t pid = -1;
    int fallo = posix_spawn(&pid, programa.c_str(), &acciones, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&acciones);
    // posix_spawn returns its error number instead of setting errno, hence strerror(fallo).
    if (fallo != 0) {
        error = "cannot start " + programa + ": " + std::strerror(fallo);
        return -1;
    }
    return pid;
}

EjecutorLote::Resultado Recoger(int status, EnCurso& en_curso) {
    EjecutorLote::Resultado r;
    r.estado = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.salida = LeerTodo(en_curso.salida.get());
    r.errores = LeerTodo(en_curso.errores.get());
    if (WIFSIGNALED(status))
        r.errores += "paddock-sim: the run was ended by signal " + std::to_string(WTERMSIG(status)) + "\n";
    return r;
}
}  // namespace

// Needs `procesos` to be at least 1: with 0 the inner loop starts nothing and the outer one never
// ends.
void EjecutorLote::Ejecutar(const std::string& programa, const std::string& nombre,
                            const std::vector<std::vector<std::string>>& trabajos, int procesos,
                            const AlTerminar& al_terminar) {
    std::map<pid_t, EnCurso> en_curso;
    std::size_t siguiente = 0;
    while (siguiente < trabajos.size() || !en_curso.empty()) {
        while (siguiente < trabajos.size() && static_cast<int>(en_curso.size()) < procesos) {
            EnCurso nuevo{siguiente, nullptr, nullptr};
            std::string error;
            pid_t pid = Lanzar(programa, nombre, trabajos[siguiente], nuevo, error);
            if (pid < 0)
                al_terminar(siguiente, {127, "", "paddock-sim: " + error + "\n"});
            else
                en_curso.emplace(pid, std::move(nuevo));
            ++siguiente;
        }
        // When none of the jobs just tried could be started there is no child to wait for.
        if (en_curso.empty()) continue;
        int status = 0;
        pid_t pid = waitpid(-1, &status, 0);
        if (pid < 0) {
            if (errno == EINTR) continue;
            break;  // no child left to wait for: nothing more can be collected
        }
        auto it = en_curso.find(pid);
        // Waiting on -1 collects whichever child of this process ends, so a pid that was not
        // started here is passed over.
        if (it == en_curso.end()) continue;
        std::size_t trabajo = it->second.trabajo;
        // The number and the output are taken before the erase, which destroys the entry and
        // closes its files.
        Resultado r = Recoger(status, it->second);
        en_curso.erase(it);
        al_terminar(trabajo, r);
    }
}

// Circuit files and outlines: the first byte chooses which the rest is. A circuit file is read,
// checked, written back and read again (what the writer writes, the reader takes), and a sound one
// is built into a scene; an outline is read and generated into a circuit, which is then checked.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "track/CargadorCircuito.h"
#include "track/EscritorCircuito.h"
#include "track/GeneradorCircuito.h"
#include "track/LectorCircuito.h"
#include "track/LectorContorno.h"
#include "track/ValidadorCircuito.h"

namespace {
[[noreturn]] void Finding(const std::string& why) {
    std::fprintf(stderr, "circuit finding: %s\n", why.c_str());
    std::abort();
}

void CircuitFile(const std::string& text) {
    std::string error;
    auto circuito = LectorCircuito::LeerTexto(text, "fuzz.txt", error);
    if (!circuito) return;
    const bool sound = ValidadorCircuito::Validar(*circuito).empty();
    const std::string written = EscritorCircuito::Escribir(*circuito);
    if (!LectorCircuito::LeerTexto(written, "written.txt", error))
        Finding("the reader refuses what the writer wrote: " + error);
    if (!sound) return;
    engine::Engine engine(1);
    CargadorCircuito::Construir(engine, *circuito);
    engine.Step();
}

void Outline(const std::string& text) {
    std::string error;
    auto contorno = LectorContorno::LeerTexto(text, "fuzz_outline.txt", error);
    if (!contorno) return;
    auto circuito = GeneradorCircuito::Generar(*contorno, 0, "Fuzz", error);
    if (circuito) ValidadorCircuito::Validar(*circuito);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::SetQuiet(true);
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] & 1)
        Outline(text);
    else
        CircuitFile(text);
    return 0;
}

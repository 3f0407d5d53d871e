#include "track/ValidadorCircuito.h"

#include "track/ListaProblemas.h"
#include "track/ValidadorCadenas.h"
#include "track/ValidadorGeometria.h"
#include "track/ValidadorLadoPitlane.h"

std::vector<ProblemaCircuito> ValidadorCircuito::Validar(const CircuitoArchivo& circuito) {
    ListaProblemas problemas(circuito.NombreParaMensajes());
    ValidadorCadenas(circuito, problemas).Comprobar();
    ValidadorGeometria(circuito, problemas).Comprobar();
    ValidadorLadoPitlane(circuito, problemas).Comprobar();
    return problemas.Resultado();
}

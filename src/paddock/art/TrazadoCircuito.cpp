#include "art/TrazadoCircuito.h"

#include <cmath>

#include "track/CircuitoArchivo.h"
#include "track/ConstructorCarretera.h"

using engine::Vec3;

TrazadoCircuito TrazadoCircuito::Ovalo(float recta, float radio, float paso) {
    TrazadoCircuito t;
    const float pi = 3.14159265f;
    auto add = [&](Vec3 p, bool curva) {
        PuntoTrazado q;
        q.centro = p;
        q.ancho = 14.0f;
        q.piano_izquierdo = curva;  // anticlockwise: the inside of every bend is on the left
        q.piano_derecho = false;
        t.puntos.push_back(q);
    };
    int n_recta = static_cast<int>(recta / paso), n_curva = static_cast<int>(pi * radio / paso);
    for (int i = 0; i < n_recta; ++i)
        add({radio, 0, -recta / 2 + recta * static_cast<float>(i) / static_cast<float>(n_recta)}, false);
    for (int i = 0; i < n_curva; ++i) {
        float a = pi * static_cast<float>(i) / static_cast<float>(n_curva);
        add({radio * std::cos(a), 0, recta / 2 + radio * std::sin(a)}, i > 1 && i < n_curva - 2);
    }
    for (int i = 0; i < n_recta; ++i)
        add({-radio, 0, recta / 2 - recta * static_cast<float>(i) / static_cast<float>(n_recta)}, false);
    for (int i = 0; i < n_curva; ++i) {
        float a = pi + pi * static_cast<float>(i) / static_cast<float>(n_curva);
        add({radio * std::cos(a), 0, -recta / 2 + radio * std::sin(a)}, i > 1 && i < n_curva - 2);
    }
    t.indice_salida = n_recta / 2;
    // The pit lane runs beside the start straight on the outside, leaving and rejoining at an angle.
    int desde = n_recta / 6, hasta = n_recta - n_recta / 6;
    float aparte = t.puntos[0].ancho / 2 + 9.0f;
    t.pitlane.push_back(t.puntos[static_cast<std::size_t>(desde - 4)].centro);
    for (int i = desde; i <= hasta; ++i)
        t.pitlane.push_back(t.puntos[static_cast<std::size_t>(i)].centro + Vec3{aparte, 0, 0});
    t.pitlane.push_back(t.puntos[static_cast<std::size_t>(hasta) + 4].centro);
    return t;
}

std::optional<TrazadoCircuito> TrazadoCircuito::DesdeArchivo(const CircuitoArchivo& archivo,
                                                             std::string& error) {
    if (archivo.vuelta.size() < 3) {
        error = archivo.NombreParaMensajes() + ": a lap needs at least three nodes";
        return std::nullopt;
    }
    TrazadoCircuito t;
    for (const NodoCircuito& n : archivo.vuelta) {
        PuntoTrazado p;
        p.centro = n.posicion;
        p.ancho = archivo.superficie.ancho_carretera;
        t.puntos.push_back(p);
    }
    int n = static_cast<int>(t.puntos.size());
    for (const TramoPiano& k : archivo.superficie.pianos) {
        if (k.desde < 0 || k.hasta < 0 || k.desde >= n || k.hasta >= n)
            continue;  // a bad range draws no kerb
        for (int i = k.desde;; i = (i + 1) % n) {
            (k.izquierda ? t.puntos[static_cast<std::size_t>(i)].piano_izquierdo
                         : t.puntos[static_cast<std::size_t>(i)].piano_derecho) = true;
            if (i == k.hasta) break;
        }
    }
    int salida = archivo.IndiceVuelta("Waypoint_19");
    t.indice_salida = salida >= 0 ? salida : 0;
    t.pitlane = ConstructorCarretera::RecorridoPitlane(archivo);
    t.ancho_pitlane = archivo.superficie.ancho_pitlane;
    t.lado_pitlane = archivo.lado_pitlane;
    return t;
}

float TrazadoCircuito::Longitud() const {
    float total = 0;
    for (int i = 0; i < static_cast<int>(puntos.size()); ++i)
        total += Vec3::Distance(puntos[static_cast<std::size_t>(i)].centro,
                                puntos[static_cast<std::size_t>(Siguiente(i))].centro);
    return total;
}

int TrazadoCircuito::Segmento(float d, float& f) const {
    float len = Longitud();
    if (puntos.size() < 2 || len <= 0) {
        f = 0;
        return 0;
    }
    d = std::fmod(d, len);
    if (d < 0) d += len;
    for (int i = 0; i < static_cast<int>(puntos.size()); ++i) {
        float s = Vec3::Distance(puntos[static_cast<std::size_t>(i)].centro,
                                 puntos[static_cast<std::size_t>(Siguiente(i))].centro);
        if (d <= s || i + 1 == static_cast<int>(puntos.size())) {
            f = s > 0 ? d / s : 0;
            return i;
        }
        d -= s;
    }
    f = 0;
    return 0;
}

Vec3 TrazadoCircuito::Posicion(float distancia) const {
    if (puntos.empty()) return {};
    float f = 0;
    int i = Segmento(distancia, f);
    return Vec3::Lerp(puntos[static_cast<std::size_t>(i)].centro,
                      puntos[static_cast<std::size_t>(Siguiente(i))].centro, f);
}

Vec3 TrazadoCircuito::Direccion(float distancia) const {
    if (puntos.size() < 2) return Vec3::Forward();
    float f = 0;
    int i = Segmento(distancia, f);
    Vec3 a =
        puntos[static_cast<std::size_t>(Siguiente(i))].centro - puntos[static_cast<std::size_t>(i)].centro;
    Vec3 b = puntos[static_cast<std::size_t>(Siguiente(Siguiente(i)))].centro -
             puntos[static_cast<std::size_t>(Siguiente(i))].centro;
    return Vec3::Lerp(a.Normalized(), b.Normalized(), f).Normalized();
}

Vec3 TrazadoCircuito::Derecha(int i) const {
    Vec3 ahead = puntos[static_cast<std::size_t>(Siguiente(i))].centro -
                 puntos[static_cast<std::size_t>(Anterior(i))].centro;
    ahead.y = 0;
    return Vec3::Cross(Vec3::Up(), ahead).Normalized();
}

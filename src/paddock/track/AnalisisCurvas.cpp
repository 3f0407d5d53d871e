#include "track/AnalisisCurvas.h"

#include <algorithm>
#include <cmath>

#include "track/GeometriaPista.h"

AnalisisCurvas::AnalisisCurvas(const std::vector<engine::Vec3>& vuelta)
    : giros_(GeometriaPista::GirosCerrados(vuelta)) {
    if (giros_.size() < 8) return;
    BuscarCurvas();
    BuscarRectas();
}

int AnalisisCurvas::Envolver(int i) const {
    int n = static_cast<int>(giros_.size());
    return ((i % n) + n) % n;
}

void AnalisisCurvas::BuscarCurvas() {
    int n = static_cast<int>(giros_.size());
    std::vector<float> ventana(static_cast<std::size_t>(n), 0.0f);
    std::vector<bool> en_curva(static_cast<std::size_t>(n), false);
    for (int i = 0; i < n; ++i) {
        for (int k = -2; k <= 2; ++k)
            ventana[static_cast<std::size_t>(i)] +=
                std::fabs(giros_[static_cast<std::size_t>(Envolver(i + k))]);
        en_curva[static_cast<std::size_t>(i)] = ventana[static_cast<std::size_t>(i)] >= kUmbralCurva;
    }
    // Start the walk on a node outside every corner, so no region is cut in two by the lap's end.
    int origen = -1;
    for (int i = 0; i < n && origen < 0; ++i)
        if (!en_curva[static_cast<std::size_t>(i)]) origen = i;
    if (origen < 0) return;  // a lap that is all corner has no straights to measure from
    for (int k = 1; k <= n; ++k) {
        int i = Envolver(origen + k);
        if (!en_curva[static_cast<std::size_t>(i)] || en_curva[static_cast<std::size_t>(Envolver(i - 1))])
            continue;
        CurvaCircuito c;
        c.inicio = i;
        int j = i;
        float pico = 0, giro_pico = 0;
        while (en_curva[static_cast<std::size_t>(Envolver(j))]) {
            float g = giros_[static_cast<std::size_t>(Envolver(j))];
            c.giro_total += std::fabs(g);
            if (ventana[static_cast<std::size_t>(Envolver(j))] > pico) {
                pico = ventana[static_cast<std::size_t>(Envolver(j))];
                giro_pico = g;
            }
            ++j;
        }
        c.fin = j - 1;
        c.intensidad = pico;
        c.derecha = giro_pico > 0;
        c.primer_giro = c.inicio;
        for (int m = c.inicio; m <= c.fin; ++m)
            if (std::fabs(giros_[static_cast<std::size_t>(Envolver(m))]) >= kGiroNodoInicio) {
                c.primer_giro = Envolver(m);
                break;
            }
        c.fin = Envolver(c.fin);
        if (c.giro_total >= kGiroMinimoCurva) curvas_.push_back(c);
    }
    std::sort(curvas_.begin(), curvas_.end(),
              [](const CurvaCircuito& a, const CurvaCircuito& b) { return a.inicio < b.inicio; });
}

void AnalisisCurvas::BuscarRectas() {
    int n = static_cast<int>(giros_.size());
    if (curvas_.empty()) {
        rectas_.push_back({0, n});
        return;
    }
    for (std::size_t k = 0; k < curvas_.size(); ++k) {
        const CurvaCircuito& esta = curvas_[k];
        const CurvaCircuito& siguiente = curvas_[(k + 1) % curvas_.size()];
        int inicio = Envolver(esta.fin + 1);
        int nodos = Envolver(siguiente.inicio - inicio);
        if (nodos > 0) rectas_.push_back({inicio, nodos});
    }
}

int AnalisisCurvas::NodosFrenada(const CurvaCircuito& c) {
    if (c.intensidad >= 120) return 4;
    if (c.intensidad >= 80) return 3;
    if (c.intensidad >= 45) return 2;
    return 1;
}

std::vector<bool> AnalisisCurvas::PuntosFrenada() const {
    std::vector<bool> f(giros_.size(), false);
    for (const CurvaCircuito& c : curvas_)
        for (int k = 1; k <= NodosFrenada(c); ++k)
            f[static_cast<std::size_t>(Envolver(c.primer_giro - k))] = true;
    return f;
}

std::vector<bool> AnalisisCurvas::ZonasDrs(int zonas) const {
    std::vector<bool> drs(giros_.size(), false);
    std::vector<RectaCircuito> orden = rectas_;
    std::stable_sort(orden.begin(), orden.end(),
                     [](const RectaCircuito& a, const RectaCircuito& b) { return a.nodos > b.nodos; });
    std::vector<bool> frenada = PuntosFrenada();
    for (int z = 0; z < zonas && z < static_cast<int>(orden.size()); ++z) {
        const RectaCircuito& r = orden[static_cast<std::size_t>(z)];
        if (r.nodos < kRectaMinimaDrs) break;
        // Open two nodes after the corner exit, close at the first braking point.
        for (int k = 2; k < r.nodos; ++k) {
            int i = Envolver(r.inicio + k);
            if (frenada[static_cast<std::size_t>(i)]) break;
            drs[static_cast<std::size_t>(i)] = true;
        }
    }
    return drs;
}

std::vector<TramoPiano> AnalisisCurvas::Pianos() const {
    std::vector<TramoPiano> out;
    int n = static_cast<int>(giros_.size());
    for (int i = 0; i < n; ++i) {
        float g = giros_[static_cast<std::size_t>(i)],
              antes = giros_[static_cast<std::size_t>(Envolver(i - 1))];
        bool aqui = std::fabs(g) >= kGiroNodoPiano;
        bool seguia = std::fabs(antes) >= kGiroNodoPiano && (antes > 0) == (g > 0);
        if (!aqui || seguia) continue;
        int j = i;
        while (j - i < n && std::fabs(giros_[static_cast<std::size_t>(Envolver(j + 1))]) >= kGiroNodoPiano &&
               (giros_[static_cast<std::size_t>(Envolver(j + 1))] > 0) == (g > 0))
            ++j;
        out.push_back({i, Envolver(j), g < 0});  // the inside of a left turn is on the left
    }
    return out;
}

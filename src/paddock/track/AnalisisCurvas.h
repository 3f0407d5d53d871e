#pragma once
#include <vector>

#include "platform/Vec3.h"
#include "track/CurvaCircuito.h"
#include "track/RectaCircuito.h"
#include "track/TramoPiano.h"

// Finds the corners and straights of a closed node chain from its curvature, and from them where
// cars brake, where DRS is open and where the kerbs go.
class AnalisisCurvas {
public:
    static constexpr float kUmbralCurva = 20.0f;      // degrees over five nodes that make a real corner
    static constexpr float kGiroMinimoCurva = 25.0f;  // a region turning less is only a kink
    static constexpr float kGiroNodoInicio = 2.5f;    // a node turning this much has begun the corner
    static constexpr float kGiroNodoPiano = 6.0f;     // nodes turning this much get a kerb on the inside
    static constexpr int kRectaMinimaDrs = 15;        // nodes

    explicit AnalisisCurvas(const std::vector<engine::Vec3>& vuelta);

    const std::vector<float>& giros() const { return giros_; }
    const std::vector<CurvaCircuito>& curvas() const { return curvas_; }
    const std::vector<RectaCircuito>& rectas() const { return rectas_; }

    // Braking points: one to four nodes before each corner, more before sharper corners.
    std::vector<bool> PuntosFrenada() const;
    static int NodosFrenada(const CurvaCircuito& curva);
    // DRS on the `zonas` longest straights that are long enough, clear of the braking points.
    std::vector<bool> ZonasDrs(int zonas) const;
    std::vector<TramoPiano> Pianos() const;

private:
    int Envolver(int i) const;
    void BuscarCurvas();
    void BuscarRectas();

    std::vector<float> giros_;
    std::vector<CurvaCircuito> curvas_;
    std::vector<RectaCircuito> rectas_;
};

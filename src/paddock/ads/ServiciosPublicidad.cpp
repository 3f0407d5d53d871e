#include "ads/ServiciosPublicidad.h"

#include "ads/PanelesPublicidad.h"
#include "career/ClavesCarrera.h"
#include "platform/Engine.h"
#include "platform/LocalConsentService.h"
#include "platform/LocalInterstitialService.h"

void ServiciosPublicidad::Instalar(engine::Engine& e, bool intersticiales) {
    std::unique_ptr<engine::InterstitialAdService> anuncios;
    if (intersticiales)
        anuncios = std::make_unique<engine::LocalInterstitialService>(PanelesPublicidad::Intersticial);
    engine::LocalConsentService::Record registro{
        [] { return ClavesCarrera::ConsentimientoRespondido.LeerEntero() != 0; },
        [] { ClavesCarrera::ConsentimientoRespondido.Escribir(1); }};
    e.ads().Install(std::move(anuncios), std::make_unique<engine::LocalConsentService>(
                                             registro, PanelesPublicidad::FormularioConsentimiento));
}

bool ServiciosPublicidad::IntersticialesActivados(bool sin_anuncios_en_linea_de_ordenes) {
    return !sin_anuncios_en_linea_de_ordenes && ClavesCarrera::AnunciosDesactivados.LeerEntero() == 0;
}

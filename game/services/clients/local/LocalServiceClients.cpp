/*
 * Builds the local clients and puts them into the engine's ServiceClients, which the rest of the
 * game asks for its services. The analytics, configuration and notification clients share one
 * clock and data directory. The ad, store, login and review clients are first set up for a run
 * with or without a window, then handed over.
 */
#include "game/services/clients/local/LocalServiceClients.h"

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "game/services/clients/ServiceClients.h"
#include "game/services/clients/local/LocalAdClient.h"
#include "game/services/clients/local/LocalAttributionClient.h"
#include "game/services/clients/local/LocalBackendAnalyticsClient.h"
#include "game/services/clients/local/LocalNotificationClient.h"
#include "game/services/clients/local/LocalRemoteConfigBackend.h"
#include "game/services/clients/local/LocalReviewClient.h"
#include "game/services/clients/local/LocalSocialLoginClient.h"
#include "game/services/clients/local/LocalStoreClient.h"
#include "game/services/clients/local/LocalUsageAnalyticsClient.h"

namespace Brisolo::Services {

void InstallLocalServiceClients(engine::Engine& engine, const std::filesystem::path& dataDir) {
    // Static because the clients are given a reference to the clock, which must stay valid after
    // this function returns; it serves when the engine has no clock of its own.
    static const engine::SystemClock machineClock;
    const engine::Clock* engineClock = engine.Service<engine::Clock>();
    const engine::Clock& clock = engineClock ? *engineClock : machineClock;

    ServiceClients& clients = ServiceClients::Of(engine);
    clients.attribution = std::make_shared<LocalAttributionClient>(dataDir, clock);
    clients.usageAnalytics = std::make_shared<LocalUsageAnalyticsClient>(dataDir, clock);
    clients.backendAnalytics = std::make_shared<LocalBackendAnalyticsClient>(dataDir, clock);
    // The backend starts its threads through this callback, which holds the engine by reference,
    // so the engine must outlive every call to it.
    clients.remoteConfig = LocalRemoteConfigBackend::Create(
        dataDir, clock,
        [&engine](std::function<void(std::stop_token)> body) { engine.StartThread(std::move(body)); });

    // Without a window nobody can watch the stand-in video or answer a dialog: every ad plays out
    // as watched, every purchase is confirmed, a login counts as cancelled and a review flow as
    // closed, unless a script says otherwise.
    auto ads = std::make_shared<LocalAdClient>(engine);
    auto store = std::make_shared<LocalStoreClient>(engine);
    auto social = std::make_shared<LocalSocialLoginClient>(engine);
    auto review = std::make_shared<LocalReviewClient>(engine);
    engine::Renderer* renderer = engine.Service<engine::Renderer>();
    // A missing renderer counts as no window, like one that draws no pixels. The store needs a
    // script here because without one each purchase goes to the dialog. Login and review need no
    // setting, since their asksPlayer_ starts false.
    if (!renderer || !renderer->Backend().DrawsPixels()) {
        ads->SetScript(std::make_shared<LocalAdScript>());
        store->SetScript(std::make_shared<LocalStoreScript>());
    } else {
        social->SetAsksPlayer(true);
        review->SetAsksPlayer(true);
    }
    // The moves leave the local pointers empty, so scripts and flags have to be set before this
    // point.
    clients.SetAdClient(std::move(ads));
    clients.store = std::move(store);
    clients.notifications = std::make_shared<LocalNotificationClient>(engine, dataDir, clock);
    clients.socialLogin = std::move(social);
    clients.review = std::move(review);
}

}  // namespace Brisolo::Services

/*
 * Maps screen slots to builder functions, so a screen's tree is made when its template is called.
 */
#include "screens/screens.h"

#include "app/app.h"

namespace chipstack {

// The lambdas hold app by reference, so it must outlive the returned templates.
ScreenTemplates makeScreenTemplates(App& app) {
    ScreenTemplates t;
    t.lobby = [&app] { return buildLobbyScreen(app); };
    t.store = [&app] { return buildStoreScreen(app); };
    t.roulette = [&app] { return buildRouletteScreen(app); };
    t.baccarat = [&app] { return buildBaccaratScreen(app); };
    t.blackjack = [&app] { return buildBlackjackScreen(app); };
    return t;
}

}  // namespace chipstack

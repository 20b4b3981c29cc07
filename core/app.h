#pragma once

// One running instance of the game: its platform services, its scene and loop, the screens it can make
// (handed in by the top layer, so this layer never reaches up to the templates) and the state that
// would otherwise be process-wide. Several Apps can run side by side in one process.

#include <memory>
#include <string>

#include "core/game_registry.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/loop.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/services.h"

namespace chipstack {

struct AppServices {
    Prefs& prefs;
    Clock& clock;
    Random& random;
    Http& http;
    Audio& audio;
    Log& log;
    PlatformServices platform;
    std::string identifier;  // the application identifier that selects the edition
};

class App {
public:
    App(AppServices services, ScreenSet screens);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Instantiates the lobby (whose shown step runs at once); its creation step runs before the next tick.
    Node* start();

    Scene& scene() { return scene_; }
    Loop& loop() { return loop_; }
    Prefs& prefs() { return s_.prefs; }
    Clock& clock() { return s_.clock; }
    Random& random() { return s_.random; }
    Http& http() { return s_.http; }
    Audio& audio() { return s_.audio; }
    Log& log() { return s_.log; }
    const PlatformServices& platform() const { return s_.platform; }
    System* system() const { return s_.platform.system; }
    const std::string& identifier() const { return s_.identifier; }
    // The template of a screen builder, bound to this App; empty for a null builder.
    Scene::Template templateOf(ScreenBuilder build);
    Scene::Template lobbyTemplate() { return templateOf(screens_.lobby); }
    Scene::Template storeTemplate() { return templateOf(screens_.store); }
    const std::vector<GameRow>& games() const { return screens_.games; }
    // The template of the game with that id; empty when there is no such game or it is not built.
    Scene::Template gameTemplate(std::string_view id);
    Node* lobby() const { return lobby_; }

    // The player's game speed (1, 2 or 4): game screens run that many steps per tick and clips play that
    // much faster, so waits shrink while every outcome and its order stay the same. Stored under "speed".
    int gameSpeed() const { return gameSpeed_; }
    void setGameSpeed(int speed);
    static constexpr int kSpeeds[] = {1, 2, 4};

    // The number of the first round of this visit: the round book's next number when the App started.
    std::int64_t visitStartSeq = 1;
    // When the visit began, and when the reality check last asked (or the visit began).
    LocalDateTime visitStartTime;
    LocalDateTime realityCheckFrom;
    // The statistics screen's template; empty when the build has none.
    Scene::Template statisticsTemplate() { return templateOf(screens_.statistics); }

    // Chance of choosing the primary rewarded-ad network; set once per run from the ad-rate page.
    double adRatio = 1;
    // The flip and reel sound sources shared by every node data record of this App.
    std::weak_ptr<Node> flipSoundNode;
    std::weak_ptr<Node> reelSoundNode;

private:
    AppServices s_;
    Scene scene_;
    Loop loop_;
    ScreenSet screens_;
    Node* lobby_ = nullptr;
    int gameSpeed_ = 1;
};

}  // namespace chipstack

/*
 * Assembles one running game: the constructor ties services, scene and loop together, and start()
 * applies the stored speed, marks the beginning of the visit and instantiates the lobby and the
 * optional overlays. Other screens are made later from templates bound to this App.
 */
#include "core/app.h"

#include "core/clips.h"
#include "core/pref_keys.h"

namespace chipstack {

// s_ is declared before scene_, and scene_ before loop_, so what each one borrows already exists.
App::App(AppServices services, ScreenSet screens)
    : s_(std::move(services)), scene_(s_.audio, s_.log), loop_(scene_), screens_(std::move(screens)) {
    registerAnimationClips(scene_);
}

App::~App() = default;

void App::setGameSpeed(int speed) {
    if (speed != 1 && speed != 2 && speed != 4) speed = 1;
    gameSpeed_ = speed;
    scene_.setAnimationSpeed(speed);
    if (s_.prefs.getInt(prefkeys::kSpeed, 1) != speed) {
        s_.prefs.setInt(prefkeys::kSpeed, speed);
        s_.prefs.save();
    }
}

Node* App::start() {
    // A stored speed that is not one of the three reads as normal.
    const int stored = s_.prefs.getInt(prefkeys::kSpeed, 1);
    gameSpeed_ = stored == 2 || stored == 4 ? stored : 1;
    scene_.setAnimationSpeed(gameSpeed_);
    visitStartSeq = s_.prefs.rounds().nextSeq();
    visitStartTime = realityCheckFrom = s_.clock.now();
    lobby_ = scene_.instantiate(lobbyTemplate());
    if (screens_.rewards) scene_.instantiate(templateOf(screens_.rewards));
    if (screens_.saveGuard) scene_.instantiate(templateOf(screens_.saveGuard));
    return lobby_;
}

Scene::Template App::templateOf(ScreenBuilder build) {
    if (!build) return {};
    // The lambda holds a bare pointer to this App, so a template must not outlive it.
    return [this, build] { return build(*this); };
}

Scene::Template App::gameTemplate(std::string_view id) {
    const GameRow* row = findGame(screens_.games, id);
    return row ? templateOf(row->build) : Scene::Template{};
}

}  // namespace chipstack

#include "core/app.h"

#include "core/clips.h"

namespace chipstack {

App::App(AppServices services, ScreenSet screens)
    : s_(std::move(services)), scene_(s_.audio, s_.log), loop_(scene_), screens_(std::move(screens)) {
    registerAnimationClips(scene_);
}

App::~App() = default;

Node* App::start() {
    lobby_ = scene_.instantiate(lobbyTemplate());
    return lobby_;
}

Scene::Template App::templateOf(ScreenBuilder build) {
    if (!build) return {};
    return [this, build] { return build(*this); };
}

Scene::Template App::gameTemplate(std::string_view id) {
    const GameRow* row = findGame(screens_.games, id);
    return row ? templateOf(row->build) : Scene::Template{};
}

}  // namespace chipstack

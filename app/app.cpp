/*
 * Builds the scene and loop on the given services, then makes the screen templates from which
 * start() opens the lobby.
 */
#include "app/app.h"

#include "screens/clips.h"

namespace chipstack {

App::App(AppServices services) : s_(std::move(services)), scene_(s_.audio, s_.log), loop_(scene_) {
    registerAnimationClips(scene_);
    templates_ = makeScreenTemplates(*this);
}

App::~App() = default;

Node* App::start() {
    lobby_ = scene_.instantiate(templates_.lobby);
    return lobby_;
}

}  // namespace chipstack

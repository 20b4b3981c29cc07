/*
 * Builds the two save warnings as separate panels under one root run by SaveGuardScript. Their
 * message texts start blank.
 */
#include "core/save_guard.h"
#include "screens/screens.h"
#include "screens/widgets.h"

namespace chipstack {

std::shared_ptr<Node> buildSaveGuardScreen(App& app) {
    using namespace widgets;
    auto root = makeNode("saveGuard", {}, {kCanvasWidth, kCanvasHeight});
    Node& r = *root;

    // Has no button, so the player can't dismiss this panel from within it.
    Node& problem = modalPanel(r, "problem", {1100, 420});
    label(problem, "title", "CHIPS NOT SAVED", {0, 140}, {1000, 60},
          {.fontSize = 44, .color = kGold, .bold = true, .serif = true});
    label(problem, "txtProblem", "", {0, -20}, {1000, 220}, {.fontSize = 30});

    Node& notice = modalPanel(r, "notice", {1100, 460});
    label(notice, "title", "SAVED CHIPS NOT READ", {0, 160}, {1000, 60},
          {.fontSize = 44, .color = kGold, .bold = true, .serif = true});
    label(notice, "txtNotice", "", {0, 10}, {1000, 220}, {.fontSize = 28});
    // Unlike the other panel, this one is acknowledged by the player, through the controller on
    // the root.
    button(notice, "btnNoticeOK", "common/btn_green", "OK", {0, -160}, {260, 90},
           call(r, &SaveGuardScript::onNoticeOK));

    root->setController<SaveGuardScript>(app);
    return root;
}

}  // namespace chipstack

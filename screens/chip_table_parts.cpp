#include "screens/chip_table_parts.h"

#include "screens/widgets.h"
#include "table/chip_sprite.h"
#include "table/chip_table_script.h"

namespace chipstack::tableparts {

using namespace widgets;

void selectorChips(Node& root, const std::array<int, 6>& values, Vec3 centre, float spacing, float size) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        const float x = centre.x + (static_cast<float>(i) - 2.5f) * spacing;
        Node& chip = pictureButton(root, "selectChip" + std::to_string(i),
                                   chipSpriteKey(values[i], ChipLook::Selector), {x, centre.y}, {size, size},
                                   callWithNode(root, &ChipTableScript::onChip));
        chip.setRecord<CustomData>().count = values[i];
    }
}

}  // namespace chipstack::tableparts

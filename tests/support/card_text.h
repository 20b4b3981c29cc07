#pragma once

// Cards written as text for poker tests: "As Td 2c" gives their ids. Ranks A 2..9 T J Q K; suits s h d c
// are suit indexes 0..3. A bad card throws.

#include <string>
#include <vector>

namespace chipstack::support {

std::vector<int> cards(const std::string& text);

}  // namespace chipstack::support

#pragma once

// Texts built by appending parts to one string. Cheaper than chains of operator+, and free of the false
// -Wrestrict warnings GCC 12 gives at -O3 for "literal" + std::string, inserts at the front and literal
// assignments (its string code is inlined into ours there).

#include <concepts>
#include <string>
#include <string_view>

namespace chipstack {

inline void appendText(std::string& out, std::string_view part) {
    out.append(part.data(), part.size());
}
inline void appendText(std::string& out, char c) {
    out.push_back(c);
}
template <std::integral T>
requires(!std::same_as<T, char> && !std::same_as<T, bool>) void appendText(std::string& out, T number) {
    appendText(out, std::to_string(number));
}

// concat("Rebet ", 200, " of ", 300) == "Rebet 200 of 300".
template <class... Parts>
std::string concat(const Parts&... parts) {
    std::string out;
    (appendText(out, parts), ...);
    return out;
}

// "TOTAL 13" reads "Total 13": the first character kept, every later capital letter lowered.
inline std::string sentenceCase(std::string_view text) {
    std::string out(text);
    for (std::size_t i = 1; i < out.size(); ++i)
        if (out[i] >= 'A' && out[i] <= 'Z') out[i] = static_cast<char>(out[i] - 'A' + 'a');
    return out;
}

// Replaces a string's text (a label's, say) without GCC 12's false overlap warning on literal assignment.
inline void setText(std::string& target, std::string_view text) {
    std::string fresh(text);
    target.swap(fresh);
}

}  // namespace chipstack

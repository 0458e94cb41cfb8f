/*
 * Walks the clip tree to find shown clips by a dotted path or by their having a handler, and turns
 * a clip back into such a path. Both searches share collectShown(), which leaves out the root
 * itself.
 */
#include "tools/playtest/clip_path.h"

#include "tools/playtest/words.h"

namespace playtest {
namespace {

using display::Clip;

template <typename Predicate>
void collectShown(const Clip& clip, const Predicate& wanted, std::vector<Clip*>& found) {
    for (const Clip::Layer& layer : clip.layers()) {
        // A hidden clip hides all that is inside it, so its whole branch is skipped.
        if (!layer.child || !layer.child->visible()) continue;
        // Added before its children are searched, so a parent comes ahead of what it holds.
        if (wanted(*layer.child)) found.push_back(layer.child.get());
        collectShown(*layer.child, wanted, found);
    }
}

bool matches(const Clip& clip, Words names) {
    if (clip.name() != names.back()) return false;
    auto left = names.size() - 1;
    for (const Clip* above = clip.parent(); above && left > 0; above = above->parent()) {
        // Ancestors in between may be skipped: "a.c" matches a clip c inside b inside a. The names
        // are used up from right to left, so their order counts.
        if (above->name() == names[left - 1]) --left;
    }
    return left == 0;
}

}  // namespace

std::vector<Clip*> shownMatches(Clip& root, std::string_view path) {
    const auto names = split(path, '.');
    std::vector<Clip*> found;
    collectShown(
        root, [&](const Clip& clip) { return matches(clip, names); }, found);
    return found;
}

std::vector<Clip*> shownControls(Clip& root) {
    std::vector<Clip*> found;
    collectShown(
        root, [](const Clip& clip) { return clip.hasHandler(); }, found);
    return found;
}

int depthOf(const Clip& clip) {
    return clip.parent() ? depthOf(*clip.parent()) + 1 : 0;
}

bool isWithin(const Clip* clip, const Clip& ancestor) {
    while (clip && clip != &ancestor) clip = clip->parent();
    // Null here means that the walk passed the root, or that no clip was given.
    return clip != nullptr;
}

std::string pathOf(const Clip& clip) {
    constexpr std::string_view container = "cont_mc.";
    const std::string path = clip.path();
    return path.starts_with(container) ? path.substr(container.size()) : path;
}

}  // namespace playtest

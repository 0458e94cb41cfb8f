/*
 * Resolves clip paths for running scripts and joins scripts and conditions into larger ones. A
 * joined script or condition keeps its parts by value inside one function, and running it hands
 * them the same Cue. The parts therefore look up paths from the same clip and are late, or not,
 * together.
 */
#include "levels/common/script.h"

#include "levels/common/level.h"

namespace levels {

Paths numbered(std::string_view prefix, int count) {
    return numbered(prefix, 1, count);
}

Paths numbered(std::string_view prefix, int first, int last) {
    Paths paths;
    for (int n = first; n <= last; ++n) paths.push_back(Path(prefix) + std::to_string(n));
    return paths;
}

Clip* Cue::at(std::string_view path) const {
    Clip* from = &self;
    if (path.starts_with('/')) {
        from = &level.clip();
        path.remove_prefix(1);
    }
    // Each leading ".." climbs one parent: from a clip two levels down, "../../lid" looks for
    // "lid" two clips up.
    while (path.starts_with(itsParent)) {
        from = from->parent();
        if (!from) return nullptr;  // Only a clip that has left the stage has no parent.
        path.remove_prefix(path.starts_with("../") ? 3 : 2);
    }

    const bool late = !leftView.empty();
    // Views share the level's clip, so a name found there may now belong to another view. A search
    // that starts from any other clip skips this check.
    if (late && from == &level.clip() && leftView != level.view() && !level.isLasting(path)) {
        return nullptr;
    }
    Clip* found = from->find(path);
    if (!found && !late) from->child(path);  // Reports the defect.
    return found;
}

Script::Script() = default;

Script::Script(std::initializer_list<Script> steps) : Script(std::vector<Script>(steps)) {}

Script::Script(std::vector<Script> steps)
    : Script([steps = std::move(steps)](const Cue& cue) {
          for (const Script& step : steps) step(cue);
      }) {}

void Script::operator()(const Cue& cue) const {
    if (run_) (*run_)(cue);
}

Condition::Condition() = default;

Condition::Condition(Flag flag)
    : Condition([flag](const Cue& cue) { return cue.level.flags().isSet(flag); }) {}

bool Condition::operator()(const Cue& cue) const {
    return !test_ || (*test_)(cue);
}

// Both operands are built up front, but the right test runs only if the left one holds. An empty
// operand counts as true.
Condition operator&&(Condition left, Condition right) {
    return [left = std::move(left), right = std::move(right)](const Cue& cue) {
        return left(cue) && right(cue);
    };
}

Condition operator||(Condition left, Condition right) {
    return [left = std::move(left), right = std::move(right)](const Cue& cue) {
        return left(cue) || right(cue);
    };
}

Condition operator!(Condition condition) {
    return [condition = std::move(condition)](const Cue& cue) { return !condition(cue); };
}

}  // namespace levels

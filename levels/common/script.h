#pragma once

#include <concepts>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "display/clip.h"
#include "levels/common/flags.h"

namespace levels {

using display::Clip;
using display::Duration;
using display::Pointer;
using namespace std::chrono_literals;

class Level;

/// Instance names joined by dots, from the clip that the script runs on: "box.lid". "/hit3" starts
/// from the level instead, and "../lid" from the clip's parent.
using Path = std::string;
using Paths = std::vector<Path>;

inline constexpr const char* itself = "";
inline constexpr const char* itsParent = "..";

/// numbered("dial.n", 3) is "dial.n1", "dial.n2" and "dial.n3".
Paths numbered(std::string_view prefix, int count);
Paths numbered(std::string_view prefix, int first, int last);

/// Where a script runs: `self` is the scene part, or the level's own clip for a view, rule or
/// panel.
struct Cue {
    Level& level;
    Clip& self;
    /// Set if the script is late: it began in this view, which the player has left since.
    std::string leftView;

    /// The clip at a path. A missing one is a defect and gives null. A late script gets null
    /// without a defect, also for a clip that merely has the same name in another view.
    [[nodiscard]] Clip* at(std::string_view path) const;
};

/// Something that happens in a level: one action, a list of scripts in order, or any function of a
/// Cue. The default does nothing. Copies are cheap.
class Script {
public:
    Script();
    Script(std::initializer_list<Script> steps);
    Script(std::vector<Script> steps);
    template <std::invocable<const Cue&> Function>
    requires(!std::same_as<Function, Script>) Script(Function function)
        : run_(std::make_shared<const Run>(std::move(function))) {}

    void operator()(const Cue& cue) const;

private:
    using Run = std::function<void(const Cue&)>;
    std::shared_ptr<const Run> run_;
};

/// A question about a level: a flag, any test of a Cue, or these joined by &&, || and !.
/// The default always holds.
class Condition {
public:
    Condition();
    Condition(Flag flag);
    template <std::predicate<const Cue&> Function>
    requires(!std::same_as<Function, Condition>) Condition(Function function)
        : test_(std::make_shared<const Test>(std::move(function))) {}

    bool operator()(const Cue& cue) const;

private:
    using Test = std::function<bool(const Cue&)>;
    std::shared_ptr<const Test> test_;
};

Condition operator&&(Condition left, Condition right);
Condition operator||(Condition left, Condition right);
Condition operator!(Condition condition);

}  // namespace levels

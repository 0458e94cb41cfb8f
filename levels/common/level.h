#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "display/scene.h"
#include "levels/common/examine_panels.h"
#include "levels/common/flags.h"
#include "levels/common/plan.h"
#include "levels/common/strip.h"
#include "levels/common/views.h"
#include "shell/level_host.h"

namespace levels {

/// One play of a level: it carries out a Plan. The views come from the level's art; the buttons,
/// covers, strip and panels that last through all views are added on top of them.
class Level final : public shell::HostedLevel {
public:
    /// Throws display::AssetError if the art is missing or names a class that the plan lacks.
    Level(shell::LevelHost& host, Plan plan);

    display::Scene& scene() override { return scene_; }
    void begin() override;

    [[nodiscard]] shell::LevelHost& host() const { return host_; }
    [[nodiscard]] const Plan& plan() const { return plan_; }
    [[nodiscard]] const Variant& variant() const { return plan_.variant; }
    [[nodiscard]] Clip& clip() const { return scene_.root(); }
    /// The label of the view on screen.
    [[nodiscard]] std::string_view view() const { return clip().currentLabel(); }
    Views& views() { return views_; }
    Strip& strip() { return strip_; }
    ExaminePanels& panels() { return panels_; }

    // ----- Progress

    Flags& flags() { return flags_; }
    [[nodiscard]] bool taken(Item item) const;
    /// For the little that a flag cannot hold. A counter starts at 0, a list empty.
    int& counter(const std::string& name) { return counters_[name]; }
    std::vector<int>& list(const std::string& name) { return lists_[name]; }

    // ----- Items

    /// Takes the item and hides its clip. With no slot for it, nothing happens; an item that was
    /// taken elsewhere only has this clip hidden.
    void pickUp(Item item, Clip& pickUpClip);
    /// Takes the item off the strip for good. Does nothing if it is not there.
    void consume(Item item);

    [[nodiscard]] std::optional<Item> selection() const { return selection_; }
    /// Selects the item and opens its panel, if it has one.
    void select(Item item);
    /// Ends the selection and leaves the glows.
    void deselect();
    /// One attempt to use the selected item.
    void useSelectionOn(const Clip& target);

    // ----- Scripts

    /// For running a script on the level's own clip.
    Cue cue() { return {*this, clip()}; }
    /// Runs the script later on the cue's clip, which is kept alive until then.
    void after(Duration delay, const Cue& cue, Script script);
    void cancelDelays(const Clip& owner);
    /// Whether a path from the level leads into a clip that stands in every view.
    [[nodiscard]] bool isLasting(std::string_view path) const;

    void setBusy(bool busy);
    void enterFirstRoom();
    void escape();

private:
    display::ClipClasses partClasses();
    void run(const Script& script, Clip& self, const std::string& leftView);
    void startPass();
    void markSelected(Item item, bool selected);

    shell::LevelHost& host_;
    const Plan plan_;
    Flags flags_;
    std::map<std::string, int> counters_;
    std::map<std::string, std::vector<int>> lists_;
    std::optional<Item> selection_;
    std::vector<std::pair<std::weak_ptr<Clip>, display::TimerId>> delays_;
    bool started_ = false;
    bool escaped_ = false;

    // Built in this order, which is also back to front.
    display::Scene scene_;
    Views views_;
    Clip& panelCover_;
    Strip strip_;
    ExaminePanels panels_;
};

}  // namespace levels

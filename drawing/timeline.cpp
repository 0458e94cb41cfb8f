/*
 * Gathers the pieces and child clips of one symbol with the frames that each stands on, then turns
 * them into placements. Claims raise the highest frame named, which is the frame count when no
 * length is given, so the count is final only after the last claim; moveInto() comes after that
 * and empties the timeline.
 */
#include "drawing/timeline.h"

#include <algorithm>

#include "drawing/shapes.h"
#include "drawing/text.h"

namespace drawing {

Frames Timeline::claim(const Element& element) {
    Frames frames;
    if (element.has("data-frames")) {
        const auto listed = Frames::parse(element["data-frames"]);
        if (!listed) element.reject("data-frames");
        frames = noted(*listed, element);
    }
    if (element.has("data-label")) {
        const std::string label(element["data-label"]);
        // The size is read before the label goes in, so the first label gets frame 1 and the
        // second frame 2.
        const int frame = static_cast<int>(labels_.size()) + 1;
        if (label.empty()) element.reject("data-label");
        if (!labels_.emplace(label, frame).second) {
            element.fail("the label \"" + label + "\" is used twice");
        }
        frames = frames & noted(Frames(frame), element);
    }
    return frames;
}

Frames Timeline::noted(const Frames& frames, const Element& element) {
    highestNamed_ = std::max(highestNamed_, frames.highestNamed());
    // This can fail only with a fixed length, since frameCount() is otherwise highestNamed_
    // itself. A length of 5 turns down frame 6.
    if (highestNamed_ > frameCount()) {
        element.fail("frame " + std::to_string(highestNamed_) + " is beyond the data-length of " +
                     std::to_string(frameCount()));
    }
    return frames;
}

void Timeline::add(const Frames& frames, Piece piece) {
    // Neighbouring pieces on equal frames share a run and so become one shape. A child clip in
    // between starts a new run, which keeps the order from back to front.
    const bool continuesRun = !entries_.empty() && entries_.back().frames == frames &&
                              std::holds_alternative<Run>(entries_.back().content);
    if (!continuesRun) entries_.push_back({frames, Run{}});
    std::get<Run>(entries_.back().content).push_back(std::move(piece));
}

void Timeline::add(const Frames& frames, display::Placement child) {
    entries_.push_back({frames, std::move(child)});
}

std::optional<int> Timeline::frame(std::string_view name) const {
    // Labels win over numbers: a label "2" on frame 1 gives 1.
    if (const auto label = labels_.find(name); label != labels_.end()) return label->second;
    const int number = toNumber<int>(name).value_or(0);
    return number >= 1 && number <= frameCount() ? std::optional(number) : std::nullopt;
}

Run Timeline::drawingOn(int frame) const {
    Run drawing;
    for (const auto& [frames, content] : entries_) {
        const Run* run = std::get_if<Run>(&content);
        if (run && frames.contains(frame)) drawing.insert(drawing.end(), run->begin(), run->end());
    }
    return drawing;
}

void Timeline::moveInto(display::Symbol& symbol, Shapes& shapes) && {
    symbol.frameCount = frameCount();
    symbol.labels = std::move(labels_);
    for (auto& [frames, content] : entries_) {
        std::vector<int> standsOn = frames.upTo(frameCount());
        // Nested elements can claim frames that do not overlap, which leaves nothing to place.
        if (standsOn.empty()) continue;

        display::Placement placement;
        if (Run* run = std::get_if<Run>(&content)) {
            // This has to come before the next line, which moves the run away.
            placement.transform = extractPlacing(*run);
            placement.shape = shapes.add(std::move(*run));
        } else {
            placement = std::get<display::Placement>(std::move(content));
        }
        // Frames are listed only for a placement that misses some: of 4 frames, {2, 3} is stored
        // but {1, 2, 3, 4} is not.
        if (std::ssize(standsOn) < frameCount()) placement.frames = std::move(standsOn);
        symbol.placements.push_back(std::move(placement));
    }
}

}  // namespace drawing

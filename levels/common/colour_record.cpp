/*
 * Keeps the colours of clues in the level's list "pusharr", in the order of their first press. A
 * recorder appends its colour and stores its place in a counter, which a readout prints. Swatches
 * and wheels are matched with the list by position.
 */
#include "levels/common/colour_record.h"

#include "levels/common/level.h"
#include "levels/common/parts.h"

namespace levels {
namespace {

std::vector<int>& record(const Cue& cue) {
    return cue.level.list("pusharr");
}

}  // namespace

SequenceRecorder::operator Part() const {
    const auto append = [colour = colour, place = place](const Cue& cue) {
        record(cue).push_back(colour);
        cue.level.counter(place) = ++cue.level.counter("cl1");
    };
    return OpenerDoor{
        .symbol = symbol, .opener = button, .sets = {sets}, .whenOpen = once(recorded, {}, append)};
}

OrderReadout::operator Part() const {
    const auto write = [textField = textField, place = place](const Cue& cue) {
        if (Clip* field = cue.at(textField))
            field->setText(std::to_string(cue.level.counter(place)));
    };
    return {symbol, {{2, write}}};
}

Script showRecordedColours(Paths swatches) {
    return [swatches = std::move(swatches)](const Cue& cue) {
        // A record that is still short moves only the first swatches: two colours pose two of
        // four.
        showFrames(swatches, record(cue))(cue);
    };
}

Condition onRecordedColours(Paths wheels) {
    return [wheels = std::move(wheels)](const Cue& cue) {
        // The sizes are compared first, since onFrames goes by the record's length and would
        // accept an empty record whatever the wheels show.
        return record(cue).size() == wheels.size() && onFrames(wheels, record(cue))(cue);
    };
}

}  // namespace levels

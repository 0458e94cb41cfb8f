/*
 * Serves banners and full-screen adverts from local pictures. Both go through fill, which builds,
 * tries out and remembers a symbol for each unit and size. A full-screen advert is first loaded,
 * becomes ready after a delay in game time, and is used up when shown; a banner is shown at once.
 */
#include "platform/house_adverts.h"

#include <stdexcept>

#include "platform/advert_picture.h"
#include "platform/advert_trial.h"
#include "platform/log.h"

namespace platform {
namespace {

constexpr auto fullScreenName = "advert";

}  // namespace

HouseAdverts::HouseAdverts(display::Stage& stage, drawing::Library& library)
    : scene_(stage, display::emptySymbol()), library_(library) {
    root().gotoAndStop(1);
}

void HouseAdverts::showBanner(const std::string& unit, int width, int height) {
    if (const display::Symbol* picture = fill(unit, width, height)) {
        const double left = (display::stageWidth - width) / 2.0;
        const double top = display::stageHeight - height;
        root().addChild(*picture, "banner").setPosition({left, top});
    }
}

void HouseAdverts::load(Kind kind, const std::string& unit) {
    // One that is loading or waiting to be shown stays as it is, even if `unit` differs.
    if (requested_.contains(kind)) return;
    const display::Symbol* picture = fill(unit, display::stageWidth, display::stageHeight);
    if (!picture) return;
    requested_[kind] = nullptr;
    scene_.after(loadTime, [this, kind, picture] { requested_[kind] = picture; });
}

bool HouseAdverts::isLoaded(Kind kind) const {
    return requested_.contains(kind) && requested_.at(kind) != nullptr;
}

void HouseAdverts::show(Kind kind) {
    if (!isLoaded(kind)) return;
    // Only one full-screen advert shows at a time, whatever its kind.
    closeFullScreen();
    display::Clip& advert = root().addChild(*requested_.at(kind), fullScreenName);
    // Each load serves one showing; without this, load would go on ignoring requests of this kind.
    requested_.erase(kind);
    advert.addChild(scene_.stage().art().symbol("adverts/controls.svg#close"), "closeAdvert")
        .on(display::Pointer::Click, "close", [this](display::Clip&) { closeFullScreen(); });
}

void HouseAdverts::closeFullScreen() {
    if (display::Clip* advert = root().find(fullScreenName)) advert->removeFromParent();
}

const display::Symbol* HouseAdverts::fill(const std::string& unit, int width, int height) {
    if (unit.empty()) return nullptr;
    // Named as if it lay among the assets, so that an SVG picture may draw with the kit.
    const std::string file = "adverts/" + std::to_string(pictures_.size()) + ".svg";
    // The entry starts as null and stays so if anything below throws, so a bad picture is tried
    // and logged once for each size. As each new entry adds one to the size, file names never
    // repeat: adverts/0.svg, then adverts/1.svg.
    const auto [entry, isNew] = pictures_.try_emplace({unit, width, height}, nullptr);
    if (!isNew) return entry->second;
    try {
        display::Art& art = scene_.stage().art();
        art.addFile(file, advertSvg(unit, width, height));
        const display::Symbol& picture = art.symbol(file + '#' + advertId);
        tryAdvert(library_, picture, width, height);
        // Set only after the trial, so that no picture that failed it is ever shown.
        entry->second = &picture;
    } catch (const std::runtime_error& error) {
        logLine("no advert from " + unit + ": " + error.what());
    }
    return entry->second;
}

}  // namespace platform

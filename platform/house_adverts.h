#pragma once

#include <chrono>
#include <map>
#include <string>
#include <tuple>

#include "display/scene.h"
#include "display/stage.h"
#include "drawing/library.h"
#include "shell/device.h"

namespace platform {

/// An advert client without a network: a unit identifier is the path of a local picture. An empty
/// identifier never fills; nor does a picture that cannot be used, which gives a warning. A
/// picture is used only once it has been drawn off screen without an error or a stall.
class HouseAdverts : public shell::AdvertClient {
public:
    /// The game time that a full-screen advert takes to load.
    static constexpr std::chrono::milliseconds loadTime{500};

    /// `library` is the stage's art.
    HouseAdverts(display::Stage& stage, drawing::Library& library);

    /// Holds whatever adverts are showing. Put it on the stage above everything else.
    [[nodiscard]] display::Clip& root() const { return scene_.root(); }

    void showBanner(const std::string& unit, int width, int height) override;
    void load(Kind kind, const std::string& unit) override;
    [[nodiscard]] bool isLoaded(Kind kind) const override;
    void show(Kind kind) override;

    /// Does what the close button does, if a full-screen advert is showing.
    void closeFullScreen();

private:
    /// Null if the unit does not fill.
    const display::Symbol* fill(const std::string& unit, int width, int height);

    display::Scene scene_;
    drawing::Library& library_;
    std::map<std::tuple<std::string, int, int>, const display::Symbol*> pictures_;  // Read once.
    std::map<Kind, const display::Symbol*> requested_;  // Null while it is loading.
};

}  // namespace platform

/*
 * Builds the art and the plan for the level that the tests play, and turns test steps into presses
 * on the stage. prepare() writes SVG files named to suit the variant and a matching plan; start()
 * makes a level of them and begins it. After that tap() is the way in, and select() goes through
 * it.
 */
#include "tests/levels/pantry.h"

namespace levels::test {
namespace {

// Enough to overfill the strip.
constexpr int itemCount = 16;

std::string svg(const std::string& body) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg">)" + body + "</svg>";
}

/// A clip whose origin is its top left corner.
std::string square(const std::string& name, int x, int y, const std::string& attributes = "") {
    return "<g data-name='" + name + "' transform='translate(" + std::to_string(x) + ' ' +
           std::to_string(y) + ")' " + attributes + "><rect width='40' height='40'/></g>";
}

std::string views(const std::string& pickUp) {
    std::string room = square("hit1", 100, 100) + square("drawer", 200, 100, "data-length='4'");
    // Steps of 60 keep the 40 wide squares apart, so a tap meets only one. The row ends at y = 60,
    // above the other clips.
    for (int id = 1; id <= itemCount; ++id)
        room += square(pickUp + std::to_string(id), 60 * id, 20);

    // `hit1` and `drawer` bear the same names as in the room, which lets tests check that a script
    // touches only its own view.
    std::string near = square("hit1", 100, 100) + square(pickUp + "1", 60, 20) +
                       square("drawer", 200, 100, "data-length='4' data-class='part'") +
                       "<g data-name='lock' data-class='widget'>";
    for (int n = 1; n <= 4; ++n) {
        near += square("s" + std::to_string(n), 300 + 60 * n, 100, "data-length='3'");
    }
    // The three tags at the end close `lock`, the near view and `views`.
    return svg("<g id='views'><g data-label='room'>" + room + "</g><g data-label='near'>" + near +
               "</g></g></g>");
}

std::string icons(const std::string& prefix) {
    const std::string drawing =
        "<circle cx='50' cy='50' r='5'/><g data-name='txt'><text>0</text></g>"
        "<g data-name='mark'><circle r='5'/></g>";
    std::string body;
    for (const Path& id : numbered(prefix, itemCount))
        body += "<g id='" + id + "'>" + drawing + "</g>";
    return svg(body);
}

}  // namespace

void Pantry::prepare(Variant variant) {
    // The old level goes before its art is replaced. `defects` is not cleared here, so what an
    // earlier level reported still fails the test in TearDown().
    level.reset();
    shellCalls.clear();
    // The names are read here, before the variant is moved into the plan.
    library_.addFile("pantry/views.svg", views(variant.names.pickUp));
    library_.addFile("pantry/icons.svg", icons(variant.names.icon));
    library_.addFile("pantry/panels.svg", svg("<g id='panel1'>" + square("close1", 0, 0) + "</g>"));
    plan = {
        .number = 1,
        .art = "pantry",
        .variant = std::move(variant),
        .items = items(itemCount),
        .flags = {{"open", 2}},
        .views = {{.label = "room",
                   .kind = View::Kind::Room,
                   .controls = {hotspots("hit", {"near"}), offer(items(itemCount))},
                   .poses = {{"drawer", 4, opened}}},
                  {.label = "near",
                   .parent = "room",
                   .controls = {useTarget("drawer"), useTarget("hit1")},
                   .poses = {{"drawer", 4, opened}}}},
        .parts = {{"part"}, {"widget"}},
    };
}

void Pantry::start() {
    // The cast is needed because LevelHost is a private base: make_unique could not convert to it,
    // but a member can.
    level = std::make_unique<Level>(static_cast<shell::LevelHost&>(*this), plan);
    stage_.root().addChild(level->clip());
    level->begin();
    // Lets the opening steps pass; the tests measure their times from here.
    wait(100ms);
}

void Pantry::tap(const std::string& path) {
    // A point within the 40 wide squares, in the clip's own coordinates. Each parent's transform
    // carries it one level out, up to the stage. The stage decides what is hit, so a hidden or
    // covered clip is not pressed by force.
    display::Point point{15, 15};
    for (const Clip* c = &clip(path); c; c = c->parent()) point = c->transform().apply(point);
    stage_.press(point);
    stage_.release(point);
    // Makes each tap of each test check the strip's consistency as well.
    EXPECT_EQ(level->strip().problem(), std::nullopt);
}

void Pantry::select(Item item) {
    tap(plan.variant.names.strip + '.' + level->strip().icon(item).name());
}

std::vector<int> Pantry::held() {
    std::vector<int> ids;
    for (const Item item : level->strip().held()) ids.push_back(item.id);
    return ids;
}

}  // namespace levels::test

// Desktop input: keys, mouse and touch reaching the stage once each, the
// hand cursor, and focus changes passed to the game.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "driver_fixture.h"
#include "platform/sdl/cursor_shape.h"
#include "platform/sdl/desktop_device.h"
#include "platform/sdl/key_map.h"
#include "platform/sdl/pointer_input.h"
#include "runtime/class_registry.h"
#include "runtime/stage.h"

namespace {

// Feeds hand-made SDL events and key codes to the desktop input code and checks what comes out on
// the game side. Keys go through `meaningOf`, which separates the full-screen shortcuts from keys
// meant for the game. Mouse and finger events go through `PointerInput` and the viewport to the
// stage, whose pointer is read back after each event. The cursor and device tests stand apart: one
// asks which clips call for a hand, the others check which focus changes and keys are passed to a
// listener.
SDL_Keysym keyOf(SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
    SDL_Keysym k{};
    k.sym = sym;
    k.mod = mod;
    return k;
}

TEST(KeyMap, FullScreenKeysAreKeptFromTheGameAndOthersAreNamed) {
    struct Case {
        const char* what;
        SDL_Keysym key;
        bool fullScreen;
        // Compared just for keys that do not toggle full screen; in the other rows it is a filler.
        platform::Key game;
    };
    // Enter toggles full screen only together with Alt, and either Alt key will do. Alt pressed
    // alone has to stay an ordinary key, because it is also how Alt+Tab begins.
    const Case cases[] = {
        {"F11", keyOf(SDLK_F11), true, platform::Key::Other},
        {"Alt+Enter", keyOf(SDLK_RETURN, KMOD_LALT), true, platform::Key::Other},
        {"Alt+keypad Enter", keyOf(SDLK_KP_ENTER, KMOD_RALT), true, platform::Key::Other},
        {"Enter", keyOf(SDLK_RETURN), false, platform::Key::Other},
        {"Escape", keyOf(SDLK_ESCAPE), false, platform::Key::Back},
        {"back", keyOf(SDLK_AC_BACK), false, platform::Key::Back},
        {"menu", keyOf(SDLK_MENU), false, platform::Key::Menu},
        {"context menu", keyOf(SDLK_APPLICATION), false, platform::Key::Menu},
        {"search", keyOf(SDLK_AC_SEARCH), false, platform::Key::Search},
        {"a letter", keyOf(SDLK_a), false, platform::Key::Other},
        {"Alt, as Alt+Tab starts", keyOf(SDLK_LALT, KMOD_LALT), false, platform::Key::Other},
        {"Ctrl", keyOf(SDLK_LCTRL, KMOD_LCTRL), false, platform::Key::Other},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        desktop::KeyMeaning m = desktop::meaningOf(c.key);
        EXPECT_EQ(m.toggleFullScreen, c.fullScreen);
        if (!c.fullScreen) {
            EXPECT_EQ(m.key, c.game);
        }
    }
}

// The window's input on a game of the sample art, in a window twice as wide
// as the stage and as tall: the picture in the middle, a bar of 480 pixels
// on either side. What reached the game shows as the stage's pointer.
class PointerTest : public ::testing::Test {
protected:
    void mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        // `SDL_Event` is a union, so the position must go into the member that belongs to the
        // type: `motion` for moves, `button` for presses and releases.
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = which;
            e.motion.x = x, e.motion.y = y;
        } else {
            e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x, e.button.y = y;
        }
        input.handle(e, window);
        note();
    }

    // SDL gives finger positions as fractions of the window, not pixels: 0.375 across 1920 is
    // pixel 720, which is 240 on the stage once the 480 pixel bar is taken off.
    void finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = device;
        e.tfinger.fingerId = id;
        e.tfinger.x = x, e.tfinger.y = y;
        input.handle(e, window);
        note();
    }

    // Each change of the game's pointer: "down X,Y" or "up X,Y".
    void note() {
        // Reads the stage and not the event, so an event that was dropped leaves no entry.
        // Coordinates are cut to whole numbers to keep the entries easy to compare.
        const rt::Stage& stage = game.stage();
        std::string now = std::string(stage.pointerIsDown() ? "down " : "up ") +
                          std::to_string(static_cast<int>(stage.pointer().x)) + "," +
                          std::to_string(static_cast<int>(stage.pointer().y));
        // An entry is added only when the state differs from the last one. With an empty log the
        // comparison is with the untouched pointer, up at 0,0, so ignored events leave the log
        // empty.
        if (log.empty() ? now != "up 0,0" : log.back() != now) log.push_back(now);
    }

    testing_driver::DriverFixture fixture;
    // Refers into `fixture`, and `input` below is built from it, so these three members must keep
    // their order.
    driver::HeadlessGame& game = fixture.game;
    desktop::PointerInput input{game.session()};
    // The picture is 960 by 640 at full size, so window x less 480 is stage x, and y is unchanged.
    render::Viewport window{1920, 640};
    std::vector<std::string> log;
};

TEST_F(PointerTest, MousePositionsAreMappedThroughTheViewportAndBarsTakeNothing) {
    mouse(SDL_MOUSEBUTTONDOWN, 100, 300);  // on the left bar
    mouse(SDL_MOUSEBUTTONUP, 100, 300);
    mouse(SDL_MOUSEBUTTONDOWN, 1500, 10);  // on the right bar
    mouse(SDL_MOUSEBUTTONUP, 1500, 10);
    EXPECT_TRUE(log.empty());
    mouse(SDL_MOUSEBUTTONDOWN, 960, 160);
    // 1430 - 480 = 950, still inside the picture. The jump from the press position also shows that
    // a release brings its own position with it.
    mouse(SDL_MOUSEBUTTONUP, 1430, 630);
    EXPECT_EQ(log, (std::vector<std::string>{"down 480,160", "up 950,630"}));
}

TEST_F(PointerTest, ADragThatLeavesThePictureGoesOnPastTheStageEdge) {
    mouse(SDL_MOUSEBUTTONDOWN, 500, 100);
    // 300 - 480 = -180: while the button is held the position is passed on unclamped, so a dragged
    // object can follow the pointer past the edge.
    mouse(SDL_MOUSEMOTION, 300, 100);  // over the left bar, still held
    mouse(SDL_MOUSEBUTTONUP, 300, 100);
    // If this were passed on, the log would gain "up -280,50".
    mouse(SDL_MOUSEMOTION, 200, 50);   // not held: nothing follows it onto the bar
    EXPECT_EQ(log, (std::vector<std::string>{"down 20,100", "down -180,100", "up -180,100"}));
}

TEST_F(PointerTest, TouchesArriveOnceAndOnlyTheFirstFingerCounts) {
    finger(SDL_FINGERDOWN, 7, 0.375f, 0.5f);
    mouse(SDL_MOUSEBUTTONDOWN, 720, 320, SDL_TOUCH_MOUSEID);  // SDL's mouse copy of the touch
    // Would show as a press at 672,576 if a second finger were followed while the first is down.
    finger(SDL_FINGERDOWN, 8, 0.6f, 0.9f);                    // a second finger
    finger(SDL_FINGERUP, 8, 0.6f, 0.9f);
    finger(SDL_FINGERUP, 7, 0.5f, 0.5f);
    mouse(SDL_MOUSEBUTTONUP, 960, 320, SDL_TOUCH_MOUSEID);
    // Arrives after the first finger has lifted, so it is the device id that must get it refused,
    // not the one-finger rule.
    finger(SDL_FINGERDOWN, 9, 0.5f, 0.1f, SDL_MOUSE_TOUCHID);  // SDL's touch copy of a click
    EXPECT_EQ(log, (std::vector<std::string>{"down 240,320", "up 480,320"}));
}

TEST(Cursor, HandWhileTheTargetOrAnAncestorIsInButtonMode) {
    rt::ArtLibrary art;
    rt::Symbol leaf;
    leaf.name = "Leaf";
    rt::Symbol branch;
    branch.name = "Branch";
    rt::Placement p;
    p.name = "leaf";
    p.symbol = "Leaf";
    // The placement is copied into `branch` and then reused for the root with a new name and
    // symbol, so this key serves both.
    p.keys.push_back({});
    branch.placements.push_back(p);
    p.name = "branch";
    p.symbol = "Branch";
    rt::Symbol root;
    root.name = "Root";
    root.placements.push_back(p);
    art.add(leaf), art.add(branch), art.add(root);
    rt::ClassRegistry classes;
    rt::Stage stage(art, classes);
    stage.start("Root");
    rt::Clip* branchClip = stage.root().child("branch");
    rt::Clip* leafClip = branchClip->child("leaf");
    // Null stands for a pointer with no clip under it.
    EXPECT_FALSE(desktop::wantsHand(nullptr));
    EXPECT_FALSE(desktop::wantsHand(leafClip));
    branchClip->buttonMode = true;
    EXPECT_TRUE(desktop::wantsHand(leafClip));
    EXPECT_TRUE(desktop::wantsHand(branchClip));
    // Button mode reaches down to descendants, not up: the root holds the branch but keeps the
    // arrow.
    EXPECT_FALSE(desktop::wantsHand(&stage.root()));
}

// Writes focus changes and keys into one list, so their order relative to each other is tested
// too. Keys appear as their enum number, which makes `Back` "key 0".
class EventLog final : public platform::DeviceEvents {
public:
    void activated() override { log.push_back("activated"); }
    void deactivated() override { log.push_back("deactivated"); }
    void keyPressed(platform::Key key) override { log.push_back("key " + std::to_string(static_cast<int>(key))); }
    std::vector<std::string> log;
};

TEST(DesktopDevice, PassesOnlyChangesOfFocusAndEveryKey) {
    desktop::DesktopDevice device;
    EventLog sink;
    device.forwardTo(&sink);
    device.setActive(true);  // already active at start
    device.setActive(false);
    // Repeats the state the device is already in, so nothing is sent. Keys are not filtered this
    // way, and two presses of Back give two entries.
    device.setActive(false);  // minimised after losing focus
    device.setActive(true);
    device.keyPressed(platform::Key::Back);
    device.keyPressed(platform::Key::Back);
    EXPECT_EQ(sink.log, (std::vector<std::string>{"deactivated", "activated", "key 0", "key 0"}));
    EXPECT_FALSE(device.ended());
    device.endProgram();
    EXPECT_TRUE(device.ended());
}

TEST(DesktopDevice, ClosingTheWindowDeactivatesBeforeEnding) {
    desktop::DesktopDevice device;
    EventLog sink;
    device.forwardTo(&sink);
    // Closing must tell the game it lost focus as well as end the program, since `deactivated` is
    // its last chance to react.
    device.closeWindow();
    EXPECT_EQ(sink.log, (std::vector<std::string>{"deactivated"}));
    EXPECT_TRUE(device.ended());

    desktop::DesktopDevice minimised;
    minimised.forwardTo(&sink);
    sink.log.clear();
    minimised.setActive(false);  // already saved when it went to the background
    // The device is inactive by now, so closing adds no second `deactivated`; the single entry
    // comes from the line above.
    minimised.closeWindow();
    EXPECT_EQ(sink.log, (std::vector<std::string>{"deactivated"}));
}

}  // namespace

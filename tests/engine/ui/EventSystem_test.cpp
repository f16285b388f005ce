/*
 * Checks how the event system picks the object under a pointer and which handlers hear about
 * presses, clicks and drags. Tests place elements around the screen centre (540, 960), feed in
 * pointer calls by pointer id and screen position, run a frame and then compare the log that the
 * Recorder handlers share. Buttons are checked through their click event and pressed state. The
 * last test follows the list of canvases, whose order decides which one is hit first.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"

namespace {

using engine::PointerEventData;
using uitest::UiFixture;

// Records the pointer events it gets as "<name>.<event>", with drag deltas.
class Recorder : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
public:
    Recorder(std::vector<std::string>& log, std::string name) : _log(log), _name(std::move(name)) {}
    std::vector<glm::vec2> deltas;
    // Returned by UseDragThreshold: true asks for a minimum distance before a drag begins, false
    // starts it at the first movement.
    bool threshold = true;

    void OnPointerDown(const PointerEventData&) override { _log.push_back(_name + ".down"); }
    void OnPointerUp(const PointerEventData&) override { _log.push_back(_name + ".up"); }
    void OnPointerClick(const PointerEventData&) override { _log.push_back(_name + ".click"); }
    void OnBeginDrag(const PointerEventData&) override { _log.push_back(_name + ".begin"); }
    void OnDrag(const PointerEventData& event) override {
        _log.push_back(_name + ".drag");
        // Kept apart from the log, so that tests can compare the exact distances as well as the
        // order of events.
        deltas.push_back(event.Delta);
    }
    void OnEndDrag(const PointerEventData&) override { _log.push_back(_name + ".end"); }
    bool UseDragThreshold() const override { return threshold; }

private:
    std::vector<std::string>& _log;
    std::string _name;
};

struct EventSystemTest : ::testing::Test {
    // Must stay ahead of the reference below, which is taken from this fixture's engine.
    UiFixture ui;
    engine::EventSystem& events = ui.engine.GetEventSystem();
    std::vector<std::string> log;

    // Adds the recorder to the element's own object, so several handlers write to one log and
    // their relative order can be compared.
    Recorder& Handler(engine::RectTransform& rect, std::string name) {
        return rect.GetGameObject().AddComponent<Recorder>(log, std::move(name));
    }
};

TEST_F(EventSystemTest, TheTopMostTargetWinsAcrossSiblingsAndCanvases) {
    auto& back = ui.Element("Back", glm::vec2(0.5f), glm::vec2(400));
    auto& front = ui.Element("Front", glm::vec2(0.5f), glm::vec2(200));
    ui.Element(front.GetGameObject(), "Label", glm::vec2(0.5f), glm::vec2(200), glm::vec2(0), false)
        .GetGameObject()
        .AddComponent<engine::Text>();  // labels let taps through
    // Back covers x from 340 to 740 and Front from 440 to 640. The centre lies in both and goes to
    // the later sibling; x = 690 lies only in Back.
    EXPECT_EQ(events.Raycast({540, 960}), &front.GetGameObject());
    EXPECT_EQ(events.Raycast({540 + 150, 960}), &back.GetGameObject());
    EXPECT_EQ(events.Raycast({10, 10}), nullptr);

    // With this off, the hit falls through to the element behind.
    front.GetGameObject().GetComponent<engine::Image>()->RaycastTarget = false;
    EXPECT_EQ(events.Raycast({540, 960}), &back.GetGameObject());

    auto& overlayObject = ui.scene.CreateObject("Overlay");
    overlayObject.AddComponent<engine::Canvas>().SortOrder = 5;
    auto& overlay = ui.Element(overlayObject, "Cover", glm::vec2(0.5f), glm::vec2(50));
    // The canvas with the higher sort order is asked first: 10 beats the overlay's 5, and with 0
    // the overlay wins. Front no longer takes hits, so the main canvas answers with Back.
    ui.canvas.SortOrder = 10;
    EXPECT_EQ(events.Raycast({540, 960}), &back.GetGameObject());
    ui.canvas.SortOrder = 0;
    EXPECT_EQ(events.Raycast({540, 960}), &overlay.GetGameObject());
    overlayObject.SetActive(false);
    EXPECT_EQ(events.Raycast({540, 960}), &back.GetGameObject());
}

TEST_F(EventSystemTest, HandlersOfTheNearestAncestorGetTheEvents) {
    auto& button = ui.Element("Button", glm::vec2(0.5f), glm::vec2(300));
    auto& icon = ui.Element(button.GetGameObject(), "Icon", glm::vec2(0.5f), glm::vec2(100));
    Handler(button, "button");
    events.PointerDown(0, {540, 960});  // on the icon, which has no handler
    // Lifted a few pixels from where it went down but still over the icon, so it counts as a
    // click.
    events.PointerUp(0, {545, 962});
    ui.engine.Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"button.down", "button.up", "button.click"}));
    (void)icon;
}

TEST_F(EventSystemTest, ClickOnlyWhenLiftedOverTheObjectItWentDownOn) {
    auto& a = ui.Element("A", glm::vec2(0.5f), glm::vec2(100), glm::vec2(-200, 0));
    auto& b = ui.Element("B", glm::vec2(0.5f), glm::vec2(100), glm::vec2(200, 0));
    Handler(a, "a");
    Handler(b, "b");
    // A covers x from 290 to 390 and B from 690 to 790. The release goes to the object that was
    // pressed, so A gets its "up" and B hears nothing.
    events.PointerDown(0, {340, 960});
    events.PointerUp(0, {740, 960});  // lifted over B
    events.PointerDown(1, {340, 960});
    events.PointerUp(1, {100, 100});  // lifted over nothing
    events.PointerDown(0, {340, 960});
    // The small shift to (342, 958) stays inside A, so only this third press ends in a click.
    events.PointerUp(0, {342, 958});
    ui.engine.Frame();
    EXPECT_EQ(log,
              (std::vector<std::string>{"a.down", "a.up", "a.down", "a.up", "a.down", "a.up", "a.click"}));
}

TEST_F(EventSystemTest, DragDeltasAfterTheThresholdAndNoClickAfterADragOfAnotherObject) {
    auto& list = ui.Element("List", glm::vec2(0.5f), glm::vec2(600));
    auto& item = ui.Element(list.GetGameObject(), "Item", glm::vec2(0.5f), glm::vec2(200));
    // The button on the item is the nearer handler for the press, so the log has no "list.down".
    // The drag goes past it to the list.
    auto& listHandler = Handler(list, "list");
    auto& button = item.GetGameObject().AddComponent<engine::Button>();
    int clicks = 0;
    button.ON_CLICK.Add([&] { ++clicks; });

    events.PointerDown(0, {540, 960});
    ui.engine.Frame();
    EXPECT_TRUE(button.IsPressed());
    events.PointerMove(0, {540, 964});  // under the threshold: no drag yet
    // Now 20 px from the press, which starts the drag. The first delta is measured from the
    // previous position, 980 - 964 = 16, not from the press.
    events.PointerMove(0, {540, 980});
    events.PointerMove(0, {530, 1000});
    events.PointerUp(0, {530, 1000});
    ui.engine.Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"list.begin", "list.drag", "list.drag", "list.end"}));
    EXPECT_EQ(listHandler.deltas, (std::vector<glm::vec2>{{0, 16}, {-10, 20}}));
    // Once the drag belongs to the list, the button is no longer pressed and the release does not
    // click it.
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(clicks, 0);

    // A press without movement clicks as usual: the drag before it leaves nothing behind.
    events.PointerDown(0, {540, 960});
    events.PointerUp(0, {540, 960});
    ui.engine.Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, AHandlerWithoutThresholdDragsAtTheFirstMovementAndPointersStayVisible) {
    auto& area = ui.Element("Area", glm::vec2(0.5f), glm::vec2(1080, 1920));
    auto& stick = Handler(area, "stick");
    stick.threshold = false;
    std::vector<glm::vec2> seen;
    events.POINTER_MOVE.Add([&](const PointerEventData& event) { seen.push_back(event.Position); });

    events.PointerDown(0, {100, 100});
    events.PointerMove(0, {101, 100});
    ui.engine.Frame();
    // An assertion that stops the test, since the next line reads through the pointer. The entry
    // exists while the pointer is down and is gone after its release.
    ASSERT_NE(events.Pointer(0), nullptr);
    EXPECT_EQ(events.Pointer(0)->Position, glm::vec2(101, 100));
    events.PointerUp(0, {101, 100});
    events.PointerMove(3, {5, 5});  // a hovering mouse over nothing is still reported
    ui.engine.Frame();
    EXPECT_EQ(events.Pointer(0), nullptr);
    // Here the dragged object is also the pressed one, so the click is still sent. On release the
    // order is up, click, end.
    EXPECT_EQ(log, (std::vector<std::string>{"stick.down", "stick.begin", "stick.drag", "stick.up",
                                             "stick.click", "stick.end"}));
    EXPECT_EQ(seen, (std::vector<glm::vec2>{{101, 100}, {5, 5}}));
}

TEST_F(EventSystemTest, AHandlerDestroyedWhilePressedGetsNothingMore) {
    auto& target = ui.Element("Target", glm::vec2(0.5f), glm::vec2(200));
    Handler(target, "target");
    events.PointerDown(0, {540, 960});
    ui.engine.Frame();
    ui.engine.Destroy(target.GetGameObject());
    // Destruction takes effect at the end of a frame, so this one must run before the release. The
    // release then finds no handler: neither "up" nor "click" follows.
    ui.engine.Frame();
    events.PointerUp(0, {540, 960});
    ui.engine.Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"target.down"}));
}

TEST_F(EventSystemTest, ButtonClicksOnlyWhileInteractableAndKeysAreKept) {
    auto& rect = ui.Element("Button", glm::vec2(0.5f), glm::vec2(200));
    auto& button = rect.GetGameObject().AddComponent<engine::Button>();
    int clicks = 0;
    button.ON_CLICK.Add([&] { ++clicks; });
    button.Interactable = false;
    events.PointerDown(0, {540, 960});
    events.PointerUp(0, {540, 960});
    ui.engine.Frame();
    EXPECT_EQ(clicks, 0);
    // Click called from code obeys the same switch as a pointer and returns whether it went
    // through.
    EXPECT_FALSE(button.Click());
    button.Interactable = true;
    EXPECT_TRUE(button.Click());
    EXPECT_EQ(clicks, 1);

    // Key state can be read back at once, without a frame in between.
    events.SetKeyDown(engine::Key::W, true);
    EXPECT_TRUE(events.IsKeyDown(engine::Key::W));
    EXPECT_FALSE(events.IsKeyDown(engine::Key::Up));
}

}  // namespace

namespace {

// The canvas list is kept between calls: every change that reorders it or changes who is in it
// must still show in the next answer.
TEST(EventSystemCanvases, FollowSortOrdersEnablingNestingAndTheTree) {
    UiFixture ui;
    engine::EventSystem& events = ui.engine.GetEventSystem();
    engine::GameObject& overlayObject = ui.scene.CreateObject("Overlay");
    auto& overlay = overlayObject.AddComponent<engine::Canvas>();
    overlay.SortOrder = 5;
    // Joins the canvas names in list order, so one string comparison checks both the members and
    // their order. The list runs from the lowest sort order to the highest.
    const auto names = [&] {
        std::string joined;
        for (const engine::Canvas* canvas : events.Canvases())
            joined += (joined.empty() ? "" : ",") + canvas->GetGameObject().Name();
        return joined;
    };
    EXPECT_EQ(names(), "Canvas,Overlay");
    struct Step {
        const char* change;
        std::function<void()> apply;
        const char* expected;
    };
    // Each step starts from the state the one before left. Raising the order to 9 puts Canvas
    // behind Overlay's 5, and this holds for all later steps. A canvas that is disabled, hidden or
    // nested under another drops out, and takes its old place again when that is undone.
    const std::vector<Step> steps{
        {"a sort order rises", [&] { ui.canvas.SortOrder = 9; }, "Overlay,Canvas"},
        {"a canvas is disabled", [&] { ui.canvas.SetEnabled(false); }, "Overlay"},
        {"it is enabled again", [&] { ui.canvas.SetEnabled(true); }, "Overlay,Canvas"},
        {"its object is hidden", [&] { ui.canvasObject.SetActive(false); }, "Overlay"},
        {"and shown", [&] { ui.canvasObject.SetActive(true); }, "Overlay,Canvas"},
        {"a canvas moves under another", [&] { overlayObject.SetParent(&ui.canvasObject, false); }, "Canvas"},
        {"and out again", [&] { overlayObject.SetParent(nullptr, false); }, "Overlay,Canvas"},
    };
    for (const Step& step : steps) {
        step.apply();
        EXPECT_EQ(names(), step.expected) << step.change;
    }
}

}  // namespace

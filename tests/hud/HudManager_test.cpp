/*
 * Opens, replaces and closes panels through a HudManager and checks the state left in the views,
 * the mediators and the manager. Each fixture test works on a boot object with inactive views,
 * which the game view lists in _huds for the manager to find. The recording mediators write every
 * Show and Hide into one Journal shared through the context, so a single list of lines proves the
 * order of steps across several panels. ShowSingle keeps at most one panel open, while
 * ShowAdditional stacks panels that are later closed by mediator type. The last test drives a
 * mediator by hand, with no manager or context.
 */
#include "hud/HudManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/Context.h"
#include "core/Injector.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "support/GameTestBed.h"
#include "world/GameView.h"

namespace {

// Both hooks are empty, so whatever a test sees change on a view comes from the manager or the
// mediator, not from the view itself.
class TestHud : public ui::BaseHud {
protected:
    void OnHudEnabled() override {}
    void OnHudDisabled() override {}
};
class SettingsView : public TestHud {};
class ShopView : public TestHud {};
class PanelView : public TestHud {};
// Derives from PanelView, so it would pass a cast to PanelView although its exact type differs.
// The view lookup test depends on that difference.
class WiderPanelView : public PanelView {};

// What the mediators did, in order, across all of them.
struct Journal {
    std::vector<std::string> lines;
};

// A service the mediators ask to be injected with.
struct Clicks {
    int count = 0;
};

template <class TView>
class RecordingMediator : public ui::Mediator<TView> {
public:
    explicit RecordingMediator(std::string name = "") : _name(std::move(name)) {}

    // Null until injection. Show and Hide use it without a check, so a mediator must be injected
    // before either of them runs.
    std::shared_ptr<Journal> _journal;
    std::shared_ptr<Clicks> _clicks;
    int listeners = 0;  // what Show added and Hide must remove

    // Names the fields to be filled from the context. The concrete mediators below inherit this,
    // so none of them declares fields of its own.
    void DeclareInjectedFields(core::InjectedFields& fields) override {
        fields.Protected(&RecordingMediator::_journal);
        fields.Protected(&RecordingMediator::_clicks);
    }

protected:
    void Show() override {
        ++listeners;
        _journal->lines.push_back("show " + _name);
    }
    void Hide() override {
        // Hide can run twice for one Show, when a panel closes itself and is then replaced. The
        // guard makes the count go 1, 0, 0 instead of dropping to -1.
        if (listeners > 0) --listeners;
        _journal->lines.push_back("hide " + _name);
    }

private:
    std::string _name;
};

class SettingsMediator : public RecordingMediator<SettingsView> {
    using RecordingMediator::RecordingMediator;
};
class ShopMediator : public RecordingMediator<ShopView> {
    using RecordingMediator::RecordingMediator;
};
class PanelMediator : public RecordingMediator<PanelView> {
    using RecordingMediator::RecordingMediator;
};
// Keeps PanelView as its view type and is also a PanelMediator, so hiding by PanelMediator has to
// catch it as well.
class SpecialPanelMediator : public PanelMediator {
    using PanelMediator::PanelMediator;
};
class WiderPanelMediator : public RecordingMediator<WiderPanelView> {
    using RecordingMediator::RecordingMediator;
};

// A boot object with one inactive view per panel type, the game view listing them, and a root
// context holding the HudManager as start-up builds it.
class HudManagerTest : public testing::Test, protected testsupport::GameTestBed {
protected:
    // The scene must be declared before _boot, because members are initialised in declaration
    // order and _boot is created from _scene. The game view, manager and journal already exist
    // when the body runs, thanks to their default initialisers.
    HudManagerTest() : _scene(_engine.CreateScene("Boot", 0)), _boot(_scene.CreateObject("Boot")) {
        _settings = AddView<SettingsView>("Settings");
        _shop = AddView<ShopView>("Shop");
        _panel = AddView<PanelView>("Panel");
        _gameView->_huds = {_settings, _shop, _panel};

        // The fixture keeps its own pointer to the installed journal, so the tests read the very
        // lines the mediators write. The Clicks object is reachable only through the context.
        _context->Install(_hudManager, _gameView, _journal, std::make_shared<Clicks>());
        // Registers the same game view a second time under its interface, so a request for
        // IHudViews leads to the list filled above.
        _context->InstallByType<ui::IHudViews>(_gameView);
        _context->ApplyInstall();
    }
    // The destructor body runs before the members are released, so the context is disposed while
    // the manager, game view and journal are still alive.
    ~HudManagerTest() override { _context->Dispose(); }

    template <class T>
    T* AddView(const std::string& name) {
        engine::GameObject& object = _boot.CreateChild(name);
        T& view = object.AddComponent<T>();
        // Views start inactive, so an active view in a test means that a panel was shown on it.
        // The returned pointer is not owning; the component belongs to its object.
        object.SetActive(false);
        return &view;
    }

    engine::Scene& _scene;
    engine::GameObject& _boot;
    std::shared_ptr<game::GameView> _gameView = std::make_shared<game::GameView>();
    std::shared_ptr<ui::HudManager> _hudManager = std::make_shared<ui::HudManager>();
    std::shared_ptr<Journal> _journal = std::make_shared<Journal>();
    SettingsView* _settings = nullptr;
    ShopView* _shop = nullptr;
    PanelView* _panel = nullptr;
};

// Show writes to the injected journal, so reaching a listener count of 1 also proves that
// injection came before Show.
TEST_F(HudManagerTest, ShowSingleInjectsAttachesAndActivatesTheViewBeforeShow) {
    auto settings = _hudManager->ShowSingle<SettingsMediator>("settings");
    EXPECT_EQ(settings->View(), _settings);
    EXPECT_NE(settings->_clicks, nullptr);
    EXPECT_TRUE(_settings->IsActive());
    EXPECT_EQ(settings->listeners, 1);
    EXPECT_EQ(_hudManager->OpenedHud(), settings);
}

TEST_F(HudManagerTest, OpeningAnotherSinglePanelHidesAndDetachesTheOpenOneFirst) {
    auto settings = _hudManager->ShowSingle<SettingsMediator>("settings");
    auto shop = _hudManager->ShowSingle<ShopMediator>("shop");

    // The old panel's hide must come between the two shows, so two single panels are never shown
    // together.
    EXPECT_EQ(_journal->lines, (std::vector<std::string>{"show settings", "hide settings", "show shop"}));
    EXPECT_FALSE(_settings->IsActive());
    EXPECT_TRUE(_shop->IsActive());
    EXPECT_EQ(settings->View(), nullptr);
    EXPECT_EQ(settings->listeners, 0);
    EXPECT_EQ(_hudManager->OpenedHud(), shop);
}

TEST_F(HudManagerTest, ASinglePanelThatClosedItselfIsHiddenAgainWithoutErrorWhenReplaced) {
    auto settings = _hudManager->ShowSingle<SettingsMediator>("settings");
    settings->InternalHide();  // its close button
    EXPECT_FALSE(_settings->IsActive());
    // InternalHide acts on the mediator alone. The manager is not told, so it still reports the
    // closed panel as the open one.
    EXPECT_EQ(_hudManager->OpenedHud(), settings);

    EXPECT_NO_THROW(_hudManager->ShowSingle<ShopMediator>("shop"));
    // The first hide is the panel closing itself, the second is the manager replacing it. Hide
    // therefore has to tolerate being called when already hidden.
    EXPECT_EQ(_journal->lines,
              (std::vector<std::string>{"show settings", "hide settings", "hide settings", "show shop"}));
    EXPECT_FALSE(_settings->IsActive());
    EXPECT_EQ(settings->View(), nullptr);
    EXPECT_EQ(settings->listeners, 0);
}

TEST_F(HudManagerTest, HideSingleWithNothingOpenDoesNothing) {
    EXPECT_NO_THROW(_hudManager->HideSingle());
    _hudManager->ShowSingle<SettingsMediator>("settings");
    _hudManager->HideSingle();
    // The second call finds nothing open and must add no further journal line.
    _hudManager->HideSingle();
    EXPECT_EQ(_hudManager->OpenedHud(), nullptr);
    EXPECT_EQ(_journal->lines, (std::vector<std::string>{"show settings", "hide settings"}));
}

TEST_F(HudManagerTest, TwoAdditionalOfOneTypeShareTheViewAndOneHideRemovesBothLastFirst) {
    auto first = _hudManager->ShowAdditional<PanelMediator>("first");
    auto second = _hudManager->ShowAdditional<PanelMediator>("second");
    auto shop = _hudManager->ShowAdditional<ShopMediator>("shop");
    EXPECT_EQ(first->View(), _panel);
    EXPECT_EQ(second->View(), _panel);
    ASSERT_EQ(_hudManager->AdditionalHuds().size(), 3u);

    // Both PanelMediator entries go in one call, newest first, while the shop entry between the
    // shows and hides stays listed and active.
    _hudManager->HideAdditional<PanelMediator>();

    EXPECT_EQ(_journal->lines, (std::vector<std::string>{"show first", "show second", "show shop",
                                                         "hide second", "hide first"}));
    EXPECT_FALSE(_panel->IsActive());
    EXPECT_TRUE(_shop->IsActive());
    EXPECT_EQ(first->View(), nullptr);
    EXPECT_EQ(second->View(), nullptr);
    EXPECT_EQ(_hudManager->AdditionalHuds(), (std::vector<std::shared_ptr<ui::Mediator<>>>{shop}));
}

TEST_F(HudManagerTest, HideAdditionalMatchesSubclassesAndIgnoresAbsentTypes) {
    auto plain = _hudManager->ShowAdditional<PanelMediator>("plain");
    auto special = _hudManager->ShowAdditional<SpecialPanelMediator>("special");

    // No shop panel is listed, so this call must change nothing; the journal check below would
    // reveal a stray hide.
    _hudManager->HideAdditional<ShopMediator>();
    _hudManager->HideAdditional<SpecialPanelMediator>();
    EXPECT_EQ(_hudManager->AdditionalHuds(), (std::vector<std::shared_ptr<ui::Mediator<>>>{plain}));
    EXPECT_EQ(_journal->lines, (std::vector<std::string>{"show plain", "show special", "hide special"}));

    // After the special panel has gone, the plain one is still listed and is removed by its own
    // type.
    _hudManager->HideAdditional<PanelMediator>();
    EXPECT_TRUE(_hudManager->AdditionalHuds().empty());
}

TEST_F(HudManagerTest, AnAdditionalPanelThatClosedItselfStaysListedUntilHiddenByType) {
    auto panel = _hudManager->ShowAdditional<PanelMediator>("panel");
    panel->InternalHide();
    EXPECT_FALSE(_panel->IsActive());
    // As with a single panel, closing itself hides the view but leaves the entry in the list until
    // the manager is asked to remove it.
    EXPECT_EQ(_hudManager->AdditionalHuds().size(), 1u);

    EXPECT_NO_THROW(_hudManager->HideAdditional<PanelMediator>());
    EXPECT_TRUE(_hudManager->AdditionalHuds().empty());
    EXPECT_EQ(panel->listeners, 0);
}

TEST_F(HudManagerTest, TheViewIsTheFirstHudOfExactlyTheViewType) {
    // A subclass of the panel's view listed first does not match; a second exact match is never used.
    auto* wider = AddView<WiderPanelView>("Wider");
    auto* secondPanel = AddView<PanelView>("Panel2");
    // The order matters: the wider view comes first, so a match by cast would wrongly give it to
    // PanelMediator.
    _gameView->_huds = {wider, _panel, secondPanel};

    EXPECT_EQ(_hudManager->ShowAdditional<PanelMediator>()->View(), _panel);
    EXPECT_EQ(_hudManager->ShowAdditional<WiderPanelMediator>()->View(), wider);
    EXPECT_FALSE(secondPanel->IsActive());
}

// Only the settings view is listed, so the lookup for a shop view fails. The empty journal shows
// that the error comes before Show, and the empty manager state that nothing was registered.
TEST_F(HudManagerTest, APanelWithoutAViewIsAnErrorThatLeavesNothingOpen) {
    _gameView->_huds = {_settings};
    EXPECT_THROW(_hudManager->ShowSingle<ShopMediator>(), std::out_of_range);
    EXPECT_THROW(_hudManager->ShowAdditional<ShopMediator>(), std::out_of_range);
    EXPECT_EQ(_hudManager->OpenedHud(), nullptr);
    EXPECT_TRUE(_hudManager->AdditionalHuds().empty());
    EXPECT_TRUE(_journal->lines.empty());
}

TEST_F(HudManagerTest, DisposeHidesEveryPanelStillRegistered) {
    _hudManager->ShowSingle<SettingsMediator>("settings");
    _hudManager->ShowAdditional<PanelMediator>("panel");
    _hudManager->ShowAdditional<ShopMediator>("shop");

    _hudManager->Dispose();

    EXPECT_FALSE(_settings->IsActive());
    EXPECT_FALSE(_panel->IsActive());
    EXPECT_FALSE(_shop->IsActive());
    EXPECT_EQ(_hudManager->OpenedHud(), nullptr);
    EXPECT_TRUE(_hudManager->AdditionalHuds().empty());
    // The single panel goes first, then the additional ones from last to first: shop was opened
    // after panel, so it is hidden before it.
    EXPECT_EQ(_journal->lines, (std::vector<std::string>{"show settings", "show panel", "show shop",
                                                         "hide settings", "hide shop", "hide panel"}));
}

TEST(MediatorTest, AViewOfAnotherTypeIsABadCastAndShowingWithoutAViewALogicError) {
    engine::Engine engine;
    engine::GameObject& object = engine.CreateScene("Boot", 0).CreateObject("Shop");
    ShopView& shop = object.AddComponent<ShopView>();

    PanelMediator mediator;
    EXPECT_THROW(mediator.Mediate(shop), std::bad_cast);
    EXPECT_EQ(mediator.View(), nullptr);
    // The failed Mediate left no view attached. The error must also come before Show, since this
    // mediator was never injected and its journal is null.
    EXPECT_THROW(mediator.InternalShow(), std::logic_error);
    EXPECT_EQ(mediator.ViewType(), typeid(PanelView));
}

}  // namespace

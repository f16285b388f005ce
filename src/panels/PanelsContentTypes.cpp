/*
 * Binds the panel views to the field names used in content, so that a loaded scene or template can
 * fill their members. Each registration pairs a view's type name with a lambda that works on one
 * view and one field reader, and the names there must agree with the content. Widgets go through
 * RequireRef when the panel cannot do without them and through a plain Ref when it can, so code
 * that uses the latter must allow for null. RegisterPanelsContentTypes is the entry point; it also
 * calls the two grouped helpers, which fill the same registry.
 */
#include "panels/PanelsContentTypes.h"

#include "config/DailyRewardConfig.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "hud/ScrollView.h"
#include "panels/AttributeSlotView.h"
#include "panels/CelebrationHudView.h"
#include "panels/DailyRewardDayView.h"
#include "panels/DailyRewardHudView.h"
#include "panels/DeveloperHudView.h"
#include "panels/GamePlayHudView.h"
#include "panels/HotelSlotView.h"
#include "panels/HotelsHudView.h"
#include "panels/LevelUpHudView.h"
#include "panels/PlayerSlotView.h"
#include "panels/PlayersHudView.h"
#include "panels/PurchaseHudView.h"
#include "panels/RenovationHudView.h"
#include "panels/RoomSlotView.h"
#include "panels/RoomUpgradeHudView.h"
#include "panels/SettingsHudView.h"
#include "panels/ShopHudView.h"
#include "panels/ShopProductView.h"
#include "panels/SplashScreenHudView.h"
#include "panels/WelcomeBackHudView.h"

namespace ui {
namespace {

// A widget the panel cannot work without: missing, the file does not load.
template <class T>
void RequireRef(engine::FieldReader& reader, std::string_view name, T*& target) {
    // Has tells an absent field from one that is there but refers to nothing, so each case gets
    // its own message. T is deduced from the member passed in, so changing a view's pointer type
    // changes what the reader is asked to resolve without an edit here.
    if (!reader.Has(name)) reader.Fail(name, "required field is missing");
    reader.Ref(name, target);
    // Presence alone is not enough, because the pointer can still be null after Ref. With
    // "_closeButton" in the content but resolving to nothing, the first check passes and this one
    // reports it.
    if (target == nullptr) reader.Fail(name, "must refer to an object");
}

}  // namespace

namespace {

// The characters panel with its slot templates, the settings and the developer panels.
void RegisterCharacterAndSettingsPanels(engine::ComponentRegistry& components) {
    // Six of the seven widgets are required. The attributes list of the panel itself is the
    // exception, although each player slot below must have its own.
    components.Register<PlayersHudView>("PlayersHudView",
                                        [](PlayersHudView& view, engine::FieldReader& reader) {
                                            RequireRef(reader, "_closeButton", view._closeButton);
                                            RequireRef(reader, "_rawImage", view._rawImage);
                                            RequireRef(reader, "_playersScroll", view._playersScroll);
                                            reader.Ref("_attributesScroll", view._attributesScroll);
                                            RequireRef(reader, "_selectButton", view._selectButton);
                                            RequireRef(reader, "_messageHolder", view._messageHolder);
                                            RequireRef(reader, "_messageText", view._messageText);
                                        });
    // The icon alone may be missing from a slot; code that sets a player's picture has to test it
    // first, while the label, the selected mark, the button and the attributes list can be counted
    // on after loading.
    components.Register<PlayerSlotView>("PlayerSlotView",
                                        [](PlayerSlotView& view, engine::FieldReader& reader) {
                                            RequireRef(reader, "_labelText", view._labelText);
                                            RequireRef(reader, "_selectedText", view._selectedText);
                                            reader.Ref("_icon", view._icon);
                                            RequireRef(reader, "_button", view._button);
                                            RequireRef(reader, "_attributesScroll", view._attributesScroll);
                                        });
    // As in the player slot, the icon is optional and the texts are not: an attribute still reads
    // as a label and a value without its picture.
    components.Register<AttributeSlotView>("AttributeSlotView",
                                           [](AttributeSlotView& view, engine::FieldReader& reader) {
                                               reader.Ref("_icon", view._icon);
                                               RequireRef(reader, "_labelText", view._labelText);
                                               RequireRef(reader, "_valueText", view._valueText);
                                           });
    // The close, developer and restore purchases buttons and the three toggles for joystick, sound
    // and music are required, as is vibration. The language, graphics and backup controls may be
    // left out by a scene.
    components.Register<SettingsHudView>(
        "SettingsHudView", [](SettingsHudView& view, engine::FieldReader& reader) {
            RequireRef(reader, "_closeButton", view._closeButton);
            RequireRef(reader, "_developerButton", view._developerButton);
            RequireRef(reader, "_restorePurchasesButton", view._restorePurchasesButton);
            RequireRef(reader, "_joystickVisibilityToggle", view._joystickVisibilityToggle);
            RequireRef(reader, "_soundToggle", view._soundToggle);
            RequireRef(reader, "_musicToggle", view._musicToggle);
            // The button and its text are bound independently, here and for graphics below, so one
            // can be set while the other is null; test each pointer by itself rather than taking
            // one as proof of the other.
            reader.Ref("_languageButton", view._languageButton);
            reader.Ref("_languageText", view._languageText);
            RequireRef(reader, "_vibrationToggle", view._vibrationToggle);
            reader.Ref("_graphicsButton", view._graphicsButton);
            reader.Ref("_graphicsText", view._graphicsText);
            reader.Ref("_backUpButton", view._backUpButton);
            reader.Ref("_restoreBackupButton", view._restoreBackupButton);
        });
    // Each slider is required together with the text that shows its value, while the minimum and
    // maximum labels at its ends are optional.
    components.Register<DeveloperHudView>(
        "DeveloperHudView", [](DeveloperHudView& view, engine::FieldReader& reader) {
            RequireRef(reader, "_closeButton", view._closeButton);
            RequireRef(reader, "_addCashButton", view._addCashButton);
            RequireRef(reader, "_loadGameplayButton", view._loadGameplayButton);
            RequireRef(reader, "_resetButton", view._resetButton);
            // The only button of this panel that may be absent, so subscribing to its click needs
            // a null test that the other four do not.
            reader.Ref("_rewAdsButton", view._rewAdsButton);
            RequireRef(reader, "_progressText", view._progressText);
            reader.Ref("_progressMinText", view._progressMinText);
            reader.Ref("_progressMaxText", view._progressMaxText);
            RequireRef(reader, "_progressSlider", view._progressSlider);
            RequireRef(reader, "_lvlText", view._lvlText);
            reader.Ref("_lvlMinText", view._lvlMinText);
            reader.Ref("_lvlMaxText", view._lvlMaxText);
            RequireRef(reader, "_lvlSlider", view._lvlSlider);
        });
}

// The panels a returning player sees: the welcome back and the daily reward calendar.
void RegisterComebackPanels(engine::ComponentRegistry& components) {
    // Both buttons are required, even the doubling one: a scene that does not want to offer it
    // still has to contain it. The hint and the caption of the collect button may be left out.
    components.Register<WelcomeBackHudView>("WelcomeBackHudView",
                                            [](WelcomeBackHudView& view, engine::FieldReader& reader) {
                                                RequireRef(reader, "_awayText", view._awayText);
                                                RequireRef(reader, "_amountText", view._amountText);
                                                reader.Ref("_hintText", view._hintText);
                                                RequireRef(reader, "_collectButton", view._collectButton);
                                                reader.Ref("_collectText", view._collectText);
                                                RequireRef(reader, "_doubleButton", view._doubleButton);
                                            });
    // One entry of the calendar, registered as a type of its own because the daily reward panel
    // below refers to its days as a list of these views. The background and the claimed mark are
    // optional, so a day has to be readable from its two texts.
    components.Register<DailyRewardDayView>("DailyRewardDayView",
                                            [](DailyRewardDayView& view, engine::FieldReader& reader) {
                                                RequireRef(reader, "_dayText", view._dayText);
                                                RequireRef(reader, "_rewardText", view._rewardText);
                                                reader.Ref("_background", view._background);
                                                reader.Ref("_claimedMark", view._claimedMark);
                                            });
    components.Register<DailyRewardHudView>(
        "DailyRewardHudView", [](DailyRewardHudView& view, engine::FieldReader& reader) {
            RequireRef(reader, "_closeButton", view._closeButton);
            RequireRef(reader, "_claimButton", view._claimButton);
            reader.Ref("_claimText", view._claimText);
            reader.Ref("_infoText", view._infoText);
            reader.Refs("_days", view._days);
            // The list length is tied to the configuration's constant, so a calendar with one day
            // too few or too many is reported at loading instead of going out of step with the
            // rewards. Changing the constant therefore means changing the content's list as well.
            // The check has to follow Refs, which fills the list.
            if (view._days.size() != config::kDailyRewardDays)
                reader.Fail("_days", "must list " + std::to_string(config::kDailyRewardDays) + " days");
        });
}

}  // namespace

// Content that names one of these views needs its type registered, so this has to run before such
// content is loaded. A new panel view needs an entry here or in one of the helpers called below.
void RegisterPanelsContentTypes(engine::ComponentRegistry& components) {
    components.Register<GamePlayHudView>(
        "GamePlayHudView", [](GamePlayHudView& view, engine::FieldReader& reader) {
            RequireRef(reader, "_cashText", view._cashText);
            RequireRef(reader, "_lvlText", view._lvlText);
            // The stars text is optional, unlike the cash, level and progress texts around it, so
            // a scene without it still loads.
            reader.Ref("_starsText", view._starsText);
            RequireRef(reader, "_progressText", view._progressText);
            RequireRef(reader, "_progressFillImage", view._progressFillImage);
            RequireRef(reader, "_hotelsButton", view._hotelsButton);
            RequireRef(reader, "_playersButton", view._playersButton);
            RequireRef(reader, "_settingsButton", view._settingsButton);
            RequireRef(reader, "_shopButton", view._shopButton);
            // The bonus and daily reward widgets from here down may each be missing on their own.
            // Having the bonus button says nothing about its image or texts, and the daily badge
            // can be absent while its button is there.
            reader.Ref("_bonusButton", view._bonusButton);
            reader.Ref("_bonusImage", view._bonusImage);
            reader.Ref("_bonusText", view._bonusText);
            reader.Ref("_bonusStatusText", view._bonusStatusText);
            reader.Ref("_dailyButton", view._dailyButton);
            reader.Ref("_dailyBadge", view._dailyBadge);
        });
    // Neither widget is optional, so the mediator side can use both pointers without a null test
    // once the content has loaded.
    components.Register<PurchaseHudView>("PurchaseHudView",
                                         [](PurchaseHudView& view, engine::FieldReader& reader) {
                                             RequireRef(reader, "_backgroundImage", view._backgroundImage);
                                             RequireRef(reader, "_infoText", view._infoText);
                                         });
    // All four widgets are required, the version and device texts included: dropping either label
    // from the scene makes the view fail to load, not just hide the text.
    components.Register<SplashScreenHudView>("SplashScreenHudView",
                                             [](SplashScreenHudView& view, engine::FieldReader& reader) {
                                                 RequireRef(reader, "_icon", view._icon);
                                                 RequireRef(reader, "_fillBarImage", view._fillBarImage);
                                                 RequireRef(reader, "_appVersionText", view._appVersionText);
                                                 RequireRef(reader, "_deviceIDText", view._deviceIDText);
                                             });
    components.Register<RoomSlotView>("RoomSlotView", [](RoomSlotView& view, engine::FieldReader& reader) {
        RequireRef(reader, "_button", view._button);
        RequireRef(reader, "_icon", view._icon);
        // The index is a plain value with no null to test, so it goes through Read and not
        // RequireRef. No check here demands it or limits its range.
        reader.Read("_index", view._index);
    });
    components.Register<RoomUpgradeHudView>("RoomUpgradeHudView",
                                            [](RoomUpgradeHudView& view, engine::FieldReader& reader) {
                                                reader.Require("_roomSlotTemplate", view._roomSlotTemplate);
                                                // A path can be present and still be empty, and an
                                                // empty one names nothing to build the room slots
                                                // from, so it is refused here and not when the panel
                                                // first opens.
                                                if (view._roomSlotTemplate.empty())
                                                    reader.Fail("_roomSlotTemplate", "must name a template");
                                                RequireRef(reader, "_lvlText", view._lvlText);
                                                RequireRef(reader, "_container", view._container);
                                            });
    // The lock, renovation and stars widgets are optional, so a slot template may do without them.
    // Code that shows why a hotel is locked has to test the holder and the text separately.
    components.Register<HotelSlotView>("HotelSlotView", [](HotelSlotView& view, engine::FieldReader& reader) {
        RequireRef(reader, "_icon", view._icon);
        RequireRef(reader, "_labelText", view._labelText);
        RequireRef(reader, "_button", view._button);
        RequireRef(reader, "_youAreHereHolder", view._youAreHereHolder);
        reader.Ref("_lockedHolder", view._lockedHolder);
        reader.Ref("_lockedText", view._lockedText);
        reader.Ref("_renovateButton", view._renovateButton);
        reader.Ref("_starsText", view._starsText);
    });
    components.Register<HotelsHudView>("HotelsHudView", [](HotelsHudView& view, engine::FieldReader& reader) {
        reader.Require("_hotelSlotTemplate", view._hotelSlotTemplate);
        // The same rule as for the room slots: the path must be there and must not be empty, since
        // the hotel slots are made from this template under the container.
        if (view._hotelSlotTemplate.empty()) reader.Fail("_hotelSlotTemplate", "must name a template");
        RequireRef(reader, "_closeButton", view._closeButton);
        RequireRef(reader, "_container", view._container);
    });
    // The close button is required because its click is what pays the reward. The card and the
    // confetti are decoration: Animate skips whichever is null, and ConfettiShown then returns 0.
    components.Register<LevelUpHudView>("LevelUpHudView",
                                        [](LevelUpHudView& view, engine::FieldReader& reader) {
                                            RequireRef(reader, "_closeButton", view._closeButton);
                                            RequireRef(reader, "_lvlText", view._lvlText);
                                            RequireRef(reader, "_rewardText", view._rewardText);
                                            reader.Ref("_card", view._card);
                                            reader.Ref("_confetti", view._confetti);
                                        });
    // The four result texts must exist, while the title and the confetti may be left out.
    components.Register<CelebrationHudView>("CelebrationHudView",
                                            [](CelebrationHudView& view, engine::FieldReader& reader) {
                                                RequireRef(reader, "_closeButton", view._closeButton);
                                                reader.Ref("_titleText", view._titleText);
                                                RequireRef(reader, "_hotelsText", view._hotelsText);
                                                RequireRef(reader, "_guestsText", view._guestsText);
                                                RequireRef(reader, "_cashText", view._cashText);
                                                RequireRef(reader, "_timeText", view._timeText);
                                                reader.Ref("_confetti", view._confetti);
                                            });
    // The texts for what is kept and what is reset are required, so the player cannot be asked to
    // confirm without the labels that tell the cost. The stars and gain texts are optional.
    components.Register<RenovationHudView>("RenovationHudView",
                                           [](RenovationHudView& view, engine::FieldReader& reader) {
                                               RequireRef(reader, "_confirmButton", view._confirmButton);
                                               RequireRef(reader, "_cancelButton", view._cancelButton);
                                               RequireRef(reader, "_titleText", view._titleText);
                                               reader.Ref("_starsText", view._starsText);
                                               reader.Ref("_gainText", view._gainText);
                                               RequireRef(reader, "_keptText", view._keptText);
                                               RequireRef(reader, "_resetText", view._resetText);
                                           });
    // The helpers are local to this source, so these two calls are the only way their views get
    // registered; removing one drops its whole group.
    RegisterCharacterAndSettingsPanels(components);
    RegisterComebackPanels(components);
    components.Register<ShopProductView>("ShopProductView",
                                         [](ShopProductView& view, engine::FieldReader& reader) {
                                             // The product is an asset and not a scene object, so
                                             // RequireRef does not fit. The same two steps are
                                             // written out by hand: first that the field is there,
                                             // then, after loading, that it gave a product.
                                             if (!reader.Has("_config"))
                                                 reader.Fail("_config", "required field is missing");
                                             reader.Asset("_config", view._config);
                                             if (!view._config)
                                                 reader.Fail("_config", "must name a shop product");
                                             RequireRef(reader, "_button", view._button);
                                             RequireRef(reader, "_titleText", view._titleText);
                                             // The amount text and the three images are optional;
                                             // the button, title and price are not, so a product
                                             // can always be named, priced and pressed.
                                             reader.Ref("_amountText", view._amountText);
                                             RequireRef(reader, "_priceText", view._priceText);
                                             reader.Ref("_imageRim", view._imageRim);
                                             reader.Ref("_imageBG", view._imageBG);
                                             reader.Ref("_imageFade", view._imageFade);
                                             // The two inactive colours are plain values, read
                                             // without a presence check.
                                             reader.Read("_inactiveColor", view._inactiveColor);
                                             reader.Read("_inactiveColorRim", view._inactiveColorRim);
                                         });
    components.Register<ShopHudView>("ShopHudView", [](ShopHudView& view, engine::FieldReader& reader) {
        RequireRef(reader, "_closeBtn", view._closeBtn);
        // Neither list has a required length, unlike the calendar's days, so code that walks them
        // must cope with an empty one.
        reader.Refs("_productsIAP", view._productsIAP);
        reader.Refs("_productForAds", view._productForAds);
    });
}

}  // namespace ui

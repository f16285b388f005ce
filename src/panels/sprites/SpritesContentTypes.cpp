/*
 * Ties the names of three view components to their classes, each with a function that fills the
 * new component's pointers from the content's named references.
 */
#include "panels/sprites/SpritesContentTypes.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hud/ComponentPoolFactory.h"
#include "panels/sprites/UINotificationModuleView.h"
#include "panels/sprites/UINotificationView.h"
#include "panels/sprites/UISpritesModuleView.h"

namespace ui {

void RegisterSpritesContentTypes(engine::ComponentRegistry& components) {
    // The quoted names are what content is matched by, so renaming a C++ class or field must leave
    // them as they are.
    components.Register<UISpritesModuleView>("UISpritesModuleView",
                                             [](UISpritesModuleView& view, engine::FieldReader& reader) {
                                                 reader.Ref("_progressSprite", view._progressSprite);
                                                 reader.Ref("_progressSpritePool", view._progressSpritePool);
                                             });
    components.Register<UINotificationModuleView>(
        "UINotificationModuleView", [](UINotificationModuleView& view, engine::FieldReader& reader) {
            // While this pool is null the notification module shows no notices, though it still
            // logs storage messages.
            reader.Ref("UINotification", view.UINotification);
        });
    components.Register<UINotificationView>("UINotificationView",
                                            [](UINotificationView& view, engine::FieldReader& reader) {
                                                // The notice copes with each of these being null:
                                                // missing labels are skipped, and without a
                                                // rectangle its own transform is moved.
                                                reader.Ref("_text", view._text);
                                                reader.Ref("_lvlText", view._lvlText);
                                                reader.Ref("_rectTransform", view._rectTransform);
                                            });
}

}  // namespace ui

/*
 * Checks how a view bound to a model swaps, redraws and lets go of it, through a journal that the
 * view writes in its two hooks. SetModel calls the apply hook and then, if there is a model, the
 * draw hook; later changes of the held model call the draw hook again.
 */
#include "hud/BaseHudWithModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace {

class SlotModel : public core::Observable {
public:
    explicit SlotModel(std::string name) : Name(std::move(name)) {}
    std::string Name;
};
class OtherModel : public core::Observable {};

class SlotView : public ui::BaseHudWithModel<SlotModel> {
public:
    std::vector<std::string> journal;

protected:
    void OnHudEnabled() override {}
    void OnHudDisabled() override {}
    void OnModelChanged(SlotModel& model) override { journal.push_back("draw " + model.Name); }
    // Model() still gives the old model here, so the entry names both sides of the swap; either
    // may be null.
    void OnApplyModel(const std::shared_ptr<SlotModel>& model) override {
        journal.push_back("apply " + (model ? model->Name : std::string("none")) + " over " +
                          (Model() ? Model()->Name : std::string("none")));
    }
};

TEST(BaseHudWithModelBinding, ANewModelReplacesTheOldOneAndIsDrawnAtOnce) {
    engine::Engine engine;
    auto& view = engine.CreateScene("Boot", 0).CreateObject("Slot").AddComponent<SlotView>();
    auto first = std::make_shared<SlotModel>("first");
    auto second = std::make_shared<SlotModel>("second");

    view.SetModel(first);
    view.SetModel(second);
    first->SetChanged();  // no longer observed
    second->SetChanged();
    OtherModel other;
    view.OnObjectChanged(other);  // not a slot model: redraws the held one
    view.SetModel(nullptr);

    // The second model is drawn three times: when set, on its own change and on the foreign
    // notice. Setting null applies but draws nothing.
    EXPECT_EQ(view.journal, (std::vector<std::string>{"apply first over none", "draw first",
                                                      "apply second over first", "draw second", "draw second",
                                                      "draw second", "apply none over second"}));
    EXPECT_EQ(first->ObserverCount(), 0);
    EXPECT_EQ(second->ObserverCount(), 0);
}

}  // namespace

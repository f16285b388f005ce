/*
 * Checks how a view component binds to an observable model, first by calling the lifecycle hooks
 * directly and then through the engine's frames. SetModel before Start only keeps the model; once
 * started, a written model goes to OnApplyModel, becomes the bound and observed one, and
 * OnModelChanged follows. The recording view logs each hook in a journal, which several tests
 * clear after their setup so that the comparison covers one step.
 */
#include "core/BehaviourWithModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace {

class RoomModel : public core::Observable {};
class ItemModel : public core::Observable {};

// Calls the lifecycle hooks directly, as the engine would, and records what the view sees.
class RoomView : public core::BehaviourWithModel<RoomModel> {
public:
    using BehaviourWithModel::OnDestroy;
    using BehaviourWithModel::Start;

    std::vector<std::string> journal;
    std::vector<const RoomModel*> changedWith;
    // Model() is read inside the hook, so this records the model bound at that moment, not the one
    // being passed in.
    std::vector<const RoomModel*> appliedWhileBound;

protected:
    void OnModelChanged(RoomModel& model) override {
        journal.push_back("changed");
        changedWith.push_back(&model);
    }
    void OnApplyModel(const std::shared_ptr<RoomModel>& model) override {
        journal.push_back(model ? "apply" : "apply none");
        appliedWhileBound.push_back(Model().get());
    }
    void OnReleaseResources() override { journal.push_back("release"); }
};

// Has no model, so the rule that resources are released once is tested on the base class alone.
class PlainBehaviour : public core::BehaviourComponent {
public:
    using BehaviourComponent::OnDestroy;
    using BehaviourComponent::Start;
    int starts = 0;
    int releases = 0;

protected:
    void OnStart() override { ++starts; }
    void OnReleaseResources() override { ++releases; }
};

TEST(BehaviourComponentLifecycle, StartRunsOnStartAndDestructionReleasesOnce) {
    PlainBehaviour behaviour;
    behaviour.Start();
    behaviour.OnDestroy();
    behaviour.OnDestroy();
    EXPECT_EQ(behaviour.starts, 1);
    EXPECT_EQ(behaviour.releases, 1);
}

TEST(BehaviourWithModelBinding, AModelWrittenBeforeStartIsBoundWhenTheComponentStarts) {
    RoomView view;
    auto model = std::make_shared<RoomModel>();
    view.SetModel(model);
    EXPECT_TRUE(view.journal.empty());
    EXPECT_EQ(model->ObserverCount(), 0);

    view.Start();

    EXPECT_EQ(view.journal, (std::vector<std::string>{"apply", "changed"}));
    EXPECT_EQ(model->ObserverCount(), 1);
    model->SetChanged();
    EXPECT_EQ(view.journal.back(), "changed");
}

TEST(BehaviourWithModelBinding, WritingTheSameModelAgainResubscribesAndCallsBothHooks) {
    RoomView view;
    view.Start();
    auto model = std::make_shared<RoomModel>();
    view.SetModel(model);
    // The setup has already logged the same two hooks. Without this, the check below would pass
    // even if the second SetModel did nothing.
    view.journal.clear();

    view.SetModel(model);

    EXPECT_EQ(view.journal, (std::vector<std::string>{"apply", "changed"}));
    // One and not two: a second subscription on top of the first would redraw the view twice per
    // change.
    EXPECT_EQ(model->ObserverCount(), 1);
}

TEST(BehaviourWithModelBinding, ANewModelIsAppliedWhileTheOldOneIsStillBound) {
    RoomView view;
    view.Start();
    auto oldModel = std::make_shared<RoomModel>();
    auto newModel = std::make_shared<RoomModel>();
    view.SetModel(oldModel);
    view.SetModel(newModel);

    // OnApplyModel receives the new model while Model() still gives the old one, so a view can
    // detach from the old one in that hook.
    EXPECT_EQ(view.appliedWhileBound.back(), oldModel.get());
    EXPECT_EQ(oldModel->ObserverCount(), 0);
    EXPECT_EQ(newModel->ObserverCount(), 1);
    EXPECT_EQ(view.changedWith.back(), newModel.get());
}

TEST(BehaviourWithModelBinding, WritingNoModelAppliesNoneWithoutAChange) {
    RoomView view;
    view.Start();
    auto model = std::make_shared<RoomModel>();
    view.SetModel(model);
    view.journal.clear();

    view.SetModel(nullptr);

    // OnModelChanged takes a reference, so with no model there is nothing to pass and just the
    // apply hook runs.
    EXPECT_EQ(view.journal, (std::vector<std::string>{"apply none"}));
    EXPECT_EQ(model->ObserverCount(), 0);
}

TEST(BehaviourWithModelBinding, ANotificationFromAnotherKindOfModelRedrawsFromTheBoundOne) {
    RoomView view;
    view.Start();
    auto model = std::make_shared<RoomModel>();
    view.SetModel(model);
    ItemModel item;
    // Subscribes the view by hand to a model of another type. The sender must not be taken for a
    // RoomModel; the view redraws from its bound model instead.
    item.AddObserver(&view);

    item.SetChanged();

    EXPECT_EQ(view.changedWith.back(), model.get());
    item.RemoveObserver(&view);
}

TEST(BehaviourWithModelBinding, DestructionReleasesAndUnsubscribes) {
    auto model = std::make_shared<RoomModel>();
    RoomView view;
    view.SetModel(model);
    view.Start();
    view.journal.clear();

    view.OnDestroy();
    view.OnDestroy();
    model->SetChanged();

    // Release comes before the unbinding, and the second OnDestroy and the later change add no
    // entries.
    EXPECT_EQ(view.journal, (std::vector<std::string>{"release", "apply none"}));
    EXPECT_EQ(view.Model(), nullptr);
    EXPECT_EQ(model->ObserverCount(), 0);
}

TEST(BehaviourWithModelBinding, AViewDeletedWithoutDestructionLeavesNoDanglingObserver) {
    auto model = std::make_shared<RoomModel>();
    {
        // Leaving the block runs the destructor without OnDestroy. If that did not unsubscribe,
        // the SetChanged below would call into a dead object.
        RoomView view;
        view.Start();
        view.SetModel(model);
    }
    EXPECT_EQ(model->ObserverCount(), 0);
    model->SetChanged();
}

}  // namespace

namespace {

// The same binding, driven by the engine's own lifecycle instead of direct hook calls.
class LiveRoomView : public core::BehaviourWithModel<RoomModel> {
public:
    int changes = 0;

protected:
    void OnModelChanged(RoomModel&) override { ++changes; }
};

TEST(BehaviourWithModelInTheEngine, BindsOnTheFirstFrameAndUnbindsWhenTheObjectIsDestroyed) {
    engine::Engine engine;
    auto& object = engine.CreateScene("Test").CreateObject("Room0");
    auto& view = object.AddComponent<LiveRoomView>();
    auto model = std::make_shared<RoomModel>();
    view.SetModel(model);
    EXPECT_EQ(model->ObserverCount(), 0);

    // The first frame starts the component, which binds the waiting model and reports one change.
    engine.Frame();
    EXPECT_EQ(view.changes, 1);
    model->SetChanged();
    EXPECT_EQ(view.changes, 2);

    // The unbinding is checked after another frame. The view reference is dead from then on, so
    // the test looks only at the model.
    engine.Destroy(object);
    engine.Frame();
    EXPECT_EQ(model->ObserverCount(), 0);
    model->SetChanged();  // the view is gone: this must reach nobody
}

}  // namespace

/*
 * Checks a pool that copies a template, hands out the copies and takes them back. An instance is
 * either live or queued. Get takes the oldest queued one, or makes a copy when there is none,
 * switches it on and puts it under the content object; Release switches it off and puts it at the
 * back of the queue. A test makes a pool with Pool and then starts it with Create, or does both
 * with Created. The last tests read pools out of templates through the content loader.
 */
#include "hud/ComponentPoolFactory.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentLoader.h"
#include "engine/scene/Scene.h"
#include "support/TestPlatform.h"

namespace {

using engine::Animator;
using engine::GameObject;
using ui::ComponentPoolFactory;

class ComponentPool : public ::testing::Test {
protected:
    ComponentPool() : _scene(_platform.Engine().CreateScene("Hotel")) {
        // The template has a position of its own, so the tests can tell whether a move under a new
        // parent keeps it.
        _platform.WriteResource("templates/Guest",
                                R"({"type": "Template", "object": {"name": "Guest",
                                    "transform": {"position": [1, 0, 2]},
                                    "components": [{"type": "Animator"}]}})");
        _platform.WriteResource("templates/Bare", R"({"type": "Template", "object": {"name": "Bare"}})");
    }

    // A pool as a scene would author it: fields set, then the engine creates it.
    ComponentPoolFactory& Pool(int count, bool withStorage = true,
                               const std::string& path = "templates/Guest") {
        GameObject& holder = _scene.CreateObject("Pool");
        GameObject& content = holder.CreateChild("Content");
        // Away from the origin, so that a move that kept the world place would show: the local
        // position would turn from (1, 0, 2) into (-9, 0, 2).
        content.GetTransform().SetPosition({10, 0, 0});
        // Holds back the lifecycle until this function returns; without it the pool could start as
        // soon as it is added, before its fields are set. Create resumes it.
        engine::Engine::LifecycleSuspension suspension(_platform.Engine());
        auto& pool = holder.AddComponent<ComponentPoolFactory>();
        pool._template = path;
        pool._count = count;
        pool._content = &content.GetTransform();
        if (withStorage) pool._poolStorage = &holder.CreateChild("Storage").GetTransform();
        // Content() answers for the pool made last, so a test with two pools must check the first
        // one's content before it makes the second.
        _pool = &pool;
        return pool;
    }
    void Create(GameObject& root) { _platform.Engine().ResumeLifecycle(root); }
    ComponentPoolFactory& Created(int count, bool withStorage = true) {
        ComponentPoolFactory& pool = Pool(count, withStorage);
        Create(pool.GetGameObject());
        return pool;
    }

    GameObject& Content() const { return _pool->Content()->GetGameObject(); }

    // Declared before the scene, which is created from its engine in the constructor's initialiser
    // list.
    testsupport::TestPlatform _platform;
    engine::Scene& _scene;
    ComponentPoolFactory* _pool = nullptr;
};

TEST_F(ComponentPool, StartsWithItsCountParkedAndHandsThemOutOldestFirst) {
    ComponentPoolFactory& pool = Created(3);
    EXPECT_EQ(pool.CountInstances(), 0);
    ASSERT_EQ(pool.CountQueued(), 3);
    GameObject& storage = *pool.GetGameObject().Find("Storage");
    EXPECT_EQ(storage.ChildCount(), 3u);
    for (size_t i = 0; i < storage.ChildCount(); ++i) EXPECT_FALSE(storage.Child(i).ActiveSelf());

    // The pointers are copied first because Get moves instances out of the storage, and the
    // indexes of the rest would shift.
    std::vector<GameObject*> parked;
    for (size_t i = 0; i < storage.ChildCount(); ++i) parked.push_back(&storage.Child(i));
    Animator* first = pool.Get<Animator>();
    Animator* second = pool.Get<Animator>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(&first->GetGameObject(), parked[0]);
    EXPECT_EQ(&second->GetGameObject(), parked[1]);
    EXPECT_TRUE(first->GetGameObject().ActiveSelf());
    EXPECT_EQ(first->GetGameObject().Parent(), &Content());
    EXPECT_EQ(first->GetGameObject().SiblingIndex(), 0);
    EXPECT_EQ(second->GetGameObject().SiblingIndex(), 1);
    // Moved keeping the template's local placement, not its world one.
    EXPECT_EQ(first->GetTransform().LocalPosition(), glm::vec3(1, 0, 2));
    EXPECT_EQ(pool.CountInstances(), 2);

    // A released instance goes to the back of the queue.
    pool.Release(first);
    // After two calls the queue holds the third instance, and the release adds the first behind
    // it: third, then first.
    EXPECT_EQ(pool.Get<Animator>(), parked[2]->GetComponent<Animator>());
    EXPECT_EQ(pool.Get<Animator>(), first);
}

TEST_F(ComponentPool, WithNoCountStartsEmptyAndCopiesOnDemandBeyondWhatItHolds) {
    ComponentPoolFactory& pool = Created(0);
    EXPECT_EQ(pool.CountQueued(), 0);
    EXPECT_EQ(Content().ChildCount(), 0u);
    std::vector<Animator*> handed;
    for (int i = 0; i < 3; ++i) handed.push_back(pool.Get<Animator>());
    for (Animator* animator : handed) ASSERT_NE(animator, nullptr);
    EXPECT_NE(handed[0], handed[1]);
    EXPECT_EQ(Content().ChildCount(), 3u);
    EXPECT_EQ(pool.CountInstances(), 3);
    EXPECT_EQ(pool.CountQueued(), 0);

    ComponentPoolFactory& small = Created(1);
    ASSERT_NE(small.Get<Animator>(), nullptr);
    // The one instance made at the start is already out, so this call makes a copy; the starting
    // count is no upper limit.
    ASSERT_NE(small.Get<Animator>(), nullptr);
    EXPECT_EQ(small.CountInstances(), 2);
}

TEST_F(ComponentPool, ReleasingTwiceParksOnceAndForeignObjectsAreIgnored) {
    ComponentPoolFactory& pool = Created(1);
    Animator* animator = pool.Get<Animator>();
    pool.Release(animator);
    // The instance is no longer live, so this does nothing. Queued twice, it would go to two
    // takers at once.
    pool.Release(animator);
    EXPECT_EQ(pool.CountQueued(), 1);
    EXPECT_EQ(pool.CountInstances(), 0);
    EXPECT_FALSE(animator->GetGameObject().ActiveSelf());

    GameObject& stranger = _scene.CreateObject("Stranger");
    Animator& foreign = stranger.AddComponent<Animator>();
    // The pool did not hand this one out, so it must not be queued, switched off or moved under
    // another parent.
    pool.Release(&foreign);
    EXPECT_EQ(pool.CountQueued(), 1);
    EXPECT_TRUE(stranger.ActiveSelf());
    EXPECT_EQ(stranger.Parent(), nullptr);

    // The one instance comes back; a second Get makes a new copy instead of reusing it.
    EXPECT_EQ(pool.Get<Animator>(), animator);
    EXPECT_NE(pool.Get<Animator>(), animator);
}

TEST_F(ComponentPool, WithoutStorageParksInPlaceAndOnlyDeactivates) {
    ComponentPoolFactory& pool = Created(2, false);
    EXPECT_EQ(Content().ChildCount(), 2u);
    // The argument is the sibling index the instance takes under the content.
    Animator* animator = pool.Get<Animator>(1);
    EXPECT_EQ(animator->GetGameObject().SiblingIndex(), 1);
    pool.ReleaseAllInstances();
    EXPECT_EQ(animator->GetGameObject().Parent(), &Content());
    EXPECT_FALSE(animator->GetGameObject().ActiveSelf());
    EXPECT_EQ(pool.CountQueued(), 2);
}

TEST_F(ComponentPool, PutInstancesToPoolQueuesLiveOnesFirstWithoutTouchingThem) {
    ComponentPoolFactory& pool = Created(3);
    Animator* a = pool.Get<Animator>();
    Animator* b = pool.Get<Animator>();
    pool.PutInstancesToPool();
    EXPECT_EQ(pool.CountInstances(), 0);
    EXPECT_EQ(pool.CountQueued(), 3);
    EXPECT_TRUE(a->GetGameObject().ActiveSelf());
    EXPECT_EQ(a->GetGameObject().Parent(), &Content());
    // The live ones were put ahead of the third, which was queued before them, so they come back
    // in the order they were first given.
    EXPECT_EQ(pool.Get<Animator>(), a);
    EXPECT_EQ(pool.Get<Animator>(), b);

    pool.PutInstancesToPool();
    // Switches off what is queued, here also a and b, which nobody has taken again.
    pool.HideUnusedInstances();
    EXPECT_FALSE(a->GetGameObject().ActiveSelf());
    EXPECT_FALSE(b->GetGameObject().ActiveSelf());
}

TEST_F(ComponentPool, DisposeDestroysEveryInstanceLiveOrParked) {
    ComponentPoolFactory& pool = Created(2);
    pool.Get<Animator>();
    pool.Dispose();
    EXPECT_EQ(pool.CountInstances(), 0);
    EXPECT_EQ(pool.CountQueued(), 0);
    // The counts are zero straight after Dispose; the children are counted after a frame, once the
    // destroyed objects have left their parents.
    _platform.Engine().Frame();
    EXPECT_EQ(pool.GetGameObject().Find("Storage")->ChildCount(), 0u);
    EXPECT_EQ(Content().ChildCount(), 0u);
}

TEST_F(ComponentPool, GivesNothingWhenTheTemplateFailsOrLacksTheComponent) {
    engine::LogSink::Instance().Clear();
    ComponentPoolFactory& missing = Pool(0, true, "templates/Nowhere");
    Create(missing.GetGameObject());
    EXPECT_EQ(missing.Get<Animator>(), nullptr);
    EXPECT_EQ(missing.CountInstances(), 0);

    ComponentPoolFactory& bare = Pool(0, true, "templates/Bare");
    Create(bare.GetGameObject());
    EXPECT_EQ(bare.Get<Animator>(), nullptr);
    EXPECT_EQ(bare.CountInstances(), 0);
    EXPECT_EQ(bare.CountQueued(), 0);

    // Both are content faults the author needs to see.
    const auto lines = engine::LogSink::Instance().TakeLines();
    // One line for each pool, in the order they were asked.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].text.find("templates/Nowhere"), std::string::npos) << lines[0].text;
    EXPECT_NE(lines[1].text.find("has no engine::Animator"), std::string::npos) << lines[1].text;
}

}  // namespace

namespace {

// Pools as templates write them, read by the game's content types.
TEST_F(ComponentPool, RefusesAtLoadCountsTooLargeAndTemplatesOutsideTheResources) {
    struct Case {
        const char* fields;
        const char* message;
    };
    const Case cases[] = {
        {R"("_template": "templates/Bare", "_count": 100000000)",
         "resources/templates/Pooled.json: /object/components/0/_count: must be from 0 to 1000, not "
         "100000000"},
        {R"("_template": "templates/Bare", "_count": -1)",
         "resources/templates/Pooled.json: /object/components/0/_count: must be from 0 to 1000, not -1"},
        {R"("_template": "../../../etc/passwd")",
         "resources/templates/Pooled.json: /object/components/0/_template: resource path "
         "\"../../../etc/passwd\" "
         "must not contain \".\" or \"..\" parts"},
        {R"("_template": "/etc/passwd")",
         "resources/templates/Pooled.json: /object/components/0/_template: resource path \"/etc/passwd\" "
         "must "
         "be relative"},
    };
    for (const Case& test : cases) {
        _platform.WriteResource("templates/Pooled",
                                std::string(R"({"type": "Template", "object": {"name": "Pooled",
                                    "components": [{"type": "ComponentPoolFactory", )") +
                                    test.fields + "}]}}");
        try {
            _platform.Loader().Instantiate("templates/Pooled", _scene);
            ADD_FAILURE() << test.fields << " was accepted";
        } catch (const engine::ContentError& error) {
            // The whole text is compared, so the file, the path, the limits and the refused value
            // are all fixed by the test.
            EXPECT_EQ(error.what(), std::string(test.message));
        }
    }
    // The failed loads must leave no half-made object behind in the scene.
    EXPECT_TRUE(_scene.RootObjects().empty());
}

// A copy of Nest holds a pool that needs a copy of Nest at its start, and so on without end; the
// load has to notice the cycle.
TEST_F(ComponentPool, OfItsOwnTemplateStopsTheLoadInsteadOfCopyingForEver) {
    _platform.WriteResource("templates/Nest", R"({"type": "Template", "object": {"name": "Nest",
        "components": [{"type": "ComponentPoolFactory", "_template": "templates/Nest", "_count": 1}]}})");
    engine::LogSink::Instance().Clear();
    EXPECT_THROW(_platform.Loader().Instantiate("templates/Nest", _scene), engine::TemplateCycleError);
    EXPECT_TRUE(_scene.RootObjects().empty());

    // A pool of the scene that copies it at its start stops the start with the same error.
    ComponentPoolFactory& pool = Pool(1, true, "templates/Nest");
    // Pool only sets the path; the copy, and so the error, comes when the lifecycle resumes.
    EXPECT_THROW(Create(pool.GetGameObject()), engine::TemplateCycleError);
}

}  // namespace

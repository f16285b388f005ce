#include "level/world/Kinds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "config/ConfigReader.h"
#include "config/ConfigRecordKit.h"
#include "config/EntityType.h"
#include "engine/content/ComponentRegistry.h"

namespace {

using config::EntityType;

TEST(TheKindsTable, ListsEveryKindTheGameBuildsOnceAndNothingElse) {
    for (EntityType type : config::kEntityTypes) {
        const auto rows = std::count_if(level::Kinds().begin(), level::Kinds().end(),
                                        [type](const level::Kind& kind) { return kind.type == type; });
        const bool built = type != EntityType::None;
        EXPECT_EQ(rows, built ? 1 : 0) << config::EntityTypeName(type);
    }
}

// The modules are built in table order and each uses what the earlier ones made: the desk the
// rooms, the rooms (entity module) the toilets' and machines' guests, the toilets and machines the
// loaders' supply.
TEST(TheKindsTable, BuildsTheReceptionEntityToiletSodaAndSupplyModulesInThatOrder) {
    std::vector<EntityType> withModule;
    for (const level::Kind& kind : level::Kinds())
        if (kind.makeModule != nullptr) withModule.push_back(kind.type);
    EXPECT_EQ(withModule, (std::vector<EntityType>{EntityType::Reception, EntityType::Area, EntityType::WC,
                                                   EntityType::Soda, EntityType::Utility}));
}

TEST(TheKindsTable, RegistersEachKindsViews) {
    engine::ComponentRegistry components;
    for (const level::Kind& kind : level::Kinds()) {
        ASSERT_NE(kind.registerContentTypes, nullptr) << config::EntityTypeName(kind.type);
        kind.registerContentTypes(components);
    }
    for (const char* view :
         {"ReceptionView", "AreaView", "RoomView", "ElevatorView", "CleanerView", "CleanerUnitView",
          "ToiletView", "UtilityView", "LoaderView", "LoaderUnitView", "SodaView", "SodaModuleView"})
        EXPECT_NE(components.Find(view), nullptr) << view;
}

// The camera frames with its area what the player acts on, never the floors, the elevator or staff.
TEST(TheKindsTable, FramesThePlacesThePlayerActsOnWithTheirArea) {
    std::vector<EntityType> framed;
    for (const level::Kind& kind : level::Kinds())
        if (kind.framedWithItsArea) framed.push_back(kind.type);
    EXPECT_EQ(framed, (std::vector<EntityType>{EntityType::Reception, EntityType::Room, EntityType::WC,
                                               EntityType::Soda, EntityType::Utility}));
    EXPECT_EQ(level::FindKind(EntityType::None), nullptr);
}

// A kind's record is known to the reader, the asset store and `hotel validate` through its row alone.
TEST(TheKindsTable, OffersEachKindsRecordTypeOnce) {
    level::OfferKindRecordTypes();
    level::OfferKindRecordTypes();
    for (const level::Kind& kind : level::Kinds()) {
        ASSERT_NE(kind.recordType, nullptr) << config::EntityTypeName(kind.type);
        const std::string_view name = kind.recordType().name;
        EXPECT_TRUE(config::IsConfigAssetTypeName(name)) << name;
        EXPECT_EQ(std::count_if(config::ConfigRecordTypes().begin(), config::ConfigRecordTypes().end(),
                                [&](const config::ConfigRecordType& type) { return type.name == name; }),
                  1)
            << name;
    }
}

}  // namespace

/*
 * Checks the manager's common list of places, through which different kinds are reached by one
 * interface. The first test builds an area and two rooms from configuration and compares each
 * listed place with the controller behind it. The second adds places of a kind the manager keeps
 * no list for and checks where they appear.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "level/LevelFixture.h"
#include "level/area/AreaController.h"
#include "level/entity/Place.h"
#include "level/item/ItemRoomController.h"
#include "level/room/RoomController.h"

namespace {

class HotelPlaces : public level::testing::LevelFixture {};

// Compares addresses, so it asks for this very zone and not for an equal one.
bool Holds(const std::vector<const level::ItemController*>& zones, const level::ItemController* zone) {
    return std::find(zones.begin(), zones.end(), zone) != zones.end();
}

TEST_F(HotelPlaces, AreListedAreasFirstThenRoomsWithTheirOwnZonesAndPiles) {
    Area(AreaConfig(1, 1));
    Room(RoomConfig(0, 1, 25));
    Room(RoomConfig(1, 1, 25));
    StartModule();
    const std::vector<level::Place*> places = _manager->Places();
    ASSERT_EQ(places.size(), 3u);

    const level::AreaController& area = *_manager->AreasMap.begin()->second;
    // The cast gives the address of the Place part of the controller, which with several bases can
    // differ from the controller's own address.
    EXPECT_EQ(places[0], static_cast<const level::Place*>(&area));
    EXPECT_EQ(places[0]->PlaceModel()->ID, "Hotel1Area1");
    EXPECT_EQ(places[0]->PileZone(), nullptr);  // an area has no pile
    EXPECT_EQ(places[0]->PileView(), nullptr);
    EXPECT_EQ(places[0]->BuyZone(), area.ItemBuyUpdate());
    EXPECT_EQ(places[0]->Zones(), std::vector<const level::ItemController*>{area.ItemBuyUpdate().get()});

    for (size_t i = 0; i < 2; ++i) {
        const level::RoomController& room = *_manager->Rooms[i];
        // Index 0 is the area, so room i is found at place i + 1.
        const level::Place& place = *places[i + 1];
        EXPECT_EQ(place.PlaceModel(), room.Model());
        EXPECT_EQ(&place.PlaceTransform(), &room.Transform());
        EXPECT_EQ(place.PlaceState(), room.CurrentState());
        EXPECT_EQ(place.PileZone(), room.ItemCashPile());
        EXPECT_EQ(place.PileView(), room.View().CashPile());
        const auto zones = place.Zones();
        // A room's own items are its furniture. The buy zone and the cash pile are not among them,
        // which accounts for the 2, and the checks below confirm that each one is there.
        EXPECT_EQ(zones.size(), room.Items().size() + 2);
        EXPECT_TRUE(Holds(zones, room.ItemBuyUpdate().get()));
        EXPECT_TRUE(Holds(zones, room.ItemCashPile().get()));
        for (const auto& furniture : room.Items()) EXPECT_TRUE(Holds(zones, furniture.get()));
    }
}

// A kind without a list of its own in the registry.
class Kiosk final : public level::Place {
public:
    std::shared_ptr<level::EntityModel> PlaceModel() const override { return nullptr; }
    // Listing a place must not need its view or transform: a call to either would throw and fail
    // the test. The pile accessors are not overridden, so the interface's own versions serve here.
    level::EntityWithHudView& PlaceView() const override { throw std::logic_error("no view"); }
    engine::Transform& PlaceTransform() const override { throw std::logic_error("no transform"); }
    std::shared_ptr<core::State> PlaceState() const override { return nullptr; }
    std::shared_ptr<level::ItemController> BuyZone() const override { return nullptr; }
    std::vector<const level::ItemController*> Zones() const override { return {}; }
};

TEST_F(HotelPlaces, OfAKindWithoutAListOfItsOwnComeAfterTheOthersInTheOrderAdded) {
    Area(AreaConfig(1, 1));
    Room(RoomConfig(0, 1, 25));
    StartModule();
    // Held here as well, so the raw pointers in the list stay valid for the comparisons.
    const auto first = std::make_shared<Kiosk>(), second = std::make_shared<Kiosk>();
    _manager->AddPlace(first);
    _manager->AddPlace(second);
    const std::vector<level::Place*> places = _manager->Places();
    // One area, one room and the two kiosks, in that order.
    ASSERT_EQ(places.size(), 4u);
    EXPECT_EQ(places[1], static_cast<const level::Place*>(_manager->Rooms.front().get()));
    EXPECT_EQ(places[2], first.get());
    EXPECT_EQ(places[3], second.get());
}

}  // namespace

/*
 * Gathers into one HotelEarners value what the played hotel can earn with: its check-in desk, its
 * bought rooms and toilets, and its bought cleaners and loaders. The modules are gone through
 * before the rooms, because a room's HasCleaner is answered from the areas the cleaners cover.
 */
#include "panels/HotelEarnings.h"

#include <algorithm>

#include "level/cleaner/CleanerController.h"
#include "level/cleaner/CleanerModel.h"
#include "level/entity/EntityModule.h"
#include "level/loader/LoaderController.h"
#include "level/loader/LoaderModel.h"
#include "level/reception/ReceptionController.h"
#include "level/reception/ReceptionModel.h"
#include "level/room/RoomController.h"
#include "level/room/RoomModel.h"
#include "level/toilet/ToiletController.h"
#include "level/toilet/ToiletModel.h"
#include "level/utility/UtilityModule.h"
#include "level/world/GameManager.h"
#include "world/Module.h"

namespace ui {

config::HotelEarners HotelEarnersOf(const level::GameManager& manager,
                                    const std::vector<std::shared_ptr<game::Module>>& modules) {
    config::HotelEarners hotel;
    hotel.CheckInSeconds = level::ReceptionModel::UnitProceedTime;
    if (manager.Reception && manager.Reception->Model()) {
        const level::ReceptionModel& reception = *manager.Reception->Model();
        const int desks = static_cast<int>(manager.Reception->Items().size());
        // Receptionists count only as far as there are desks: 3 of them at 2 desks give 2, and no
        // desks give 0.
        hotel.Receptionists = std::clamp(reception.ReceptionistCount, 0, desks);
    }

    std::vector<int> cleanedAreas;
    for (const auto& module : modules) {
        // The cast picks out modules with cleaners; another type, or a null module, gives null and
        // is passed over.
        if (const auto* entities = dynamic_cast<const level::EntityModule*>(module.get())) {
            for (const auto& cleaner : entities->Cleaners()) {
                if (cleaner->Model() && cleaner->Model()->IsPurchased())
                    cleanedAreas.push_back(cleaner->Model()->Area);
            }
        }
        if (const auto* supply = dynamic_cast<const level::UtilityModule*>(module.get())) {
            // One bought loader is enough, and once HasLoader is true the later ones are not
            // looked at.
            for (const auto& loader : supply->Staff())
                hotel.HasLoader = hotel.HasLoader || (loader->Model() && loader->Model()->IsPurchased());
        }
    }

    // Rooms are used without a null test on their model, so the models must exist by the time this
    // is called. Places not yet bought are left out of the result.
    for (const auto& room : manager.Rooms) {
        const level::RoomModel& model = *room->Model();
        if (!model.IsPurchased()) continue;
        config::HotelEarners::Room earner;
        earner.EntranceFee = model.EntranceFee;
        earner.StayFee = model.StayFee;
        earner.StayDuration = model.StayDuration;
        earner.CleaningTime = model.CleaningTime;
        earner.CleaningZones = static_cast<int>(room->Items().size());
        // Cleaners are matched by area, not by room: with cleaned areas 1 and 3, a room in area 3
        // has a cleaner and one in area 2 has none. An area listed twice changes nothing.
        earner.HasCleaner =
            std::find(cleanedAreas.begin(), cleanedAreas.end(), model.Area) != cleanedAreas.end();
        hotel.Rooms.push_back(earner);
    }
    for (const auto& toilet : manager.Toilets) {
        const level::ToiletModel& model = *toilet->Model();
        if (!model.IsPurchased()) continue;
        // The values are matched by position, so their order must follow the fields of the toilet
        // type in HotelEarners.
        hotel.Toilets.push_back(
            {model.StayFee, model.StayDuration, static_cast<int>(toilet->CabinesMap().size())});
    }
    return hotel;
}

}  // namespace ui

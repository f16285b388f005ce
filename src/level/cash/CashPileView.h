#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "core/BehaviourWithModel.h"
#include "engine/Event.h"
#include "level/entity/EntityModel.h"

namespace engine {
class GameObject;
}

namespace level {

class CashController;

// The stack of notes beside a place that shows the cash waiting on its pile: one pack per two
// cash, at most _packsPerPile, laid on a grid of three by two packs per layer. It only decides
// which packs should come or go; the cash module flies them.
class CashPileView : public core::BehaviourWithModel<EntityModel> {
public:
    static constexpr int _dollarsPerPack = 2;
    static constexpr float _packSizeX = 0.41f;  // metres, grid spacing along x
    static constexpr float _packSizeY = 0.26f;  // metres, height of one layer
    static constexpr float _packSizeZ = 0.66f;  // metres, grid spacing along z
    static constexpr int _packsCountX = 3;      // packs per row
    static constexpr int _packsCountZ = 2;      // rows per layer

    // A pack must fly onto the pile, to that slot (world position).
    engine::Event<CashPileView*, glm::vec3> CASH_FLY_TO_PILE;
    // The pack at that index of Cashes() must fly to the player.
    engine::Event<CashPileView*, int> CASH_FLY_TO_PLAYER;

    // Shows newCash: raises CASH_FLY_TO_PILE for each pack to add, in slot order, or
    // CASH_FLY_TO_PLAYER for each pack to take away, top first. The same amount again moves nothing.
    void UpdatePile(int64_t newCash);
    // The number of packs an amount shows: one per two cash, none below 2, at most _packsPerPile.
    int PacksFor(int64_t cash) const;

    // Clears the slots and generates count of them around the pile's present position; slot k
    // lies in layer k / 6, row (k % 6) / 3, and the rows run back and forth.
    void GeneratePackPosition(int count);
    // The offset of slot k from the pile's position.
    static glm::vec3 SlotOffset(int k);

    const std::vector<glm::vec3>& PackPositions() const { return _packPositions; }
    // The packs on the pile or flying to it, in slot order; the cash module keeps it.
    std::vector<std::shared_ptr<CashController>>& Cashes() { return _cashes; }
    int64_t ShownCash() const { return _cash; }
    // Forgets the packs and the amount shown, so the next model shows from an empty pile.
    void Forget();

    int _packsPerPile = 15;
    engine::GameObject* _marker = nullptr;  // the mark on the floor, shown while cash waits
    // Shown on a full pile while it holds more than its packs show; may be left out.
    engine::GameObject* _bundle = nullptr;

protected:
    void Awake() override;
    void OnModelChanged(EntityModel& model) override { UpdatePile(model.Cash); }

private:
    std::vector<glm::vec3> _packPositions;
    std::vector<std::shared_ptr<CashController>> _cashes;
    int64_t _cash = 0;
};

}  // namespace level

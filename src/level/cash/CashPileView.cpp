/*
 * Compares the packs a cash amount calls for with the packs present and raises one event per
 * difference. The cash module's handlers change _cashes during those events, so UpdatePile takes
 * its counts beforehand.
 */
#include "level/cash/CashPileView.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "level/cash/CashController.h"

namespace level {

void CashPileView::Awake() {
    if (_marker != nullptr) _marker->SetActive(false);
    if (_bundle != nullptr) _bundle->SetActive(false);
}

int CashPileView::PacksFor(int64_t cash) const {
    // A negative amount shows an empty pile rather than a negative count of packs.
    if (cash < _dollarsPerPack) return 0;
    // With 15 packs per pile, 7 cash gives 3 packs and 100 gives 15, not 50.
    return static_cast<int>(std::min<int64_t>(_packsPerPile, cash / _dollarsPerPack));
}

void CashPileView::UpdatePile(int64_t newCash) {
    if (newCash == _cash) return;
    _cash = newCash;
    if (_marker != nullptr) _marker->SetActive(newCash > 0);
    // With 15 packs of 2 the bundle stays hidden at 30 and appears at 31.
    if (_bundle != nullptr)
        _bundle->SetActive(newCash > static_cast<int64_t>(_packsPerPile) * _dollarsPerPack);
    const int packs = PacksFor(newCash);
    // Slots are kept when the pile shrinks, and all are rebuilt from the present position when
    // more are needed.
    if (static_cast<int>(_packPositions.size()) < packs) GeneratePackPosition(packs);
    const int shown = static_cast<int>(_cashes.size());
    for (int k = shown; k < packs; ++k) CASH_FLY_TO_PILE.Raise(this, _packPositions[static_cast<size_t>(k)]);
    for (int k = shown - 1; k >= packs; --k) CASH_FLY_TO_PLAYER.Raise(this, k);
}

void CashPileView::Forget() {
    _cashes.clear();
    _cash = 0;
    if (_marker != nullptr) _marker->SetActive(false);
    if (_bundle != nullptr) _bundle->SetActive(false);
}

glm::vec3 CashPileView::SlotOffset(int k) {
    const glm::vec3 first{-_packSizeX * (_packsCountX - 1) / 2.0f, _packSizeY / 2.0f,
                          -_packSizeZ * (_packsCountZ - 1) / 2.0f};
    constexpr int perLayer = _packsCountX * _packsCountZ;
    const int layer = k / perLayer;
    const int row = (k % perLayer) / _packsCountX;
    const int inRow = k % _packsCountX;
    // Odd rows are mirrored: slot 9 is in layer 1, row 1 and first in its row, so its column is 2
    // and its offset (0.41, 0.39, 0.33).
    const int column = row % 2 == 0 ? inRow : _packsCountX - 1 - inRow;
    return first + glm::vec3{_packSizeX * static_cast<float>(column), _packSizeY * static_cast<float>(layer),
                             _packSizeZ * static_cast<float>(row)};
}

void CashPileView::GeneratePackPosition(int count) {
    _packPositions.clear();
    const glm::vec3 pile = GetTransform().Position();
    for (int k = 0; k < count; ++k) _packPositions.push_back(pile + SlotOffset(k));
}

}  // namespace level

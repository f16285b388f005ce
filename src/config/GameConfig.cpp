#include "config/GameConfig.h"

namespace config {

void PlayerConfig::Init() {
    InfoMap.clear();
    for (const AttributeInfo& info : Infos) InfoMap.insert_or_assign(info.Type, info);
}

void GameConfig::Init() {
    HotelConfigMap.clear();
    for (const HotelConfig& hotel : _hotels) HotelConfigMap.insert_or_assign(hotel.SceneIndex, hotel);

    AttributesMap.clear();
    for (const AttributeConfig& attribute : _attributeConfigs)
        AttributesMap.insert_or_assign(attribute.Type, attribute);

    PlayersMap.clear();
    for (PlayerConfig& player : _playerConfigs) {
        player.Init();
        PlayersMap.insert_or_assign(static_cast<int>(player.Index), player);
    }

    ShopProductIAPMap.clear();
    for (const ShopProductIAPConfig& product : _shopProductIAPConfigs) {
        ShopProductIAPMap.insert_or_assign(product.ID, product);
    }
}

}  // namespace config

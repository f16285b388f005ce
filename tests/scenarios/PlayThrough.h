#pragma once

#include "support/HotelPlayer.h"

// The scenarios' name for the one test player.
namespace scenarios {

using HotelPlayer = testsupport::HotelPlayer;

}  // namespace scenarios

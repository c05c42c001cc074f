#pragma once

namespace Zandoro {

/// What the store sells. A product's store identifier is the application's identifier, a "." and this name.
enum class IAP_Product { none, pack1, pack2, pack3, pack4, specialdeal1, specialdeal2, specialdeal3, pack5, pack6 };

} // namespace Zandoro

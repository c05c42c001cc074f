#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/List.h"
#include "engine/core/Type.h"

#include <optional>

namespace Kestrune::NetPromo {

/// One of the maker's titles, as the list service tells it.
struct OrvikGame {
    static void Describe(Engine::Type<OrvikGame>& type);

    /// Above 0 it is promoted, above 1 featured.
    bool IsPromoted() const { return cross_promotion > 0; }
    bool IsFeatured() const { return cross_promotion > 1; }

    int pk = 0;
    int order = 0;
    int cross_promotion = 0;
    std::string name;
    std::string slug;
    std::string colorBG;
    std::string colorFG;
    std::string logo;
    std::string storeIcon;
    std::string socialImage;
    std::string crossPromo;
    std::string intersitial;
    std::string description;
    std::string androidLink;
    std::string iOSLink;
};

struct OrvikGames {
    static void Describe(Engine::Type<OrvikGames>& type);

    Engine::List<OrvikGame> games;
};

/// The titles that the game promotes: fetched from the maker's service, kept for a day in the preferences. A reply
/// that cannot be read leaves the last good one in place.
namespace CrossPromotionState {

constexpr std::string_view dateFormat = "yyyy-MM-dd HH:mm";
constexpr std::string_view path = "/api/game/";
constexpr std::string_view LAST_UPDATED_KEY = "ORVIK_CROSS_PROMOTION_LAST_UPDATED";
constexpr std::string_view JSON_STRING_KEY = "ORVIK_CROSS_PROMOTION_JSON_STRING";

/// The list's address on the maker's API host.
std::string Address();
std::optional<Engine::DateTime> lastUpdated();
void SetLastUpdated(std::optional<Engine::DateTime> value);
/// The list while it is at most a day old; none when it is older or missing.
const Engine::List<OrvikGame>* games();
/// Parses the reply; only one that holds a list of titles replaces the cache.
void SuccesfullCall(const std::string& reply);
void FailedCall(const std::string& error);
void OnCacheFound();

/// Told the titles, or nothing.
Engine::Event<const Engine::List<OrvikGame>*>& SuccessGamesEvent();
Engine::Event<const std::string&>& FailedGameEvent();

/// None for a text that holds no list of titles.
std::optional<OrvikGames> Parse(std::string_view reply);

} // namespace CrossPromotionState

} // namespace Kestrune::NetPromo

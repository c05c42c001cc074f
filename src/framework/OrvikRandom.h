#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Random.h"
#include "engine/core/TypeInfo.h"

#include <functional>
#include <memory>

/// Named random streams whose draws can be repeated after a restart, so that closing the game does not reroll who
/// visits the restaurant.
namespace Zandoro::OrvikRandom {

/// One stream. Its seed, its count of draws and the date of its seed are kept in the preferences; the seed is renewed
/// once an interval has passed on the game's clock. A new block starts at the beginning of the stored seed's sequence,
/// whatever the count says, until `SetSeedStep` moves it.
class Block {
public:
    /// From the date of the last renewal to the interval.
    using IntervalRule = std::function<Engine::TimeSpan(Engine::DateTime)>;

    /// Each renews the seed if that is due, and says so in `regenerationDateReached`.
    Block(std::string key, const IntervalRule& onTimeBetweenRegeneration, bool& regenerationDateReached,
          bool checkForRegenerationEveryStep);
    Block(std::string key, Engine::DateTime dateForRegeneration, bool& regenerationDateReached,
          bool checkForRegenerationEveryStep);
    Block(std::string key, Engine::TimeSpan timeBetweenRegeneration, bool& regenerationDateReached,
          bool checkForRegenerationEveryStep);

    /// From 0 up to but not including `maxValue`, which must not be negative.
    int Next(int maxValue = std::numeric_limits<int>::max());
    /// From 0 up to but not including 1.
    double Value();
    /// From `min` up to but not including `max`.
    int Range(int min, int max) { return min + Next(max - min); }
    /// Makes the next draw the one that follows `step` draws of this seed.
    void SetSeedStep(int step);

    const std::string& Key() const { return key; }
    Engine::TimeSpan TimeBetweenRegeneration() const { return timeBetweenRegeneration; }
    bool CheckForRegenerationEveryStep() const { return checkForRegenerationEveryStep; }
    /// Zero when renewal is due.
    Engine::TimeSpan LeftTimeForRegeneration() const;

    int Seed() const { return savedData.seed; }
    void SetSeed(int seed);
    int LastStep() const { return savedData.lastStep; }
    void SetLastStep(int step);
    Engine::DateTime LastRegenerationDate() const;
    void SetLastRegenerationDate(Engine::DateTime date);

private:
    struct SavedData {
        static void Describe(Engine::Type<SavedData>& type);

        int seed = 0;
        int lastStep = 0;
        std::string lastRegenerationDate = Engine::DateTime::Min().ToString();
    };

    std::string PreferenceKey() const { return "RandomBlock_" + key; }
    void Read();
    void Write() const;
    /// Whether it renewed the seed.
    bool CheckForRegeneration();
    void RestartGenerator();
    /// Counts a draw, and gives the generator to take it from.
    Engine::RandomStream& Step();

    std::string key;
    SavedData savedData;
    Engine::TimeSpan timeBetweenRegeneration;
    bool checkForRegenerationEveryStep;
    Engine::RandomStream randomGenerator;
};

/// Null when none has that key.
std::shared_ptr<Block> GetBlock(std::string_view key);
/// Takes the place of an earlier block with the same key.
void SetBlock(const std::shared_ptr<Block>& block);

} // namespace Zandoro::OrvikRandom

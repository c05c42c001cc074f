/*
 * Keeps repeatable random streams by storing a seed and a count of draws in the preferences and
 * drawing from a generator started from that seed. Every draw passes through Step, which stores
 * the new count before the generator is used. A renewal replaces seed, count and date together,
 * and the generator has to be restarted after it. Blocks that are shared by key live in one
 * run-local map behind GetBlock and SetBlock.
 */
#include "framework/OrvikRandom.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/RunLocal.h"
#include "framework/NTimeManager.h"

#include <cmath>

namespace Zandoro::OrvikRandom {
namespace {

using Engine::DateTime;
using Engine::TimeSpan;

// Seeds have nine digits.
constexpr int lowestSeed = 100'000'000;
constexpr int seedLimit = 1'000'000'000;

Engine::RunLocal<std::map<std::string, std::shared_ptr<Block>, std::less<>>> blocks;

} // namespace

void Block::SavedData::Describe(Engine::Type<SavedData>& type) {
    type.Field("seed", &SavedData::seed)
        .Field("lastStep", &SavedData::lastStep)
        .Field("lastRegenerationDate", &SavedData::lastRegenerationDate);
}

Block::Block(std::string key, const IntervalRule& onTimeBetweenRegeneration, bool& regenerationDateReached,
             bool checkForRegenerationEveryStep)
    : key(std::move(key)), checkForRegenerationEveryStep(checkForRegenerationEveryStep) {
    // The order matters: the interval rule needs the date that Read loads, the check needs the
    // interval, and the generator needs the seed that the check may just have replaced.
    Read();
    timeBetweenRegeneration = onTimeBetweenRegeneration(LastRegenerationDate());
    regenerationDateReached = CheckForRegeneration();
    RestartGenerator();
}

// The interval is the distance from the last renewal to the given date, so adding it to that
// renewal gives the date back: last on the 3rd and date on the 10th make 7 days. It is worked out
// once, at construction.
Block::Block(std::string key, DateTime dateForRegeneration, bool& regenerationDateReached,
             bool checkForRegenerationEveryStep)
    : Block(
          std::move(key), [=](DateTime last) { return dateForRegeneration - last; }, regenerationDateReached,
          checkForRegenerationEveryStep) {}

Block::Block(std::string key, TimeSpan timeBetweenRegeneration, bool& regenerationDateReached,
             bool checkForRegenerationEveryStep)
    : Block(
          std::move(key), [=](DateTime) { return timeBetweenRegeneration; }, regenerationDateReached,
          checkForRegenerationEveryStep) {}

int Block::Next(int maxValue) {
    // Checked before Step, so that a refused call does not count as a draw.
    if (maxValue < 0) {
        throw std::invalid_argument("a random range cannot end before it starts");
    }
    return Step().Range(0, maxValue);
}

double Block::Value() {
    // A double holds 53 binary digits, so 64 - 53 = 11 low bits are dropped and the rest is scaled
    // by 2^-53. The largest result is 1 - 2^-53, which stays below 1 without rounding up.
    constexpr int precision = std::numeric_limits<double>::digits;
    constexpr int spareBits = std::numeric_limits<std::uint64_t>::digits - precision;
    return std::ldexp(static_cast<double>(Step().Bits() >> spareBits), -precision);
}

void Block::SetSeedStep(int step) {
    // The count goes back to 0 first because each replayed draw counts itself. A step of 0 or less
    // just returns to the start of the sequence.
    SetLastStep(0);
    RestartGenerator();
    for (int drawn = 0; drawn < step; ++drawn) {
        Next();
    }
}

TimeSpan Block::LeftTimeForRegeneration() const {
    const DateTime last = LastRegenerationDate();
    const DateTime now = NTimeManager::CurrentTime();
    // Without a known renewal, or with one that lies in the future because the clock went back,
    // renewal is due at once. Otherwise the wait could grow longer than the interval.
    if (last == DateTime::Min() || last > now) {
        return {};
    }
    // Renewed at 10:00 with an interval of 2 hours, this gives 30 minutes at 11:30, and zero
    // rather than minus one hour at 13:00.
    return std::max(last + timeBetweenRegeneration - now, TimeSpan());
}

void Block::SetSeed(int seed) {
    savedData.seed = seed;
    Write();
}

void Block::SetLastStep(int step) {
    savedData.lastStep = step;
    Write();
}

DateTime Block::LastRegenerationDate() const {
    return DateTime::Parse(savedData.lastRegenerationDate).value_or(DateTime::Min());
}

void Block::SetLastRegenerationDate(DateTime date) {
    savedData.lastRegenerationDate = date.ToString();
    Write();
}

void Block::Read() {
    const std::string stored = Engine::Preferences::GetString(PreferenceKey());
    // When nothing can be read, savedData keeps its defaults, whose minimum date makes a renewal
    // due.
    if (const auto data = Engine::Json::FromJson<SavedData>(stored)) {
        savedData = *data;
    } else if (!stored.empty()) {
        Engine::Log::Error("The preference {} cannot be read; the stream starts afresh", PreferenceKey());
    }
}

void Block::Write() const {
    Engine::Preferences::SetString(PreferenceKey(), Engine::Json::ToJson(savedData));
}

// Leaves the generator on the old seed, so a caller that gets true must call RestartGenerator
// before the next draw.
bool Block::CheckForRegeneration() {
    if (LeftTimeForRegeneration() != TimeSpan()) {
        return false;
    }
    SetSeed(Engine::Random::Range(lowestSeed, seedLimit));
    SetLastStep(0);
    SetLastRegenerationDate(NTimeManager::CurrentTime());
    return true;
}

void Block::RestartGenerator() {
    randomGenerator = Engine::RandomStream(static_cast<std::uint64_t>(Seed()));
}

Engine::RandomStream& Block::Step() {
    SetLastStep(LastStep() + 1);
    if (checkForRegenerationEveryStep && CheckForRegeneration()) {
        // This draw opens the new sequence, so that the stored seed and count can replay it.
        RestartGenerator();
        SetLastStep(1);
    }
    return randomGenerator;
}

std::shared_ptr<Block> GetBlock(std::string_view key) {
    const auto found = blocks->find(key);
    return found == blocks->end() ? nullptr : found->second;
}

void SetBlock(const std::shared_ptr<Block>& block) {
    // The block must not be null, since its key is read here. Holders of a replaced block keep it
    // alive, but GetBlock no longer finds it.
    blocks->insert_or_assign(block->Key(), block);
}

} // namespace Zandoro::OrvikRandom

/*
 * Checks the form and uniqueness of new ids and where their random bits come from. The source of
 * the bits is shared by the whole process: UseUuidBits replaces it, and an empty function brings
 * the system's own back. A test that replaces it must therefore restore it before it ends.
 */
#include "engine/base/random.h"
#include "platform/uuid.h"

#include <gtest/gtest.h>
#include <unordered_set>

namespace wf {
namespace {

bool IsVersion4(const std::string& uuid) {
    // The length is checked first, so the fixed positions after it exist. Position 14 holds the
    // version and position 19 the variant, whose top bits allow only 8, 9, a or b.
    if (uuid.size() != 36 || uuid[14] != '4' || std::string_view("89ab").find(uuid[19]) == std::string_view::npos)
        return false;
    for (size_t i = 0; i < uuid.size(); ++i) {
        const bool isHyphen = i == 8 || i == 13 || i == 18 || i == 23;
        if (isHyphen ? uuid[i] != '-' : std::string_view("0123456789abcdef").find(uuid[i]) == std::string_view::npos)
            return false;
    }
    return true;
}

TEST(UuidTest, ComeFromTheSystemAndNeverRepeatNorTouchTheGamesNumbers) {
    Random::Seed(7);
    std::unordered_set<std::string> seen;
    for (int i = 0; i < 100'000; ++i) {
        std::string uuid = NewUuid();
        ASSERT_TRUE(IsVersion4(uuid)) << uuid;
        ASSERT_TRUE(seen.insert(std::move(uuid)).second) << "repeated after " << i;
    }
    // Seeding with 7 starts the effects generator from the complement of 7. After 100,000 ids it
    // still gives its first number, so no id drew from it.
    Random expected(~uint64_t{7});
    EXPECT_EQ(Random::Effects().Next(), expected.Next());
}

TEST(UuidTest, ReplacedBitsGiveTheSameIdsEveryTimeUntilTheSystemIsBack) {
    const auto idsFrom = [](uint64_t seed) {
        // The lambda owns its generator and is mutable, so the three ids continue one sequence,
        // and each call of idsFrom starts it anew.
        UseUuidBits([random = Random(seed)]() mutable { return random.Next(); });
        std::vector<std::string> ids{NewUuid(), NewUuid(), NewUuid()};
        UseUuidBits({});
        return ids;
    };
    const std::vector<std::string> first = idsFrom(5);
    EXPECT_EQ(idsFrom(5), first);
    EXPECT_NE(idsFrom(6), first);
    EXPECT_TRUE(IsVersion4(first[0])) << first[0];
}

} // namespace
} // namespace wf

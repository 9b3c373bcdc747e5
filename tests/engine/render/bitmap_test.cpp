// Pictures in memory.

#include "engine/render/bitmap.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

TEST(Bitmap, HalvingAveragesEachSquareAndRepeatsTheLastRowAndColumnOfAnOddSide) {
    // 3x3 pixels of one channel each, shown as grey: the halved picture is 2x2.
    const std::vector<uint8_t> coverage = {0, 255, 10, 100, 1, 20, 30, 40, 50};
    const Bitmap halved = WhiteBitmap(3, 3, coverage).Halved();
    ASSERT_EQ(halved.width, 2);
    ASSERT_EQ(halved.height, 2);
    const uint8_t expected[2][2] = {
        {(0 + 255 + 100 + 1 + 2) / 4, (10 + 10 + 20 + 20 + 2) / 4},
        {(30 + 40 + 30 + 40 + 2) / 4, (50 * 4 + 2) / 4},
    };
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 2; ++x) {
            for (int c = 0; c < Bitmap::kChannels; ++c)
                EXPECT_EQ(halved.At(x, y)[c], expected[y][x]) << x << "," << y << " channel " << c;
        }
    }
}

} // namespace
} // namespace wf

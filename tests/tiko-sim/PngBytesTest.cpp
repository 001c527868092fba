// SPDX-License-Identifier: MIT
// The diagram's PNG bytes, read back by Qt's own PNG reader: every pixel as it was painted,
// whatever the picture's size and whichever colour it holds.
#include "tiko-sim/diagram/PngBytes.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace tiko {
namespace {

TEST(PngBytes, giveBackEveryPixelThroughQtsReader) {
    struct Case {
        int width;
        int height;
    };
    for (const Case c : {Case{1, 1}, Case{3, 7}, Case{1200, 840}}) {
        QImage painted(c.width, c.height, QImage::Format_RGB32);
        QRandomGenerator random(static_cast<quint32>(c.width * 1000 + c.height));
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x) {
                painted.setPixel(x, y, 0xff000000 | random.bounded(0x1000000));
            }
        }
        const std::optional<QByteArray> bytes = PngBytes(painted);
        ASSERT_TRUE(bytes);
        QImage read;
        ASSERT_TRUE(read.loadFromData(*bytes, "PNG")) << c.width << "x" << c.height;
        EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), painted)
            << c.width << "x" << c.height;
    }
}

} // namespace
} // namespace tiko

// The line marks by which the settings file keeps a message's breaks.
#include "model/linemarks.h"

#include "common/testutil.h"

#include <gtest/gtest.h>

using testutil::U8;

namespace {

TEST(TranslateLineMarks, BothDirections) {
    const QString marks = "a||b\\\\c";
    const QString breaks = "a\rb\nc";
    EXPECT_EQ(TranslateLineMarks(marks, true), breaks);
    EXPECT_EQ(TranslateLineMarks(breaks, false), marks);
}

TEST(TranslateLineMarks, LeftToRightWithoutOverlap) {
    const struct {
        QString text;
        QString towardBreaks;
    } cases[] = {
        {"|||", "\r|"}, {"||||", "\r\r"}, {"\\\\\\", "\n\\"},     {"|", "|"},
        {"\\", "\\"},   {"|\\|", "|\\|"}, {"x||\\\\y", "x\r\ny"}, {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TranslateLineMarks(c.text, true), c.towardBreaks) << U8(c.text);
    EXPECT_EQ(TranslateLineMarks("\r\n\r", false), "||\\\\||");
}

} // namespace

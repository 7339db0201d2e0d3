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
        {"|||", "\r|"},
        {"||||", "\r\r"},
        {"\\\\\\", "\n\\"},
        {"|", "|"},
        {"\\", "\\"},
        {"|\\|", "|\\|"},
        {"x||\\\\y", "x\r\ny"},
        {"", ""},
        {"a|b\\c||", "a|b\\c\r"},
        {"a|b\\c|", "a|b\\c|"},
    };
    for (const auto &c : cases) {
        // From a text the caller keeps, which stays as it was, and from one
        // handed over.
        const QString kept = c.text;
        EXPECT_EQ(TranslateLineMarks(kept, true), c.towardBreaks) << U8(c.text);
        EXPECT_EQ(kept, c.text) << U8(c.text);
        EXPECT_EQ(TranslateLineMarks(QString(c.text.constData(), c.text.size()), true),
                  c.towardBreaks)
            << U8(c.text);
    }
    EXPECT_EQ(TranslateLineMarks("\r\n\r", false), "||\\\\||");
}

} // namespace

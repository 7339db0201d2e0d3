// The font chooser: size limits, what OK reports, Cancel, and its Help.
#include "platform/winhelp.h"
#include "testutil.h"
#include "util/fontchooser.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct HelpCall {
    QString file;
    unsigned command;
    QVariant data;
};
std::vector<HelpCall> helpCalls;

int RecordHelp(QWidget *, const QString &file, unsigned command, const QVariant &data) {
    helpCalls.push_back({file, command, data});
    return 1;
}

FontDialogOptions Prepared(double size, int minSize, int maxSize) {
    FontDialogOptions d;
    d.minSize = minSize;
    d.maxSize = maxSize;
    d.fontSize = size;
    PrepareFontDialog(d);
    return d;
}

TEST(FontChooserSize, InitialSizeKeepsWithinTheLimits) {
    struct Case {
        double size;
        int minSize, maxSize;
        double expected;
    };
    const Case cases[] = {
        {9.75, 6, 24, 9.75}, // inside
        {48, 6, 24, 24},     // above the maximum
        {4, 6, 24, 6},       // below the minimum
        {0, 6, 24, 8.25},    // none set: the default size
        {0, 10, 24, 10},     // the default below the minimum
        {30, 0, 0, 30},      // no limits given
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(InitialFontSize(Prepared(c.size, c.minSize, c.maxSize)), c.expected)
            << c.size << " " << c.minSize << ".." << c.maxSize;
}

class FontChooserTest : public ::testing::Test {
  protected:
    void SetUp() override {
        helpCalls.clear();
        previous_ = platform::SetHelpProgram(&RecordHelp);
    }
    void TearDown() override {
        platform::SetHelpProgram(previous_);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    static bool Run(FontDialogOptions &d, const std::function<void(FontChooser *)> &answer) {
        return testutil::RunModalDialog<FontChooser>("font chooser", answer,
                                                     [&] { return ShowFontDialog(nullptr, d); });
    }
    platform::HelpProgram previous_ = nullptr;
};

TEST_F(FontChooserTest, OkReportsTheChosenFontSizeBoldAndItalic) {
    FontDialogOptions d = Prepared(10, 6, 24);
    d.fontName = "MS Sans Serif";
    const QStringList families = QFontDatabase::families();
    ASSERT_FALSE(families.isEmpty());
    QString chosen;
    EXPECT_TRUE(Run(d, [&](FontChooser *c) {
        // Sizes outside the limits cannot be entered.
        c->FontSize->setValue(40);
        EXPECT_DOUBLE_EQ(c->FontSize->value(), 24);
        c->FontSize->setValue(9.75);
        c->FontBold->setChecked(true);
        c->FontItalic->setChecked(true);
        chosen = c->FontName->currentFont().family();
        c->CommandOK->click();
    }));
    EXPECT_EQ(d.fontName, chosen);
    EXPECT_FALSE(d.fontName.isEmpty());
    EXPECT_DOUBLE_EQ(d.fontSize, 9.75);
    EXPECT_TRUE(d.bold);
    EXPECT_TRUE(d.italic);
}

TEST_F(FontChooserTest, CancelAndEscLeaveTheOptionsAsTheyWere) {
    const std::function<void(FontChooser *)> ends[] = {
        [](FontChooser *c) { c->CommandCancel->click(); },
        [](FontChooser *c) { QTest::keyClick(c, Qt::Key_Escape); },
    };
    for (const auto &end : ends) {
        FontDialogOptions d = Prepared(12, 6, 24);
        d.fontName = "Courier New";
        EXPECT_FALSE(Run(d, [&](FontChooser *c) {
            c->FontSize->setValue(20);
            c->FontBold->setChecked(true);
            end(c);
        }));
        EXPECT_EQ(d.fontName, "Courier New");
        EXPECT_DOUBLE_EQ(d.fontSize, 12);
        EXPECT_FALSE(d.bold);
    }
}

TEST_F(FontChooserTest, HelpShowsTheChoosersTopicAndKeepsItOpen) {
    FontDialogOptions d = Prepared(10, 6, 24);
    Run(d, [](FontChooser *c) {
        ASSERT_NE(c->CommandHelp, nullptr);
        c->CommandHelp->click();
        EXPECT_TRUE(c->isVisible());
        c->CommandCancel->click();
    });
    ASSERT_EQ(helpCalls.size(), 1u);
    EXPECT_EQ(helpCalls[0].file, ProgramHelpFile());
    EXPECT_EQ(helpCalls[0].command, platform::HELP_CONTEXT);
    EXPECT_EQ(helpCalls[0].data.toInt(), 1066);
}

TEST_F(FontChooserTest, WithoutTheHelpFlagThereIsNoHelpButtonAndControlsHaveNames) {
    FontDialogOptions d;
    d.fontSize = 10;
    FontChooser chooser(d);
    EXPECT_EQ(chooser.CommandHelp, nullptr);
    // Qt tells a screen reader the list's current entry as its name; the
    // label is its accessible name.
    EXPECT_EQ(chooser.FontName->accessibleName(), "Font");
    for (auto [widget, name] : {std::pair<QWidget *, const char *>{chooser.FontSize, "Size"},
                                {chooser.FontBold, "Bold"},
                                {chooser.FontItalic, "Italic"}}) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->text(QAccessible::Name), name);
    }
}

} // namespace

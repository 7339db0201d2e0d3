// The font chooser: size limits, what OK reports, Cancel, its Help, and the
// option dialogs' font choice with its failure message.
#include "engine/form3dmsgbox.h"
#include "engine_settings.h"
#include "model/factory.h"
#include "platform/sscommand.h"
#include "platform/winhelp.h"
#include "testutil.h"
#include "util/dialog3d.h"
#include "util/fontchooser.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace {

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
    void SetUp() override {}
    static bool Run(FontDialogOptions &d, const std::function<void(FontChooser *)> &answer) {
        return testutil::RunModalDialog<FontChooser>("font chooser", answer,
                                                     [&] { return ShowFontDialog(nullptr, d); });
    }
    testutil::HelpRecorder help_;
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
        chosen = c->FontName->currentText();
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
    ASSERT_EQ(help_.calls.size(), 1u);
    EXPECT_EQ(help_.calls[0].file, platform::ProgramHelpFile());
    EXPECT_EQ(help_.calls[0].command, platform::HELP_CONTEXT);
    EXPECT_EQ(help_.calls[0].data.toInt(), 1066);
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

// Whatever is typed into the size box, the size reported lies within the
// limits: a key that would pass the maximum is refused, a size below the
// minimum goes up to it.
TEST_F(FontChooserTest, TypedSizesStayWithinTheLimits) {
    struct Case {
        int minSize, maxSize;
        const char *typed;
        double expected;
    };
    const Case cases[] = {
        {8, 15, "12", 12},   {8, 15, "9.75", 9.75}, {8, 15, "15", 15},  {8, 15, "8", 8},
        {8, 15, "40", 8},    {8, 15, "16", 8},      {8, 15, "100", 10}, {8, 15, "7", 8},
        {8, 15, "15.5", 15}, {8, 11, "12", 8},      {8, 11, "11", 11},  {8, 11, "11.5", 11},
        {8, 11, "99", 9},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " in " + std::to_string(c.minSize) + ".." +
                     std::to_string(c.maxSize));
        FontDialogOptions d = Prepared(10, c.minSize, c.maxSize);
        EXPECT_TRUE(Run(d, [&](FontChooser *chooser) {
            QLineEdit *edit = chooser->FontSize->findChild<QLineEdit *>();
            ASSERT_NE(edit, nullptr);
            chooser->FontSize->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, QString::fromLatin1(c.typed));
            QTest::keyClick(edit, Qt::Key_Return); // OK, the dialog's default button
        }));
        EXPECT_GE(d.fontSize, c.minSize);
        EXPECT_LE(d.fontSize, c.maxSize);
        EXPECT_DOUBLE_EQ(d.fontSize, c.expected);
    }
}

// Saved designs name the original platform's fonts: they are offered by
// those names, and OK without another choice keeps the name.
TEST_F(FontChooserTest, NamesOfTheOriginalPlatformAreOfferedAndKept) {
    for (const char *name : {"MS Sans Serif", "FixedSys"}) {
        SCOPED_TRACE(name);
        FontDialogOptions d = Prepared(10, 8, 15);
        d.fontName = QString::fromLatin1(name);
        EXPECT_TRUE(Run(d, [&](FontChooser *c) {
            EXPECT_EQ(c->FontName->currentText(), name);
            int listed = 0;
            for (int i = 0; i < c->FontName->count(); ++i)
                listed += c->FontName->itemText(i) == QString::fromLatin1(name);
            EXPECT_EQ(listed, 1);
            c->CommandOK->click();
        }));
        EXPECT_EQ(d.fontName, name);
    }
    // Another entry chosen: that family is reported.
    FontDialogOptions d = Prepared(10, 8, 15);
    d.fontName = QStringLiteral("MS Sans Serif");
    QString other;
    EXPECT_TRUE(Run(d, [&](FontChooser *c) {
        const int at = c->FontName->currentIndex() == 0 ? 1 : 0;
        ASSERT_LT(at, c->FontName->count());
        c->FontName->setCurrentIndex(at);
        other = c->FontName->currentText();
        c->CommandOK->click();
    }));
    EXPECT_EQ(d.fontName, other);
}

class ChooseDialogFontTest : public FontChooserTest {
  protected:
    testutil::EngineSettingsGuard guard_;
};

// Cancel: false, nothing changed, no message; the Ctl3D bracket is closed.
TEST_F(ChooseDialogFontTest, CancelChangesNothingAndSaysNothing) {
    FontDialogOptions d = Prepared(12, 8, 15);
    d.fontName = QStringLiteral("Courier New");
    const FontDialogOptions before = d;
    bool result = true;
    testutil::RunModalDialog<FontChooser>(
        "font chooser",
        [](FontChooser *c) {
            EXPECT_EQ(c->FontSize->maximum(), 15);
            c->FontSize->setValue(9);
            c->CommandCancel->click();
        },
        [&] {
            result = ChooseDialogFont(nullptr, d);
            return 0;
        });
    EXPECT_FALSE(result);
    EXPECT_EQ(d.fontName, before.fontName);
    EXPECT_DOUBLE_EQ(d.fontSize, before.fontSize);
    EXPECT_FALSE(Dialog3DIsActive());
}

// Any other failure: the message, titled by the error, in the factory look
// whatever the design; the design and the options are as they were after.
TEST_F(ChooseDialogFontTest, AFailureIsToldInTheFactoryLookAndChangesNothing) {
    TakeFactorySnapshot(); // as the program's start does, before any design
    const QuorvelSettings design = testutil::DistinctSettings();
    design.Apply();
    FontDialogOptions d = Prepared(10, 15, 8); // the maximum below the minimum
    const FontDialogOutcome outcome = CheckFontDialogOptions(d);
    ASSERT_EQ(outcome.kind, FontDialogOutcome::Failed);
    EXPECT_EQ(outcome.error, kFontDialogMaxBelowMin);
    QString title, message;
    bool hadButton = false;
    bool result = true;
    testutil::RunModalDialog<Form3DMsgBox>(
        "engine message",
        [&](Form3DMsgBox *box) {
            title = box->windowTitle();
            message = box->LabelBox()->text();
            hadButton = box->Command3DCommand(0) && box->Command3DCommand(0)->isVisible();
            box->Command3DCommand(0)->ClickNow();
        },
        [&] {
            result = ChooseDialogFont(nullptr, d);
            return 0;
        });
    EXPECT_FALSE(result);
    EXPECT_EQ(message, kFontSelectionErrorText);
    EXPECT_EQ(title, FontErrorTitle(kFontDialogMaxBelowMin, outcome.errorText));
    EXPECT_TRUE(title.startsWith(QStringLiteral(" 24573 - "))) << testutil::U8(title);
    EXPECT_TRUE(hadButton) << "a design without buttons must not hide the warning";
    EXPECT_TRUE(QuorvelSettings::Capture() == design);
    EXPECT_DOUBLE_EQ(d.fontSize, 10);
    EXPECT_FALSE(Dialog3DIsActive());
}

} // namespace

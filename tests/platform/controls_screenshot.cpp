// Renders every 3D control in every 3D text style and every bevel combination
// into PNG files under <artifacts>/controls/, for review by eye, and checks the
// pixels that make the classic look: light from the upper left.
#include "common/testutil.h"
#include "platform/sscheck.h"
#include "platform/sscommand.h"
#include "platform/ssoption.h"
#include "platform/sspanel.h"
#include "platform/threedpaint.h"

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Draws 3D controls into PNG pictures and tests chosen pixels of the very same images. Each test
// sets up a sheet with MakeSheet, which fixes the font and the background, and places controls on
// it as children, which the sheet then owns. Save writes a picture and hands it back, and At or
// LightAndShadowPixels reads colours from it. Colours are compared exactly, so the tests depend on
// the palette constants in threed. The font is declared ahead of its definition because MakeSheet
// uses it first.
QFont SampleFont();

QString ControlsDir() {
    const QString dir = testutil::ArtifactsDir() + "/controls";
    // Creates missing parent directories too and succeeds when the directory is already there, so
    // each save can call it without a check.
    QDir().mkpath(dir);
    return dir;
}

// A top-level sheet in the face colour that the controls are placed on.
void MakeSheet(QWidget &sheet, int width, int height) {
    sheet.setFont(SampleFont());
    sheet.resize(width, height);
    sheet.setAutoFillBackground(true);
    QPalette pal = sheet.palette();
    pal.setColor(QPalette::Window, threed::kFace);
    sheet.setPalette(pal);
}

QFont SampleFont() {
    QFont f("Sans Serif");
    f.setPointSizeF(9.75);
    f.setBold(true);
    return f;
}

// Saves the widget's picture and returns it for pixel checks.
QImage Save(QWidget &w, const QString &name) {
    // Grabbing renders the widget even if it was never shown, so most pictures here need no
    // visible window. A failed save is reported but does not end the test, and the pixel checks
    // still run on the image.
    QPixmap pix = w.grab();
    EXPECT_TRUE(pix.save(ControlsDir() + "/" + name + ".png")) << name.toStdString();
    return pix.toImage();
}

QColor At(const QImage &img, int x, int y) {
    return QColor(img.pixel(x, y));
}

// Indexed by the Font3D value, 0 to 4, and used in file names. The order must follow the style
// numbers.
const char *const kStyleNames[] = {"none", "raised_light", "raised_heavy", "inset_light",
                                   "inset_heavy"};

} // namespace

// Pixels in the light and shadow colours: a 3D text style adds them around the
// letters, so a style that draws its caption flat has no more than style 0.
int LightAndShadowPixels(const QImage &img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (const QColor c = At(img, x, y); c == threed::kHighlight || c == threed::kShadow)
                ++n;
    return n;
}

TEST(ControlsScreenshot, EveryControlInEveryFont3DStyle) {
    QWidget sheet;
    // Holds one count per control, taken at style 0, which the loop must therefore visit first.
    // Later styles are compared with this count and not with zero, so that light and shadow pixels
    // from a control's own bevel cannot pass for shaded text.
    int flat[4] = {};
    MakeSheet(sheet, 5 * 150 + 10, 240);
    for (int style = 0; style <= 4; ++style) {
        // Each column is a flat panel of its own, so each holds one option group.
        auto *column = new SSPanel(&sheet);
        column->setGeometry(10 + style * 150, 0, 140, 240);
        column->SetBevelOuter(0);
        column->SetBorderWidth(0);
        const int x = 0;
        auto *panel = new SSPanel(column);
        panel->setGeometry(x, 10, 140, 50);
        panel->SetCaption(QString("&Panel %1").arg(style));
        panel->SetFont3D(style);
        auto *command = new SSCommand(column);
        command->setGeometry(x, 70, 140, 34);
        command->SetCaption(QString("&Command %1").arg(style));
        command->SetFont3D(style);
        auto *option = new SSOption(column);
        option->setGeometry(x, 114, 140, 24);
        option->SetCaption(QString("&Option %1").arg(style));
        option->SetFont3D(style);
        option->SetValue(true);
        auto *check = new SSCheck(column);
        check->setGeometry(x, 144, 140, 24);
        check->SetCaption(QString("C&heck %1").arg(style));
        check->SetFont3D(style);
        check->SetValue(true);
        auto *off = new SSCheck(column);
        off->setGeometry(x, 174, 140, 24);
        off->SetCaption("Unchecked");
        off->SetFont3D(style);
        // This control and the unchecked box before it get no picture or pixel check of their own;
        // they appear in the saved sheet for the eye to judge.
        auto *disabled = new SSOption(column);
        disabled->setGeometry(x, 200, 140, 24);
        disabled->SetCaption("Disabled");
        disabled->setEnabled(false);

        const QString suffix = kStyleNames[style];
        // The order fixes which control an index stands for, in the flat counts and in the failure
        // message: 0 panel, 1 command, 2 option, 3 check.
        const QImage shots[4] = {
            Save(*panel, "panel_font3d_" + suffix), Save(*command, "command_font3d_" + suffix),
            Save(*option, "option_font3d_" + suffix), Save(*check, "check_font3d_" + suffix)};
        for (int i = 0; i < 4; ++i) {
            const int lit = LightAndShadowPixels(shots[i]);
            if (style == 0)
                flat[i] = lit;
            else
                EXPECT_GT(lit, flat[i]) << "control " << i << " in style " << kStyleNames[style];
        }
    }
    Save(sheet, "sheet_font3d");
}

TEST(ControlsScreenshot, PanelBevelCombinations) {
    QWidget sheet;
    MakeSheet(sheet, 3 * 170 + 10, 3 * 70 + 10);
    for (int outer = 0; outer <= 2; ++outer) {
        for (int inner = 0; inner <= 2; ++inner) {
            auto *panel = new SSPanel(&sheet);
            panel->setGeometry(10 + inner * 170, 10 + outer * 70, 160, 60);
            panel->SetBevelOuter(outer);
            panel->SetBevelInner(inner);
            panel->SetBevelWidth(2);
            panel->SetCaption(QString("outer %1 inner %2").arg(outer).arg(inner));
            // Panels with outer bevel 1 get the light inset text style, the others the light
            // raised one, so the sheet also shows lettering of both kinds on bevels.
            panel->SetFont3D(outer == 1 ? 3 : 1);
            const QImage img =
                Save(*panel, QString("panel_bevel_outer%1_inner%2").arg(outer).arg(inner));
            const QColor topLeft = At(img, 0, 0);
            const QColor bottomRight = At(img, img.width() - 1, img.height() - 1);
            if (outer == threed::kBevelRaised) {
                EXPECT_EQ(topLeft, threed::kHighlight);
                EXPECT_EQ(bottomRight, threed::kShadow);
            } else if (outer == threed::kBevelInset) {
                EXPECT_EQ(topLeft, threed::kShadow);
                EXPECT_EQ(bottomRight, threed::kHighlight);
            } else {
                EXPECT_EQ(topLeft, threed::kFace);
            }
            // The inner bevel starts after the outer bevel and the border.
            const int at = panel->InsetPixels() - (inner ? 2 : 0);
            if (inner == threed::kBevelRaised) {
                EXPECT_EQ(At(img, at, at), threed::kHighlight);
            } else if (inner == threed::kBevelInset) {
                EXPECT_EQ(At(img, at, at), threed::kShadow);
            }
        }
    }
    Save(sheet, "sheet_panel_bevels");
}

TEST(ControlsScreenshot, CommandLooks) {
    struct Look {
        const char *name;
        int bevel;
        bool pressed, isDefault, outline, enabled, focus;
    };
    const Look looks[] = {
        {"bevel0", 0, false, false, true, true, false},
        {"bevel1", 1, false, false, true, true, false},
        {"bevel2", 2, false, false, true, true, false},
        {"bevel4", 4, false, false, true, true, false},
        {"bevel10", 10, false, false, true, true, false},
        {"pressed", 2, true, false, true, true, false},
        {"default_focus", 2, false, true, true, true, true},
        {"no_outline", 2, false, false, false, true, false},
        {"disabled", 2, false, false, true, false, false},
    };
    QWidget sheet;
    MakeSheet(sheet, 3 * 130 + 10, 3 * 50 + 10);
    int i = 0;
    for (const Look &look : looks) {
        auto *b = new SSCommand(&sheet);
        // Fills a grid of three columns row by row: look 4 falls in column 1 of row 1, at (140,
        // 60). Nine looks fill the sheet exactly, so a tenth would need a taller one.
        b->setGeometry(10 + (i % 3) * 130, 10 + (i / 3) * 50, 120, 40);
        b->SetCaption(QString("&OK %1").arg(look.name));
        b->SetBevelWidth(look.bevel);
        b->SetDefault(look.isDefault);
        b->SetOutline(look.outline);
        b->setEnabled(look.enabled);
        b->SetFont3D(2);
        ++i;
    }
    sheet.show();
    sheet.activateWindow();
    // Keyboard focus takes effect only in an active window, so the pictures have to wait for this.
    // If activation fails, the test stops here and does not record a focus look without focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
    i = 0;
    for (const Look &look : looks) {
        // Finds the buttons again by creation order. This holds while the sheet has no children
        // but these buttons; any other widget added before them would shift the index and make the
        // cast wrong.
        auto *b = static_cast<SSCommand *>(sheet.children().at(i++));
        if (look.focus)
            b->setFocus();
        if (look.pressed)
            QTest::mousePress(b, Qt::LeftButton, {}, b->rect().center());
        const QImage img = Save(*b, QString("command_") + look.name);
        // The outline is black at the very edge; without it the bevel is there.
        EXPECT_EQ(At(img, 0, 0) == threed::kDark, look.outline) << look.name;
        // First pixel inside the outline, which is 2 pixels thick on a default button and 1 on
        // others. The bevel's upper left corner lies there, light when the button is up and in
        // shadow when it is pressed. A bevel of width 0 has no such pixel, hence the check below.
        const int o = look.outline ? (look.isDefault ? 2 : 1) : 0;
        if (look.bevel > 0) {
            EXPECT_EQ(At(img, o, o), look.pressed ? threed::kShadow : threed::kHighlight)
                << look.name;
        }
        // The button stays down until its picture is taken and is let go before the sheet is
        // saved. The release point lies outside the button.
        if (look.pressed)
            QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(-5, -5));
    }
    Save(sheet, "sheet_commands");
}

// The form kit: a table of rows becomes the form's controls, in row order,
// under their parents, each kept in its member and placed by its twips.
#include "platform/formkit.h"
#include "platform/sscheck.h"
#include "platform/sscommand.h"
#include "platform/sspanel.h"
#include "platform/twips.h"

#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Builds small forms from tables with BuildForm and checks the widgets that result. Each row names
// a kind of control, its parent and its place in twips, and hands over the pointer variable that
// BuildForm fills in. The tests then read parents, geometry, captions and looks through these
// pointers. The fixture fixes 15 twips per pixel, and its form owns the controls, so the pointers
// are good for one test.
class FormKitTest : public ::testing::Test {
  protected:
    void SetUp() override { SetTwipsPerPixelForTesting(15); }
    void TearDown() override { SetTwipsPerPixelForTesting(0); }

    QWidget form_;
};

TEST_F(FormKitTest, RowsBecomeControlsUnderTheirParentsInRowOrder) {
    SSPanel *panel = nullptr;
    SSCheck *check = nullptr;
    SSCommand *command = nullptr;
    const FormControl first[] = {
        {FormPart::Panel, "Panel1", "", QRect(0, 0, 3000, 1500), "", panel},
        {FormPart::Check, "Check1", "Panel1", QRect(150, 300, 1500, 255), "&Check", check},
    };
    BuildForm(&form_, first);
    // A later table may put its rows into a control an earlier one made.
    const FormControl second[] = {
        {FormPart::Command, "Command1", "Panel1", QRect(1800, 300, 900, 375), "&Go", command},
    };
    // The parent is given by name, so the lookup has to find controls already on the form and not
    // just rows of the current table.
    BuildForm(&form_, second);

    ASSERT_TRUE(panel && check && command);
    EXPECT_EQ(panel->parentWidget(), &form_);
    EXPECT_EQ(check->parentWidget(), panel);
    EXPECT_EQ(command->parentWidget(), panel);
    EXPECT_EQ(check->objectName(), QStringLiteral("Check1"));
    EXPECT_EQ(command->Caption(), QStringLiteral("&Go"));
    // At 15 twips per pixel, (150, 300, 1500, 255) becomes (10, 20, 100, 17).
    EXPECT_EQ(check->geometry(), QRect(10, 20, 100, 17));
    EXPECT_EQ(command->TwipsGeometry(), QRect(1800, 300, 900, 375));
    // The focus chain and the stacking follow the rows.
    EXPECT_LT(panel->children().indexOf(check), panel->children().indexOf(command));
    EXPECT_EQ(check->nextInFocusChain(), command);
}

TEST_F(FormKitTest, ALookIsAppliedOnlyWhereTheRowGivesOne) {
    QLabel *plain = nullptr;
    QLabel *centred = nullptr;
    SSCommand *inset = nullptr;
    const FormControl rows[] = {
        {FormPart::Label, "Plain", "", QRect(0, 0, 900, 255), "Plain", plain},
        {FormPart::Label,
         "Centred",
         "",
         QRect(0, 300, 900, 255),
         "Centred",
         centred,
         {Qt::AlignHCenter | Qt::AlignTop}},
        {FormPart::Command, "Inset", "", QRect(0, 600, 900, 375), "Inset", inset, {{}, 3}},
    };
    BuildForm(&form_, rows);

    // Compared with a fresh label and not with a fixed value, so the test holds whatever Qt's
    // default alignment is.
    EXPECT_EQ(plain->alignment(), QLabel().alignment());
    EXPECT_EQ(centred->alignment(), Qt::AlignHCenter | Qt::AlignTop);
    EXPECT_EQ(centred->text(), QStringLiteral("Centred"));
    EXPECT_EQ(inset->Font3D(), 3);
}

TEST_F(FormKitTest, AControlPlacedAtRunTimeKeepsWhereQtPutsIt) {
    QLabel *label = nullptr;
    QWidget *own = nullptr;
    const FormControl rows[] = {
        {FormPart::Label, "Later", "", kPlacedAtRunTime, "", label},
        {FormPart::Widget, "Own", "", QRect(30, 45, 150, 300), "", own, kOwnLook,
         [](QWidget *parent) { return new QWidget(parent); }},
    };
    BuildForm(&form_, rows);

    EXPECT_EQ(label->geometry(), QRect(0, 0, 100, 30)); // Qt's place for a new child
    EXPECT_EQ(own->parentWidget(), &form_);
    EXPECT_EQ(own->geometry(), QRect(2, 3, 10, 20));
}

} // namespace

/*
 * Turns clicks, saved positions and design rectangles into new state or geometry without touching
 * a widget. ClickOption and ClickCallForm change the caller's MainOptionState in place, and
 * lastReturnCode carries a code from ShowReturnValue through a hide to the next show. The layout
 * functions keep no state: their fixed gaps are plain numbers, so the arguments of one call must
 * share one unit. PlaceMainWindow first asks PlacementNeedsCentring which position to start from,
 * then clamps it to the screen.
 */
#include "wizard/mainrules.h"

#include "generator/typecode.h"
#include "platform/vbnum.h"

#include <QProcessEnvironment>
#include <algorithm>
#include <cmath>

bool IsDeveloperMode(const QString &author) {
    // Both sides are upper-cased, so the constant's own case does not matter; an empty author
    // never matches, as the name is not empty.
    return author.trimmed().toUpper() == QString::fromLatin1(kDeveloperName).toUpper();
}

bool IsDeveloperMode() {
    // An unset AUTHOR reads as an empty string and so gives false.
    return IsDeveloperMode(
        QProcessEnvironment::systemEnvironment().value(QStringLiteral("AUTHOR")));
}

void ClickOption(MainOptionState &state, OptionGroup group, int index) {
    switch (group) {
    case OptionGroup::Buttons:
        // Choosing a button set and "no buttons" exclude each other, so the check is cleared along
        // with storing the index; the icon case does the same for alternateIcon.
        state.noButtons = false;
        state.options.buttons = index;
        break;
    case OptionGroup::DefaultButton:
        state.options.defaultButton = index;
        break;
    case OptionGroup::Icon:
        state.alternateIcon = false;
        state.options.icon = index;
        break;
    case OptionGroup::Modality:
        state.options.modality = index;
        break;
    }
}

void ClickCallForm(MainOptionState &state, int index) {
    // Any index other than 1 counts as the subroutine form. With code 6 on show, a click on 0
    // hides it but leaves lastReturnCode at 6, and a click on 1 shows 6 again. If the code is -1,
    // returnValueShown is left as it was.
    state.options.functionForm = index == 1;
    if (index != 1)
        HideReturnValue(state, false);
    else if (state.lastReturnCode != -1)
        ShowReturnValue(state, state.lastReturnCode);
}

void ShowReturnValue(MainOptionState &state, int code) {
    state.lastReturnCode = code;
    state.returnValueShown = true;
}

void HideReturnValue(MainOptionState &state, bool forget) {
    state.returnValueShown = false;
    // Forgetting matters for the next click on "Function", which would otherwise bring the old
    // code back.
    if (forget)
        state.lastReturnCode = -1;
}

QString ReturnValueCaption(int code) {
    return u' ' + ReturnCodeName(code) + QStringLiteral(" [") + QString::number(code) +
           QStringLiteral("] ");
}

int TitlePanelWidthWithValue(int titlePanelLeft, int valuePanelLeft) {
    // Both lefts must be measured from the same parent. With the title at 1000 and the value at
    // 5000 the width is 3850, so the panel ends at 4850.
    return valuePanelLeft - titlePanelLeft - 150;
}

int TitlePanelWidthWithoutValue(int editLeft, int editWidth, int messagePanelLeft) {
    // The width is counted from messagePanelLeft, so the title panel meets the button's right edge
    // only if it starts at that same left.
    return editLeft + editWidth - messagePanelLeft;
}

OptionArrangement ArrangeOptionButtons(const OptionDesign &d) {
    OptionArrangement a;
    const QRect &nb = d.noButtons;
    // Row 0 is the "no buttons" box itself, hence i + 1. With its top at 200 the six options run
    // from 510 to 2060, and the help box in row 7 lands at 2370.
    for (int i = 0; i < 6; ++i)
        a.buttons << QRect(nb.left(), nb.top() + (i + 1) * 310, nb.width(), nb.height());
    a.helpButton = QRect(nb.left(), nb.top() + 7 * 310, nb.width(), nb.height());
    // Only the left edge comes from the "no buttons" box, to line the two groups up; top and size
    // stay those of the group's own first control.
    for (int k = 0; k < 3; ++k)
        a.defaultButtons << QRect(nb.left(), d.default0.top() + k * 310, d.default0.width(),
                                  d.default0.height());
    const QRect &ic = d.icons0;
    // Icons sit closer together, at 290 instead of 310; the alternate-icon box takes the row after
    // the fifth, 1450 below the first.
    for (int k = 0; k < 5; ++k)
        a.icons << QRect(ic.left(), ic.top() + k * 290, ic.width(), ic.height());
    a.alternateIcon = QRect(ic.left(), ic.top() + 5 * 290, ic.width(), ic.height());
    // These two groups share the icon column's left edge but keep their own tops and sizes.
    for (int k = 0; k < 2; ++k) {
        a.modal << QRect(ic.left(), d.modal0.top() + k * 310, d.modal0.width(), d.modal0.height());
        a.subFun << QRect(ic.left(), d.subFun0.top() + k * 310, d.subFun0.width(),
                          d.subFun0.height());
    }
    return a;
}

QStringList TabOrderNames() {
    // Position in this list is the tab position, so moving an entry moves its control. Command1(0)
    // closes the list although its siblings open it.
    return {QStringLiteral("Command1(1)"),
            QStringLiteral("Command1(2)"),
            QStringLiteral("Command1(3)"),
            QStringLiteral("Check3DNoButtons"),
            QStringLiteral("Option3DButtons(0)"),
            QStringLiteral("Option3DButtons(1)"),
            QStringLiteral("Option3DButtons(2)"),
            QStringLiteral("Option3DButtons(3)"),
            QStringLiteral("Option3DButtons(4)"),
            QStringLiteral("Option3DButtons(5)"),
            QStringLiteral("Check3DHelpButton"),
            QStringLiteral("Option3DDefaultButton(0)"),
            QStringLiteral("Option3DDefaultButton(256)"),
            QStringLiteral("Option3DDefaultButton(512)"),
            QStringLiteral("Option3DIcons(16)"),
            QStringLiteral("Option3DIcons(32)"),
            QStringLiteral("Option3DIcons(48)"),
            QStringLiteral("Option3DIcons(64)"),
            QStringLiteral("Check3DAlternateIcon"),
            QStringLiteral("Option3DModal(0)"),
            QStringLiteral("Option3DModal(4096)"),
            QStringLiteral("Option3DSubFun(0)"),
            QStringLiteral("Option3DSubFun(1)"),
            QStringLiteral("TextInput(0)"),
            QStringLiteral("TextInput(1)"),
            QStringLiteral("Command1(0)")};
}

bool PlacementNeedsCentring(const SavedPlacement &saved, QSize screen) {
    // A position saved on a screen of another size means nothing here.
    return saved.screenWidth != screen.width() || saved.screenHeight != screen.height() ||
           (saved.left == 0 && saved.top == 0);
}

MainWindowPlace PlaceMainWindow(const SavedPlacement &saved, QSize screen, QSize window,
                                QPoint centred) {
    MainWindowPlace place;
    // A window larger than the screen is shrunk to it before it is placed.
    place.size =
        QSize(std::min(window.width(), screen.width()), std::min(window.height(), screen.height()));
    // Kept as doubles so that a fractional saved position is rounded once, at the end.
    double left = saved.left;
    double top = saved.top;
    if (PlacementNeedsCentring(saved, screen)) {
        left = centred.x();
        top = centred.y();
    }
    // The centred position is clamped too. Because the size was already cut to the screen, pulling
    // the window back from the right or bottom cannot make the position negative: on a screen
    // 15360 wide, a 9000 wide window saved at 8000 moves to 6360.
    left = std::max(left, 0.0);
    top = std::max(top, 0.0);
    if (left + place.size.width() > screen.width())
        left = screen.width() - place.size.width();
    if (top + place.size.height() > screen.height())
        top = screen.height() - place.size.height();
    place.position = QPoint(int(vb::Round(left)), int(vb::Round(top)));
    return place;
}

MessageEditGeometry MessageEditorGeometry(QRect window, QRect panel3D1, QRect messagePanel) {
    MessageEditGeometry g;
    // Each panel's position is relative to its parent, so the three offsets add up to the window's
    // own coordinates.
    g.left = window.left() + panel3D1.left() + messagePanel.left();
    g.bottom = window.top() + panel3D1.top() + messagePanel.top() + messagePanel.height();
    g.width = messagePanel.width() + 820;
    // Dividing by 2.0 keeps the half of an odd height for the rounding: 6001 gives 3030.5 before
    // it.
    g.height = int(vb::Round(window.height() / 2.0 + 30));
    return g;
}

// Form3DCaptions' rules: the settings it edits, the caption sets, the
// bevel-width menu and the layout in twips; and the modal run.
#include "dialogs/form3dcaptions.h"
#include "dialogs/form3dfonts.h"

#include "platform/vbnum.h"
#include "util/handover.h"

namespace {

// Indexed by row like kCaptionFields and the lists in CaptionSet, so a change of order here must
// be made there too.
const char *const kRowNames[kCaptionRows] = {"OK",     "Cancel", "Abort", "Retry",
                                             "Ignore", "Yes",    "No"};

// Design values, twips.
constexpr int kHeadingHeight = 420;
constexpr int kFont3DHeight = 615;
constexpr int kCommandsHeight = 1095;
// The command buttons and the font button are placed inside Panel3DCommands: the font button spans
// 120 to 495, the four buttons 600 to 975, both within the panel's 1095.
constexpr int kCommandWidth = 1000, kCommandHeight = 375, kCommandTop = 600;
constexpr int kSelectFontTop = 120, kSelectFontHeight = 375;
constexpr int kTextPanelTop = 80, kTextPanelHeight = 450, kTextPanelGap = 25;
constexpr int kCaptionButtonWidth = 1095, kCaptionButtonHeight = 375;

} // namespace

// The constructor hands this list to its SettingsCopy. The order counts, since OK writes in it:
// the seven captions in row order, then the look.
std::vector<const engine::SettingDescriptor *> CaptionsEditedSettings() {
    using engine::SettingOf;
    std::vector<const engine::SettingDescriptor *> edited;
    for (QString QuorvelSettings::*field : kCaptionFields)
        edited.push_back(&SettingOf(field));
    for (const engine::SettingDescriptor *d :
         {&SettingOf(&QuorvelSettings::Commands_FontSize),
          &SettingOf(&QuorvelSettings::Commands_FontName),
          &SettingOf(&QuorvelSettings::Commands_FontNotBold),
          &SettingOf(&QuorvelSettings::Commands_FontItalic),
          &SettingOf(&QuorvelSettings::Commands_Font3D),
          &SettingOf(&QuorvelSettings::Commands_No3D), &SettingOf(&QuorvelSettings::BevelWidth)})
        edited.push_back(d);
    return edited;
}

QString StandardCaption(int row) {
    return QRV_DefaultCaption(row + 1); // rows follow the return codes IDOK (1) ... IDNo (7)
}

// A row outside 0 to 6 gives an empty string rather than a read past the table.
QString RowName(int row) {
    return row >= 0 && row < kCaptionRows ? QString::fromLatin1(kRowNames[row]) : QString();
}

// Each set lists its captions in row order, OK to No. CaptionTexts is a plain array, so a string
// left out would compile and leave the last rows empty.
std::optional<CaptionTexts> CaptionSet(int index) {
    switch (index) {
    case 1:
        return CaptionTexts{QStringLiteral("&Next Page"), QStringLiteral("E&xit New"),
                            QStringLiteral("&Try Later"), QStringLiteral("&Please"),
                            QStringLiteral("&Forget It"), QStringLiteral("&Si"),
                            QStringLiteral("&Nyet")};
    case 3:
        return CaptionTexts{QStringLiteral("&OK"),      QStringLiteral("An&ularse"),
                            QStringLiteral("&Abortar"), QStringLiteral("&Rever"),
                            QStringLiteral("&Dejalo"),  QStringLiteral("&Si"),
                            QStringLiteral("&No")};
    case 4:
        // The accented letters are written as escapes, so the caption does not depend on the
        // encoding the source is read in.
        return CaptionTexts{QStringLiteral("O&K"),      QStringLiteral("Ann&uler"),
                            QStringLiteral("&Abandon"), QStringLiteral("&R\u00e9p\u00e9ter"),
                            QStringLiteral("&Ignorer"), QStringLiteral("&Oui"),
                            QStringLiteral("&Non")};
    case 5:
        // Cancel and Abort share one caption.
        return CaptionTexts{QStringLiteral("&OK"),         QStringLiteral("&Abbrechen"),
                            QStringLiteral("&Abbrechen"),  QStringLiteral("&Wiederholen"),
                            QStringLiteral("&Ignorieren"), QStringLiteral("&Ja"),
                            QStringLiteral("&Nein")};
    default:
        return std::nullopt;
    }
}

// ---- Bevel width -------------------------------------------------------------------

QString BevelWidthDefaultCaption() {
    return QStringLiteral("&Default") + QStringLiteral(" [") +
           QString::number(QRV_DefaultBevelWidth) + QStringLiteral("]");
}

QString BevelWidthItemCaption(int index) {
    if (index == 0)
        return QStringLiteral("&Zero");
    // Written as a word because "&10" would have the access key 1, which item 1 already uses.
    if (index == 10)
        return QStringLiteral("&Ten");
    if (index < 0 || index > 10 || index == QRV_DefaultBevelWidth)
        return {};
    return QStringLiteral("&") + QString::number(index);
}

// A stored 0 means "use the default", so the item for no bevel needs another value and takes -1.
// EffectiveBevelWidth turns it back: -1 gives 0, 0 gives 2, 5 stays 5.
int BevelWidthOfItem(int index) {
    return index == 0 ? -1 : index;
}

int EffectiveBevelWidth(int working) {
    if (working == 0)
        return QRV_DefaultBevelWidth;
    return working < 0 ? 0 : working;
}

// Working 5 checks item 5, -1 checks item 0, and 2 checks Default because there is no item 2.
// Working 0 starts with Default checked and looks at the buttons' present bevel: at 2 Default
// stays, at 3 the check moves to item 3.
BevelMenuChecks BevelMenuAtLoad(int working, int currentBevel) {
    BevelMenuChecks checks;
    int shown = working;
    if (working == 0) {
        shown = currentBevel;
        checks.defaultChecked = true;
    } else if (working < 0) {
        shown = 0;
    }
    // A width above 10 matches no item, so the loop leaves the checks as they were set before it.
    for (int i = 0; i < kBevelItems; ++i) {
        if (i == shown && shown == QRV_DefaultBevelWidth) {
            checks.defaultChecked = true;
        } else if (i == shown) {
            checks.number[i] = true;
            checks.defaultChecked = false;
        }
    }
    return checks;
}

// ---- Layout ----------------------------------------------------------------------

CaptionsLayout LayOutCaptions(int clientWidth, int clientHeight) {
    CaptionsLayout l;
    l.centre = vb::RoundToInt(clientWidth / 2.0);
    l.heading = QRect(0, 0, clientWidth, kHeadingHeight);
    l.commands = QRect(0, clientHeight - kCommandsHeight, clientWidth, kCommandsHeight);
    // The panels are stacked from both ends: the commands sit at the bottom, the 3D font panel on
    // top of them, the heading at the top. For a height of 5640 the tops are 4545 and 3930.
    l.font3D = QRect(0, l.commands.top() - kFont3DHeight, clientWidth, kFont3DHeight);
    // The caption rows take what is left between the heading and the font panel. QRect's bottom()
    // is the last line inside, hence the + 1: the top is 420 and the height 3930 - 420 = 3510.
    l.whichCommand = QRect(0, l.heading.bottom() + 1, clientWidth,
                           l.font3D.top() - (l.heading.top() + l.heading.height()));

    // The command row as the message font dialog has it, on this dialog's centre line.
    const CommandRow row =
        FontsCommandRow(l.centre, {kCommandWidth, kCommandWidth, kCommandWidth, kCommandWidth},
                        QRect(480, kSelectFontTop, 4815, kSelectFontHeight));
    // Only the left edges come from the shared row; top and size are the same for all four
    // buttons.
    for (int i = 0; i < 4; ++i)
        l.commandForForm[i] = QRect(row.lefts[i], kCommandTop, kCommandWidth, kCommandHeight);
    l.selectFont = row.selectFont;

    // The caption rows: the text boxes right of the centre, the two button
    // columns left of it, each button centred on its row's height.
    const int panelLeft = l.centre + 250;
    // At a width of 5580 the centre is 2790, so the boxes start at 3040 and are 2290 wide, with a
    // margin of 250 on the right.
    const int panelWidth = l.whichCommand.width() - panelLeft - 250;
    const int buttonWidth = vb::RoundToInt(kCaptionButtonWidth * 1.2);
    int top = kTextPanelTop;
    for (int i = 0; i < kCaptionRows; ++i) {
        l.textPanel[i] = QRect(panelLeft, top, panelWidth, kTextPanelHeight);
        const int buttonTop = top + vb::RoundToInt((kTextPanelHeight - kCaptionButtonHeight) / 2.0);
        l.leftButton[i] = QRect(150, buttonTop, buttonWidth, kCaptionButtonHeight);
        // With buttons 1314 wide this column runs from 1576 to 2890, clear of the left column,
        // which ends at 1464, and of the boxes at 3040.
        l.rightButton[i] =
            QRect(l.centre - buttonWidth + 100, buttonTop, buttonWidth, kCaptionButtonHeight);
        // A row takes 475 twips, so the seventh ends at 80 + 6 * 475 + 450 = 3380, inside the
        // panel's 3510. A taller row or an eighth one needs this sum done again.
        top += kTextPanelHeight + kTextPanelGap;
    }
    return l;
}

// The halves are kept as fractions and rounded once at the end. A control at 150, 1314 wide, with
// a heading of 750 gives 150 + 657 - 375 = 432.
int HeadingLeft(int controlLeft, int controlWidth, int headingWidth) {
    return vb::RoundToInt(controlLeft + controlWidth / 2.0 - headingWidth / 2.0);
}

// ---- The modal run -------------------------------------------------------------------

DialogOutcome RunCaptionsDialog(QWidget *owner) {
    Form3DCaptions dialog(owner);
    const int result = dialog.exec();
    // File > Exit closes the dialog by reject() just as a cancel does, so the result code alone
    // cannot tell them apart; ExitChosen() supplies the difference.
    const DialogOutcome outcome = OutcomeOf(result, dialog.ExitChosen());
    if (outcome == DialogOutcome::Ok)
        CaptionsChanged = dialog.ApplyChanged();
    return outcome;
}

// Form3DCaptions' handlers: the preview, the menus' and buttons' clicks, the
// caption boxes' keys and the window's size.
#include "dialogs/form3dcaptions.h"
#include "dialogs/form3dcaptions_look.h"
#include "dialogs/toggle3d.h"
#include "platform/threedpaint.h"

#include "help/helpcommands.h"
#include "platform/sscommand.h"
#include "platform/winhelp.h"
#include "util/fontchooser.h"
#include "util/fontdialog.h"
#include "util/handover.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>

using platform::SSCommand;
using namespace captionslook;

// ---- The preview ------------------------------------------------------------------

void Form3DCaptions::ApplyButtonFonts(int style) {
    // An empty name or a size of 0 in working_ means nothing is set, so the button keeps what it
    // has. Bold is stored inverted: a Commands_FontNotBold of VbFalse gives a bold button.
    for (auto &[index, button] : Command3DDefaultCaption) {
        button->SetFont3D(style);
        button->SetFontBold(working_.Commands_FontNotBold == VbFalse);
        button->SetFontItalic(working_.Commands_FontItalic != VbFalse);
        if (!working_.Commands_FontName.isEmpty())
            button->SetFontName(working_.Commands_FontName);
        if (working_.Commands_FontSize != 0)
            button->SetFontSize(working_.Commands_FontSize);
    }
}

// Row 0 is the button at kReplacementOffset, row 1 the one after it. OK reads its captions back
// from these buttons, so what is shown here is also what gets stored.
void Form3DCaptions::SetReplacement(int row, const QString &caption) {
    SSCommand *button = Command3DDefaultCaption[row + kReplacementOffset];
    ShowPreviewCaption(button, caption);
    // An empty caption still has to read as something.
    button->setAccessibleName(caption.isEmpty() ? QStringLiteral("(none)") : QString());
}

void Form3DCaptions::Toggle3DChosen(int style) {
    ApplyButtonFonts(style);
    working_.Commands_Font3D = static_cast<VbInteger>(style);
    // A style of 0 alone cannot tell "no 3D chosen" from "nothing chosen". Choosing style 0 here
    // sets No3D, while any other style and the factory default clear it.
    working_.Commands_No3D = VbBool(style == 0);
}

void Form3DCaptions::ApplyBevelWidth() {
    // The stored value may be QRV_DefaultBevelWidth, which EffectiveBevelWidth turns into a width
    // to draw. A result below 0 or above QRV_MaxBevelWidth leaves the buttons as they were.
    const int width = EffectiveBevelWidth(working_.BevelWidth);
    if (width < 0 || width > QRV_MaxBevelWidth)
        return;
    for (auto &[index, button] : Command3DDefaultCaption)
        if (button->BevelWidth() != width)
            button->SetBevelWidth(width);
}

void Form3DCaptions::UncheckBevelItems() {
    MenuBevelWidthDefault->setChecked(false);
    for (QAction *item : MenuBevelWidthNumber)
        if (item)
            item->setChecked(false);
}

// ---- Handlers ---------------------------------------------------------------------

void Form3DCaptions::MenuBevelWidthDefaultClick() {
    QAction *item = MenuBevelWidthDefault;
    if (item->isChecked())
        return;
    UncheckBevelItems();
    item->setChecked(true);
    working_.BevelWidth = QRV_DefaultBevelWidth;
    ApplyBevelWidth();
}

void Form3DCaptions::MenuBevelWidthNumberClick(int index) {
    QAction *item = index >= 0 && index < kBevelItems ? MenuBevelWidthNumber[index] : nullptr;
    if (!item)
        return;
    UncheckBevelItems();
    item->setChecked(true);
    // The index is the item's place in the menu, not a width, so it is mapped before it is stored.
    working_.BevelWidth = static_cast<VbInteger>(BevelWidthOfItem(index));
    ApplyBevelWidth();
}

void Form3DCaptions::MenuSampleCaptionsClick(int index) {
    // Index 2 has a slot in MenuSampleCaptions, but choosing it changes neither the check marks
    // nor the captions.
    if (index < 0 || index >= kCaptionSetCount || index == 2)
        return;
    for (int i = 0; i < kCaptionSetCount; ++i)
        MenuSampleCaptions[i]->setChecked(i == index);
    if (index == 0) {
        // Text set from code releases no key, and the event filter updates the preview only on a
        // key release. So both branches here set the box and its preview button separately.
        for (int i = 0; i < kCaptionRows; ++i) {
            TextInput[i]->clear();
            SetReplacement(i, {});
        }
        // No font of the user's: the engine's defaults, which the preview
        // shows as raised heavy 8.25 point bold "MS Sans Serif" while the
        // working style stays 0 (nothing chosen).
        working_.Commands_FontSize = 0;
        working_.Commands_FontName.clear();
        working_.Commands_FontNotBold = VbFalse;
        working_.Commands_FontItalic = VbFalse;
        working_.Commands_No3D = VbFalse;
        working_.Commands_Font3D = static_cast<VbInteger>(Toggles->ShowFactoryDefault());
        // ApplyButtonFonts would skip the empty name and the zero size just stored and leave the
        // previous font on the buttons, so the factory font is set on them directly.
        for (auto &[i, button] : Command3DDefaultCaption) {
            button->SetFont3D(QRV_DefaultCommandsFont3D);
            button->SetFontSize(kFactorySize);
            button->SetFontName(QString::fromLatin1(kFactoryFont));
            button->SetFontBold(true);
            button->SetFontItalic(false);
        }
        MenuBevelWidthDefaultClick();
    } else if (const auto set = CaptionSet(index)) {
        for (int i = 0; i < kCaptionRows; ++i) {
            SetReplacement(i, (*set)[i]);
            TextInput[i]->setText((*set)[i]);
        }
    }
    LastCaptionSample = static_cast<VbInteger>(index);
}

void Form3DCaptions::CommandForFormClick(int index) {
    switch (index) {
    case 0:
        MenuSampleCaptionsClick(0);
        break;
    case 1:
        // The captions come from the preview buttons, not the text boxes, and have to be in
        // working_ before accept() closes the dialog.
        for (int i = 0; i < kCaptionRows; ++i)
            (working_.*kCaptionFields[i]) =
                Command3DDefaultCaption[i + kReplacementOffset]->Caption();
        accept();
        break;
    case 2:
        reject(); // Esc and the window's close land here too
        break;
    case 3:
        platform::ShowHelp(platform::HELP_CONTEXT, kCaptionsHelpContext);
        break;
    default:
        break;
    }
}

void Form3DCaptions::SelectCaptionFont() {
    // Button 0 can stand for them all, because ApplyButtonFonts gives each button the same font.
    SSCommand *sample = Command3DDefaultCaption[0];
    FontDialogOptions dialog;
    dialog.fontName = sample->FontName();
    dialog.fontSize = sample->FontSize();
    dialog.bold = sample->FontBold();
    dialog.italic = sample->FontItalic();
    dialog.minSize = kCaptionFontMinSize;
    dialog.maxSize = kCaptionFontMaxSize;
    PrepareFontDialog(dialog);
    if (!ChooseDialogFont(this, dialog))
        return; // cancelled or failed (and told): nothing changes
    working_.Commands_FontName = dialog.fontName;
    working_.Commands_FontSize = static_cast<VbSingle>(dialog.fontSize);
    working_.Commands_FontNotBold = VbBool(!dialog.bold);
    working_.Commands_FontItalic = VbBool(dialog.italic);
    ApplyButtonFonts(working_.Commands_Font3D);
}

// ---- Events -----------------------------------------------------------------------

bool Form3DCaptions::eventFilter(QObject *watched, QEvent *event) {
    // Only the caption boxes are handled here. A box's position in TextInput is its row, which
    // also picks its preview button.
    const auto at = std::find(TextInput.begin(), TextInput.end(), watched);
    if (at == TextInput.end())
        return QDialog::eventFilter(watched, event);
    const int row = static_cast<int>(at - TextInput.begin());
    QLineEdit *box = *at;
    switch (event->type()) {
    case QEvent::FocusIn:
        SetBoxColour(box, platform::threed::kBox);
        break;
    case QEvent::FocusOut:
        SetBoxColour(box, platform::threed::kFace);
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter moves on to the next caption, from No back to OK.
            TextInput[(row + 1) % kCaptionRows]->setFocus(Qt::TabFocusReason);
            // Swallowing the key keeps it from QDialog, which would take Enter as a click on its
            // default button.
            return true;
        }
        break;
    }
    // By the release the box has taken the key. On the press its text would be one behind: typing
    // "b" after "a" would still read "a".
    case QEvent::KeyRelease:
        SetReplacement(row, box->text());
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void Form3DCaptions::resizeEvent(QResizeEvent *event) {
    // The resize() below brings a second resize event, which stops there because size() then
    // equals lockedSize_. A maximised, minimised or full-screen window is left alone.
    QDialog::resizeEvent(event);
    // The window keeps the size it was laid out for.
    if (lockedSize_.isValid() && windowState() == Qt::WindowNoState && size() != lockedSize_)
        resize(lockedSize_);
}

void Form3DCaptions::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // The centring counts the window's frame, which a shown window has only now.
    if (!placedOnce_) {
        placedOnce_ = true;
        // The zero timer runs once control is back in the event loop. With the dialog as its
        // context, the call is dropped if the dialog is destroyed first.
        QTimer::singleShot(0, this, [this] { QRV_CenterInZone(this, 0, 0); });
    }
}

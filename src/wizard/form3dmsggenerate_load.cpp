// Form3DMsgGenerate's startup and exit: fonts, placement and layout, the
// sample texts, the factory reset and ExitApplication.
#include "engine/ctl3d_registration.h"
#include "engine/quorvel.h"
#include "engine/quorvel_settings.h"
#include "engine/settingsborrow.h"
#include "generator/source.h"
#include "help/helpcommands.h"
#include "model/factory.h"
#include "model/linemarks.h"
#include "platform/accessibletext.h"
#include "platform/fonts.h"
#include "platform/programs.h"
#include "platform/services.h"
#include "platform/sscheck.h"
#include "platform/sscommand.h"
#include "platform/ssoption.h"
#include "platform/sspanel.h"
#include "platform/termination.h"
#include "platform/threedpaint.h"
#include "platform/twips.h"
#include "platform/vbmsgbox.h"
#include "platform/winhelp.h"
#include "settings/settingsfile.h"
#include "util/developertest.h"
#include "util/helpstash.h"
#include "whatsnew/versionfiles.h"
#include "whatsnew/whatsnew.h"
#include "wizard/filenotices.h"
#include "wizard/form3dmsggenerate.h"
#include "wizard/wizarddialogs.h"

#include <QAction>
#include <QCloseEvent>
#include <QDateTime>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <cstdio>

using platform::SSOption;

#include "wizard/wizardlook.h"

namespace {

QString HelpFilePath() {
    return platform::ProgramDirectory() + QStringLiteral("Quorvel.hlp");
}

} // namespace

// ---- Fonts, placement and layout --------------------------------------------

void Form3DMsgGenerate::RecordWindowPlacement() {
    const QRect w = platform::WindowRectTwips(this);
    state_.placement.left = VbSingle(w.left());
    state_.placement.top = VbSingle(w.top());
    state_.placement.screenWidth = VbSingle(platform::ScreenWidthTwips());
    state_.placement.screenHeight = VbSingle(platform::ScreenHeightTwips());
}

void Form3DMsgGenerate::ApplyMessageFont() {
    QFont font = TextInput[0]->font();
    if (!QRV_FontName.isEmpty())
        font.setFamily(platform::SubstituteFontName(QRV_FontName));
    if (QRV_FontSize > 0)
        font.setPointSizeF(QRV_FontSize);
    font.setBold(!QRV_FontNotBold);
    font.setItalic(QRV_FontItalic != VbFalse);
    TextInput[0]->setFont(font);
    Panel3D1->update();
    update();
}

void Form3DMsgGenerate::SaveOrRestoreDesignFont(bool save) {
    if (save)
        designFont_ = TextInput[0]->font();
    else
        TextInput[0]->setFont(designFont_);
}

void Form3DMsgGenerate::ApplyLoadedOptions() {
    Menu(QStringLiteral("MenuFileVGAMessage"))->setChecked(QRV_VGA_Messages != VbFalse);
    Menu(QStringLiteral("MenuFileUseCtl3D"))->setChecked(QRV_UseCtl3D != VbFalse);
    Menu(QStringLiteral("MenuFileSeparatorLine"))->setChecked(QRV_NoSeparator != VbFalse);
    Check3DHelpButton->SetValue(QRV_HelpCommand != 0);
    options_.alternateIcon = QRV_Icon_Which != 0 || !QRV_Icon_FileName.isEmpty();
    Check3DAlternateIcon->SetValue(options_.alternateIcon);
    const bool title = QRV_NoTitle == VbFalse;
    Check3DTitle->SetValue(title);
    TextInput[1]->setEnabled(title);
    SetBoxColours(TextInput[1], platform::threed::kFace, title ? Qt::black : kWizardDarkGray);
    options_.noButtons = QRV_NoButtons != VbFalse;
    Check3DNoButtons->SetValue(options_.noButtons);
    // A remembered index the window has no option for keeps the factory choice.
    const OptionState factory = FactoryOptionState();
    const auto select = [](std::map<int, SSOption *> &group, int index, int fallback) {
        const auto it = group.find(index);
        const int chosen = it != group.end() ? index : fallback;
        group.at(chosen)->SetValue(true);
        return chosen;
    };
    OptionState &o = options_.options;
    o.buttons = select(Option3DButtons, state_.options.buttons, factory.buttons);
    o.defaultButton =
        select(Option3DDefaultButton, state_.options.defaultButton, factory.defaultButton);
    o.icon = select(Option3DIcons, state_.options.icon, factory.icon);
    o.modality = select(Option3DModal, state_.options.modality, factory.modality);
    o.functionForm = select(Option3DSubFun, state_.options.functionForm ? 1 : 0, 1) == 1;
}

void Form3DMsgGenerate::ArrangeOptionButtons() {
    OptionDesign design;
    design.noButtons = Check3DNoButtons->TwipsGeometry();
    design.default0 = Option3DDefaultButton.at(0)->TwipsGeometry();
    design.icons0 = Option3DIcons.at(0)->TwipsGeometry();
    design.modal0 = Option3DModal.at(0)->TwipsGeometry();
    design.subFun0 = Option3DSubFun.at(0)->TwipsGeometry();
    const OptionArrangement a = ::ArrangeOptionButtons(design);
    for (int i = 0; i < 6; ++i)
        Option3DButtons.at(i)->SetTwipsGeometry(a.buttons[i]);
    Check3DHelpButton->SetTwipsGeometry(a.helpButton);
    const int defaults[] = {0, 256, 512};
    for (int k = 0; k < 3; ++k)
        Option3DDefaultButton.at(defaults[k])->SetTwipsGeometry(a.defaultButtons[k]);
    const int icons[] = {0, 16, 32, 48, 64};
    for (int k = 0; k < 5; ++k)
        Option3DIcons.at(icons[k])->SetTwipsGeometry(a.icons[k]);
    Check3DAlternateIcon->SetTwipsGeometry(a.alternateIcon);
    Option3DModal.at(0)->SetTwipsGeometry(a.modal[0]);
    Option3DModal.at(4096)->SetTwipsGeometry(a.modal[1]);
    Option3DSubFun.at(0)->SetTwipsGeometry(a.subFun[0]);
    Option3DSubFun.at(1)->SetTwipsGeometry(a.subFun[1]);
}

void Form3DMsgGenerate::SetTabOrder() {
    QList<QWidget *> order;
    for (const QString &name : TabOrderNames())
        order << findChild<QWidget *>(name);
    // The rest follow in their design order.
    order << Option3DIcons.at(0) << CommandEditMessage << Check3DTitle;
    for (qsizetype i = 1; i < order.size(); ++i)
        if (order[i - 1] && order[i])
            QWidget::setTabOrder(order[i - 1], order[i]);
}

void Form3DMsgGenerate::CenterMe() {
    QRV_ZoneWidth = 0;
    QRV_ZoneHeight = 0;
    QRV_CenterInZone(this, 0, 0);
}

void Form3DMsgGenerate::PlaceMainWindow() {
    const QSize screen(platform::ScreenWidthTwips(), platform::ScreenHeightTwips());
    QRect window = platform::WindowRectTwips(this);
    SavedPlacement saved{state_.placement.left, state_.placement.top, state_.placement.screenWidth,
                         state_.placement.screenHeight};
    QPoint centred = window.topLeft();
    const MainWindowPlace shrunk = ::PlaceMainWindow(saved, screen, window.size(), centred);
    if (shrunk.size != window.size()) {
        window.setSize(shrunk.size);
        platform::SetWindowRectTwips(this, window);
    }
    fixedSize_ = size();
    setFixedSize(fixedSize_);
    if (PlacementNeedsCentring(saved, screen)) {
        CenterMe();
        centred = platform::WindowRectTwips(this).topLeft();
    }
    const MainWindowPlace place = ::PlaceMainWindow(saved, screen, shrunk.size, centred);
    if (platform::WindowRectTwips(this).topLeft() != place.position)
        platform::SetWindowRectTwips(this, QRect(place.position, shrunk.size));
}

// ---- Sample texts and the factory reset ---------------------------------------

void Form3DMsgGenerate::SetSampleTexts() {
    if (messageText_.isEmpty()) {
        messageText_ = SampleMessageText();
        SaveOrRestoreDesignFont(false);
    } else {
        ApplyMessageFont();
    }
    TextInput[0]->ShowText(messageText_);
    // What the box shows is what an exit saves, sample shown or not.
    state_.message = messageText_;
    if (state_.title.isEmpty())
        state_.title = SampleTitleText();
    TextInput[1]->setPlainText(state_.title);
    Panel3D1->update();
    update();
}

void Form3DMsgGenerate::ResetOptionButtons() {
    Option3DButtons.at(3)->SetValue(true);
    Option3DDefaultButton.at(512)->SetValue(true);
    Option3DIcons.at(64)->SetValue(true);
    Option3DModal.at(0)->SetValue(true);
    Option3DSubFun.at(1)->SetValue(true);
}

void Form3DMsgGenerate::ResetToFactorySettings() {
    QRV_Globals_Restore(FactorySnapshot);
    messageText_.clear();
    state_.message.clear();
    state_.title.clear();
    SetSampleTexts();
    ResetOptionButtons();
    Check3DTitle->SetValue(true);
    Check3DHelpButton->SetValue(false);
    Check3DAlternateIcon->SetValue(false);
    for (const char *name : {"MenuFileUseCtl3D", "MenuFileVGAMessage", "MenuFileSeparatorLine"})
        Menu(QString::fromLatin1(name))->setChecked(false);
    CenterMe();
    SaveWhatsNewChoice(settingsFile_, true);
}

// ---- Startup and exit -------------------------------------------------------

void Form3DMsgGenerate::Load() {
    {
        platform::HourglassPointer busy;
        loading_ = true;
        TakeFactorySnapshot();
        QRV_Commands_No3D = VbTrue; // the wizard's own start; the file may change it
        SaveOrRestoreDesignFont(true);
        Menu(QStringLiteral("MenuTest"))->setVisible(IsDeveloperMode());
        const int v2 = engine::GetCtl3DVersion(QString::fromLatin1(engine::kCtl3DV2File));
        const int v1 = engine::GetCtl3DVersion(QString::fromLatin1(engine::kCtl3DFile));
        QAction *exit = Menu(QStringLiteral("MenuExit"));
        exit->setText(exit->text() + QStringLiteral("\tAlt+F4"));
        for (QPlainTextEdit *box : TextInput)
            SetBoxColours(box, platform::threed::kFace, Qt::black);
        LabelFunctionValue->setGeometry(LabelFunctionValue->x(), TextInput[1]->y(),
                                        LabelFunctionValue->width(), TextInput[1]->height());
        ReadPreferences(settingsFile_, state_);
        Menu(QStringLiteral("MenuFileOutputToClipboard"))->setChecked(state_.outputToClipboard);
        Menu(QStringLiteral("MenuFileSaveOptionsToIni"))->setChecked(state_.saveSettingsOnExit);
        LoadAllSettings(settingsFile_, state_);
        designRead_ = true;
        ApplyLoadedOptions();
        const engine::Ctl3DMenuState ctl3d = engine::Ctl3DMenuCaption(v2, v1);
        Menu(QStringLiteral("MenuFileUseCtl3D"))->setText(ctl3d.caption);
        Menu(QStringLiteral("MenuFileUseCtl3D"))->setEnabled(ctl3d.enabled);
        PlaceMainWindow();
        messageText_ = state_.message;
        SetSampleTexts();
        ArrangeOptionButtons();
        SetTabOrder();
        RecordVersionFiles(platform::ProgramDirectory(), IsDeveloperMode());
        HideReturnValue(true);
        // What the exit compares with to tell this run's changes.
        state_.options = options_.options;
        RememberDesignAsLoaded(state_);
    }
    if (WhatsNewWanted(settingsFile_)) {
        QRV_Zone(this);
        const bool accepted = RunWizardDialog(WizardDialog::WhatsNewPrompt, this);
        if (TakeWhatsNewExitRequest()) {
            // Exit: the program ends before the window is used, and nothing
            // more is written (exited_ keeps a close from ExitApplication).
            // Startup runs before the event loop, which must be running to
            // be left, so the end comes with the loop's first turn.
            exited_ = true;
            hide();
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (endProgram_)
                        endProgram_();
                },
                Qt::QueuedConnection);
            return;
        }
        if (accepted)
            WizardShowWhatsNew(9);
    }
    loading_ = false;
    Command1[1]->setFocus();
}

void Form3DMsgGenerate::ExitApplication() {
    if (exited_)
        return;
    exited_ = true;
    WinHelp(this, HelpFilePath(), platform::HELP_QUIT, 0);
    state_.options = options_.options;
    state_.outputToClipboard = Menu(QStringLiteral("MenuFileOutputToClipboard"))->isChecked();
    state_.saveSettingsOnExit = Menu(QStringLiteral("MenuFileSaveOptionsToIni"))->isChecked();
    // The writer stays quiet here: the exit gives its own report, which says
    // that the window stays for another try.
    platform::WriteFailureHandler report = platform::SetWriteFailureHandler({});
    bool saved = false;
    {
        // A box on show may have the settings on loan (a What's New page,
        // About, a warning): the user's design is what is written.
        const engine::UserDesignInForce design;
        saved = SaveSettingsAtExit(settingsFile_, state_);
    }
    platform::SetWriteFailureHandler(std::move(report));
    if (!saved && !exitSaveFailed_) {
        // The file is as it was and the design still in memory: the first
        // failed exit keeps the program running, so a later exit can save
        // it; a second failure ends the program without it.
        exitSaveFailed_ = true;
        exited_ = false;
        ShowExitSaveFailure(platform::LastWriteFailure());
        return;
    }
    if (!saved) {
        // The last word, where a terminal or the session's log can keep it.
        const platform::WriteResult failure = platform::LastWriteFailure();
        std::fprintf(stderr, "wendrel: %s was not saved (%s); it holds what it held before\n",
                     qPrintable(failure.path), qPrintable(failure.reason));
    }
    QRV_Unload();
    hide();
    if (endProgram_)
        endProgram_();
}

void Form3DMsgGenerate::EndSession() {
    if (!designRead_ && !exited_) {
        // Ended before the design was read (a box during the startup's
        // first steps): what is in memory is not the user's, nothing is
        // written.
        exited_ = true;
        hide();
        if (endProgram_)
            endProgram_();
    } else if (!exited_) {
        RecordWindowPlacement();
        // The session is ending: a save that fails is not offered again (the
        // file keeps what it held, and the failure goes to standard error).
        exitSaveFailed_ = true;
        ExitApplication();
    }
    // Boxes may be open over the window, nested: they are hidden and their
    // loops left, so the program ends instead of going on to the next box.
    // After the exit, which unloads the engine's window only once its
    // message is no longer on show.
    platform::BeginProgramEnd();
}

// Form3DMsgGenerate's handlers: option and check-box clicks, text boxes and
// keys, the menu commands, the samples, startup and the exit.
#include "engine/ctl3d_registration.h"
#include "engine/quorvel.h"
#include "engine/quorvel_settings.h"
#include "generator/source.h"
#include "help/helpcommands.h"
#include "model/factory.h"
#include "model/linemarks.h"
#include "platform/fonts.h"
#include "platform/programs.h"
#include "platform/services.h"
#include "platform/sscheck.h"
#include "platform/sscommand.h"
#include "platform/ssoption.h"
#include "platform/sspanel.h"
#include "platform/twips.h"
#include "platform/vbmsgbox.h"
#include "platform/winhelp.h"
#include "settings/settingsfile.h"
#include "util/developertest.h"
#include "util/helpstash.h"
#include "wizard/form3dmsggenerate.h"
#include "wizard/wizarddialogs.h"

#include <QAction>
#include <QCloseEvent>
#include <QDateTime>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>

using platform::SSOption;

namespace {

const QColor kLightGray(192, 192, 192);
const QColor kDarkGray(64, 64, 64);

void SetBoxColours(QPlainTextEdit *box, const QColor &back, const QColor &text) {
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, back);
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(g, QPalette::Text, text);
    box->setPalette(pal);
}

QString HelpFilePath() {
    return platform::ProgramDirectory() + QStringLiteral("Quorvel.hlp");
}

struct HelpSettings {
    QString file;
    VbInteger command;
    QVariant data;
    QString caption;
    bool operator==(const HelpSettings &) const = default;
};

HelpSettings CurrentHelpSettings() {
    return {QRV_HelpFile, QRV_HelpCommand, QRV_HelpData, QRV_HelpCaption};
}

} // namespace

void Form3DMsgGenerate::ConnectHandlers() {
    const std::pair<std::map<int, SSOption *> *, OptionGroup> groups[] = {
        {&Option3DButtons, OptionGroup::Buttons},
        {&Option3DDefaultButton, OptionGroup::DefaultButton},
        {&Option3DIcons, OptionGroup::Icon},
        {&Option3DModal, OptionGroup::Modality}};
    for (const auto &[options, group] : groups)
        for (const auto &[index, option] : *options)
            connect(option, &SSOption::Click, this,
                    [this, group = group, index = index] { OptionClick(group, index); });
    for (const auto &[index, option] : Option3DSubFun)
        connect(option, &SSOption::Click, this, [this, index = index] {
            if (loading_)
                return;
            ClickCallForm(options_, index);
            ApplyReturnValueDisplay();
        });
    connect(Check3DNoButtons, &platform::SSButton::Click, this, [this] {
        if (loading_)
            return;
        options_.noButtons = Check3DNoButtons->Value();
        QRV_NoButtons = options_.noButtons ? VbTrue : VbFalse;
    });
    connect(Check3DTitle, &platform::SSButton::Click, this, &Form3DMsgGenerate::TitleCheckClick);
    connect(Check3DHelpButton, &platform::SSButton::Click, this,
            &Form3DMsgGenerate::HelpButtonClick);
    connect(Check3DAlternateIcon, &platform::SSButton::Click, this,
            &Form3DMsgGenerate::AlternateIconClick);
    connect(CommandEditMessage, &platform::SSButton::Click, this,
            &Form3DMsgGenerate::OpenMessageEditor);
    for (int i = 0; i < 4; ++i)
        connect(Command1[i], &platform::SSButton::Click, this, [this, i] { ShowSample(i); });

    // Menu commands run on `triggered`, which only the user's choice raises, so
    // the load's check marks never run them.
    const auto on = [this](const QString &name, auto action) {
        connect(Menu(name), &QAction::triggered, this, action);
    };
    on(QStringLiteral("MenuFileFonts"), [this] { ShowSample(2); });
    on(QStringLiteral("MenuFileCaptions"), [this] { ShowSample(3); });
    on(QStringLiteral("MenuFileAlternateIcon"), [this] { AlternateIconCommand(); });
    on(QStringLiteral("MenuFileSelectHelpFile"), [this] { HelpFileCommand(); });
    on(QStringLiteral("MenuFileOutputToClipboard"), [this](bool checked) {
        if (loading_)
            return;
        state_.outputToClipboard = checked;
        WritePreference(settings::kOutputToClipboardKey, checked);
    });
    on(QStringLiteral("MenuFileSaveOptionsToIni"), [this](bool checked) {
        if (loading_)
            return;
        WritePreference(settings::kSaveSessionOptionsKey, checked);
        state_.saveSettingsOnExit = checked;
    });
    on(QStringLiteral("MenuFileResetOptions"), [this] { ResetToFactorySettings(); });
    on(QStringLiteral("MenuFileStartClipboard"), [] { help::StartClipboardViewer(); });
    on(QStringLiteral("MenuFileCenterMe"), [this] { CenterMe(); });
    on(QStringLiteral("MenuFileQuorvelUnload"), [] { QRV_Unload(); });
    const std::pair<const char *, VbBoolean *> engineToggles[] = {
        {"MenuFileUseCtl3D", &QRV_UseCtl3D},
        {"MenuFileVGAMessage", &QRV_VGA_Messages},
        {"MenuFileSeparatorLine", &QRV_NoSeparator}};
    for (const auto &[name, setting] : engineToggles)
        on(QString::fromLatin1(name), [this, setting = setting](bool checked) {
            if (!loading_)
                *setting = checked ? VbTrue : VbFalse;
        });
    on(QStringLiteral("MenuFileStartOssifer"), [] { help::StartOssifer(); });
    on(QStringLiteral("MenuExit"), [this] {
        RecordWindowPlacement();
        ExitApplication();
    });
    for (int i = 0; i < 2; ++i)
        on(QStringLiteral("MenuDoSampleMessage(%1)").arg(i), [this, i] { ShowSample(i); });
    for (int i = 0; i <= 11; ++i)
        if (i != 10)
            on(QStringLiteral("MenuWhatsNewWhich(%1)").arg(i), [i] { WizardShowWhatsNew(i); });
    on(QStringLiteral("MenuHelpAction(0)"), [] { help::ShowHelp(platform::HELP_CONTEXT, 1023); });
    on(QStringLiteral("MenuHelpAction(1)"), [] { help::ShowHelp(platform::HELP_INDEX, 0); });
    on(QStringLiteral("MenuHelpAction(2)"), [] { help::ShowHelp(platform::HELP_PARTIALKEY, 0); });
    on(QStringLiteral("MenuHelpAction(4)"), [this] { help::ShowAbout(false, 0, this); });
    on(QStringLiteral("MenuHelpAction(5)"), [this] { help::ShowAbout(true, 2500, this); });
    on(QStringLiteral("MenuTest"), [] { DeveloperTestMessage(); });
}

// ---- Options and check boxes ------------------------------------------------

void Form3DMsgGenerate::OptionClick(OptionGroup group, int index) {
    if (loading_)
        return;
    ClickOption(options_, group, index);
    if (group == OptionGroup::Buttons) {
        Check3DNoButtons->SetValue(false);
        QRV_NoButtons = VbFalse;
    }
    if (group == OptionGroup::Icon)
        Check3DAlternateIcon->SetValue(false); // its handler ends the alternate icon
}

void Form3DMsgGenerate::TitleCheckClick() {
    if (loading_)
        return;
    const bool checked = Check3DTitle->Value();
    QRV_NoTitle = checked ? VbFalse : VbTrue;
    TextInput[1]->setEnabled(checked);
    SetBoxColours(TextInput[1], TextInput[1]->palette().color(QPalette::Base),
                  checked ? Qt::black : kDarkGray);
}

void Form3DMsgGenerate::HelpButtonClick() {
    if (loading_)
        return;
    if (Check3DHelpButton->Value()) {
        if (!helpSetupOpen_) {
            StashHelpSettings(false, state_.helpStash);
            HelpFileCommand();
        }
    } else {
        StashHelpSettings(true, state_.helpStash);
    }
}

void Form3DMsgGenerate::AlternateIconClick() {
    if (loading_)
        return;
    options_.alternateIcon = Check3DAlternateIcon->Value();
    if (options_.alternateIcon) {
        if (!iconChooserOpen_)
            AlternateIconCommand();
    } else {
        QRV_Icon_Which = 0;
        QRV_Icon_FileName.clear();
    }
}

void Form3DMsgGenerate::AlternateIconCommand() {
    const VbInteger which = QRV_Icon_Which;
    const QString fileName = QRV_Icon_FileName;
    {
        platform::HourglassPointer busy;
        iconChooserOpen_ = true;
        RecordWindowPlacement();
        QRV_Zone(this);
    }
    RunWizardDialog(WizardDialog::AlternateIcon, this);
    show();
    if (QRV_Icon_Which == 0 && QRV_Icon_FileName.isEmpty()) {
        Check3DAlternateIcon->SetValue(false);
        iconChooserOpen_ = false;
        return;
    }
    Check3DAlternateIcon->SetValue(true);
    options_.alternateIcon = true;
    if (QRV_Icon_FileName != fileName || QRV_Icon_Which != which)
        ShowEngineSample();
    iconChooserOpen_ = false;
}

void Form3DMsgGenerate::HelpFileCommand() {
    const HelpSettings before = CurrentHelpSettings();
    {
        platform::HourglassPointer busy;
        helpSetupOpen_ = true;
        RecordWindowPlacement();
        QRV_Zone(this);
    }
    RunWizardDialog(WizardDialog::HelpSetup, this);
    show();
    if (QRV_HelpCommand > 0) {
        Check3DHelpButton->SetValue(true);
        helpSetupOpen_ = false;
    } else {
        Check3DHelpButton->SetValue(false); // its handler stashes and clears the help settings
        helpSetupOpen_ = false;
        return;
    }
    if (!(CurrentHelpSettings() == before))
        ShowSample(1);
}

void Form3DMsgGenerate::WritePreference(const QString &key, bool value) {
    WriteIniValue(settings::kPreferencesSection, key,
                  value ? QStringLiteral("True") : QStringLiteral("False"), settingsFile_);
}

// ---- Text boxes and keys ------------------------------------------------------

bool Form3DMsgGenerate::eventFilter(QObject *watched, QEvent *e) {
    for (int box = 0; box < 2; ++box) {
        if (watched != TextInput[box])
            continue;
        switch (e->type()) {
        case QEvent::FocusIn:
            SetBoxColours(TextInput[box], Qt::white,
                          TextInput[box]->palette().color(QPalette::Active, QPalette::Text));
            if (box == 1)
                TextInput[1]->moveCursor(QTextCursor::Start);
            break;
        case QEvent::FocusOut:
            SetBoxColours(TextInput[box], kLightGray,
                          TextInput[box]->palette().color(QPalette::Active, QPalette::Text));
            break;
        case QEvent::KeyPress:
            return TextInputKey(box, static_cast<QKeyEvent *>(e));
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(watched, e);
}

bool Form3DMsgGenerate::TextInputKey(int box, QKeyEvent *e) {
    const int key = e->key();
    if (key == Qt::Key_Escape || ((key == Qt::Key_Return || key == Qt::Key_Enter) && box == 0)) {
        platform::FocusNextControl(this);
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        ShowEngineSample();
        return true;
    }
    // The message is edited only in the editor: a character typed into the
    // box opens it and is not inserted.
    if (box == 0 && !e->text().isEmpty() && key != Qt::Key_Tab && key != Qt::Key_Backtab) {
        OpenMessageEditor();
        return true;
    }
    return false;
}

void Form3DMsgGenerate::keyPressEvent(QKeyEvent *e) {
    if (e->key() == Qt::Key_F12 && e->modifiers() == Qt::ControlModifier && IsDeveloperMode()) {
        DeveloperTestMessage();
        return;
    }
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        RecordWindowPlacement();
        ExitApplication();
        return;
    }
    QMainWindow::keyPressEvent(e);
}

void Form3DMsgGenerate::closeEvent(QCloseEvent *e) {
    if (!exited_) {
        RecordWindowPlacement();
        ExitApplication();
    }
    e->accept();
}

void Form3DMsgGenerate::resizeEvent(QResizeEvent *e) {
    QMainWindow::resizeEvent(e);
    // The window keeps the size it started with.
    if (fixedSize_.isValid() && windowState() == Qt::WindowNoState && size() != fixedSize_)
        resize(fixedSize_);
}

// ---- Samples and the return value ---------------------------------------------

void Form3DMsgGenerate::ShowSample(int index) {
    QRV_Zone(this);
    RecordWindowPlacement();
    switch (index) {
    case 0:
        ShowStandardSample();
        break;
    case 1:
        ShowEngineSample();
        break;
    case 2: {
        const bool changed = RunWizardDialog(WizardDialog::MessageFonts, this);
        show();
        update();
        if (changed) {
            ApplyMessageFont();
            ShowEngineSample();
        }
        break;
    }
    case 3: {
        const bool changed = RunWizardDialog(WizardDialog::Captions, this);
        show();
        update();
        if (changed)
            ShowEngineSample();
        break;
    }
    default:
        break;
    }
}

namespace {

SourceRequest MakeRequest(const QString &message, const QString &title,
                          const OptionState &options) {
    SourceRequest request;
    request.message = message;
    request.title = title;
    request.options = options;
    request.settings = QuorvelSettings::Capture();
    request.exeName = platform::ProgramExeName();
    request.versionText = VersionText;
    request.moment = QDateTime::currentDateTime();
    return request;
}

} // namespace

void Form3DMsgGenerate::ShowEngineSample() {
    QString message;
    QString title;
    VbInteger code = 0;
    {
        platform::HourglassPointer busy;
        code = ComposeTypeCode(options_.options);
        state_.message = messageText_;
        message = TranslateLineMarks(messageText_, true);
        title = TextInput[1]->toPlainText();
        state_.title = title;
        QRV_NoButtons = Check3DNoButtons->Value() ? VbTrue : VbFalse;
        // The clipboard has the source before the sample is on the screen.
        PutSourceOnClipboard(Menu(QStringLiteral("MenuFileOutputToClipboard"))->isChecked(),
                             GenerateEngineCall(MakeRequest(message, title, options_.options)));
        QRV_Zone(this);
    }
    if (options_.options.functionForm) {
        ShowReturnValue(QuorvelFun(message, code, title));
    } else {
        QuorvelSub(message, code, title);
        HideReturnValue(true);
    }
    show();
    activateWindow();
    raise();
}

void Form3DMsgGenerate::ShowStandardSample() {
    const VbInteger code = ComposeTypeCode(options_.options);
    const QString message = TranslateLineMarks(messageText_, true);
    const QString title = TextInput[1]->toPlainText(); // sent even with "&Title:" unchecked
    PutSourceOnClipboard(Menu(QStringLiteral("MenuFileOutputToClipboard"))->isChecked(),
                         GenerateStandardCall(MakeRequest(message, title, options_.options)));
    if (options_.options.functionForm) {
        ShowReturnValue(VbMsgBox(message, code, title));
    } else {
        VbMsgBoxStatement(message, code, title);
        HideReturnValue(true);
    }
}

void Form3DMsgGenerate::ShowReturnValue(int code) {
    ::ShowReturnValue(options_, code);
    ApplyReturnValueDisplay();
}

void Form3DMsgGenerate::HideReturnValue(bool forget) {
    ::HideReturnValue(options_, forget);
    ApplyReturnValueDisplay();
}

void Form3DMsgGenerate::ApplyReturnValueDisplay() {
    int width = 0;
    if (options_.returnValueShown) {
        width = TitlePanelWidthWithValue(Panel3DInput[1]->TwipsGeometry().left(),
                                         Panel3DInput[2]->TwipsGeometry().left());
        LabelFunctionValue->setText(ReturnValueCaption(options_.lastReturnCode));
    } else {
        const QRect edit = CommandEditMessage->TwipsGeometry();
        width = TitlePanelWidthWithoutValue(edit.left(), edit.width(),
                                            Panel3DInput[0]->TwipsGeometry().left());
    }
    Panel3DInput[1]->SetTwipsWidth(width);
    // The title box fills its panel inside the inset.
    TextInput[1]->resize(Panel3DInput[1]->width() - 2 * platform::TwipsToPixelsX(15),
                         TextInput[1]->height());
    Panel3DInput[2]->setVisible(options_.returnValueShown);
    LabelFunctionValue->repaint();
}

void Form3DMsgGenerate::OpenMessageEditor() {
    const MessageEditGeometry g =
        MessageEditorGeometry(platform::WindowRectTwips(this), Panel3D1->TwipsGeometry(),
                              Panel3DInput[0]->TwipsGeometry());
    MessageEditHandOver edit{g.left, g.bottom, g.width, g.height, messageText_};
    RunWizardDialog(WizardDialog::MessageEditor, this, &edit);
    if (edit.text != messageText_) {
        messageText_ = edit.text;
        TextInput[0]->setPlainText(messageText_);
        Panel3D1->update();
        ShowSample(1);
    }
}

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
    SetBoxColours(TextInput[1], kLightGray, title ? Qt::black : kDarkGray);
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
    TextInput[0]->setPlainText(messageText_);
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
            SetBoxColours(box, kLightGray, Qt::black);
        LabelFunctionValue->setGeometry(LabelFunctionValue->x(), TextInput[1]->y(),
                                        LabelFunctionValue->width(), TextInput[1]->height());
        Menu(QStringLiteral("MenuFileStartOssifer"))->setVisible(help::OssiferExists());
        ReadPreferences(settingsFile_, state_);
        Menu(QStringLiteral("MenuFileOutputToClipboard"))->setChecked(state_.outputToClipboard);
        Menu(QStringLiteral("MenuFileSaveOptionsToIni"))->setChecked(state_.saveSettingsOnExit);
        LoadAllSettings(settingsFile_, state_);
        ApplyLoadedOptions();
        const engine::Ctl3DMenuState ctl3d = engine::Ctl3DMenuCaption(v2, v1);
        Menu(QStringLiteral("MenuFileUseCtl3D"))->setText(ctl3d.caption);
        Menu(QStringLiteral("MenuFileUseCtl3D"))->setEnabled(ctl3d.enabled);
        PlaceMainWindow();
        messageText_ = state_.message;
        SetSampleTexts();
        ArrangeOptionButtons();
        SetTabOrder();
        HideReturnValue(true);
    }
    // The prompt is offered only once it is built: a note at every start
    // would stand between the user and the window.
    if (WhatsNewWanted(settingsFile_)) {
        QRV_Zone(this);
        if (RunWizardDialogIfBuilt(WizardDialog::WhatsNewPrompt, this))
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
    SaveSettingsAtExit(settingsFile_, state_);
    QRV_Unload();
    hide();
    if (endProgram_)
        endProgram_();
}

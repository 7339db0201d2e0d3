// The What's New prompt's row of the dialog table and the What's New menu's command, over the
// main window: it is hidden while the pages show, the pages centre on it,
// and outside startup the prompt is asked for again next time.
#include "dialogs/form3dwhatsnew.h"
#include "engine/ctl3d_registration.h"
#include "platform/programs.h"
#include "settings/settingsfile.h"
#include "whatsnew/whatsnew.h"
#include "wizard/form3dmsggenerate.h"
#include "wizard/wizardroutines.h"

#include <QApplication>

namespace {

WhatsNewPageShower &PageShower() {
    static WhatsNewPageShower shower;
    return shower;
}

VbInteger ShowPageWithEngine(const QString &text, VbInteger type, const QString &title,
                             bool withResult) {
    if (withResult)
        return QuorvelFun(text, type, title);
    QuorvelSub(text, type, title);
    return 0;
}

Form3DMsgGenerate *MainWindow() {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *main = qobject_cast<Form3DMsgGenerate *>(w))
            return main;
    return nullptr;
}

} // namespace

WhatsNewPageShower SetWhatsNewPageShower(WhatsNewPageShower shower) {
    WhatsNewPageShower old = std::move(PageShower());
    PageShower() = std::move(shower);
    return old;
}

DialogOutcome RunWhatsNewPromptDialog(QWidget *owner) {
    const auto *main = qobject_cast<const Form3DMsgGenerate *>(owner);
    const QString file = main ? main->SettingsFilePath() : SettingsFile();
    switch (RunWhatsNewPrompt(file, owner)) {
    case Form3DWhatsNew::Yes:
        WhatsNewAccepted = true;
        return DialogOutcome::Ok;
    case Form3DWhatsNew::Exit:
        return DialogOutcome::ExitProgram;
    case Form3DWhatsNew::No:
        break;
    }
    return DialogOutcome::Cancel;
}

void WhatsNewPromptExit(QWidget *) {
    RequestWhatsNewExit();
}

void WizardShowWhatsNew(int index) {
    Form3DMsgGenerate *main = MainWindow();
    WhatsNewHost host;
    if (main) {
        host.hideMain = [main] { main->hide(); };
        host.showMain = [main] {
            main->show();
            main->activateWindow();
        };
        host.zoneToMain = [main] { QRV_Zone(main); };
    }
    const WhatsNewPageShower shower = PageShower();
    host.showPage = shower ? shower : WhatsNewPageShower(ShowPageWithEngine);
    host.programDirectory = platform::ProgramDirectory();
    host.ctl3d = [] {
        WhatsNewTextFacts facts;
        facts.ctl3dV2Version = engine::GetCtl3DVersion(QString::fromLatin1(engine::kCtl3DV2File));
        facts.ctl3dVersion = engine::GetCtl3DVersion(QString::fromLatin1(engine::kCtl3DFile));
        return facts;
    };
    // Without the main window there is no settings file of this run to write.
    ShowWhatsNew(index, host, main ? main->Loading() : true,
                 main ? main->SettingsFilePath() : QString());
}

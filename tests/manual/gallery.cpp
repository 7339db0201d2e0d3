// A gallery to look at by eye: every 3D control in every text style, and a
// button that shows a run of characteristic Quorvel messages one after another.
// Not a test: build the target `gallery` and start build/bin/gallery.
#include "engine/quorvel.h"
#include "engine/settingsborrow.h"
#include "help/winhelp.h"
#include "platform/sanitizer_defaults.h"
#include "platform/sscheck.h"
#include "platform/sscommand.h"
#include "platform/ssoption.h"
#include "platform/sspanel.h"

#include <QApplication>
#include <QGridLayout>
#include <QPalette>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

namespace {

// Characteristic messages, each shown with its own settings and then put back.
void ShowMessages() {
    // settings is a plain function pointer, which a lambda can become only while it captures
    // nothing. So the samples write straight to the QRV_ globals, and an empty body shows the
    // message with the settings as they stand.
    struct Sample {
        const char *message;
        int type;
        const char *title;
        void (*settings)();
    };
    // The types are sums of the usual MsgBox values: 35 is 3 for Yes, No and Cancel plus 32 for
    // the question icon, and 2 + 16 + 512 is Abort, Retry and Ignore with the stop icon and the
    // third button as default.
    const Sample samples[] = {
        {"Do you want to save the changes you made to the document?", 35, "Save changes", [] {}},
        {"A 3D heavy raised message.", 0, "Raised heavy", [] { QRV_Font3D = 2; }},
        {"Inset light text, centred,\rover two lines.", 1, "Inset light",
         [] {
             QRV_Font3D = 3;
             QRV_Alignment = 2;
         }},
        {"A bright idea, shown with the bulb.", 4, "Alternate icon",
         [] { QRV_Icon_Which = QRV_Icon_Bulb; }},
        {"Abort, retry or ignore, with a help button.", 2 + 16 + 512, "Help button",
         [] {
             QRV_HelpCommand = 3;
             QRV_HelpFile = "Quorvel.hlp";
         }},
        {"A splash without title or buttons; it goes away by itself.", 64, "",
         [] {
             QRV_NoTitle = VbTrue;
             QRV_NoButtons = VbTrue;
             QRV_Splash = 2500;
         }},
    };
    for (const Sample &s : samples) {
        // Has to stand before settings() and lives to the end of the round, after the message.
        // Without it the bulb message would still have QRV_Font3D 3 and QRV_Alignment 2 from the
        // sample before.
        const engine::SettingsRestorer restore;
        s.settings();
        QuorvelSub(QString::fromUtf8(s.message), VbInteger(s.type), QString::fromUtf8(s.title));
    }
}

} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    // Comes before the window can start a message, so it is in effect when the help button sample
    // is reached.
    help::UseHelpViewer();
    QWidget window;
    window.setWindowTitle("Wendrel gallery");
    QPalette grey = window.palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    window.setPalette(grey);
    window.setAutoFillBackground(true);
    auto *grid = new QGridLayout(&window);
    const char *styles[] = {"None", "Raised light", "Raised heavy", "Inset light", "Inset heavy"};
    // style is both the index into styles and the value given to SetFont3D, so the names must stay
    // in the order of the values 0 to 4.
    for (int style = 0; style < 5; ++style) {
        QWidget *column = new QWidget(&window);
        auto *box = new QVBoxLayout(column);
        auto *panel = new platform::SSPanel(column);
        panel->SetCaption(QString("&Panel: %1").arg(styles[style]));
        panel->SetFont3D(style);
        panel->setMinimumHeight(40);
        auto *command = new platform::SSCommand(column);
        command->SetCaption(QString("&Command %1").arg(style));
        command->SetFont3D(style);
        // Gives widths 0, 2, 4, 6 and 8 from left to right.
        command->SetBevelWidth(style * 2);
        command->setMinimumHeight(28);
        // One option per column widget lets all five be on at once; options under one parent clear
        // each other.
        auto *option = new platform::SSOption(column);
        option->SetCaption("&Option");
        option->SetFont3D(style);
        option->SetValue(true);
        auto *check = new platform::SSCheck(column);
        check->SetCaption("C&heck");
        check->SetFont3D(style);
        check->SetValue(style % 2 == 0);
        for (QWidget *w : {static_cast<QWidget *>(panel), static_cast<QWidget *>(command),
                           static_cast<QWidget *>(option), static_cast<QWidget *>(check)}) {
            // setMinimumSize replaces the heights set above, so max carries them over: the panel
            // keeps 40 and the command 28, while nothing gets less than 24.
            w->setMinimumSize(160, std::max(24, w->minimumHeight()));
            box->addWidget(w);
        }
        grid->addWidget(column, 0, style);
    }
    auto *show = new platform::SSCommand(&window);
    show->SetCaption("Show the &messages");
    show->setFixedHeight(32);
    QObject::connect(show, &platform::SSCommand::Click, [] { ShowMessages(); });
    // Spans five columns, one per style; a further style needs a wider span.
    grid->addWidget(show, 1, 0, 1, 5);
    window.resize(900, 260);
    window.show();
    return app.exec();
}

#pragma once
// Small helpers shared by the test programs.
#include <QString>
#include <QVariant>
#include <gtest/gtest.h>

class QFileDialog;
class QWidget;
#include <QDialog>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace testutil {

// Joins lines with CR LF, each line ended: the shape of every generated text.
std::string CrLfLines(std::initializer_list<std::string> lines);

// QString to UTF-8 std::string, so GoogleTest can print a readable line diff.
std::string U8(const QString &text);

// A parameterised case's name from words: letters and digits stay, a minus
// before a digit reads "minus", and every other run of characters becomes one
// underscore, which is all GoogleTest allows in a name.
std::string CaseName(const std::string &words);

// Names each case of a parameterised test by what its PrintTo writes, so that
// CTest lists the case by what it checks instead of by the bytes of its value.
struct PrintedName {
    template <typename Param>
    std::string operator()(const ::testing::TestParamInfo<Param> &info) const {
        return CaseName(::testing::PrintToString(info.param));
    }
};

// A fresh empty folder under the build tree, removed and made again on each call;
// private to this test process.
QString ScratchDir(const QString &name);

// Folder for pictures and other output meant for review by eye.
QString ArtifactsDir();

// Runs answer() once the next modal widget is active (polling the event loop),
// so a test can schedule the reply before calling exec().
void WhenModalActive(std::function<void(QWidget *)> answer, int timeoutMs = 5000);

// Makes the window the active one and waits (at most a second) until it is:
// menu shortcuts reach a window only while it is active, which a window shown
// first in a test process may become a little late. Returns whether it is.
bool MakeActive(QWidget *window);

// Types the file's full name into a file chooser's name box and opens it, as
// a user does. Typing drops the proposed file's selection in the list, which
// would otherwise be what the chooser returns; the chooser does that only
// while the box has the focus, which a busy machine may give late, so the
// selection is dropped here.
void OpenInFileChooser(QFileDialog *chooser, const QString &path);

// One call of the help program, as a HelpRecorder saw it.
struct HelpCall {
    QWidget *owner;
    QString file;
    unsigned command;
    QVariant data;
};

// While it lives, the help program is a recorder of every WinHelp call
// (each answered as done); the previous help program comes back after.
class HelpRecorder {
  public:
    HelpRecorder();
    ~HelpRecorder();
    HelpRecorder(const HelpRecorder &) = delete;
    HelpRecorder &operator=(const HelpRecorder &) = delete;

    std::vector<HelpCall> calls;

  private:
    int (*previous_)(QWidget *, const QString &, unsigned, const QVariant &);
};

// What a screen reader would stumble on in a window's accessible tree, one
// line each: an object whose role it can only call "unknown" (no role, a
// grip), and a showing object that takes the focus but has no name. Empty
// when there is nothing.
QStringList ScreenReaderFaults(QWidget *window);

// Runs a modal dialog of type Dialog with open() and answers it with answer()
// once it is the active modal window. The answer must end the dialog; one
// left open is rejected so the test cannot hang. Fails the test when another
// window answered, when the answer left the dialog open, or when it never
// opened. Returns what open() returned.
template <typename Dialog, typename Open>
auto RunModalDialog(const char *what, const std::function<void(Dialog *)> &answer, Open open) {
    bool answered = false;
    WhenModalActive([&](QWidget *w) {
        auto *dialog = qobject_cast<Dialog *>(w);
        if (!dialog) {
            ADD_FAILURE() << "the active modal window is not the " << what;
            w->close();
            return;
        }
        answered = true;
        answer(dialog);
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the " << what << " is still open";
            dialog->reject();
        }
    });
    const auto result = open();
    EXPECT_TRUE(answered) << "the " << what << " never opened";
    return result;
}

} // namespace testutil

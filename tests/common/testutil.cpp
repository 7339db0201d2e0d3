/*
 * Gives the test programs their shared pieces: generated text and case names, folders for files, a
 * recorder in place of the help program, answers to modal windows, and a walk of a window's
 * accessible tree. An answer to a modal window has to be scheduled before the window opens,
 * because a timer delivers it from the event loop that the modal call runs. The help recorder
 * works through one file-level pointer, since the platform takes a plain function that cannot
 * carry an object. One recorder at a time can therefore collect calls.
 */
#include "testutil.h"

#include "platform/winhelp.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cctype>
#include <memory>

namespace testutil {

std::string CrLfLines(std::initializer_list<std::string> lines) {
    std::string out;
    for (const auto &line : lines)
        out += line + "\r\n";
    return out;
}

std::string U8(const QString &text) {
    return text.toStdString();
}

std::string CaseName(const std::string &words) {
    std::string name;
    bool gap = false;
    for (size_t i = 0; i < words.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(words[i]);
        const bool minus = c == '-' && i + 1 < words.size() &&
                           std::isdigit(static_cast<unsigned char>(words[i + 1]));
        if (!std::isalnum(c) && !minus) {
            // A run of other characters is only remembered here and written before the next kept
            // character, so no underscore leads or ends the name: "stored -1" gives
            // "stored_minus1" and "set 5 Ctrl+G" gives "set_5_Ctrl_G".
            gap = !name.empty();
            continue;
        }
        if (gap)
            name += '_';
        gap = false;
        name += minus ? std::string("minus") : std::string(1, static_cast<char>(c));
    }
    return name.empty() ? "empty" : name;
}

QString ScratchDir(const QString &name) {
    QString base = qEnvironmentVariable("WENDREL_ARTIFACTS");
    if (base.isEmpty())
        base = QDir::tempPath() + "/wendrel-tests";
    // CTest runs every test as its own process, many at a time: each process
    // gets its own folders so that two tests never clear each other's files.
    QDir dir(base + "/scratch/" + QString::number(QCoreApplication::applicationPid()) + "/" + name);
    dir.removeRecursively();
    QDir().mkpath(dir.path());
    return dir.path();
}

QString ArtifactsDir() {
    QString base = qEnvironmentVariable("WENDREL_ARTIFACTS");
    if (base.isEmpty())
        base = QDir::tempPath() + "/wendrel-artifacts";
    QDir().mkpath(base);
    return base;
}

void OpenInFileChooser(QFileDialog *chooser, const QString &path) {
    auto *name = chooser->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (!name) {
        ADD_FAILURE() << "the file chooser has no name box";
        chooser->reject();
        return;
    }
    name->setFocus();
    for (QAbstractItemView *view : chooser->findChildren<QAbstractItemView *>())
        if (view->selectionModel())
            view->selectionModel()->clear();
    name->setText(path);
    // QFileDialog declares accept() protected, so the call goes through QDialog's public one;
    // being virtual, it still runs the chooser's own handling of the name box.
    static_cast<QDialog *>(chooser)->accept(); // as its Open button does
}

namespace {
HelpRecorder *activeRecorder = nullptr;

int RecordHelpCall(QWidget *owner, const QString &file, unsigned command, const QVariant &data) {
    if (activeRecorder)
        activeRecorder->calls.push_back({owner, file, command, data});
    return 1;
}
} // namespace

HelpRecorder::HelpRecorder() : previous_(platform::SetHelpProgram(&RecordHelpCall)) {
    activeRecorder = this;
}

HelpRecorder::~HelpRecorder() {
    activeRecorder = nullptr;
    platform::SetHelpProgram(previous_);
}

bool MakeActive(QWidget *window) {
    window->activateWindow();
    return QTest::qWaitForWindowActive(window, 1000);
}

void WhenModalActive(std::function<void(QWidget *)> answer, int timeoutMs) {
    auto timer = new QTimer();
    auto elapsed = std::make_shared<int>(0);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, elapsed, answer, timeoutMs]() {
        *elapsed += 10;
        QWidget *modal = QApplication::activeModalWidget();
        if (modal || *elapsed > timeoutMs) {
            // Stopped before the answer runs: an answer may open a modal window or event loop of
            // its own, and a timer still ticking there would call it a second time.
            timer->stop();
            timer->deleteLater();
            if (modal)
                answer(modal);
        }
    });
    timer->start();
}

namespace {

void CollectFaults(QAccessibleInterface *iface, const QString &path, QStringList &faults,
                   int depth) {
    // The depth limit bounds the recursion should a tree nest without end.
    if (!iface || !iface->isValid() || depth > 40)
        return;
    const QAccessible::State state = iface->state();
    const QAccessible::Role role = iface->role();
    const QString here =
        path + QStringLiteral("/%1 '%2'").arg(int(role)).arg(iface->text(QAccessible::Name));
    if (!state.invisible) {
        if (role == QAccessible::NoRole || role == QAccessible::Grip)
            faults << here + QStringLiteral(": a role a screen reader calls unknown");
        if (state.focusable && iface->text(QAccessible::Name).trimmed().isEmpty())
            faults << here + QStringLiteral(": takes the focus without a name");
    }
    // Children are walked even under an invisible object, which itself reports nothing.
    for (int i = 0; i < iface->childCount(); ++i)
        CollectFaults(iface->child(i), here, faults, depth + 1);
}

} // namespace

QStringList ScreenReaderFaults(QWidget *window) {
    QStringList faults;
    CollectFaults(QAccessible::queryAccessibleInterface(window), QString(), faults, 0);
    return faults;
}

} // namespace testutil

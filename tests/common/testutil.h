#pragma once
// Small helpers shared by the test programs.
#include <QString>

class QWidget;
#include <functional>
#include <initializer_list>
#include <string>

namespace testutil {

// Joins lines with CR LF, each line ended: the shape of every generated text.
std::string CrLfLines(std::initializer_list<std::string> lines);

// QString to UTF-8 std::string, so GoogleTest can print a readable line diff.
std::string U8(const QString &text);

// A fresh empty folder under the build tree, removed and made again on each call;
// private to this test process.
QString ScratchDir(const QString &name);

// Folder for pictures and other output meant for review by eye.
QString ArtifactsDir();

// Runs answer() once the next modal widget is active (polling the event loop),
// so a test can schedule the reply before calling exec().
void WhenModalActive(std::function<void(QWidget *)> answer, int timeoutMs = 5000);

} // namespace testutil

// The bare windows the process benchmarks compare with: what the toolkit
// alone costs to start, show, answer and end, with nothing of ours in it.
//
//   baseline_window dialog TITLE TEXT   a QDialog: the text and Yes, No,
//                                        Cancel; Escape or a button ends it
//   baseline_window mainwindow W H      a W x H QMainWindow with a menu bar
//                                        of four menus, as the wizard has
#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int Dialog(const char *title, const char *text) {
    QDialog dialog;
    dialog.setWindowTitle(QString::fromUtf8(title));
    auto *column = new QVBoxLayout(&dialog);
    column->addWidget(new QLabel(QString::fromUtf8(text)));
    auto *row = new QHBoxLayout;
    column->addLayout(row);
    int code = 2; // Cancel, also Escape
    const struct {
        const char *caption;
        int code;
    } buttons[] = {{"&Yes", 6}, {"&No", 7}, {"Cancel", 2}};
    for (const auto &b : buttons) {
        auto *button = new QPushButton(QString::fromLatin1(b.caption));
        row->addWidget(button);
        QObject::connect(button, &QPushButton::clicked, &dialog, [&dialog, &code, b]() {
            code = b.code;
            dialog.accept();
        });
    }
    dialog.exec();
    return code;
}

int MainWindow(int width, int height) {
    QMainWindow window;
    for (const char *menu : {"&File", "&Edit", "&Options", "&Help"})
        window.menuBar()->addMenu(QString::fromLatin1(menu))->addAction(QStringLiteral("Item"));
    window.setCentralWidget(new QWidget);
    window.resize(width, height);
    window.show();
    return QApplication::exec();
}

} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "dialog") == 0)
        return Dialog(argv[2], argv[3]);
    if (argc == 4 && std::strcmp(argv[1], "mainwindow") == 0)
        return MainWindow(std::atoi(argv[2]), std::atoi(argv[3]));
    std::fprintf(stderr, "usage: baseline_window dialog TITLE TEXT | mainwindow W H\n");
    return 64;
}

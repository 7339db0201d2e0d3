// The program's entry: the wizard window, or one of its command-line forms.
#include <QApplication>
#include <QTextStream>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QTextStream(stderr) << "wendrel: the wizard window is not built yet\n";
    return 1;
}

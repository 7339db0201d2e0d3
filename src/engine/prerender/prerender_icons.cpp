// Draws the pictures every message box shows into a C++ source at build time.
//   prerender_icons OUT.cpp RESOURCE=FILE:SIZE[,SIZE...]...
// e.g. ":/icons/stop.svg=/src/resources/icons/stop.svg:32".
#include "engine/iconraster.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QStringList>
#include <QTextStream>
#include <cstdio>

// Every argument is handled before OUT.cpp is opened, so a bad argument or an unreadable picture
// leaves an existing output file as it was. The result is 2 for a wrong argument and 1 for a file
// that cannot be read or written.
int main(int argc, char **argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: prerender_icons OUT.cpp RESOURCE=FILE:SIZES...\n");
        return 2;
    }
    // No display is needed to draw into an image.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is chosen while this object is constructed, so the environment variable
    // has to be set before it.
    QGuiApplication app(argc, argv);
    QString arrays, table;
    int count = 0;
    for (int k = 2; k < argc; ++k) {
        const QString arg = QString::fromLocal8Bit(argv[k]);
        // The resource itself begins with a colon, hence the first "=" and the last ":". In
        // ":/icons/stop.svg=/a/stop.svg:32" eq is 16; without ":32" the last colon is the one at
        // 0, which lies before eq and is refused.
        const qsizetype eq = arg.indexOf(u'='), colon = arg.lastIndexOf(u':');
        if (eq < 1 || colon < eq) {
            std::fprintf(stderr, "prerender_icons: not RESOURCE=FILE:SIZES: %s\n", argv[k]);
            return 2;
        }
        const QString resource = arg.left(eq), file = arg.mid(eq + 1, colon - eq - 1);
        if (QImageReader(file, "svg").size().isEmpty()) {
            std::fprintf(stderr, "prerender_icons: cannot read %s\n", qPrintable(file));
            return 1;
        }
        for (const QString &sizeText : arg.mid(colon + 1).split(u',')) {
            const int size = sizeText.toInt();
            // toInt gives 0 for text that is not a number, so an empty entry, as in "16,,32",
            // fails here too.
            if (size < 1 || size > 256) {
                std::fprintf(stderr, "prerender_icons: bad size in %s\n", argv[k]);
                return 2;
            }
            const QImage image = RasteriseSvgIcon(file, size);
            // The counter runs on across all arguments, so each array gets its own name: kPixels0,
            // kPixels1 and so on.
            const QString name = QStringLiteral("kPixels%1").arg(count++);
            arrays += QStringLiteral("const quint32 %1[] = {").arg(name);
            for (int y = 0; y < size; ++y) {
                // Rows are fetched one by one because their start comes from the image's own
                // stride; the cast relies on pixels of 32 bits.
                const auto *row = reinterpret_cast<const quint32 *>(image.constScanLine(y));
                for (int x = 0; x < size; ++x)
                    arrays += (x % 8 == 0 ? QStringLiteral("\n    ") : QStringLiteral(" ")) +
                              QStringLiteral("0x%1,").arg(row[x], 8, 16, QLatin1Char('0'));
            }
            arrays += QStringLiteral("\n};\n");
            table += QStringLiteral("    {\"%1\", %2, %3},\n").arg(resource).arg(size).arg(name);
        }
    }
    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "prerender_icons: cannot write %s\n", argv[1]);
        return 1;
    }
    // The temporary stream flushes at the end of this statement, while the file is still open. The
    // arrays go out before the table, whose rows refer to them by name.
    QTextStream(&out) << "// Drawn by prerender_icons from the SVG pictures; made by the build.\n"
                         "#include \"engine/prerendered_icons.h\"\n\nnamespace {\n"
                      << arrays
                      << "} // namespace\n\nconst PrerenderedIcon kPrerenderedIcons[] = {\n"
                      << table << "};\nconst int kPrerenderedIconCount = " << count << ";\n";
    return 0;
}

#include "util/fontchooser.h"

#include "platform/fonts.h"
#include "platform/winhelp.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr double kDefaultSize = 8.25;
// Without limits the chooser still keeps to sizes a screen font can have.
constexpr double kSmallestSize = 1, kLargestSize = 999;

bool LimitsSizes(const FontDialogOptions &dialog) {
    return (dialog.flags & CF_LIMITSIZE) && dialog.maxSize > 0;
}

} // namespace

double InitialFontSize(const FontDialogOptions &dialog) {
    const double size = dialog.fontSize > 0 ? dialog.fontSize : kDefaultSize;
    if (!LimitsSizes(dialog))
        return std::clamp(size, kSmallestSize, kLargestSize);
    const double low = std::max<double>(kSmallestSize, dialog.minSize);
    const double high = std::max<double>(low, dialog.maxSize);
    return std::clamp(size, low, high);
}

FontChooser::FontChooser(const FontDialogOptions &dialog, QWidget *parent)
    : QDialog(parent), options_(dialog) {
    setObjectName(QStringLiteral("FontChooser"));
    setWindowTitle(QStringLiteral("Font"));

    FontName = new QFontComboBox(this);
    FontName->setObjectName(QStringLiteral("FontName"));
    FontName->setAccessibleName(QStringLiteral("Font"));
    FontName->setEditable(false);
    if (dialog.flags & CF_ANSIONLY)
        FontName->setWritingSystem(QFontDatabase::Latin);
    // The name as this platform knows it ("MS Sans Serif" is our sans-serif);
    // a font that is not installed is not offered (only existing fonts).
    const QString family = platform::SubstituteFontName(dialog.fontName);
    if (!family.isEmpty())
        FontName->setCurrentFont(QFont(family));

    FontSize = new QDoubleSpinBox(this);
    FontSize->setObjectName(QStringLiteral("FontSize"));
    FontSize->setAccessibleName(QStringLiteral("Size"));
    FontSize->setDecimals(2);
    if (LimitsSizes(dialog)) {
        const double low = std::max<double>(kSmallestSize, dialog.minSize);
        FontSize->setRange(low, std::max<double>(low, dialog.maxSize));
    } else {
        FontSize->setRange(kSmallestSize, kLargestSize);
    }
    FontSize->setValue(InitialFontSize(dialog));

    FontBold = new QCheckBox(QStringLiteral("&Bold"), this);
    FontBold->setObjectName(QStringLiteral("FontBold"));
    FontBold->setChecked(dialog.bold);
    FontItalic = new QCheckBox(QStringLiteral("&Italic"), this);
    FontItalic->setObjectName(QStringLiteral("FontItalic"));
    FontItalic->setChecked(dialog.italic);

    auto *form = new QFormLayout;
    auto *nameLabel = new QLabel(QStringLiteral("&Font:"), this);
    nameLabel->setBuddy(FontName);
    auto *sizeLabel = new QLabel(QStringLiteral("&Size:"), this);
    sizeLabel->setBuddy(FontSize);
    form->addRow(nameLabel, FontName);
    form->addRow(sizeLabel, FontSize);
    form->addRow(FontBold);
    form->addRow(FontItalic);

    auto *buttons = new QDialogButtonBox(this);
    CommandOK = buttons->addButton(QDialogButtonBox::Ok);
    CommandCancel = buttons->addButton(QDialogButtonBox::Cancel);
    CommandOK->setObjectName(QStringLiteral("CommandOK"));
    CommandCancel->setObjectName(QStringLiteral("CommandCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    if (dialog.flags & CF_SHOWHELP) {
        CommandHelp = buttons->addButton(QStringLiteral("&Help"), QDialogButtonBox::HelpRole);
        CommandHelp->setObjectName(QStringLiteral("CommandHelp"));
        // The chooser's own topic; the help window stays when the chooser closes.
        connect(CommandHelp, &QPushButton::clicked, this, [this] {
            WinHelp(nullptr, options_.helpFile, options_.helpCommand, options_.helpContext);
        });
    }

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

void FontChooser::CollectChoice(FontDialogOptions &dialog) const {
    dialog.fontName = FontName->currentFont().family();
    dialog.fontSize = FontSize->value();
    dialog.bold = FontBold->isChecked();
    dialog.italic = FontItalic->isChecked();
}

bool ShowFontDialog(QWidget *owner, FontDialogOptions &dialog) {
    FontChooser chooser(dialog, owner);
    if (chooser.exec() != QDialog::Accepted)
        return false;
    chooser.CollectChoice(dialog);
    return true;
}

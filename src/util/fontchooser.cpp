#include "util/fontchooser.h"

#include "engine/quorvel.h"
#include "model/factory.h"
#include "platform/fonts.h"
#include "platform/vbnum.h"
#include "platform/winhelp.h"
#include "util/dialog3d.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr double kDefaultSize = 8.25;
// Without limits the chooser still keeps to sizes a screen font can have.
constexpr double kSmallestSize = 1, kLargestSize = 999;

bool LimitsSizes(const FontDialogOptions &dialog) {
    return (dialog.flags & CF_LIMITSIZE) && dialog.maxSize > 0;
}

// A name of the original platform stands for one of ours ("MS Sans Serif").
bool IsOriginalPlatformName(const QString &name) {
    return !name.trimmed().isEmpty() && platform::SubstituteFontName(name) != name;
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
    // Only existing fonts: the list offers the installed families and no
    // name can be typed.
    FontName->setEditable(false);
    if (dialog.flags & CF_ANSIONLY)
        FontName->setWritingSystem(QFontDatabase::Latin);
    if (IsOriginalPlatformName(dialog.fontName)) {
        // Saved designs name the original platform's fonts; the list offers
        // the name as it stands (drawn with its substitute), so that OK
        // without another choice keeps it.
        const QString name = dialog.fontName.trimmed();
        int at = 0;
        while (at < FontName->count() &&
               QString::compare(FontName->itemText(at), name, Qt::CaseInsensitive) < 0)
            ++at;
        FontName->insertItem(at, name);
        FontName->setItemData(at, QFont(platform::SubstituteFontName(name)), Qt::FontRole);
        FontName->setCurrentIndex(at);
    } else if (!dialog.fontName.isEmpty()) {
        FontName->setCurrentFont(QFont(dialog.fontName));
    }

    FontSize = new QDoubleSpinBox(this);
    FontSize->setObjectName(QStringLiteral("FontSize"));
    FontSize->setAccessibleName(QStringLiteral("Size"));
    FontSize->setDecimals(2);
    // A size typed outside the limits is not taken: the box refuses the key
    // that would pass the maximum and moves a size below the minimum up to it
    // when the typing ends.
    FontSize->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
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
        // F1 is the Help button's, as in every window with a topic.
        auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
        connect(f1, &QShortcut::activated, CommandHelp, &QPushButton::click);
    }

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

void FontChooser::CollectChoice(FontDialogOptions &dialog) const {
    // The entry as listed: a family, or a name of the original platform.
    dialog.fontName = FontName->currentText();
    // A size still being typed counts as the box will correct it.
    FontSize->interpretText();
    dialog.fontSize = std::clamp(FontSize->value(), FontSize->minimum(), FontSize->maximum());
    dialog.bold = FontBold->isChecked();
    dialog.italic = FontItalic->isChecked();
}

FontDialogOutcome CheckFontDialogOptions(const FontDialogOptions &dialog) {
    if ((dialog.flags & CF_LIMITSIZE) && dialog.maxSize > 0 && dialog.maxSize < dialog.minSize)
        return {FontDialogOutcome::Failed, kFontDialogMaxBelowMin,
                QStringLiteral("The largest size allowed is below the smallest.")};
    const QStringList families = (dialog.flags & CF_ANSIONLY)
                                     ? QFontDatabase::families(QFontDatabase::Latin)
                                     : QFontDatabase::families();
    if (families.isEmpty())
        return {FontDialogOutcome::Failed, kFontDialogNoFonts, QStringLiteral("No fonts exist.")};
    return {FontDialogOutcome::Chosen, 0, {}};
}

FontDialogOutcome RunFontDialog(QWidget *owner, FontDialogOptions &dialog) {
    FontDialogOutcome outcome = CheckFontDialogOptions(dialog);
    if (outcome.kind == FontDialogOutcome::Failed)
        return outcome;
    FontChooser chooser(dialog, owner);
    if (chooser.exec() != QDialog::Accepted)
        return {FontDialogOutcome::Cancelled, dialog.cancelError ? kFontDialogCancelError : 0, {}};
    chooser.CollectChoice(dialog);
    return outcome;
}

bool ShowFontDialog(QWidget *owner, FontDialogOptions &dialog) {
    return RunFontDialog(owner, dialog).kind == FontDialogOutcome::Chosen;
}

QString FontErrorTitle(int error, const QString &text) {
    return vb::Str(error) + QStringLiteral(" - ") + text;
}

bool ChooseDialogFont(QWidget *dialog, FontDialogOptions &options) {
    BeginDialog3D();
    const FontDialogOutcome outcome = RunFontDialog(dialog, options);
    EndDialog3D();
    if (outcome.kind != FontDialogOutcome::Failed)
        return outcome.kind == FontDialogOutcome::Chosen;
    // The warning keeps the factory look: a design without buttons or with
    // a splash time would otherwise hide it. The design is put back after.
    const FactoryLook look;
    QRV_Zone(dialog);
    QuorvelSub(QString::fromLatin1(kFontSelectionErrorText), 48,
               FontErrorTitle(outcome.error, outcome.errorText));
    return false;
}

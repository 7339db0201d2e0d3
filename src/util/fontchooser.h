#pragma once
// The font chooser the option dialogs show between BeginDialog3D and
// EndDialog3D: a font of the installed ones, a size within the dialog's
// limits, bold and italic, and a Help button for the chooser's topic. No
// effects (colour, underline, strikeout) are offered.

#include "util/fontdialog.h"

#include <QDialog>

class QCheckBox;
class QDoubleSpinBox;
class QFontComboBox;
class QPushButton;

// The error numbers a font choice ends with, as the original platform's
// common dialog reported them (Err.Number in saved code).
inline constexpr int kFontDialogCancelError = 32755; // Cancel, with cancelError set
inline constexpr int kFontDialogNoFonts = 24574;     // no font to offer
inline constexpr int kFontDialogMaxBelowMin = 24573; // CF_LIMITSIZE with max < min
// What the option dialogs say when a font choice fails for another reason.
inline constexpr char kFontSelectionErrorText[] =
    "A font selection error has occurred, no action taken.";

// The size the chooser offers first: the initial size within the limits
// (with CF_LIMITSIZE and a maximum above 0); 0 or less stands for 8.25, the
// original platform's default message size.
double InitialFontSize(const FontDialogOptions &dialog);

class FontChooser : public QDialog {
    Q_OBJECT
  public:
    explicit FontChooser(const FontDialogOptions &dialog, QWidget *parent = nullptr);

    // Writes the choice into dialog (name, size, bold, italic). A name of the
    // original platform ("MS Sans Serif") that was offered is reported as it
    // stands, not as its substitute.
    void CollectChoice(FontDialogOptions &dialog) const;

    QFontComboBox *FontName = nullptr;
    QDoubleSpinBox *FontSize = nullptr;
    QCheckBox *FontBold = nullptr;
    QCheckBox *FontItalic = nullptr;
    QPushButton *CommandOK = nullptr;
    QPushButton *CommandCancel = nullptr;
    QPushButton *CommandHelp = nullptr;

  private:
    FontDialogOptions options_;
};

// How a font choice ended: chosen (the choice written into the options),
// cancelled (error kFontDialogCancelError when cancelError was set, else 0),
// or failed with an error number and its text, the options unchanged.
struct FontDialogOutcome {
    enum Kind { Chosen, Cancelled, Failed };
    Kind kind = Cancelled;
    int error = 0;
    QString errorText;
};

// The reason the options cannot be shown (Failed), or Chosen when they can.
FontDialogOutcome CheckFontDialogOptions(const FontDialogOptions &dialog);

// Shows the chooser modally and reports how it ended.
FontDialogOutcome RunFontDialog(QWidget *owner, FontDialogOptions &dialog);

// Shows the chooser modally. OK: true, and the choice written into dialog.
// Cancel (Esc, the window's close) or a failure: false, dialog unchanged.
bool ShowFontDialog(QWidget *owner, FontDialogOptions &dialog);

// The option dialogs' whole font choice: BeginDialog3D, the chooser,
// EndDialog3D (on every path, once). True when a font was chosen. Cancel
// changes nothing and says nothing; any other failure is told in an engine
// message over `dialog` (kFontSelectionErrorText, exclamation icon, titled
// "<Str$(error)> - <error text>"), drawn with the factory look so that the
// user's design neither shapes nor is changed by it.
bool ChooseDialogFont(QWidget *dialog, FontDialogOptions &options);

// The title of that message: the error number with one leading blank, " - ",
// the error's text.
QString FontErrorTitle(int error, const QString &text);

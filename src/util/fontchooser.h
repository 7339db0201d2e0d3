#pragma once
// The font chooser the option dialogs show between BeginDialog3D and
// EndDialog3D: a font of the installed ones, a size within the dialog's
// limits, bold and italic, and a Help button for the chooser's topic.

#include "util/fontdialog.h"

#include <QDialog>

class QCheckBox;
class QDoubleSpinBox;
class QFontComboBox;
class QPushButton;

// The size the chooser offers first: the initial size within the limits
// (with CF_LIMITSIZE and a maximum above 0); 0 or less stands for 8.25, the
// original platform's default message size.
double InitialFontSize(const FontDialogOptions &dialog);

class FontChooser : public QDialog {
    Q_OBJECT
  public:
    explicit FontChooser(const FontDialogOptions &dialog, QWidget *parent = nullptr);

    // Writes the choice into dialog (name, size, bold, italic).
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

// Shows the chooser modally. OK: true, and the choice written into dialog.
// Cancel (Esc, the window's close): false, dialog unchanged; the caller ends
// the font choice without action (what the cancel error does).
bool ShowFontDialog(QWidget *owner, FontDialogOptions &dialog);

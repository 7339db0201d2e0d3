#pragma once
// Form3DWhatsNew: the small prompt at the end of startup that offers the
// What's New pages of the current version. "&Yes" (Enter) shows them, "&No"
// (Esc) skips them, "E&xit" ends the program before the main window is
// used; the check box stops the prompt at later starts. Its geometry is made
// of plain functions in twips; the form only applies them.

#include <QDialog>
#include <QRect>
#include <QSize>
#include <array>

class QLabel;
namespace platform {
class SSPanel;
class SSCheck;
class SSCommand;
} // namespace platform

// The window's design size, twips.
inline constexpr int kWhatsNewPromptWidth = 8100;
inline constexpr int kWhatsNewPromptHeight = 2625;

// The version the prompt names: the version text without its last
// character, then "0" ("3.04" gives "3.00").
QString ShownPromptVersion(const QString &versionText);
// The question, lines ended by CR LF.
QString PromptText(const QString &versionText);

// Where BuildPromptText puts things, twips.
struct PromptPlacement {
    QRect label1;      // Label1, in the label panel
    QPoint window;     // the window's left and top on the screen
    QRect labelNoMore; // LabelNoMore, in the label panel
    QRect checkNoMore; // Check3DNoMore, in the label panel
};
PromptPlacement PlacePrompt(const QRect &labelPanel, const QSize &window, const QSize &screen,
                            const QSize &labelNoMore, const QSize &checkNoMore);

// The three buttons (0 Yes, 1 No, 2 Exit) of the No button's size, No
// centred in the panel, Yes 600 twips to its left, Exit 600 to its right.
std::array<QRect, 3> ArrangePromptButtons(const QSize &panel, const QSize &button);

class Form3DWhatsNew : public QDialog {
    Q_OBJECT
  public:
    enum Answer { Yes, No, Exit };

    // Loads the window; each click on the check box writes the preference
    // into settingsFile at once.
    explicit Form3DWhatsNew(const QString &settingsFile, QWidget *parent = nullptr);

    Answer Result() const { return answer_; }

    // The buttons by index: 0 Yes, 1 No, 2 Exit.
    void Command1Click(int index);

    platform::SSPanel *Panel3DForLabel = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Image1 = nullptr;
    platform::SSCheck *Check3DNoMore = nullptr;
    QLabel *LabelNoMore = nullptr;
    platform::SSPanel *Panel3DForCommands = nullptr;
    std::array<platform::SSCommand *, 3> Command1{};

  public slots:
    void reject() override; // Esc and the window's close: "&No"

  protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void BuildPromptText();
    void ArrangePromptButtons();

    QString settingsFile_;
    Answer answer_ = No;
    QPoint place_; // twips
};

// Shows the prompt modally over owner and returns the answer.
Form3DWhatsNew::Answer RunWhatsNewPrompt(const QString &settingsFile, QWidget *owner);

#pragma once
// A form's controls as its design lists them: one row per control with its
// kind, design name, parent, rectangle in twips and caption. The rows are made
// in order, which is also the order of the focus chain and of the stacking, so
// a table reads top to bottom as the form was drawn.

#include <QRect>
#include <QString>
#include <QWidget>
#include <span>

namespace platform {

enum class FormPart {
    Panel,    // SSPanel
    Label,    // QLabel (also a picture: its pixmap is set after)
    Check,    // SSCheck
    Command,  // SSCommand
    Option,   // SSOption; those sharing a parent form one group
    LineEdit, // QLineEdit
    TextBox,  // LabelledTextBox, a multi-line box named by its label
    ComboBox, // QComboBox
    Widget,   // a form's own class, made by the row's `make`
};

// The form's member that keeps a made control, whatever its type.
class FormSlot {
  public:
    FormSlot() = default;
    // Implicit, so that a row names the member alone. A row whose kind is not
    // the member's type stops a debug build here.
    template <class T>
    FormSlot(T *&member)
        : member_(&member), keep_([](void *m, QWidget *w) {
              Q_ASSERT(dynamic_cast<T *>(w));
              *static_cast<T **>(m) = static_cast<T *>(w);
          }) {}
    void Keep(QWidget *control) const {
        if (keep_)
            keep_(member_, control);
    }

  private:
    void *member_ = nullptr;
    void (*keep_)(void *member, QWidget *control) = nullptr;
};

// The few settings that recur across forms' rows.
struct FormLook {
    // A label's alignment; none keeps QLabel's own.
    Qt::Alignment alignment = {};
    // A 3D control's text style (0 flat .. 4 raised heavy); below 0 its own.
    int font3D = -1;
};

// A row's look left as the control's own (for a row that goes on to `make`).
inline constexpr FormLook kOwnLook{};

// A rectangle whose place the form works out when it lays itself out.
inline constexpr QRect kPlacedAtRunTime{};

struct FormControl {
    FormPart part;
    QString name; // the design name, which is the objectName
    // The design name of an earlier row or of a control already under the
    // form; empty is the form's own widget.
    QString parent;
    QRect twips; // kPlacedAtRunTime leaves the control where Qt puts it
    QString caption = {};
    FormSlot slot = {};
    FormLook look = {};
    // For FormPart::Widget: makes the control under its parent.
    QWidget *(*make)(QWidget *parent) = nullptr;
};

// Makes the rows' controls under `form`, in row order, and hands each to its
// slot. A 3D control is placed by its twips rectangle as its own code places
// it (and lays out its caption); any other control by PlaceTwips.
void BuildForm(QWidget *form, std::span<const FormControl> rows);

} // namespace platform

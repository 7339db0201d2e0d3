/*
 * Turns a table of control rows into child widgets of a form. Each row passes through creation,
 * naming, dressing and placing, and only then does its slot receive the pointer. Controls made so
 * far are kept by name, so a later row can use an earlier one as its parent.
 */
#include "platform/formkit.h"

#include "platform/accessibletext.h"
#include "platform/sscheck.h"
#include "platform/sscommand.h"
#include "platform/ssoption.h"
#include "platform/sspanel.h"
#include "platform/twips.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <map>

namespace platform {

namespace {

QWidget *Make(const FormControl &row, QWidget *parent) {
    switch (row.part) {
    case FormPart::Panel:
        return new SSPanel(parent);
    case FormPart::Label:
        return new QLabel(parent);
    case FormPart::Check:
        return new SSCheck(parent);
    case FormPart::Command:
        return new SSCommand(parent);
    case FormPart::Option:
        return new SSOption(parent);
    case FormPart::LineEdit:
        return new QLineEdit(parent);
    case FormPart::TextBox:
        return new LabelledTextBox(parent);
    case FormPart::ComboBox:
        return new QComboBox(parent);
    case FormPart::Widget:
        // The row's `make` is called directly, so a row of this kind must set it.
        return row.make(parent);
    }
    return nullptr;
}

// The caption and the look, before the control is placed: an auto-sized
// panel sizes itself from its caption and style.
void Dress(QWidget *control, const FormControl &row) {
    if (auto *label = qobject_cast<QLabel *>(control)) {
        if (!row.caption.isEmpty())
            label->setText(row.caption);
        if (row.look.alignment)
            label->setAlignment(row.look.alignment);
        return;
    }
    // A control that is no SSControl, such as a QLineEdit, stops here: its row's caption and look
    // have no effect.
    auto *threeD = dynamic_cast<SSControl *>(control);
    if (!threeD)
        return;
    if (!row.caption.isEmpty())
        threeD->SetCaption(row.caption);
    if (row.look.font3D >= 0)
        threeD->SetFont3D(row.look.font3D);
}

void Place(QWidget *control, const QRect &twips) {
    // The marker is a default QRect, which equals QRect(0, 0, 0, 0), so a row spelling out that
    // rectangle is left unplaced too.
    if (twips == kPlacedAtRunTime)
        return;
    if (auto *threeD = dynamic_cast<SSControl *>(control))
        threeD->SetTwipsGeometry(twips);
    else
        PlaceTwips(control, twips);
}

} // namespace

void BuildForm(QWidget *form, std::span<const FormControl> rows) {
    std::map<QString, QWidget *> made;
    for (const FormControl &row : rows) {
        QWidget *parent = form;
        if (!row.parent.isEmpty()) {
            const auto it = made.find(row.parent);
            // Controls made in this call win over those already under the form with the same name.
            parent = it != made.end() ? it->second : form->findChild<QWidget *>(row.parent);
            Q_ASSERT_X(parent, qPrintable(row.name), "the parent's row comes first");
        }
        QWidget *control = Make(row, parent);
        control->setObjectName(row.name);
        Dress(control, row);
        Place(control, row.twips);
        row.slot.Keep(control);
        // A repeated name replaces the earlier entry, so rows after it are parented to the newer
        // control.
        made[row.name] = control;
    }
}

} // namespace platform

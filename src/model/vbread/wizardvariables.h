#pragma once
// The variables the wizard's own source assigns before its call: QRV_Msg,
// QRV_Title and QRV_Type, MBVB_Msg, MBVB_Title and MBVB_Type, and every
// engine setting (QRV_FontName, ...). Their values are what the reader knows
// when the call names them. This is the one place where the reader meets the
// engine's table of settings.

#include "engine/quorvel_settings.h"
#include "model/vbread/vbtokens.h"

#include <QHash>
#include <QString>
#include <QStringView>
#include <optional>

namespace vbread {

class WizardVariables {
  public:
    struct Entry {
        bool isText = false;
        QString text;
        double number = 0;
        SourcePos pos; // of the assigned value
        std::optional<ReadError> error;
    };

    // Whether the name is one of the wizard's variables (letter case ignored).
    bool IsTracked(QStringView name) const;
    // "the value of QRV_Msg": how an error names what it was reading.
    static QString What(const QString &name);
    void Assign(const QString &name, Entry entry);
    // The assigned value, or the variable's empty value ("" or 0) before any
    // assignment, as Visual Basic starts it.
    Entry Lookup(QStringView name) const;

    // Forgets everything: a procedure ends or begins.
    void Clear() { values_.clear(); }
    // Forgets the engine settings: QRV_Globals_Save starts an engine call's block.
    void ClearSettings();

    // Every setting assigned since the block began, into the settings value;
    // the first that cannot be (a text for a number, an unreadable value) is
    // the error.
    std::optional<ReadError> ApplySettings(QuorvelSettings &settings) const;

  private:
    QHash<QString, Entry> values_; // by the folded name
};

} // namespace vbread

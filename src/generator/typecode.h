#pragma once
// The type code's terms in generated source, and every name under which the
// wizard shows or writes the option values and the seven return codes. The
// option state and its code are the model's (model/options.h).

#include "engine/quorvel.h"
#include "model/options.h"

#include <QList>
#include <QString>

// One assignment of the generated type lines: the value added and its comment.
struct TypeTerm {
    int value;
    QString term;
};

// The terms the generated source assigns, in their fixed order; buttonSet is
// set to the selected button set (0..5).
QList<TypeTerm> BuildTypeTerms(const OptionState &options, int &buttonSet);

// The assignment lines for the terms of BuildTypeTerms to `variable`; empty
// when there are no terms. buttonSet is handed back for the return-code section.
QString RenderTypeLines(const OptionState &options, const QString &variable, const QString &tab,
                        const QString &lineEnd, int &buttonSet);

// "IDOK" ... "IDNo" for 1..7; empty for any other code.
QString ReturnCodeName(int code);

// ---- Option-button captions, for the main window --------------------------

enum class OptionGroup { Buttons, Icon, DefaultButton, Modality };

// One option button: its value (also its control-array index), its caption,
// and the term written into source (empty when the value writes none).
struct OptionChoice {
    int value;
    QString caption;
    QString term;
};

// The buttons of a group in the order the main window shows them.
QList<OptionChoice> OptionChoices(OptionGroup group);
// The caption of the option with that value; empty for a value the group lacks.
QString OptionCaption(OptionGroup group, int value);
// "Subroutine" or "Function".
QString CallFormCaption(bool functionForm);

// How many buttons a button set shows (1, 2 or 3); 0 for a value outside 0..5.
int ButtonCount(int buttonSet);
// The return codes a button set can produce, in the order the generated
// source tests them; empty for MB_OK.
QList<int> ReturnCodesOf(int buttonSet);

/*
 * Turns an option state into the Visual Basic assignments that build up the type code, and looks
 * up captions, terms, button counts and return codes. The choice lists come from the engine's name
 * tables, and both the lookups and the term builder read them. BuildTypeTerms decides which values
 * are written, and RenderTypeLines only formats that result, passing on the button set it reports.
 */
#include "generator/typecode.h"

#include "engine/setting_names.h"
#include "platform/vbnum.h"

namespace {

// The four groups' buttons, from the names of the type code's fields; an empty
// term means the value writes no term.
QList<OptionChoice> ChoicesOf(const engine::NameTable &names) {
    QList<OptionChoice> choices;
    // Table order is kept, so it is also the order in which OptionChoices hands out the buttons.
    for (const engine::NamedValue &e : names.entries)
        choices.append({e.value, e.Caption(), e.Term()});
    return choices;
}

const QList<OptionChoice> &ButtonsChoices() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QList<OptionChoice> choices = ChoicesOf(engine::kButtonSetNames);
    return choices;
}

const QList<OptionChoice> &IconChoices() {
    static const QList<OptionChoice> choices = ChoicesOf(engine::kIconTypeNames);
    return choices;
}

const QList<OptionChoice> &DefaultButtonChoices() {
    static const QList<OptionChoice> choices = ChoicesOf(engine::kDefaultButtonNames);
    return choices;
}

const QList<OptionChoice> &ModalityChoices() {
    static const QList<OptionChoice> choices = ChoicesOf(engine::kModalityNames);
    return choices;
}

// An empty result means either that the value is not in the list or that it writes no term;
// BuildTypeTerms skips buttons and icons in both cases.
QString TermOf(const QList<OptionChoice> &choices, int value) {
    for (const OptionChoice &c : choices)
        if (c.value == value)
            return c.term;
    return {};
}

} // namespace

QList<OptionChoice> OptionChoices(OptionGroup group) {
    switch (group) {
    case OptionGroup::Buttons:
        return ButtonsChoices();
    case OptionGroup::Icon:
        return IconChoices();
    case OptionGroup::DefaultButton:
        return DefaultButtonChoices();
    case OptionGroup::Modality:
        return ModalityChoices();
    }
    return {};
}

QString OptionCaption(OptionGroup group, int value) {
    for (const OptionChoice &c : OptionChoices(group))
        if (c.value == value)
            return c.caption;
    return {};
}

QString CallFormCaption(bool functionForm) {
    return engine::kCallFormNames.ToName(functionForm ? 1 : 0);
}

int ButtonCount(int buttonSet) {
    // The range check comes first, so ButtonSetOf is asked only about sets 0 to 5.
    if (buttonSet < MB_OK || buttonSet > MB_RetryCancel)
        return 0;
    return platform::ButtonSetOf(buttonSet).count;
}

QList<int> ReturnCodesOf(int buttonSet) {
    // A single OK button gets no skeleton: there is no answer to tell apart.
    if (buttonSet < MB_OKCancel || buttonSet > MB_RetryCancel)
        return {};
    const platform::ButtonSetCodes &set = platform::ButtonSetOf(buttonSet);
    // Copies just the first count codes, the ones this set uses.
    return QList<int>(set.codes.begin(), set.codes.begin() + set.count);
}

QList<TypeTerm> BuildTypeTerms(const OptionState &options, int &buttonSet) {
    QList<TypeTerm> terms;
    // Reset first, so the caller gets 0 when no buttons term is written.
    buttonSet = 0;
    // MB_OK counts as no buttons here: it has no default-button choice to write.
    int buttonCount = 0;
    const QString buttonsTerm = TermOf(ButtonsChoices(), options.buttons);
    if (!buttonsTerm.isEmpty()) {
        terms.append({options.buttons, buttonsTerm});
        buttonCount = ButtonCount(options.buttons);
        buttonSet = options.buttons;
    }

    // The engine shows no Stop icon in a system-modal message, so the source
    // does not ask for one either.
    const QString iconTerm = TermOf(IconChoices(), options.icon);
    if (!iconTerm.isEmpty() && !(options.icon == MB_IconStop && options.modality == MB_SystemModal))
        terms.append({options.icon, iconTerm});

    // A default button is written only if the set has it: with MB_YesNo (two buttons)
    // MB_DefButton2 gives a term, while MB_DefButton3 is dropped.
    if ((buttonCount == 2 && options.defaultButton == MB_DefButton2) ||
        (buttonCount == 3 &&
         (options.defaultButton == MB_DefButton2 || options.defaultButton == MB_DefButton3)))
        terms.append(
            {options.defaultButton, TermOf(DefaultButtonChoices(), options.defaultButton)});

    if (options.modality == MB_SystemModal)
        terms.append({MB_SystemModal, TermOf(ModalityChoices(), MB_SystemModal)});
    return terms;
}

QString RenderTypeLines(const OptionState &options, const QString &variable, const QString &tab,
                        const QString &lineEnd, int &buttonSet) {
    const QList<TypeTerm> terms = BuildTypeTerms(options, buttonSet);
    QString out;
    for (qsizetype i = 0; i < terms.size(); ++i) {
        const TypeTerm &t = terms[i];
        // Wider numbers take one alignment tab less, so the comments line up.
        const QString align = tab.repeated(t.value > 99 ? 3 : 4);
        out += tab + variable + " = ";
        // The first term assigns and later ones add to the variable, so the order of terms
        // matters. Three extra tabs fill the room of the missing "variable + ": a first value of 4
        // gets seven tabs, a later 256 gets three.
        if (i == 0)
            out += vb::Str(t.value) + align + tab.repeated(3);
        else
            out += variable + " + " + vb::Str(t.value) + align;
        out += "'" + t.term + lineEnd;
    }
    return out;
}

QString ReturnCodeName(int code) {
    const platform::ReturnCodeInfo *info = platform::FindReturnCode(code);
    return info ? QString::fromLatin1(info->name) : QString();
}

/*
 * Keeps the last value assigned to a variable in a hash keyed by the case-folded name, and turns
 * the entries for engine settings into a QuorvelSettings value. Assign stores what it is given
 * without checking it; the kind of a value is compared with the settings table only in
 * ApplySettings. Lookup supplies an empty value for a name without an entry.
 */
#include "model/vbread/wizardvariables.h"

#include <cmath>

namespace vbread {

namespace {

const char *const kTextVariables[] = {"QRV_Msg", "QRV_Title", "MBVB_Msg", "MBVB_Title"};
const char *const kNumberVariables[] = {"QRV_Type", "MBVB_Type"};

QString Folded(QStringView name) {
    return name.toString().toCaseFolded();
}

} // namespace

bool WizardVariables::IsTracked(QStringView name) const {
    for (const char *v : kTextVariables)
        if (Is(name, v))
            return true;
    for (const char *v : kNumberVariables)
        if (Is(name, v))
            return true;
    return engine::FindSetting(name) != nullptr;
}

QString WizardVariables::What(const QString &name) {
    return QStringLiteral("the value of ") + name;
}

void WizardVariables::Assign(const QString &name, Entry entry) {
    values_.insert(Folded(name), std::move(entry));
}

WizardVariables::Entry WizardVariables::Lookup(QStringView name) const {
    const auto it = values_.constFind(Folded(name));
    if (it != values_.constEnd())
        return *it;
    // The empty value is a text for the text variables and for Text or Variant settings, and the
    // number 0 otherwise.
    Entry empty;
    for (const char *v : kTextVariables)
        empty.isText = empty.isText || Is(name, v);
    if (const engine::SettingDescriptor *d = engine::FindSetting(name))
        empty.isText = d->kind == QrvKind::Text || d->kind == QrvKind::Variant;
    return empty;
}

void WizardVariables::ClearSettings() {
    for (auto it = values_.begin(); it != values_.end();) {
        // The keys are folded names, so FindSetting has to match them whatever the letter case in
        // its table.
        if (engine::FindSetting(it.key()))
            it = values_.erase(it);
        else
            ++it;
    }
}

std::optional<ReadError> WizardVariables::ApplySettings(QuorvelSettings &settings) const {
    // Starts from a fresh value, so a setting without an entry, or with a bad one, keeps its
    // default.
    settings = QuorvelSettings{};
    // In the table's order, so the first bad line of a block is the one reported
    // whatever order the hash keeps.
    std::optional<ReadError> first;
    const auto earlier = [&](const SourcePos &pos) {
        return !first || pos.line < first->pos.line ||
               (pos.line == first->pos.line && pos.column < first->pos.column);
    };
    for (const engine::SettingDescriptor &d : engine::SettingDescriptors()) {
        const auto it = values_.constFind(Folded(d.Name()));
        if (it == values_.constEnd())
            continue;
        const Entry &e = *it;
        if (e.error) {
            if (earlier(e.error->pos))
                first = e.error;
            continue;
        }
        const bool wantsText = d.kind == QrvKind::Text;
        if (d.kind != QrvKind::Variant && e.isText != wantsText) {
            if (earlier(e.pos))
                first = ReadError{e.pos, QStringLiteral("a %1 for %2, which holds a %3")
                                             .arg(e.isText ? "text" : "number", d.Name(),
                                                  wantsText ? "text" : "number")};
            continue;
        }
        // Whole numbers go in as integers: 12.0 as 12, while 1.5 stays a double. The bound lies
        // below 2^53, up to which a double holds whole numbers exactly, and keeps the cast from
        // overflowing.
        if (e.isText) {
            d.Set(settings, e.text);
        } else if (e.number == std::floor(e.number) && std::abs(e.number) < 9e15) {
            d.Set(settings, QVariant(qlonglong(e.number)));
        } else {
            d.Set(settings, QVariant(e.number));
        }
    }
    return first;
}

} // namespace vbread

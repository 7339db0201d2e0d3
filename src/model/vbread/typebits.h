#pragma once
// The type argument of a message-box call: the named constants it may be made
// of, and how its sum becomes the option state of a design.

#include "model/options.h"
#include "model/vbread/vbtokens.h"

#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

namespace vbread {

// One number the type was summed from, where it stands.
struct TypeTerm {
    SourcePos pos;
    double value = 0;
    QString name; // the constant's name as written; empty for a number
};

// The value of a named type constant: Visual Basic's vb... names, the MB_...
// names the generated code declares, True and False; nothing for other names.
std::optional<double> NamedTypeValue(QStringView name);

struct TypeError {
    SourcePos pos; // line 0: the type argument as a whole
    QString found;
};

// Splits the sum into button set, icon, default button and modality. Bits a
// design cannot hold (a fourth default button, the help button, right-to-left
// reading...) are an error at the first term that brings them.
std::optional<TypeError> DecodeTypeCode(double code, const std::vector<TypeTerm> &terms,
                                        OptionState &options);

} // namespace vbread

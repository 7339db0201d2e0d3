/*
 * Holds the table that pairs each shared exit code with its meaning, which both the manual page
 * and the usage text print in the row order used here.
 */
#include "app/exitstatus.h"

namespace app {

const QList<std::pair<QString, QString>> &CommonExitStatuses() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QList<std::pair<QString, QString>> statuses = {
        {QString::number(kExitOk), "success"},
        {QString::number(kExitUsage), "an unknown argument, or a bad option or value"},
        {QString::number(kExitDataError), "input that cannot be read as a design"},
        {QString::number(kExitNoInput), "a missing or unreadable settings or input file"},
        {QString::number(kExitNoDisplay), "no display could be opened"},
        {QString::number(kExitInternal),
         "an internal failure: out of memory, or the output could\nnot be written"},
        {QString::number(kExitCannotWrite),
         "a file that --convert --in-place could not replace (it is\nleft as it was)"},
    };
    return statuses;
}

} // namespace app

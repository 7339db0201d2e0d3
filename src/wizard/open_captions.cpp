#include "wizard/wizardroutines.h"

WizardDialogRoutine CaptionsRoutine() {
    return {};
}

#include "wizard/wizardroutines.h"

WizardDialogRoutine AlternateIconRoutine() {
    return {};
}

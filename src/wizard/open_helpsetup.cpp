#include "wizard/wizardroutines.h"

WizardDialogRoutine HelpSetupRoutine() {
    return {};
}

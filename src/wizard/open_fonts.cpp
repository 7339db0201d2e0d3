#include "wizard/wizardroutines.h"

WizardDialogRoutine MessageFontsRoutine() {
    return {};
}

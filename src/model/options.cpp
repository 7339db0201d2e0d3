/*
 * Adds four option values into one code: 4+32+256+0 gives 292.
 */
#include "model/options.h"

VbInteger ComposeTypeCode(const OptionState &options) {
    return static_cast<VbInteger>(options.buttons + options.icon + options.defaultButton +
                                  options.modality);
}

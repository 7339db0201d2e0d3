#include "generator/targets.h"

QString GenerateBasicModule() {
    return {};
}

#include "settings.h"

namespace quillet {

Settings settings;

}  // namespace quillet

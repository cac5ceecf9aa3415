// The text of Help > About.
#pragma once

#include <string>

namespace quillet {

inline constexpr const char* AboutCaption = "About-Fast Quillet Calculator 1.0";

// The first line, then paragraphs on the author, the release and the build.
std::string aboutText();

}  // namespace quillet

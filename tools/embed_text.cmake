# Writes a C++ source that holds a text file byte for byte, as a function returning a string_view:
#   cmake -DINPUT=file -DOUTPUT=source.cpp -DNAMESPACE=quillon -DFUNCTION=playerScript -P embed_text.cmake
file(READ "${INPUT}" text)
# A raw string keeps the text exact; the file must not hold the raw string's closing delimiter.
string(FIND "${text}" ")embedded_text\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${INPUT} holds the text )embedded_text\" and cannot be embedded")
endif()
file(WRITE "${OUTPUT}.new" "// Made by tools/embed_text.cmake from ${INPUT}; do not edit.
#include <string_view>

// The text is one long raw string; every compiler we build with takes far more than the
// 65,536 characters the language only promises, so clang's warning about it is not wanted here.
#if defined(__clang__)
#pragma clang diagnostic ignored \"-Woverlength-strings\"
#elif defined(__GNUC__)
#pragma GCC diagnostic ignored \"-Woverlength-strings\"
#endif

namespace ${NAMESPACE} {

std::string_view ${FUNCTION}() {
    static constexpr std::string_view text = R\"embedded_text(${text})embedded_text\";
    return text;
}

}  // namespace ${NAMESPACE}
")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")

# Writes OUTPUT, a source file that holds every file below FOLDER for RuntimeFiles.
file(GLOB_RECURSE names RELATIVE ${FOLDER} ${FOLDER}/*)
set(rows "")
foreach(name ${names})
    file(READ ${FOLDER}/${name} bytes HEX)
    string(REGEX REPLACE "(..)" "\\\\x\\1" bytes "${bytes}")
    string(APPEND rows "    {\"${name}\", \"${bytes}\"sv},\n")
endforeach()
file(WRITE ${OUTPUT} "#include \"engine/core/RuntimeFiles.h\"
using namespace std::string_view_literals;
static constexpr qx::RuntimeFiles::File FILES[] = {
${rows}};
std::span<const qx::RuntimeFiles::File> qx::RuntimeFiles::All() { return FILES; }
")

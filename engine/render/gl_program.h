// GlProgram: one linked GLSL program. Sources are written once for both targets (GLSL
// 3.30 core and GLSL ES 3.00); the version line and precision are put in front here.
#pragma once
#include <map>
#include <string>

namespace engine {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // False with `error` holding the compiler's or linker's message. `defines` ("#define
    // LIT\n"...) go after the version line, to build variants of one source.
    bool build(const char* vertex, const char* fragment, bool gles, std::string& error, const std::string& defines = "");
    void use() const;
    int uniform(const char* name);   // location, cached; -1 when the program has none
    unsigned id() const { return program_; }

private:
    unsigned program_ = 0;
    std::map<std::string, int, std::less<>> uniforms_;
};

}  // namespace engine

/*
 * Compiles a vertex and a fragment shader, links them into one program object and looks up its
 * uniforms by name. build() puts the target's version line and then the defines in front of both
 * sources, and stops at the first step that fails, leaving that step's log in the error string.
 * use() and uniform() work on the program build() made, so build() comes first, with a GL context
 * current.
 */
#include "engine/render/gl_program.h"

#include <epoxy/gl.h>

namespace engine {

namespace {

// GLSL wants #version ahead of all other code, and ES fragment shaders have no default float
// precision.
std::string prefix(bool gles) {
    return gles ? "#version 300 es\nprecision highp float;\nprecision highp int;\n" : "#version 330 core\n";
}

GLuint compile(GLenum kind, const std::string& source, std::string& error) {
    GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::~GlProgram() {
    if (program_) glDeleteProgram(program_);
}

bool GlProgram::build(const char* vertex, const char* fragment, bool gles, std::string& error,
                      const std::string& defines) {
    GLuint vs = compile(GL_VERTEX_SHADER, prefix(gles) + defines + vertex, error);
    GLuint fs = vs ? compile(GL_FRAGMENT_SHADER, prefix(gles) + defines + fragment, error) : 0;
    // fs is also 0 when the vertex shader failed, so this test covers both stages.
    if (!fs) {
        if (vs) glDeleteShader(vs);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // Attached shaders are only marked for deletion here; GL frees them along with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program_, sizeof log, nullptr, log);
        error = std::string("link: ") + log;
        return false;
    }
    return true;
}

void GlProgram::use() const { glUseProgram(program_); }

// A name the program lacks is cached as -1 too, so it is asked for once.
int GlProgram::uniform(const char* name) {
    auto it = uniforms_.find(name);
    if (it == uniforms_.end()) it = uniforms_.emplace(name, glGetUniformLocation(program_, name)).first;
    return it->second;
}

}  // namespace engine

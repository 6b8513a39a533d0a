// The least that a frame can cost on this graphics driver: two full-screen layers and 600 moving
// sprites at 1280 x 720, in one draw call. Prints the median milliseconds per finished frame, and its peak memory in
// MB.
//
//   SDL_VIDEODRIVER=offscreen bench-floor [SPRITES [FRAMES]]
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <sys/resource.h>

int main(int argc, char** argv) {
    const int sprites = argc > 1 ? std::atoi(argv[1]) : 600;
    const int frames = argc > 2 ? std::atoi(argv[2]) : 300;
    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_Window* window = SDL_CreateWindow("floor", 0, 0, 1280, 720, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) return std::puts(SDL_GetError()), 1;
    // With vertical sync on, the times could show the display's refresh instead of the cost of the
    // frame.
    SDL_GL_SetSwapInterval(0);

    const GLuint program = glCreateProgram();
    auto attach = [&](GLenum kind, const char* source) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    };
    attach(GL_VERTEX_SHADER,
           "attribute vec4 p;varying vec2 u;void main(){u=p.zw;gl_Position=vec4(p.x/640.-1.,p.y/360.-1.,0,1);}");
    attach(GL_FRAGMENT_SHADER,
           "precision mediump float;varying vec2 u;uniform sampler2D t;void main(){gl_FragColor=texture2D(t,u);}");
    // The link fixes attribute locations, so `p` must be bound to 0 first; the vertex pointer
    // below is set for 0.
    glBindAttribLocation(program, 0, "p");
    glLinkProgram(program);
    glUseProgram(program);
    const std::vector<unsigned> pixels(2048 * 2048, 0xc04080c0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2048, 2048, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The default filter reads mipmaps, and with level 0 alone uploaded the texture would count as
    // incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnableVertexAttribArray(0);

    std::vector<float> vertices;
    // Appends two triangles of x, y, u, v. Bit 0 of a corner means right and bit 1 means up:
    // corner 3 is the top right, and both triangles share the diagonal from 0 to 3.
    auto quad = [&](float x, float y, float w, float h, float uv) {
        for (int corner : {0, 1, 3, 0, 3, 2}) {
            const float right = corner & 1, up = corner >> 1;
            vertices.insert(vertices.end(), {x + right * w, y + up * h, right * uv, up * uv});
        }
    };
    std::vector<double> times;
    unsigned probe = 0;
    for (int frame = 0; frame < frames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        vertices.clear();
        quad(0, 0, 1280, 720, 1);
        quad(0, 0, 1280, 720, 1);
        // x stays within 0 to 1239 and y within 0 to 679, so a 40-pixel quad stays on the screen
        // at each point of its sway.
        for (int i = 0; i < sprites; ++i)
            quad(i * 37 % 1220 + 10 + 10 * std::sin(frame * .1f + i), i * 53 % 680, 40, 40, .04f);
        glClear(GL_COLOR_BUFFER_BIT);
        // No buffer is bound, so this is an address in the program's own memory. It is set after
        // the quads are appended, since growth may move the vector.
        glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, vertices.data());
        glDrawArrays(GL_TRIANGLES, 0, vertices.size() / 4);
        glReadPixels(1, 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &probe);  // waits for the frame
        SDL_GL_SwapWindow(window);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%.3f %ld\n", times[times.size() / 2], usage.ru_maxrss / 1024);
    // Both layers cover the pixel read back, so 0 means that nothing was drawn, and the exit code
    // is 1.
    return probe == 0;
}

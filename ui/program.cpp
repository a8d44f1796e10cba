#include "program.h"

Program CreateProgram() {
    Program program;
    program.main = std::make_unique<TfPetalix>();
    program.flowers = std::make_unique<TfFlowers>();
    program.main->SetAnswerWindow(program.flowers.get());
    program.main->move(197, 135);
    return program;
}

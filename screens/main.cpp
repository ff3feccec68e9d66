// Sorbel: the main program of Lumivar.
#include "screens/start/ProgramMain.hpp"

int main(int argc, char** argv) { return screens::ProgramMain(argc, argv); }

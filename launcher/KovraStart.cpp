#include "launcher/UCarrega.h"

int main(int argc, char** argv) { CarregaSistema(argc > 1 ? argv[1] : ""); }

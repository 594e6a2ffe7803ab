#include "platform/base/Espera.h"

#include <thread>

void EsperaReal(std::chrono::milliseconds Tempo) { std::this_thread::sleep_for(Tempo); }

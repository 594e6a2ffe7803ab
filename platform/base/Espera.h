#pragma once
// The pauses that code takes on its own (a retry, the delay of a refusal) go
// through a wait function, so that tests can run them without waiting.
#include <chrono>
#include <functional>

using TEspera = std::function<void(std::chrono::milliseconds)>;

// Sleeps the calling thread for the time: the wait of the programs.
void EsperaReal(std::chrono::milliseconds Tempo);

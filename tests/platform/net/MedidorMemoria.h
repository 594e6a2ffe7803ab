#pragma once
// The memory the program asks of operator new, counted while it runs: the
// peak held above what was held when a measure began.
#include <cstddef>

class TMedidorMemoria {
public:
  TMedidorMemoria();
  size_t Pico() const;

private:
  size_t FInicio;
};

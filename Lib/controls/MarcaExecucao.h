#pragma once
// A flag set while a step runs and cleared on every way out of it.
class TMarcaExecucao {
public:
  explicit TMarcaExecucao(bool& Flag) : FFlag(Flag) { FFlag = true; }
  ~TMarcaExecucao() { FFlag = false; }
  TMarcaExecucao(const TMarcaExecucao&) = delete;
  TMarcaExecucao& operator=(const TMarcaExecucao&) = delete;

private:
  bool& FFlag;
};

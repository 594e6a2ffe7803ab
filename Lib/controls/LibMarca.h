#pragma once
// A mark of a control (reading, updating, switching...) set for the life of
// the object and given its former value back, also when an exception passes.
class TMarcaTemporaria {
public:
  explicit TMarcaTemporaria(bool& Marca) : FMarca(Marca), FAnterior(Marca) { FMarca = true; }
  ~TMarcaTemporaria() { FMarca = FAnterior; }
  TMarcaTemporaria(const TMarcaTemporaria&) = delete;
  TMarcaTemporaria& operator=(const TMarcaTemporaria&) = delete;

private:
  bool& FMarca;
  bool FAnterior;
};

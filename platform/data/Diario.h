#pragma once
// The journal of a nest's changes, newest last: each entry keeps a record's
// state before one change, so that a save point can be restored by undoing the
// entries after it. Internal to platform/data.
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/data/Registro.h"

class TDiario {
public:
  // Before a change of Registro, a record of Tabela. Posicao is where it stands
  // in the table, given when the change takes it out of the table.
  void Anota(const std::shared_ptr<TTabela>& Tabela, const std::shared_ptr<TRegistro>& Registro,
             size_t Posicao = 0);
  int Tamanho() const { return static_cast<int>(FEntradas.size()); }
  void Desfaz(int Tamanho);  // back to the state when the journal had that size
  void Limpa() { FEntradas.clear(); }

private:
  struct TEntrada {
    std::shared_ptr<TTabela> Tabela;
    std::shared_ptr<TRegistro> Registro;
    bool NaTabela;
    size_t Posicao;
    std::vector<TValor> Valores, Originais;
    TUpdateStatus Status;
  };
  std::vector<TEntrada> FEntradas;
};

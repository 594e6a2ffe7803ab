#pragma once
// The journal of a nest's changes, newest last: each entry keeps a record's
// state before one change, so that a save point can be restored by undoing the
// entries after it. Internal to platform/data.
#include <cstddef>
#include <functional>
#include <memory>
#include <unordered_set>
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
  // Undoes, of the entries after that size, only those of the records of the
  // tables in Alcance; the others stay. The undone ones keep their places as
  // empty entries, so every size taken before still marks the same moment.
  // Answers whether any was undone.
  bool DesfazNas(int Tamanho, const std::unordered_set<const TTabela*>& Alcance);
  // Each record an entry after that size is about, with its table.
  void ParaCada(int Desde, const std::function<void(const TTabela&, const TRegistro&)>& Acao) const;
  void Limpa() { FEntradas.clear(); }

private:
  struct TEntrada {
    std::shared_ptr<TTabela> Tabela;
    std::shared_ptr<TRegistro> Registro;  // null once undone out of turn
    bool NaTabela;
    size_t Posicao;
    std::vector<TValor> Valores, Originais;
    TUpdateStatus Status;
  };
  static void Restaura(TEntrada& E);
  std::vector<TEntrada> FEntradas;
};

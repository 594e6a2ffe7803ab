#pragma once
// A master dataset's records with those of its nested details, and the
// journal of their changes. The changes are kept in the records themselves
// (status and original values); this class turns them into a delta, applies
// the provider's answer and undoes them. Internal to platform/data.
#include <memory>
#include <unordered_set>
#include <vector>

#include "platform/data/Delta.h"
#include "platform/data/Diario.h"
#include "platform/data/Registro.h"

class TClientDataSet;

class TNinho {
public:
  std::vector<std::shared_ptr<TLote>> Lotes;  // of every record read or added
  std::shared_ptr<TTabela> Raiz = std::make_shared<TTabela>();
  TDiario Diario;
  std::vector<TClientDataSet*> Conjuntos;  // the open datasets over it, masters before their details
  // While Retem holds, the merges of applied changes go to the journal too and
  // stay undoable; MarcaRetida is the journal's size before the first (-1: none yet).
  bool Retem = false;
  int MarcaRetida = -1;

  // Post of an edited record; nothing happens when no value changed.
  void Altera(const std::shared_ptr<TTabela>& Tabela, const std::shared_ptr<TRegistro>& Registro,
              std::vector<TValor> Valores);
  void Inclui(const std::shared_ptr<TTabela>& Tabela, const std::shared_ptr<TRegistro>& Registro,
              size_t Posicao);
  void Exclui(const std::shared_ptr<TTabela>& Tabela, const std::shared_ptr<TRegistro>& Registro);
  // The record back as it was read (a new one leaves), with its details.
  void Reverte(const std::shared_ptr<TTabela>& Tabela, const std::shared_ptr<TRegistro>& Registro);
  void ReverteTodos(const std::shared_ptr<TTabela>& Tabela);
  // Every record and change gone; the datasets over it stay.
  void Esvazia();
  // Records whose own values or whose details' records changed.
  static int Alterados(const TTabela& Tabela);

  // The delta of every change under Raiz; Defs are the columns of Raiz's level.
  TDelta MontaDelta(const TFieldDefs& Defs);
  // The record and table of a delta row of the last MontaDelta (nullptr when no such row).
  struct TAlvo {
    std::shared_ptr<TTabela> Tabela;
    std::shared_ptr<TRegistro> Registro;
  };
  const TAlvo* AlvoDaLinha(int Id) const;
  // Accepts every change as saved, but for the records in Falhos and what lies under them.
  void Confirma(const std::unordered_set<const TRegistro*>& Falhos);
  void ConfirmaRegistro(const std::shared_ptr<TTabela>& Tabela, const std::shared_ptr<TRegistro>& Registro);

private:
  std::vector<TLinhaDelta> LinhasDelta(const TFieldDefs& Defs, const std::shared_ptr<TTabela>& Tabela);
  void ConfirmaTabela(const std::shared_ptr<TTabela>& Tabela,
                      const std::unordered_set<const TRegistro*>& Falhos);

  std::vector<TAlvo> FAlvos;  // by delta row Id - 1
};

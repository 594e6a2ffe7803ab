#pragma once
// The contract register "Contratos" (CadContratos.cpp): the customer's
// contract with its billing and readjustment settings, its items with their
// original value kept as the item's first history row, each item's
// occurrences, the rental objects it covers and its user-defined fields.
#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"

class TKvModelagemDinamica;

class TCadContratos : public TTelaGenerica {
public:
  explicit TCadContratos(TComponent* Dono);

  TKvClientDataSet& Itens();
  TKvClientDataSet& Ocorrencias();
  TKvClientDataSet& Objetos();
  // The current item's value history, saved with the contract.
  TKvClientDataSet cdsHistoricoItem;
  TKvClientDataSet cdsMD_Contratos;
  TKvModelagemDinamica* KvMDContratos = nullptr;

  void NovoContrato();
  void NovoItem();
  void NovaOcorrencia();
  // The item's start and original value written into its single type-1 history row.
  void GravaHistoricoValorOriginal();
  // The occurrence type's rules on the start, the end and the discounts.
  void AplicaTipoOcorrencia();
  // An occurrence's date moved to its month's first (Ultimo: last) day.
  void MesDaOcorrencia(const char* Campo, bool Ultimo);
  void ObjetoEscolhido();
  void ProdutoDeixado();
  void AjustaBotoes();
  void AbreHistoricoItem();
  void AbreSituacaoFinanceira();

  // The product's text as the lookup was entered, and the original value's.
  std::string ProdutoAoEntrar;
  TValor ValorOriginalAoEntrar;
};

void AbreCadContratos(TComponent* Dono, int Chave);

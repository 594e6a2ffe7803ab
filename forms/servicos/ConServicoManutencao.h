#pragma once
// What the maintenance quotation and order queries share
// (ConServicoManutencao.cpp): the filters the selection hands them, the list
// of documents with the current one's items below, and the buttons to its
// registers, customer and invoices.
#include <string>

#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/DataHora.h"
#include "platform/data/DataSource.h"

// Warranty "T" (any), "S" or "N"; empty serial number and asset tag: any.
struct TFiltrosServicoManutencao {
  std::string Garantia = "T", NumeroDeSerie, ControlePatrimonial;
  int Situacao = 0, Cliente = 0;
  TDateTime Final = 0, Inicial = 0;
};

class TConServicoManutencao : public TTelaGenerica {
public:
  // Itens: the items' provider and its key parameter; CampoChave: the list's key field.
  TConServicoManutencao(TComponent* Dono, const DefinicaoTela& Definicao, const char* ProvedorItens,
                        const char* ParamItens, const char* CampoChave);
  ~TConServicoManutencao() override;

  TKvClientDataSet cdsItens;
  void Prepara(const TFiltrosServicoManutencao& F);
  // The invoice of the row's field opened by its routine (none when 0).
  void AbreNota(const char* Campo, const char* Rotina);
  // The register of the row's key field opened by its routine (none when 0).
  void AbreRegistro(const char* Campo, const char* Rotina);

private:
  void LeItens();
  const char* FParamItens;
  const char* FCampoChave;
  TDataSource FFonteItens{&cdsItens};
};

// Opens the query of the kind (0 quotations, 1 orders) under the wait window.
void AbreConServicoManutencao(TComponent* Dono, int Tipo, const TFiltrosServicoManutencao& Filtros);
void AbreConOrcamentoManutencao(TComponent* Dono, const TFiltrosServicoManutencao& Filtros);
void AbreConPedidoManutencao(TComponent* Dono, const TFiltrosServicoManutencao& Filtros);

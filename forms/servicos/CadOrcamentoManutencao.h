#pragma once
// The maintenance quotation form "Orçamento de Manutenção"
// (CadOrcamentoManutencao.cpp): the customer's product brought in for
// repair, the parts and services its repair needs with their prices and the
// stock balance, the validity and delivery days, the amounts, the invoices
// of its cycle, and the first status row written in the save's transaction;
// what it shares with the maintenance order is TCadManutencao's.
#include <string>

#include "forms/servicos/CadManutencao.h"

class TKvEditNum;

class TCadOrcamentoManutencao : public TCadManutencao {
public:
  explicit TCadOrcamentoManutencao(TComponent* Dono);
  // Another form over the quotation built from the register's definition.
  TCadOrcamentoManutencao(TComponent* Dono, const DefinicaoTela& Definicao);

  // A new quotation: entered today, valid for the store's days up to the
  // next business day, delivered in the store's days.
  void NovoOrcamento();
  // The validity typed: false refuses it (before the emission).
  bool ConfereValidade();
  // The item's product stock balance, over every stock of the company.
  void MostraSaldoEstoque();
  void Imprime();
  // "Por NF Entrada": a new quotation from the invoice item chosen.
  void PorNotaEntrada();

  TKvEditNum* EdSaldoEstoque = nullptr;

protected:
  void ProdutoItemConcluido() override { MostraSaldoEstoque(); }

private:
  TKvClientDataSet cdsSaldoEstoqueProduto;
  std::string FValidadeAoEntrar;
};

void AbreCadOrcamentoManutencao(TComponent* Dono, int Chave);
// The register's definition, for the forms built on it.
DefinicaoTela DefinicaoCadOrcamentoManutencao();

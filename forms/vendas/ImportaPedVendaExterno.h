#pragma once
// "Importa Pedido de Venda Externo": a remote seller's order file read
// strictly (refused when already imported), its customer found by CNPJ or
// CPF or created, the order built with its items, seller and payment plan,
// shown for review and saved with the customer in one server transaction.
#include "forms/vendas/ImportaVendaExterna.h"
#include "forms/vendas/PedidoVendaExterna.h"

class TImportaPedVendaExterno : public TImportaVendaExterna {
  KV_CLASSE
public:
  explicit TImportaPedVendaExterno(TComponent* AOwner);
  ~TImportaPedVendaExterno() override { DesligaDados(); }

  TPedidoVendaExterna Pedido{Cliente};

protected:
  std::optional<std::string> AbreDocumento(const VendaExterna::TArquivoVendaExterna& Arquivo) override;
  void LeDocumento(const VendaExterna::TArquivoVendaExterna& Arquivo, int OpNotaFiscal) override;
  void ProdutoAlterado() override;
  std::optional<std::string> RecusaGravacao() override;
  int ChaveDocumento() override;
  bool GravaDocumento() override;
  void FechaDocumento() override;
  std::string Totais() override;
  void CampoRevisado(TOrigemRevisao Origem, const std::string& Campo, const std::string& Anterior) override;
  void ItemGravado() override;
  void ParcelaGravada(double Anterior) override;
  // A payment field entered: the order's installment definition, created when it has none.
  void EntraPagamento() override;

private:
  // The number of installments typed only without a condition, for an operation that defines the plan.
  void HabilitaNumeroParcelas();
  TWinControl* DBEDNumeroParcelas;
};

// The key of the order saved; 0 when none was.
int AbreImportaPedVendaExterno(TComponent* Dono);

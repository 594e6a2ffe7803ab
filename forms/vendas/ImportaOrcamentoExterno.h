#pragma once
// "Importa Orçamento Externo": a remote seller's quotation file read
// strictly (refused when already imported), its customer found by CNPJ or
// CPF or created, the quotation built with its items, taxes and payment
// plan, shown for review and saved with the customer in one server
// transaction.
#include "forms/vendas/ImportaVendaExterna.h"
#include "forms/vendas/OrcamentoVendaExterna.h"

class TImportaOrcamentoExterno : public TImportaVendaExterna {
  KV_CLASSE
public:
  explicit TImportaOrcamentoExterno(TComponent* AOwner);
  ~TImportaOrcamentoExterno() override { DesligaDados(); }

  TOrcamentoVendaExterna Orcamento{Cliente};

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
  // Installments are kept as typed.
  void ParcelaGravada(double) override {}

private:
  // The number of installments typed only without a condition, for an operation that defines the plan.
  void HabilitaNumeroParcelas();
  TWinControl* DBEDNumeroParcelas;
};

// The key of the quotation saved; 0 when none was.
int AbreImportaOrcamentoExterno(TComponent* Dono);

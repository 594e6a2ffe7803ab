#pragma once
// The print forms of the registrations that print a range of codes with a
// layout of the configurable report generator: the initial and final record
// (lookups), the layout, "&Imprime" and "C&ancela". Each form is a row of
// settings (SelecaoImpressaoCadastro.cpp).
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Forms.h"

class TKvDbLookupComboBox;

// The report generator's entry (Lib/printing/DMGeradorRelatorios.h).
using TImprimeLayout = std::function<void(TComponent* Dono, int PkLayout, const std::string& Titulo,
                                          const std::vector<std::string>& Parametros)>;

struct DefinicaoSelecaoImpressao;

class TSelecaoImpressaoCadastro : public TForm {
public:
  // In export mode its caption and print button say so, and the layout is exported.
  TSelecaoImpressaoCadastro(TComponent* Dono, const DefinicaoSelecaoImpressao& Definicao, bool Exportacao = false);

  const TClasse& Classe() const override { return FClasse; }

  TKvDbLookupComboBox* DBLCInicial;
  TKvDbLookupComboBox* DBLCFinal;
  TKvDbLookupComboBox* DBLCConfiguracao;
  // The seller list's commission kind and person kinds; null and empty elsewhere.
  TKvDbLookupComboBox* DBLCFiltro = nullptr;
  std::vector<TCheckBox*> Opcoes;
  TButton* BtnImprime;
  TButton* BtnCancela;
  // Where "&Imprime" hands the layout; the report generator by default.
  TImprimeLayout Imprime;
  const bool Exportacao;

private:
  void ImprimeSelecao();
  const DefinicaoSelecaoImpressao& FDefinicao;
  TClasse FClasse;
};

// The company list ("Impressão Empresas"), the company group list, the
// entity group and region lists, the invoice operations' list and the
// commercial references' list.
void AbreImpressaoEmpresas(TComponent* Dono);
void AbreSelRelatorioGrupoEmpresas(TComponent* Dono);
void AbreSelRelatorioGrupoEntidades(TComponent* Dono);
void AbreSelRelatorioRegiao(TComponent* Dono);
// The seller list "Seleção Consulta Vendedores".
void AbreSelConsultaVendedores(TComponent* Dono);
void AbreSelRelatorioOperacaoNota(TComponent* Dono);
void AbreSelConsultaReferencia(TComponent* Dono);
// The payment terms' list; its "A Pagar" and "A Receber" filter nothing.
void AbreSelRelatorioCondicaoPagamento(TComponent* Dono);
// The invoice series' list of the current company.
void AbreSelRelatorioSerieNota(TComponent* Dono);
// The financial registrations' lists; the cost centres' and the
// classifications' also export.
void AbreSelRelatorioNivelAreas(TComponent* Dono);
void AbreSelRelatorioAreas(TComponent* Dono);
void AbreSelRelatorioRateioAreasEmpresa(TComponent* Dono);
void AbreSelRelatorioRateioCentroCusto(TComponent* Dono);
void AbreSelRelatorioCentroCusto(TComponent* Dono, bool Exportacao);
void AbreSelRelatorioClassFinanceira(TComponent* Dono, bool Exportacao);
void AbreSelRelatorioHistorico(TComponent* Dono);
void AbreSelRelatorioBancos(TComponent* Dono);
// The card administrators' list of the company or its group.
void AbreSelRelatorioAdmCartao(TComponent* Dono);

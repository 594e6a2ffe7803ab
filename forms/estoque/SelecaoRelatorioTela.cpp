#include "forms/estoque/SelecaoRelatorioTela.h"

#include <algorithm>

#include "Lib/controls/CLibCheckBox.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/printing/DMGeradorRelatorios.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "platform/interacao/LibMensagem.h"

TSelecaoRelatorioTela::TSelecaoRelatorioTela(TComponent* Dono, const DefinicaoTela& Definicao)
    : TTelaGenerica(Dono, Definicao), FDisposicao(PanelDados(), 130, 8) {
  Seguranca = new TKvSeguranca(this);
  Imprime = [](TComponent* Dono, int PkLayout, const std::string& Titulo, const std::vector<std::string>& Linhas) {
    ImprimeLayoutCustomizado(Dono, PkLayout, Titulo, Linhas);
  };
  BtnImprime = dynamic_cast<TButton*>(FindComponent("BtnConfirma"));
  BtnImprime->SetCaption("&Imprime");
  BtnImprime->OnClick = [this](TComponent*) { ImprimeSelecao(); };
  BtnCancela = dynamic_cast<TButton*>(FindComponent("BtnCancela"));
}

void TSelecaoRelatorioTela::AplicaDireitos() {
  Seguranca->AplicaDireitos();
  if (CKConsolidado) Seguranca->MostraControle(*CKConsolidado, KvAmbiente().PkGrupoEmpresas != 0);
}

TKvCheckBox* TSelecaoRelatorioTela::CaixaConsolidado() {
  CKConsolidado = CaixaMarcacao(*this, FDisposicao, "CKConsolidado", "Consolidado", false, 110);
  CKConsolidado->SetVisible(KvAmbiente().PkGrupoEmpresas != 0);
  return CKConsolidado;
}

void TSelecaoRelatorioTela::AoMenosUmaMarcada(const std::vector<TKvCheckBox*>& Caixas, const std::string& Mensagem) {
  for (TKvCheckBox* Caixa : Caixas)
    Caixa->OnClick = [Caixas, Caixa, Mensagem](TComponent*) {
      if (std::any_of(Caixas.begin(), Caixas.end(), [](TKvCheckBox* C) { return C->Checked(); })) return;
      Caixa->SetChecked(true);
      ::Mensagem(Mensagem, 2);
    };
}

void TSelecaoRelatorioTela::Termina() {
  int Direita = 0;
  for (const TControl* C : PanelDados().Controls())
    if (C->Visible()) Direita = std::max(Direita, C->Left() + C->Width());
  SetClientWidth(std::max(ClientWidth(), Direita + 16));
  const auto& Botoes = dynamic_cast<const TControl&>(*FindComponent("PanelBotoes"));
  SetClientHeight(FDisposicao.Altura() + Botoes.Height());
  FinalizaCarga();
}

void TSelecaoRelatorioTela::ImprimeSelecao() {
  if (!ValidaCamposObrigatorios(PanelDados())) return;
  Imprime(this, ChaveDaCaixa(*DBLCConfiguracao), Titulo(), Linhas());
}

std::string PeriodoDoTitulo(const std::string& Inicial, const std::string& Final) {
  return Inicial.empty() && Final.empty() ? std::string() : Inicial + " a " + Final;
}

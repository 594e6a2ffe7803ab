// The technician's forms' situation: the group and its dates, their checks,
// the history rows of the choice, and the closing pair over the hidden
// toolbar.
#include "forms/servicos/LancamentoManutencao.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomEditDate.h"
#include "Lib/controls/CLibRadioGroup.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/ValidaCampos.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

TLancamentoManutencao::TLancamentoManutencao(TCadManutencao& Tela, const TRegrasLancamentoManutencao& Regras)
    : FTela(Tela), FRegras(Regras) {
  TKvToolBar& Barra = Tela.Barra();
  const int AlturaBarra = Barra.Height();
  Barra.SetVisible(false);
  // The closing pair at the foot, the situation over it.
  auto* Botoes = CriaEm<TPanel>(Tela, Tela, "PBotoesLancamento");
  Botoes->SetAlign(alBottom);
  TDisposicao L(*Botoes, 0, 8);
  L.Campo("", *Botao(Tela, "BtnConfirma", "&Confirma", [this](TComponent*) { Confirma(); }), 90);
  L.Campo("", *Botao(Tela, "BtnCancelaLancamento", "C&ancela", [this](TComponent*) { Cancela(); }), 90);
  Botoes->SetHeight(L.Altura());
  auto* Painel = CriaEm<TPanel>(Tela, Tela, "PSituacao");
  Painel->SetAlign(alBottom);
  TDisposicao D(*Painel, 90, 8);
  FGrupo = Cria<TKvRadioGroup>(Tela, "RGSituacao");
  FGrupo->SetCaption("Situação");
  FGrupo->SetColumns(Regras.Colunas);
  std::vector<std::string> Itens;
  for (const TEscolhaLancamentoManutencao& E : Regras.Escolhas) Itens.push_back(E.Caption);
  FGrupo->SetItems(Itens);
  // The group and, beside it, the dates.
  FGrupo->SetHeight(22 + 22 * static_cast<int>((Itens.size() + Regras.Colunas - 1) / Regras.Colunas));
  D.Campo("", *FGrupo, 16 + 160 * Regras.Colunas);
  FGrupo->OnClick = [this](TComponent*) { SituacaoMudou(); };
  for (size_t I = 0; I < FRegras.Datas.size(); ++I) {
    const TDataLancamentoManutencao& Regra = FRegras.Datas[I];
    auto* E = Cria<TKvEditDate>(Tela, Regra.Nome);
    E->Kovra()->SetObrigatorio(true);
    E->SetEnabled(false);
    E->Kovra()->OnValida = [this, I](TComponent*, bool& Valido) {
      if (!ConfereData(FRegras.Datas[I])) Valido = false;
    };
    D.Campo(Regra.Caption, *E, 90);
    FDatas.push_back(E);
  }
  Painel->SetHeight(D.Altura());
  Painel->SetTabOrder(Botoes->TabOrder());
  for (TControl* C : Painel->Controls()) C->FinalizaCarga();
  for (TControl* C : Botoes->Controls()) C->FinalizaCarga();
  Tela.SetClientHeight(Tela.ClientHeight() - AlturaBarra + Painel->Height() + Botoes->Height());
  if (auto* Cancela = dynamic_cast<TBtnCancela*>(Barra.BotaoCancela())) Cancela->ConfirmaCancelamento = false;
  // Esc closes as "C&ancela" does but while an item is typed, which the toolbar asks about.
  Tela.OnKeyDown = [this, Antes = Tela.OnKeyDown](TComponent* S, uint16_t& Key, TShiftState Shift) {
    if (Key == Teclas::VK_ESCAPE && Shift == 0 && !FTela.Barra().DetalheEditando()) {
      Key = 0;
      Cancela();
      return;
    }
    if (Antes) Antes(S, Key, Shift);
  };
  // The window closed otherwise asks as "C&ancela" does, before the toolbar would.
  Tela.OnClose = [this, Antes = Tela.OnClose](TComponent* S, TCloseAction& Acao) {
    if (FTela.DataSet().EmEdicao()) {
      if (Mensagem("Deseja cancelar a operação ?", 3) != mrYes) {
        Acao = caNone;
        return;
      }
      FTela.Barra().PressionaBotao(FTela.Barra().BotaoCancela());
    }
    if (Antes) Antes(S, Acao);
  };
}

bool TLancamentoManutencao::AbreDocumento(TCadManutencao& Tela, int Chave) {
  return Chave != 0 && Tela.Abre(Chave) && Tela.DataSet().Active() && !Tela.DataSet().IsEmpty() &&
         Tela.DataSet().Pk() == Chave;
}

TKvEditDate* TLancamentoManutencao::Edit(int Status) const {
  for (size_t I = 0; I < FRegras.Datas.size(); ++I)
    if (FRegras.Datas[I].Status == Status) return FDatas[I];
  return nullptr;
}

int TLancamentoManutencao::Situacao() const {
  const int I = FGrupo->ItemIndex();
  return I < 0 ? 0 : FRegras.Escolhas[static_cast<size_t>(I)].Status;
}

TDateTime TLancamentoManutencao::Data(int Status) const {
  const TKvEditDate* E = Edit(Status);
  return E ? E->LeValorData() : TDateTime();
}

void TLancamentoManutencao::Prepara() {
  // Opened otherwise than by its routine, on no document: nothing to do.
  if (!FTela.DataSet().Active() || FTela.DataSet().IsEmpty()) return;
  TKvToolBar& Barra = FTela.Barra();
  if (!FTela.DataSet().EmEdicao()) Barra.PressionaBotao(Barra.BotaoAltera());
  // The number the toolbar opens for typing stays as it is.
  if (TWinControl* Numero = FTela.ControleDoCampo("CODIGO")) Numero->SetEnabled(false);
  // The product under maintenance is shown only, but its technical report.
  if (TTelaGenerica::TLinha* Produto = FTela.Linha("ProdutoEmManutencao"))
    for (const auto& [Campo, Controle] : Produto->Controles)
      if (Campo != "LAUDOTECNICO") Controle->SetEnabled(false);
  TKvClientDataSet& H = FTela.cdsHistorico;
  const TLigacoesManutencao& L = FTela.Ligacoes();
  H.Close();
  H.FetchParams();
  H.Params.ParamByName(L.ParamHistorico).Value = TValor::Inteiro32(FTela.DataSet().Pk());
  H.Open();
  int Escolha = 0;
  for (size_t I = 0; I < FRegras.Datas.size(); ++I)
    if (H.Locate(L.CampoSituacao, {TValor::Inteiro32(FRegras.Datas[I].Status)}, 0)) {
      Escolha = FRegras.Datas[I].Status;
      FDatas[I]->AtribuiValorData(H.FieldByName("Data").AsDateTime());
    }
  if (Escolha == 0) {
    Escolha = FRegras.Datas.front().Status;
    FDatas.front()->AtribuiValorData(std::max(Date(), FTela.DataSet().FieldByName("Data").AsDateTime()));
  }
  for (size_t I = 0; I < FRegras.Escolhas.size(); ++I)
    if (FRegras.Escolhas[I].Status == Escolha) FGrupo->AtribuiItemIndex(static_cast<int>(I));
  SituacaoMudou();
  FTela.FocusControl(FGrupo);
}

// Each date is typed only at its status; the start's is cleared at "Em
// Aberto", every other one but at its status; one kept takes today when empty.
void TLancamentoManutencao::SituacaoMudou() {
  const int S = Situacao();
  const int Inicio = FRegras.Datas.front().Status;
  for (size_t I = 0; I < FRegras.Datas.size(); ++I) {
    const int Status = FRegras.Datas[I].Status;
    TKvEditDate& E = *FDatas[I];
    E.SetEnabled(S == Status);
    if (S == FRegras.Escolhas.front().Status || (Status != Inicio && S != Status))
      E.AtribuiValorData(TDateTime());
    else if (E.LeValorData() == TDateTime())
      E.AtribuiValorData(Date());
  }
}

bool TLancamentoManutencao::ConfereData(const TDataLancamentoManutencao& D) {
  const TKvEditDate* E = Edit(D.Status);
  const TDateTime Valor = E ? E->LeValorData() : TDateTime();
  if (Valor == TDateTime()) return true;
  const TField& Emissao = FTela.DataSet().FieldByName("Data");
  const char* Recusa = nullptr;
  if (!Emissao.IsNull() && Valor < Emissao.AsDateTime())
    Recusa = D.AntesEmissao;
  else if (D.AntesInicio && Data(FRegras.Datas.front().Status) != TDateTime() &&
           Valor < Data(FRegras.Datas.front().Status))
    Recusa = D.AntesInicio;
  if (!Recusa) return true;
  Mensagem(Recusa, 1);
  return false;
}

bool TLancamentoManutencao::ConfereDatas() {
  for (size_t I = 0; I < FRegras.Datas.size(); ++I)
    if (!ConfereData(FRegras.Datas[I])) {
      if (FDatas[I]->CanFocus()) FTela.FocusControl(FDatas[I]);
      return false;
    }
  return true;
}

void TLancamentoManutencao::GravaHistorico() {
  TKvClientDataSet& H = FTela.cdsHistorico;
  const TLigacoesManutencao& L = FTela.Ligacoes();
  H.Close();
  H.FetchParams();
  H.Params.ParamByName(L.ParamHistorico).Value = TValor::Inteiro32(FTela.DataSet().Pk());
  H.Open();
  const int S = Situacao();
  for (const TEscolhaLancamentoManutencao& E : FRegras.Escolhas) {
    if (E.Status != S) continue;
    for (const int Status : E.Apaga)
      while (H.Locate(L.CampoSituacao, {TValor::Inteiro32(Status)}, 0)) H.Delete();
    for (const int Status : E.Escreve) {
      if (H.Locate(L.CampoSituacao, {TValor::Inteiro32(Status)}, 0)) {
        H.Edit();
      } else {
        H.Append();
        H.FieldByName(L.CampoSituacao).SetAsInteger(Status);
      }
      H.FieldByName("Data").SetAsDateTime(Data(Status));
      H.Post();
    }
  }
}

void TLancamentoManutencao::Confirma() {
  if (!ValidaCamposObrigatorios(*FGrupo->Parent()) || !ConfereDatas()) return;
  TKvToolBar& Barra = FTela.Barra();
  Barra.PressionaBotao(Barra.BotaoGrava());
  if (FTela.DataSet().EmEdicao()) return;
  // Shown modally the result closes it; Close would answer mrCancel.
  FTela.SetModalResult(mrOk);
  if (!FTela.Modal()) FTela.Close();
}

void TLancamentoManutencao::Cancela() {
  if (Mensagem("Deseja cancelar a operação ?", 3) != mrYes) return;
  TKvToolBar& Barra = FTela.Barra();
  if (FTela.DataSet().EmEdicao()) Barra.PressionaBotao(Barra.BotaoCancela());
  FTela.SetModalResult(mrCancel);
  FTela.Close();
}

DefinicaoTela DefinicaoLancamentoManutencao(DefinicaoTela D, const char* Classe, const char* Rotina,
                                            const char* Argumentos, std::function<void(TTelaGenerica&)> Mostrada) {
  const std::string Registro = D.Classe;
  D.Classe = Classe;
  D.Caption = "Lançamento da Análise Técnica Orcçamento de Manutenção";
  D.Rotina = Rotina;
  D.Argumentos = Argumentos;
  D.Barra.Inclui = D.Barra.Exclui = D.Barra.Imprime = false;
  D.Barra.CamposPesquisa.clear();
  for (DefinicaoCampo& C : D.Campos) C.SoLeituraNaAlteracao = true;
  std::erase_if(D.Paginas, [](const DefinicaoPagina& P) { return P.Nome == "TabNotas"; });
  for (DefinicaoPagina& P : D.Paginas)
    if (P.Nome == "TabDadosAdicionais")
      for (DefinicaoCampo& C : P.Campos) C.SoLeituraNaAlteracao = true;
  D.Botoes.clear();
  std::erase_if(D.Eventos, [](const DefinicaoEvento& E) {
    return E.Evento == "AfterInsert" || E.Componente.starts_with("BtnIr") || E.Componente == "BtnImprime" ||
           E.Componente == "BtnPorNFEntrada";
  });
  for (DefinicaoEvento& E : D.Eventos)
    if (E.Componente == Registro && E.Evento == "OnShow") {
      E.Componente = Classe;
      E.Executa = Mostrada;
    }
  return D;
}

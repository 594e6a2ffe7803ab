// The maintenance desk's panel over dspListaOrcamentos: the list, its
// colours and calculated texts, the 30-second refresh, and the steps F2 to
// F9 with the two status changes.
#include "forms/servicos/OperacoesOrcManutencao.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaCores.h"
#include "forms/servicos/AprovacaoOrcManutencao.h"
#include "forms/servicos/CadOrcamentoManutencao.h"
#include "forms/servicos/CadPedidoManutencao.h"
#include "forms/servicos/MudaStatusOrcamentoManutencao.h"
#include "forms/servicos/MudaStatusPedidoManutencao.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"
#include "platform/ui/Forms.h"

extern const DefinicaoTela OperacoesOrcManutencao;

namespace {

constexpr TColor RgbPainelManut(int R, int G, int B) { return static_cast<TColor>(R | (G << 8) | (B << 16)); }

constexpr int IntervaloPainelManut = 30000;

// The step buttons, their keys (F2 to F9, 0: none) and captions.
struct BotaoPainelManut {
  const char* Nome;
  const char* Caption;
  uint16_t Tecla;
  void (TOperacoesOrcManutencao::*Passo)();
};
const BotaoPainelManut BotoesPainelManut[] = {
    {"BtnCliente", "F2 Cliente", Teclas::VK_F1 + 1, &TOperacoesOrcManutencao::Cliente},
    {"BtnOrcamentos", "F3 Orçamentos", Teclas::VK_F1 + 2, &TOperacoesOrcManutencao::Orcamentos},
    {"BtnPedidos", "F4 Pedidos", Teclas::VK_F1 + 3, &TOperacoesOrcManutencao::Pedidos},
    {"BtnAtualiza", "F5 Atualiza", Teclas::VK_F1 + 4, &TOperacoesOrcManutencao::Atualiza},
    {"BtnLancaDiagnostico", "F6 Lança Diagnostico", Teclas::VK_F1 + 5, &TOperacoesOrcManutencao::LancaDiagnostico},
    {"BtnAprovaCancela", "F7 Aprova/Cancela", Teclas::VK_F1 + 6, &TOperacoesOrcManutencao::AprovaCancela},
    {"BtnEmManutencao", "F8 Em Manutenção", Teclas::VK_F1 + 7, &TOperacoesOrcManutencao::EmManutencao},
    {"BtnEmiteOrcamento", "F9 Emite Orçamento", Teclas::VK_F1 + 8, &TOperacoesOrcManutencao::EmiteOrcamento},
    {"BtnStatusOrcamento", "Status Orçamento", 0, &TOperacoesOrcManutencao::StatusOrcamento},
    {"BtnStatusPedido", "Status Pedido", 0, &TOperacoesOrcManutencao::StatusPedido},
};

TEdit* MostradorPainelManut(TComponent& Dono, const char* Nome) {
  auto* E = Cria<TEdit>(Dono, Nome);
  E->SetReadOnly(true);
  E->SetTabStop(false);
  return E;
}

}  // namespace

TColor CorLinhaManutencao(int SituacaoOrcamento, int SituacaoPedido, bool Selecionada) {
  const auto Par = [Selecionada](TColor Normal, TColor Sel) { return Selecionada ? Sel : Normal; };
  switch (SituacaoPedido) {
    case 1: return Par(RgbPainelManut(0, 128, 64), RgbPainelManut(155, 255, 205));
    case 2: return Par(RgbPainelManut(0, 0, 160), RgbPainelManut(217, 217, 255));
    case 3:
    case 4: return Par(RgbPainelManut(128, 0, 0), RgbPainelManut(255, 108, 108));
    case 5: return Par(RgbPainelManut(255, 0, 0), RgbPainelManut(255, 183, 183));
    default: break;
  }
  switch (SituacaoOrcamento) {
    case 1: return Par(clBackground, RgbPainelManut(163, 191, 222));
    case 2: return Par(RgbPainelManut(128, 0, 128), RgbPainelManut(255, 170, 255));
    case 3: return Par(RgbPainelManut(0, 128, 128), RgbPainelManut(159, 255, 255));
    case 4: return Par(RgbPainelManut(0, 128, 0), RgbPainelManut(191, 255, 191));
    case 5: return Par(RgbPainelManut(128, 128, 0), RgbPainelManut(255, 255, 176));
    case 6: return Par(RgbPainelManut(255, 0, 0), RgbPainelManut(255, 183, 183));
    default: return clDefault;
  }
}

TOperacoesOrcManutencao::TOperacoesOrcManutencao(TComponent* Dono) : TTelaGenerica(Dono, OperacoesOrcManutencao) {
  ShCOrcamento.ChildName = "DMCadOrcamentoManutencao";
  if (TDMClient* Cliente = DMClient()) ShCOrcamento.ParentConnection = &Cliente->SCGeralLoja;
  cdsListaOrcamentos.RemoteServer = &ShCOrcamento;
  cdsListaOrcamentos.ProviderName = "dspListaOrcamentos";
  cdsListaOrcamentos.Params.CreateParam(TFieldType::ftInteger, "FK_Empresas");
  for (const char* Nome : {"sIncluiAprovados", "sIncluiCancelados"})
    cdsListaOrcamentos.Params.CreateParam(TFieldType::ftString, Nome);
  for (const char* Campo : {"CalcSituacao", "CalcUsuario"})
    cdsListaOrcamentos.CriaCampo(Campo, TFieldType::ftString, TFieldKind::fkInternalCalc, 40);
  cdsListaOrcamentos.AfterScroll = [this](TClientDataSet&) { MostraLinha(); };
  CriaLista();
  Timer = new TTimer(this);
  Timer->SetName("TimerAtualiza");
  Timer->SetInterval(IntervaloPainelManut);
  Timer->OnTimer = [this](TComponent*) { Atualiza(); };
  SetKeyPreview(true);
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) {
    if (Shift & ssAlt) return;
    if (Key == Teclas::VK_ESCAPE && Shift == 0) {
      Key = 0;
      Close();
      return;
    }
    for (const BotaoPainelManut& B : BotoesPainelManut)
      if (B.Tecla != 0 && Key == B.Tecla && Shift == 0) {
        Key = 0;
        auto* Botao = dynamic_cast<TButton*>(FindComponent(B.Nome));
        if (Botao && Botao->CanFocus()) Botao->Click();
        return;
      }
  };
}

TOperacoesOrcManutencao::~TOperacoesOrcManutencao() {
  if (FGrid) FGrid->SetDataSource(nullptr);
}

void TOperacoesOrcManutencao::CriaLista() {
  TWinControl& Filtros = PanelDados();
  Filtros.SetAlign(alTop);
  auto* Lista = CriaEm<TPanel>(*this, *this, "PLista");
  Lista->SetAlign(alClient);
  TDisposicao D(*Lista, 130, 8);
  FGrid = new TKvDbGrid(this);
  FGrid->SetName("DBGListaOrcamentos");
  FGrid->SetHeight(300);
  FGrid->SetDataSource(&FFonteLista);
  for (const auto& [Campo, Titulo] : {std::pair{"CODIGOORCAMENTO", "Orçam."},
                                      {"CODIGOPEDIDO", "Pedido"},
                                      {"NOMECLIENTE", "Cliente"},
                                      {"CalcSituacao", "Situação"},
                                      {"NUMERODESERIE", "Número de Série"},
                                      {"CONTROLEPATRIMONIAL", "Contr.Patrimonial"}})
    FGrid->AdicionaColuna(Campo)->Title = Titulo;
  PintaCelulasPorLinha(*FGrid, [](const TClientDataSet& L, const std::string&, bool Selecionada) {
    const auto Situacao = [&L](const char* Campo) {
      const TField* F = L.FindField(Campo);
      return F && !F->IsNull() ? static_cast<int>(F->AsInteger()) : 0;
    };
    return TCoresLinha{
        .CorFonte = CorLinhaManutencao(Situacao("FK_STATUSORCAMENTO"), Situacao("FK_STATUSPEDIDO"), Selecionada)};
  });
  D.Campo("", *FGrid, 900);
  D.Linha();
  D.Campo("Produto", *MostradorPainelManut(*this, "EDDescricaoProduto"), 500);
  D.Campo("Usuário", *MostradorPainelManut(*this, "EDUsuario"), 200);
  D.Linha();
  D.Campo("Orçamento", *MostradorPainelManut(*this, "EDDataOrcamento"), 90);
  D.Campo("Pedido", *MostradorPainelManut(*this, "EDDataPedido"), 90);
  D.Campo("Número de Série", *MostradorPainelManut(*this, "EDNumeroSerie"), 160);
  D.Campo("Controle Patrimonial", *MostradorPainelManut(*this, "EDControlePatrimonial"), 160);
  D.Linha();
  int Coluna = 0;
  for (const BotaoPainelManut& B : BotoesPainelManut) {
    D.Campo("", *Botao(*this, B.Nome, B.Caption, [this, Passo = B.Passo](TComponent*) { (this->*Passo)(); }), 170);
    if (++Coluna % 5 == 0) D.Linha();
  }
  for (TControl* C : Lista->Controls()) C->FinalizaCarga();
  for (const char* Nome : {"BtnConfirma", "BtnCancela"})
    if (auto* B = dynamic_cast<TControl*>(FindComponent(Nome))) B->SetVisible(false);
  SetClientWidth(std::max(ClientWidth(), 1080));
  SetClientHeight(Filtros.Height() + D.Altura() + dynamic_cast<TControl&>(*FindComponent("PanelBotoes")).Height());
}

int TOperacoesOrcManutencao::Chave(const char* Campo) {
  const TField* F =
      cdsListaOrcamentos.Active() && !cdsListaOrcamentos.IsEmpty() ? cdsListaOrcamentos.FindField(Campo) : nullptr;
  return F && !F->IsNull() ? static_cast<int>(F->AsInteger()) : 0;
}

int TOperacoesOrcManutencao::SituacaoOrcamento() { return Chave("FK_STATUSORCAMENTO"); }
int TOperacoesOrcManutencao::SituacaoPedido() { return Chave("FK_STATUSPEDIDO"); }

void TOperacoesOrcManutencao::MostraLinha() {
  TClientDataSet& L = cdsListaOrcamentos;
  const bool Vazia = !L.Active() || L.IsEmpty();
  const auto Texto = [&L, Vazia](const char* Campo) { return Vazia ? std::string() : L.FieldByName(Campo).AsString(); };
  for (const auto& [Nome, Campo] : {std::pair{"EDDescricaoProduto", "DESCRICAOPRODUTO"},
                                    {"EDUsuario", "CalcUsuario"},
                                    {"EDDataOrcamento", "DATAORCAMENTO"},
                                    {"EDDataPedido", "DATAPEDIDO"},
                                    {"EDNumeroSerie", "NUMERODESERIE"},
                                    {"EDControlePatrimonial", "CONTROLEPATRIMONIAL"}})
    dynamic_cast<TEdit&>(*FindComponent(Nome)).SetText(Texto(Campo));
}

void TOperacoesOrcManutencao::Atualiza() {
  TKvClientDataSet& L = cdsListaOrcamentos;
  const int Orcamento = Chave("FK_ORCAMENTOMANUTENCAO"), Pedido = Chave("FK_PEDIDOMANUTENCAO");
  TKvClientDataSet& P = DataSet();
  if (P.State() != TDataSetState::dsBrowse) P.Post();
  L.DisableControls();
  L.Params.ParamByName("FK_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  L.Params.ParamByName("sIncluiAprovados").Value =
      TValor::Texto(P.FieldByName("IncluiAprovados").AsString() == "S" ? "S" : "N");
  L.Params.ParamByName("sIncluiCancelados").Value =
      TValor::Texto(P.FieldByName("IncluiCancelados").AsString() == "S" ? "S" : "N");
  L.Reabre();
  for (L.First(); !L.Eof(); L.Next()) {
    const bool ComPedido = Chave("FK_PEDIDOMANUTENCAO") != 0;
    L.Edit();
    L.FieldByName("CalcSituacao")
        .SetAsString(ComPedido ? "Ped." + L.FieldByName("DESCRICAOSITUACAOPEDIDO").AsString()
                               : "Orç." + L.FieldByName("DESCRICAOSITUACAOORCAMENTO").AsString());
    L.FieldByName("CalcUsuario")
        .SetAsString(L.FieldByName(ComPedido ? "NOMEUSUARIOPEDIDO" : "NOMEUSUARIOORCAMENTO").AsString());
    L.Post();
  }
  if (!(Orcamento != 0 && L.Locate("FK_ORCAMENTOMANUTENCAO", {TValor::Inteiro32(Orcamento)}, 0)) &&
      !(Pedido != 0 && L.Locate("FK_PEDIDOMANUTENCAO", {TValor::Inteiro32(Pedido)}, 0)))
    L.First();
  L.EnableControls();
  P.Edit();
  MostraLinha();
}

template <class F>
void TOperacoesOrcManutencao::Passo(bool Atualizar, F&& Abre) {
  Timer->SetEnabled(false);
  struct TRetoma {
    TOperacoesOrcManutencao& Tela;
    ~TRetoma() {
      Tela.Timer->SetEnabled(true);
      if (Tela.FGrid->CanFocus()) Tela.FocusControl(Tela.FGrid);
    }
  } Retoma{*this};
  Abre();
  if (Atualizar) Atualiza();
}

void TOperacoesOrcManutencao::Cliente() {
  Passo(false, [this] {
    if (const int Cliente = Chave("FK_ENTIDADES")) AbreRotinaNomeada("AbreCadClientes", this, Cliente);
  });
}

void TOperacoesOrcManutencao::Orcamentos() {
  Passo(true, [this] { AbreCadOrcamentoManutencao(this, Chave("FK_ORCAMENTOMANUTENCAO")); });
}

void TOperacoesOrcManutencao::Pedidos() {
  Passo(true, [this] { AbreCadPedidoManutencao(this, Chave("FK_PEDIDOMANUTENCAO")); });
}

void TOperacoesOrcManutencao::LancaDiagnostico() {
  const int S = SituacaoOrcamento();
  if (S < 1 || S > 3) {
    Mensagem("Este orçamento não se encontra Em Aberto.", 2);
    return;
  }
  Passo(true, [this] { AbreRotinaNomeada("AbreLancaAnaliseTecnicaOrcManut", this, Chave("FK_ORCAMENTOMANUTENCAO")); });
}

void TOperacoesOrcManutencao::AprovaCancela() {
  const int S = SituacaoOrcamento(), P = SituacaoPedido();
  if (S < 3 || S > 6 || P > 1) {
    Mensagem("Este orçamento não pode ser Aprovado/Cancelado.", 2);
    return;
  }
  Passo(true, [this] { AbreAprovacaoOrcManutencao(this, Chave("FK_ORCAMENTOMANUTENCAO")); });
  if (SituacaoOrcamento() == 4) EmiteOrcamento();
}

void TOperacoesOrcManutencao::EmManutencao() {
  if (SituacaoPedido() == 0) {
    Mensagem("Este orçamento não pode entrar em execução do serviço.", 2);
    return;
  }
  Passo(true, [this] { AbreRotinaNomeada("AbreExecucaoServicoManutencao", this, Chave("FK_PEDIDOMANUTENCAO")); });
}

void TOperacoesOrcManutencao::EmiteOrcamento() {
  if (const int Orcamento = Chave("FK_ORCAMENTOMANUTENCAO"))
    AbreRotinaNomeada("AbreSelEmissaoOrcamentoManutencao", this, Orcamento);
}

void TOperacoesOrcManutencao::StatusOrcamento() {
  if (SituacaoPedido() != 0) {
    Mensagem("Orçamento já possui Pedido de Manutenção.", 1);
    return;
  }
  Passo(true, [this] { AbreMudaStatusOrcamentoManutencao(this, Chave("FK_ORCAMENTOMANUTENCAO")); });
}

void TOperacoesOrcManutencao::StatusPedido() {
  if (SituacaoPedido() == 0) {
    Mensagem("Orçamento não possui Pedido de Manutenção.", 1);
    return;
  }
  Passo(true, [this] { AbreMudaStatusPedidoManutencao(this, Chave("FK_PEDIDOMANUTENCAO")); });
}

void AbreOperacoesOrcManutencao(TComponent* Dono) {
  std::unique_ptr<TOperacoesOrcManutencao> Tela(new TOperacoesOrcManutencao(Dono));
  if (!VerificaDireito("OperacoesOrcManutencao", 2) || !Tela->Abre(0)) return;
  Tela->Atualiza();
  ExibeModal(*Tela);
}

namespace {

namespace CTO = CamposTela;

DefinicaoCampo NomeadoPainelManut(DefinicaoCampo C, const char* Nome) {
  C.Nome = Nome;
  return C;
}

}  // namespace

extern const DefinicaoTela OperacoesOrcManutencao{
    .Classe = "TOperacoesOrcManutencao",
    .Caption = "Operações Orçamentos de Manutenção",
    .Rotina = "AbreOperacoesOrcManutencao",
    .Argumentos = "",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {NomeadoPainelManut(CTO::SimNao("IncluiAprovados", "Inclui Aprovados"), "CBIncluiAprovados"),
               NomeadoPainelManut(CTO::SimNao("IncluiCancelados", "Inclui Cancelados", true), "CBIncluiCancelados")},
    .Padroes = {{"IncluiAprovados", "N"}, {"IncluiCancelados", "N"}},
    .Eventos = {{"cdsParametros", "IncluiAprovados.OnChange",
                 [](TTelaGenerica& T) { dynamic_cast<TOperacoesOrcManutencao&>(T).Atualiza(); }},
                {"cdsParametros", "IncluiCancelados.OnChange",
                 [](TTelaGenerica& T) { dynamic_cast<TOperacoesOrcManutencao&>(T).Atualiza(); }}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TOperacoesOrcManutencao(Dono); },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>&) {
          AbreOperacoesOrcManutencao(Dono);
          return 0;
        },
};

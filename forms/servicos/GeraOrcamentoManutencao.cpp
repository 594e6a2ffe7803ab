// The invoice items a maintenance quotation may start from
// (dspItensParaManutencao), one marked at a time by Space, the button or a
// double click, confirmed into the item the register reads.
#include "forms/servicos/GeraOrcamentoManutencao.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/CamposTela.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

extern const DefinicaoTela GeraOrcamentoManutencao;

namespace {

// A date of the selection, the empty date (no limit) when blank.
TDateTime DataGeraOrcManut(TClientDataSet& P, const char* Campo) {
  const TField& F = P.FieldByName(Campo);
  return F.IsNull() ? 0 : std::floor(F.AsDateTime());
}

TEdit* MostradorGeraOrcManut(TComponent& Dono, const char* Nome) {
  auto* E = Cria<TEdit>(Dono, Nome);
  E->SetReadOnly(true);
  E->SetTabStop(false);
  return E;
}

}  // namespace

TGeraOrcamentoManutencao::TGeraOrcamentoManutencao(TComponent* Dono) : TTelaGenerica(Dono, GeraOrcamentoManutencao) {
  ShCOrcamento.ChildName = "DMCadOrcamentoManutencao";
  if (TDMClient* Cliente = DMClient()) ShCOrcamento.ParentConnection = &Cliente->SCGeralLoja;
  cdsItensParaManutencao.RemoteServer = &ShCOrcamento;
  cdsItensParaManutencao.ProviderName = "dspItensParaManutencao";
  for (const char* Nome : {"iFK_Empresas", "iFK_Entidades"})
    cdsItensParaManutencao.Params.CreateParam(TFieldType::ftInteger, Nome);
  for (const char* Nome : {"dEmissaoInicial", "dEmissaoFinal"})
    cdsItensParaManutencao.Params.CreateParam(TFieldType::ftDate, Nome);
  cdsItensParaManutencao.CriaCampo("CalcMarcado", TFieldType::ftString, TFieldKind::fkInternalCalc, 1);
  if (auto* Cliente = dynamic_cast<TKvDbLookupComboBox*>(ControleDoCampo("FK_Entidades"))) {
    Cliente->ExibeMensagemSeVazio = true;
    Cliente->MensagemSeVazio = "Todos os Clientes";
  }
  TWinControl& Selecao = PanelDados();
  TDisposicao Botoes(Selecao, 110, 8);
  Botoes.AbaixoDoConteudo();
  Botoes.Campo("", *Botao(*this, "BtnPesquisa", "Pesquisa", [this](TComponent*) { Pesquisa(); }), 90);
  Botoes.Campo("", *Botao(*this, "BtnSair", "Sair", [this](TComponent*) { Close(); }), 90);
  Selecao.SetAlign(alTop);
  Selecao.SetHeight(Botoes.Altura());
  auto* Dados = CriaEm<TPanel>(*this, *this, "PDados");
  Dados->SetAlign(alClient);
  FLista = Dados;
  TDisposicao D(*Dados, 110, 8);
  FGrid = new TKvDbGrid(this);
  FGrid->SetName("DBGItensParaManutencao");
  FGrid->SetHeight(220);
  FGrid->SetDataSource(&FFonteItens);
  for (const auto& [Campo, Titulo] : {std::pair{"CalcMarcado", "X"},
                                      {"CODIGONOTA", "Nota"},
                                      {"DATAEMISSAO", "Emissão"},
                                      {"NOME", "Cliente"},
                                      {"CODIGOPRODUTO", "Produto"},
                                      {"QUANTIDADE", "Qtde"},
                                      {"NUMEROSERIE", "Número de Série"}})
    FGrid->AdicionaColuna(Campo)->Title = Titulo;
  FGrid->OnDblClick = [this](TComponent*) { MarcaDesmarca(); };
  D.Campo("", *FGrid, 820);
  D.Linha();
  for (const auto& [Nome, Rotulo, Largura] : {std::tuple{"EDNomeCliente", "Cliente", 300},
                                              {"EDNumeroSerie", "Número de Série", 160},
                                              {"EDDescricaoProduto", "Produto", 300}}) {
    D.Campo(Rotulo, *MostradorGeraOrcManut(*this, Nome), Largura);
    if (std::string(Nome) == "EDNumeroSerie") D.Linha();
  }
  D.Linha();
  D.Campo("",
          *Botao(*this, "BtnMarcaDesmarca", "[ Espeço ] Marca / Desmarca", [this](TComponent*) { MarcaDesmarca(); }),
          190);
  for (TControl* C : Dados->Controls()) C->FinalizaCarga();
  cdsItensParaManutencao.AfterScroll = [this](TClientDataSet& L) {
    for (const auto& [Nome, Campo] : {std::pair{"EDNomeCliente", "NOME"},
                                      {"EDNumeroSerie", "NUMEROSERIE"},
                                      {"EDDescricaoProduto", "DESCRICAOPRODUTO"}})
      dynamic_cast<TEdit&>(*FindComponent(Nome)).SetText(L.IsEmpty() ? "" : L.FieldByName(Campo).AsString());
  };
  dynamic_cast<TControl&>(*FindComponent("BtnConfirma")).OnClick = [this](TComponent*) { Confirma(); };
  auto& BotaoCancela = dynamic_cast<TButton&>(*FindComponent("BtnCancela"));
  BotaoCancela.OnClick = [this](TComponent*) { Cancela(); };
  BotaoCancela.SetCancel(false);
  SetClientWidth(std::max(ClientWidth(), 840));
  SetClientHeight(Selecao.Height() + D.Altura() + dynamic_cast<TControl&>(*FindComponent("PanelBotoes")).Height());
  SetKeyPreview(true);
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) {
    if (Shift != 0) return;
    if (Key == Teclas::VK_ESCAPE) {
      if (cdsItensParaManutencao.Active())
        Cancela();
      else
        Close();
    } else if (Key == ' ' && ActiveControl() == FGrid) {
      MarcaDesmarca();
    } else {
      return;
    }
    Key = 0;
  };
}

TGeraOrcamentoManutencao::~TGeraOrcamentoManutencao() {
  if (FGrid) FGrid->SetDataSource(nullptr);
}

void TGeraOrcamentoManutencao::Prepara() {
  if (DataSet().State() == TDataSetState::dsBrowse) DataSet().Edit();
  AtivaLista(false);
}

void TGeraOrcamentoManutencao::AtivaLista(bool Ativa) {
  PanelDados().SetEnabled(!Ativa);
  FLista->SetEnabled(Ativa);
  for (const char* Nome : {"BtnConfirma", "BtnCancela"})
    dynamic_cast<TControl&>(*FindComponent(Nome)).SetEnabled(Ativa);
}

void TGeraOrcamentoManutencao::Pesquisa() {
  TKvClientDataSet& P = DataSet();
  if (P.State() != TDataSetState::dsBrowse) P.Post();
  TKvClientDataSet& L = cdsItensParaManutencao;
  L.Params.ParamByName("iFK_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  L.Params.ParamByName("dEmissaoInicial").Value = TValor::Data(DataGeraOrcManut(P, "EmissaoInicial"));
  L.Params.ParamByName("dEmissaoFinal").Value = TValor::Data(DataGeraOrcManut(P, "EmissaoFinal"));
  L.Params.ParamByName("iFK_Entidades").Value = TValor::Inteiro32(P.FieldByName("FK_Entidades").AsInteger());
  L.Reabre();
  L.MarcaTodas(false, "CalcMarcado", "X", " ");
  L.First();
  AtivaLista(true);
  FocusControl(FGrid);
}

void TGeraOrcamentoManutencao::Cancela() {
  cdsItensParaManutencao.Close();
  if (DataSet().State() == TDataSetState::dsBrowse) DataSet().Edit();
  AtivaLista(false);
  if (TWinControl* Inicial = ControleDoCampo("EmissaoInicial"); Inicial && Inicial->CanFocus()) FocusControl(Inicial);
}

// One row marked at most: another marked asks before it moves.
void TGeraOrcamentoManutencao::MarcaDesmarca() {
  TKvClientDataSet& L = cdsItensParaManutencao;
  if (!L.Active() || L.IsEmpty() || L.FieldByName("CalcMarcado").AsString() == "X") return;
  const TBookmark Atual = L.GetBookmark();
  bool Outra = false;
  for (L.First(); !L.Eof() && !Outra; L.Next()) Outra = L.FieldByName("CalcMarcado").AsString() == "X";
  L.VaiParaMarcador(Atual);
  if (Outra &&
      Mensagem("Já existe um item selecionado. Deseja selecionar novo Item e cancelar o anterior ?", 3) != mrYes)
    return;
  L.MarcaTodas(false, "CalcMarcado", "X", " ");
  L.VaiParaMarcador(Atual);
  L.MarcaLinha(true, "CalcMarcado", "X", " ");
}

void TGeraOrcamentoManutencao::Confirma() {
  TKvClientDataSet& L = cdsItensParaManutencao;
  if (!L.Active()) return;
  bool Marcada = false;
  for (L.First(); !L.Eof() && !Marcada; L.Next()) Marcada = L.FieldByName("CalcMarcado").AsString() == "X";
  if (!Marcada) return;
  L.Prior();
  if (L.FieldByName("CalcMarcado").AsString() != "X") L.Next();
  const bool Entrada = L.FieldByName("TIPONOTA").AsString() == "E";
  const int Pk = static_cast<int>(L.FieldByName("PK").AsInteger());
  FItem = {.Grade = static_cast<int>(L.FieldByName("FK_GRADEPRODUTOS").AsInteger()),
           .Entidade = static_cast<int>(L.FieldByName("FK_ENTIDADES").AsInteger()),
           .Descricao = L.FieldByName("DESCRICAOPRODUTO").AsString(),
           .NumeroSerie = L.FieldByName("NUMEROSERIE").AsString(),
           .ItemNotaEntrada = Entrada ? Pk : 0,
           .ItemNotaSaida = Entrada ? 0 : Pk,
           .Emissao = L.FieldByName("DATAEMISSAO").AsDateTime()};
  FConfirmado = true;
  SetModalResult(mrOk);
  Close();
}

bool AbreGeraOrcamentoManutencao(TComponent* Dono, TItemParaOrcamentoManutencao& Item) {
  std::unique_ptr<TGeraOrcamentoManutencao> Tela(new TGeraOrcamentoManutencao(Dono));
  if (!Tela->Abre(0)) return false;
  Tela->Prepara();
  ExibeModal(*Tela);
  if (!Tela->Confirmado()) return false;
  Item = Tela->Item();
  return true;
}

namespace {

namespace CTG = CamposTela;

DefinicaoCampo NomeadoGeraOrc(DefinicaoCampo C, const char* Nome) {
  C.Nome = Nome;
  return C;
}

}  // namespace

extern const DefinicaoTela GeraOrcamentoManutencao{
    .Classe = "TGeraOrcamentoManutencao",
    .Caption = "Gera Orçamento de Manutenção",
    .Rotina = "AbreGeraOrcamentoManutencao",
    .Argumentos = "",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {NomeadoGeraOrc(CTG::Lookup("FK_Entidades", "Cliente", "ClientesPedidoManutencao"), "DbLCBCliente"),
               NomeadoGeraOrc(CTG::Data("EmissaoInicial", "Inicial"), "EDEmissaoInicial"),
               NomeadoGeraOrc(CTG::Data("EmissaoFinal", "Final", true), "EDEmissaoFinal")},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TGeraOrcamentoManutencao(Dono); },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>&) {
          TItemParaOrcamentoManutencao Item;
          return AbreGeraOrcamentoManutencao(Dono, Item) ? 1 : 0;
        },
};

// The production postings an employee took part in, narrowed to an order, a
// phase type and the postings' start dates: a listed posting opened, a new
// posting started for the employee, or the order opened; the list read
// again on the same posting after each.
#include <memory>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/CamposCalculados.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/producao/CadProducaoEfetuada.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/ui/Criacao.h"

extern const DefinicaoTela SelApontamentoProducaoPorFuncionario;

namespace {

namespace CT = CamposTela;

int ChaveDaSelecao(const TField& F) { return F.IsNull() ? 0 : F.AsInteger(); }
TValor DataDaSelecao(const TField& F) { return F.IsNull() ? TValor::Data(0) : TValor::Data(F.AsDateTime()); }

class TSelApontamentoProducaoPorFuncionario : public TTelaGenerica {
public:
  explicit TSelApontamentoProducaoPorFuncionario(TComponent* Dono)
      : TTelaGenerica(Dono, SelApontamentoProducaoPorFuncionario), FDecimais(DecimaisQuantidadesLoja()) {
    FApontamentos.RemoteServer = &Modulo();
    FApontamentos.ProviderName = "dspApontamentoPorFuncionario";
    CriaCamposCalculados(FApontamentos,
                         {{.Campo = "CalcDataHoraInicio",
                           .Tamanho = 30,
                           .Calcula = [](const TClientDataSet& L) {
                             return TValor::Texto(TextoDataHoraApontamento(L, "DataInicio", "HoraInicio"));
                           }},
                          {.Campo = "CalcDataHoraTermino",
                           .Tamanho = 30,
                           .Calcula = [](const TClientDataSet& L) {
                             return TValor::Texto(TextoDataHoraApontamento(L, "DataTermino", "HoraTermino"));
                           }}},
                         {});
    FApontamentos.AfterOpen = [this](TClientDataSet& D) {
      D.FieldByName("QUANTIDADEPRODUZIDA").DisplayFormat = FormatoDecimais(FDecimais);
      D.SetIndexFieldNames("DataInicio;HoraInicio");
    };
    FApontamentos.AfterScroll = [this](TClientDataSet&) { MostraLinha(); };
    PanelDados().SetAlign(alTop);
    FLista = CriaEm<TPanel>(*this, *this, "PLista");
    FLista->SetAlign(alClient);
    FLista->SetEnabled(false);
    FGrid = new TKvDbGrid(this);
    FGrid->SetName("DBGApontamentos");
    FGrid->SetParent(FLista);
    FGrid->SetDataSource(&FFonte);
    const int Largura = PoeColunas(*FGrid, {{.Campo = "CODIGO", .Titulo = "Código", .Largura = 8},
                                            {.Campo = "DATAEMISSAO", .Titulo = "Emissão", .Largura = 10},
                                            {.Campo = "CODIGOPRODUTO", .Titulo = "Produto", .Largura = 14},
                                            {.Campo = "DESCRICAOPRODUTO", .Titulo = "Descrição", .Largura = 30},
                                            {.Campo = "DESCRICAOFASE", .Titulo = "Fase", .Largura = 16},
                                            {.Campo = "CalcDataHoraInicio", .Titulo = "Ínicio", .Largura = 16},
                                            {.Campo = "CalcDataHoraTermino", .Titulo = "Término", .Largura = 16},
                                            {.Campo = "QUANTIDADEPRODUZIDA", .Titulo = "Qtde Produzida", .Largura = 12}});
    FGrid->SetBounds(8, 8, Largura, 220);
    FDescricao = CriaEm<TMemo>(*this, *FLista, "MMDescricaoProduto");
    FDescricao->SetBounds(8, 236, Largura, 48);
    FDescricao->SetReadOnly(true);
    FDescricao->SetTabStop(false);
    FGrid->OnDblClick = [this](TComponent*) { IrApontamento(); };
    SetClientWidth(std::max(ClientWidth(), Largura + 16));
    SetClientHeight(ClientHeight() + 292);
    // An empty order or phase type: every one.
    for (const auto& [Campo, Vazio] : {std::pair{"FK_OrdemProducao", "Todas as Ordens de Produção"},
                                       {"FK_FasesProducao", "Todas as Fase de Produção"}})
      if (auto* Caixa = dynamic_cast<TKvDbLookupComboBox*>(ControleDoCampo(Campo))) {
        Caixa->ExibeMensagemSeVazio = true;
        Caixa->MensagemSeVazio = Vazio;
        if (auto* Descricao = dynamic_cast<TCustomEdit*>(FindComponent(std::string("Ed") + Campo)))
          Descricao->SetText(Vazio);
      }
    if (auto* Pesquisa = dynamic_cast<TButton*>(FindComponent("BtnConfirma"))) Pesquisa->SetCaption("&Pesquisa");
    if (auto* Cancela = dynamic_cast<TControl*>(FindComponent("BtnCancela")))
      Cancela->OnClick = [this](TComponent*) {
        if (Listando())
          FechaLista();
        else
          Close();
      };
    HabilitaBotoes();
  }
  ~TSelApontamentoProducaoPorFuncionario() override { FGrid->SetDataSource(nullptr); }

  bool Listando() const { return FApontamentos.Active(); }

  void Prepara() {
    if (CampoConfiguracaoLoja("UsaProgramacaoPorFase").AsString() == "S") return;
    if (auto* Fase = dynamic_cast<TKvDbLookupComboBox*>(ControleDoCampo("FK_FasesProducao"))) {
      Fase->AtribuiTextoELocaliza("1");
      Fase->SetEnabled(false);
    }
  }

  // The postings of the selection, read under the wait window.
  void Pesquisa() {
    LeApontamentos(0);
    PanelDados().SetEnabled(false);
    FLista->SetEnabled(true);
    HabilitaBotoes();
    FGrid->SetFocus();
  }

  void FechaLista() {
    FApontamentos.Close();
    FDescricao->SetText("");
    FLista->SetEnabled(false);
    PanelDados().SetEnabled(true);
    HabilitaBotoes();
    if (TWinControl* C = ControleDoCampo("FK_Funcionarios")) C->SetFocus();
  }

  void IrApontamento() {
    if (!Listando() || FApontamentos.IsEmpty()) return;
    const int Posicao = FApontamentos.FieldByName("PKAPONTAMENTOPRODUCAO").AsInteger();
    AbreRotinaNomeada("AbreCadProducaoEfetuada", this,
                      {FApontamentos.FieldByName("PKORDEMPRODUCAO").AsInteger(),
                       FApontamentos.FieldByName("PKFASESORDEMPRODUCAO").AsInteger(), 0});
    LeApontamentos(Posicao);
  }

  // The chosen order's phase of the chosen type (phase 1 without one) for the employee.
  void NovoApontamento() {
    TKvClientDataSet& S = DataSet();
    const int Ordem = ChaveDaSelecao(S.FieldByName("FK_OrdemProducao"));
    const int Tipo = ChaveDaSelecao(S.FieldByName("FK_FasesProducao"));
    int Fase = 0;
    if (Ordem != 0)
      Fase = Tipo != 0 ? PkDaLinha("FASESORDEMPRODUCAO", {{"FK_ORDEMPRODUCAO", TValor::Inteiro32(Ordem)},
                                                          {"FK_FASESPRODUCAO", TValor::Inteiro32(Tipo)}})
                       : PkDaLinha("FASESORDEMPRODUCAO",
                                   {{"FK_ORDEMPRODUCAO", TValor::Inteiro32(Ordem)}, {"CODIGO", TValor::Inteiro32(1)}});
    const int Posicao = Listando() && !FApontamentos.IsEmpty()
                            ? FApontamentos.FieldByName("PKAPONTAMENTOPRODUCAO").AsInteger()
                            : 0;
    AbreRotinaNomeada("AbreCadProducaoEfetuada", this,
                      {Ordem, Fase, ChaveDaSelecao(S.FieldByName("FK_Funcionarios"))});
    if (Listando()) LeApontamentos(Posicao);
  }

  void OrdemProducao() {
    if (!Listando() || FApontamentos.IsEmpty()) return;
    AbreRotinaNomeada("AbreCadOrdemProducao", this, FApontamentos.FieldByName("PKORDEMPRODUCAO").AsInteger());
  }

  TKvClientDataSet& Apontamentos() { return FApontamentos; }

private:
  // The list read again, on the posting of that key (the first when gone).
  void LeApontamentos(int Posicao) {
    TKvClientDataSet& S = DataSet();
    FApontamentos.Close();
    FApontamentos.FetchParams();
    TParams& P = FApontamentos.Params;
    P.ParamByName("iFK_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
    P.ParamByName("iFK_Funcionarios").Value = TValor::Inteiro32(ChaveDaSelecao(S.FieldByName("FK_Funcionarios")));
    P.ParamByName("iFK_OrdemProducao").Value = TValor::Inteiro32(ChaveDaSelecao(S.FieldByName("FK_OrdemProducao")));
    P.ParamByName("iFK_FaseProducao").Value = TValor::Inteiro32(ChaveDaSelecao(S.FieldByName("FK_FasesProducao")));
    P.ParamByName("dApontamentoInicial").Value = DataDaSelecao(S.FieldByName("DataInicial"));
    P.ParamByName("dApontamentoFinal").Value = DataDaSelecao(S.FieldByName("DataFinal"));
    FApontamentos.Abre();
    if (Posicao != 0 && !FApontamentos.Locate("PKAPONTAMENTOPRODUCAO", {TValor::Inteiro32(Posicao)}, 0))
      FApontamentos.First();
    MostraLinha();
  }

  void MostraLinha() {
    FDescricao->SetText(Listando() && !FApontamentos.IsEmpty() ? FApontamentos.FieldByName("DESCRICAOPRODUTO").AsString()
                                                               : "");
    HabilitaBotoes();
  }

  void HabilitaBotoes() {
    const bool Linha = Listando() && !FApontamentos.IsEmpty();
    for (const auto& [Nome, Habilita] : {std::pair{"BtnIrApontamento", Linha},
                                         {"BtnNovoApontamento", true},
                                         {"BtnOrdemProducao", Linha},
                                         {"BtnConfirma", !Listando()}})
      if (auto* B = dynamic_cast<TControl*>(FindComponent(Nome))) B->SetEnabled(Habilita);
  }

  int FDecimais;
  TKvClientDataSet FApontamentos;
  TDataSource FFonte{&FApontamentos};
  TPanel* FLista = nullptr;
  TKvDbGrid* FGrid = nullptr;
  TMemo* FDescricao = nullptr;
};

TSelApontamentoProducaoPorFuncionario& Selecao(TTelaGenerica& Tela) {
  return dynamic_cast<TSelApontamentoProducaoPorFuncionario&>(Tela);
}

}  // namespace

extern const DefinicaoTela SelApontamentoProducaoPorFuncionario{
    .Classe = "TSelApontamentoProducaoPorFuncionario",
    .Caption = "Apontamento de Produção por Funcionário",
    .Rotina = "AbreSelApontamentoProducaoPorFuncionario",
    .Argumentos = "",
    .Modulo = "DMLctoProducaoEfetuada",
    .DataSet = "cdsSelecao",
    .Tipo = TTipoTela::Parametros,
    .Campos = {CT::Lookup("FK_Funcionarios", "Funcionário", "Funcionarios", true),
               CT::Lookup("FK_OrdemProducao", "Ordem de Produção", "OrdensProducao"),
               CT::Lookup("FK_FasesProducao", "Fase", "FasesProducao"),
               CT::Data("DataInicial", "Inicio"),
               CT::Data("DataFinal", "Término", true)},
    .Botoes = {{"BtnIrApontamento", "Ir Apontamento"},
               {"BtnNovoApontamento", "Novo Apontamento"},
               {"BtnOrdemProducao", "Ordem Produção"}},
    .Eventos = {{"BtnIrApontamento", "OnClick", [](TTelaGenerica& T) { Selecao(T).IrApontamento(); }},
                {"BtnNovoApontamento", "OnClick", [](TTelaGenerica& T) { Selecao(T).NovoApontamento(); }},
                {"BtnOrdemProducao", "OnClick", [](TTelaGenerica& T) { Selecao(T).OrdemProducao(); }}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TSelApontamentoProducaoPorFuncionario(Dono); },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>&) {
          RecarregaConfiguracaoLoja();
          std::unique_ptr<TSelApontamentoProducaoPorFuncionario> Tela(new TSelApontamentoProducaoPorFuncionario(Dono));
          if (!Tela->Abre(0)) return 0;
          Tela->Prepara();
          ExibeModal(*Tela);
          return 0;
        },
    .Execucao = {.Texto = "Lendo Pedido", .Executa = [](TTelaGenerica& T) { Selecao(T).Pesquisa(); }},
};

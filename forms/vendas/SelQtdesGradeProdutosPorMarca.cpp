#include "forms/vendas/SelQtdesGradeProdutosPorMarca.h"

#include <memory>

#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/Rotinas.h"
#include "forms/produtos/AlteraQtdeValor.h"
#include "forms/produtos/AlteraValor.h"
#include "forms/produtos/SelQtdesGradeProdutos.h"
#include "platform/base/Currency.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TSelQtdesGradeProdutosPorMarca, TForm, )

namespace {

TAbreManPrazosEntrega& RotinaPrazosEntrega() {
  static TAbreManPrazosEntrega Rotina;
  return Rotina;
}

long double ValorDaVariante(const TField& Campo) { return Currency::DeReal(Campo.AsFloat()).ParaReal(); }

}  // namespace

TAbreManPrazosEntrega InstalaAbreManPrazosEntrega(TAbreManPrazosEntrega Rotina) {
  TAbreManPrazosEntrega Anterior = std::move(RotinaPrazosEntrega());
  RotinaPrazosEntrega() = std::move(Rotina);
  return Anterior;
}

void AbrePrazosEntrega(TComponent* Dono, TKvClientDataSet& Prazos, const TPrazosEntregaVariante& Variante) {
  if (RotinaPrazosEntrega())
    RotinaPrazosEntrega()(Dono, Prazos, Variante);
  else
    AbreRotinaNomeada("AbreManPrazosEntrega", Dono, 0);
}

TSelQtdesGradeProdutosPorMarca::TSelQtdesGradeProdutosPorMarca(TComponent* AOwner, TKvClientDataSet& Selecao,
                                                               int TabelaPreco, bool PermiteEditarPreco,
                                                               const std::string& Tipo, int Cliente,
                                                               TDateTime DataBase, TKvClientDataSet* Prazos,
                                                               bool ProgramaEntregas, bool UsaPrecoCusto, int Marca)
    : TForm(AOwner),
      FSelecao(Selecao),
      FPrazos(Prazos),
      FPontoSelecao(Selecao.SavePoint()),
      FPontoPrazos(Prazos ? Prazos->SavePoint() : 0),
      FTabelaPreco(TabelaPreco),
      FPermiteEditarPreco(PermiteEditarPreco),
      FTipo(Tipo),
      FCliente(Cliente),
      FDataBase(DataBase),
      FProgramaEntregas(ProgramaEntregas),
      FUsaPrecoCusto(UsaPrecoCusto),
      FMarca(Marca),
      FDecimaisQuantidade(
          CampoConfiguracaoLoja(Tipo == "E" ? "CasasDecimaisQtdeEntrada" : "CasasDecimaisQtdeSaida").AsInteger()),
      FDecimaisValor(CampoConfiguracaoLoja("CasasDecimaisValores").AsInteger()) {
  SetName("SelQtdesGradeProdutosPorMarca");
  SetCaption("Seleção Grade Produto por Marca");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(700);
  ShCProdutos.ChildName = "DMCadProdutos";
  if (TDMClient* C = DMClient()) ShCProdutos.ParentConnection = &C->SCGeralLoja;
  cdsSelQtdeGradeProduto.RemoteServer = &ShCProdutos;
  cdsSelQtdeGradeProduto.ProviderName = "dspSelGradeProduto";
  cdsSelQtdeGradeProduto.CriaCampo("CalcQuantidade", TFieldType::ftFloat, TFieldKind::fkInternalCalc).DisplayFormat =
      FormatoDecimais(FDecimaisQuantidade);
  dsSelQtdeGradeProduto.SetDataSet(&cdsSelQtdeGradeProduto);
  CriaSelecao();
  CriaGrade();
  SetClientHeight(PSelecao->Height() + PGradeProduto->Height());
  OnShow = [this](TComponent*) {
    if (FMarca == 0) return;
    DBLCBMarca->AtribuiValorChave(TValor::Inteiro32(FMarca));
    Pesquisa();
  };
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState) {
    if (Key != Teclas::VK_ESCAPE) return;
    Key = 0;
    if (cdsSelQtdeGradeProduto.Active())
      Cancela();
    else
      SetModalResult(mrCancel);
  };
  SetActiveControl(DBLCBMarca);
  FinalizaCarga();
}

TSelQtdesGradeProdutosPorMarca::~TSelQtdesGradeProdutosPorMarca() {
  DBGSelQtdeGradeProduto->SetDataSource(nullptr);
  dsSelQtdeGradeProduto.SetDataSet(nullptr);
}

void TSelQtdesGradeProdutosPorMarca::CriaSelecao() {
  PSelecao = CriaEm<TPanel>(*this, *this, "PSelecao");
  PSelecao->SetAlign(alTop);
  TDisposicao D(*PSelecao, 60);
  DBLCBMarca = new TKvDbLookupComboBox(this);
  DBLCBMarca->SetName("DBLCBMarca");
  D.Campo("Marca", *DBLCBMarca, 90);
  auto* Descricao = Cria<TEdit>(*this, "ECMarca");
  Descricao->SetReadOnly(true);
  Descricao->SetTabStop(false);
  D.Campo("", *Descricao, 300);
  DBLCBMarca->AtribuiEditAssociado(Descricao);
  ConfiguraLookup(*DBLCBMarca, ProcuraLookup("Marcas"));
  BtnPesquisa = Botao(*this, "BtnPesquisa", "&Pesquisa", [this](TComponent*) { Pesquisa(); });
  BtnSair = Botao(*this, "BtnSair", "&Sair", [this](TComponent*) { SetModalResult(mrCancel); });
  D.Campo("", *BtnPesquisa, 90);
  D.Campo("", *BtnSair, 80);
  PSelecao->SetHeight(D.Altura());
}

void TSelQtdesGradeProdutosPorMarca::CriaGrade() {
  PGradeProduto = CriaEm<TPanel>(*this, *this, "PGradeProduto");
  PGradeProduto->SetAlign(alClient);
  PGradeProduto->SetEnabled(false);
  TDisposicao D(*PGradeProduto, 110);
  DBGSelQtdeGradeProduto = new TKvDbGrid(this);
  DBGSelQtdeGradeProduto->SetName("DBGSelQtdeGradeProduto");
  DBGSelQtdeGradeProduto->SetHeight(260);
  DBGSelQtdeGradeProduto->SetDataSource(&dsSelQtdeGradeProduto);
  const char* Parametro = FTipo == "E" ? "DescricaoReduzidaEntrada" : "DescricaoReduzidaSaida";
  const char* Descricao = CampoConfiguracaoLoja(Parametro).AsString() == "S" ? "DESCRICAOALTERNATIVA" : "DESCRICAO";
  const struct {
    const char *Campo, *Titulo;
    int Largura;
  } Colunas[] = {{"CODIGOPRODUTO", "Produto", 130},
                 {Descricao, "Descrição Produto", 300},
                 {"CalcQuantidade", "Quantidade", 100},
                 {"PRECOVENDA", "Valor Unitário", 110}};
  for (const auto& C : Colunas) {
    TColumn* Coluna = DBGSelQtdeGradeProduto->AdicionaColuna(C.Campo);
    Coluna->Title = C.Titulo;
    Coluna->Width = C.Largura;
  }
  DBGSelQtdeGradeProduto->OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState) {
    if (Key != Teclas::VK_RETURN) return;
    Key = 0;
    LancaQuantidade();
  };
  D.Campo("", *DBGSelQtdeGradeProduto, 684);
  ENQuantidadeTotal = new TKvEditNum(this);
  ENQuantidadeTotal->SetName("ENQuantidadeTotal");
  ENQuantidadeTotal->AtribuiPicture(MascaraNumerica(20, FDecimaisQuantidade));
  ENQuantidadeTotal->SetReadOnly(true);
  ENQuantidadeTotal->SetTabStop(false);
  D.Linha().Campo("Total Selecionado", *ENQuantidadeTotal, 150);
  BtnQuantidade =
      Botao(*this, "BtnQuantidade", "[ ENTER ] Lança Quantidade", [this](TComponent*) { LancaQuantidade(); });
  BtnConfirma = Botao(*this, "BtnConfirma", "&Confirma", [this](TComponent*) { SetModalResult(mrOk); });
  BtnCancela = Botao(*this, "BtnCancela", "C&ancela", [this](TComponent*) { Cancela(); });
  D.Linha().Campo("", *BtnQuantidade, 190);
  D.Campo("", *BtnConfirma, 90);
  D.Campo("", *BtnCancela, 90);
  PGradeProduto->SetHeight(D.Altura());
}

bool TSelQtdesGradeProdutosPorMarca::PermiteInformarPreco() const {
  return (FTabelaPreco == 0 || FPermiteEditarPreco) &&
         (FTipo == "E" || CampoConfiguracaoLoja("EditaQuantidadeItem").AsString() == "S");
}

void TSelQtdesGradeProdutosPorMarca::Pesquisa() {
  if (!ValidaCamposObrigatorios(*PSelecao)) return;
  TKvClientDataSet& G = cdsSelQtdeGradeProduto;
  G.Close();
  G.FetchParams();
  const auto Param = [&G](const char* Nome, TValor Valor) { G.Params.ParamByName(Nome).Value = std::move(Valor); };
  Param("iFK_Empresas", TValor::Inteiro32(KvAmbiente().PkEmpresa()));
  Param("iFK_Produtos", TValor::Inteiro32(0));
  Param("iFK_Marcas", TValor::Inteiro32(ChaveEscolhida(*DBLCBMarca)));
  Param("iFK_TabelaPrecoVenda", TValor::Inteiro32(FTabelaPreco));
  Param("iFK_Entidades", TValor::Inteiro32(FCliente));
  Param("dDataBase", TValor::Data(FDataBase));
  G.Abre();
  TField& Preco = G.FieldByName("PRECOVENDA");
  Preco.DisplayFormat = FormatoDecimais(FDecimaisValor);
  if (FUsaPrecoCusto)
    for (G.First(); !G.Eof(); G.Next()) {
      G.Edit();
      Preco.SetValue(G.FieldByName("PRECOCUSTO").Value());
      G.Post();
    }
  PSelecao->SetEnabled(false);
  PGradeProduto->SetEnabled(true);
  FocusControl(DBGSelQtdeGradeProduto);
  CarregaSelecaoNaGrade(G, FSelecao, PermiteInformarPreco());
  G.First();
  ENQuantidadeTotal->AtribuiAsFloat(TotalDaGrade(G));
}

void TSelQtdesGradeProdutosPorMarca::LancaQuantidade() {
  TKvClientDataSet& G = cdsSelQtdeGradeProduto;
  if (!G.Active() || G.IsEmpty()) return;
  long double Quantidade = ValorDaVariante(G.FieldByName("CalcQuantidade"));
  long double Preco = ValorDaVariante(G.FieldByName("PRECOVENDA"));
  const bool ComPreco = PermiteInformarPreco();
  if (ComPreco)
    AbreAlteraQtdeValor(this, Quantidade, Preco, FDecimaisValor, FDecimaisQuantidade);
  else
    AbreAlteraValor(this, Quantidade, FDecimaisQuantidade, 0, "Quantidade");
  G.Edit();
  G.FieldByName("CalcQuantidade").SetAsFloat(Quantidade);
  G.FieldByName("PRECOVENDA").SetAsFloat(Preco);
  LancaNaSelecaoGrade(FSelecao, G, Quantidade, Preco);
  if (FProgramaEntregas && Quantidade != 0 && FPrazos) ProgramaEntrega(Quantidade);
  G.Post();
  if (Quantidade != 0 && (!ComPreco || Preco != 0)) G.Next();
  ENQuantidadeTotal->AtribuiAsFloat(TotalDaGrade(G));
}

void TSelQtdesGradeProdutosPorMarca::ProgramaEntrega(long double Quantidade) {
  TKvClientDataSet& P = *FPrazos;
  P.SetFilter("CalcFk_GradeProduto = " + cdsSelQtdeGradeProduto.FieldByName("PK").AsString());
  P.SetFiltered(true);
  TPrazosEntregaVariante V{.Quantidade = Quantidade,
                           .Mascara = MascaraNumerica(14, FDecimaisQuantidade),
                           .Empresa = KvAmbiente().PkEmpresa(),
                           .SabadoUtil = CampoConfiguracaoLoja("SabadoUtilRecebimento").AsString() == "S",
                           .DomingoUtil = CampoConfiguracaoLoja("DomingoUtilRecebimento").AsString() == "S",
                           .DataAnterior = FDataEntrega,
                           .Campos = {"CodigoEntrega", "QuantidadePrevista", "DataPrevista"}};
  if (FTipo == "S") V.Campos.push_back("FK_TipoSaidaProduto");
  AbrePrazosEntrega(this, P, V);
  P.First();
  if (!P.Eof()) FDataEntrega = P.FieldByName("DataPrevista").AsDateTime();
  P.SetFiltered(false);
}

void TSelQtdesGradeProdutosPorMarca::Cancela() {
  cdsSelQtdeGradeProduto.Close();
  PSelecao->SetEnabled(true);
  PGradeProduto->SetEnabled(false);
  FocusControl(DBLCBMarca);
  for (TKvClientDataSet* D : {&FSelecao, FPrazos}) {
    if (!D) continue;
    if (D->State() == TDataSetState::dsInsert || D->State() == TDataSetState::dsEdit) D->Cancel();
    D->SetSavePoint(D == &FSelecao ? FPontoSelecao : FPontoPrazos);
  }
}

bool AbreSelQtdesGradeProdutosPorMarca(TComponent* Dono, TKvClientDataSet& Selecao, int TabelaPreco,
                                       bool PermiteEditarPreco, const std::string& Tipo, int Cliente,
                                       TDateTime DataBase, TKvClientDataSet* Prazos, bool ProgramaEntregas,
                                       bool UsaPrecoCusto, int Marca) {
  std::unique_ptr<TSelQtdesGradeProdutosPorMarca> Form(new TSelQtdesGradeProdutosPorMarca(
      Dono, Selecao, TabelaPreco, PermiteEditarPreco, Tipo, Cliente, DataBase == 0 ? Date() : DataBase, Prazos,
      ProgramaEntregas, UsaPrecoCusto, Marca));
  return ExibeModal(*Form) == mrOk;
}

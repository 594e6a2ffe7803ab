#include "forms/produtos/SelQtdesGradeProdutos.h"

#include <memory>

#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/Escopo.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/Rotinas.h"
#include "forms/produtos/AlteraQtdeValor.h"
#include "forms/produtos/AlteraValor.h"
#include "platform/base/Currency.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TSelQtdesGradeProdutos, TForm, )

namespace {

// A quantity or a price as the currency value it is kept as.
long double ValorMoeda(const TField& Campo) { return Currency::DeReal(Campo.AsFloat()).ParaReal(); }

}  // namespace

void CriaSelecaoGrade(TKvClientDataSet& Selecao) {
  Selecao.FieldDefs = {{.Name = "CalcFK_GradeProduto", .DataType = TFieldType::ftInteger},
                       {.Name = "CalcQuantidade", .DataType = TFieldType::ftFloat},
                       {.Name = "CalcPrecoUnitario", .DataType = TFieldType::ftFloat},
                       {.Name = "CalcCodigoProduto", .DataType = TFieldType::ftString, .Size = 60},
                       {.Name = "CalcDescricaoProduto", .DataType = TFieldType::ftString, .Size = 2048},
                       {.Name = "CalcFk_TipoCodigoBarras", .DataType = TFieldType::ftInteger},
                       {.Name = "CalcPercDesconto", .DataType = TFieldType::ftFloat}};
  Selecao.CreateDataSet();
}

void CarregaSelecaoNaGrade(TKvClientDataSet& Grade, TKvClientDataSet& Selecao, bool ComPreco) {
  for (Selecao.First(); !Selecao.Eof(); Selecao.Next()) {
    if (!Grade.Locate("CODIGOPRODUTO", {Selecao.FieldByName("CalcCodigoProduto").Value()}, 0)) continue;
    Grade.Edit();
    Grade.FieldByName("CalcQuantidade").SetValue(Selecao.FieldByName("CalcQuantidade").Value());
    if (ComPreco) Grade.FieldByName("PRECOVENDA").SetValue(Selecao.FieldByName("CalcPrecoUnitario").Value());
    Grade.Post();
  }
}

void LancaNaSelecaoGrade(TKvClientDataSet& Selecao, const TClientDataSet& Grade, long double Quantidade,
                         long double Preco) {
  const TValor Item = Grade.FieldByName("PK").Value();
  if (Selecao.Locate("CalcFK_GradeProduto", {Item}, 0))
    Selecao.Edit();
  else if (Arredonda(2, Quantidade) != 0)
    Selecao.Append();
  else
    return;
  Selecao.FieldByName("CalcFK_GradeProduto").SetValue(Item);
  Selecao.FieldByName("CalcQuantidade").SetAsFloat(Quantidade);
  Selecao.FieldByName("CalcPrecoUnitario").SetAsFloat(Preco);
  Selecao.FieldByName("CalcCodigoProduto").SetValue(Grade.FieldByName("CODIGOPRODUTO").Value());
  Selecao.FieldByName("CalcDescricaoProduto").SetValue(Grade.FieldByName("DESCRICAOALTERNATIVA").Value());
  Selecao.FieldByName("CalcFk_TipoCodigoBarras").SetValue(Grade.FieldByName("FK_TIPOCODIGOBARRAS").Value());
  Selecao.Post();
}

long double TotalDaGrade(TKvClientDataSet& Grade) {
  long double Total = 0;
  for (int I = 1; I <= Grade.RecordCount(); ++I)
    Grade.LeRegistro(I, [&] { Total += Grade.FieldByName("CalcQuantidade").AsFloat(); });
  return Total;
}

TSelQtdesGradeProdutos::TSelQtdesGradeProdutos(TComponent* AOwner, TKvClientDataSet& Selecao, int FkOpNotaFiscal,
                                               int FkTabelaPrecoVenda, bool PermitePrecoComTabela,
                                               const std::string& EntradaSaida, int FkEntidades, TDateTime DataBase,
                                               bool UsaPrecoCusto, int FkProduto)
    : TForm(AOwner),
      FSelecao(Selecao),
      FPontoSalvo(Selecao.SavePoint()),
      FFkOpNotaFiscal(FkOpNotaFiscal),
      FFkTabelaPrecoVenda(FkTabelaPrecoVenda),
      FPermitePrecoComTabela(PermitePrecoComTabela),
      FEntradaSaida(EntradaSaida),
      FFkEntidades(FkEntidades),
      FDataBase(DataBase),
      FUsaPrecoCusto(UsaPrecoCusto),
      FFkProduto(FkProduto),
      FDecimaisQuantidade(
          CampoConfiguracaoLoja(EntradaSaida == "E" ? "CasasDecimaisQtdeEntrada" : "CasasDecimaisQtdeSaida")
              .AsInteger()),
      FDecimaisValor(CampoConfiguracaoLoja("CasasDecimaisValores").AsInteger()) {
  SetName("SelQtdesGradeProdutos");
  SetCaption("Seleção Grade Produto");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(700);
  ShCProdutos.ChildName = "DMCadProdutos";
  if (TDMClient* Cliente = DMClient()) ShCProdutos.ParentConnection = &Cliente->SCGeralLoja;
  cdsSelQtdeGradeProduto.RemoteServer = &ShCProdutos;
  cdsSelQtdeGradeProduto.ProviderName = "dspSelGradeProduto";
  cdsSelQtdeGradeProduto.CriaCampo("CalcQuantidade", TFieldType::ftFloat, TFieldKind::fkInternalCalc).DisplayFormat =
      FormatoDecimais(FDecimaisQuantidade);
  dsSelQtdeGradeProduto.SetDataSet(&cdsSelQtdeGradeProduto);
  CriaSelecao();
  CriaGrade();
  SetClientHeight(PSelecao->Height() + PGradeProduto->Height());
  OnShow = [this](TComponent*) { Mostra(); };
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState) {
    if (Key != Teclas::VK_ESCAPE) return;
    Key = 0;
    if (PGradeProduto->Enabled())
      Cancela();
    else
      SetModalResult(mrCancel);
  };
  SetActiveControl(DBLCBProduto);
  FinalizaCarga();
}

TSelQtdesGradeProdutos::~TSelQtdesGradeProdutos() {
  DBGSelQtdeGradeProduto->SetDataSource(nullptr);
  dsSelQtdeGradeProduto.SetDataSet(nullptr);
}

void TSelQtdesGradeProdutos::CriaSelecao() {
  PSelecao = CriaEm<TPanel>(*this, *this, "PSelecao");
  PSelecao->SetAlign(alTop);
  TDisposicao D(*PSelecao, 60);
  DBLCBProduto = new TKvDbLookupComboBox(this);
  DBLCBProduto->SetName("DBLCBProduto");
  D.Campo("Produto", *DBLCBProduto, 120);
  ECProduto = Cria<TEdit>(*this, "ECProduto");
  ECProduto->SetReadOnly(true);
  ECProduto->SetTabStop(false);
  D.Campo("", *ECProduto, 300);
  DBLCBProduto->AtribuiEditAssociado(ECProduto);
  DBLCBProduto->ListNomeTabelas = "PRODUTOS;";
  // The active products that are not services, and, with an operation, those it may sell.
  DBLCBProduto->AtribuiSQL(
      "select PRODUTOS.PK, PRODUTOS.CODIGOPRODUTO, PRODUTOS.DESCRICAO\n"
      "from PRODUTOS\n"
      "where ClausulaLookup and PRODUTOS.ATIVO = 'S' and PRODUTOS.FK_TIPOPRODUTO is distinct from 10\n"
      "  and (PRODUTOS.FK_EMPRESAS = :FK_EMPRESAS or PRODUTOS.FK_GRUPOEMPRESAS = :FK_GRUPOEMPRESAS)\n"
      "  and (cast(:FK_OPNOTAFISCAL as integer) <= -1\n"
      "    or (select CRESULT from PROC_EXISTEOPERACAOPRODUTO(PRODUTOS.PK, :FK_OPNOTAFISCAL)) = 'S')");
  DBLCBProduto->AtribuiKeyField("PK");
  DBLCBProduto->AtribuiKeyFieldDisplay("CODIGOPRODUTO");
  DBLCBProduto->KeyFieldAssociado = "DESCRICAO";
  DBLCBProduto->ListField = "PRODUTOS.CODIGOPRODUTO;PRODUTOS.DESCRICAO;";
  DBLCBProduto->ListFieldDisplay = "Código;Descrição;";
  DBLCBProduto->AtribuiRemoteServer(KvAmbiente().RemoteServer);
  DBLCBProduto->OnBeforeAtivaSelect = [this](TComponent*) {
    AtribuiParamsEscopo(DBLCBProduto->Params, TEscopoEmpresa::Grupo);
    DBLCBProduto->Params.ParamByName("FK_OPNOTAFISCAL").Value = TValor::Inteiro32(FFkOpNotaFiscal);
  };
  DBLCBProduto->Kovra()->SetObrigatorio(true);
  DBLCBProduto->AtribuiBotaoAdicional(true);
  DBLCBProduto->OnClickBtnAdicional = [this](TComponent*, int& Chave) {
    Chave = AbreRotinaNomeada("AbreCadProdutos", this, {ChaveEscolhida(*DBLCBProduto), 1});
  };
  AjustaDescricaoLookupProduto(*DBLCBProduto, FEntradaSaida, "PRODUTOS");
  BtnPesquisa = Botao(*this, "BtnPesquisa", "&Pesquisa", [this](TComponent*) { Pesquisa(); });
  BtnSair = Botao(*this, "BtnSair", "&Sair", [this](TComponent*) { SetModalResult(mrCancel); });
  D.Campo("", *BtnPesquisa, 90);
  D.Campo("", *BtnSair, 80);
  PSelecao->SetHeight(D.Altura());
}

void TSelQtdesGradeProdutos::CriaGrade() {
  PGradeProduto = CriaEm<TPanel>(*this, *this, "PGradeProduto");
  PGradeProduto->SetAlign(alClient);
  PGradeProduto->SetEnabled(false);
  TDisposicao D(*PGradeProduto, 110);
  DBGSelQtdeGradeProduto = new TKvDbGrid(this);
  DBGSelQtdeGradeProduto->SetName("DBGSelQtdeGradeProduto");
  DBGSelQtdeGradeProduto->SetHeight(260);
  DBGSelQtdeGradeProduto->SetDataSource(&dsSelQtdeGradeProduto);
  const char* Parametro = FEntradaSaida == "E" ? "DescricaoReduzidaEntrada" : "DescricaoReduzidaSaida";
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
  DBGSelQtdeGradeProduto->Columns().back()->Visible = FFkProduto == 0;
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

void TSelQtdesGradeProdutos::Mostra() {
  if (FFkProduto == 0) return;
  DBLCBProduto->AtribuiValorChave(TValor::Inteiro32(FFkProduto));
  Pesquisa();
}

bool TSelQtdesGradeProdutos::PermiteInformarPreco() const {
  if ((FFkTabelaPrecoVenda != 0 && !FPermitePrecoComTabela) || FFkOpNotaFiscal == -1) return false;
  return FEntradaSaida == "E" || CampoConfiguracaoLoja("EditaQuantidadeItem").AsString() == "S";
}

void TSelQtdesGradeProdutos::Pesquisa() {
  if (!ValidaCamposObrigatorios(*PSelecao)) return;
  TKvClientDataSet& G = cdsSelQtdeGradeProduto;
  G.Close();
  G.FetchParams();
  const auto Param = [&G](const char* Nome, TValor Valor) { G.Params.ParamByName(Nome).Value = std::move(Valor); };
  Param("iFK_Empresas", TValor::Inteiro32(KvAmbiente().PkEmpresa()));
  Param("iFK_Produtos", TValor::Inteiro32(ChaveEscolhida(*DBLCBProduto)));
  Param("iFK_Marcas", TValor::Inteiro32(0));
  Param("iFK_TabelaPrecoVenda", TValor::Inteiro32(FFkTabelaPrecoVenda));
  Param("iFK_Entidades", TValor::Inteiro32(FFkEntidades));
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
  AtualizaTotal();
}

void TSelQtdesGradeProdutos::LancaQuantidade() {
  TKvClientDataSet& G = cdsSelQtdeGradeProduto;
  if (!G.Active() || G.IsEmpty()) return;
  long double Quantidade = ValorMoeda(G.FieldByName("CalcQuantidade"));
  long double Preco = ValorMoeda(G.FieldByName("PRECOVENDA"));
  if (Preco == 0) Preco = FUltimoPreco;
  bool Lancada;
  if (PermiteInformarPreco()) {
    AbreAlteraQtdeValor(this, Quantidade, Preco, FDecimaisValor, FDecimaisQuantidade);
    Lancada = Quantidade != 0 && Preco != 0;
  } else {
    AbreAlteraValor(this, Quantidade, FDecimaisQuantidade, 0, "Quantidade");
    Lancada = Quantidade != 0;
  }
  Quantidade = Arredonda(4, Quantidade);
  Preco = Arredonda(4, Preco);
  FUltimoPreco = Preco;
  G.Edit();
  G.FieldByName("CalcQuantidade").SetAsFloat(Quantidade);
  G.FieldByName("PRECOVENDA").SetAsFloat(Preco);
  LancaNaSelecaoGrade(FSelecao, G, Quantidade, Preco);
  G.Post();
  if (Lancada) G.Next();
  AtualizaTotal();
}

void TSelQtdesGradeProdutos::AtualizaTotal() { ENQuantidadeTotal->AtribuiAsFloat(TotalDaGrade(cdsSelQtdeGradeProduto)); }

void TSelQtdesGradeProdutos::Cancela() {
  cdsSelQtdeGradeProduto.Close();
  PSelecao->SetEnabled(true);
  PGradeProduto->SetEnabled(false);
  FocusControl(DBLCBProduto);
  if (FSelecao.State() == TDataSetState::dsInsert || FSelecao.State() == TDataSetState::dsEdit) FSelecao.Cancel();
  FSelecao.SetSavePoint(FPontoSalvo);
}

bool AbreSelQtdesGradeProdutos(TComponent* Dono, TKvClientDataSet& Selecao, int FkOpNotaFiscal, int FkTabelaPrecoVenda,
                               bool PermitePrecoComTabela, const std::string& EntradaSaida, int FkEntidades,
                               TDateTime DataBase, bool UsaPrecoCusto, int FkProduto) {
  std::unique_ptr<TSelQtdesGradeProdutos> Form(
      new TSelQtdesGradeProdutos(Dono, Selecao, FkOpNotaFiscal, FkTabelaPrecoVenda, PermitePrecoComTabela, EntradaSaida,
                                 FkEntidades, DataBase == 0 ? Date() : DataBase, UsaPrecoCusto, FkProduto));
  return ExibeModal(*Form) == mrOk;
}

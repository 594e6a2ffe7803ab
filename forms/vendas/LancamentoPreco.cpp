#include "forms/vendas/LancamentoPreco.h"

#include <algorithm>

#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditDate.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/Lookups.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "forms/produtos/CodigoProdutoTela.h"
#include "platform/base/DataHora.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

extern const DefinicaoTela LancamentoPrecoProduto;
extern const DefinicaoTela LancamentoPrecoGrade;

namespace {

const TLancamentoPrecoDados PrecoPorProduto{"LancamentoPrecoProduto", "TBDProdutos", "Produtos", "FK_PRODUTOS", "FamiliasProduto"};
const TLancamentoPrecoDados PrecoPorGrade{"LancamentoPrecoGrade", "TBDGrade", "Grade", "FK_GRADEPRODUTO",
                                          "ProdutosFamiliaGrade"};

TLancamentoPreco& Lancamento(TTelaGenerica& Tela) { return dynamic_cast<TLancamentoPreco&>(Tela); }

TValor ChaveOuZero(TKvDbLookupComboBox& Caixa) { return TValor::Inteiro32(ChaveDaCaixa(Caixa)); }

}  // namespace

TLancamentoPreco::TLancamentoPreco(TComponent* Dono, const DefinicaoTela& Definicao,
                                   const TLancamentoPrecoDados& Dados)
    : TTelaGenerica(Dono, Definicao), FDados(Dados) {
  SetName(Dados.Form);
  TKvToolBarDetalhe& Barra = BarraLista();
  Barra.SetName(Dados.Barra);
  for (int B = 0; B < TKvCustomToolBarDetalhe::QuantidadeBotoes; ++B)
    if (TKvCustomButtonDetalhe* Botao = Barra.Botao(static_cast<TKvCustomToolBarDetalhe::TBotao>(B)))
      Botao->SetName(Botao->Name() + Dados.Sufixo);
  Barra.SetCampoChave(ControleDoCampo(Dados.CampoItem));
  Barra.SetCamposValidacao(Dados.CampoItem);
  // Lines stay in memory until "&Confirma": neither a save nor a deletion reaches the server alone.
  Barra.BotaoGrava()->OnClick = [this](TComponent*) { GravaLinha(); };
  if (auto* Exclui = dynamic_cast<TBtnExclueDetalhe*>(Barra.BotaoExclue())) Exclui->OnAfterClick = nullptr;
  const auto Edicao = Barra.OnAfterModoEdicao;
  Barra.OnAfterModoEdicao = [this, Edicao](TComponent* S) {
    if (Edicao) Edicao(S);
    BtnConfirma->SetEnabled(false);
    BtnCancela->SetEnabled(false);
  };
  Barra.OnAfterModoConsulta = [this](TComponent*) {
    BtnConfirma->SetEnabled(FLinhasAbertas);
    BtnCancela->SetEnabled(FLinhasAbertas);
  };
  auto& Item = dynamic_cast<TKvDbLookupComboBox&>(*ControleDoCampo(Dados.CampoItem));
  Item.OnBeforeAtivaSelect = [this](TComponent*) { FiltraItens(); };
  const int Casas = DecimaisValoresLoja();
  if (auto* Valor = dynamic_cast<TKvDbEditNum*>(ControleDoCampo("VALOR"))) Valor->AtribuiPicture(MascaraNumerica(16, Casas));
  CriaSelecao();
  CriaBotoes();
  OnCloseQuery = [this](TComponent*, bool& Fecha) {
    if (FLinhasAbertas) Fecha = Mensagem("Deseja cancelar ?", 3, bmNao) == mrYes;
  };
  Selecionando(true);
}

void TLancamentoPreco::CriaSelecao() {
  PSelecao = CriaEm<TPanel>(*this, *this, "PSelecao");
  PSelecao->SetAlign(alTop);
  PSelecao->SetTop(0);
  TDisposicao D(*PSelecao, 120, 8);
  DbLCBTabelaPreco = CaixaComDescricao(*this, D, "DbLCBTabelaPreco", "Tabela de Preço", "TabelaPrecoVenda", 80, "");
  DbLCBTabelaPreco->Kovra()->SetObrigatorio(true);
  EDDataAtualizacao = EditData(*this, D, "EDDataAtualizacao", "Atualização");
  EDDataAtualizacao->Kovra()->SetObrigatorio(true);
  EDDataAtualizacao->AtribuiValorData(Date());
  DbLCBFamiliaProduto = CaixaComDescricao(*this, D, "DbLCBFamiliaProduto", "Familia do Produto", FDados.LookupFamilia,
                                          120, "Todos as Familias");
  DbLCBFamiliaProduto->AtribuiPicture(LeMascaraCodigoProduto().Mascara);
  DbLCBGrupoProduto = CaixaComDescricao(*this, D, "DbLCBGrupoProduto", "Grupo Produto", "GrupoProdutos", 80,
                                        "Todos os Grupos de Produto");
  DbLCBFornecedor =
      CaixaComDescricao(*this, D, "DbLCBFornecedor", "Fornecedor", "Fornecedores", 80, "Todos os Fornecedores");
  DbLCBFornecedor->AtribuiMinimoParaSelect(2);
  DBLCBMarcas = CaixaComDescricao(*this, D, "DBLCBMarcas", "Marca", "Marcas", 80, "Todas as Marcas");
  BtnPesquisa = Botao(*this, "BtnPesquisa", "&Pesquisa", [this](TComponent*) { Pesquisa(); });
  D.Campo("", *BtnPesquisa, 90);
  PSelecao->SetHeight(D.Altura());
  // Above the lines and first in the tab order: the lines' panel and grid placed after it.
  for (TWinControl* Linhas : {static_cast<TWinControl*>(&PanelDados()), static_cast<TWinControl*>(&Grid())}) {
    Linhas->SetParent(nullptr);
    Linhas->SetParent(this);
  }
  SetClientWidth(std::max(ClientWidth(), D.Esquerda() + 520));
  SetClientHeight(ClientHeight() + PSelecao->Height());
}

void TLancamentoPreco::CriaBotoes() {
  auto* Botoes = CriaEm<TPanel>(*this, *this, "PanelBotoes");
  Botoes->SetAlign(alBottom);
  Botoes->SetHeight(35);
  TDisposicao D(*Botoes, 0, 8);
  BtnCancela = Botao(*this, "BtnCancela", "C&ancela", [this](TComponent*) { LimpaTela(); });
  D.Campo("", *BtnCancela, 90);
  BtnConfirma = Botao(*this, "BtnConfirma", "&Confirma", [this](TComponent*) { Confirma(); });
  D.Campo("", *BtnConfirma, 90);
  SetClientHeight(ClientHeight() + Botoes->Height());
}

void TLancamentoPreco::Selecionando(bool Sim) {
  PSelecao->SetEnabled(Sim);
  PanelDados().SetEnabled(!Sim);
  Grid().SetEnabled(!Sim);
  BtnConfirma->SetEnabled(!Sim);
  BtnCancela->SetEnabled(!Sim);
}

std::string TLancamentoPreco::Familia() { return PrimeiraPalavra(Utf8::Apara(DbLCBFamiliaProduto->LeText())); }

void TLancamentoPreco::ParametrosLinhas() {
  TParams& P = DataSet().Params;
  P.ParamByName("iFk_TabelaPrecoVenda").Value = ChaveOuZero(*DbLCBTabelaPreco);
  P.ParamByName("sCodigoFamilia").Value = TValor::Texto(Familia());
  P.ParamByName("iFk_Marcas").Value = ChaveOuZero(*DBLCBMarcas);
  P.ParamByName("iFk_Entidades").Value = ChaveOuZero(*DbLCBFornecedor);
  P.ParamByName("iFK_GrupoProdutos").Value = ChaveOuZero(*DbLCBGrupoProduto);
}

void TLancamentoPreco::FiltraItens() {
  auto& Item = dynamic_cast<TKvDbLookupComboBox&>(*ControleDoCampo(FDados.CampoItem));
  const std::string Prefixo = Familia();
  Item.AtribuiMinimoParaSelect(Prefixo.empty() ? 3 : 0);
  Item.Params.ParamByName("sCodigoFamilia").Value = TValor::Texto(Prefixo);
  Item.Params.ParamByName("iFK_Marcas").Value = ChaveOuZero(*DBLCBMarcas);
  Item.Params.ParamByName("iFK_Entidades").Value = ChaveOuZero(*DbLCBFornecedor);
  Item.Params.ParamByName("iFK_GrupoProdutos").Value = ChaveOuZero(*DbLCBGrupoProduto);
}

void TLancamentoPreco::Pesquisa() {
  if (!ValidaCamposObrigatorios(*PSelecao)) return;
  TKvClientDataSet& D = DataSet();
  D.Close();
  D.Abre();
  D.SetIndexFieldNames("CODIGOPRODUTO");
  LinhasAbertas();
  FLinhasAbertas = true;
  Selecionando(false);
  BarraLista().ModoConsulta();
  FocusControl(BarraLista().BotaoInclue());
}

void TLancamentoPreco::LinhasAbertas() {
  TKvClientDataSet& D = DataSet();
  // The database keys a new line.
  D.FieldByName("PK").Required = false;
  for (TFieldDef& F : D.FieldDefs)
    if (Utf8::IguaisSemCaixa(F.Name, "PK")) F.Required = false;
  D.FieldByName("VALOR").DisplayFormat = FormatoDecimais(DecimaisValoresLoja());
}

void TLancamentoPreco::NovaLinha() {
  TKvClientDataSet& D = DataSet();
  D.FieldByName("FK_TABELAPRECOVENDA").SetAsInteger(ChaveDaCaixa(*DbLCBTabelaPreco));
  D.FieldByName("DATAATUALIZACAO").SetAsDateTime(EDDataAtualizacao->LeValorData());
  D.FieldByName("TIPOATUALIZACAO").SetAsString("L");
}

void TLancamentoPreco::CopiaItem() {
  TKvClientDataSet& D = DataSet();
  if (D.State() != TDataSetState::dsInsert && D.State() != TDataSetState::dsEdit) return;
  const TField& Chave = D.FieldByName(FDados.CampoItem);
  if (Chave.IsNull()) return;
  auto& Item = dynamic_cast<TKvDbLookupComboBox&>(*ControleDoCampo(FDados.CampoItem));
  TKvClientDataSet& Linhas = Item.Dados();
  if (!Linhas.Active() || !Linhas.Locate("PK", {Chave.Value()}, {})) return;
  for (const char* Campo : {"CODIGOPRODUTO", "DESCRICAO", "CODIGOBARRA"})
    D.FieldByName(Campo).SetValue(Linhas.FieldByName(Campo).Value());
}

void TLancamentoPreco::GravaLinha() {
  TKvCustomButtonDetalhe* Grava = BarraLista().BotaoGrava();
  if (!ValidaCamposObrigatorios(PanelDados())) return Grava->InterrompeProcesso();
  TKvClientDataSet& D = DataSet();
  if (D.State() != TDataSetState::dsEdit) return;
  TField &Data = D.FieldByName("DATAATUALIZACAO"), &Tipo = D.FieldByName("TIPOATUALIZACAO");
  const TField &Valor = D.FieldByName("VALOR"), &Item = D.FieldByName(FDados.CampoItem);
  if (Valor.Value() == Valor.OldValue() && Item.Value() == Item.OldValue()) {
    Data.SetValue(Data.OldValue());
    Tipo.SetValue(Tipo.OldValue());
    return;
  }
  Data.SetAsDateTime(EDDataAtualizacao->LeValorData());
  Tipo.SetAsString("L");
}

void TLancamentoPreco::Confirma() {
  if (!FLinhasAbertas || BarraLista().EditandoItem()) return;
  if (AplicaComTransacao(DataSet())) LimpaTela();
}

void TLancamentoPreco::LimpaTela() {
  TKvClientDataSet& D = DataSet();
  if (D.Active()) D.CancelUpdates();
  D.Close();
  FLinhasAbertas = false;
  Selecionando(true);
  FocusControl(DbLCBTabelaPreco->Edit());
}

namespace {

void AbreLancamento(TComponent* Dono, const DefinicaoTela& Tela, const char* Form) {
  if (!VerificaDireito(Form, TipoDireito::Acesso)) return;
  RecarregaConfiguracaoLoja();
  AbreTela(Tela, Dono, 0);
}

// The twins' definition: the line's item field, its control, lookup and
// caption, the provider and dataset of their module.
DefinicaoTela DefinicaoLancamento(const char* Classe, const char* Caption, const char* Rotina, const char* Modulo,
                                  const char* Provedor, const char* DataSet, const TLancamentoPrecoDados& Dados,
                                  const char* NomeItem, const char* CaptionItem, const char* LookupItem,
                                  TFabricaTela Fabrica, void (*Abre)(TComponent*)) {
  const std::string Cds = DataSet;
  return {
      .Classe = Classe,
      .Caption = Caption,
      .Rotina = Rotina,
      .Argumentos = "",
      .Modulo = Modulo,
      .Provedor = Provedor,
      .DataSet = DataSet,
      .Tipo = TTipoTela::Lista,
      .Campos = {{.Campo = Dados.CampoItem, .Caption = CaptionItem, .Tipo = TTipoCampo::Lookup, .Nome = NomeItem,
                  .Tamanho = 16, .Obrigatorio = true, .Lookup = LookupItem},
                 {.Campo = "VALOR", .Caption = "Valor", .Tipo = TTipoCampo::Numero, .Nome = "DBENValor",
                  .Picture = MascaraNumerica(16, 2)},
                 {.Campo = "PERCENTUALCOMISSAO", .Caption = "% Comissão", .Tipo = TTipoCampo::Numero,
                  .Nome = "DbENPercentualComissao", .Picture = "999,9999", .MesmaLinha = true}},
      .Colunas = {{.Campo = "CODIGOPRODUTO", .Titulo = "Código", .Largura = 16},
                  {.Campo = "DESCRICAO", .Titulo = "Descrição", .Largura = 40},
                  {.Campo = "VALOR", .Titulo = "Valor", .Largura = 14},
                  {.Campo = "PERCENTUALCOMISSAO", .Titulo = "% Comis.", .Largura = 9},
                  {.Campo = "DATAATUALIZACAO", .Titulo = "Atualizado", .Largura = 10}},
      .Eventos = {{Cds, "BeforeOpen", [](TTelaGenerica& T) { Lancamento(T).ParametrosLinhas(); }},
                  {Cds, "AfterInsert", [](TTelaGenerica& T) { Lancamento(T).NovaLinha(); }},
                  {Cds, std::string(Dados.CampoItem) + ".OnChange", [](TTelaGenerica& T) { Lancamento(T).CopiaItem(); }}},
      .Fabrica = std::move(Fabrica),
      .Abertura =
          [Abre](TComponent* Dono, const std::vector<int>&) {
            Abre(Dono);
            return 0;
          },
  };
}

}  // namespace

void AbreLancamentoPrecoProduto(TComponent* Dono) {
  AbreLancamento(Dono, LancamentoPrecoProduto, PrecoPorProduto.Form);
}

void AbreLancamentoPrecoGrade(TComponent* Dono) { AbreLancamento(Dono, LancamentoPrecoGrade, PrecoPorGrade.Form); }

extern const DefinicaoTela LancamentoPrecoProduto = DefinicaoLancamento(
    "TLancamentoPrecoProduto", "Lançamento Preço por produto", "AbreLancamentoPrecoProduto", "DMLancaPrecoProduto",
    "dspLancaPrecoProduto", "cdsPrecoVendaProduto", PrecoPorProduto, "DBLCBProduto", "Produto", "ProdutosPrecoVenda",
    [](TComponent* Dono) -> TTelaGenerica* { return new TLancamentoPreco(Dono, LancamentoPrecoProduto, PrecoPorProduto); },
    AbreLancamentoPrecoProduto);

extern const DefinicaoTela LancamentoPrecoGrade = DefinicaoLancamento(
    "TLancamentoPrecoGrade", "Lançamento Preço por grade", "AbreLancamentoPrecoGrade", "DMLancaPrecoGrade",
    "dspLancaPrecoGrade", "cdsPrecoVendaGrade", PrecoPorGrade, "DBLCBGradeProduto", "Grade do Produto",
    "GradeProdutosPrecoVenda",
    [](TComponent* Dono) -> TTelaGenerica* { return new TLancamentoPreco(Dono, LancamentoPrecoGrade, PrecoPorGrade); },
    AbreLancamentoPrecoGrade);

/*
 * Traces serial numbers through three movement lists: own stock, stock of third parties and stock
 * held with third parties. The dialog packs its filters into a struct, and the query form loads
 * products, then the serial numbers of the current product, then the three lists together for the
 * current number. Row events drive the lower levels, with a direct call where an empty list raises
 * none. The three lists differ in provider and title only, so the constructor builds them from one
 * table.
 */
#include "forms/estoque/ConMovtoNumeroSerie.h"

#include <memory>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/Rotinas.h"
#include "forms/estoque/ConMovtoLoteProduto.h"
#include "forms/faturamento/ComponentesConsulta.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TSelConMovtoNumeroSerie, TForm, )
KV_DEFINE_CLASSE(TConMovtoNumeroSerie, TForm, )

TSelConMovtoNumeroSerie::TSelConMovtoNumeroSerie(TComponent* AOwner) : TForm(AOwner) {
  SetName("SelConMovtoNumeroSerie");
  SetCaption("Seleção Consulta Movimento de Número de Série");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(560);
  Seguranca = new TKvSeguranca(this);
  TDisposicao D(*this, 120, 16);
  // A code typed need not be a variant's: the box's text is the family.
  DBLCProduto =
      CaixaComDescricao(*this, D, "DBLCProduto", "Produto", "GradeProdutosNumeroSerie", 120, "Todos os Produtos");
  DBLCProduto->RelacionamentoObrigatorio = false;
  DBLCProduto->ConfirmaNaoRelacionamento = false;
  DBLCGrupoProduto =
      CaixaComDescricao(*this, D, "DBLCGrupoProduto", "Grupo Produto", "GrupoProdutos", 120, "Todos os Grupos");
  DBLCFornecedor =
      CaixaComDescricao(*this, D, "DBLCFornecedor", "Fornecedor", "Fornecedores", 120, "Todos os Fornecedores");
  DBLCMarca = CaixaComDescricao(*this, D, "DBLCMarca", "Marca", "Marcas", 120, "Todas as Marcas");
  D.Linha();
  EDMovtoInicial = EditData(*this, D, "EDMovtoInicial", "Movimento");
  EDMovtoFinal = EditData(*this, D, "EDMovtoFinal", "a");
  EdNumeroSerie = new TEdit(this);
  EdNumeroSerie->SetName("EdNumeroSerie");
  EdNumeroSerie->SetMaxLength(50);
  D.Linha().Campo("Número de Série", *EdNumeroSerie, 260)->SetName("LbNumeroSerie");
  DBLCTipoProduto =
      CaixaComDescricao(*this, D, "DBLCTipoProduto", "Tipo do Produto", "TipoProduto", 120, "Todos os Tipos");
  BotoesConsulta(*this, D, BtnConsulta, BtnCancela, [this] { Consulta(); });
}

TFiltrosMovtoNumeroSerie TSelConMovtoNumeroSerie::Filtros() {
  // The family is the first word of the box's text: "AB12 Camisa Azul" gives "AB12". Without a
  // space, find returns npos and substr takes the whole text; an empty box gives an empty family.
  // Trimming comes first, since a leading space would otherwise cut the code down to nothing.
  const std::string Texto = Utf8::Apara(DBLCProduto->LeText());
  return {.Familia = Texto.substr(0, Texto.find(' ')),
          .Marca = ChaveDaCaixa(*DBLCMarca),
          .TipoProduto = ChaveDaCaixa(*DBLCTipoProduto),
          .GrupoProduto = ChaveDaCaixa(*DBLCGrupoProduto),
          .Fornecedor = ChaveDaCaixa(*DBLCFornecedor),
          .NumeroSerie = Utf8::Apara(EdNumeroSerie->Text()),
          .MovtoInicial = EDMovtoInicial->LeValorData(),
          .MovtoFinal = EDMovtoFinal->LeValorData()};
}

void TSelConMovtoNumeroSerie::Consulta() {
  // The family and the serial number are free texts and are not looked up here; what does not
  // exist simply finds no rows.
  if (!ValidaCamposObrigatorios(*this)) return;
  AbreConMovtoNumeroSerie(this, Filtros());
}

TConMovtoNumeroSerie::TConMovtoNumeroSerie(TComponent* AOwner) : TForm(AOwner) {
  SetName("ConMovtoNumeroSerie");
  SetCaption("Consulta de Movimento dos Números de Série");
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(880);
  // The parent connection depends on the client module being there; without it the form is built
  // unconnected.
  if (TDMClient* Cliente = DMClient()) ShCConNumeroSerieProduto.ParentConnection = &Cliente->SCGeralLoja;
  ShCConNumeroSerieProduto.ChildName = "DMConNumeroSerieProduto";
  cdsProdutos.RemoteServer = &ShCConNumeroSerieProduto;
  cdsProdutos.ProviderName = "dspProdutos";
  cdsProdutos.AfterScroll = [this](TClientDataSet&) { CarregaNumerosSerie(); };
  cdsNumeroSerieProduto.RemoteServer = &ShCConNumeroSerieProduto;
  cdsNumeroSerieProduto.ProviderName = "dspNumeroSerieProduto";
  // Only the serial numbers are fetched in packets, as one product can have a great many of them.
  // No packet size is set here for the three movement lists.
  cdsNumeroSerieProduto.PacketRecords = PacoteConsulta;
  // A change of serial number reloads the three movement lists at once, so they show the same
  // number.
  cdsNumeroSerieProduto.AfterScroll = [this](TClientDataSet&) { CarregaMovimentos(); };
  GrdProdutos =
      Grade(*this, "GrdProdutos", dsProdutos, {{"CODIGOPRODUTO", "Código", 150}, {"DESCRICAO", "Descrição", 370}});
  AoEscolher(*GrdProdutos, [this] { AbreProduto(); });
  GrdNumerosSerie = Grade(*this, "GrdNumerosSerie", dsNumeroSerieProduto, {{"NUMEROSERIE", "Número de Série", 300}});
  BtnProduto = Botao(*this, "BtnProduto", "Produto");
  BtnProduto->OnClick = [this](TComponent*) { AbreProduto(); };
  GrdProdutos->SetHeight(150);
  GrdNumerosSerie->SetHeight(150);
  TDisposicao Disposicao(*this, 0);
  // The widths 560 and 300 add up to the 860 of the movement grids below.
  Disposicao.Campo("", *GrdProdutos, 560);
  Disposicao.Campo("", *GrdNumerosSerie, 300);

  // The members are references, so the loop fills the form's own grid and button pointers through
  // the table. The const does not prevent this: it fixes the references, not what they refer to. A
  // further list needs one more row here and its dataset in CarregaMovimentos.
  const struct {
    TKvClientDataSet& DataSet;
    TDataSource& Fonte;
    TKvDbGrid*& Grid;
    TButton*& Botao;
    const char *Provedor, *NomeGrid, *NomeBotao, *Titulo;
  } Listas[] = {
      {cdsMovtoNumeroSerieEstoqueProprio, dsMovtoProprio, GrdMovtoProprio, BtnLctoProprio,
       "dspMovtoNumeroSerieEstoqueProprio", "GrdMovtoProprio", "BtnLctoProprio", "Estoque Próprio"},
      {cdsMovtoNumeroSerieEstoqueDeTerceiros, dsMovtoDeTerceiros, GrdMovtoDeTerceiros, BtnLctoDeTerceiros,
       "dspMovtoNumeroSerieEstoqueDeTerceiros", "GrdMovtoDeTerceiros", "BtnLctoDeTerceiros", "Estoque de Terceiros"},
      {cdsMovtoNumeroSerieEstoqueComTerceiros, dsMovtoComTerceiros, GrdMovtoComTerceiros, BtnLctoComTerceiros,
       "dspMovtoNumeroSerieEstoqueComTerceiros", "GrdMovtoComTerceiros", "BtnLctoComTerceiros",
       "Estoque com Terceiros"},
  };
  for (const auto& L : Listas) {
    // The handlers below capture this reference, which leads to a dataset member of the form.
    // Capturing L instead would leave them with a table row that is gone once the constructor
    // returns.
    TKvClientDataSet& Movimentos = L.DataSet;
    Movimentos.RemoteServer = &ShCConNumeroSerieProduto;
    Movimentos.ProviderName = L.Provedor;
    // Comes before any open, while the dataset is closed, as the calculated field requires.
    CriaCampoOrigemMovto(Movimentos);
    Movimentos.AfterOpen = [](TClientDataSet& D) { FormataCampos(D, {{"DATALANCAMENTO", "dd/mm/yy"}}); };
    L.Grid = Grade(*this, L.NomeGrid, L.Fonte,
                   {{"DATALANCAMENTO", "Data", 70},
                    {"TIPOENTRADASAIDA", "E/S", 30},
                    {"NOMEREDUZIDO", "Entidade", 120},
                    {"DOCUMENTO", "Documento", 100},
                    {"DESCRICAO", "Operação", 200},
                    {"CalcOrigem", "Origem", 170}});
    L.Grid->OnDblClick = [this, &Movimentos](TComponent*) { AbreLancamento(Movimentos); };
    L.Grid->SetHeight(100);
    L.Botao = Botao(*this, L.NomeBotao, "Lançamento");
    L.Botao->OnClick = [this, &Movimentos](TComponent*) { AbreLancamento(Movimentos); };
    auto* Titulo = new TLabel(this);
    // Adding 3 to the name skips its "Grd" prefix: "GrdMovtoProprio" gives "LbMovtoProprio". The
    // names in the table must therefore keep a prefix of three letters.
    Titulo->SetName(std::string("Lb") + (L.NomeGrid + 3));
    Titulo->SetCaption(L.Titulo);
    // Title, grid and button each start a line of their own, so the order of the table is the
    // order of the blocks on the form.
    Disposicao.Linha().Campo("", *Titulo, 300);
    Disposicao.Linha().Campo("", *L.Grid, 860);
    Disposicao.Linha().Campo("", *L.Botao, 90);
  }
  BtnSair = Botao(*this, "BtnSair", "&Sair");
  BtnSair->SetCancel(true);
  BtnSair->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };
  // Created before the lists but placed here, so that it shares the last line with the exit
  // button.
  Disposicao.Linha().Campo("", *BtnProduto, 90);
  Disposicao.Campo("", *BtnSair, 90);
  SetClientHeight(Disposicao.Altura());
  SetActiveControl(GrdProdutos);
}

void TConMovtoNumeroSerie::Carrega() {
  const TKvAmbiente& A = KvAmbiente();
  const TFiltrosMovtoNumeroSerie& F = Filtros;
  // The serial number text already narrows the products, so that only those with a match need be
  // listed. The movement period is not sent at this level.
  AtribuiParametros(cdsProdutos, {{"iFK_Empresas", TValor::Inteiro32(A.PkEmpresa())},
                                  {"iFK_GrupoEmpresas", TValor::Inteiro32(A.PkGrupoEmpresas)},
                                  {"sInativo", TValor::Texto("S")},
                                  {"iFK_TipoProduto", TValor::Inteiro32(F.TipoProduto)},
                                  {"iFK_Marcas", TValor::Inteiro32(F.Marca)},
                                  {"iFK_GrupoProdutos", TValor::Inteiro32(F.GrupoProduto)},
                                  {"iFk_Entidades", TValor::Inteiro32(F.Fornecedor)},
                                  {"sCodigoFamilia", TValor::Texto(F.Familia)},
                                  {"sNumeroSerie", TValor::Texto(F.NumeroSerie)}});
  cdsProdutos.Reabre();
  // With no product found, this call still runs the lower queries with key 0 and so clears what
  // they showed.
  CarregaNumerosSerie();
}

void TConMovtoNumeroSerie::CarregaNumerosSerie() {
  // The number's key is sent as 0 and the selection is left to the text filter, which is the same
  // one the products were read with.
  AtribuiParametros(cdsNumeroSerieProduto, {{"iFK_Empresas", TValor::Inteiro32(KvAmbiente().PkEmpresa())},
                                            {"iFK_GradeProduto", TValor::Inteiro32(ChaveDaLinha(cdsProdutos, "PK"))},
                                            {"iFK_NumeroSerieProduto", TValor::Inteiro32(0)},
                                            {"sNumeroSerie", TValor::Texto(Filtros.NumeroSerie)}});
  cdsNumeroSerieProduto.Reabre();
  // When numbers were found, the row event of the open has already loaded the movements. An empty
  // list raises none, and without this call the movements of the previous product would remain.
  if (cdsNumeroSerieProduto.IsEmpty()) CarregaMovimentos();
}

void TConMovtoNumeroSerie::CarregaMovimentos() {
  for (TKvClientDataSet* Movimentos : {&cdsMovtoNumeroSerieEstoqueProprio, &cdsMovtoNumeroSerieEstoqueDeTerceiros,
                                       &cdsMovtoNumeroSerieEstoqueComTerceiros}) {
    // The three lists get the same parameters; which kind of stock each one shows is decided by
    // its provider. An empty list of numbers sends key 0.
    AtribuiParametros(*Movimentos,
                      {{"iFK_Empresas", TValor::Inteiro32(KvAmbiente().PkEmpresa())},
                       {"iFK_GradeProduto", TValor::Inteiro32(ChaveDaLinha(cdsProdutos, "PK"))},
                       {"iFK_NumeroSerieProduto", TValor::Inteiro32(ChaveDaLinha(cdsNumeroSerieProduto, "PK"))},
                       {"dMovtoInicial", TValor::Data(Filtros.MovtoInicial)},
                       {"dMovtoFinal", TValor::Data(Filtros.MovtoFinal)}});
    // These datasets have no AfterScroll handler, so the chain of reloads ends here.
    Movimentos->Reabre();
  }
}

void TConMovtoNumeroSerie::AbreProduto() {
  // FK_PRODUTOS is the product behind the variant in the row; the row's own PK would be the key of
  // the variant.
  if (const int Produto = ChaveDaLinha(cdsProdutos, "FK_PRODUTOS")) AbreRotinaNomeada("AbreCadProdutos", this, {Produto, 1});
}

void TConMovtoNumeroSerie::AbreLancamento(const TClientDataSet& Movimentos) {
  // Works on the dataset it is given, so each grid and button opens the posting of its own list. A
  // list without rows gives 0 and nothing opens.
  if (const int Lancamento = ChaveDaLinha(Movimentos, "FK_LANCAMENTOESTOQUE"))
    AbreRotinaNomeada("AbreCadLancamentoEstoque", this, Lancamento);
}

void AbreSelConMovtoNumeroSerie(TComponent* Dono) {
  std::unique_ptr<TSelConMovtoNumeroSerie> Form(new TSelConMovtoNumeroSerie(Dono));
  // Comes before the dialog is shown, so that the rights are in force from the start.
  Form->Seguranca->AplicaDireitos();
  ExibeModal(*Form);
}

void AbreConMovtoNumeroSerie(TComponent* Dono, const TFiltrosMovtoNumeroSerie& Filtros) {
  std::unique_ptr<TConMovtoNumeroSerie> Form(new TConMovtoNumeroSerie(Dono));
  Form->Filtros = Filtros;
  // Loaded before the form is shown and after the filters are copied; in the other order the first
  // queries would run with the default filters.
  ExecutaAguardandoMetodo(Form.get(), "Processando Consulta!", [&Form] { Form->Carrega(); });
  ExibeModal(*Form);
}

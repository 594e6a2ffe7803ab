/*
 * Follows product lots through the stocks: a dialog fills a filter struct, and the query form
 * shows products, lots, stocks and movements, each list narrowed by the current row above it.
 * Carrega opens the products, and the AfterScroll events then carry the load downwards. The
 * loaders of lots and stocks call the next one themselves only when their own list comes back
 * empty, since no row event does it then. A missing row is passed down as key 0. The origin field
 * and ChaveDaLinha are also used by the serial number query.
 */
#include "forms/estoque/ConMovtoLoteProduto.h"

#include <memory>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/CamposCalculados.h"
#include "forms/comum/Rotinas.h"
#include "forms/faturamento/ComponentesConsulta.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/ui/Disposicao.h"
#include "regras/estoque/LancamentoEstoque.h"

KV_DEFINE_CLASSE(TSelConMovtoLoteProduto, TForm, )
KV_DEFINE_CLASSE(TConMovtoLoteProduto, TForm, )

void CriaCampoOrigemMovto(TKvClientDataSet& Movimentos) {
  // Call this before the first open, as the constructors of the lot and serial number queries do;
  // their grids have a CalcOrigem column that relies on the field being there.
  CriaCamposCalculados(Movimentos,
                       {{.Campo = "CalcOrigem",
                         .Tipo = TFieldType::ftString,
                         .Tamanho = 30,
                         .Calcula = [](const TClientDataSet& L) {
                           // The calculation works from the row it is given and captures nothing
                           // from outside, which lets datasets of different forms share it. Their
                           // providers must deliver the five key fields read below.
                           const auto Chave = [&L](const char* Campo) { return L.FieldByName(Campo).AsInteger(); };
                           TOrigensLancamento O;
                           O.ItensNotaEntrada = Chave("FK_ITENSNOTAENTRADA");
                           O.ItensNotaFiscalSaida = Chave("FK_ITENSNOTAFISCALSAIDA");
                           O.InsumosConsumidos = Chave("FK_INSUMOSCONSUMIDOS");
                           O.ApontamentoProducao = Chave("FK_APONTAMENTOPRODUCAO");
                           O.ItensPedidoManutencao = Chave("FK_ITENSPEDIDOMANUTENCAO");
                           // The choice among the five keys is left to the rule in
                           // LancamentoEstoque, so this form holds no order of precedence of its
                           // own.
                           return TValor::Texto(OrigemMovtoLoteSerie(O));
                         }}},
                       {});
}

int ChaveDaLinha(const TClientDataSet& DataSet, const char* Campo) {
  // The field is read only when the dataset is open and has a row. A closed or empty list gives 0
  // and a row with key 57 gives 57, so callers can use the result both as a parameter and as a
  // test for a row.
  return DataSet.Active() && !DataSet.IsEmpty() ? DataSet.FieldByName(Campo).AsInteger() : 0;
}

TSelConMovtoLoteProduto::TSelConMovtoLoteProduto(TComponent* AOwner) : TForm(AOwner) {
  SetName("SelConMovtoLoteProduto");
  SetCaption("Seleção Consulta Movimento de Lote de Produto");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(560);
  Seguranca = new TKvSeguranca(this);
  TDisposicao D(*this, 120, 16);
  DBLCProduto = CaixaComDescricao(*this, D, "DBLCProduto", "Produto", "GradeProdutosLote", 120, "Todos os Produtos");
  D.Linha();
  EDValidadeInicial = EditData(*this, D, "EDValidadeInicial", "Validade");
  EDValidadeFinal = EditData(*this, D, "EDValidadeFinal", "a");
  DBLCGrupoProduto =
      CaixaComDescricao(*this, D, "DBLCGrupoProduto", "Grupo Produto", "GrupoProdutos", 120, "Todos os Grupos");
  DBLCFornecedor =
      CaixaComDescricao(*this, D, "DBLCFornecedor", "Fornecedor", "Fornecedores", 120, "Todos os Fornecedores");
  DBLCMarca = CaixaComDescricao(*this, D, "DBLCMarca", "Marca", "Marcas", 120, "Todas as Marcas");
  DBLCLote = CaixaComDescricao(*this, D, "DBLCLote", "Lote", "LotesDoProduto", 120, "Todos os Lotes");
  DBLCLote->OnBeforeAtivaSelect = [this](TComponent*) {
    // Set each time just before the box runs its select, so the lots offered follow the product
    // chosen at that moment. With product 12 in the box above, FK_GRADEPRODUTO becomes 12.
    DBLCLote->Params.ParamByName("FK_GRADEPRODUTO").Value = TValor::Inteiro32(ChaveDaCaixa(*DBLCProduto));
  };
  D.Linha();
  EDMovtoInicial = EditData(*this, D, "EDMovtoInicial", "Movimento");
  EDMovtoFinal = EditData(*this, D, "EDMovtoFinal", "a");
  DBLCTipoProduto =
      CaixaComDescricao(*this, D, "DBLCTipoProduto", "Tipo do Produto", "TipoProduto", 120, "Todos os Tipos");
  DBLCEstoque = CaixaComDescricao(*this, D, "DBLCEstoque", "Estoque", "Estoques", 120, "Todos os Estoques");
  BotoesConsulta(*this, D, BtnConsulta, BtnCancela, [this] { Consulta(); });
}

TFiltrosMovtoLote TSelConMovtoLoteProduto::Filtros() {
  // Designated initialisers must keep the order in which the struct declares its fields; a swapped
  // pair does not compile, and a field left out keeps its default of 0.
  return {.Estoque = ChaveDaCaixa(*DBLCEstoque),
          .Produto = ChaveDaCaixa(*DBLCProduto),
          .Marca = ChaveDaCaixa(*DBLCMarca),
          .TipoProduto = ChaveDaCaixa(*DBLCTipoProduto),
          .GrupoProduto = ChaveDaCaixa(*DBLCGrupoProduto),
          .Fornecedor = ChaveDaCaixa(*DBLCFornecedor),
          .Lote = ChaveDaCaixa(*DBLCLote),
          .ValidadeInicial = EDValidadeInicial->LeValorData(),
          .ValidadeFinal = EDValidadeFinal->LeValorData(),
          .MovtoInicial = EDMovtoInicial->LeValorData(),
          .MovtoFinal = EDMovtoFinal->LeValorData()};
}

void TSelConMovtoLoteProduto::Consulta() {
  // A failed check leaves the dialog open with its values. When it passes, the query opens with
  // this form as its owner, so the dialog is still there afterwards for another selection.
  if (!ValidaCamposObrigatorios(*this)) return;
  AbreConMovtoLoteProduto(this, Filtros());
}

TConMovtoLoteProduto::TConMovtoLoteProduto(TComponent* AOwner) : TForm(AOwner) {
  SetName("ConMovtoLoteProduto");
  SetCaption("Consulta de Movimento de Lote de Produto");
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(900);
  // The parent connection is set only when there is a client module; building the form does not
  // depend on it.
  if (TDMClient* Cliente = DMClient()) ShCConLoteProdutos.ParentConnection = &Cliente->SCGeralLoja;
  ShCConLoteProdutos.ChildName = "DMConLoteProdutos";
  // The decimals of quantities are a setting of the shop. The text is captured by value in the
  // handlers below because they outlive this constructor.
  const std::string Quantidade = FormatoDecimais(DecimaisQuantidadesLoja());
  cdsProdutos.RemoteServer = &ShCConLoteProdutos;
  cdsProdutos.ProviderName = "dspProdutos";
  // Opening a list that has rows raises this event as well, not only a move by the user. The
  // loaders count on that and skip the direct call to the next level when rows were found.
  cdsProdutos.AfterScroll = [this](TClientDataSet&) { CarregaLotes(); };
  cdsLoteProduto.RemoteServer = &ShCConLoteProdutos;
  cdsLoteProduto.ProviderName = "dspLoteProduto";
  cdsLoteProduto.AfterScroll = [this](TClientDataSet&) { CarregaEstoques(); };
  cdsLoteProduto.AfterOpen = [Quantidade](TClientDataSet& D) {
    // The formats are applied at each open, when the fields of the dataset are there to receive
    // them.
    FormataCampos(D, {{"VALIDADE", "dd/mm/yy"}, {"SALDO", Quantidade}});
  };
  cdsEstoque.RemoteServer = &ShCConLoteProdutos;
  cdsEstoque.ProviderName = "dspEstoques";
  cdsEstoque.AfterScroll = [this](TClientDataSet&) { CarregaMovimentos(); };
  cdsEstoque.AfterOpen = [Quantidade](TClientDataSet& D) { FormataCampos(D, {{"SALDO", Quantidade}}); };
  cdsMovtoLoteProduto.RemoteServer = &ShCConLoteProdutos;
  cdsMovtoLoteProduto.ProviderName = "dspMovtoLoteProduto";
  cdsMovtoLoteProduto.PacketRecords = PacoteConsulta;
  // Done while the dataset is still closed, and before the grid with the CalcOrigem column is
  // created.
  CriaCampoOrigemMovto(cdsMovtoLoteProduto);
  cdsMovtoLoteProduto.AfterOpen = [Quantidade](TClientDataSet& D) {
    FormataCampos(D, {{"DATALANCAMENTO", "dd/mm/yy"}, {"QUANTIDADE", Quantidade}});
  };

  GrdProdutos = Grade(*this, "GrdProdutos", dsProdutos, {{"CODIGOPRODUTO", "Código", 130}, {"DESCRICAO", "Descrição", 300}});
  AoEscolher(*GrdProdutos, [this] { AbreProduto(); });
  GrdLotes = Grade(*this, "GrdLotes", dsLoteProduto,
                   {{"NUMERO", "Lote", 190}, {"VALIDADE", "Validade", 80}, {"SALDO", "Saldo", 100}});
  AoEscolher(*GrdLotes, [this] { AbreLote(); });
  GrdEstoques = Grade(*this, "GrdEstoques", dsEstoque,
                      {{"CODIGOESTOQUE", "Código", 60}, {"DESCRICAO", "Descrição", 220}, {"SALDO", "Saldo", 100}});
  GrdMovimentos = Grade(*this, "GrdMovimentos", dsMovtoLoteProduto,
                        {{"DATALANCAMENTO", "Data", 70},
                         {"CalcOrigem", "Origem", 150},
                         {"DOCUMENTO", "Documento", 110},
                         {"ENTRADASAIDA", "E/S", 30},
                         {"QUANTIDADE", "Quantidade", 90}});
  AoEscolher(*GrdMovimentos, [this] { AbreLancamento(); });
  BtnProduto = Botao(*this, "BtnProduto", "Produto");
  BtnProduto->OnClick = [this](TComponent*) { AbreProduto(); };
  BtnLote = Botao(*this, "BtnLote", "Lote");
  BtnLote->OnClick = [this](TComponent*) { AbreLote(); };
  BtnLcto = Botao(*this, "BtnLcto", "Lcto");
  BtnLcto->OnClick = [this](TComponent*) { AbreLancamento(); };
  BtnSair = Botao(*this, "BtnSair", "&Sair");
  BtnSair->SetCancel(true);
  BtnSair->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };

  // One height for the four grids keeps the two in a row level. The widths match as well: 440 +
  // 430 and 400 + 470 both make 870, within the client width of 900.
  for (TKvDbGrid* G : {GrdProdutos, GrdLotes, GrdEstoques, GrdMovimentos}) G->SetHeight(230);
  TDisposicao Disposicao(*this, 0);
  Disposicao.Campo("", *GrdProdutos, 440);
  Disposicao.Campo("", *GrdLotes, 430);
  Disposicao.Linha().Campo("", *GrdEstoques, 400);
  Disposicao.Campo("", *GrdMovimentos, 470);
  Disposicao.Linha().Campo("", *BtnProduto, 90);
  Disposicao.Campo("", *BtnLote, 90);
  Disposicao.Campo("", *BtnLcto, 90);
  Disposicao.Campo("", *BtnSair, 90);
  SetClientHeight(Disposicao.Altura());
  SetActiveControl(GrdProdutos);
}

void TConMovtoLoteProduto::Carrega() {
  const TKvAmbiente& A = KvAmbiente();
  const TFiltrosMovtoLote& F = Filtros;
  // Neither the stock nor the two periods are sent here, so a product can be listed although none
  // of its lots falls in the validity period; its lot list is then empty.
  AtribuiParametros(cdsProdutos, {{"iFK_Empresas", TValor::Inteiro32(A.PkEmpresa())},
                                  {"iFK_GrupoEmpresas", TValor::Inteiro32(A.PkGrupoEmpresas)},
                                  {"sInativo", TValor::Texto("S")},
                                  {"iFK_TipoProduto", TValor::Inteiro32(F.TipoProduto)},
                                  {"iFK_Marcas", TValor::Inteiro32(F.Marca)},
                                  {"iFK_GrupoProdutos", TValor::Inteiro32(F.GrupoProduto)},
                                  {"iFk_Entidades", TValor::Inteiro32(F.Fornecedor)},
                                  {"iFK_GradeProduto", TValor::Inteiro32(F.Produto)},
                                  {"iFK_LoteProduto", TValor::Inteiro32(F.Lote)}});
  cdsProdutos.Reabre();
  // Needed when no product was found: the event does not come, and this call passes key 0 down so
  // that the lower lists are emptied.
  CarregaLotes();
}

void TConMovtoLoteProduto::CarregaLotes() {
  // The lot filter is sent again here, after narrowing the products, because a product found
  // through one lot may have others. The validity period takes effect only at this level.
  AtribuiParametros(cdsLoteProduto, {{"iFK_Empresas", TValor::Inteiro32(KvAmbiente().PkEmpresa())},
                                     {"iFK_GradeProduto", TValor::Inteiro32(ChaveDaLinha(cdsProdutos, "PK"))},
                                     {"iFK_LoteProduto", TValor::Inteiro32(Filtros.Lote)},
                                     {"dValidadeInicial", TValor::Data(Filtros.ValidadeInicial)},
                                     {"dValidadeFinal", TValor::Data(Filtros.ValidadeFinal)}});
  cdsLoteProduto.Reabre();
  // With rows, the open has already loaded the stocks through AfterScroll; calling again in that
  // case would run the lower queries twice.
  if (cdsLoteProduto.IsEmpty()) CarregaEstoques();
}

void TConMovtoLoteProduto::CarregaEstoques() {
  const TKvAmbiente& A = KvAmbiente();
  // The stock goes as 0 even when one was chosen, so the other stocks holding the lot stay in the
  // list. The filter only decides which row is current at the start.
  AtribuiParametros(cdsEstoque, {{"iFK_Empresas", TValor::Inteiro32(A.PkEmpresa())},
                                 {"iFK_GrupoEmpresas", TValor::Inteiro32(A.PkGrupoEmpresas)},
                                 {"iFK_Estoque", TValor::Inteiro32(0)},
                                 {"iFK_LoteProduto", TValor::Inteiro32(ChaveDaLinha(cdsLoteProduto, "PK"))}});
  cdsEstoque.Reabre();
  // Without stocks there is no row to look for, and the movements are reloaded with key 0 instead
  // of keeping those of the previous lot.
  if (cdsEstoque.IsEmpty()) return CarregaMovimentos();
  // The chosen stock is the current row, its movements shown first.
  if (Filtros.Estoque != 0) cdsEstoque.Locate("PK", {TValor::Inteiro32(Filtros.Estoque)}, 0);
}

void TConMovtoLoteProduto::CarregaMovimentos() {
  // A movement list needs both keys, lot and stock. This is also the only level where the movement
  // period applies, so the balances shown above are not limited by it.
  AtribuiParametros(cdsMovtoLoteProduto,
                    {{"iFK_LoteProduto", TValor::Inteiro32(ChaveDaLinha(cdsLoteProduto, "PK"))},
                     {"iFK_Estoque", TValor::Inteiro32(ChaveDaLinha(cdsEstoque, "PK"))},
                     {"dMovtoInicial", TValor::Data(Filtros.MovtoInicial)},
                     {"dMovtoFinal", TValor::Data(Filtros.MovtoFinal)}});
  cdsMovtoLoteProduto.Reabre();
}

void TConMovtoLoteProduto::AbreProduto() {
  // The rows are variants, whose PK feeds the lots; the product form needs the key of the product
  // itself, held in FK_PRODUTOS. Without a row the key is 0 and nothing opens.
  if (const int Produto = ChaveDaLinha(cdsProdutos, "FK_PRODUTOS")) AbreRotinaNomeada("AbreCadProdutos", this, {Produto, 1});
}

void TConMovtoLoteProduto::AbreLote() {
  if (const int Lote = ChaveDaLinha(cdsLoteProduto, "PK")) AbreRotinaNomeada("AbreCadLoteProduto", this, {Lote, 0});
}

void TConMovtoLoteProduto::AbreLancamento() {
  // The form to open is that of the stock posting behind the movement, so the key is the link to
  // it and not one of the movement row itself.
  if (const int Lancamento = ChaveDaLinha(cdsMovtoLoteProduto, "FK_LANCAMENTOESTOQUE"))
    AbreRotinaNomeada("AbreCadLancamentoEstoque", this, Lancamento);
}

void AbreSelConMovtoLoteProduto(TComponent* Dono) {
  std::unique_ptr<TSelConMovtoLoteProduto> Form(new TSelConMovtoLoteProduto(Dono));
  // The rights are applied before the dialog is shown, so the user does not see the controls in
  // their state before them.
  Form->Seguranca->AplicaDireitos();
  ExibeModal(*Form);
}

void AbreConMovtoLoteProduto(TComponent* Dono, const TFiltrosMovtoLote& Filtros) {
  std::unique_ptr<TConMovtoLoteProduto> Form(new TConMovtoLoteProduto(Dono));
  // Copied in before the load, because each loader reads the form's own Filtros, also later when
  // the user moves through the rows.
  Form->Filtros = Filtros;
  ExecutaAguardandoMetodo(Form.get(), "Processando Consulta!", [&Form] { Form->Carrega(); });
  ExibeModal(*Form);
}

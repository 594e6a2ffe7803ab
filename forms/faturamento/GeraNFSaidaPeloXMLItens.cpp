// The XML dialog's tab "Itens da Nota": the items toolbar limited to
// changing an item, the struck-through grid, the product, unit, nature and
// NCM lookups, a product registered from the item, the stock quantity by
// the unit's conversion, the batches and serial numbers, and the checks
// "Grava" runs over the items.
#include <cstdlib>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibCustomDbEditDate.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomGroupBoxDetalhe.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibKovraProp.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ConsultaTela.h"
#include "fiscal/core/Conversao.h"
#include "fiscal/nfe/NFe.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/Rotinas.h"
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
#include "forms/faturamento/GeraNFSaidaPeloXML.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"
#include "regras/faturamento/LotesSeriesItem.h"
#include "regras/faturamento/NotaPeloXML.h"

namespace RNX = RegrasNotaPeloXML;

namespace {

// A read-only editor also leaves the tab order, so the keyboard moves over the values taken from
// the document and stops where something can be typed. The editor is owned by Dono under the given
// name, which is how other methods reach it with FindComponent; its place on the page is the
// caller's to give.
TKvDbEditNum* EditNumItemXML(TComponent& Dono, const char* Nome, TDataSource& Fonte, const char* Campo,
                             const char* Picture, bool SomenteLeitura) {
  auto* E = Cria<TKvDbEditNum>(Dono, Nome);
  E->AtribuiPicture(Picture);
  E->AtribuiDataSource(&Fonte);
  E->AtribuiDataField(Campo);
  if (SomenteLeitura) {
    E->AtribuiReadOnly(true);
    E->SetTabStop(false);
  }
  return E;
}

}  // namespace

// Grade is the key of a grid item, and the record returned describes the product behind it. Key 0
// answers without a query, and a key with no row gives the same empty record: product 0, unit 0,
// controls off. Callers can therefore test the fields directly, without asking first whether the
// product exists. Answers are kept per key in ProdutosLidos, so a product changed from the dialog
// shows its new flags here after EsqueceLeituras.
TGeraNFSaidaPeloXML::TProdutoItem TGeraNFSaidaPeloXML::ProdutoDoItem(int Grade) {
  if (Grade == 0) return {};
  return ProdutosLidos.Le(Grade, [Grade]() -> TProdutoItem {
    auto Q = ConsultaTela("Faturamento.ProdutoDoItemXml");
    Q->Params.ParamByName("PK").Value = TValor::Inteiro32(Grade);
    Q->Abre();
    if (Q->IsEmpty()) return {};
    return {.Produto = Q->FieldByName("FK_PRODUTOS").AsInteger(),
            .UnidadeEstoque = Q->FieldByName("FK_UNIDADEESTOQUE").AsInteger(),
            .Marca = Q->FieldByName("FK_MARCAS").AsInteger(),
            .ControlaEstoque = Q->FieldByName("CONTROLAESTOQUE").AsString() == "S",
            .ControlaLote = Q->FieldByName("CONTROLALOTEPRODUTO").AsString() == "S",
            .ControlaNumeroSerie = Q->FieldByName("CONTROLANUMEROSERIE").AsString() == "S",
            .CodigoUnidadeEstoque = Q->FieldByName("CODIGOUNIDADE").AsString()};
  });
}

// Controls are created in the order in which they appear, as the layout D places each one after
// the last. The toolbar must exist before the product lookup is handed to it as key field. The
// handlers name controls created further down, such as TSItensDI, which works because they run on
// events and look at the members then.
void TGeraNFSaidaPeloXML::CriaItens(TWinControl& Pagina) {
  TDataSource& F = dsItensNotaFiscalSaida;
  // The item's own group: its checks run when the item is saved, not by "Grava".
  auto* Grupo = CriaEm<TKvGroupBoxDetalhe>(*this, Pagina, "GbItensNota");
  Grupo->SetBordaInvisivel(true);
  Grupo->Font()->SetBold(false);
  TDisposicao D(*Grupo, 110);
  DbGItens = new TKvDbGrid(this);
  DbGItens->SetName("DbGItens");
  DbGItens->SetHeight(110);
  DbGItens->SetDataSource(&F);
  for (const auto& [Campo, Titulo] : {std::pair{"CODITEM", "Item"},
                                      {"CODIGOPRODUTO", "Código Produto"},
                                      {"DESCRICAOPRODUTO", "Descrição Produto"},
                                      {"QUANTIDADEITEM", "Quantidade"},
                                      {"VALORUNITARIO", "Valor Unitário"},
                                      {"VALORTOTAL", "Valor Total"}})
    DbGItens->AdicionaColuna(Campo)->Title = Titulo;
  // The strike goes by ItemIncompleto, so it disappears from an item once its product, unit and
  // nature are filled in.
  DbGItens->OnRiscaLinha = [this](TComponent*, bool& Risca) { Risca = ItemIncompleto(); };
  D.Campo("", *DbGItens, 860);

  BarraItens = Cria<TKvToolBarDetalhe>(*this, "TBarDItensNotaFiscal");
  BarraItens->SetAlign(alNone);
  CriaEm<TBtnGravaDetalhe>(*this, *BarraItens, "BtnGravaItensNota");
  CriaEm<TBtnCancelaDetalhe>(*this, *BarraItens, "BtnCancelaItensNota");
  CriaEm<TBtnAlteraDetalhe>(*this, *BarraItens, "BtnAlteraItensNota");
  CriaEm<TBtnPrimeiroDetalhe>(*this, *BarraItens, "BtnPrimeiroItensNota");
  CriaEm<TBtnAnteriorDetalhe>(*this, *BarraItens, "BtnAnteriorItensNota");
  CriaEm<TBtnPosteriorDetalhe>(*this, *BarraItens, "BtnPosteriorItensNota");
  CriaEm<TBtnUltimoDetalhe>(*this, *BarraItens, "BtnUltimoItensNota");
  BarraItens->ArrumaBotoes();
  BarraItens->SetHeight(24);
  // The three buttons start disabled. AfterScroll below decides about "Produto";
  // HabilitaLotesNumerosSerie decides about batches and serial numbers, by the product and the
  // nature of the current item.
  for (auto [Destino, Nome, Caption] : {std::tuple{&BtnInclueProduto, "BtnInclueProduto", "Produto"},
                                        {&BtnLotes, "BtnLotes", "Lote de Produtos"},
                                        {&BtnNumeroSerie, "BtnNumeroSerie", "Números de Série do Produto"}}) {
    *Destino = BarraItens->AcrescentaBotao(*this, Nome, 160);
    (*Destino)->SetCaption(Caption);
    (*Destino)->SetEnabled(false);
  }
  BarraItens->SetDataSet(&cdsItensNotaFiscalSaida);
  BarraItens->SetGrid(DbGItens);
  // EstoqueAoEditar is the quantity that SaiQuantidadeEstoque later compares with, so it has to be
  // taken before the user types. The two calls then set what this particular item allows, and the
  // controls of a hidden "DI" tab are disabled, so an operation without that tab offers no
  // addition fields.
  BarraItens->OnAfterModoEdicao = [this](TComponent*) {
    EstoqueAoEditar = cdsItensNotaFiscalSaida.FieldByName("QUANTIDADEESTOQUE").AsBCD();
    HabilitaQuantidadeEstoque();
    HabilitaLotesNumerosSerie();
    if (!TSItensDI->TabVisible()) DesabilitaControlesFilhos(TSItensDI);
  };
  BtnInclueProduto->OnClick = [this](TComponent*) { BtnInclueProdutoClick(); };
  BtnLotes->OnClick = [this](TComponent*) { BtnLotesClick(); };
  BtnNumeroSerie->OnClick = [this](TComponent*) { BtnNumeroSerieClick(); };
  D.Linha().Campo("", *BarraItens, 860);

  DbLCBCodProduto = CriaLookup(this, "DbLCBCodProduto", "GradeProdutosAtivosVenda", F, "FK_GRADEPRODUTOS");
  DbLCBCodProduto->ListFieldAcesso = "GRADEPRODUTO.CODIGOBARRA;";
  // A grid item already on another item is refused.
  BarraItens->SetCamposValidacao("FK_GRADEPRODUTOS");
  BarraItens->SetAceitaRepetidos(false);
  BarraItens->SetCampoChave(DbLCBCodProduto);
  // The registration of the item's product, answering a grid item.
  DbLCBCodProduto->AtribuiBotaoAdicional(true);
  // The registration opens on the product of the item's grid key, or on product 0 when the item
  // has none yet. What was memorized is dropped whatever it answers, because the units and control
  // flags of a product may have been changed in it.
  DbLCBCodProduto->OnClickBtnAdicional = [this](TComponent*, int& Chave) {
    Chave = AbreRotinaNomeada(
        "AbreCadProdutos", this,
        {ProdutoDoItem(cdsItensNotaFiscalSaida.FieldByName("FK_GRADEPRODUTOS").AsInteger()).Produto, 1});
    EsqueceLeituras();
  };
  // The company parameters are set right before the lookup's select, so the list follows the
  // company in force at that moment and not the one at the dialog's creation.
  DbLCBCodProduto->OnBeforeAtivaSelect = [this](TComponent*) {
    KvAmbiente().AtribuiParamEmpresa(DbLCBCodProduto->Params, "FK_EMPRESAS", "FK_GRUPOEMPRESAS");
  };
  // The lookup calls three steps of its own: showing a product fills the texts, validating it may
  // refuse an imported product without brand, and leaving it with another text recalculates the
  // nature and what the item allows.
  DbLCBCodProduto->OnAfterDisplayEdits = [this](TComponent*) { MostraProdutoItem(); };
  DbLCBCodProduto->SetOnValida([this](TComponent*, bool& Valido) { Valido = ProdutoAceito(); });
  AoEntrarESair(*DbLCBCodProduto, ProdutoAoEntrar, [this] { SaiProdutoItem(); });
  D.Linha().Campo("Produto", *DbLCBCodProduto, 200);
  ECUnidadeEstoque = Cria<TEdit>(*this, "ECUnidadeEstoque");
  ECUnidadeEstoque->SetReadOnly(true);
  ECUnidadeEstoque->SetTabStop(false);
  D.Campo("Un. Estoque", *ECUnidadeEstoque, 50);
  auto* Descricao = Cria<TKvDbEditChar>(*this, "DBECDescricaoProduto");
  Descricao->AtribuiDataSource(&F);
  Descricao->AtribuiDataField("DESCRICAOPRODUTO");
  D.Linha().Campo("Descrição", *Descricao, 400);

  D.Linha().Campo("Quantidade",
                  *EditNumItemXML(*this, "DbENQuantidadeItem", F, "QUANTIDADEITEM", "999.999.999,999", true), 100);
  DbLCBUnidade = CriaLookup(this, "DbLCBUnidade", "UnidadeMedida", F, "FK_UNIDADEMEDIDA");
  DbLCBUnidade->OnBeforeAtivaSelect = [this](TComponent*) {
    KvAmbiente().AtribuiParamEmpresa(DbLCBUnidade->Params, "FK_EMPRESAS", "FK_GRUPOEMPRESAS");
  };
  DbLCBUnidade->OnAfterDisplayEdits = [this](TComponent*) { HabilitaQuantidadeEstoque(); };
  // The order counts: the record is updated from the lookup first, since the conversion reads
  // FK_UNIDADEMEDIDA from the item. The conversion then fills the stock quantity, and the last
  // call enables the editor or sets the quantity to zero when the new unit needs neither typing
  // nor conversion.
  AoEntrarESair(*DbLCBUnidade, UnidadeAoEntrar, [this] {
    DbLCBUnidade->AtualizaRegistro();
    ConverteQuantidadeEstoque();
    HabilitaQuantidadeEstoque();
  });
  D.Campo("Unidade", *DbLCBUnidade, 80);
  DBENQuantidadeEstoque =
      EditNumItemXML(*this, "DBENQuantidadeEstoque", F, "QUANTIDADEESTOQUE", "999.999.999,999", false);
  // It stays closed until HabilitaQuantidadeEstoque finds an item whose stock quantity has to be
  // typed.
  DBENQuantidadeEstoque->SetEnabled(false);
  DBENQuantidadeEstoque->OnExit = [this](TComponent*) { SaiQuantidadeEstoque(); };
  D.Campo("Qtde Estoque", *DBENQuantidadeEstoque, 100);
  D.Linha().Campo("Valor Unitário",
          *EditNumItemXML(*this, "DbENValorUnitario", F, "VALORUNITARIO", "999.999.999,99", true), 100);
  D.Campo("Valor Total", *EditNumItemXML(*this, "DBENValorTotal", F, "VALORTOTAL", "999.999.999,99", true), 100);

  D.Campo("Unid. Tributável",
                  *CriaLookup(this, "DbLCBUnidadeTributavel", "UnidadeMedida", F, "FK_UNIDADETRIBUTAVEL"), 80);
  // The lookup was created inside the call above, so it is found again by its name. Its handler
  // may keep a reference to it, as the handler lives in the lookup itself.
  auto& Tributavel = *dynamic_cast<TKvDbLookupComboBox*>(FindComponent("DbLCBUnidadeTributavel"));
  Tributavel.OnBeforeAtivaSelect = [&Tributavel](TComponent*) {
    KvAmbiente().AtribuiParamEmpresa(Tributavel.Params, "FK_EMPRESAS", "FK_GRUPOEMPRESAS");
  };
  DBLCBNatureza = CriaLookup(this, "DBLCBNatureza", "NaturezasFiscaisNota", F, "FK_NATUREZAFISCAL");
  DBLCBNatureza->Params.ParamByName("sPreFixo").Value = TValor::Texto("");
  DBLCBNatureza->OnBeforeAtivaSelect = [this](TComponent*) { ParametrosNatureza(); };
  DBLCBNatureza->OnAfterDisplayEdits = [this](TComponent*) { HabilitaLotesNumerosSerie(); };
  D.Linha().Campo("Natureza Fiscal", *DBLCBNatureza, 90);
  auto* NCM = CriaLookup(this, "DbLCBClassFiscal", "ClassificacoesFiscaisCodigo", F, "CLASSIFICACAOIPI");
  NCM->RelacionamentoObrigatorio = false;
  D.Campo("NCM", *NCM, 110);
  // An item is saved with its product, unit, nature and NCM.
  for (TKvDbLookupComboBox* L : {DbLCBCodProduto, DbLCBUnidade, DBLCBNatureza, NCM}) L->Kovra()->SetObrigatorio(true);
  // A company under Simples Nacional classifies ICMS with three-digit codes, such as 102, kept in
  // a field of their own; the others use two-digit codes, such as 40. Lookup, field and picture
  // have to change together, or a code would be cut or stored in the wrong column.
  const bool Simples = CampoConfiguracaoLoja("SimplesNacional").AsString() == "S";
  auto* Icms = CriaLookup(this, "DbLCBSituacaoTributariaIcms", Simples ? "SituacaoTributariaSimples" : "SituacaoTributariaIcms",
                          F, Simples ? "FK_SITUACAOTRIBUTARIASIMPLES" : "FK_SITUACAOTRIBUTARIAICMS");
  Icms->AtribuiPicture(Simples ? "999" : "99");
  D.Campo("Situação ICMS", *Icms, 70);
  // PIS and COFINS share one lookup table but write to separate fields, and both are required;
  // origin and IPI may stay blank. The origin opens a new row, on which the other three follow.
  for (const auto& [Nome, Lookup, Campo, Caption, Picture, Obrigatorio] :
       {std::tuple{"DBLCBOrigemMercadoria", "OrigemMercadoria", "FK_ORIGEMMERCADORIA", "Origem", "9", false},
        {"DbLCBSituacaoTributariaIpi", "SituacaoTributariaIpi", "FK_SITUACAOTRIBUTARIAIPI", "Situação IPI", "99", false},
        {"DbLCBSituacaoTributariaPis", "SituacaoTributariaPisCofins", "FK_SITUACAOTRIBUTARIAPIS", "Situação PIS", "99",
         true},
        {"DbLCBSituacaoTributariaCofins", "SituacaoTributariaPisCofins", "FK_SITUACAOTRIBUTARIACOFINS",
         "Situação COFINS", "99", true}}) {
    auto* L = CriaLookup(this, Nome, Lookup, F, Campo);
    L->AtribuiPicture(Picture);
    L->Kovra()->SetObrigatorio(Obrigatorio);
    if (std::string(Nome) == "DBLCBOrigemMercadoria") D.Linha();
    D.Campo(Caption, *L, 70);
  }
  // The height is known only after the last row is placed, so the group gets its bounds here. The
  // DI pages come next with fixed coordinates inside it.
  Grupo->SetBounds(0, 0, 880, D.Altura());
  CriaAdicaoItem(*Grupo);
  // While an item is being edited the button keeps its state, so a scroll event cannot change it
  // in the middle of the work. Otherwise it is offered for an item without product. NotaAberta is
  // tested first so that no field is read from a closed or empty invoice.
  cdsItensNotaFiscalSaida.AfterScroll = [this](TClientDataSet&) {
    if (!(BarraItens->Modo() != 0))
      BtnInclueProduto->SetEnabled(NotaAberta() && cdsItensNotaFiscalSaida.FieldByName("FK_GRADEPRODUTOS").AsInteger() == 0);
  };
}

// The pages sit beside the item's rows, outside the layout's flow: 640 plus a width of 228 ends at
// 868, within the group's 880. Tab and page control both start hidden, and the tab's visibility is
// also what the toolbar's handler asks before it disables the two editors. They are bound to
// dsItensDI, not to the item's own source.
void TGeraNFSaidaPeloXML::CriaAdicaoItem(TWinControl& Grupo) {
  PCItemDI = CriaEm<TPageControl>(*this, Grupo, "PCItemDI");
  // Right of the product, quantity and value rows.
  PCItemDI->SetBounds(640, 164, 228, 110);
  TSItensDI = Cria<TTabSheet>(*this, "TSItensDI");
  TSItensDI->SetPageControl(PCItemDI);
  TSItensDI->SetCaption("DI");
  TSItensDI->SetTabVisible(false);
  PCItemDI->SetVisible(false);
  TDisposicao D(*TSItensDI, 100);
  D.Campo("Nº Adição", *EditNumItemXML(*this, "DBENNumeroAdicao", dsItensDI, "NUMEROADICAO", "999", false), 60);
  D.Linha().Campo("Item da Adição",
                  *EditNumItemXML(*this, "DBENNumeroItemAdicao", dsItensDI, "NUMEROITEMADICAO", "999", false), 60);
}

// The list of natures is narrowed by a prefix that depends on three answers: whether the recipient
// is in Brazil (country key 1), whether the address is in the company's state, and whether the
// operation is an entry. It runs before each select, so a recipient created or changed meanwhile
// is taken into account. Without a recipient loaded, the first two stay true and the natures are
// those of a domestic operation within the state.
void TGeraNFSaidaPeloXML::ParametrosNatureza() {
  KvAmbiente().AtribuiParamEmpresa(DBLCBNatureza->Params, "FK_EMPRESAS", "FK_GRUPOEMPRESAS");
  const bool Entrada = ColunaOperacao("TIPO") == "E";
  bool NoBrasil = true, MesmoEstado = true;
  if (cdsEntidades.Active() && !cdsEntidades.IsEmpty()) {
    NoBrasil = cdsEntidades.FieldByName("FK_PAISES").AsInteger() == 1;
    // A recipient without address counts as being in another state. One in country 1 whose address
    // has a state key different from PkEstadoEmpresa gives NoBrasil true and MesmoEstado false.
    MesmoEstado = cdsEnderecosEntidades.Active() && !cdsEnderecosEntidades.IsEmpty() &&
                  cdsEnderecosEntidades.FieldByName("FK_ESTADOS").AsInteger() == KvAmbiente().PkEstadoEmpresa;
  }
  DBLCBNatureza->Params.ParamByName("sPreFixo").Value =
      TValor::Texto(RNX::PrefixoNatureza(NoBrasil, MesmoEstado, Entrada));
}

// Runs whenever the lookup shows its value, also while the user only moves through the items, so
// the item is written to only in edit mode. The product code follows the lookup, while the
// description is taken from the product only when blank: the text that came with the document is
// kept. The stock unit is shown in both cases and becomes blank without a chosen product.
void TGeraNFSaidaPeloXML::MostraProdutoItem() {
  TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  const TKvClientDataSet& P = DbLCBCodProduto->Dados();
  const bool Achou = P.Active() && !P.IsEmpty() && ChaveEscolhida(*DbLCBCodProduto) != 0;
  if (I.EmEdicao() && Achou) {
    I.FieldByName("CODIGOPRODUTO").SetAsString(P.FieldByName("CODIGOPRODUTO").AsString());
    if (Utf8::Apara(I.FieldByName("DESCRICAOPRODUTO").AsString()).empty())
      I.FieldByName("DESCRICAOPRODUTO").SetAsString(P.FieldByName("DESCRICAO").AsString());
  }
  ECUnidadeEstoque->SetText(ProdutoDoItem(ChaveEscolhida(*DbLCBCodProduto)).CodigoUnidadeEstoque);
  HabilitaLotesNumerosSerie();
}

// The brand is demanded in one case only: an entry invoice whose entity is loaded and has a
// country key other than 1. Each condition that does not hold accepts the product at once, so the
// product itself is read last. Answering false makes the lookup refuse the choice, after the
// message.
bool TGeraNFSaidaPeloXML::ProdutoAceito() {
  const int Grade = ChaveEscolhida(*DbLCBCodProduto);
  if (Grade == 0 || cdsNotaFiscalSaida.FieldByName("ENTRADASAIDA").AsString() != "E") return true;
  if (!cdsEntidades.Active() || cdsEntidades.IsEmpty() || cdsEntidades.FieldByName("FK_PAISES").AsInteger() == 1)
    return true;
  if (ProdutoDoItem(Grade).Marca != 0) return true;
  Mensagem("Marca não definida para produto importado.", 1);
  return false;
}

// AoEntrar is held by reference in both handlers, so it must live as long as the lookup; the
// callers pass members of the dialog. Each lookup needs a string of its own, or entering one would
// overwrite the text remembered for the other.
void TGeraNFSaidaPeloXML::AoEntrarESair(TKvDbLookupComboBox& L, std::string& AoEntrar, std::function<void()> Mudou) {
  TEdit* Edit = L.Edit();
  // Anterior is copied before the assignment replaces the handler, so the lookup's own behaviour
  // still runs. Calling Edit->OnEnter from inside instead would call this same function again.
  Edit->OnEnter = [Edit, &AoEntrar, Anterior = Edit->OnEnter](TComponent* Sender) {
    if (Anterior) Anterior(Sender);
    AoEntrar = Edit->Text();
  };
  Edit->OnExit = [this, Edit, &AoEntrar, Mudou = std::move(Mudou), Anterior = Edit->OnExit](TComponent* Sender) {
    if (Anterior) Anterior(Sender);
    // The comparison comes after the lookup's own exit handler and so sees the text as that
    // handler left it. Passing through the field without a change does not recalculate anything.
    if (!cdsItensNotaFiscalSaida.EmEdicao() || Edit->Text() == AoEntrar) return;
    // The new text is remembered before Mudou runs, so a second exit with the same text, even one
    // caused by Mudou itself, ends at the test above.
    AoEntrar = Edit->Text();
    Mudou();
  };
}

// A cleared text or a text without a chosen key leaves the item as it is. Otherwise the product's
// code and control flags are copied into the item, and the nature, the stock quantity and the
// buttons are worked out again for the new product.
void TGeraNFSaidaPeloXML::SaiProdutoItem() {
  TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  if (Utf8::Apara(DbLCBCodProduto->Edit()->Text()).empty()) return;
  const int Grade = ChaveEscolhida(*DbLCBCodProduto);
  if (Grade == 0) return;
  const TProdutoItem P = ProdutoDoItem(Grade);
  I.FieldByName("CODIGOPRODUTO").SetAsString(DbLCBCodProduto->Dados().FieldByName("CODIGOPRODUTO").AsString());
  I.FieldByName("CONTROLALOTEPRODUTO").SetAsString(P.ControlaLote ? "S" : "N");
  I.FieldByName("CONTROLANUMEROSERIE").SetAsString(P.ControlaNumeroSerie ? "S" : "N");
  // The record has to hold the new product before the next call, which reads FK_GRADEPRODUTOS from
  // the item. The nature in turn comes before the last two calls, because the batch and serial
  // number buttons depend on the stock movement of the nature.
  DbLCBCodProduto->AtualizaRegistro();
  NaturezaPelaCompra();
  DBLCBNatureza->AtualizaExibicao();
  HabilitaQuantidadeEstoque();
  HabilitaLotesNumerosSerie();
}

// Asks the server for the nature that fits the company, operation, entity and product of the item.
// The answer replaces the nature the item had, also when there is none: without a row the key
// becomes 0, the item counts as incomplete and the user has to choose one.
void TGeraNFSaidaPeloXML::NaturezaPelaCompra() {
  TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  cdsInformacoesProdutoCompra.Close();
  cdsInformacoesProdutoCompra.FetchParams();
  TParams& P = cdsInformacoesProdutoCompra.Params;
  P.ParamByName("IFK_Empresa").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  P.ParamByName("IFK_OpNotaFiscal").Value =
      TValor::Inteiro32(cdsNotaFiscalSaida.FieldByName("FK_OPNOTAFISCAL").AsInteger());
  P.ParamByName("IFK_Entidade").Value = TValor::Inteiro32(cdsNotaFiscalSaida.FieldByName("FK_ENTIDADES").AsInteger());
  P.ParamByName("IFK_GradeProduto").Value = TValor::Inteiro32(I.FieldByName("FK_GRADEPRODUTOS").AsInteger());
  cdsInformacoesProdutoCompra.Abre();
  I.FieldByName("FK_NATUREZAFISCAL")
      .SetAsInteger(cdsInformacoesProdutoCompra.IsEmpty()
                        ? 0
                        : cdsInformacoesProdutoCompra.FieldByName("IFK_NATUREZAFISCAL").AsInteger());
}

// Product and unit come from the keys stored in the item, not from what a lookup shows, so a
// choice must be in the record before this is asked.
bool TGeraNFSaidaPeloXML::UnidadeItemConverte() {
  TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  const int Grade = I.FieldByName("FK_GRADEPRODUTOS").AsInteger();
  return UnidadeConverte(I.FieldByName("FK_UNIDADEMEDIDA").AsInteger(), ProdutoDoItem(Grade).UnidadeEstoque, Grade);
}

// Decides where the stock quantity comes from. With a conversion between the units it is
// calculated and the editor stays closed. Without one, and with two different known units on a
// stock-controlled product, the user types it. In the remaining cases, such as item and stock in
// the same unit, no separate quantity is needed. Outside an edit nothing happens, since the item
// may be written to here.
void TGeraNFSaidaPeloXML::HabilitaQuantidadeEstoque() {
  TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  if (!(BarraItens->Modo() != 0) || !I.EmEdicao()) return;
  const TProdutoItem P = ProdutoAtualOuEscolhido();
  const int Unidade = I.FieldByName("FK_UNIDADEMEDIDA").AsInteger();
  const bool Converte = UnidadeItemConverte();
  const bool Digita = P.ControlaEstoque && Unidade != 0 && P.UnidadeEstoque != 0 && Unidade != P.UnidadeEstoque &&
                      !Converte;
  DBENQuantidadeEstoque->SetEnabled(Digita);
  // Zero stands for "no quantity of its own": QuantidadeParaEstoque then falls back to the item's
  // quantity. It also removes a value left from a unit chosen earlier.
  if (!Digita && !Converte) I.FieldByName("QUANTIDADEESTOQUE").SetAsFloat(0);
}

// The lookup's choice comes first because the buttons are refreshed while it is shown, possibly
// before the record has received it.
TGeraNFSaidaPeloXML::TProdutoItem TGeraNFSaidaPeloXML::ProdutoAtualOuEscolhido() {
  const int Escolhido = ChaveEscolhida(*DbLCBCodProduto);
  return ProdutoDoItem(Escolhido != 0 ? Escolhido
                                      : cdsItensNotaFiscalSaida.FieldByName("FK_GRADEPRODUTOS").AsInteger());
}

// Equal units are settled before asking for a conversion. The server converts the item's quantity;
// the unit price is sent as 0 because only the quantity is read back. If an item of 10 is answered
// with 120, QUANTIDADEESTOQUE becomes 120. Without an answer the field keeps its value.
void TGeraNFSaidaPeloXML::ConverteQuantidadeEstoque() {
  TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  const int Unidade = I.FieldByName("FK_UNIDADEMEDIDA").AsInteger();
  const int Grade = I.FieldByName("FK_GRADEPRODUTOS").AsInteger();
  if (Unidade == ProdutoDoItem(Grade).UnidadeEstoque || !UnidadeItemConverte()) return;
  cdsConverteUnidadeMedida.Close();
  cdsConverteUnidadeMedida.FetchParams();
  TParams& P = cdsConverteUnidadeMedida.Params;
  P.ParamByName("iPkUnidadeOrigem").Value = TValor::Inteiro32(Unidade);
  P.ParamByName("iPkGradeProduto").Value = TValor::Inteiro32(Grade);
  P.ParamByName("nQuantidade").Value = TValor::Decimal(I.FieldByName("QUANTIDADEITEM").AsBCD());
  P.ParamByName("nValorUnitario").Value = TValor::Real(0);
  cdsConverteUnidadeMedida.Abre();
  if (!cdsConverteUnidadeMedida.IsEmpty())
    I.FieldByName("QUANTIDADEESTOQUE")
        .SetAsBCD(cdsConverteUnidadeMedida.FieldByName("NQUANTIDADECONVERTIDA").AsBCD());
}

// With a stock quantity of 120 and an item quantity of 10 the result is 120; with a stock quantity
// of 0 it is 10. The batch and serial number dialogs and their check all use this value, so they
// agree on the quantity to be reached.
TDecimal TGeraNFSaidaPeloXML::QuantidadeParaEstoque() {
  const TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  const TDecimal Estoque = I.FieldByName("QUANTIDADEESTOQUE").AsBCD();
  return !Estoque.EhZero() ? Estoque : I.FieldByName("QUANTIDADEITEM").AsBCD();
}

// All three must hold: the product has the control asked for, it controls stock, and the nature
// moves stock. The nature is looked up last, so products without control do not cost that reading.
// It is taken from the current item, even if Produto was found another way, so the caller must be
// positioned on the right item.
bool TGeraNFSaidaPeloXML::Controla(const TProdutoItem& Produto, bool Lotes) {
  return (Lotes ? Produto.ControlaLote : Produto.ControlaNumeroSerie) && Produto.ControlaEstoque &&
         EstoqueNatureza(cdsItensNotaFiscalSaida.FieldByName("FK_NATUREZAFISCAL").AsInteger()).Estoque != 0;
}

bool TGeraNFSaidaPeloXML::ItemControlaLote() { return Controla(ProdutoAtualOuEscolhido(), true); }

bool TGeraNFSaidaPeloXML::ItemControlaNumeroSerie() { return Controla(ProdutoAtualOuEscolhido(), false); }

void TGeraNFSaidaPeloXML::HabilitaLotesNumerosSerie() {
  // Without an open invoice there is no item to read, and the buttons stay as they are.
  if (!NotaAberta()) return;
  BtnLotes->SetEnabled(ItemControlaLote());
  BtnNumeroSerie->SetEnabled(ItemControlaNumeroSerie());
}

// The dialog is reached through a registered function, and without one the click does nothing. It
// gets the nested batch dataset itself, the item's key and the field that links the rows to it.
// The quantity is the one for stock, and the second argument is true when the toolbar is not in
// edit mode.
void TGeraNFSaidaPeloXML::BtnLotesClick() {
  TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  const auto& Abre = DialogosItensNota().Lotes;
  if (!Abre) return;
  const TEstoqueNatureza Natureza = EstoqueNatureza(I.FieldByName("FK_NATUREZAFISCAL").AsInteger());
  Abre(this, !(BarraItens->Modo() != 0), cdsMovtoLoteProduto, QuantidadeParaEstoque().ParaReal(), Natureza.PrimeiroLancamento,
       I.FieldByName("PK").AsInteger(), "FK_ItensNotaFiscalSaida", Natureza.Estoque,
       I.FieldByName("FK_GRADEPRODUTOS").AsInteger());
}

// Works like the batch dialog but needs nothing of the nature, as serial numbers are passed
// without entry type or stock movement.
void TGeraNFSaidaPeloXML::BtnNumeroSerieClick() {
  TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  const auto& Abre = DialogosItensNota().Series;
  if (!Abre) return;
  Abre(this, !(BarraItens->Modo() != 0), cdsMovtoNumeroSerie, QuantidadeParaEstoque().ParaReal(), I.FieldByName("PK").AsInteger(),
       "FK_ItensNotaFiscalSaida", I.FieldByName("FK_GRADEPRODUTOS").AsInteger());
}

// Reacts only to a quantity different from the one remembered when editing began or at the last
// change. The new value is stored before the dialogs open, so leaving the field again does not
// delete the batches a second time.
void TGeraNFSaidaPeloXML::SaiQuantidadeEstoque() {
  TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  if (!I.EmEdicao() || I.FieldByName("QUANTIDADEESTOQUE").AsBCD() == EstoqueAoEditar) return;
  EstoqueAoEditar = I.FieldByName("QUANTIDADEESTOQUE").AsBCD();
  if (ItemControlaLote()) {
    // The batches were shared out for the old quantity: 4 and 6 fit 10, but not 12. They are
    // therefore deleted and asked for again. Serial number rows are kept, and their dialog is just
    // opened with the new quantity.
    cdsMovtoLoteProduto.ApagaTodos();
    BtnLotesClick();
  }
  if (ItemControlaNumeroSerie()) BtnNumeroSerieClick();
}

// Offered for an item whose product was not found. The item's values give the unit cost and the
// ICMS situation for the registration; the grid key it answers then brings product, unit, control
// flags and nature into the item.
void TGeraNFSaidaPeloXML::BtnInclueProdutoClick() {
  TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  if (!NotaAberta() || I.FieldByName("FK_GRADEPRODUTOS").AsInteger() != 0) return;
  const auto Valor = [&I](const char* Campo) { return I.FieldByName(Campo).AsBCD(); };
  const TDecimal Custo = RNX::CustoUnitarioProdutoXML(
      {.ValorTotal = Valor("VALORTOTAL"),
       .ValorIpi = Valor("VALORIPI"),
       .ValorIcmsSubstTrib = Valor("VALORICMSSUBSTTRIB"),
       .Frete = Valor("FRETEPROPORCIONAL"),
       .Seguro = Valor("SEGUROPROPORCIONAL"),
       .DespAcessoria = Valor("DESPACESSORIAPROPORCIONAL"),
       .Desconto = Valor("DESCONTOPROPORCIONAL"),
       .ValorIcms = Valor("VALORICMS"),
       .ValorPis = Valor("VALORPIS"),
       .ValorCofins = Valor("VALORCOFINS"),
       .ValorII = Valor("VALORII"),
       .DespesasAduaneiras = Valor("DESPESASADUANEIRAS"),
       .ValorIOF = Valor("VALORIOFIMPORTACAO"),
       .ValorAFRMM = Valor("VALORAFRMM"),
       .Quantidade = Valor("QUANTIDADEITEM")},
      ColunaOperacao("TIPO") == "E", ColunaOperacao("OPERACAOIMPORTACAO") == "S");
  // CRT 1 in an NF-e means an issuer under Simples Nacional. Without a note at hand the issuer
  // counts as not being one.
  const bool EmitenteSimples = NotaXML && ConverteCrtEmTexto(NotaXML->emit.CRT) == "1";
  const bool EmpresaSimples = CampoConfiguracaoLoja("SimplesNacional").AsString() == "S";
  // The first key is the one of the company's own regime and the second is the ordinary ICMS one.
  // For a company outside Simples Nacional both come from the same column.
  const int Situacao = RNX::ChaveSituacaoIcmsProdutoXML(
      EmitenteSimples,
      I.FieldByName(EmpresaSimples ? "FK_SITUACAOTRIBUTARIASIMPLES" : "FK_SITUACAOTRIBUTARIAICMS").AsInteger(),
      I.FieldByName("FK_SITUACAOTRIBUTARIAICMS").AsInteger());
  if (!(BarraItens->Modo() != 0)) BarraItens->BotaoAltera()->Click();
  const bool EditavaAntes = I.EmEdicao();
  const int Entidade = cdsEntidades.Active() && !cdsEntidades.IsEmpty() ? cdsEntidades.FieldByName("PK").AsInteger() : 0;
  // The values are passed by position, so their order here must match what the named routine
  // expects. The cost goes as text, which keeps its decimals exact, and the entity is 0 when none
  // is loaded. An answer of 0 means there is no product to put into the item.
  const int Grade = AbreRotinaNomeada(
      "CadastraProdutoDoItemXML", this,
      {I.FieldByName("CalcCodigoProdutoXML").AsString(), I.FieldByName("DESCRICAOPRODUTO").AsString(),
       I.FieldByName("CalcCodigoBarra").AsString(), I.FieldByName("FK_UNIDADEMEDIDA").AsInteger(),
       I.FieldByName("CLASSIFICACAOIPI").AsString(), I.FieldByName("CEST").AsString(),
       I.FieldByName("FK_ORIGEMMERCADORIA").AsInteger(), Situacao, Custo.ParaTexto(), Entidade});
  // This must come before ProdutoDoItem below, which would otherwise be able to answer from what
  // was read before the registration.
  EsqueceLeituras();
  if (Grade == 0) return;
  // The item may no longer be in edit mode after the registration, and the assignments that follow
  // need it.
  if (!I.EmEdicao()) BarraItens->BotaoAltera()->Click();
  // Lookup and record are both given the key, because some methods ask the lookup for the product
  // and others read it from the item.
  DbLCBCodProduto->AtribuiValorChave(TValor::Inteiro32(Grade));
  I.FieldByName("FK_GRADEPRODUTOS").SetAsInteger(Grade);
  const TProdutoItem P = ProdutoDoItem(Grade);
  // The item takes the product's stock unit, so both units are equal and no conversion is needed.
  // A product without stock unit leaves the unit of the item as it was.
  if (P.UnidadeEstoque != 0) {
    DbLCBUnidade->AtribuiValorChave(TValor::Inteiro32(P.UnidadeEstoque));
    I.FieldByName("FK_UNIDADEMEDIDA").SetAsInteger(P.UnidadeEstoque);
  }
  I.FieldByName("CONTROLALOTEPRODUTO").SetAsString(P.ControlaLote ? "S" : "N");
  I.FieldByName("CONTROLANUMEROSERIE").SetAsString(P.ControlaNumeroSerie ? "S" : "N");
  // The nature depends on the product, among other things, so it is assigned after the product's
  // key is in the item. The lookup is then refreshed to show it.
  AtribuiNaturezaFiscalItem();
  DBLCBNatureza->AtualizaExibicao();
  // With unit and nature known the item is saved at once, without another click.
  if (I.FieldByName("FK_UNIDADEMEDIDA").AsInteger() != 0 && I.FieldByName("FK_NATUREZAFISCAL").AsInteger() != 0)
    BarraItens->BotaoGrava()->Click();
  else if (!EditavaAntes)
    BarraItens->BotaoCancela()->Click();
}

// The rows of batches and serial numbers are nested under the item, so moving through the items
// also changes which rows are counted. Batches of 4 and 6 satisfy a stock quantity of 10, and two
// serial numbers fail one of 3. An item without control passes, as does an invoice without items;
// for a controlled item, a closed nested dataset counts as a total of zero.
bool TGeraNFSaidaPeloXML::ConfereLotesSeries(bool Lotes) {
  TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  TKvClientDataSet& Linhas = Lotes ? cdsMovtoLoteProduto : cdsMovtoNumeroSerie;
  const int Decimais = DecimaisQtdeSaidaLoja();
  bool Conferem = true;
  for (I.First(); Conferem && !I.Eof();) {
    // Each item by its own product: the lookup, its controls paused, still shows the item it showed.
    if (Controla(ProdutoDoItem(I.FieldByName("FK_GRADEPRODUTOS").AsInteger()), Lotes)) {
      TDecimal Total;
      if (Lotes && Linhas.Active())
        for (Linhas.First(); !Linhas.Eof(); Linhas.Next()) Total += Linhas.FieldByName("QUANTIDADE").AsBCD();
      // Each serial number stands for one unit, so the number of rows is the total, and it is
      // compared without decimals. Batch quantities are compared with the decimals the store uses
      // for outgoing quantities.
      if (!Lotes) Total = TDecimal(Linhas.Active() ? Linhas.RecordCount() : 0, 0);
      Conferem = RegrasLotesItem::QuantidadesIguais(Lotes ? Decimais : 0, Total, QuantidadeParaEstoque());
    }
    // Moving on only after a match is what leaves the failing item current, ready to be shown to
    // the user.
    if (Conferem) I.Next();
  }
  return Conferem;
}

// Texto opens a new row unless NaLinha is true, while Data stays on the current one, which is why
// a row is opened by hand before the clearance date. Names matter here: the required fields and
// the two Configura methods find these controls with FindComponent.
void TGeraNFSaidaPeloXML::CriaDeclaracao(TWinControl& Pagina) {
  TDataSource& F = dsDeclaracaoImportacao;
  TDisposicao D(Pagina, 140);
  const auto Texto = [&](const char* Nome, const char* Campo, const char* Caption, int Largura, bool NaLinha) {
    auto* E = Cria<TKvDbEditChar>(*this, Nome);
    E->AtribuiDataSource(&F);
    E->AtribuiDataField(Campo);
    if (!NaLinha) D.Linha();
    D.Campo(Caption, *E, Largura);
  };
  const auto Data = [&](const char* Nome, const char* Campo, const char* Caption) {
    auto* E = Cria<TKvDbEditDate>(*this, Nome);
    E->AtribuiDataSource(&F);
    E->AtribuiDataField(Campo);
    D.Campo(Caption, *E, 90);
  };
  Texto("DBECNumeroDI", "NUMERO", "Número da DI", 130, true);
  Data("DBEDDataDI", "DATA", "Data da DI");
  Texto("DBECLocalDesembaraco", "LOCALDESEMBARACO", "Local Desembaraço", 300, false);
  D.Campo("UF", *CriaLookup(this, "DBLCBUFDesembaraco", "SiglasEstados", F, "UFDESEMBARACO"), 70);
  D.Linha();
  Data("DBEDDataDesembaraco", "DATADESEMBARACO", "Data Desembaraço");
  DBLCBViaTransporte = CriaLookup(this, "DBLCBViaTransporte", "ViaTransporte", F, "FK_VIATRANSPORTE");
  // The AFRMM editor is created only after this handler is set; ConfiguraAFRMM looks it up by name
  // and does nothing while it is not there. The form of import below handles its two later
  // controls in the same way.
  DBLCBViaTransporte->OnAfterDisplayEdits = [this](TComponent*) { ConfiguraAFRMM(); };
  D.Campo("Via de Transporte", *DBLCBViaTransporte, 70);
  auto* Afrmm = Cria<TKvDbEditNum>(*this, "DBENValorAFRMM");
  Afrmm->AtribuiPicture("999.999.999,99");
  Afrmm->AtribuiDataSource(&F);
  Afrmm->AtribuiDataField("VALORAFRMM");
  D.Campo("Valor AFRMM", *Afrmm, 100);
  DBLCBFormaImportacao = CriaLookup(this, "DBLCBFormaImportacao", "FormaImportacao", F, "FK_FORMAIMPORTACAO");
  DBLCBFormaImportacao->OnAfterDisplayEdits = [this](TComponent*) { ConfiguraTerceiroDI(); };
  D.Linha().Campo("Forma de Importação", *DBLCBFormaImportacao, 70);
  Texto("DBECCnpjTerceiro", "CNPJTERCEIRO", "CNPJ Adquirente", 140, true);
  D.Campo("UF", *CriaLookup(this, "DBLCBUFTerceiro", "SiglasEstados", F, "UFTERCEIRO"), 70);
  // The declaration's number, dates, place and state of clearance.
  for (const char* Nome :
       {"DBECNumeroDI", "DBEDDataDI", "DBECLocalDesembaraco", "DBLCBUFDesembaraco", "DBEDDataDesembaraco"})
    KovraDe(*dynamic_cast<TControl*>(FindComponent(Nome)))->SetObrigatorio(true);
}

namespace {

// The code a lookup of the declaration shows (the key is the code).
int CodigoMostradoDeclaracao(TKvDbLookupComboBox& L) { return std::atoi(Utf8::Apara(L.Edit()->Text()).c_str()); }

}  // namespace

// Does nothing outside an import operation. The code is read from the text shown: "1" closes both
// fields and empties them, "2" opens them, and a blank text counts as 0 and so opens them too.
void TGeraNFSaidaPeloXML::ConfiguraTerceiroDI() {
  if (ColunaOperacao("OPERACAOIMPORTACAO") != "S") return;
  const bool Terceiro = CodigoMostradoDeclaracao(*DBLCBFormaImportacao) != 1;
  for (const char* Nome : {"DBECCnpjTerceiro", "DBLCBUFTerceiro"})
    if (auto* C = dynamic_cast<TControl*>(FindComponent(Nome))) C->SetEnabled(Terceiro);
  TKvClientDataSet& D = cdsDeclaracaoImportacao;
  if (Terceiro || !D.Active() || D.IsEmpty()) return;
  // A declaration with nothing to empty is left alone, so merely showing it does not put it into
  // edit mode.
  if (D.FieldByName("CNPJTERCEIRO").IsNull() && D.FieldByName("UFTERCEIRO").IsNull()) return;
  // An edit already under way is left open for the user to save or cancel; one started here is
  // posted here.
  const bool Editava = D.EmEdicao();
  if (!Editava) D.Edit();
  D.FieldByName("CNPJTERCEIRO").Clear();
  D.FieldByName("UFTERCEIRO").Clear();
  if (!Editava) D.Post();
}

// AFRMM is a charge on sea freight, so its value makes sense for route 1 only. A route shown as
// blank counts as 0 and also closes and empties the field. Unlike ConfiguraTerceiroDI, this acts
// only on a declaration already being edited and never starts an edit itself, so browsing leaves a
// stored value untouched.
void TGeraNFSaidaPeloXML::ConfiguraAFRMM() {
  TKvClientDataSet& D = cdsDeclaracaoImportacao;
  auto* Afrmm = dynamic_cast<TControl*>(FindComponent("DBENValorAFRMM"));
  if (!Afrmm || !D.Active() || !D.EmEdicao()) return;
  const bool Maritima = CodigoMostradoDeclaracao(*DBLCBViaTransporte) == 1;
  Afrmm->SetEnabled(Maritima);
  if (!Maritima && !D.FieldByName("VALORAFRMM").IsNull()) D.FieldByName("VALORAFRMM").Clear();
}

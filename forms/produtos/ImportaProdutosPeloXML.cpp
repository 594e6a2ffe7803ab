/*
 * Loads an NF-e file into an in-memory list, one line per item of the note, and creates or updates
 * products from those lines one by one. AbreArquivo reads the file, PreencheItensNota builds the
 * lines, and BuscaProdutosPossiveis collects the registered products that may match each one.
 * Lines and candidates are tied by CodigoItem, and a line whose Pk is not 0 is linked to a
 * product. The product is written only when the line is saved, by GravaLinha and then
 * GravaProdutoDoItem. The lines' data set is open from AbreArquivo to VoltaArquivo, and its being
 * active tells the form whether a note is loaded.
 */
#include "forms/produtos/ImportaProdutosPeloXML.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "Lib/consultas/ConsultasTelas.h"
#include "Lib/core/ConsultaTela.h"
#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesData.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ConsultaTela.h"
#include "fiscal/core/Conversao.h"
#include "fiscal/core/Formatacao.h"
#include "fiscal/nfe/NFe.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/VEZuNFe.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/Rotinas.h"
#include "forms/produtos/AlteraValor.h"
#include "platform/base/DataHora.h"
#include "platform/base/Numero.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/data/Valor.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Cores.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"
#include "regras/produtos/ImportaProdutos.h"

KV_DEFINE_CLASSE(TImportaProdutosPeloXML, TForm, )

namespace {

template <class T>
T* Cria(TComponent* Dono, const std::string& Nome) {
  auto* C = new T(Dono);
  C->SetName(Nome);
  return C;
}

TButton* Botao(TComponent* Dono, const std::string& Nome, const std::string& Caption) {
  auto* B = Cria<TButton>(Dono, Nome);
  B->SetCaption(Caption);
  return B;
}

TField& F(TClientDataSet& D, const char* Campo) { return D.FieldByName(Campo); }

// The work list's fields; the candidates add their mark.
TFieldDefs CamposLinha() {
  using T = TFieldType;
  // Lines and candidates share these definitions, which is what lets CopiaProdutoPossivel copy by
  // field name. A name added to CamposCandidato must exist here too, and in the candidates' query.
  TFieldDefs Defs{{.Name = "Pk", .DataType = T::ftInteger},
                  {.Name = "CodigoItem", .DataType = T::ftInteger},
                  {.Name = "CodigoProduto", .DataType = T::ftString, .Size = 60},
                  {.Name = "Referencia", .DataType = T::ftString, .Size = 20},
                  {.Name = "DescricaoAlternativa", .DataType = T::ftString, .Size = 60},
                  {.Name = "DataCadastro", .DataType = T::ftDate},
                  {.Name = "CodigoBarra", .DataType = T::ftLargeint},
                  {.Name = "NCM", .DataType = T::ftString, .Size = 10},
                  {.Name = "UnidadeMedida", .DataType = T::ftString, .Size = 3},
                  {.Name = "CEST", .DataType = T::ftString, .Size = 9}};
  for (const char* Nome : {"FK_UnidadeEstoque", "FK_ClassificacaoFiscalIpi", "FK_Marcas", "FK_GrupoProdutos",
                           "FK_SituacaoTributariaIpi", "FK_SituacaoTributariaPis", "FK_SituacaoTributariaCofins",
                           "FK_SituacaoTributariaIcms", "FK_OrigemMercadoria", "FK_TipoCodigoBarras",
                           "FK_EnquadramentoIpi"})
    Defs.push_back({.Name = Nome, .DataType = T::ftInteger});
  // Rates are BCD with two decimals; the costs and prices below are doubles, the type the
  // calculations take and return.
  for (const char* Nome : {"MargemSubsTributaria", "AliquotaIpi", "AliquotaIcms", "ReducaoIcms", "AliquotaPis",
                           "AliquotaCofins"})
    Defs.push_back({.Name = Nome, .DataType = T::ftBCD, .Size = 2, .Precision = 18});
  for (const char* Nome : {"PrecoCusto", "DescontoProporcional", "DespAcessoriaProporcional", "FreteProporcional",
                           "SeguroProporcional", "ValorIcmsSubstTrib", "ValorIpi", "ValorUnitario", "OutrosCustos",
                           "NovoPrecoCusto", "PrecoVenda", "MargemLucro"})
    Defs.push_back({.Name = Nome, .DataType = T::ftFloat});
  return Defs;
}

// The candidate's fields copied into the line.
const char* const CamposCandidato[] = {
    "CodigoProduto", "FK_OrigemMercadoria", "FK_SituacaoTributariaIcms", "Referencia", "CodigoBarra",
    "DescricaoAlternativa", "PrecoCusto", "MargemSubsTributaria", "FK_ClassificacaoFiscalIpi", "AliquotaIpi",
    "AliquotaIcms", "ReducaoIcms", "FK_UnidadeEstoque", "MargemLucro", "FK_Marcas", "FK_SituacaoTributariaIpi",
    "FK_SituacaoTributariaPis", "FK_SituacaoTributariaCofins", "AliquotaPis", "AliquotaCofins",
    "FK_TipoCodigoBarras", "CEST", "FK_EnquadramentoIpi", "UnidadeMedida", "NCM", "FK_GrupoProdutos", "PrecoVenda"};

double Real(const Currency& Valor) { return static_cast<double>(Valor.ParaReal()); }

// TColor keeps red in the lowest byte: 0x0080FF is red 255, green 128 and blue 0.
constexpr TColor CorLaranja = 0x0080FF, CorLaranjaClara = 0x80C0FF;

// Null and 0 both mean that no row is referred to. CompletaDoItem uses this to fill only the gaps,
// and the saving uses it to skip the group.
bool SemChave(const TField& Campo) { return Campo.IsNull() || Campo.AsInteger() == 0; }

void AtribuiEmpresaXML(TParams& Params) {
  const TKvAmbiente& A = KvAmbiente();
  Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(A.PkEmpresa());
  Params.ParamByName("FK_GRUPOEMPRESAS").Value = TValor::Inteiro32(A.PkGrupoEmpresas);
}

// The access key in eleven groups of four digits.
std::string ChaveEmGrupos(const std::string& Chave) {
  std::string Texto;
  // No dot goes before the first group. A key of 44 digits gives eleven groups and ten dots; an
  // empty key gives an empty text.
  for (size_t I = 0; I < Chave.size(); I += 4) Texto += (I ? "." : "") + Chave.substr(I, 4);
  return Texto;
}

// A named lookup keyed by the code, over a text field of the line; a code
// without a row is kept as typed.
TKvDbLookupComboBox* LookupPorCodigo(TComponent* Dono, const std::string& Nome, const std::string& Lookup,
                                     TDataSource& Fonte, const std::string& Campo) {
  auto* Combo = new TKvDbLookupComboBox(Dono);
  Combo->SetName(Nome);
  ConfiguraLookup(*Combo, ProcuraLookup(Lookup));
  Combo->RelacionamentoObrigatorio = false;
  Combo->AtribuiDataSource(&Fonte);
  Combo->AtribuiDataField(Campo);
  return Combo;
}

// The company's units by code over the line's unit code: a code the
// company lacks is kept as typed (saving creates it); the unit registration
// of the extra button answers a key, whose code the line takes.
TKvDbLookupComboBox* LookupUnidade(TComponent* Dono, TDataSource& Fonte) {
  auto* Combo = new TKvDbLookupComboBox(Dono);
  Combo->SetName("DBLCUnidadeMedida");
  const DefinicaoLookup& Unidades = ProcuraLookup("UnidadeMedida");
  ConfiguraLookup(*Combo, Unidades);
  // The line stores the unit as text, so the combo is keyed by the code and not by the unit's Pk.
  Combo->AtribuiKeyField(Unidades.CampoCodigo);
  Combo->RelacionamentoObrigatorio = false;
  Combo->AtribuiDataSource(&Fonte);
  Combo->AtribuiDataField("UnidadeMedida");
  // Chave goes back as 0 because this combo works with codes. The key chosen in the registration
  // is turned into its code by a query and then placed in the combo as text.
  Combo->OnClickBtnAdicional = [Combo, Rotina = Unidades.Rotina](TComponent*, int& Chave) {
    Chave = 0;
    const int Escolhida = AbreRotinaNomeada(Rotina, Combo->Owner(), ChaveEscolhida(*Combo));
    // Nothing was chosen, so the unit on the line stays.
    if (Escolhida == 0) return;
    const TValor Codigo = ValorCampoPorPk("UNIDADEMEDIDA", "CODIGOUNIDADE", Escolhida);
    if (!Codigo.EhNulo()) Combo->AtribuiTextoELocaliza(Codigo.ComoTexto());
  };
  return Combo;
}

}  // namespace

TImportaProdutosPeloXML::TImportaProdutosPeloXML(TComponent* AOwner)
    : TForm(AOwner), FNFe(std::make_unique<TVEZuNFe>()) {
  SetName("ImportaProdutosPeloXML");
  SetCaption("Importa Produtos pelo XML");
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  // Tells where the note's item code goes on a new line: "C" to CodigoProduto, "R" to Referencia,
  // anything else to neither. It also takes part in choosing the candidates' query.
  FDestinoCodigo = CampoConfiguracaoLoja("DestinoCodProdImportaXML").AsString();
  // The order matters: the controls bind to dsProdutosNFe, and the data panel is placed below the
  // height of the file panel.
  CriaDataSets();
  CriaPainelArquivo();
  CriaPainelDados();
  // Parameters are fetched only where there are none yet, and before the opening below, which
  // needs them.
  for (TKvClientDataSet* D : {&cdsProximoCodigoProduto, &cdsPaiProdutoCodigo, &cdsConfigCodigoBarra})
    if (D->Params.Count() == 0) D->FetchParams();
  cdsConfigCodigoBarra.Reabre();
  // The mask sets the picture, the requirement and the hint of the code field here, and later
  // rules ValidaCodigo and the automatic code. The field has to exist by now.
  FMascara = LeMascaraCodigoProduto();
  DBECodigoProduto->AtribuiPicture(FMascara.Mascara);
  DBECodigoProduto->Kovra()->SetObrigatorio(FMascara.TamanhoVariavel);
  DBECodigoProduto->SetHint(DicaCodigoProduto(FMascara));
  SetClientWidth(900);
  SetClientHeight(PnlArquivo->Height() + PnlDados->Height());
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState) {
    if (Key != Teclas::VK_ESCAPE) return;
    Key = 0;
    // Escape leaves one level at a time: first the line in edit, then the open note after a
    // question, and last the form itself.
    if (KvToolBarDetalhe->EditandoItem()) {
      KvToolBarDetalhe->ConfirmaAlteracoesPendentes(true);
    } else if (cdsProdutosNFe.Active()) {
      if (Mensagem("Deseja cancelar operação ?", 3, bmNao) == 6) VoltaArquivo();
    } else {
      Close();
    }
  };
  OnCloseQuery = [this](TComponent*, bool& PodeFechar) {
    // Closing asks only while a note is open; any answer other than 6 keeps the form open.
    PodeFechar = !cdsProdutosNFe.Active() || Mensagem("Deseja cancelar operação ?", 3, bmNao) == 6;
  };
  // Needs the toolbar made in CriaPainelDados, since Estado also puts it in browse mode.
  Estado(false);
  FinalizaCarga();
}

TImportaProdutosPeloXML::~TImportaProdutosPeloXML() {
  // Members are destroyed before the TForm base. Unlinking here keeps the grid from reaching a
  // data source or data set that is already gone.
  DBGProdutosNFe->SetDataSource(nullptr);
  dsProdutosNFe.SetDataSet(nullptr);
}

void TImportaProdutosPeloXML::CriaDataSets() {
  TDMClient* Cliente = DMClient();
  ShCImportaProdutosPeloXML.ChildName = "DMImportaProdutosPeloXML";
  // Without a client module the parent connection is left unset, here and for ShCProdutos below.
  if (Cliente) ShCImportaProdutosPeloXML.ParentConnection = &Cliente->SCGeralLoja;
  const auto Liga = [this](TKvClientDataSet& D, const char* Provedor) {
    D.RemoteServer = &ShCImportaProdutosPeloXML;
    D.ProviderName = Provedor;
  };
  Liga(cdsProdutos, "dspCadProdutos");
  Liga(cdsClassificacaoFiscalIPI, "dspCadClassificacaoFiscalIPI");
  Liga(cdsUnidadeFisica, "dspCadUnidadeFisica");
  ShCProdutos.ChildName = "DMCadProdutos";
  if (Cliente) ShCProdutos.ParentConnection = &Cliente->SCGeralLoja;
  // The function passed reads the code of the current line when it is called, so it follows the
  // list as it scrolls.
  LigaServicosCodigoProduto(ShCProdutos, cdsProximoCodigoProduto, cdsPaiProdutoCodigo, cdsConfigCodigoBarra,
                            [this] { return cdsProdutosNFe.FieldByName("CodigoProduto").AsString(); });
  cdsProdutosNFe.FieldDefs = CamposLinha();
  cdsProdutosPossiveis.FieldDefs = CamposLinha();
  cdsProdutosPossiveis.FieldDefs.push_back({.Name = "CalcMarcado", .DataType = TFieldType::ftString, .Size = 1});
  cdsProdutosPossiveis.OnFilterRecord = [this](TClientDataSet& D, bool& Aceita) {
    // Only the candidates of the current line pass. With the list closed or empty none does.
    Aceita = cdsProdutosNFe.Active() && !cdsProdutosNFe.IsEmpty() &&
             D.FieldByName("CodigoItem").AsInteger() == cdsProdutosNFe.FieldByName("CodigoItem").AsInteger();
  };
  dsProdutosNFe.SetDataSet(&cdsProdutosNFe);
  cdsProdutosNFe.AfterScroll = [this](TClientDataSet&) {
    // The filter depends on the current line, and a scroll there does not make the candidates
    // evaluate it again; switching it off and on does. During the load the filter is off, so each
    // appended line skips this.
    if (cdsProdutosPossiveis.Active() && cdsProdutosPossiveis.Filtered()) {
      cdsProdutosPossiveis.SetFiltered(false);
      cdsProdutosPossiveis.SetFiltered(true);
    }
    AtualizaBotoes();
  };
}

void TImportaProdutosPeloXML::CriaPainelArquivo() {
  PnlArquivo = Cria<TPanel>(this, "PnlArquivo");
  PnlArquivo->SetParent(this);
  TDisposicao D(*PnlArquivo, 110);
  ECArquivoXML = Cria<TKvEditChar>(this, "ECArquivoXML");
  ECArquivoXML->Kovra()->SetObrigatorio(true);
  D.Campo("Arquivo XML", *ECArquivoXML, 560);
  BtnArquivo = Botao(this, "BtnArquivo", "...");
  BtnArquivo->OnClick = [this](TComponent*) {
    TOpenDialog Dialogo(this);
    Dialogo.Filter = "Arquivo XML - NF-e|*.XML|Todos os Arquivos|*.*";
    // A cancelled dialog leaves the typed path as it was.
    if (Dialogo.Execute()) ECArquivoXML->SetText(Dialogo.FileName);
  };
  D.Campo("", *BtnArquivo, 30);
  BtnConfirma = Botao(this, "BtnConfirma", "&Confirma");
  BtnConfirma->OnClick = [this](TComponent*) { AbreArquivo(); };
  D.Campo("", *BtnConfirma, 90);
  BtnSairArquivo = Botao(this, "BtnSairArquivo", "Sair");
  BtnSairArquivo->OnClick = [this](TComponent*) { Close(); };
  D.Campo("", *BtnSairArquivo, 70);
  PnlArquivo->SetBounds(0, 0, 900, D.Altura());
}

void TImportaProdutosPeloXML::CriaPainelDados() {
  PnlDados = Cria<TPanel>(this, "PnlDados");
  PnlDados->SetParent(this);
  TDisposicao D(*PnlDados, 110);
  // Takes the member pointer by reference and fills it. These edits are bound to no data set:
  // AbreArquivo writes them and VoltaArquivo clears them.
  const auto Cabecalho = [this, &D](TKvEditChar*& E, const char* Nome, const char* Caption, int Largura) {
    E = Cria<TKvEditChar>(this, Nome);
    E->SetReadOnly(true);
    D.Campo(Caption, *E, Largura);
  };
  Cabecalho(ECEmitente, "ECEmitente", "Emitente", 380);
  Cabecalho(ECCnpjEmitente, "ECCnpjEmitente", "CNPJ", 150);
  D.Linha();
  Cabecalho(ECNumero, "ECNumero", "Número", 90);
  Cabecalho(ECSerie, "ECSerie", "Série", 40);
  Cabecalho(ECEmissao, "ECEmissao", "Emissão", 90);
  Cabecalho(ECValorTotal, "ECValorTotal", "Valor Total", 110);
  D.Linha();
  Cabecalho(ECChaveAcesso, "ECChaveAcesso", "Chave de Acesso", 420);
  D.Linha();

  const int Casas = DecimaisValoresLoja();
  DBGProdutosNFe = Cria<TKvDbGrid>(this, "DBGProdutosNFe");
  DBGProdutosNFe->SetDataSource(&dsProdutosNFe);
  DBGProdutosNFe->SetHeight(220);
  for (const auto& [Campo, Titulo] : std::vector<std::pair<const char*, const char*>>{
           {"CodigoItem", "Item"}, {"CodigoProduto", "Código Produto"}, {"DescricaoAlternativa", "Descrição Produto"},
           {"PrecoCusto", "Custo Atual"}, {"NovoPrecoCusto", "Novo Custo"}, {"PrecoVenda", "Preço Venda"}})
    DBGProdutosNFe->AdicionaColuna(Campo)->Title = Titulo;
  // Strikes the lines that still have no product code, blanks counting as none.
  DBGProdutosNFe->OnRiscaLinha = [this](TComponent*, bool& Risca) {
    Risca = Utf8::Apara(cdsProdutosNFe.FieldByName("CodigoProduto").AsString()).empty();
  };
  // Unlinked lines blue; on a linked line whose costs differ at two
  // decimals both costs orange; a price of 0 red.
  DBGProdutosNFe->OnFormataCelula = [this](const TColumn& Coluna, bool Selecionada, TFormatoCelula& Formato) {
    TClientDataSet& L = cdsProdutosNFe;
    if (L.IsEmpty()) return;
    // The tests run from general to particular and a later one overwrites the colour: an unlinked
    // line with a price of 0 is blue, except for its price cell, which is red.
    if (F(L, "Pk").AsInteger() == 0) Formato.CorFonte = Selecionada ? clAqua : clBlue;
    const bool Custo = Coluna.FieldName == "PrecoCusto" || Coluna.FieldName == "NovoPrecoCusto";
    // Rounding first hides differences below the cent: 10.001 against 10.004 stays uncoloured,
    // 10.00 against 10.01 is marked.
    if (Custo && F(L, "Pk").AsInteger() != 0 &&
        Arredonda(2, F(L, "PrecoCusto").AsFloat()) != Arredonda(2, F(L, "NovoPrecoCusto").AsFloat()))
      Formato.CorFonte = Selecionada ? CorLaranjaClara : CorLaranja;
    if (Coluna.FieldName == "PrecoVenda" && F(L, "PrecoVenda").AsFloat() == 0) Formato.CorFonte = clRed;
  };
  D.Campo("", *DBGProdutosNFe, 880);
  D.Linha();

  // The line's toolbar and fields; its browse mode locks the fields.
  PnlLinha = Cria<TPanel>(this, "PnlLinha");
  PnlLinha->SetParent(PnlDados);
  // Has to come after the grid and PnlLinha, which the toolbar takes as its grid and its parent,
  // and before the layout below, which places the toolbar.
  CriaBarraLinha();
  TDisposicao L(*PnlLinha, 110);
  L.Campo("", *KvToolBarDetalhe);
  L.Linha();

  const auto Texto = [this, &L](TKvDbEditChar*& E, const char* Nome, const char* Campo, const char* Caption,
                                int Largura) {
    E = Cria<TKvDbEditChar>(this, Nome);
    E->AtribuiDataSource(&dsProdutosNFe);
    E->AtribuiDataField(Campo);
    L.Campo(Caption, *E, Largura);
  };
  const auto Numero = [this, &L](TKvDbEditNum*& E, const char* Nome, const char* Campo, const char* Caption,
                                 const std::string& Picture, bool SoLeitura) {
    E = Cria<TKvDbEditNum>(this, Nome);
    E->AtribuiPicture(Picture);
    E->AtribuiDataSource(&dsProdutosNFe);
    E->AtribuiDataField(Campo);
    if (SoLeitura) E->AtribuiReadOnly(true);
    L.Campo(Caption, *E, 110);
  };
  const std::string Valor = MontaMascaraValor(14, Casas);
  Texto(DBECodigoProduto, "DBECodigoProduto", "CodigoProduto", "Código Produto", 160);
  DBECodigoProduto->SetCharCase(ecUpperCase);
  KvToolBarDetalhe->SetCampoChave(DBECodigoProduto);
  // Outside an edit the field is only shown, so leaving it checks nothing.
  DBECodigoProduto->OnExit = [this](TComponent*) {
    if (Editando()) SaiDoCodigo();
  };
  DBECodigoProduto->OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) { TeclaNoCodigo(Key, Shift); };
  Texto(DBEReferencia, "DBEReferencia", "Referencia", "Referência", 140);
  L.Linha();
  Texto(DBEDescricaoAlternativa, "DBEDescricaoAlternativa", "DescricaoAlternativa", "Descrição", 420);
  DBEDescricaoAlternativa->Kovra()->SetObrigatorio(true);
  L.Linha();
  Numero(DBECodigoBarra, "DBECodigoBarra", "CodigoBarra", "Código Barra", std::string(14, '9'), false);
  DBLCNCM = LookupPorCodigo(this, "DBLCNCM", "NcmPorCodigo", dsProdutosNFe, "NCM");
  L.Campo("NCM", *DBLCNCM, 120);
  DBLCCEST = LookupPorCodigo(this, "DBLCCEST", "CESTCodigo", dsProdutosNFe, "CEST");
  L.Campo("CEST", *DBLCCEST, 110);
  DBLCUnidadeMedida = LookupUnidade(this, dsProdutosNFe);
  DBLCUnidadeMedida->Kovra()->SetObrigatorio(true);
  L.Campo("Unidade", *DBLCUnidadeMedida, 70);
  L.Linha();
  const auto Lookup = [this, &L](TKvDbLookupComboBox*& C, const char* Nome, const char* Catalogo, const char* Campo,
                                 const char* Caption) {
    C = CriaLookup(this, Nome, Catalogo, dsProdutosNFe, Campo);
    L.Campo(Caption, *C, 300);
  };
  Lookup(DBLCGrupoProdutos, "DBLCGrupoProdutos", "GrupoProdutos", "FK_GrupoProdutos", "Grupo");
  Lookup(DBLCMarcas, "DBLCMarcas", "Marcas", "FK_Marcas", "Marca");
  L.Linha();
  Lookup(DBLCTipoCodigoBarras, "DBLCTipoCodigoBarras", "TipoCodigoBarras", "FK_TipoCodigoBarras", "Tipo Cód.Barras");
  Lookup(DBLCOrigemMercadoria, "DBLCOrigemMercadoria", "OrigemMercadoria", "FK_OrigemMercadoria", "Origem");
  L.Linha();
  Lookup(DBLCSituacaoTributariaIcms, "DBLCSituacaoTributariaIcms", "SituacaoTributariaIcms",
         "FK_SituacaoTributariaIcms", "Situação Tributária do ICMS");
  L.Linha();
  // The first value comes from the note and the second from the linked product, so neither can be
  // typed; the other values can.
  Numero(DBEValorUnitario, "DBEValorUnitario", "ValorUnitario", "Valor Unitário", Valor, true);
  Numero(DBEPrecoCusto, "DBEPrecoCusto", "PrecoCusto", "Custo Atual", Valor, true);
  Numero(DBEOutrosCustos, "DBEOutrosCustos", "OutrosCustos", "Outros Custos", Valor, false);
  L.Linha();
  Numero(DBENovoPrecoCusto, "DBENovoPrecoCusto", "NovoPrecoCusto", "Novo Custo", Valor, false);
  Numero(DBEMargemLucro, "DBEMargemLucro", "MargemLucro", "Margem Lucro", MontaMascaraValor(7, 2), false);
  Numero(DBEPrecoVenda, "DBEPrecoVenda", "PrecoVenda", "Preço Venda", Valor, false);
  // Leaving a value changed works the cost and price again.
  const auto AoMudar = [this](TKvDbEditNum* E, const char* Campo, bool Custo) {
    // The value on entry is shared by the two handlers and has to outlive this function, hence the
    // shared pointer. Campo is kept as a bare pointer, which holds because the callers pass
    // literals.
    auto Antes = std::make_shared<double>(0);
    E->OnEnter = [this, Antes, Campo](TComponent*) {
      if (cdsProdutosNFe.Active()) *Antes = F(cdsProdutosNFe, Campo).AsFloat();
    };
    E->OnExit = [this, Antes, Campo, Custo](TComponent*) {
      // Passing through the field without a change keeps a price the user typed by hand.
      if (!Editando() || F(cdsProdutosNFe, Campo).AsFloat() == *Antes) return;
      // Only OutrosCustos is a part of the cost. Working the cost again after NovoPrecoCusto was
      // typed would overwrite what was typed.
      if (Custo) CalculaNovoPrecoCusto();
      CalculaPrecoVenda();
    };
  };
  AoMudar(DBEOutrosCustos, "OutrosCustos", true);
  AoMudar(DBENovoPrecoCusto, "NovoPrecoCusto", false);
  AoMudar(DBEMargemLucro, "MargemLucro", false);
  BtnCalculaPrecoVenda = Botao(this, "BtnCalculaPrecoVenda", "Calcula o Preço de Venda");
  BtnCalculaPrecoVenda->OnClick = [this](TComponent*) {
    if (Editando()) CalculaPrecoVenda();
  };
  L.Campo("", *BtnCalculaPrecoVenda, 170);
  L.Linha();

  // The height is known only after the last row of fields, and the panel must have it before the
  // outer layout places it.
  PnlLinha->SetHeight(L.Altura());
  D.Campo("", *PnlLinha, 880);
  D.Linha();
  BtnSair = Botao(this, "BtnSair", "Sair");
  // Goes back to the file panel without asking and leaves the form open; an edit in progress is
  // cancelled on the way.
  BtnSair->OnClick = [this](TComponent*) { VoltaArquivo(); };
  D.Campo("", *BtnSair, 110);
  PnlDados->SetBounds(0, PnlArquivo->Height(), 900, D.Altura());
}

void TImportaProdutosPeloXML::CriaBarraLinha() {
  KvToolBarDetalhe = CriaEm<TKvToolBarDetalhe>(*this, *PnlLinha, "KvToolBarDetalhe");
  KvToolBarDetalhe->SetAlign(alNone);
  BtnGrava = CriaEm<TBtnGravaDetalhe>(*this, *KvToolBarDetalhe, "BtnGrava");
  BtnCancela = CriaEm<TBtnCancelaDetalhe>(*this, *KvToolBarDetalhe, "BtnCancela");
  BtnInclue = CriaEm<TBtnInclueDetalhe>(*this, *KvToolBarDetalhe, "BtnInclue");
  BtnAltera = CriaEm<TBtnAlteraDetalhe>(*this, *KvToolBarDetalhe, "BtnAltera");
  CriaEm<TBtnPrimeiroDetalhe>(*this, *KvToolBarDetalhe, "BtnPrimeiro");
  CriaEm<TBtnAnteriorDetalhe>(*this, *KvToolBarDetalhe, "BtnAnterior");
  CriaEm<TBtnPosteriorDetalhe>(*this, *KvToolBarDetalhe, "BtnPosterior");
  CriaEm<TBtnUltimoDetalhe>(*this, *KvToolBarDetalhe, "BtnUltimo");
  KvToolBarDetalhe->ArrumaBotoes();
  KvToolBarDetalhe->SetHeight(24);
  BtnSeleciona = KvToolBarDetalhe->AcrescentaBotao(*this, "BtnSeleciona", 100);
  BtnSeleciona->SetCaption("Seleciona");
  BtnSeleciona->OnClick = [this](TComponent*) { Seleciona(); };
  KvToolBarDetalhe->SetDataSet(&cdsProdutosNFe);
  KvToolBarDetalhe->SetAceitaRepetidos(true);
  KvToolBarDetalhe->SetGrid(DBGProdutosNFe);
  KvToolBarDetalhe->OnAfterModoConsulta = [this](TComponent*) { AtualizaBotoes(); };
  KvToolBarDetalhe->OnAfterModoEdicao = [this](TComponent*) { AtualizaBotoes(); };
  // "Inclue" keeps the line: an unlinked one goes into edit to create its product.
  BtnInclue->OnClick = [this](TComponent*) {
    // Stops the toolbar's own insertion on every click, as the list may hold only the note's
    // items. The current line is then edited in its place.
    BtnInclue->InterrompeProcesso();
    if (BtnInclue->Enabled()) EditaLinha();
  };
  BtnAltera->OnClick = [this](TComponent*) {
    // For a linked line the toolbar's normal edit goes on; only a disabled button is stopped.
    if (!BtnAltera->Enabled()) BtnAltera->InterrompeProcesso();
  };
  BtnGrava->OnClick = [this](TComponent*) {
    // The product is saved within the click. On failure the toolbar's processing stops and the
    // line remains in edit, so the user can correct it and try again.
    if (!GravaLinha()) BtnGrava->InterrompeProcesso();
  };
}

void TImportaProdutosPeloXML::Estado(bool Dados) {
  // One of the two panels is enabled at a time, so another file cannot be chosen while a note is
  // open.
  PnlArquivo->SetEnabled(!Dados);
  PnlDados->SetEnabled(Dados);
  KvToolBarDetalhe->ModoConsulta();
}

bool TImportaProdutosPeloXML::Editando() const {
  return cdsProdutosNFe.Active() &&
         (cdsProdutosNFe.State() == TDataSetState::dsEdit || cdsProdutosNFe.State() == TDataSetState::dsInsert);
}

int TImportaProdutosPeloXML::QuantidadePossiveis() {
  // Counts what the filter lets through, so it stands for the current line only while the filter
  // is on.
  return cdsProdutosPossiveis.Active() ? cdsProdutosPossiveis.RecordCount() : 0;
}

void TImportaProdutosPeloXML::AtualizaBotoes() {
  const bool Lista = cdsProdutosNFe.Active() && !cdsProdutosNFe.IsEmpty();
  const int Possiveis = Lista ? QuantidadePossiveis() : 0;
  // With three candidates the caption reads "Seleciona (3)". This part runs during an edit as
  // well, so a product can still be chosen then.
  BtnSeleciona->SetEnabled(Possiveis > 0);
  BtnSeleciona->SetCaption(Possiveis > 0 ? "Seleciona (" + std::to_string(Possiveis) + ")" : "Seleciona");
  // During an edit the state of the other buttons is left to the toolbar.
  if (KvToolBarDetalhe->EditandoItem()) return;
  const bool Ligada = Lista && cdsProdutosNFe.FieldByName("Pk").AsInteger() != 0;
  // The two buttons exclude each other: an unlinked line offers "Inclue", a linked one "Altera",
  // and an empty list neither.
  BtnInclue->SetEnabled(Lista && !Ligada);
  BtnAltera->SetEnabled(Lista && Ligada);
  for (auto Navega : {TKvToolBarDetalhe::bPrimeiro, TKvToolBarDetalhe::bAnterior, TKvToolBarDetalhe::bPosterior,
                      TKvToolBarDetalhe::bUltimo})
    KvToolBarDetalhe->Botao(Navega)->SetEnabled(Lista);
}

bool TImportaProdutosPeloXML::AbreArquivo() {
  if (!ValidaCamposObrigatorios(*PnlArquivo)) return false;
  const std::string Arquivo = ECArquivoXML->Text();
  if (!std::filesystem::exists(Arquivo)) {
    Mensagem("Arquivo XML não localizado.", 1);
    FocusControl(ECArquivoXML);
    return false;
  }
  TNotasFiscais& Notas = FNFe->Notas();
  // Clears the notes of an earlier file, so that index 0, the only one read below and in
  // PreencheItensNota, belongs to this one.
  Notas.Limpa();
  if (!Notas.CarregaArquivoNFe(Arquivo) || Notas.Quantidade() == 0) {
    Mensagem("Arquivo XML não localizado.", 1);
    return false;
  }
  cdsProdutosNFe.Close();
  // Starts an empty list. The display formats come after it because the fields are there only once
  // the data set is created.
  cdsProdutosNFe.CreateDataSet();
  const std::string Valores = FormatoDecimais(DecimaisValoresLoja());
  for (const char* Campo : {"PrecoCusto", "NovoPrecoCusto", "PrecoVenda"})
    F(cdsProdutosNFe, Campo).DisplayFormat = Valores;
  // Off until all the lines are in. A filter that follows the current line would otherwise be
  // evaluated again at each line appended.
  cdsProdutosPossiveis.SetFiltered(false);
  cdsProdutosPossiveis.Close();
  cdsProdutosPossiveis.CreateDataSet();
  const TNFe& Nota = Notas.PegaItemNFe(0).NFe;
  ECEmitente->SetText(Nota.emit.xNome);
  ECCnpjEmitente->SetText(FormataCnpjPreenchido(Nota.emit.CNPJCPF));
  ECNumero->SetText(std::to_string(Nota.ide.nNF));
  ECSerie->SetText(std::to_string(Nota.ide.serie));
  ECEmissao->SetText(DataParaTexto(true, Nota.ide.dEmi));
  ECValorTotal->SetText(Utf8::Apara(StrCurrency(0, true, Nota.total.ICMSTot.vNF.ParaReal())));
  std::string Chave = Nota.infNFe.Id;
  // The Id is "NFe" followed by the 44 digits of the key; only the digits are shown.
  if (Chave.starts_with("NFe")) Chave.erase(0, 3);
  ECChaveAcesso->SetText(ChaveEmGrupos(Chave));
  Estado(true);
  PreencheItensNota();
  // On before First, so that the scroll to the first line also brings up its own candidates.
  cdsProdutosPossiveis.SetFiltered(true);
  cdsProdutosNFe.First();
  AtualizaBotoes();
  return true;
}

void TImportaProdutosPeloXML::VoltaArquivo() {
  // Cancelled through the button, so the toolbar leaves its edit mode while the data set is still
  // open.
  if (KvToolBarDetalhe->EditandoItem()) BtnCancela->Click();
  cdsProdutosNFe.Close();
  cdsProdutosPossiveis.Close();
  FNFe->Notas().Limpa();
  // Closing the data sets does not empty these edits, as they are bound to none.
  for (TKvEditChar* E : {ECEmitente, ECCnpjEmitente, ECNumero, ECSerie, ECEmissao, ECValorTotal, ECChaveAcesso})
    E->SetText("");
  Estado(false);
}

void TImportaProdutosPeloXML::PreencheItensNota() {
  const TNFe& Nota = FNFe->Notas().PegaItemNFe(0).NFe;
  auto Empresa = ConsultaTela("Sistema.RegimeEmpresa");
  Empresa->Params.ParamByName("PKEMPRESA").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  Empresa->Abre();
  const std::string TipoEmpresa = Empresa->FieldByName("TIPOEMPRESA").AsString();
  // Anything other than "N" counts as Simples, an empty value included.
  const bool Simples = Empresa->FieldByName("SIMPLESNACIONAL").AsString() != "N";
  for (size_t I = 0; I < Nota.det.Quantidade(); ++I) {
    const TDetCollectionItem& Det = Nota.det.PegaItem(I);
    const TProd& Prod = Det.prod;
    cdsProdutosNFe.Append();
    // Set before the candidates are handled, since CopiaProdutoPossivel finds the product by the
    // item number of this line.
    F(cdsProdutosNFe, "CodigoItem").SetAsInteger(Prod.nItem);
    const std::string Ean = EanDoItem(Prod.cEAN);
    // A key comes back only for an unmistakable match. In other cases it is 0, and the candidates
    // stay for the user to choose from.
    const int Pk = BuscaProdutosPossiveis(Prod.nItem, Prod.cProd, Ean, Prod.xProd);
    F(cdsProdutosNFe, "Pk").SetAsInteger(Pk);
    if (Pk != 0) {
      CopiaProdutoPossivel(Pk);
    } else {
      // A line without a product takes the note's data and the defaults of a new product; these
      // are saved as typed or left by the user.
      if (FDestinoCodigo == "C") F(cdsProdutosNFe, "CodigoProduto").SetAsString(Prod.cProd);
      else if (FDestinoCodigo == "R") F(cdsProdutosNFe, "Referencia").SetAsString(Prod.cProd);
      F(cdsProdutosNFe, "DescricaoAlternativa").SetAsString(Prod.xProd);
      // The test is needed because std::stoll throws on an empty text.
      if (!Ean.empty()) F(cdsProdutosNFe, "CodigoBarra").SetAsLargeInt(std::stoll(Ean));
      if (const int Tipo = TipoCodigoBarrasEan(Ean)) F(cdsProdutosNFe, "FK_TipoCodigoBarras").SetAsInteger(Tipo);
      F(cdsProdutosNFe, "DataCadastro").SetAsDateTime(Date());
      F(cdsProdutosNFe, "AliquotaIcms").SetValue(CampoConfiguracaoLoja("AliquotaIcmsPadrao").Value());
      // 1 only for a company of type "I" outside the Simples: "I" with "N" gives 1, while "I"
      // within the Simples, or another type, gives 4.
      F(cdsProdutosNFe, "FK_SituacaoTributariaIpi").SetAsInteger(TipoEmpresa == "I" && !Simples ? 1 : 4);
      F(cdsProdutosNFe, "FK_EnquadramentoIpi").SetAsInteger(999);
      if (!Simples) {
        F(cdsProdutosNFe, "FK_SituacaoTributariaPis").SetAsInteger(1);
        F(cdsProdutosNFe, "FK_SituacaoTributariaCofins").SetAsInteger(1);
        F(cdsProdutosNFe, "AliquotaPis").SetValue(CampoConfiguracaoLoja("AliquotaPis").Value());
        F(cdsProdutosNFe, "AliquotaCofins").SetValue(CampoConfiguracaoLoja("AliquotaCofins").Value());
      } else {
        // Within the Simples the two rates are left unset; outside it they come from the store's
        // settings.
        F(cdsProdutosNFe, "FK_SituacaoTributariaPis").SetAsInteger(99);
        F(cdsProdutosNFe, "FK_SituacaoTributariaCofins").SetAsInteger(99);
      }
      // The field holds three characters, so "unid" becomes "UNI".
      F(cdsProdutosNFe, "UnidadeMedida").SetAsString(Utf8::Maiusculas(Utf8::Copia(Prod.uCom, 0, 3)));
    }
    // Runs for linked lines too, but fills only what the product left blank.
    CompletaDoItem(Nota, I);
    F(cdsProdutosNFe, "ValorUnitario").SetAsBCD(Prod.vUnCom);
    F(cdsProdutosNFe, "FreteProporcional").SetAsFloat(Real(Prod.vFrete));
    F(cdsProdutosNFe, "DespAcessoriaProporcional").SetAsFloat(Real(Prod.vOutro));
    F(cdsProdutosNFe, "SeguroProporcional").SetAsFloat(Real(Prod.vSeg));
    F(cdsProdutosNFe, "DescontoProporcional").SetAsFloat(Real(Prod.vDesc));
    F(cdsProdutosNFe, "ValorIpi").SetAsFloat(Real(Det.imposto.IPI.vIPI));
    F(cdsProdutosNFe, "ValorIcmsSubstTrib").SetAsFloat(Real(Det.imposto.ICMS.vICMSST));
    // The cost needs the values set just above, and the price needs the cost, so the order is
    // fixed. PrecoCusto keeps the product's registered cost, which the grid compares with the new
    // one.
    CalculaNovoPrecoCusto();
    CalculaPrecoVenda();
    cdsProdutosNFe.Post();
  }
}

void TImportaProdutosPeloXML::CompletaDoItem(const TNFe& Nota, size_t Indice) {
  const TDetCollectionItem& Det = Nota.det.PegaItem(Indice);
  if (Utf8::Apara(F(cdsProdutosNFe, "NCM").AsString()).empty() && !Det.prod.NCM.empty())
    F(cdsProdutosNFe, "NCM").SetAsString(FormataNcmCSV(Det.prod.NCM));
  if (Utf8::Apara(F(cdsProdutosNFe, "CEST").AsString()).empty() && !Det.prod.CEST.empty())
    F(cdsProdutosNFe, "CEST").SetAsString(FormataCestCSV(Det.prod.CEST));
  const TICMS& Icms = Det.imposto.ICMS;
  // Values above om8 stand for no origin and leave the field as it is.
  if (SemChave(F(cdsProdutosNFe, "FK_OrigemMercadoria")) && Icms.orig <= om8) {
    const int Origem = std::stoi(ConverteOrigemMercadoriaEmTexto(Icms.orig));
    // The keys run one ahead of the codes: an origin that OrigemMercadoriaItem returns as 0 is
    // stored as key 1.
    F(cdsProdutosNFe, "FK_OrigemMercadoria").SetAsInteger(OrigemMercadoriaItem(Origem) + 1);
  }
  if (SemChave(F(cdsProdutosNFe, "FK_SituacaoTributariaIcms"))) {
    // The regime here is the issuer's, read from the note, and not the company's own, which
    // PreencheItensNota uses for IPI, PIS and COFINS.
    const bool Simples = Nota.emit.CRT == rtSimplesNacional;
    const std::string Csosn = Icms.CSOSN == csVazio ? std::string() : ConverteCsosnEmTexto(Icms.CSOSN);
    const std::string Cst = Icms.CST == ciVazio ? std::string() : ConverteCstIcmsEmTexto(Icms.CST);
    // A situation without a key leaves the field blank for the user to fill.
    if (auto Chave = ChaveSituacaoIcmsCSV(std::stoll(CstIcmsItem(Simples, Cst, Csosn))))
      F(cdsProdutosNFe, "FK_SituacaoTributariaIcms").SetAsInteger(*Chave);
  }
}

int TImportaProdutosPeloXML::BuscaProdutosPossiveis(int NItem, const std::string& CProd, const std::string& CEan,
                                                    const std::string& XProd) {
  const std::string Ean = EanDoItem(CEan);
  const bool PorCodigo = FDestinoCodigo == "C" || FDestinoCodigo == "R";
  // The query is chosen by the destination of the code and by the presence of an EAN. EAN and
  // CODIGO are set further down under the same conditions, so the two choices must change
  // together.
  auto Busca = ConsultaTela(NomeProdutosPossiveisDoXml(FDestinoCodigo, !Ean.empty()));
  TParams& P = Busca->Params;
  // The same price table that GravaProdutoDoItem writes to, so the price shown on a linked line is
  // the one a save replaces.
  P.ParamByName("TABELA").Value = TValor::Inteiro32(CampoConfiguracaoLoja("FK_TabelaPrecoVenda1").AsInteger());
  P.ParamByName("EMPRESA").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  P.ParamByName("GRUPO").Value = TValor::Inteiro32(KvAmbiente().PkGrupoEmpresas);
  if (!Ean.empty()) P.ParamByName("EAN").Value = TValor::Inteiro64(std::stoll(Ean));
  if (PorCodigo) P.ParamByName("CODIGO").Value = TValor::Texto(CProd);
  P.ParamByName("DESCRICAO").Value = TValor::Texto(XProd);
  Busca->Abre();
  const bool Filtrado = cdsProdutosPossiveis.Filtered();
  // Candidates are appended with the filter off, and its earlier state comes back after the loop.
  cdsProdutosPossiveis.SetFiltered(false);
  int Quantos = 0, Chave = 0;
  std::string Barras;
  for (Busca->First(); !Busca->Eof(); Busca->Next()) {
    cdsProdutosPossiveis.Append();
    F(cdsProdutosPossiveis, "CodigoItem").SetAsInteger(NItem);
    F(cdsProdutosPossiveis, "Pk").SetAsInteger(Busca->FieldByName("Pk").AsInteger());
    for (const char* Campo : CamposCandidato) F(cdsProdutosPossiveis, Campo).SetValue(Busca->FieldByName(Campo).Value());
    cdsProdutosPossiveis.Post();
    ++Quantos;
    // Keeps the last row's key and bar code, which count only when there was a single row.
    Chave = Busca->FieldByName("Pk").AsInteger();
    const TField& Codigo = Busca->FieldByName("CodigoBarra");
    // A null or 0 bar code becomes an empty text, so it equals the EAN of an item that has none.
    Barras = Codigo.IsNull() || Codigo.AsLargeInt() == 0 ? std::string() : std::to_string(Codigo.AsLargeInt());
  }
  cdsProdutosPossiveis.SetFiltered(Filtrado);
  // Links by itself only a single candidate with the same bar code. One row with 789 against an
  // EAN of 789 gives its key; one row with another code, or two rows, gives 0. One row without a
  // bar code for an item without an EAN is linked as well.
  return Quantos == 1 && Barras == Ean ? Chave : 0;
}

// The line must already be in insert or edit: PreencheItensNota calls this after Append, Seleciona
// after EditaLinha.
void TImportaProdutosPeloXML::CopiaProdutoPossivel(int Pk) {
  const bool Filtrado = cdsProdutosPossiveis.Filtered();
  cdsProdutosPossiveis.SetFiltered(false);
  const int Item = F(cdsProdutosNFe, "CodigoItem").AsInteger();
  // Both fields are needed, because the same product may be a candidate for several items of the
  // note. If nothing is found, the line does not change.
  if (cdsProdutosPossiveis.Locate("CodigoItem;Pk", {TValor::Inteiro32(Item), TValor::Inteiro32(Pk)}, 0)) {
    F(cdsProdutosNFe, "Pk").SetAsInteger(Pk);
    // Overwrites the line's values with the candidate's, blank ones included.
    for (const char* Campo : CamposCandidato)
      F(cdsProdutosNFe, Campo).SetValue(F(cdsProdutosPossiveis, Campo).Value());
  }
  cdsProdutosPossiveis.SetFiltered(Filtrado);
}

void TImportaProdutosPeloXML::CalculaNovoPrecoCusto() {
  const auto V = [this](const char* Campo) { return F(cdsProdutosNFe, Campo).AsFloat(); };
  // Of these parts only OutrosCustos can be typed; the others come from the note. A cost typed by
  // hand is replaced whenever this runs.
  F(cdsProdutosNFe, "NovoPrecoCusto")
      .SetAsFloat(NovoPrecoCustoItem({.ValorUnitario = V("ValorUnitario"),
                                      .Desconto = V("DescontoProporcional"),
                                      .ValorIpi = V("ValorIpi"),
                                      .ValorIcmsST = V("ValorIcmsSubstTrib"),
                                      .Frete = V("FreteProporcional"),
                                      .Seguro = V("SeguroProporcional"),
                                      .DespAcessoria = V("DespAcessoriaProporcional"),
                                      .OutrosCustos = V("OutrosCustos")}));
}

void TImportaProdutosPeloXML::CalculaPrecoVenda() {
  TField& Preco = F(cdsProdutosNFe, "PrecoVenda");
  const double Novo = PrecoVendaItem(Preco.AsFloat(), F(cdsProdutosNFe, "NovoPrecoCusto").AsFloat(),
                                     F(cdsProdutosNFe, "MargemLucro").AsFloat(), DecimaisValoresLoja());
  // Writes only a different value, so an unchanged price does not touch the line.
  if (Novo != Preco.AsFloat()) Preco.SetAsFloat(Novo);
}

bool TImportaProdutosPeloXML::GravaClassificacaoFiscal(int& Chave) {
  const std::string Ncm = Utf8::Apara(F(cdsProdutosNFe, "NCM").AsString());
  Chave = 0;
  // A blank NCM is not a failure: the key stays 0, and GravaProdutoDoItem then leaves the
  // product's classification alone.
  if (Ncm.empty()) return true;
  cdsClassificacaoFiscalIPI.Close();
  cdsClassificacaoFiscalIPI.FetchParams();
  cdsClassificacaoFiscalIPI.Params.ParamByName("sCodigo").Value = TValor::Texto(Ncm);
  cdsClassificacaoFiscalIPI.Abre();
  // An unknown code is created with itself as the description and key 1 in the five tax fields.
  if (cdsClassificacaoFiscalIPI.IsEmpty()) {
    cdsClassificacaoFiscalIPI.Append();
    F(cdsClassificacaoFiscalIPI, "Pk").SetAsInteger(LeGenerator("G_ClassificacaoFiscalIpi"));
    F(cdsClassificacaoFiscalIPI, "Codigo").SetAsString(Ncm);
    F(cdsClassificacaoFiscalIPI, "Descricao").SetAsString(Ncm);
    F(cdsClassificacaoFiscalIPI, "PreImpressaNaNota").SetAsString("N");
    for (const char* Campo : {"FK_OrigemMercadoria", "FK_SituacaoTributariaIcms", "FK_SituacaoTributariaIpi",
                              "FK_SituacaoTributariaPis", "FK_SituacaoTributariaCofins"})
      F(cdsClassificacaoFiscalIPI, Campo).SetAsInteger(1);
    cdsClassificacaoFiscalIPI.Post();
    // Saved by its own call, ahead of the product, so it stays even if the product then fails to
    // save.
    if (!cdsClassificacaoFiscalIPI.GravaComTransacao()) return false;
  }
  // Good for a row found and for one just created, since the new row's key was taken from the
  // generator before the post.
  Chave = F(cdsClassificacaoFiscalIPI, "Pk").AsInteger();
  return true;
}

bool TImportaProdutosPeloXML::GravaUnidade(int& Chave) {
  // Trimmed and in capitals, so "un " finds the existing "UN" and does not create a second unit.
  // The form requires a unit, so this is not expected to be blank.
  const std::string Unidade = Utf8::Maiusculas(Utf8::Apara(F(cdsProdutosNFe, "UnidadeMedida").AsString()));
  cdsUnidadeFisica.Close();
  cdsUnidadeFisica.FetchParams();
  // Units are looked up for this company and its group, and a missing one is created with those
  // same owners.
  AtribuiEmpresaXML(cdsUnidadeFisica.Params);
  cdsUnidadeFisica.Params.ParamByName("sCodigoUnidade").Value = TValor::Texto(Unidade);
  cdsUnidadeFisica.Abre();
  if (cdsUnidadeFisica.IsEmpty()) {
    cdsUnidadeFisica.Append();
    F(cdsUnidadeFisica, "Pk").SetAsInteger(LeGenerator("G_UnidadeMedida"));
    KvAmbiente().AtribuiCampoEmpresa(cdsUnidadeFisica, "FK_Empresas", "FK_GrupoEmpresas");
    F(cdsUnidadeFisica, "CodigoUnidade").SetAsString(Unidade);
    F(cdsUnidadeFisica, "Descricao").SetAsString(Unidade);
    cdsUnidadeFisica.Post();
    if (!cdsUnidadeFisica.GravaComTransacao()) return false;
  }
  Chave = F(cdsUnidadeFisica, "Pk").AsInteger();
  return true;
}

bool TImportaProdutosPeloXML::GravaProdutoDoItem() {
  int Ncm = 0, Unidade = 0;
  // The product refers to the keys of both, so they have to exist first; a failure in either stops
  // before the product is opened.
  if (!GravaClassificacaoFiscal(Ncm) || !GravaUnidade(Unidade)) return false;
  TKvClientDataSet& L = cdsProdutosNFe;
  const int Pk = F(L, "Pk").AsInteger();
  // The details hang on fields of cdsProdutos. They are detached before it closes and attached
  // again once it is open with the new product's row.
  for (TKvClientDataSet* D : {&cdsGradeProduto, &cdsGrupoPorProduto, &cdsPrecoVenda}) D->SetDataSetField(nullptr);
  cdsProdutos.Close();
  cdsProdutos.FetchParams();
  AtribuiEmpresaXML(cdsProdutos.Params);
  // An unlinked line asks for key -1, so that the data set opens without a row and the product is
  // appended.
  cdsProdutos.Params.ParamByName("Pk").Value = TValor::Inteiro32(Pk == 0 ? -1 : Pk);
  cdsProdutos.Abre();
  cdsGradeProduto.SetDataSetField(&F(cdsProdutos, "QGradeProduto"));
  cdsGrupoPorProduto.SetDataSetField(&F(cdsProdutos, "QGrupoPorProduto"));
  cdsPrecoVenda.SetDataSetField(&F(cdsProdutos, "QPrecoVenda"));
  TKvClientDataSet& P = cdsProdutos;
  // A linked product that the query no longer returns is created again under a new key.
  if (Pk != 0 && !P.IsEmpty()) {
    P.Edit();
  } else {
    P.Append();
    F(P, "Pk").SetAsInteger(LeGenerator("G_Produtos"));
    KvAmbiente().AtribuiCampoEmpresa(P, "FK_Empresas", "FK_GrupoEmpresas");
    // These defaults are for a new product only; on an existing one the values registered before
    // stay.
    F(P, "FabricacaoPropria").SetAsString("N");
    F(P, "ControlaEstoque").SetAsString("S");
    F(P, "ControlaLoteProduto").SetAsString("N");
    F(P, "ControlaNumeroSerie").SetAsString("N");
    F(P, "FK_TipoProduto").SetAsInteger(1);
    F(P, "TributadoInss").SetAsString("N");
    F(P, "UsaModelagemDinamica").SetAsString("S");
    F(P, "DataCadastro").SetValue(F(L, "DataCadastro").Value());
  }
  // Saving a line also makes an inactive product active again.
  F(P, "Ativo").SetAsString("S");
  F(P, "CodigoProduto").SetValue(F(L, "CodigoProduto").Value());
  F(P, "Descricao").SetValue(F(L, "DescricaoAlternativa").Value());
  F(P, "DescricaoAlternativa").SetValue(F(L, "DescricaoAlternativa").Value());
  // Applies to existing products too: the line's values replace the registered ones, blank ones
  // included.
  for (const char* Campo : {"Referencia", "CodigoBarra", "FK_TipoCodigoBarras", "FK_Marcas", "CEST",
                            "FK_OrigemMercadoria", "FK_SituacaoTributariaIcms", "AliquotaIcms", "ReducaoIcms",
                            "MargemSubsTributaria", "FK_SituacaoTributariaIpi", "AliquotaIpi", "FK_EnquadramentoIpi",
                            "FK_SituacaoTributariaPis", "FK_SituacaoTributariaCofins", "AliquotaPis",
                            "AliquotaCofins"})
    F(P, Campo).SetValue(F(L, Campo).Value());
  // The note has one unit, so stock, purchase and sale all receive it, replacing any different
  // units the product had.
  for (const char* Campo : {"FK_UnidadeEstoque", "FK_UnidadeCompra", "FK_UnidadeSaida"})
    F(P, Campo).SetAsInteger(Unidade);
  if (Ncm != 0) F(P, "FK_ClassificacaoFiscalIpi").SetAsInteger(Ncm);
  // The new cost becomes the registered one, and the next import shows it as the current cost.
  F(P, "PrecoCusto").SetValue(F(L, "NovoPrecoCusto").Value());

  // Only the first grade row is rewritten; further rows of the same product keep their data. A new
  // product gets its first row here.
  if (Pk != 0 && !cdsGradeProduto.IsEmpty()) {
    cdsGradeProduto.First();
    cdsGradeProduto.Edit();
  } else {
    cdsGradeProduto.Append();
    F(cdsGradeProduto, "Pk").SetAsInteger(LeGenerator("G_GRADEPRODUTO"));
  }
  F(cdsGradeProduto, "FK_Produtos").SetValue(F(P, "Pk").Value());
  F(cdsGradeProduto, "Ativo").SetAsString("S");
  F(cdsGradeProduto, "CodigoProduto").SetValue(F(L, "CodigoProduto").Value());
  F(cdsGradeProduto, "Descricao").SetValue(F(L, "DescricaoAlternativa").Value());
  F(cdsGradeProduto, "DescricaoAlternativa").SetValue(F(L, "DescricaoAlternativa").Value());
  F(cdsGradeProduto, "Referencia").SetValue(F(L, "Referencia").Value());
  F(cdsGradeProduto, "CodigoBarra").SetValue(F(L, "CodigoBarra").Value());
  cdsGradeProduto.Post();

  // A line without a group leaves the product's groups as they are and does not remove them.
  if (!SemChave(F(L, "FK_GrupoProdutos"))) {
    if (!cdsGrupoPorProduto.IsEmpty()) {
      // The first group row is changed in place, and any others remain.
      cdsGrupoPorProduto.First();
      cdsGrupoPorProduto.Edit();
    } else {
      cdsGrupoPorProduto.Append();
      F(cdsGrupoPorProduto, "Pk").SetAsInteger(LeGenerator("G_GRUPOPORPRODUTO"));
    }
    F(cdsGrupoPorProduto, "FK_Produtos").SetValue(F(P, "Pk").Value());
    F(cdsGrupoPorProduto, "FK_GrupoProdutos").SetValue(F(L, "FK_GrupoProdutos").Value());
    cdsGrupoPorProduto.Post();
  }

  // The row of the first table, appended when the product has none there.
  const int Tabela = CampoConfiguracaoLoja("FK_TabelaPrecoVenda1").AsInteger();
  if (cdsPrecoVenda.Locate("FK_TabelaPrecoVenda", {TValor::Inteiro32(Tabela)}, 0)) {
    cdsPrecoVenda.Edit();
  } else {
    cdsPrecoVenda.Append();
    F(cdsPrecoVenda, "Pk").SetAsInteger(LeGenerator("G_PRECOVENDA"));
    F(cdsPrecoVenda, "FK_TabelaPrecoVenda").SetAsInteger(Tabela);
  }
  F(cdsPrecoVenda, "FK_Produtos").SetValue(F(P, "Pk").Value());
  F(cdsPrecoVenda, "DataAtualizacao").SetAsDateTime(Date());
  F(cdsPrecoVenda, "MargemLucro").SetValue(F(L, "MargemLucro").Value());
  F(cdsPrecoVenda, "Valor").SetValue(F(L, "PrecoVenda").Value());
  cdsPrecoVenda.Post();
  // The product is posted after its grade, group and price rows, so the single save below takes
  // all four together.
  P.Post();
  bool Gravou = false;
  try {
    Gravou = P.GravaComTransacao();
  } catch (const std::exception& E) {
    // An error from the save is shown and becomes a false result, as if the save had been refused,
    // so GravaLinha can stop the toolbar.
    Mensagem(E.what(), 1);
  }
  if (!Gravou) return false;
  // From here on the line is linked: its buttons change, and a second save updates this product
  // instead of creating another.
  F(L, "Pk").SetValue(F(P, "Pk").Value());
  return true;
}

void TImportaProdutosPeloXML::EditaLinha() {
  // Does nothing for a line already in edit, which Seleciona relies on.
  if (!cdsProdutosNFe.Active() || cdsProdutosNFe.IsEmpty() || KvToolBarDetalhe->EditandoItem()) return;
  // The copy and the save point are taken from the unchanged line, so they must come before Edit.
  KvToolBarDetalhe->RecarregaCopia(false);
  KvToolBarDetalhe->GuardaPontoSalvo();
  cdsProdutosNFe.Edit();
  KvToolBarDetalhe->AtribuiModo(2);
  KvToolBarDetalhe->ModoEdicao();
}

bool TImportaProdutosPeloXML::ValidaCodigo() {
  TField& Codigo = F(cdsProdutosNFe, "CodigoProduto");
  // The form of the code is checked first, as the next steps read it by the mask.
  if (!ValidaCodigoProduto(Codigo.AsString(), FMascara.TamanhoVariavel)) return false;
  const std::string Proximo =
      ProximoCodigoDaFamilia(FMascara, cdsProximoCodigoProduto, Utf8::Apara(Codigo.AsString()));
  // The typed text may be replaced here by the next code of its family, so the checks below read
  // the field again.
  if (!Proximo.empty()) Codigo.SetAsString(Proximo);
  const std::string Texto = Utf8::Apara(Codigo.AsString());
  // The line's own product is left out of the search, so a linked line can keep its code. A blank
  // code is not searched.
  if (!Texto.empty() && CodigoProdutoExiste(Texto, F(cdsProdutosNFe, "Pk").AsInteger())) {
    Mensagem("Código já existe", 1);
    return false;
  }
  // With fewer than two levels there is no upper level that must exist.
  return FMascara.Niveis < 2 || ValidaNivelAnteriorProduto(cdsPaiProdutoCodigo, Texto);
}

void TImportaProdutosPeloXML::SaiDoCodigo() {
  if (!ValidaCodigo()) return MantemFoco();
  TKvClientDataSet& L = cdsProdutosNFe;
  // A bar code from the note or typed by the user is kept; only a missing one is built from the
  // code.
  if (F(L, "CodigoBarra").AsLargeInt() != 0) return;
  const std::string Barras =
      CodigoBarrasDosNiveis(cdsConfigCodigoBarra, F(L, "CodigoProduto").AsString(), F(L, "FK_TipoCodigoBarras").AsInteger());
  if (!Barras.empty()) F(L, "CodigoBarra").SetAsString(Barras);
}

void TImportaProdutosPeloXML::TeclaNoCodigo(uint16_t& Key, TShiftState Shift) {
  if (!Editando()) return;
  // Ctrl or Alt with the down arrow opens the choice of family. Clearing the key keeps the field
  // from handling it as well.
  if (Key == Teclas::VK_DOWN && (Shift & (ssCtrl | ssAlt))) {
    Key = 0;
    EscolheFamiliaProduto(this, F(cdsProdutosNFe, "CodigoProduto"), DBECodigoProduto);
    return;
  }
  // VK_F1 + 2 is F3. It works only when the mask allows automatic codes.
  if (Key != Teclas::VK_F1 + 2 || !FMascara.CodigoAutomatico()) return;
  Key = 0;
  F(cdsProdutosNFe, "CodigoProduto").SetAsString(NovoCodigoProdutoAutomatico());
  // Moving on leaves the code field, whose exit handler checks the new code and may fill the bar
  // code.
  FocusControl(DBEDescricaoAlternativa);
}

bool TImportaProdutosPeloXML::GravaLinha() {
  if (!Editando() || !ValidaCamposObrigatorios(*PnlLinha)) return false;
  // Checked again although leaving the field checks it too, because the save must not depend on
  // the focus having moved.
  if (!ValidaCodigo()) {
    FocusControl(DBECodigoProduto);
    return false;
  }
  return GravaProdutoDoItem();
}

void TImportaProdutosPeloXML::Seleciona() {
  if (QuantidadePossiveis() == 0) return;
  // The present link is passed along; an answer of 0 means no choice, and the line is left
  // untouched.
  const int Pk = AbreSelProdutosPossiveisImpXML(this, F(cdsProdutosNFe, "Pk").AsInteger(), cdsProdutosPossiveis);
  if (Pk == 0) return;
  // The copy needs the line in edit. Choosing writes only to the list: the link and the copied
  // data reach the product when the line is saved.
  EditaLinha();
  CopiaProdutoPossivel(Pk);
}

void AbreImportaProdutosPeloXML(TComponent* Dono) {
  // The form is freed when this returns, also when an exception leaves the modal display.
  std::unique_ptr<TImportaProdutosPeloXML> Form(new TImportaProdutosPeloXML(Dono));
  ExibeModal(*Form);
}

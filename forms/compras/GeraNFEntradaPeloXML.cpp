/*
 * Turns a received NF-e XML file into an incoming invoice with its items, lots, titles and
 * supplier, and saves them together. The screen has two states: the selection panel is open and
 * the data panel locked, or the reverse. BtnConfirmaClick moves to the second after reading the
 * file, checking signature and recipient, looking up the supplier and making sure the note is new;
 * LimpaTela moves back after a save, a cancel or a refusal. NotaXML points into the notes held by
 * FNFe, so it is valid just between LeArquivoNFe and the next clearing of those notes. The nested
 * datasets hang from the invoice and can be linked once it is open.
 */
#include "forms/compras/GeraNFEntradaPeloXML.h"

#include <cstdint>
#include <filesystem>
#include <set>
#include <tuple>
#include <utility>

#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibCustomDbEditDate.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditChar.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/ConsultaTela.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "fiscal/nfe/NFe.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/VEZuNFe.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/Rotinas.h"
#include "forms/compras/CadNotaFiscalEntrada.h"
#include "forms/faturamento/GeraNFSaidaPeloXML.h"
#include "forms/fiscal/RotinasOperacoesDFe.h"
#include "platform/base/DataDigitada.h"
#include "platform/base/DataHora.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/funcoes/LibFuncoesTexto.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"
#include "regras/compras/NFeEntrada.h"

namespace {

constexpr uint16_t TeclaEscEntradaXML = 27;

// Builds a lookup field as CamposTela does, then gives its control a name of its own.
DefinicaoCampo LookupEntradaXML(const char* Campo, const char* Caption, const char* Lookup, const char* Nome) {
  DefinicaoCampo C = CamposTela::Lookup(Campo, Caption, Lookup, true);
  C.Nome = Nome;
  return C;
}

}  // namespace

// Declared ahead because the constructor passes it to the base class, while its definition at the
// end needs the class. The extern also matters there: a const at namespace scope would otherwise
// be private to this unit.
extern const DefinicaoTela GeraNFEntradaPeloXML;

// Wires connections and providers first, then adds the calculated fields, and builds the controls
// after that, since the handlers and the lookups below refer to them. The buttons are found by
// name and used at once, so their names must match those the screen creates.
TGeraNFEntradaPeloXML::TGeraNFEntradaPeloXML(TComponent* Dono)
    : TTelaGenerica(Dono, GeraNFEntradaPeloXML), FNFe(std::make_unique<TVEZuNFe>()) {
  ShCGeraNFEntradaPeloXML.ChildName = "DMGeraNFEntradaPeloXML";
  ShCProcedures.ChildName = "DMProcedures";
  if (TDMClient* Cliente = DMClient()) {
    ShCGeraNFEntradaPeloXML.ParentConnection = &Cliente->SCGeralLoja;
    ShCProcedures.ParentConnection = &Cliente->SCGeralLoja;
  }
  for (const auto& [D, Provedor] : {std::pair{&cdsEmpresas, "dspEmpresas"},
                                    {&cdsFornecedores, "dspCadFornecedores"},
                                    {&cdsNotaFiscalEntrada, "dspNotaEntrada"},
                                    {&cdsAtualizaProdutosFCI, "dspAtualizaProdutosFCI"},
                                    {&cdsLotesXML, "dspLotesProduto"},
                                    {&cdsMudaStatusPedido, "dspStatusPedidoNotaEntrada"}}) {
    D->RemoteServer = &ShCGeraNFEntradaPeloXML;
    D->ProviderName = Provedor;
  }
  for (const auto& [D, Provedor] : {std::pair{&cdsNaturezaFiscal, "dspNaturezaFiscalProduto"},
                                    {&cdsInformacoesProdutoCompra, "dspInformacoesProdutoCompra"},
                                    {&cdsConverteUnidadeMedida, "dspConverteUnidadeEstoque"}}) {
    D->RemoteServer = &ShCProcedures;
    D->ProviderName = Provedor;
  }
  // Internal calculated fields keep data taken from the XML in the same record as the invoice and
  // its items, so data-aware controls can show it beside the real columns. They are created before
  // the dataset is first opened.
  cdsNotaFiscalEntrada.CriaCampo("CalcNomeEntidade", TFieldType::ftString, TFieldKind::fkInternalCalc, 60);
  cdsNotaFiscalEntrada.CriaCampo("CalcCNPJEntidade", TFieldType::ftString, TFieldKind::fkInternalCalc, 18);
  for (const auto& [Campo, Tamanho] : {std::pair{"CalcCodigoBarra", 60},
                                       {"CalcCodigoProdutoXML", 60},
                                       {"CalcCEST", 9},
                                       {"CalcCodigoFCI", 36}})
    cdsItensNotaFiscalEntrada.CriaCampo(Campo, TFieldType::ftString, TFieldKind::fkInternalCalc, Tamanho);
  cdsItensNotaFiscalEntrada.CriaCampo("CalcFK_Produtos", TFieldType::ftInteger, TFieldKind::fkInternalCalc, 0);
  // Keeps the items in the order of their item number, whatever order the rows arrive in.
  cdsItensNotaFiscalEntrada.SetIndexFieldNames("CODITEM");
  // The nested address and phone sets live in fields of the supplier record, so they are attached
  // after each opening, when those fields can be found.
  cdsFornecedores.AfterOpen = [this](TClientDataSet&) {
    cdsEnderecosFornecedores.SetDataSetField(&cdsFornecedores.FieldByName("QEnderecos"));
    cdsTelefoneFornecedores.SetDataSetField(&cdsFornecedores.FieldByName("QTelefones"));
  };
  cdsNotaFiscalEntrada.AfterOpen = [this](TClientDataSet&) { LigaAninhados(); };
  // A new delivery row takes the key of the item under the cursor, so the items dataset must stand
  // on the right item before a row is inserted.
  cdsEntregaPedido.AfterInsert = [this](TClientDataSet&) {
    cdsEntregaPedido.FieldByName("FK_ITENSNOTAENTRADA")
        .SetAsInteger(cdsItensNotaFiscalEntrada.FieldByName("PK").AsInteger());
  };
  DbLCBOpNotaFiscal = dynamic_cast<TKvDbLookupComboBox*>(ControleDoCampo("FK_OpNotaFiscal"));
  CriaSelecao();
  CriaDados();
  BtnConfirma = dynamic_cast<TButton*>(FindComponent("BtnConfirma"));
  BtnCancela = dynamic_cast<TButton*>(FindComponent("BtnCancela"));
  BtnSair = dynamic_cast<TButton*>(FindComponent("BtnSair"));
  BtnGrava = dynamic_cast<TButton*>(FindComponent("BtnGrava"));
  // Escape must not press this button by itself: its click discards the note without asking, while
  // FormKeyDown asks first.
  BtnCancela->SetCancel(false);
  BtnConfirma->OnClick = [this](TComponent*) { BtnConfirmaClick(); };
  BtnCancela->OnClick = [this](TComponent*) { BtnCancelaClick(); };
  BtnGrava->OnClick = [this](TComponent*) { BtnGravaClick(); };
  BtnSair->OnClick = [this](TComponent*) { Close(); };
  SetKeyPreview(true);
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) { FormKeyDown(Key, Shift); };
  // Fecha receives the answer, so a false from FormCloseQuery keeps the window open.
  OnCloseQuery = [this](TComponent*, bool& Fecha) { Fecha = FormCloseQuery(); };
  FinalizaCarga();
}

// Grids are detached and handlers capturing this are dropped before the members are destroyed, so
// a dataset closing or scrolling during destruction does not call back into a form already being
// taken apart.
TGeraNFEntradaPeloXML::~TGeraNFEntradaPeloXML() {
  DbGItens->SetDataSource(nullptr);
  DbGParcelas->SetDataSource(nullptr);
  cdsFornecedores.AfterOpen = nullptr;
  cdsNotaFiscalEntrada.AfterOpen = nullptr;
  cdsItensNotaFiscalEntrada.AfterScroll = nullptr;
  cdsItensNotaFiscalEntrada.BeforePost = nullptr;
  cdsEntregaPedido.AfterInsert = nullptr;
}

// Attaches the nested datasets from the outside in. Items must be linked before their deliveries,
// lots and serial numbers, and titles before their instalments, because each inner link looks up a
// field of the outer dataset. It runs on each opening of the invoice.
void TGeraNFEntradaPeloXML::LigaAninhados() {
  // A dataset already attached to the same field is left alone, so reopening the invoice does not
  // attach it again.
  const auto Liga = [](TKvClientDataSet& D, TClientDataSet& Mestre, const char* Campo) {
    if (D.DataSetField() != &Mestre.FieldByName(Campo)) D.SetDataSetField(&Mestre.FieldByName(Campo));
  };
  Liga(cdsItensNotaFiscalEntrada, cdsNotaFiscalEntrada, "QItensNota");
  // The formats are set after the link, when the item fields can be found, and follow the decimals
  // configured for incoming quantities and values.
  cdsItensNotaFiscalEntrada.FieldByName("QUANTIDADEITEM").DisplayFormat = FormatoDecimais(CasasQtdeEntrada());
  cdsItensNotaFiscalEntrada.FieldByName("VALORUNITARIO").DisplayFormat = FormatoDecimais(CasasValoresEntrada());
  Liga(cdsEntregaPedido, cdsItensNotaFiscalEntrada, "QEntregaPedido");
  Liga(cdsMovtoLoteProduto, cdsItensNotaFiscalEntrada, "QMovtoLoteProduto");
  Liga(cdsMovtoNumeroSerie, cdsItensNotaFiscalEntrada, "QMovtoNumeroSerie");
  Liga(cdsTitulosPagar, cdsNotaFiscalEntrada, "QTitulosPagar");
  Liga(cdsParcelasPagar, cdsTitulosPagar, "QParcelasPagar");
}

// Builds the upper panel: the file to import and a read-only preview of its supplier and
// operation, placed below the note type lookup that the screen definition already put there.
void TGeraNFEntradaPeloXML::CriaSelecao() {
  TWinControl& Selecao = PanelDados();
  Selecao.SetName("PSelecao");
  TDisposicao D(Selecao, 150);
  D.AbaixoDoConteudo();
  auto* Arquivo = Cria<TKvEditChar>(*this, "ECArquivoXML");
  Arquivo->Kovra()->SetObrigatorio(true);
  // An empty path passes here, because the required-field check on confirming deals with it; a
  // path that is refused shows the reason and fails the validation.
  Arquivo->SetOnValida([this](TComponent*, bool& Valido) {
    if (ECArquivoXML->Text().empty()) return;
    if (const auto Recusa = NFeEntrada::RecusaArquivoXML(ECArquivoXML->Text())) {
      Mensagem(*Recusa, 1);
      Valido = false;
    }
  });
  ECArquivoXML = Arquivo;
  D.Campo("Arquivo XML", *ECArquivoXML, 520);
  auto* Diretorio = Botao(*this, "BtnDiretorioXML", "...", [this](TComponent*) {
    TOpenDialog Dialogo(this);
    Dialogo.Filter = "Arquivo XML - NF-e|*.XML|Todos os Arquivos|*.*";
    // The dialog starts in the Recebidas folder under the company's XML directory; with no company
    // row or no directory configured, InitialDir is left as it was.
    if (!cdsEmpresas.IsEmpty())
      if (const std::string Pasta = cdsEmpresas.FieldByName("DIRETORIOARQUIVOSXMLENTRADA").AsString(); !Pasta.empty())
        Dialogo.InitialDir = (std::filesystem::path(Pasta) / "Recebidas").string();
    if (!Dialogo.Execute()) return;
    // Setting the text and reading the preview at once also records the path as read, so leaving
    // the field afterwards does not read the same file again.
    ECArquivoXML->SetText(Dialogo.FileName);
    LeResumoArquivo();
  });
  D.Campo("", *Diretorio, 30);
  // Covers a path typed by hand: the preview is read again just when the text differs from the
  // last file read.
  ECArquivoXML->OnExit = [this](TComponent*) {
    if (ECArquivoXML->Text() != FArquivoLido) LeResumoArquivo();
  };
  for (auto [Destino, Nome, Caption] : {std::tuple{&ECFornecedorXML, "ECFornecedorXML", "Fornecedor XML"},
                                        {&ECOperacaoXML, "ECOperacaoXML", "Operação XML"}}) {
    *Destino = Cria<TEdit>(*this, Nome);
    (*Destino)->SetReadOnly(true);
    (*Destino)->SetTabStop(false);
    D.Linha().Campo(Caption, **Destino, 520);
  }
  Selecao.SetHeight(D.Altura());
  Selecao.SetAlign(alTop);
}

// Builds the lower panel with its three tabs. Controls bound to the invoice, the title or the
// instalments are created here while those datasets are still closed, so handlers that touch the
// data test NotaAberta first.
void TGeraNFEntradaPeloXML::CriaDados() {
  PDados = CriaEm<TPanel>(*this, *this, "PDados");
  PDados->SetAlign(alClient);
  PCNFe = CriaEm<TPageControl>(*this, *PDados, "PCNFe");
  PCNFe->SetAlign(alClient);
  const auto Aba = [this](const char* Nome, const char* Caption) {
    auto* Folha = Cria<TTabSheet>(*this, Nome);
    Folha->SetPageControl(PCNFe);
    Folha->SetCaption(Caption);
    return Folha;
  };
  TTabSheet* Nota = Aba("TSDadosNota", "Dados da Nota");
  TTabSheet* Itens = Aba("TSItensNota", "Itens da Nota");
  TTabSheet* Xml = Aba("TSXml", "XML");

  TDisposicao D(*Nota, 130);
  // Shows an invoice column that the user cannot change. NaLinha true places it on the current
  // row, false starts a new one.
  const auto Mostra = [this, &D](const char* Campo, const char* Caption, int Largura, bool NaLinha) {
    auto* E = Cria<TKvDbEditChar>(*this, std::string("DBEC") + Campo);
    E->AtribuiDataSource(&dsNotaFiscalEntrada);
    E->AtribuiDataField(Campo);
    E->SetReadOnly(true);
    E->SetTabStop(false);
    if (!NaLinha) D.Linha();
    D.Campo(Caption, *E, Largura);
  };
  Mostra("CODIGONOTA", "Número", 90, true);
  Mostra("SERIENOTA", "Série", 50, true);
  Mostra("DATAEMISSAO", "Emissão", 90, true);
  auto* Lancamento = Cria<TKvDbEditDate>(*this, "DBEDLancamento");
  Lancamento->AtribuiDataSource(&dsNotaFiscalEntrada);
  Lancamento->AtribuiDataField("DATALANCAMENTO");
  Lancamento->Kovra()->SetObrigatorio(true);
  // Compares the typed text, not the field, since the value may not have been written to the
  // record yet. An entry date before the emission date is refused and an equal one passes: with
  // emission on 10/03, 09/03 fails and 10/03 is accepted. Blank text is left to the required-field
  // check.
  Lancamento->SetOnValida([this, Lancamento](TComponent*, bool& Valido) {
    if (!NotaAberta() || Lancamento->Text().empty()) return;
    const TDateTime Emissao = cdsNotaFiscalEntrada.FieldByName("DATAEMISSAO").AsDateTime();
    if (TextoParaData(Lancamento->Text()) < Emissao) {
      Mensagem("A Data de Entrada da nota deve ser maior que a Data de Emissão.", 1);
      Valido = false;
    }
  });
  D.Campo("Entrada", *Lancamento, 90);
  Mostra("CHAVENFE", "Chave NF-e", 400, false);
  Mostra("CalcNomeEntidade", "Fornecedor no XML", 330, false);
  Mostra("CalcCNPJEntidade", "CNPJ", 130, true);
  DbLCBFornecedor = CriaLookup(this, "DbLCBFornecedor", "FornecedoresNotaEntrada", dsNotaFiscalEntrada, "FK_ENTIDADES");
  DbLCBFornecedor->AtribuiMinimoParaSelect(2);
  DbLCBFornecedor->ListFieldAcesso = "ENTIDADES.CNPJ;ENTIDADES.CPF;";
  DbLCBFornecedor->Kovra()->SetObrigatorio(true);
  DbLCBFornecedor->ExibeMensagemSeVazio = true;
  DbLCBFornecedor->MensagemSeVazio = "Cliente / Fornecedor não localizado.";
  // The operation decides which register opens: C leads to customers, and any other value, an
  // empty one included, to suppliers. The supplier now on the invoice is passed in and Chave takes
  // the key answered.
  DbLCBFornecedor->OnClickBtnAdicional = [this](TComponent*, int& Chave) {
    Chave = AbreRotinaNomeada(
        ColunaOperacao("SOLICITACLIENTEFORNECEDOR") == "C" ? "AbreCadClientes" : "AbreCadFornecedores", this,
        cdsNotaFiscalEntrada.FieldByName("FK_ENTIDADES").AsInteger());
  };
  DbLCBFornecedor->OnBeforeAtivaSelect = [this](TComponent*) {
    KvAmbiente().AtribuiParamEmpresa(DbLCBFornecedor->Params, "FK_EMPRESAS", "FK_GRUPOEMPRESAS");
    DbLCBFornecedor->Params.ParamByName("sClienteFornecedor").Value =
        TValor::Texto(ColunaOperacao("SOLICITACLIENTEFORNECEDOR"));
  };
  // The button that registers the XML's issuer is offered just while a note is open and no
  // supplier is chosen.
  DbLCBFornecedor->OnAfterDisplayEdits = [this](TComponent*) {
    BtnIncluirEntidade->SetEnabled(NotaAberta() && ChaveEscolhida(*DbLCBFornecedor) == 0);
  };
  // The handler already on the edit is kept and run first, so the lookup finishes its own work
  // before ExibeFornecedor reads the key chosen.
  DbLCBFornecedor->Edit()->OnExit = [this, Anterior = DbLCBFornecedor->Edit()->OnExit](TComponent* Sender) {
    if (Anterior) Anterior(Sender);
    ExibeFornecedor();
  };
  D.Linha().Campo("Fornecedor", *DbLCBFornecedor, 330);
  BtnIncluirEntidade = Botao(*this, "BtnIncluirEntidade", "Incluir Cliente / Fornecedor",
                             [this](TComponent*) { BtnIncluirEntidadeClick(); });
  D.Campo("", *BtnIncluirEntidade, 190);
  Mostra("VALORMERCADORIAS", "Total Mercadorias", 110, false);
  Mostra("VALORTOTAL", "Total da Nota", 110, true);

  DbGParcelas = new TKvDbGrid(this);
  DbGParcelas->SetName("DbGParcelas");
  DbGParcelas->SetHeight(110);
  DbGParcelas->SetDataSource(&dsParcelasPagar);
  for (const auto& [Campo, Titulo] : {std::pair{"DOCUMENTOPARCELA", "Documento"},
                                      {"DATAVENCIMENTO", "Vencimento"},
                                      {"DATAPREVISAO", "Previsão"},
                                      {"VALORPARCELA", "Valor"}})
    DbGParcelas->AdicionaColuna(Campo)->Title = Titulo;
  DbLCBHistorico = CriaLookup(this, "DbLCBHistorico", "HistoricosPagar", dsTitulosPagar, "FK_HISTORICOS");
  DbLCBHistorico->OnBeforeAtivaSelect = [this](TComponent*) {
    KvAmbiente().AtribuiParamEmpresa(DbLCBHistorico->Params, "FK_EMPRESAS", "FK_GRUPOEMPRESAS");
  };
  // Remembers the text on entering, so that SaiHistorico can tell on leaving whether the user
  // picked another history. The combo's own handler still runs, before this one.
  DbLCBHistorico->Edit()->OnEnter = [this, Anterior = DbLCBHistorico->Edit()->OnEnter](TComponent* Sender) {
    if (Anterior) Anterior(Sender);
    FHistoricoAoEntrar = DbLCBHistorico->Edit()->Text();
  };
  DbLCBHistorico->Edit()->OnExit = [this, Anterior = DbLCBHistorico->Edit()->OnExit](TComponent* Sender) {
    if (Anterior) Anterior(Sender);
    SaiHistorico();
  };
  D.Linha().Campo("Histórico Financeiro", *DbLCBHistorico, 110);
  auto* Descricao = Cria<TKvDbEditChar>(*this, "DBECDescricaoHistorico");
  Descricao->AtribuiDataSource(&dsTitulosPagar);
  Descricao->AtribuiDataField("DESCRICAOHISTORICO");
  D.Campo("", *Descricao, 380);
  DbLCBTipoDocumento = CriaLookup(this, "DbLCBTipoDocumento", "TipoDocumento", dsTitulosPagar, "FK_TIPODOCUMENTO");
  D.Campo("Tipo Documento", *DbLCBTipoDocumento, 60);
  D.Linha().Campo("Parcelas", *DbGParcelas, 620);

  CriaItens(*Itens);

  // The file read, shown as plain text: nothing in it runs or is followed.
  MMXml = Cria<TMemo>(*this, "MMXml");
  MMXml->SetParent(Xml);
  MMXml->SetBounds(4, 4, 870, 320);
  MMXml->SetReadOnly(true);
  // The window is made at least 900 wide, but never narrower than the base screen already made it.
  SetClientWidth(std::max(ClientWidth(), 900));
  SetClientHeight(PanelDados().Height() + 420);
}

// Runs when the window is shown, after the constructor and after AbreGeraNFEntradaPeloXML has
// filled in the path. It loads the current company, whose documents and directory are used later,
// locks the data panel and applies the store's settings.
void TGeraNFEntradaPeloXML::FormShow() {
  cdsEmpresas.Close();
  cdsEmpresas.FetchParams();
  cdsEmpresas.Params.ParamByName("iFK_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  cdsEmpresas.Abre();
  DesabilitaControlesFilhos(PDados);
  BtnGrava->SetEnabled(false);
  BtnCancela->SetEnabled(false);
  // With accounting integrated, each title needs a history, so the field becomes required; the
  // document type can be edited just when the store uses it.
  DbLCBHistorico->Kovra()->SetObrigatorio(CampoConfiguracaoLoja("IntegraComContabilidade").AsString() == "S");
  DbLCBTipoDocumento->AtribuiReadOnly(CampoConfiguracaoLoja("UsaTipoDocumento").AsString() != "S");
  // Quantities and unit values at the store's decimals.
  for (const char* Nome : {"DbENQuantidadeItem", "DBENQuantidadeEstoque"})
    dynamic_cast<TKvDbEditNum*>(FindComponent(Nome))->AtribuiPicture(MascaraNumerica(14, CasasQtdeEntrada()));
  dynamic_cast<TKvDbEditNum*>(FindComponent("DbENValorUnitario"))
      ->AtribuiPicture(MascaraNumerica(14, CasasValoresEntrada()));
  AjustaColunasGradeItens(*DbGItens);
  // A path handed over by the caller is already in the field, with no exit event to trigger the
  // preview.
  if (!ECArquivoXML->Text().empty()) LeResumoArquivo();
}

// The path is recorded before the preview is taken, so the exit handler does not repeat the
// reading for a file whose preview comes back empty.
void TGeraNFEntradaPeloXML::LeResumoArquivo() {
  FArquivoLido = ECArquivoXML->Text();
  const NFeEntrada::TPreviaXML Previa = NFeEntrada::PreviaArquivoXML(FArquivoLido);
  ECFornecedorXML->SetText(Previa.Fornecedor);
  ECOperacaoXML->SetText(Previa.Operacao);
}

// Loads the file into FNFe and leaves NotaXML on its first note. On failure it tells the user,
// leaves the notes empty and NotaXML null, and answers false, so callers must not touch NotaXML
// after a false.
bool TGeraNFEntradaPeloXML::LeArquivoNFe() {
  TNotasFiscais& Notas = FNFe->Notas();
  Notas.Limpa();
  NotaXML = nullptr;
  MMXml->SetText("");
  bool Leu = false;
  try {
    // The path is checked again here, since the file may have changed after the field was
    // validated. A refusal stops the chain before anything is loaded.
    Leu = !NFeEntrada::RecusaArquivoXML(ECArquivoXML->Text()) && Notas.CarregaArquivoNFe(ECArquivoXML->Text()) &&
          Notas.Quantidade() > 0;
  } catch (const std::exception& E) {
    Notas.Limpa();
    Mensagem(E.what(), 1);
    return false;
  }
  if (!Leu) {
    Notas.Limpa();
    Mensagem("Nenhuma nota encontrada no arquivo XML.", 1);
    return false;
  }
  // Just the first note is imported, even if the file holds several. Its text goes to the memo,
  // which is also what the signature check reads.
  MMXml->SetText(Notas.PegaItemNFe(0).TextoXml);
  NotaXML = &Notas.PegaItemNFe(0).NFe;
  return true;
}

// Looks up a column of the chosen operation in the copy taken on confirming. An unknown column
// gives an empty string, the same as a blank one.
std::string TGeraNFEntradaPeloXML::ColunaOperacao(const std::string& Coluna) const {
  for (const auto& [Nome, Valor] : FOperacao)
    if (Nome == Coluna) return Valor;
  return "";
}

// Finds the key of a row by a code. The table and column form the name of a registered query:
// PAISES with CODIGOBACEN asks for Faturamento.ChaveDoCodigo.PAISES.CODIGOBACEN, so each pair used
// needs its query. Answers 0 when no row matches.
int TGeraNFEntradaPeloXML::ChaveDoCodigo(const std::string& Tabela, const std::string& Coluna, const TValor& Valor) {
  auto Q = ConsultaTela("Faturamento.ChaveDoCodigo." + Tabela + "." + Coluna);
  Q->Params.ParamByName("VALOR").Value = Valor;
  Q->Abre();
  return Q->IsEmpty() ? 0 : Q->FieldByName("PK").AsInteger();
}

// Opens the supplier in one of two ways. A nonzero key searches by key, with both documents blank;
// a key of 0 searches by the CNPJ or CPF of the XML's issuer, which requires NotaXML to be set. An
// empty dataset afterwards means the supplier is not registered.
void TGeraNFEntradaPeloXML::AbreFornecedores(int Pk) {
  const NFeEntrada::TDocumentosEmitente Documentos =
      Pk != 0 ? NFeEntrada::TDocumentosEmitente{} : NFeEntrada::DocumentosEmitente(*NotaXML);
  cdsFornecedores.Close();
  cdsFornecedores.FetchParams();
  TParams& P = cdsFornecedores.Params;
  KvAmbiente().AtribuiParamEmpresa(P, "FK_EMPRESAS", "FK_GRUPOEMPRESAS");
  P.ParamByName("iPk").Value = TValor::Inteiro32(Pk);
  P.ParamByName("sCNPJ").Value = TValor::Texto(Documentos.Cnpj);
  P.ParamByName("sCPF").Value = TValor::Texto(Documentos.Cpf);
  cdsFornecedores.Abre();
}

// Opens the invoice dataset by access key, number, series and supplier, and answers whether a row
// came back. AbreFornecedores must run first, because the supplier's key is one of the parameters.
// When the answer is false the dataset stays open and empty, ready to receive the new invoice.
bool TGeraNFEntradaPeloXML::NotaJaCadastrada() {
  const NFeEntrada::TCabecalhoEntrada Cabecalho = NFeEntrada::CabecalhoEntrada(*NotaXML);
  cdsNotaFiscalEntrada.Close();
  // The parameters are fetched once and kept between files; just their values change.
  if (!cdsNotaFiscalEntrada.Params.FindParam("sChaveNFe")) cdsNotaFiscalEntrada.FetchParams();
  TParams& P = cdsNotaFiscalEntrada.Params;
  P.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  // A supplier not yet registered counts as 0 in the search.
  P.ParamByName("iFK_Entidades").Value =
      TValor::Inteiro32(cdsFornecedores.IsEmpty() ? 0 : cdsFornecedores.FieldByName("PK").AsInteger());
  P.ParamByName("sChaveNFe").Value = TValor::Texto(Cabecalho.ChaveNFe);
  P.ParamByName("iCodigoNota").Value = TValor::Inteiro32(Cabecalho.CodigoNota);
  P.ParamByName("sSerieNota").Value = TValor::Texto(Cabecalho.SerieNota);
  cdsNotaFiscalEntrada.Abre();
  return !cdsNotaFiscalEntrada.IsEmpty();
}

// Takes the screen from selection to data. The checks come before any panel is unlocked, so a
// refusal has little to undo, and the invoice is created before its items and titles, whose
// datasets are nested in it.
void TGeraNFEntradaPeloXML::BtnConfirmaClick() {
  if (!ValidaCamposObrigatorios(PanelDados())) return;
  const int PkOperacao = ChaveEscolhida(*DbLCBOpNotaFiscal);
  auto Operacao = ConsultaTela("Faturamento.OperacaoDoXml");
  Operacao->Params.ParamByName("PK").Value = TValor::Inteiro32(PkOperacao);
  Operacao->Abre();
  // The operation's columns are copied as name and text pairs, so ColunaOperacao can answer after
  // the query is gone.
  FOperacao.clear();
  for (int I = 0; I < Operacao->FieldCount(); ++I)
    FOperacao.emplace_back(Operacao->Fields(I).FieldName(), Operacao->Fields(I).AsString());
  // No panel has changed yet and LeArquivoNFe has cleaned up after itself, so a plain return is
  // enough.
  if (!LeArquivoNFe()) return;
  // A note whose signature does not hold is refused before anything is read into the invoice.
  if (const auto Recusa = NFeEntrada::RecusaAssinaturaNFe(MMXml->Text())) {
    Mensagem(*Recusa, 1);
    LimpaTela();
    return;
  }
  // A different recipient is a question, not a refusal. The default is No, and any answer but Yes
  // goes back to the selection.
  if (NFeEntrada::DestinatarioDiferente(*NotaXML, cdsEmpresas.FieldByName("CNPJ").AsString(),
                                        cdsEmpresas.FieldByName("CPF").AsString()) &&
      Mensagem("Destinatário da NF-e difere da Empresa selecionada.\rDeseja importar o arquivo XML assim mesmo ?", 3,
               bmNao) != mrYes) {
    LimpaTela();
    return;
  }
  // Key 0 makes the search go by the issuer's documents; NotaJaCadastrada uses the supplier found
  // here.
  AbreFornecedores(0);
  if (NotaJaCadastrada()) {
    Mensagem("NF-e já cadastrada.", 1);
    LimpaTela();
    return;
  }
  HabilitaControlesFilhos(PDados);
  DesabilitaControlesFilhos(&PanelDados());
  BtnConfirma->SetEnabled(false);
  BtnSair->SetEnabled(false);
  BtnGrava->SetEnabled(true);
  BtnCancela->SetEnabled(true);
  BarraItens->ModoConsulta();
  CriaNotaEntrada();
  CriaItensNota();
  CriaTitulosPagar();
  BarraItens->ModoConsulta();
  HabilitaLotesSeries();
  DbLCBFornecedor->AtualizaExibicao();
  // Without instalments in the XML there is nothing to classify, so the history and its
  // description are disabled.
  const bool Titulo = NotaXML->cobr.dup.Quantidade() > 0;
  DbLCBHistorico->SetEnabled(Titulo);
  dynamic_cast<TControl*>(FindComponent("DBECDescricaoHistorico"))->SetEnabled(Titulo);
  // With the supplier known, the cursor goes straight to the entry date. Otherwise the user is
  // told and may choose one or register it from the XML.
  if (!cdsFornecedores.IsEmpty()) {
    BtnIncluirEntidade->SetEnabled(false);
    FocusControl(dynamic_cast<TWinControl*>(FindComponent("DBEDLancamento")));
    return;
  }
  BtnIncluirEntidade->SetEnabled(true);
  Mensagem("Cliente / Fornecedor não localizado.", 1);
  FocusControl(DbLCBFornecedor);
}

// Registers or updates the supplier from the XML, saves it at once, ahead of the invoice, and then
// puts its key on the open invoice. Answers false when the save fails, with the invoice left
// without the change.
bool TGeraNFEntradaPeloXML::CriaFornecedor() {
  const NFeEntrada::TFornecedorEntrada F =
      NFeEntrada::FornecedorEntrada(*NotaXML, ColunaOperacao("SOLICITACLIENTEFORNECEDOR"));
  TKvClientDataSet& E = cdsFornecedores;
  if (E.IsEmpty()) {
    E.Append();
    // The key is drawn before saving, so the address and phone rows can refer to it while all of
    // them are still in memory.
    E.FieldByName("PK").SetAsInteger(LeGenerator("G_Entidades"));
    for (const char* Campo : {"FK_SITUACAO", "FK_TIPOCONCEITO", "FK_TIPOBLOQUEIO"}) E.FieldByName(Campo).SetAsInteger(1);
    // A country whose Bacen code is not found falls back to key 1.
    const int Pais = ChaveDoCodigo("PAISES", "CODIGOBACEN", TValor::Inteiro32(F.CodigoPaisBacen));
    E.FieldByName("FK_PAISES").SetAsInteger(Pais == 0 ? 1 : Pais);
    for (const char* Campo : {"FORNECEDOR", "CLIENTE", "TRANSPORTADORA", "DESPESA"}) E.FieldByName(Campo).SetAsString("N");
    E.FieldByName("DATACADASTRO").SetAsDateTime(Date());
    KvAmbiente().AtribuiCampoEmpresa(E, "FK_EMPRESAS", "FK_GRUPOEMPRESAS");
    // The code is set just when CodigoEntidadeDoXML gives one; with 0 the field is left untouched.
    if (const int Codigo = CodigoEntidadeDoXML(); Codigo != 0) E.FieldByName("CODIGO").SetAsInteger(Codigo);
  } else {
    E.Edit();
  }
  E.FieldByName("NOME").SetAsString(F.Nome);
  E.FieldByName("NOMEREDUZIDO").SetAsString(F.NomeReduzido);
  // The roles are only switched on here. A customer already registered who now also supplies ends
  // with both CLIENTE and FORNECEDOR as S.
  if (F.Fornecedor) E.FieldByName("FORNECEDOR").SetAsString("S");
  if (F.Cliente) E.FieldByName("CLIENTE").SetAsString("S");
  E.FieldByName("SIMPLESNACIONAL").SetAsString(F.SimplesNacional);
  // One document is written: CPF when the XML has no CNPJ, CNPJ otherwise. The other column is not
  // touched.
  E.FieldByName(F.Cnpj.empty() ? "CPF" : "CNPJ").SetAsString(F.Cnpj.empty() ? F.Cpf : F.Cnpj);
  E.FieldByName("PESSOAJURIDICA").SetAsString(F.PessoaJuridica);
  E.FieldByName("INSCRICAOESTADUAL").SetAsString(F.InscricaoEstadual);
  E.FieldByName("INSCRICAOCCM").SetAsString(F.InscricaoCCM);
  E.Post();

  TKvClientDataSet& A = cdsEnderecosFornecedores;
  // An existing supplier has its first address overwritten with the one in the XML; a further
  // address is not added.
  if (A.IsEmpty()) {
    A.Append();
    A.FieldByName("PK").SetAsInteger(LeGenerator("G_ENTIDADESENDERECOS"));
    A.FieldByName("FK_ENTIDADES").SetAsInteger(E.FieldByName("PK").AsInteger());
    A.FieldByName("FK_TIPOENDERECOS").SetAsInteger(2);
  } else {
    A.First();
    A.Edit();
  }
  for (const auto& [Campo, Valor] : {std::pair{"ENDERECO", &F.Endereco},
                                     {"NUMERO", &F.Numero},
                                     {"COMPLEMENTO", &F.Complemento},
                                     {"BAIRRO", &F.Bairro},
                                     {"CIDADE", &F.Cidade},
                                     {"CEP", &F.Cep}})
    A.FieldByName(Campo).SetAsString(*Valor);
  A.FieldByName("CODIGOMUNICIPIO").SetAsInteger(F.CodigoMunicipio);
  // An unknown state abbreviation leaves the state as it was, instead of writing a key of 0.
  if (const int Estado = ChaveDoCodigo("ESTADOS", "SIGLAESTADOS", TValor::Texto(F.SiglaEstado)); Estado != 0)
    A.FieldByName("FK_ESTADOS").SetAsInteger(Estado);
  A.Post();

  if (!F.Telefone.empty()) {
    TKvClientDataSet& T = cdsTelefoneFornecedores;
    // Searching by number first keeps a repeated import from adding the same phone twice. With no
    // phone in the XML the whole step is skipped.
    if (T.Locate("TELEFONE", {TValor::Texto(F.Telefone)}, 0)) {
      T.Edit();
    } else {
      T.Append();
      T.FieldByName("PK").SetAsInteger(LeGenerator("G_ENTIDADESTELEFONE"));
      T.FieldByName("FK_ENTIDADES").SetAsInteger(E.FieldByName("PK").AsInteger());
      T.FieldByName("FK_TIPOTELEFONE").SetAsInteger(2);
    }
    T.FieldByName("TELEFONE").SetAsString(F.Telefone);
    T.Post();
  }
  bool Gravou = false;
  try {
    Gravou = E.GravaComTransacao({}, [this] {
      cdsMudaStatusPedido.Close();
      cdsMudaStatusPedido.FetchParams();
      cdsMudaStatusPedido.Params.ParamByName("CFK_PEDIDOS").Value = TValor::Texto(FChavesPedidos);
      cdsMudaStatusPedido.Abre();
    });
  } catch (const std::exception&) {
    // An exception and a plain false from the save are treated alike: one message below.
    Gravou = false;
  }
  if (!Gravou) {
    Mensagem("Erro na gravação dos dados.", 1);
    // Searching again by the issuer's documents drops the unsaved rows and shows what the database
    // really holds.
    AbreFornecedores(0);
    return false;
  }
  const int Pk = E.FieldByName("PK").AsInteger();
  // Edit is called just from browse state; if the invoice is already being inserted or edited, its
  // pending values are kept and posted with the supplier.
  if (cdsNotaFiscalEntrada.State() == TDataSetState::dsBrowse) cdsNotaFiscalEntrada.Edit();
  cdsNotaFiscalEntrada.FieldByName("FK_ENTIDADES").SetAsInteger(Pk);
  cdsNotaFiscalEntrada.Post();
  DbLCBFornecedor->AtribuiValorChave(TValor::Inteiro32(Pk));
  return true;
}

// Once the supplier exists, the items' fiscal nature and the title's supplier are set again, since
// both were filled while there was none.
void TGeraNFEntradaPeloXML::BtnIncluirEntidadeClick() {
  if (!NotaAberta() || !CriaFornecedor()) return;
  AtribuiNaturezaTodosItens();
  AtribuiEntidadeTitulo();
  BtnIncluirEntidade->SetEnabled(false);
  FocusControl(dynamic_cast<TWinControl*>(FindComponent("DBEDLancamento")));
}

// Runs when the supplier field is left. If the key chosen is the one already loaded it does
// nothing, so merely passing through the field does not redo the items. With no key chosen, the
// search goes back to the XML's documents.
void TGeraNFEntradaPeloXML::ExibeFornecedor() {
  if (!NotaAberta()) return;
  const int Escolhida = ChaveEscolhida(*DbLCBFornecedor);
  if (!cdsFornecedores.IsEmpty() && cdsFornecedores.FieldByName("PK").AsInteger() == Escolhida) return;
  AbreFornecedores(Escolhida);
  AtribuiNaturezaTodosItens();
  AtribuiEntidadeTitulo();
}

// Copies the loaded supplier to the title, or 0 when none is loaded. A note without titles is
// skipped.
void TGeraNFEntradaPeloXML::AtribuiEntidadeTitulo() {
  if (!cdsTitulosPagar.Active() || cdsTitulosPagar.IsEmpty()) return;
  cdsTitulosPagar.Edit();
  cdsTitulosPagar.FieldByName("FK_ENTIDADES")
      .SetAsInteger(cdsFornecedores.IsEmpty() ? 0 : cdsFornecedores.FieldByName("PK").AsInteger());
  cdsTitulosPagar.Post();
}

// Suggests the history's description for the title without undoing what the user typed. It is
// copied when the history changed or the description is blank: with the same history and a
// description already typed, the method returns; with the description erased, it is filled again.
void TGeraNFEntradaPeloXML::SaiHistorico() {
  if (!NotaAberta() || !cdsTitulosPagar.Active() || cdsTitulosPagar.IsEmpty()) return;
  const std::string Texto = DbLCBHistorico->Edit()->Text();
  const bool Mudou = Texto != FHistoricoAoEntrar;
  // Updated before the early return, so a second exit with the same text does not count as another
  // change.
  FHistoricoAoEntrar = Texto;
  if (!Mudou && !Utf8::Apara(cdsTitulosPagar.FieldByName("DESCRICAOHISTORICO").AsString()).empty()) return;
  const TKvClientDataSet& H = DbLCBHistorico->Dados();
  // An empty list or no history chosen leaves the present description alone.
  if (!H.Active() || H.IsEmpty() || ChaveEscolhida(*DbLCBHistorico) == 0) return;
  if (cdsTitulosPagar.State() == TDataSetState::dsBrowse) cdsTitulosPagar.Edit();
  cdsTitulosPagar.FieldByName("DESCRICAOHISTORICO").SetAsString(H.FieldByName("DESCRICAO").AsString());
  cdsTitulosPagar.Post();
}

// Validates, collects the orders and lots in use, saves everything in one transaction and then
// files the XML away. On a failed save the screen keeps its data, so the user can correct it and
// try again.
void TGeraNFEntradaPeloXML::BtnGravaClick() {
  std::string ListaFCI;
  // The tests run from left to right and stop at the first that fails. A nonzero mode means an
  // item is still being edited; ConfereItens comes last and also fills ListaFCI, which the
  // transaction sends.
  if (!NotaAberta() || BarraItens->Modo() != 0 || !ValidaCamposObrigatorios(*PDados) || !ConfereLotesSeries() ||
      !ConfereItens(ListaFCI))
    return;
  std::vector<int> Pedidos;
  // A set, because several items can draw on the same lot and the clean-up below just asks whether
  // a lot is used.
  std::set<int> LotesUsados;
  TKvClientDataSet& I = cdsItensNotaFiscalEntrada;
  // Keeps the bound controls from following the cursor while the loop walks through the items.
  I.DisableControls();
  // The nested datasets show the rows of the current item alone, so moving the outer cursor is
  // what brings each item's deliveries and lots into the inner loops.
  for (I.First(); !I.Eof(); I.Next()) {
    for (cdsEntregaPedido.First(); !cdsEntregaPedido.Eof(); cdsEntregaPedido.Next())
      Pedidos.push_back(cdsEntregaPedido.FieldByName("FK_PEDIDOCOMPRA").AsInteger());
    for (cdsMovtoLoteProduto.First(); !cdsMovtoLoteProduto.Eof(); cdsMovtoLoteProduto.Next())
      LotesUsados.insert(cdsMovtoLoteProduto.FieldByName("FK_LOTEPRODUTO").AsInteger());
  }
  I.First();
  I.EnableControls();
  // Kept in a member because the order status call reads it inside the save's transaction.
  FChavesPedidos = NFeEntrada::ChavesPedidos(Pedidos);
  // A new lot no item moves any more is not registered.
  for (cdsLotesXML.First(); !cdsLotesXML.Eof();)
    if (LotesUsados.count(cdsLotesXML.FieldByName("PK").AsInteger()) == 0)
      cdsLotesXML.Delete();
    else
      cdsLotesXML.Next();
  const TDateTime Lancamento = cdsNotaFiscalEntrada.FieldByName("DATALANCAMENTO").AsDateTime();
  bool Gravou = false;
  try {
    // The FCI codes and the orders' situations run in the save's transaction, before its commit.
    Gravou = cdsFornecedores.GravaComTransacao({&cdsLotesXML, &cdsNotaFiscalEntrada}, [this, &ListaFCI, Lancamento] {
      cdsAtualizaProdutosFCI.Close();
      cdsAtualizaProdutosFCI.FetchParams();
      TParams& P = cdsAtualizaProdutosFCI.Params;
      P.ParamByName("iFK_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
      P.ParamByName("dEmissaoNF").Value = TValor::Data(Lancamento);
      P.ParamByName("sListaFCI").Value = TValor::Texto(ListaFCI);
      cdsAtualizaProdutosFCI.Abre();
      cdsMudaStatusPedido.Close();
      cdsMudaStatusPedido.FetchParams();
      cdsMudaStatusPedido.Params.ParamByName("CFK_PEDIDOS").Value = TValor::Texto(FChavesPedidos);
      cdsMudaStatusPedido.Abre();
    });
  } catch (const std::exception& E) {
    // The reason is shown and Gravou stays false, so the next line leaves the method.
    Mensagem(E.what(), 1);
  }
  if (!Gravou) return;
  // Taken before LimpaTela closes the invoice dataset; the query offered below uses it as well.
  PkNotaGerada = cdsNotaFiscalEntrada.FieldByName("PK").AsInteger();
  // The file is filed away just after the save succeeded, and before LimpaTela, which would clear
  // the NotaXML used here. A message from this step is shown but does not undo the invoice.
  const NFeEntrada::TArquivamentoXML Arquivo = NFeEntrada::ArquivaXMLRecebido(
      ECArquivoXML->Text(), cdsEmpresas.FieldByName("DIRETORIOARQUIVOSXMLENTRADA").AsString(),
      cdsNotaFiscalEntrada.FieldByName("DATAEMISSAO").AsDateTime(), NotaXML->infNFe.Id);
  if (!Arquivo.Mensagem.empty()) Mensagem(Arquivo.Mensagem, 1);
  // The invoice is saved: a query that fails is told and the dialog still goes back to the selection.
  if (!AbertoComArquivo && Mensagem("Deseja realizar a consulta da NF-e ?", 3, bmNao) == mrYes) {
    try {
      ConsultaNFeRecebida(this, PkNotaGerada);
    } catch (const std::exception& E) {
      Mensagem(E.what(), 1);
    }
  }
  // The invoice is closed before the modal result is set, because closing the window consults
  // NotaAberta in FormCloseQuery. A screen opened on a given file ends here; one opened from
  // scratch stays ready for the next file.
  LimpaTela();
  if (AbertoComArquivo) SetModalResult(mrOk);
}

// The common way back to the selection, used after a save, a cancel or a refusal. Unsaved rows are
// dropped with the datasets, but the path stays in its field, so the same file can be confirmed
// again.
void TGeraNFEntradaPeloXML::LimpaTela() {
  cdsNotaFiscalEntrada.Close();
  cdsFornecedores.Close();
  cdsLotesXML.Close();
  DesabilitaControlesFilhos(PDados);
  HabilitaControlesFilhos(&PanelDados());
  BtnConfirma->SetEnabled(true);
  BtnSair->SetEnabled(true);
  BtnGrava->SetEnabled(false);
  BtnCancela->SetEnabled(false);
  MMXml->SetText("");
  PCNFe->SetActivePage(dynamic_cast<TTabSheet*>(FindComponent("TSDadosNota")));
  FNFe->Notas().Limpa();
  // Cleared together with the notes, since it pointed at one of them.
  NotaXML = nullptr;
  FocusControl(ECArquivoXML);
}

void TGeraNFEntradaPeloXML::BtnCancelaClick() { LimpaTela(); }

// Escape backs out one level at a time: first an item being edited, then the open note after a
// question, and with neither the window closes. Escape together with Shift, Ctrl or Alt is
// ignored.
void TGeraNFEntradaPeloXML::FormKeyDown(uint16_t& Key, TShiftState Shift) {
  if (Key != TeclaEscEntradaXML || Shift != TShiftState{}) return;
  // Marks the key as handled, so nothing else acts on the same press.
  Key = 0;
  if (BarraItens->Modo() != 0) {
    BarraItens->ConfirmaAlteracoesPendentes(true);
    return;
  }
  if (!NotaAberta()) {
    Close();
    return;
  }
  if (Mensagem("Deseja cancelar operação ?", 3, bmNao) == mrYes) BtnCancelaClick();
}

// With no note open the window closes without a question; otherwise just a Yes lets it go, and No
// is the default.
bool TGeraNFEntradaPeloXML::FormCloseQuery() {
  return !NotaAberta() || Mensagem("Deseja cancelar operação ?", 3, bmNao) == mrYes;
}

// Opens the screen, on a given file or empty. A file makes the screen close by itself after saving
// and skip the offer to query the note. If Abre answers false, nothing is shown.
void AbreGeraNFEntradaPeloXML(TComponent* Owner, const std::string& Arquivo) {
  auto Tela = std::make_unique<TGeraNFEntradaPeloXML>(Owner);
  if (!Tela->Abre(0)) return;
  Tela->AbertoComArquivo = !Arquivo.empty();
  // Set before the window is shown, because FormShow reads the preview of a path already present.
  Tela->ECArquivoXML->SetText(Arquivo);
  ExibeModal(*Tela);
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
// Describes the screen to the generic form: the note type is its one declared field, and the rest
// is built by the constructor. Opened through this definition, it starts without a file and
// answers 0 even when an invoice was generated.
extern const DefinicaoTela GeraNFEntradaPeloXML{
    .Classe = "TGeraNFEntradaPeloXML",
    .Caption = "Gera Nota de Entrada pelo XML",
    .Rotina = "AbreGeraNFEntradaPeloXML",
    .Argumentos = "",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {LookupEntradaXML("FK_OpNotaFiscal", "Tipo de Nota", "OpNotaEntrada", "DbLCBOpNotaFiscal")},
    .Botoes = {{"BtnSair", "Sair"}, {"BtnGrava", "Grava"}},
    .Eventos = {{"TGeraNFEntradaPeloXML", "OnShow",
                 [](TTelaGenerica& Tela) { dynamic_cast<TGeraNFEntradaPeloXML&>(Tela).FormShow(); }}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TGeraNFEntradaPeloXML(Dono); },
    .Abertura = [](TComponent* Dono, const std::vector<int>&) {
      AbreGeraNFEntradaPeloXML(Dono, "");
      return 0;
    },
};
#pragma GCC diagnostic pop

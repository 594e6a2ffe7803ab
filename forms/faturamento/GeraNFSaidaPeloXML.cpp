/*
 * Imports an outgoing invoice from an NF-e file, in XML or TXT, into the shop's own tables through
 * a form with two stages. In the first, the user picks a file, an operation and a series;
 * BtnConfirmaClick parses the file, refuses a key already stored and fills the invoice, its items
 * and its title from the document. In the second, the filled data is checked and completed, and
 * BtnGravaClick saves it. NotaXML points into the notes held by FNFe and is valid from a
 * successful LeArquivoNFe until those notes are cleared. Several lookups are remembered between
 * files, so whatever changes a registration has to call EsqueceLeituras. With a list of files the
 * form stays open and ProximoArquivo loads one after another.
 */
#include "forms/faturamento/GeraNFSaidaPeloXML.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <tuple>
#include <utility>

#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditChar.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibDbMemo.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ConsultaTela.h"
#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/DFeUtil.h"
#include "fiscal/nfe/NFe.h"
#include "fiscal/nfe/NFeRTXT.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/VEZuNFe.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/Rotinas.h"
#include "platform/base/DataHora.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/PacoteDados.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/funcoes/LibFuncoesTexto.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

namespace {

constexpr uint16_t TeclaEscPeloXML = 27;

// The component name is set apart from the column name because the screen's definition addresses
// the control by it, while the constructor finds the same control by its column.
DefinicaoCampo LookupPeloXML(const char* Campo, const char* Caption, const char* Lookup, const char* Nome) {
  DefinicaoCampo C = CamposTela::Lookup(Campo, Caption, Lookup, true);
  C.Nome = Nome;
  return C;
}

// Uses the overload with an error code, so a bad path or a missing drive answers false instead of
// throwing. A directory is refused too. It does not test whether the file can be opened for
// reading.
bool ArquivoLegivelPeloXML(const std::string& Caminho) {
  std::error_code Erro;
  return !Caminho.empty() && std::filesystem::is_regular_file(Caminho, Erro);
}

}  // namespace

// A const object has internal linkage unless declared extern; this declaration lets the
// constructor name the definition that stands at the end.
extern const DefinicaoTela GeraNFSaidaPeloXML;

// The order matters: the base builds the controls of the definition first, which is what lets
// ControleDoCampo and FindComponent find them. CriaSelecao runs before CriaDados because the
// form's height is worked out from the finished selection panel, and FinalizaCarga and
// MemorizaLookups come last so that they cover the controls made by hand.
TGeraNFSaidaPeloXML::TGeraNFSaidaPeloXML(TComponent* Dono)
    : TTelaGenerica(Dono, GeraNFSaidaPeloXML), FNFe(std::make_unique<TVEZuNFe>()) {
  // Both server modules are reached as children of the one connection held by the client module.
  // Without a client module the parent connections are left unset.
  ShCGeraNFSaidaPeloXML.ChildName = "DMGeraNFSaidaPeloXML";
  ShCProcedures.ChildName = "DMProcedures";
  if (TDMClient* Cliente = DMClient()) {
    ShCGeraNFSaidaPeloXML.ParentConnection = &Cliente->SCGeralLoja;
    ShCProcedures.ParentConnection = &Cliente->SCGeralLoja;
  }
  // These three datasets belong to the import's own module and the next three to the general
  // procedures module; a provider name has to be paired with the module that publishes it.
  for (const auto& [D, Provedor] : {std::pair{&cdsEmpresas, "dspEmpresas"},
                                    {&cdsEntidades, "dspCadEntidades"},
                                    {&cdsNotaFiscalSaida, "dspCadNotaSaida"}}) {
    D->RemoteServer = &ShCGeraNFSaidaPeloXML;
    D->ProviderName = Provedor;
  }
  for (const auto& [D, Provedor] : {std::pair{&cdsNaturezaFiscal, "dspNaturezaFiscalProduto"},
                                    {&cdsInformacoesProdutoCompra, "dspInformacoesProdutoCompra"},
                                    {&cdsConverteUnidadeMedida, "dspConverteUnidadeEstoque"}}) {
    D->RemoteServer = &ShCProcedures;
    D->ProviderName = Provedor;
  }
  // These columns do not come from the provider. They carry values taken from the document, such
  // as the recipient's name, beside the stored ones so that controls can be bound to them.
  cdsNotaFiscalSaida.CriaCampo("CalcNomeEntidade", TFieldType::ftString, TFieldKind::fkInternalCalc, 60);
  cdsNotaFiscalSaida.CriaCampo("CalcCNPJEntidade", TFieldType::ftString, TFieldKind::fkInternalCalc, 18);
  cdsItensNotaFiscalSaida.CriaCampo("CalcCodigoBarra", TFieldType::ftString, TFieldKind::fkInternalCalc, 60);
  cdsItensNotaFiscalSaida.CriaCampo("CalcCodigoProdutoXML", TFieldType::ftString, TFieldKind::fkInternalCalc, 60);
  cdsItensNotaFiscalSaida.CriaCampo("CalcCodigoFCI", TFieldType::ftString, TFieldKind::fkInternalCalc, 36);
  cdsItensNotaFiscalSaida.SetIndexFieldNames("CODITEM");
  // The nested datasets hang on field objects of the open master, so the link is made again after
  // each open and not once in the constructor.
  cdsEntidades.AfterOpen = [this](TClientDataSet&) {
    cdsEnderecosEntidades.SetDataSetField(&cdsEntidades.FieldByName("QEnderecos"));
    cdsTelefoneEntidades.SetDataSetField(&cdsEntidades.FieldByName("QTelefones"));
  };
  cdsNotaFiscalSaida.AfterOpen = [this](TClientDataSet&) { LigaAninhados(Aninhados()); };
  DbLCBOpNotaFiscal = dynamic_cast<TKvDbLookupComboBox*>(ControleDoCampo("FK_OpNotaFiscal"));
  DbLCBSerieNota = dynamic_cast<TKvDbLookupComboBox*>(ControleDoCampo("FK_SerieNota"));
  CriaSelecao();
  CriaDados();
  BtnConfirma = dynamic_cast<TButton*>(FindComponent("BtnConfirma"));
  BtnCancela = dynamic_cast<TButton*>(FindComponent("BtnCancela"));
  BtnSair = dynamic_cast<TButton*>(FindComponent("BtnSair"));
  BtnGrava = dynamic_cast<TButton*>(FindComponent("BtnGrava"));
  // Esc belongs to FormKeyDown, which asks before discarding an invoice. As a cancel button this
  // one would answer the key itself, and its handler clears without a question.
  BtnCancela->SetCancel(false);
  BtnConfirma->OnClick = [this](TComponent*) { BtnConfirmaClick(); };
  BtnCancela->OnClick = [this](TComponent*) { BtnCancelaClick(); };
  BtnGrava->OnClick = [this](TComponent*) { BtnGravaClick(); };
  BtnSair->OnClick = [this](TComponent*) { Close(); };
  // The form has to see keys before the focused control does, or FormKeyDown would miss an Esc
  // typed inside an edit.
  SetKeyPreview(true);
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) { FormKeyDown(Key, Shift); };
  OnCloseQuery = [this](TComponent*, bool& Fecha) { Fecha = FormCloseQuery(); };
  // The controls made here take their keys and checks as the definition's do.
  FinalizaCarga();
  MemorizaLookups();
}

// The grids are components owned by the form, so the base destructor frees them after the members,
// data sources included, are gone. Detaching them here keeps them from touching a dead source, and
// clearing the handlers keeps a dataset from calling back into a half-destroyed form.
TGeraNFSaidaPeloXML::~TGeraNFSaidaPeloXML() {
  DbGItens->SetDataSource(nullptr);
  DbGParcelas->SetDataSource(nullptr);
  cdsEntidades.AfterOpen = nullptr;
  cdsNotaFiscalSaida.AfterOpen = nullptr;
}

// Each entry reads detail, master, nested column. Serial numbers, batches and import data hang on
// the item, not on the invoice, and installments hang on the title. An entry added here is linked
// when the invoice opens and is also paused during a save, since ConjuntosDaNota is built from
// this list.
std::vector<TAninhado> TGeraNFSaidaPeloXML::Aninhados() {
  TKvClientDataSet& N = cdsNotaFiscalSaida;
  TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  return {{&I, &N, "QItensNota"},
          {&cdsItensDI, &I, "QItensDI"},
          {&cdsMovtoLoteProduto, &I, "QMovtoLoteProduto"},
          {&cdsMovtoNumeroSerie, &I, "QMovtoNumeroSerie"},
          {&cdsEnderecoFaturamento, &N, "QEnderecosFaturamento"},
          {&cdsEnderecoEntrega, &N, "QEnderecosEntrega"},
          {&cdsDeclaracaoImportacao, &N, "QDeclaracaoImportacao"},
          {&cdsTitulos, &N, "QTitulosReceber"},
          {&cdsParcelas, &cdsTitulos, "QParcelasReceber"}};
}

// The invoice and its nested datasets, each master before its details.
std::vector<TClientDataSet*> TGeraNFSaidaPeloXML::ConjuntosDaNota() {
  std::vector<TClientDataSet*> Conjuntos{&cdsNotaFiscalSaida};
  for (const TAninhado& A : Aninhados()) Conjuntos.push_back(A.Detalhe);
  return Conjuntos;
}

void TGeraNFSaidaPeloXML::CriaSelecao() {
  TWinControl& Selecao = PanelDados();
  Selecao.SetName("PSelecao");
  TDisposicao D(Selecao, 150);
  D.AbaixoDoConteudo();
  auto* Arquivo = Cria<TKvEditChar>(*this, "ECArquivoXML");
  Arquivo->Kovra()->SetObrigatorio(true);
  // A path typed is refused unless it names a file; an empty one is left to the required check.
  Arquivo->SetOnValida(
      [this](TComponent*, bool& Valido) { Valido = ECArquivoXML->Text().empty() || ECArquivoXMLValida(); });
  ECArquivoXML = Arquivo;
  D.Campo("Arquivo XML/TXT", *ECArquivoXML, 520);
  auto* Diretorio = Botao(*this, "BtnDiretorioXML", "...", [this](TComponent*) {
    TOpenDialog Dialogo(this);
    Dialogo.Filter = "Arquivo XML/TXT - NF-e|*.XML;*.TXT|Arquivo XML - NF-e|*.XML|Arquivo TXT - NF-e|*.TXT";
    if (!Dialogo.Execute()) return;
    // Setting the text and reading at once leaves FArquivoLido equal to the text, so the exit
    // handler below does not read the same file a second time.
    ECArquivoXML->SetText(Dialogo.FileName);
    LeResumoArquivo();
  });
  D.Campo("", *Diretorio, 30);
  // Compares with the last path tried, so tabbing through an unchanged field costs no read.
  ECArquivoXML->OnExit = [this](TComponent*) {
    if (ECArquivoXML->Text() != FArquivoLido) LeResumoArquivo();
  };
  for (auto [Destino, Nome, Caption] : {std::tuple{&ECFornecedorXML, "ECFornecedorXML", "Cliente / Fornecedor no arquivo"},
                                        {&ECOperacaoXML, "ECOperacaoXML", "Operação no arquivo"}}) {
    *Destino = Cria<TEdit>(*this, Nome);
    (*Destino)->SetReadOnly(true);
    (*Destino)->SetTabStop(false);
    D.Linha().Campo(Caption, **Destino, 520);
  }
  // Taken after the last row is placed, since the layout's height grows with each row; CriaDados
  // then sizes the form from this panel.
  Selecao.SetHeight(D.Altura());
  Selecao.SetAlign(alTop);
}

// Builds the second stage: the pages with the invoice, its items, the import declaration and the
// raw XML. Controls are bound to data sources whose datasets are still closed; FormShow disables
// them until a file is confirmed.
void TGeraNFSaidaPeloXML::CriaDados() {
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
  TTabSheet* Declaracao = Aba("TSDI", "DI");
  // Hidden until BtnConfirmaClick finds that the chosen operation is an import.
  Declaracao->SetTabVisible(false);
  TTabSheet* Xml = Aba("TSXml", "XML");

  TDisposicao D(*Nota, 130);
  // Adds a read-only view of one invoice column. With NaLinha false it starts a new row first:
  // number, date and status share the first row, and the NF-e key, passed with false, opens the
  // second.
  const auto Mostra = [this, &D](const char* Campo, const char* Caption, int Largura, bool NaLinha) {
    auto* E = Cria<TKvDbEditChar>(*this, std::string("DBEC") + Campo);
    E->AtribuiDataSource(&dsNotaFiscalSaida);
    E->AtribuiDataField(Campo);
    E->SetReadOnly(true);
    E->SetTabStop(false);
    if (!NaLinha) D.Linha();
    D.Campo(Caption, *E, Largura);
  };
  Mostra("CODIGONOTA", "Número", 90, true);
  Mostra("DATAEMISSAO", "Emissão", 90, true);
  Mostra("STATUSNOTA", "Status", 30, true);
  Mostra("CHAVENFE", "Chave NF-e", 330, false);
  Mostra("PROTOCOLONFE", "Protocolo", 130, true);
  Mostra("CalcNomeEntidade", "Destinatário no XML", 330, false);
  Mostra("CalcCNPJEntidade", "CNPJ", 130, true);
  DbLCBCliente = CriaLookup(this, "DbLCBCliente", "ClientesNotaSaida", dsNotaFiscalSaida, "FK_ENTIDADES");
  DbLCBCliente->AtribuiMinimoParaSelect(2);
  DbLCBCliente->ListFieldAcesso = "ENTIDADES.CNPJ;ENTIDADES.CPF;";
  DbLCBCliente->Kovra()->SetObrigatorio(true);
  // The registration of the operation's side: customers or suppliers.
  DbLCBCliente->OnClickBtnAdicional = [this](TComponent*, int& Chave) {
    Chave = AbreRotinaNomeada(
        ColunaOperacao("SOLICITACLIENTEFORNECEDOR") == "C" ? "AbreCadClientes" : "AbreCadFornecedores", this,
        cdsNotaFiscalSaida.FieldByName("FK_ENTIDADES").AsInteger());
    // The registration screen may have added or changed an entity, so everything remembered from
    // earlier reads is dropped before the form goes on.
    EsqueceLeituras();
  };
  // Set before each search rather than once, because the operation, and with it the side searched,
  // can differ from one file to the next.
  DbLCBCliente->OnBeforeAtivaSelect = [this](TComponent*) {
    DbLCBCliente->Params.ParamByName("sClienteFornecedor").Value =
        TValor::Texto(ColunaOperacao("SOLICITACLIENTEFORNECEDOR"));
  };
  // Offers to register the recipient just while an invoice is open and no customer is chosen;
  // choosing one turns the button off again.
  DbLCBCliente->OnAfterDisplayEdits = [this](TComponent*) {
    BtnIncluirEntidade->SetEnabled(NotaAberta() && ChaveEscolhida(*DbLCBCliente) == 0);
  };
  // The lookup already has an exit handler of its own. It is captured and called first, so the
  // chosen key is settled when ExibeCliente reads it; replacing it outright would lose the
  // lookup's own behaviour.
  DbLCBCliente->Edit()->OnExit = [this, Anterior = DbLCBCliente->Edit()->OnExit](TComponent* Sender) {
    if (Anterior) Anterior(Sender);
    ExibeCliente();
  };
  LbCliente = D.Linha().Campo("Cliente", *DbLCBCliente, 330);
  BtnIncluirEntidade =
      Botao(*this, "BtnIncluirEntidade", "Incluir Cliente / Fornecedor", [this](TComponent*) { BtnIncluirEntidadeClick(); });
  D.Campo("", *BtnIncluirEntidade, 190);
  auto* Transportadora =
      CriaLookup(this, "DbLCBTransportadora", "Transportadoras", dsNotaFiscalSaida, "FK_ENTIDADETRANSPORTADORA");
  Transportadora->OnBeforeAtivaSelect = [Transportadora](TComponent*) {
    KvAmbiente().AtribuiParamEmpresa(Transportadora->Params, "FK_EMPRESAS", "FK_GRUPOEMPRESAS");
  };
  D.Linha().Campo("Transportadora", *Transportadora, 330);
  Mostra("TOTALMERCADORIAS", "Total Mercadorias", 110, false);
  Mostra("TOTALNOTASAIDA", "Total da Nota", 110, true);
  // Inner tabs: the fiscal message and the title with its installments.
  auto* Internas = Cria<TPageControl>(*this, "PCDadosNota");
  Internas->SetHeight(176);
  D.Linha().Campo("", *Internas, 860);
  const auto AbaInterna = [this, Internas](const char* Nome, const char* Caption) {
    auto* Folha = Cria<TTabSheet>(*this, Nome);
    Folha->SetPageControl(Internas);
    Folha->SetCaption(Caption);
    return Folha;
  };
  TTabSheet* Fiscal = AbaInterna("TSMensagemFiscal", "Mensagem Fiscal");
  TTabSheet* Financeiro = AbaInterna("TSFinanceiro", "Financeiro");
  auto* MemoFiscal = Cria<TDBMemo>(*this, "DBMMMensagemFiscal");
  MemoFiscal->SetParent(Fiscal);
  MemoFiscal->SetBounds(4, 4, 840, 136);
  MemoFiscal->AtribuiDataSource(&dsNotaFiscalSaida);
  MemoFiscal->AtribuiDataField("MENSAGEMFISCAL");
  TDisposicao DF(*Financeiro, 130);
  // Owned by the form through the constructor argument, so no delete is needed here.
  DbGParcelas = new TKvDbGrid(this);
  DbGParcelas->SetName("DbGParcelas");
  DbGParcelas->SetHeight(90);
  DbGParcelas->SetDataSource(&dsParcelas);
  for (const auto& [Campo, Titulo] : {std::pair{"DOCUMENTOPARCELA", "Documento"},
                                      {"DATAVENCIMENTO", "Vencimento"},
                                      {"DATAPREVISAO", "Previsão"},
                                      {"VALORPARCELA", "Valor"}})
    DbGParcelas->AdicionaColuna(Campo)->Title = Titulo;
  // The title's history: receivables for an exit operation, payables otherwise.
  DbLCBHistorico = CriaLookup(this, "DbLCBHistorico", "HistoricosOperacao", dsTitulos, "FK_HISTORICOS");
  // An operation of type S asks for exit histories; any other type, an empty one included, asks
  // for entry histories.
  DbLCBHistorico->OnBeforeAtivaSelect = [this](TComponent*) {
    KvAmbiente().AtribuiParamEmpresa(DbLCBHistorico->Params, "FK_EMPRESAS", "FK_GRUPOEMPRESAS");
    DbLCBHistorico->Params.ParamByName("sEntradaSaida").Value =
        TValor::Texto(ColunaOperacao("TIPO") == "S" ? "S" : "E");
  };
  // Remembers the text on entry so that SaiHistorico can tell a real change from a mere pass
  // through the field. The lookup's own handler runs first, as it may alter the text.
  DbLCBHistorico->Edit()->OnEnter = [this, Anterior = DbLCBHistorico->Edit()->OnEnter](TComponent* Sender) {
    if (Anterior) Anterior(Sender);
    HistoricoAoEntrar = DbLCBHistorico->Edit()->Text();
  };
  DbLCBHistorico->Edit()->OnExit = [this, Anterior = DbLCBHistorico->Edit()->OnExit](TComponent* Sender) {
    if (Anterior) Anterior(Sender);
    SaiHistorico();
  };
  DF.Campo("Histórico Financeiro", *DbLCBHistorico, 110);
  auto* Descricao = Cria<TKvDbEditChar>(*this, "DBECDescricaoHistorico");
  Descricao->AtribuiDataSource(&dsTitulos);
  Descricao->AtribuiDataField("DESCRICAOHISTORICO");
  DF.Campo("", *Descricao, 380);
  DbLCBTipoDocumento = CriaLookup(this, "DbLCBTipoDocumento", "TipoDocumento", dsTitulos, "FK_TIPODOCUMENTO");
  DF.Campo("Tipo Documento", *DbLCBTipoDocumento, 60);
  DF.Linha().Campo("", *DbGParcelas, 820);
  Internas->SetActivePage(Fiscal);

  CriaItens(*Itens);
  CriaDeclaracao(*Declaracao);

  // The file read, shown as plain text: nothing in it runs or is followed.
  MMXml = Cria<TMemo>(*this, "MMXml");
  MMXml->SetParent(Xml);
  MMXml->SetBounds(4, 4, 870, 320);
  MMXml->SetReadOnly(true);
  // The inner pages and the memo are placed with fixed widths of up to 870, so the form is widened
  // to at least 900; a form already wider is left alone.
  SetClientWidth(std::max(ClientWidth(), 900));
  SetClientHeight(PanelDados().Height() + 420);
}

// Runs when the form is shown and puts it in the first stage. The company's record is loaded here
// because EmitenteEhEmpresa compares the document's emitter with it.
void TGeraNFSaidaPeloXML::FormShow() {
  cdsEmpresas.Close();
  cdsEmpresas.FetchParams();
  cdsEmpresas.Params.ParamByName("iFK_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  cdsEmpresas.Abre();
  // Nothing in the invoice panel can be edited before a file has been confirmed; BtnConfirmaClick
  // enables it and LimpaTela disables it again.
  DesabilitaControlesFilhos(PDados);
  BtnGrava->SetEnabled(false);
  BtnCancela->SetEnabled(false);
  AplicaCasasDecimaisSaida(*this, {.EditsQuantidade = {"DbENQuantidadeItem", "DBENQuantidadeEstoque"},
                                   .EditsValor = {"DbENValorUnitario"},
                                   .Campos = {{.DataSet = &cdsItensNotaFiscalSaida,
                                               .Quantidades = {"QUANTIDADEITEM"},
                                               .Valores = {"VALORUNITARIO"}}}});
  AjustaColunasGradeItens(*DbGItens);
  // A result of 0 means there is no series to suggest, and the field stays as it is.
  if (const int Serie = LeSerieNota(); Serie != 0) DbLCBSerieNota->AtribuiValorChave(TValor::Inteiro32(Serie));
  // In a batch ProximoArquivo has already set the first path before the form is shown, so the
  // summary is filled without waiting for the user.
  if (!ECArquivoXML->Text().empty()) LeResumoArquivo();
}

// Shows the recipient and the operation as soon as a file is chosen, without a full parse, and
// keeps the bytes for the import that usually follows. Problems are silent here and leave the
// summary blank; LeArquivoNFe reports them on confirmation.
void TGeraNFSaidaPeloXML::LeResumoArquivo() {
  // Recorded before any check, so a path that fails is not tried again on each exit from the
  // field. The bytes of the previous file are dropped at the same time.
  FArquivoLido = ECArquivoXML->Text();
  FLeitura.reset();
  ECFornecedorXML->SetText("");
  ECOperacaoXML->SetText("");
  std::error_code Erro;
  if (!ArquivoLegivelPeloXML(FArquivoLido) ||
      std::filesystem::file_size(FArquivoLido, Erro) > TamanhoMaximoArquivoNFe || Erro)
    return;
  // Taken before the read: a write during it makes the bytes kept stale.
  const std::filesystem::file_time_type Escrita = std::filesystem::last_write_time(FArquivoLido, Erro);
  std::optional<std::string> Bytes = LeArquivoSeExistir(FArquivoLido, TamanhoMaximoArquivoNFe);
  if (!Bytes || Bytes->empty()) return;
  // In the encoding the document declares (UTF-8 unless it says otherwise), as the NF-e reader takes it.
  const std::string Texto = ParaUtf8SemDeclaracao(*Bytes);
  // The name is looked for inside the dest group, since an NF-e also carries an xNome for the
  // emitter, which comes earlier in the document.
  ECFornecedorXML->SetText(ConteudoTag("xNome", ConteudoTag("dest", Texto)));
  ECOperacaoXML->SetText(ConteudoTag("natOp", Texto));
  // If the write time could not be read, the summary still shows but the bytes are not kept,
  // because their freshness could not be checked later. Braced initialisation evaluates from left
  // to right, so the size is taken before the string is moved away.
  if (!Erro) FLeitura = TLeituraArquivo{Bytes->size(), Escrita, std::move(*Bytes)};
}

// Hands over the bytes kept by LeResumoArquivo if the path, size and write time still match those
// of the file on disk; otherwise the caller reads the file again. For example, a file kept at 8200
// bytes and since rewritten to 8300 gives nullopt.
std::optional<std::string> TGeraNFSaidaPeloXML::BytesDaLeitura(const std::string& Caminho) {
  if (!FLeitura || Caminho != FArquivoLido) return std::nullopt;
  std::error_code Erro;
  const std::uintmax_t Tamanho = std::filesystem::file_size(Caminho, Erro);
  if (Erro || Tamanho != FLeitura->Tamanho) return std::nullopt;
  const std::filesystem::file_time_type Escrita = std::filesystem::last_write_time(Caminho, Erro);
  if (Erro || Escrita != FLeitura->Escrita) return std::nullopt;
  // The bytes are moved out, so they can be handed over once. Clearing FLeitura keeps a second
  // call from returning an emptied string.
  std::optional<std::string> Bytes = std::move(FLeitura->Bytes);
  FLeitura.reset();
  return Bytes;
}

// Unlike the silent summary read, this tells the user and returns the focus to the path. An empty
// path fails as well, which is why the field's own validation filters that case out before
// calling.
bool TGeraNFSaidaPeloXML::ECArquivoXMLValida() {
  if (ArquivoLegivelPeloXML(ECArquivoXML->Text())) return true;
  Mensagem("Arquivo XML não localizado.", 1);
  FocusControl(ECArquivoXML);
  return false;
}

// Parses the chosen file into FNFe and points NotaXML at its first note. On any failure the notes
// are cleared, NotaXML stays null, the user gets a message and the result is false.
bool TGeraNFSaidaPeloXML::LeArquivoNFe() {
  const std::string Arquivo = ECArquivoXML->Text();
  TNotasFiscais& Notas = FNFe->Notas();
  Notas.Limpa();
  // The pointer refers to a note that the clearing above has just removed, so it must not survive
  // it.
  NotaXML = nullptr;
  MMXml->SetText("");
  std::error_code Erro;
  bool Leu = false;
  // The reader's own error (a malformed file) reaches the user.
  try {
    // On an error file_size returns the largest possible value, so the comparison fails and the
    // code falls through to the message that no note was found, as it does for a file over the
    // limit.
    if (std::filesystem::file_size(Arquivo, Erro) <= TamanhoMaximoArquivoNFe && !Erro) {
      // The extension is compared in upper case, so nota.txt and NOTA.TXT both take the text
      // reader. Any other extension is read as XML.
      if (Utf8::Maiusculas(std::filesystem::path(Arquivo).extension().string()) == ".TXT") {
        // The text reader fills an existing note, so one is added first, with its layout version
        // set before the reading begins.
        NotaFiscal& Nota = Notas.AdicionaNotaNFe();
        Nota.NFe.infNFe.versao = 4.0;
        TNFeRTXT Leitor(Nota.NFe);
        Leu = Leitor.CarregaArquivo(Arquivo) && Leitor.LeTexto();
      } else {
        // Reuses the bytes read for the summary when they are still current, which saves a second
        // read of the file. The path is passed along with them in both cases.
        std::optional<std::string> Lidos = BytesDaLeitura(Arquivo);
        Leu = (Lidos ? Notas.CarregaConteudoArquivoNFe(std::move(*Lidos), Arquivo) : Notas.CarregaArquivoNFe(Arquivo)) &&
              Notas.Quantidade() > 0;
        if (Leu) MMXml->SetText(Notas.PegaItemNFe(0).TextoXml);
      }
    }
  } catch (const std::exception& E) {
    // A parse that stops halfway may leave a partial note behind, so the list is emptied before
    // the reader's message is shown.
    Notas.Limpa();
    Mensagem(E.what(), 1);
    return false;
  }
  if (!Leu) {
    Notas.Limpa();
    Mensagem("Nenhuma nota encontrada no arquivo XML.", 1);
    return false;
  }
  // The first note alone is imported, even if the file holds more. The pointer stays owned by the
  // list.
  NotaXML = &Notas.PegaItemNFe(0).NFe;
  return true;
}

// Compares the digits of the emitter's document with those of the company. Company CNPJ and CPF
// are joined before the comparison, which works because one of them is expected to be blank: 14
// digits plus nothing is still the CNPJ. With Pergunta the user may accept a mismatch; without it
// the mismatch is just reported.
bool TGeraNFSaidaPeloXML::EmitenteEhEmpresa(bool Pergunta) {
  const std::string Empresa =
      SoNumerico(cdsEmpresas.FieldByName("CNPJ").AsString() + cdsEmpresas.FieldByName("CPF").AsString(), false);
  if (Empresa == SoNumerico(NotaXML->emit.CNPJCPF, false)) return true;
  if (!Pergunta) return false;
  return Mensagem("Destinatário da NF-e difere da Empresa selecionada.\rDeseja importar o arquivo XML assim mesmo ?", 3,
                  bmNao) == mrYes;
}

// Reads a column of the operation loaded by the last confirmation. An unknown column, or no
// operation yet, gives an empty string, so tests such as == "S" fail and the code takes its other
// branch instead of stopping.
std::string TGeraNFSaidaPeloXML::ColunaOperacao(const std::string& Coluna) const {
  for (const auto& [Nome, Valor] : FOperacao)
    if (Nome == Coluna) return Valor;
  return "";
}

// Opens one entity by key or, with Pk 0, looks for the document's recipient, by name if it has no
// document number. NotaXML is touched just in the second case, so it must be set when Pk is 0.
void TGeraNFSaidaPeloXML::AbreEntidades(int Pk) {
  // The chosen entity alone, else the recipient by its document or its name.
  const std::string Documento = Pk != 0 ? "" : SoNumerico(NotaXML->dest.CNPJCPF, false);
  const std::string Nome = Pk != 0 || !Documento.empty() ? "" : NotaXML->dest.xNome;
  // Identifies the search, so the same one is not repeated. Company 3 with entity 57 gives "3 57"
  // followed by two spaces, as document and name are empty; company 3 searching by document gives
  // "3 0" and the digits.
  const std::string Lida = std::to_string(KvAmbiente().PkEmpresa()) + " " + std::to_string(Pk) + " " + Documento + " " + Nome;
  // Pending changes force a new read even for the same search, so an edited entity is not taken
  // for the stored one.
  if (Lida == FEntidadesLidas && cdsEntidades.Active() && cdsEntidades.ChangeCount() == 0) return;
  // Cleared before the open and set after it, so a read that throws is not remembered as done.
  FEntidadesLidas.clear();
  cdsEntidades.Close();
  cdsEntidades.FetchParams();
  TParams& P = cdsEntidades.Params;
  KvAmbiente().AtribuiParamEmpresa(P, "FK_EMPRESAS", "FK_GRUPOEMPRESAS");
  P.ParamByName("iPk").Value = TValor::Inteiro32(Pk);
  // The same digits are sent in both formats, without deciding here which kind of document they
  // are.
  P.ParamByName("sCNPJ").Value = TValor::Texto(Documento.empty() ? "" : FormataCnpj(Documento));
  P.ParamByName("sCPF").Value = TValor::Texto(Documento.empty() ? "" : FormataCpf(Documento));
  P.ParamByName("sNome").Value = TValor::Texto(Nome);
  cdsEntidades.Abre();
  FEntidadesLidas = Lida;
}

// The company's invoice of the document's key through its provider; once a
// read has found none, a later key is asked alone and, when no invoice has
// it, the invoice opens empty on the columns that read gave.
void TGeraNFSaidaPeloXML::AbreDadosDocumento() {
  AbreEntidades(0);
  if (FCamposNotaVazia) {
    auto Gravada = ConsultaTela("Faturamento.NotaSaidaDaChaveNFe");
    Gravada->Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
    Gravada->Params.ParamByName("CHAVE").Value = TValor::Texto(NotaXML->procNFe.chNFe);
    Gravada->Abre();
    // No invoice has this key, so the provider need not be asked: the remembered columns are
    // enough to open an empty dataset to fill.
    if (Gravada->IsEmpty()) {
      // The invoice emptied after the last file serves as it is.
      if (!cdsNotaFiscalSaida.Active() || !cdsNotaFiscalSaida.IsEmpty() || cdsNotaFiscalSaida.ChangeCount() != 0)
        cdsNotaFiscalSaida.SetData({.Campos = *FCamposNotaVazia, .Linhas = {}});
      return;
    }
  }
  cdsNotaFiscalSaida.Close();
  // The provider's parameters are asked for once.
  if (!cdsNotaFiscalSaida.Params.FindParam("sChaveNFe")) cdsNotaFiscalSaida.FetchParams();
  cdsNotaFiscalSaida.Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  cdsNotaFiscalSaida.Params.ParamByName("sChaveNFe").Value = TValor::Texto(NotaXML->procNFe.chNFe);
  cdsNotaFiscalSaida.Abre();
  // Remembered after a read that found nothing, which is what allows the shorter path for later
  // files.
  if (cdsNotaFiscalSaida.IsEmpty()) FCamposNotaVazia = cdsNotaFiscalSaida.FieldDefs;
}

// Moves the form from choosing to editing. Each step relies on the one before: the operation
// decides labels and tabs, the parsed note is needed for the emitter check, and the datasets must
// be open and empty before they are filled.
void TGeraNFSaidaPeloXML::BtnConfirmaClick() {
  // Forgets the key of an earlier save, so an attempt that ends without saving answers 0.
  PkNotaGerada = 0;
  if (!ValidaCamposObrigatorios(PanelDados())) return;
  const int PkOperacao = ChaveEscolhida(*DbLCBOpNotaFiscal);
  // The columns are copied as text into a list, so the result outlives the query and can be
  // remembered by operation key.
  FOperacao = OperacoesLidas.Le(PkOperacao, [PkOperacao] {
    auto Operacao = ConsultaTela("Faturamento.OperacaoDoXml");
    Operacao->Params.ParamByName("PK").Value = TValor::Inteiro32(PkOperacao);
    Operacao->Abre();
    std::vector<std::pair<std::string, std::string>> Colunas;
    for (int I = 0; I < Operacao->FieldCount(); ++I)
      Colunas.emplace_back(Operacao->Fields(I).FieldName(), Operacao->Fields(I).AsString());
    return Colunas;
  });
  if (!LeArquivoNFe() || !EmitenteEhEmpresa(true)) return;
  AbreDadosDocumento();
  // The open looks for the key of this document, so a row found means the invoice is already
  // registered; the form goes back to its first stage.
  if (!cdsNotaFiscalSaida.IsEmpty()) {
    Mensagem("NF-e já cadastrada.", 1);
    LimpaTela();
    return;
  }
  HabilitaControlesFilhos(PDados);
  // The file and the operation are locked while the invoice is open, since what is filled below
  // was derived from them.
  DesabilitaControlesFilhos(&PanelDados());
  BtnConfirma->SetEnabled(false);
  BtnSair->SetEnabled(false);
  BtnGrava->SetEnabled(true);
  BtnCancela->SetEnabled(true);
  LbCliente->SetCaption(ColunaOperacao("SOLICITACLIENTEFORNECEDOR") == "C" ? "Cliente" : "Fornecedor");
  const bool Importacao = ColunaOperacao("OPERACAOIMPORTACAO") == "S";
  // This must follow the general enabling above, which would otherwise turn the import controls
  // back on for an operation that is not an import.
  for (auto* DI : {dynamic_cast<TTabSheet*>(FindComponent("TSDI")), TSItensDI}) {
    DI->SetTabVisible(Importacao);
    if (!Importacao) DesabilitaControlesFilhos(DI);
  }
  PCItemDI->SetVisible(Importacao);
  CriaNotaSaida();
  CriaItensNota();
  CriaTitulosReceber();
  BarraItens->ModoConsulta();
  ConfiguraTerceiroDI();
  // Calls the scroll handler by hand, if there is one, so that what depends on the current item
  // matches the first view after the fill.
  if (cdsItensNotaFiscalSaida.AfterScroll) cdsItensNotaFiscalSaida.AfterScroll(cdsItensNotaFiscalSaida);
  DbLCBCliente->AtualizaExibicao();
  // Without duplicates there is no title to give a history or a document kind.
  DbLCBHistorico->SetEnabled(NotaXML->cobr.dup.Quantidade() > 0);
  DbLCBTipoDocumento->SetEnabled(NotaXML->cobr.dup.Quantidade() > 0);
  if (ChaveEscolhida(*DbLCBCliente) != 0) {
    BtnIncluirEntidade->SetEnabled(false);
    FocusControl(BtnGrava);
    return;
  }
  BtnIncluirEntidade->SetEnabled(true);
  Mensagem("Cliente / Fornecedor não localizado.", 1);
  FocusControl(BtnIncluirEntidade);
}

// Answers 0 for an unknown abbreviation, which callers must test before storing.
int TGeraNFSaidaPeloXML::EstadoDaSigla(const std::string& Sigla) {
  return ChaveDoCodigo("ESTADOS", "SIGLAESTADOS", TValor::Texto(Sigla));
}

// The letter keeps an integer and a text of the same digits apart: the number 1058 ends in " I
// 1058" and the text in " T 1058", so one cannot be answered with the result of the other.
std::string TGeraNFSaidaPeloXML::ChaveLeitura(const std::string& Consulta, const TValor& Valor) {
  return Consulta + (Valor.EhInteiro() ? " I " + std::to_string(Valor.ComoInteiro()) : " T " + Valor.ComoTexto());
}

// Drops what was remembered from registrations. A new memory of that kind must be added here, or
// it would go on answering with old data after a registration screen has been used. The empty
// invoice's columns are kept, since they describe structure and not registered data.
void TGeraNFSaidaPeloXML::EsqueceLeituras() {
  FEntidadesLidas.clear();
  ChavesLidas.Esquece();
  GradesLidas.Esquece();
  ProdutosLidos.Esquece();
  NaturezasLidas.Esquece();
  OperacoesLidas.Esquece();
  ConsumidoresLidos.Esquece();
  HistoricosLidos.Esquece();
  PrevisoesLidas.Esquece();
  MemorizaLookups();
}

// Switching the memory off and on again is how EsqueceLeituras makes the lookups start afresh. It
// walks the form's components, so lookups created after the constructor's call are not reached
// until the next one.
void TGeraNFSaidaPeloXML::MemorizaLookups() {
  for (TComponent* C : Components())
    if (auto* Lookup = dynamic_cast<TKvCustomDbLookupComboBox1*>(C)) {
      Lookup->MemorizaLeiturasPorChave(false);
      Lookup->MemorizaLeiturasPorChave(true);
    }
}

// Finds the primary key for a code and answers 0 when no row has it. The query's name is assembled
// from table and column, as in Faturamento.ChaveDoCodigo.ESTADOS.SIGLAESTADOS, so a query under
// that exact name has to exist for each pair used.
int TGeraNFSaidaPeloXML::ChaveDoCodigo(const std::string& Tabela, const std::string& Coluna, const TValor& Valor) {
  const std::string Consulta = "Faturamento.ChaveDoCodigo." + Tabela + "." + Coluna;
  return ChavesLidas.Le(ChaveLeitura(Consulta, Valor), [&Consulta, &Valor] {
    auto Q = ConsultaTela(Consulta);
    Q->Params.ParamByName("VALOR").Value = Valor;
    Q->Abre();
    return Q->IsEmpty() ? 0 : Q->FieldByName("PK").AsInteger();
  });
}

// A result of 0 tells the caller to leave the code unset, because the company or its group has the
// numbering switched on. Otherwise the next code of that scope is returned.
int CodigoEntidadeDoXML() {
  auto Sequencial = ConsultaTela("Faturamento.SequencialEntidades");
  Sequencial->Params.ParamByName("EMPRESA").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  Sequencial->Params.ParamByName("GRUPO").Value = TValor::Inteiro32(KvAmbiente().PkGrupoEmpresas);
  Sequencial->Abre();
  if (!Sequencial->IsEmpty() && Sequencial->FieldByName("SEQUENCIAL").AsString() == "S") return 0;
  auto Q = ConsultaTela("Faturamento.ProximoCodigoEntidade");
  Q->Params.ParamByName("EMPRESA").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  Q->Params.ParamByName("GRUPO").Value = TValor::Inteiro32(KvAmbiente().PkGrupoEmpresas);
  Q->Abre();
  return Q->FieldByName("CODIGO").AsInteger();
}

// A country code without a registration falls back to key 1, so the entity's country is not left
// empty.
int TGeraNFSaidaPeloXML::PaisPeloCodigoBacen(int Codigo) {
  const int Pais = ChaveDoCodigo("PAISES", "CODIGOBACEN", TValor::Inteiro32(Codigo));
  return Pais == 0 ? 1 : Pais;
}

// Registers the document's recipient, or updates the entity that AbreEntidades found, together
// with one address and one phone, and then makes it the invoice's customer. It answers false, with
// the stored data read back, if the save fails.
bool TGeraNFSaidaPeloXML::CriaEntidade() {
  const TDest& Dest = NotaXML->dest;
  TKvClientDataSet& E = cdsEntidades;
  // The dataset is about to differ from what was read, so the search is forgotten and the next
  // AbreEntidades goes to the server whatever happens here.
  FEntidadesLidas.clear();
  if (E.IsEmpty()) {
    E.Append();
    // The key is drawn now rather than at the save because the address and phone rows below need
    // it for their own foreign keys.
    E.FieldByName("PK").SetAsInteger(LeGenerator("G_Entidades"));
    for (const char* Campo : {"FK_SITUACAO", "FK_TIPOCONCEITO", "FK_TIPOBLOQUEIO"}) E.FieldByName(Campo).SetAsInteger(1);
    E.FieldByName("FK_PAISES").SetAsInteger(PaisPeloCodigoBacen(Dest.enderDest.cPais));
    for (const char* Campo : {"FORNECEDOR", "CLIENTE", "TRANSPORTADORA", "DESPESA"}) E.FieldByName(Campo).SetAsString("N");
    E.FieldByName("DATACADASTRO").SetAsDateTime(Date());
    KvAmbiente().AtribuiCampoEmpresa(E, "FK_EMPRESAS", "FK_GRUPOEMPRESAS");
    // Without the database's numbering the entity takes the next code of
    // its scope: one without code could not be chosen in the lookup.
    if (const int Codigo = CodigoEntidadeDoXML(); Codigo != 0) E.FieldByName("CODIGO").SetAsInteger(Codigo);
  } else {
    E.Edit();
  }
  E.FieldByName("NOME").SetAsString(Utf8::Copia(Dest.xNome, 0, 60));
  E.FieldByName("NOMEREDUZIDO").SetAsString(Utf8::Copia(Dest.xNome, 0, 30));
  // Marks the side the operation deals with; anything but F counts as customer. The other flag is
  // left alone, so an existing supplier who is now also a customer keeps both.
  E.FieldByName(ColunaOperacao("SOLICITACLIENTEFORNECEDOR") == "F" ? "FORNECEDOR" : "CLIENTE").SetAsString("S");
  E.FieldByName("SIMPLESNACIONAL").SetAsString("N");
  const std::string Documento = SoNumerico(Dest.CNPJCPF, false);
  // A CNPJ has 14 digits and a CPF has 11, so the length decides between company and person. Any
  // other length, an empty document included, takes the person branch.
  if (Documento.size() == 14) {
    E.FieldByName("CNPJ").SetAsString(FormataCnpj(Documento));
    E.FieldByName("PESSOAJURIDICA").SetAsString("S");
  } else {
    E.FieldByName("CPF").SetAsString(FormataCpf(Documento));
    E.FieldByName("PESSOAJURIDICA").SetAsString("N");
  }
  E.FieldByName("INSCRICAOESTADUAL").SetAsString(Dest.IE);
  E.FieldByName("INSCRICAOCCM").SetAsString(Dest.IM);
  E.Post();

  const TEndereco& End = Dest.enderDest;
  TKvClientDataSet& A = cdsEnderecosEntidades;
  // An existing entity has its first address overwritten with the document's, so repeated imports
  // do not pile up addresses.
  if (A.IsEmpty()) {
    A.Append();
    A.FieldByName("PK").SetAsInteger(LeGenerator("G_ENTIDADESENDERECOS"));
    A.FieldByName("FK_ENTIDADES").SetAsInteger(E.FieldByName("PK").AsInteger());
    A.FieldByName("FK_TIPOENDERECOS").SetAsInteger(2);
  } else {
    A.First();
    A.Edit();
  }
  A.FieldByName("ENDERECO").SetAsString(End.xLgr);
  A.FieldByName("NUMERO").SetAsString(End.nro);
  A.FieldByName("COMPLEMENTO").SetAsString(End.xCpl);
  // With this municipality code the municipality's name goes into the district column, and city,
  // postal code and municipality code are not written.
  if (End.cMun == 9999999) {
    A.FieldByName("BAIRRO").SetAsString(End.xMun);
  } else {
    A.FieldByName("BAIRRO").SetAsString(End.xBairro);
    A.FieldByName("CIDADE").SetAsString(End.xMun);
    // The postal code arrives as a number, which loses leading zeros: 1310100 is padded to
    // 01310100 before it is formatted.
    A.FieldByName("CEP").SetAsString(FormataCep(StrZero(8, 0, End.CEP)));
    A.FieldByName("CODIGOMUNICIPIO").SetAsInteger(End.cMun);
  }
  // An abbreviation that is not registered leaves the state as it was instead of writing 0 over
  // it.
  if (const int Estado = EstadoDaSigla(End.UF); Estado != 0) A.FieldByName("FK_ESTADOS").SetAsInteger(Estado);
  A.Post();

  // The phone is formatted before the search because the stored ones are in that form; a match is
  // edited in place and does not add a second row. A document without a phone skips the block.
  if (const std::string Fone = FormataTelefone(SoNumerico(End.fone, false)); !Fone.empty()) {
    TKvClientDataSet& T = cdsTelefoneEntidades;
    if (T.Locate("TELEFONE", {TValor::Texto(Fone)}, 0)) {
      T.Edit();
    } else {
      T.Append();
      T.FieldByName("PK").SetAsInteger(LeGenerator("G_ENTIDADESTELEFONE"));
      T.FieldByName("FK_ENTIDADES").SetAsInteger(E.FieldByName("PK").AsInteger());
      T.FieldByName("FK_TIPOTELEFONE").SetAsInteger(2);
    }
    T.FieldByName("TELEFONE").SetAsString(Fone);
    T.Post();
  }
  bool Gravou = false;
  try {
    Gravou = E.GravaComTransacao();
  } catch (const std::exception&) {
    Gravou = false;
  }
  if (!Gravou) {
    Mensagem("Erro na gravação dos dados.", 1);
    // The search was forgotten at the start, so this really reads again and discards the unsaved
    // rows.
    AbreEntidades(0);
    return false;
  }
  // The invoice may be browsing or already in an edit or insert; Edit is called just for the
  // first, so that an insert in progress is continued.
  if (cdsNotaFiscalSaida.State() == TDataSetState::dsBrowse) cdsNotaFiscalSaida.Edit();
  cdsNotaFiscalSaida.FieldByName("FK_ENTIDADES").SetAsInteger(E.FieldByName("PK").AsInteger());
  cdsNotaFiscalSaida.Post();
  DbLCBCliente->AtribuiValorChave(TValor::Inteiro32(E.FieldByName("PK").AsInteger()));
  return true;
}

// Copies the chosen history's description to the title. If the history did not change and a
// description is already there, it is kept, so a text the user adapted survives another pass
// through the field; an empty one is filled in either case.
void TGeraNFSaidaPeloXML::SaiHistorico() {
  if (!NotaAberta() || !cdsTitulos.Active() || cdsTitulos.IsEmpty()) return;
  const std::string Texto = DbLCBHistorico->Edit()->Text();
  const bool Mudou = Texto != HistoricoAoEntrar;
  // Updated on exit too, so a second exit without a new entry does not count as another change.
  HistoricoAoEntrar = Texto;
  if (!Mudou && !Utf8::Apara(cdsTitulos.FieldByName("DESCRICAOHISTORICO").AsString()).empty()) return;
  const TKvClientDataSet& H = DbLCBHistorico->Dados();
  if (!H.Active() || H.IsEmpty() || ChaveEscolhida(*DbLCBHistorico) == 0) return;
  if (cdsTitulos.State() == TDataSetState::dsBrowse) cdsTitulos.Edit();
  cdsTitulos.FieldByName("DESCRICAOHISTORICO").SetAsString(H.FieldByName("DESCRICAO").AsString());
  cdsTitulos.Post();
}

// Tax nature and title both depend on the entity, so they are worked out again once it exists. If
// the registration fails, the button stays available for another try.
void TGeraNFSaidaPeloXML::BtnIncluirEntidadeClick() {
  if (!NotaAberta() || !CriaEntidade()) return;
  AtribuiNaturezaTodosItens();
  AtribuiEntidadeTitulo();
  BtnIncluirEntidade->SetEnabled(false);
  FocusControl(BtnGrava);
}

// Runs on each exit from the customer lookup and stops early if that entity is already open. With
// nothing chosen the key is 0, and AbreEntidades goes back to the document's recipient.
void TGeraNFSaidaPeloXML::ExibeCliente() {
  if (!NotaAberta()) return;
  const int Escolhida = ChaveEscolhida(*DbLCBCliente);
  if (!cdsEntidades.IsEmpty() && cdsEntidades.FieldByName("PK").AsInteger() == Escolhida) return;
  AbreEntidades(Escolhida);
  AtribuiNaturezaTodosItens();
  AtribuiEntidadeTitulo();
}

// Stores 0 when no entity was found, which clears a customer set earlier on the title.
void TGeraNFSaidaPeloXML::AtribuiEntidadeTitulo() {
  if (!cdsTitulos.Active() || cdsTitulos.IsEmpty()) return;
  cdsTitulos.Edit();
  cdsTitulos.FieldByName("FK_ENTIDADES").SetAsInteger(cdsEntidades.IsEmpty() ? 0 : cdsEntidades.FieldByName("PK").AsInteger());
  cdsTitulos.Post();
}

// Sets the tax nature of the current item, which the caller must already have put in edit. A
// combination without a nature gives 0, and ConfereItens then refuses the invoice.
void TGeraNFSaidaPeloXML::AtribuiNaturezaFiscalItem() {
  TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  // These five values are both the memory's key and the provider's parameters, so items alike in
  // all five share one server call. Their order must match the names listed below.
  const std::array<int, 5> Chave{
      KvAmbiente().PkEmpresa(), cdsNotaFiscalSaida.FieldByName("FK_OPNOTAFISCAL").AsInteger(),
      cdsNotaFiscalSaida.FieldByName("FK_ENTIDADES").AsInteger(), I.FieldByName("FK_GRADEPRODUTOS").AsInteger(),
      I.FieldByName("FK_SITUACAOTRIBUTARIAICMS").AsInteger()};
  I.FieldByName("FK_NATUREZAFISCAL").SetAsInteger(NaturezasLidas.Le(Chave, [this, &Chave] {
    cdsNaturezaFiscal.Close();
    cdsNaturezaFiscal.FetchParams();
    TParams& P = cdsNaturezaFiscal.Params;
    const char* Nomes[] = {"iPkEmpresa", "iPkOpNota", "iPkEntidade", "iPkGradeProduto", "iPkSituacaoTributariaIcms"};
    for (size_t N = 0; N < Chave.size(); ++N) P.ParamByName(Nomes[N]).Value = TValor::Inteiro32(Chave[N]);
    cdsNaturezaFiscal.Abre();
    return cdsNaturezaFiscal.IsEmpty() ? 0 : cdsNaturezaFiscal.FieldByName("IFK_NATUREZAFISCAL").AsInteger();
  }));
}

// Needed whenever the entity changes, as it is part of what decides the nature. The items are
// ordered by CODITEM, which is not altered here, so posting does not move a row and the walk
// neither skips nor repeats one.
void TGeraNFSaidaPeloXML::AtribuiNaturezaTodosItens() {
  TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  if (!I.Active()) return;
  // The user's place in the grid is restored at the end, and the controls are paused so that the
  // walk is not seen.
  const TBookmark Posicao = I.GetBookmark();
  I.DisableControls();
  for (I.First(); !I.Eof(); I.Next()) {
    I.Edit();
    AtribuiNaturezaFiscalItem();
    I.Post();
  }
  I.VaiParaMarcador(Posicao);
  I.EnableControls();
}

// Looks at the current item alone; with no items there is nothing incomplete.
bool TGeraNFSaidaPeloXML::ItemIncompleto() const {
  const TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  if (!I.Active() || I.IsEmpty()) return false;
  for (const char* Campo : {"FK_NATUREZAFISCAL", "FK_GRADEPRODUTOS", "FK_UNIDADEMEDIDA"})
    if (I.FieldByName(Campo).AsInteger() == 0) return true;
  return false;
}

// The serial numbers of every item, then their batches, then what each
// requires, under one pause of the items' controls; the item that fails is
// shown with its message.
bool TGeraNFSaidaPeloXML::ConfereItens() {
  TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  const std::pair<const char*, const char*> Exigidos[] = {{"FK_NATUREZAFISCAL", "Natureza Fiscal não determinada."},
                                                          {"FK_GRADEPRODUTOS", "Produto não determinado."},
                                                          {"FK_UNIDADEMEDIDA", "Unidade de Medida não determinada."}};
  // Read in place first: with no item controlling batches or serial numbers
  // nor lacking a key the items' controls are left as they are.
  bool Percorre = false;
  // Stops at the first item that calls for the full check. Most simple invoices can then pass
  // without the cursor moving or the controls being paused.
  for (int N = 1; N <= I.RecordCount() && !Percorre; ++N)
    I.LeRegistro(N, [&] {
      const TProdutoItem Produto = ProdutoDoItem(I.FieldByName("FK_GRADEPRODUTOS").AsInteger());
      Percorre = Controla(Produto, true) || Controla(Produto, false);
      for (const auto& [Campo, Texto] : Exigidos) Percorre = Percorre || I.FieldByName(Campo).AsInteger() == 0;
    });
  if (!Percorre) return true;
  const char* Falha = nullptr;
  I.DisableControls();
  // The argument chooses what is compared, false for serial numbers and true for batches. A
  // failure in the first hides the second, so one message is shown at a time.
  if (!ConfereLotesSeries(false))
    Falha = "Quantidade dos Número Séries diferente da Quantidade do Item.";
  else if (!ConfereLotesSeries(true))
    Falha = "Quantidade dos Lotes diferente da Quantidade do Item.";
  if (!Falha)
    for (I.First(); !Falha && !I.Eof();) {
      for (const auto& [Campo, Texto] : Exigidos)
        if (!Falha && I.FieldByName(Campo).AsInteger() == 0) Falha = Texto;
      // The cursor advances only past a good item, so after a failure it rests on the faulty one,
      // which the grid shows once the controls are on again.
      if (!Falha) I.Next();
    }
  if (!Falha) I.First();
  // Must come before the message, so that the user sees the faulty item behind it.
  I.EnableControls();
  if (!Falha) return true;
  PCNFe->SetActivePage(dynamic_cast<TTabSheet*>(FindComponent("TSItensNota")));
  Mensagem(Falha, 1);
  return false;
}

// Saves the invoice and its entity. The checks run from cheap to costly and stop at the first that
// fails: an invoice must be open, no item may be in the middle of an edit, required fields must be
// filled, and then the items are verified.
void TGeraNFSaidaPeloXML::BtnGravaClick() {
  if (!NotaAberta() || (BarraItens->Modo() != 0) || !ValidaCamposObrigatorios(*PDados) || !ConfereItens()) return;
  {
    // The invoice's controls see it again only if it stays: once saved the screen is cleared.
    TControlesDesligados Desligados(ConjuntosDaNota());
    bool Gravou = false;
    try {
      // Entity and invoice go in one call, so changes pending on either are saved together.
      Gravou = cdsEntidades.GravaComTransacao({&cdsNotaFiscalSaida});
    } catch (const std::exception& E) {
      Mensagem(E.what(), 1);
    }
    // After a failure nothing is cleared: the invoice stays on the screen to be corrected and
    // saved again.
    if (!Gravou) return;
    // The key must be read before LimpaTela, which empties the dataset it comes from.
    PkNotaGerada = cdsNotaFiscalSaida.FieldByName("PK").AsInteger();
    LimpaTela();
  }
  // Without a list this was a single import and the form closes. With one, the next file is loaded
  // and the focus goes to the confirm button, overriding the path field chosen by LimpaTela.
  if (Arquivos.empty()) {
    SetModalResult(mrOk);
    return;
  }
  ProximoArquivo();
  FocusControl(BtnConfirma);
}

// Keeps what can be reused. After a save there are no pending changes, so the invoice is emptied
// but stays open, which AbreDadosDocumento relies on; after a cancel the pending rows are dropped
// by closing it.
void TGeraNFSaidaPeloXML::FechaDados() {
  // Saved (or read and left), the invoice stays open for the next file, emptied.
  if (cdsNotaFiscalSaida.Active() && cdsNotaFiscalSaida.ChangeCount() == 0)
    cdsNotaFiscalSaida.EmptyDataSet();
  else
    cdsNotaFiscalSaida.Close();
  // The entity read stays for the next file unless it was changed here.
  if (cdsEntidades.Active() && cdsEntidades.ChangeCount() == 0 && !FEntidadesLidas.empty()) return;
  FEntidadesLidas.clear();
  cdsEntidades.Close();
}

// Returns the form to its first stage by undoing what BtnConfirmaClick enabled and disabled. In a
// batch the index does not move, so cancelling leaves the same file ready to be confirmed again.
void TGeraNFSaidaPeloXML::LimpaTela() {
  FechaDados();
  DesabilitaControlesFilhos(PDados);
  HabilitaControlesFilhos(&PanelDados());
  BtnConfirma->SetEnabled(true);
  BtnSair->SetEnabled(true);
  BtnGrava->SetEnabled(false);
  BtnCancela->SetEnabled(false);
  MMXml->SetText("");
  PCNFe->SetActivePage(dynamic_cast<TTabSheet*>(FindComponent("TSDadosNota")));
  // Frees the note NotaXML points to, so the pointer is cleared right after it.
  FNFe->Notas().Limpa();
  NotaXML = nullptr;
  FocusControl(ECArquivoXML);
}

void TGeraNFSaidaPeloXML::BtnCancelaClick() { LimpaTela(); }

// The index starts at -1, so the first call loads position 0. With 3 files the captions run from
// 1/3 to 3/3, and a fourth call finds 2 + 1 equal to 3 and closes the form instead. An empty list
// closes at once, as -1 + 1 is 0.
void TGeraNFSaidaPeloXML::ProximoArquivo() {
  if (IndiceArquivo + 1 == static_cast<int>(Arquivos.size())) {
    SetModalResult(mrOk);
    return;
  }
  ++IndiceArquivo;
  ECArquivoXML->SetText(Arquivos[static_cast<size_t>(IndiceArquivo)]);
  SetCaption("Importando Nota pelo XML - " + std::to_string(IndiceArquivo + 1) + "/" + std::to_string(Arquivos.size()));
  LeResumoArquivo();
}

// Counts the current file too: with 5 files at index 2 the answer is 3. Outside a batch the index
// is negative and the one file being handled counts as 1.
int TGeraNFSaidaPeloXML::ArquivosRestantes() const {
  return IndiceArquivo < 0 ? 1 : static_cast<int>(Arquivos.size()) - IndiceArquivo;
}

// Esc undoes one level at a time: an item being edited first, then the open invoice after a
// question, then the form itself. Setting the key to 0 stops it from reaching the focused control.
// Esc with a modifier is ignored.
void TGeraNFSaidaPeloXML::FormKeyDown(uint16_t& Key, TShiftState Shift) {
  if (Key != TeclaEscPeloXML || Shift != TShiftState{}) return;
  Key = 0;
  if ((BarraItens->Modo() != 0)) {
    BarraItens->ConfirmaAlteracoesPendentes(true);
    return;
  }
  if (!NotaAberta()) {
    Close();
    return;
  }
  if (Mensagem("Deseja cancelar operação ?", 3, bmNao) == mrYes) BtnCancelaClick();
}

// Closing by any route asks the same question as Esc while an invoice is open, and passes silently
// otherwise.
bool TGeraNFSaidaPeloXML::FormCloseQuery() {
  return !NotaAberta() || Mensagem("Deseja cancelar operação ?", 3, bmNao) == mrYes;
}

namespace {

// If the form cannot be opened it is destroyed here and null is returned, which both callers turn
// into their own failure result.
std::unique_ptr<TGeraNFSaidaPeloXML> CriaGeraNFSaidaPeloXML(TComponent* Owner) {
  auto Tela = std::make_unique<TGeraNFSaidaPeloXML>(Owner);
  if (!Tela->Abre(0)) return nullptr;
  return Tela;
}

}  // namespace

// Answers the key of the saved invoice, or 0 if the form did not open or was left without saving.
int AbreGeraNFSaidaPeloXML(TComponent* Owner) {
  const auto Tela = CriaGeraNFSaidaPeloXML(Owner);
  if (!Tela) return 0;
  ExibeModal(*Tela);
  return Tela->PkNotaGerada;
}

// Imports a list of files through one form. The result tells whether the last file was reached:
// with 3 files, leaving at index 1 gives false, since 1 is not 2.
bool GeraNFSaidaPelosXML(TComponent* Owner, const std::vector<std::string>& Arquivos) {
  const auto Tela = CriaGeraNFSaidaPeloXML(Owner);
  if (!Tela) return false;
  Tela->Arquivos = Arquivos;
  // Has to be set before ProximoArquivo, which advances from it.
  Tela->IndiceArquivo = -1;
  Tela->ProximoArquivo();
  // With an empty list ProximoArquivo has already set a result, so the form is not shown and the
  // function answers true, as both sides are -1.
  if (Tela->ModalResult() == mrNone) ExibeModal(*Tela);
  return Tela->IndiceArquivo == static_cast<int>(Tela->Arquivos.size()) - 1;
}

// GCC 12 at -O3 takes a string of the table's static initialisation for uninitialised.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
extern const DefinicaoTela GeraNFSaidaPeloXML{
    .Classe = "TGeraNFSaidaPeloXML",
    .Caption = "Gera Nota de Saída pelo XML",
    .Rotina = "AbreGeraNFSaidaPeloXML",
    .Argumentos = "",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {LookupPeloXML("FK_OpNotaFiscal", "Tipo de Nota", "OpNotaFiscalSaida", "DbLCBOpNotaFiscal"),
               LookupPeloXML("FK_SerieNota", "Série da Nota", "SerieNotaProdutosAtiva", "DbLCBSerieNota")},
    .Botoes = {{"BtnSair", "Sair"}, {"BtnGrava", "Grava"}},
    .Eventos = {{"TGeraNFSaidaPeloXML", "OnShow",
                 [](TTelaGenerica& Tela) { dynamic_cast<TGeraNFSaidaPeloXML&>(Tela).FormShow(); }}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TGeraNFSaidaPeloXML(Dono); },
    // Answers the key of the last invoice saved.
    .Abertura = [](TComponent* Dono, const std::vector<int>&) { return AbreGeraNFSaidaPeloXML(Dono); },
};
#pragma GCC diagnostic pop

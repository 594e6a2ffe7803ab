/*
 * Builds the form behind the electronic-document operations and the loading steps they share. The
 * constructor wires each dataset to its server provider, creates the log memo and controls, and
 * gives the NF-e, MDF-e and GNRE components their starting settings. No query runs at that point:
 * the Abre methods fill the parameters and reopen the datasets. CarregaNFe then turns the open
 * rows into notes, from filed XML or through PreencheNFe. The order is therefore open first, then
 * load, because CarregaNFe, Empresa and SelecionaCertificado read cdsEmpresa and do not open it
 * themselves.
 */
#include "forms/fiscal/OperacoesDFe.h"

#include <chrono>
#include <filesystem>
#include <thread>
#include <initializer_list>
#include <vector>

#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "fiscal/core/FusoDosEstados.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "forms/comum/Aninhados.h"
#include "platform/data/Field.h"
#include "platform/data/Valor.h"
#include "platform/ui/Criacao.h"
#include "regras/fiscal/CaminhosXML.h"
#include "regras/fiscal/MontagemNFe.h"

KV_DEFINE_CLASSE(TOperacoesDFe, TForm, )

namespace {

constexpr const char* FormatoAlertaDFe = "TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.";

void PreparaNFe(TVEZuNFe& NFe, TVEZuNFeDANFeRL& Danfe, const std::string& Credito) {
  TConfiguracoesNFe& C = NFe.Configuracoes();
  C.Geral().Salvar = false;
  C.Geral().AtribuiFormatoAlerta(FormatoAlertaDFe);
  C.Geral().ValidarDigest = false;
  C.Geral().VersaoQRCode = veqr000;
  C.Arquivos().Salvar = false;
  C.WebServices().AtribuiUF("SP");
  C.WebServices().AguardarConsultaRet = 0;
  C.WebServices().QuebradeLinha = "|";
  C.RespTec().IdCSRT = 0;
  NFe.AtribuiDANFE(&Danfe);
  Danfe.Sistema = Credito;
  Danfe.MargemInferior = Danfe.MargemSuperior = Danfe.MargemEsquerda = Danfe.MargemDireita = 0.7;
  // The decimal count and the mask both state two places for quantity and unit price, so a change
  // of precision has to touch both pairs.
  Danfe.CasasDecimais.Formato = tdetMascara;
  Danfe.CasasDecimais.AtribuiqCom(2);
  Danfe.CasasDecimais.AtribuivUnCom(2);
  Danfe.CasasDecimais.MaskqCom = ",0.00";
  Danfe.CasasDecimais.MaskvUnCom = ",0.00";
  Danfe.ImprimeValor = iuComercialETributavel;
  Danfe.ExibeCampoFatura = false;
}

void PreparaMDFe(MDFe::TVEZuMDFe& Componente, MDFe::TVEZuMDFeDAMDFeRL& DAMDFe, const std::string& Credito) {
  Componente.Configuracoes().WebServices().AtribuiUF("SP");
  Componente.AtribuiDAMDFE(&DAMDFe);
  DAMDFe.TamanhoPapel = tpA4;
  DAMDFe.MostraSetup = true;
  DAMDFe.CasasDecimais.Formato = tdetInteger;
  DAMDFe.ImprimeDadosExtras = {MDFe::deValorTotal, MDFe::deRelacaoDFe};
  DAMDFe.ExibirMunicipioDescarregamento = false;
  DAMDFe.Sistema = Credito;
}

// The dataset on the module's provider with its integer and date parameters.
void LigaProvedor(TKvClientDataSet& D, TKvSharedConnection& Conexao, const char* Provedor,
                  std::initializer_list<const char*> Inteiros, std::initializer_list<const char*> Datas = {}) {
  D.RemoteServer = &Conexao;
  D.ProviderName = Provedor;
  // Parameters are declared here with a type and no value. The loaders find them through
  // ParamByName, so a name in these lists and the one used by its loader must change together.
  for (const char* Nome : Inteiros) D.Params.CreateParam(TFieldType::ftInteger, Nome);
  for (const char* Nome : Datas) D.Params.CreateParam(TFieldType::ftDate, Nome);
}

// Each detail on its master's field, in order, whenever Raiz opens.
void LigaDetalhes(TKvClientDataSet& Raiz, std::vector<TAninhado> Detalhes) {
  // The list is moved into the handler because it has to outlive this call: the links are made
  // again at every opening. Order counts where a detail is itself a master, as with cdsItensNF,
  // which comes before cdsMovtoLoteProduto.
  Raiz.AfterOpen = [Detalhes = std::move(Detalhes)](TClientDataSet&) { LigaAninhados(Detalhes); };
}

// Reads the company key at the moment of the call, so a dataset that uses it in BeforeOpen follows
// the company current at each opening. The parameter must already have been created under exactly
// this name.
void ParametroEmpresa(TClientDataSet& D, const char* Nome) {
  D.Params.ParamByName(Nome).Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
}

}  // namespace

TOperacoesDFe::TOperacoesDFe(TComponent* AOwner) : TForm(AOwner) {
  SetName("OperacoesDFe");
  SetCaption("Operações DF-e");
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(639);
  SetClientHeight(349);

  ShCOperacoesDFe.ChildName = "DMOperacoesDFe";
  // Without a client module the parent connection is simply left unset and the form is still
  // built.
  if (TDMClient* Cliente = DMClient()) ShCOperacoesDFe.ParentConnection = &Cliente->SCGeralLoja;
  CriaDataSets();

  mmDFe = CriaEm<TKvMemo>(*this, *this, "mmDFe");
  // The memo takes 312 of the 349 pixels of height. The strip of 37 below it holds the button (318
  // to 343) and the gauge (322 to 339), so these bounds have to be moved together.
  mmDFe->SetBounds(0, 0, 639, 312);
  mmDFe->SetAlign(alTop);
  mmDFe->SetReadOnly(true);
  mmDFe->SetTabStop(false);
  mmDFe->Font()->SetName("Courier New");
  mmDFe->Font()->SetSize(10);  // 13 pixels
  mmDFe->Font()->SetBold(true);
  mmDFe->Kovra()->SetUsaCorFoco(false);

  BtnFechar = CriaEm<TButton>(*this, *this, "BtnFechar");
  BtnFechar->SetCaption("Fechar");
  BtnFechar->SetBounds(556, 318, 75, 25);
  BtnFechar->OnClick = [this](TComponent*) { Close(); };
  BarraProgresso = CriaEm<TGauge>(*this, *this, "BarraProgresso");
  BarraProgresso->SetBounds(8, 322, 250, 17);
  BarraProgresso->SetMaxValue(11);
  KvRelDanfe = new TKvRelatorio(this);
  KvRelDanfe->SetName("KvRelDanfe");
  KvRelDanfe->RotinaImpressao = [] {};  // the fiscal printout draws the document
  KvRelDanfe->OnInputEmail = [this](std::string& Para, std::string& Copia, std::string& CopiaOculta) {
    KvRelDanfeInputEmail(Para, Copia, CopiaOculta);
  };
  // With KeyPreview on, the form receives the key before the focused control, so Escape also works
  // while the log has the focus. Going through the button's click keeps a single closing path.
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState) {
    if (Key == Teclas::VK_ESCAPE) BtnFechar->Click();
  };

  const std::string Credito = LeTextoDFe("CreditoSistema");
  PreparaNFe(NFe, Danfe, Credito);
  PreparaMDFe(MDFe, DAMDFe, Credito);
  // GNRE() and GNREGuia() dereference this pointer, so it has to be filled before either is
  // called.
  FGNRE = CriaComponentesGNRE(Credito);
  // A copy is taken: replacing PausaInicial later affects forms created afterwards, not this one.
  Pausa = PausaInicial();
  SetActiveControl(BtnFechar);
  FinalizaCarga();
}

// Returns a reference to one function shared by the whole process, so assigning to the result
// changes the starting pause of later forms. The default blocks the calling thread: an argument of
// 10 holds it for ten seconds.
std::function<void(int)>& TOperacoesDFe::PausaInicial() {
  static std::function<void(int)> Pausa = [](int Segundos) {
    std::this_thread::sleep_for(std::chrono::seconds(Segundos));
  };
  return Pausa;
}

// Only wires the datasets and opens none. cdsEmpresa, cdsConfigNFe and cdsMDF fill in the company
// by themselves before opening; the others that take a company key get no such handler here, so it
// has to be set before they are opened.
void TOperacoesDFe::CriaDataSets() {
  TKvSharedConnection& C = ShCOperacoesDFe;
  LigaProvedor(cdsEmpresa, C, "dspEmpresas", {"iFK_Empresas"});
  cdsEmpresa.BeforeOpen = [](TClientDataSet& D) { ParametroEmpresa(D, "iFK_Empresas"); };
  // AbreNotaFiscal sets just the company and iPk; the other five parameters keep whatever they
  // held.
  LigaProvedor(cdsNotas, C, "dspNotasFiscaisSaida",
               {"iFK_Empresas", "iPk", "iFk_SerieNota", "iNotaInicial", "iNotaFinal"}, {"dInicial", "dFinal"});
  LigaDetalhes(cdsNotas, {{&cdsItensNF, &cdsNotas, "QItensNotaFiscalSaida"},
                          {&cdsMovtoLoteProduto, &cdsItensNF, "QMovtoLoteProduto"},
                          {&cdsParcelas, &cdsNotas, "QParcelas"},
                          {&cdsEnderecos, &cdsNotas, "QEnderecos"},
                          {&cdsEmailsNFe, &cdsNotas, "QEmailsNFe"},
                          {&cdsNFReferenciadas, &cdsNotas, "QNFReferenciadas"}});
  LigaProvedor(cdsNFsTransmitir, C, "dspNFsTransmitir",
               {"iFK_Empresas", "iFk_SerieNota", "iNotaInicial", "iNotaFinal"}, {"dInicial", "dFinal"});
  LigaProvedor(cdsConfigNFe, C, "dspConfigNFe", {"FK_EMPRESAS"});
  cdsConfigNFe.BeforeOpen = [](TClientDataSet& D) { ParametroEmpresa(D, "FK_EMPRESAS"); };
  LigaProvedor(cdsContingenciaNFe, C, "dspContingencia", {});
  LigaProvedor(cdsAliquotasReforma, C, "dspAliquotasReforma", {});
  LigaProvedor(cdsCancelaNFe, C, "dspCancelaNFe", {"iPkNota"});
  LigaDetalhes(cdsCancelaNFe, {{&cdsEmailsCancNfe, &cdsCancelaNFe, "QEmailsCancNFe"}});
  LigaProvedor(cdsInutilizaNFe, C, "dspInutilizaNFe", {"iFK_SerieNota", "iNotaInicial", "iNotaFinal"});
  LigaProvedor(cdsCartaCorrecao, C, "dspCartaCorrecao", {"iPkCartaCorrecao", "iFK_NotaFiscalSaida"});
  LigaDetalhes(cdsCartaCorrecao, {{&cdsIrregularidades, &cdsCartaCorrecao, "QIrregularidades"},
                                  {&cdsEmailsCCe, &cdsCartaCorrecao, "QEmailsCCe"}});
  LigaProvedor(cdsNFEntrada, C, "dspNFEntrada", {"iPk"});
  LigaProvedor(cdsEmailsCliente, C, "dspEmailsCliente", {"iFK_Entidades"});
  LigaProvedor(cdsNFeCompactar, C, "dspNFeCompactar", {"iFk_Empresas", "iFK_Entidades"}, {"dInicial", "dFinal"});
  LigaProvedor(cdsNotaGNRE, C, "dspNotaGNRE", {"iPkNota"});
  LigaProvedor(cdsGNRE, C, "dspGNRE", {"iPk"});
  LigaProvedor(cdsMDF, C, "dspMDF", {"Pk", "Fk_Empresas"});
  cdsMDF.BeforeOpen = [](TClientDataSet& D) { ParametroEmpresa(D, "Fk_Empresas"); };
  // The longest chain runs four levels below the manifest: unloading place, document, transport
  // unit, cargo unit. Each must be listed after its master, and its rows are those of the master's
  // current row.
  LigaDetalhes(cdsMDF, {{&cdsCarregamentoMDF, &cdsMDF, "QCarregamentoMDF"},
                        {&cdsPercursoMDF, &cdsMDF, "QPercurso"},
                        {&cdsDescarregamentoMDF, &cdsMDF, "QDescarregamentoMDF"},
                        {&cdsDocumentosMDF, &cdsDescarregamentoMDF, "QDocumentosMDF"},
                        {&cdsUnidadeTransporteMDF, &cdsDocumentosMDF, "QUnidadeTransporteMDF"},
                        {&cdsUnidadeCargaMDF, &cdsUnidadeTransporteMDF, "QUnidadeCargaMDF"},
                        {&cdsVeiculosMDF, &cdsMDF, "QVeiculosMDF"},
                        {&cdsMotoristasMDF, &cdsMDF, "QMotoristasMDF"}});
  LigaProvedor(cdsDistribuicaoDFe, C, "dspDistribuicaoDFe", {"iFK_Empresas", "iPk"});
  LigaDetalhes(cdsDistribuicaoDFe, {{&cdsEventodistribuicaoDFe, &cdsDistribuicaoDFe, "QEventoDistribuicaoDFe"}});
}

// Parameters are set before Reabre so that the new query uses them. The contingency periods and
// the reform's rates are refreshed too, since PreencheNFe passes them on with the invoice.
void TOperacoesDFe::AbreNotaFiscal(int PkNota) {
  cdsEmpresa.Reabre();
  ParametroEmpresa(cdsNotas, "iFK_Empresas");
  cdsNotas.Params.ParamByName("iPk").Value = TValor::Inteiro32(PkNota);
  cdsNotas.Reabre();
  cdsContingenciaNFe.Reabre();
  cdsAliquotasReforma.Reabre();
}

// Fills cdsNFsTransmitir and leaves cdsNotas and cdsEmpresa untouched, so an invoice picked from
// this list still needs AbreNotaFiscal before CarregaNFe can build it.
void TOperacoesDFe::AbreNotasSelecionadas(int PkSerie, int NotaInicial, TDateTime DataInicial, TDateTime DataFinal,
                                          int NotaFinal) {
  constexpr int UltimoNumero = 999999999;
  TParams& P = cdsNFsTransmitir.Params;
  ParametroEmpresa(cdsNFsTransmitir, "iFK_Empresas");
  P.ParamByName("iFK_SerieNota").Value = TValor::Inteiro32(PkSerie);
  P.ParamByName("dInicial").Value = TValor::Data(DataInicial);
  P.ParamByName("dFinal").Value = TValor::Data(DataFinal);
  P.ParamByName("iNotaInicial").Value = TValor::Inteiro32(NotaInicial);
  // An upper limit of 0 becomes the largest nine-digit number: 1500 and 0 select 1500 to
  // 999999999, while 1500 and 1600 pass unchanged. NotaInicial gets no such treatment.
  P.ParamByName("iNotaFinal").Value = TValor::Inteiro32(NotaFinal == 0 ? UltimoNumero : NotaFinal);
  cdsNFsTransmitir.Reabre();
  cdsContingenciaNFe.Reabre();
  cdsAliquotasReforma.Reabre();
}

// Both keys are written on every call, so a value from an earlier load cannot linger in the query.
void TOperacoesDFe::AbreCartaCorrecao(int PkCarta, int PkNota) {
  cdsEmpresa.Reabre();
  cdsCartaCorrecao.Params.ParamByName("iPkCartaCorrecao").Value = TValor::Inteiro32(PkCarta);
  cdsCartaCorrecao.Params.ParamByName("iFK_NotaFiscalSaida").Value = TValor::Inteiro32(PkNota);
  cdsCartaCorrecao.Reabre();
}

// Unlike AbreNotasSelecionadas, a final number of 0 is passed on as 0 and does not mean an open
// range.
void TOperacoesDFe::AbreInutilizacao(int PkSerie, int NotaInicial, int NotaFinal) {
  cdsEmpresa.Reabre();
  TParams& P = cdsInutilizaNFe.Params;
  P.ParamByName("iFK_SerieNota").Value = TValor::Inteiro32(PkSerie);
  P.ParamByName("iNotaInicial").Value = TValor::Inteiro32(NotaInicial);
  P.ParamByName("iNotaFinal").Value = TValor::Inteiro32(NotaFinal);
  cdsInutilizaNFe.Reabre();
}

void TOperacoesDFe::PreencheNFe() {
  // Designated initialisers must follow the order in which TFontesNFe declares its fields, or the
  // code does not compile. The moment of issue comes from Relogio and is taken anew for each note,
  // so replacing that clock changes the time given to the notes.
  const TFontesNFe Fontes{.Empresa = cdsEmpresa,
                          .Notas = cdsNotas,
                          .ItensNF = cdsItensNF,
                          .MovtoLoteProduto = cdsMovtoLoteProduto,
                          .Parcelas = cdsParcelas,
                          .Enderecos = cdsEnderecos,
                          .EmailsNFe = cdsEmailsNFe,
                          .NFReferenciadas = cdsNFReferenciadas,
                          .ContingenciaNFe = cdsContingenciaNFe,
                          .AliquotasReforma = cdsAliquotasReforma,
                          .VersaoSistema = KvAmbiente().Versao,
                          .ResponsavelTecnico = {.CNPJ = LeTextoDFe("ResponsavelTecnicoCNPJ"),
                                                 .Contato = LeTextoDFe("ResponsavelTecnicoContato"),
                                                 .Email = LeTextoDFe("ResponsavelTecnicoEmail"),
                                                 .Fone = LeTextoDFe("ResponsavelTecnicoFone")},
                          .MomentoEmissao = InstanteDoRelogioDoComputador(Relogio())};
  TMontagemNFe(NFe, Fontes).PreencheNFe();
}

// The notes are cleared before the empty check, so a false result also leaves the component
// without notes. An exception on one row is not caught here and leaves the notes of the earlier
// rows loaded. After the loop the cursor rests on the last row.
bool TOperacoesDFe::CarregaNFe(bool UsaXmlGuardado) {
  NFe.Notas().Limpa();
  if (cdsNotas.IsEmpty()) return false;
  const std::string Pasta = cdsEmpresa.FieldByName("DiretorioNFeArquivosXML").AsString();
  for (cdsNotas.First(); !cdsNotas.Eof(); cdsNotas.Next()) {
    const std::string Arquivo = MontaCaminhoXMLNFe(Pasta, cdsNotas.FieldByName("DataEmissao").AsDateTime(),
                                                   cdsNotas.FieldByName("ChaveNFe").AsString());
    // The choice is made row by row, so one run can mix sources: of three invoices with two files
    // present, two are loaded and one is built. The disk is consulted only when UsaXmlGuardado is
    // set.
    if (UsaXmlGuardado && std::filesystem::exists(Arquivo))
      NFe.Notas().CarregaArquivoNFe(Arquivo);
    else
      PreencheNFe();
  }
  return true;
}

// Returns a copy of the current row's settings; later changes to cdsEmpresa do not reach a value
// already taken.
TEmpresaDFe TOperacoesDFe::Empresa() const {
  const auto Texto = [this](const char* Campo) { return cdsEmpresa.FieldByName(Campo).AsString(); };
  TEmpresaDFe E;
  E.DiretorioNFeArquivosXML = Texto("DiretorioNFeArquivosXML");
  E.DiretorioMDFeArquivosXML = Texto("DiretorioMDFeArquivosXML");
  E.DiretorioSchemas = Texto("DiretorioSchemas");
  E.AmbienteProducaoNFe = Texto("AmbienteProducaoNFe");
  E.SiglaEstados = Texto("SiglaEstados");
  E.SenhaCertificadoDigital = Texto("SenhaCertificadoDigital");
  E.NFeProxyHost = Texto("NFeProxyHost");
  E.NFeProxyPort = Texto("NFeProxyPort");
  E.NFeProxyUser = Texto("NFeProxyUser");
  E.NFeProxyPass = Texto("NFeProxyPass");
  E.FormatoDANFE = Texto("FormatoDANFE");
  E.TotalTributosNFe = Texto("TotalTributosNFe");
  E.TamanhoCodigoProdutoNoDanfe = cdsEmpresa.FieldByName("TamanhoCodigoProdutoNoDanfe").AsInteger();
  E.TextoMarcaDaguaDanfe = Texto("TextoMarcaDaguaDanfe");
  E.ArquivoLogoNFe = Texto("ArquivoLogoNFe");
  E.Email = Texto("Email");
  E.Site = Texto("Site");
  return E;
}

std::string TOperacoesDFe::SelecionaCertificado() const {
  // The leading :: is required: inside this method the bare name would find the member itself,
  // which takes no argument.
  return ::SelecionaCertificado(cdsEmpresa.FieldByName("SenhaCertificadoDigital").AsString());
}


#include "fiscal/mdfe/MDFeWebServices.h"

#include <filesystem>

#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/CaixaAscii.h"
#include "fiscal/core/Compactacao.h"
#include "fiscal/core/DFeUtil.h"
#include "fiscal/core/Formatacao.h"
#include "fiscal/core/Leitor.h"
#include "fiscal/mdfe/ProcMDFe.h"
#include "platform/base/Texto.h"
#include "platform/crypto/Base64.h"

namespace MDFe {

namespace {

std::string AtributoNamespace() { return AtributoNamespaceDFe(TMDFeWebService::Leiaute); }

// Every De replaced by Para, letter case aside.
std::string TrocaSemCaixa(const std::string& Texto, const std::string& De,
                          const std::string& Para) {
  const std::string Minusculo = MinusculasAscii(Texto);
  const std::string Procurado = MinusculasAscii(De);
  std::string R;
  size_t Inicio = 0;
  for (size_t Pos = Minusculo.find(Procurado); Pos != std::string::npos;
       Pos = Minusculo.find(Procurado, Inicio)) {
    R += Texto.substr(Inicio, Pos - Inicio) + Para;
    Inicio = Pos + De.size();
  }
  return R + Texto.substr(Inicio);
}

// The detail element and schema of the seven event types the service sends.
struct TDetalheEvento {
  TdfTpEvento Tipo;
  const char* Tag;
  TSchemaMDFe Schema;
};
constexpr TDetalheEvento DetalhesEvento[] = {
    {evCancelamento, "evCancMDFe", schevCancMDFe},
    {evEncerramento, "evEncMDFe", schevEncMDFe},
    {evInclusaoCondutor, "evIncCondutorMDFe", schevIncCondutorMDFe},
    {evCodigo110115, "evIncDFeMDFe", schevInclusaoDFeMDFe},
    {evCodigo110116, "evPagtoOperMDFe", schevPagtoOperMDFe},
    {evCodigo110117, "evConfirmaServMDFe", schevConfirmaServMDFe},
    {evCodigo110118, "evAlteracaoPagtoServMDFe", schevAlteracaoPagtoServMDFe}};

const TDetalheEvento* DetalheDoEvento(TdfTpEvento Tipo) {
  for (const TDetalheEvento& D : DetalhesEvento)
    if (D.Tipo == Tipo) return &D;
  return nullptr;
}

void CopiaPagamento(const TinfPagCollectionItem& De, TinfPagCollectionItem& Para) {
  Para.xNome = De.xNome;
  Para.CNPJCPF = De.CNPJCPF;
  Para.idEstrangeiro = De.idEstrangeiro;
  for (size_t I = 0; I < De.Comp.Quantidade(); ++I) Para.Comp.CriaItem() = De.Comp.PegaItem(I);
  Para.vContrato = De.vContrato;
  Para.indAltoDesemp = De.indAltoDesemp;
  Para.indPag = De.indPag;
  Para.vAdiant = De.vAdiant;
  Para.indAntecipaAdiant = De.indAntecipaAdiant;
  if (De.indPag == ipgPrazo)
    for (size_t I = 0; I < De.infPrazo.Quantidade(); ++I)
      Para.infPrazo.CriaItem() = De.infPrazo.PegaItem(I);
  Para.tpAntecip = De.tpAntecip;
  Para.infBanc = De.infBanc;
}

// The detail of the event's type; other types are copied without one.
void CopiaDetalhe(TdfTpEvento Tipo, const TDetEvento& De, TDetEvento& Para) {
  switch (Tipo) {
    case evCancelamento:
      Para.nProt = De.nProt;
      Para.xJust = De.xJust;
      break;
    case evEncerramento:
      Para.nProt = De.nProt;
      Para.dtEnc = De.dtEnc;
      Para.cUF = De.cUF;
      Para.cMun = De.cMun;
      break;
    case evInclusaoCondutor:
      Para.xNome = De.xNome;
      Para.CPF = De.CPF;
      break;
    case evCodigo110115:
      Para.nProt = De.nProt;
      Para.cMunCarrega = De.cMunCarrega;
      Para.xMunCarrega = De.xMunCarrega;
      for (size_t I = 0; I < De.infDoc.Quantidade(); ++I)
        Para.infDoc.CriaItem() = De.infDoc.PegaItem(I);
      break;
    case evCodigo110116:
      Para.nProt = De.nProt;
      Para.infViagens = De.infViagens;
      for (size_t I = 0; I < De.infPag.Quantidade(); ++I)
        CopiaPagamento(De.infPag.PegaItem(I), Para.infPag.CriaItem());
      break;
    case evCodigo110117: Para.nProt = De.nProt; break;
    case evCodigo110118:
      Para.nProt = De.nProt;
      if (De.infPag.Quantidade() > 0) CopiaPagamento(De.infPag.PegaItem(0), Para.infPag.CriaItem());
      break;
    default: break;
  }
}

// A document number from outside, kept only when it is one.
std::string DocumentoValido(const std::string& Texto) {
  return (Texto.size() == 11 || Texto.size() == 14) && VerificaSomenteDigitos(Texto) ? Texto : "";
}

}  // namespace


TMDFeWebService::TMDFeWebService(TVEZuMDFe& MDFe)
    : TDFeWebService(MDFe), FMDFe(MDFe), FConfiguracoes(MDFe.Configuracoes()) {
  ElementoCabecalho = "mdfeCabecMsg";
  ElementoCorpo = "mdfeDadosMsg";
}

void TMDFeWebService::Limpa() {
  TDFeWebService::Limpa();
  Status = stMDFeIdle;
}

void TMDFeWebService::Inicializa() {
  TDFeWebService::Inicializa();
  FMDFe.AtribuiStatus(Status);
}

void TMDFeWebService::DefineUrl() {
  VersaoServico.clear();
  double Versao = 0;
  URL = FMDFe.LeServicoDaConfiguracao(Layout, Versao);
  VersaoServico = FMDFe.FormataVersaoServico(Versao);
}

void TMDFeWebService::FinalizaServico() { FMDFe.AtribuiStatus(stMDFeIdle); }

std::string TMDFeWebService::GeraVersaoDadosSoap() {
  if (VersaoServico.empty())
    VersaoServico = FMDFe.FormataVersaoServico(FMDFe.LeVersaoServico(Layout));
  return "<versaoDados>" + VersaoServico + "</versaoDados>";
}

void TMDFeWebService::DefineServico(const std::string& Sufixo, const std::string& Operacao) {
  Servico = MontaNamespaceWsdl() + Sufixo;
  SoapAction = Servico + "/" + Operacao;
}

void TMDFeWebService::ExtraiResposta(const std::string& Elemento, const std::string& Alternativo) {
  // Entities are decoded only in an answer sent as escaped text: in one sent
  // as XML they belong to its values.
  std::optional<std::string> Achado = ConteudoSemCaixa(RetornoWS, Elemento);
  if (!Achado && !Alternativo.empty()) Achado = ConteudoSemCaixa(RetornoWS, Alternativo);
  const std::string Conteudo = Utf8::Apara(Achado.value_or(""));
  RetWS = Conteudo.starts_with('<') ? Conteudo : DecodificaTextoXml(Conteudo);
  VerificaSemResposta();
}

void TMDFeWebService::DefineUrlDosManifestos(const TManifestos& Manifestos) {
  const TWebServicesConf& WebServices = FConfiguracoes.WebServices();
  int CodigoUF = WebServices.UFCodigo();
  double Versao = ConverteVersaoMDFeEmNumero(FConfiguracoes.Geral().VersaoDF());
  if (Manifestos.Quantidade() > 0) {
    const TMDFe& Primeiro = Manifestos.PegaItem(0).MDFe;
    CodigoUF = Primeiro.ide.cUF;
    if (Primeiro.ide.tpAmb != WebServices.Ambiente)
      throw EVEZuMDFeException(
          "Ambiente do XML (tpAmb) é diferente do configurado no Componente "
          "(Configuracoes.WebServices.Ambiente)");
    bool Ok = false;
    const TVersaoMDFe DoManifesto = ConverteNumeroEmVersaoMDFe(Ok, Primeiro.infMDFe.Versao);
    if (Ok) Versao = ConverteVersaoMDFeEmNumero(DoManifesto);
  }
  VersaoServico.clear();
  URL.clear();
  FMDFe.LeServicoDosParametros(FMDFe.ObtemNomeModeloDFe(), ConverteCodigoUfEmSigla(CodigoUF),
                               WebServices.Ambiente == taHomologacao,
                               ConverteServicoMDFeEmTexto(Layout), Versao, URL);
  VersaoServico = FMDFe.FormataVersaoServico(Versao);
}

void TMDFeWebService::ConfereDigest(const Manifesto& Item, const std::string& digVal,
                                    bool SemCaixa) const {
  const std::string& Assinado = Item.MDFe.Signature.DigestValue;
  if (!FConfiguracoes.Geral().ValidarDigest || digVal.empty()) return;
  if (SemCaixa && (Assinado.empty() || Utf8::IguaisSemCaixa(digVal, Assinado))) return;
  if (!SemCaixa && digVal == Assinado) return;
  throw EVEZuMDFeException("DigestValue do documento " + Item.LeNumeroId() + " não confere.");
}

void TMDFeWebService::GeraProcessado(Manifesto& Item, const std::string& XmlProtocolo) {
  TProcMDFe Processado;
  CopiaOpcoesGerador(Processado.Gerador.Opcoes);
  Processado.XmlMDFe =
      ElementoDocumentoDFe(Leiaute, Item.XmlAssinado.empty() ? Item.XmlOriginal : Item.XmlAssinado);
  Processado.XmlProtocolo = XmlProtocolo;
  Processado.Versao = VersaoServico;
  Processado.GeraXml();
  Item.AtribuiXmlOriginal(Processado.Gerador.ArquivoFormatoXML);
}

void TMDFeWebService::AplicaProtocolo(Manifesto& Item, const TProtDFeCollectionItem& Protocolo,
                                      bool Processar) {
  ConfereDigest(Item, Protocolo.digVal, false);
  Item.MDFe.procMDFe.AtribuiProtocolo(Protocolo, Leiaute.MensagemNoProtocolo);
  if (!Processar) return;
  GeraProcessado(Item, Protocolo.XmlProtocolo);
  SalvaManifestoProcessado(Item);
}

void TMDFeWebService::SalvaManifestoProcessado(Manifesto& Item) {
  const TArquivosConfMDFe& Arquivos = FConfiguracoes.Arquivos();
  if (!Arquivos.Salvar || (Arquivos.SalvarApenasMDFeProcessados && !Item.VerificaProcessado()))
    return;
  if (!Item.NomeArquivo.empty() && std::filesystem::exists(Item.NomeArquivo))
    FMDFe.SalvaArquivoXml(Item.NomeArquivo, Item.XmlOriginal);
  if (Item.CalculaNomeArquivoCompleto("", "") != Item.NomeArquivo) Item.GravaXml();
}

TMDFeStatusServico::TMDFeStatusServico(TVEZuMDFe& MDFe) : TDFeStatusServico(MDFe) { Limpa(); }

void TMDFeStatusServico::Limpa() {
  TDFeStatusServico::Limpa();
  Status = stMDFeStatusServico;
  Layout = smStatusServico;
}

void TMDFeStatusServico::DefineServicoEAcao() {
  DefineServico("MDFeStatusServico", "mdfeStatusServicoMDF");
}

void TMDFeStatusServico::DefineDadosMsg() {
  TConsStatServ Pedido(VersaoServico, AtributoNamespace(), "MDFe", false);
  CopiaOpcoesGerador(Pedido.Gerador.Opcoes);
  Pedido.tpAmb = FConfiguracoes.WebServices().Ambiente;
  Pedido.GeraXml();
  DadosMsg = Pedido.Gerador.ArquivoFormatoXML;
}

bool TMDFeStatusServico::TrataResposta() {
  ExtraiResposta("mdfeStatusServicoMDFResult");
  return LeStatus("MDFe");
}

TMDFeConsultaMDFeNaoEnc::TMDFeConsultaMDFeNaoEnc(TVEZuMDFe& MDFe) : TDFeResposta(MDFe) {
  Limpa();
}

void TMDFeConsultaMDFeNaoEnc::Limpa() {
  TMDFeWebService::Limpa();
  Status = stMDFeConsulta;
  Layout = smConsNaoEnc;
  ArqEnv = "ped-cons";
  ArqResp = "cons";
  LimpaResposta();
  InfMDFe.Limpa();
}

void TMDFeConsultaMDFeNaoEnc::DefineServicoEAcao() {
  DefineServico("MDFeConsNaoEnc", "mdfeConsNaoEnc");
}

void TMDFeConsultaMDFeNaoEnc::DefineDadosMsg() {
  TConsMDFeNaoEnc Pedido;
  CopiaOpcoesGerador(Pedido.Gerador.Opcoes);
  Pedido.Gerador.Opcoes.RetirarAcentos = false;
  Pedido.tpAmb = FConfiguracoes.WebServices().Ambiente;
  Pedido.CNPJCPF = SomenteDigitos(CNPJCPF);
  Pedido.Versao = VersaoServico;
  Pedido.GeraXml();
  DadosMsg = Pedido.Gerador.ArquivoFormatoXML;
}

bool TMDFeConsultaMDFeNaoEnc::TrataResposta() {
  ExtraiResposta("mdfeConsNaoEncResult");
  TRetConsMDFeNaoEnc Retorno;
  Retorno.Leitor.Arquivo = RetWS;
  Retorno.LeXml();
  LeResposta(Retorno);
  if (Retorno.InfMDFe)
    for (size_t I = 0; I < Retorno.InfMDFe->Quantidade(); ++I)
      InfMDFe.CriaItem() = Retorno.InfMDFe->PegaItem(I);
  return cStat == 111 || cStat == 112;
}

std::string TMDFeConsultaMDFeNaoEnc::GeraMensagemLog() const { return LogResposta(); }

std::string TMDFeConsultaMDFeNaoEnc::GeraMensagemErro(const std::exception&) const {
  return "WebService Consulta MDF-e nao Encerradas:\r\n- Inativo ou Inoperante "
         "tente novamente.";
}

TMDFeRecibo::TMDFeRecibo(TVEZuMDFe& MDFe, TManifestos& Lista)
    : TDFeRecibo(MDFe), Manifestos(Lista) {
  Limpa();
}

void TMDFeRecibo::Limpa() {
  TDFeRecibo::Limpa();
  Status = stMDFeRecibo;
  Layout = smRetRecepcao;
  cUF = 0;
  RetConsReciDFe = std::make_unique<TRetConsReciDFe>("MDFe");
}

void TMDFeRecibo::DefineUrl() { DefineUrlDosManifestos(Manifestos); }

void TMDFeRecibo::DefineServicoEAcao() { DefineServico("MDFeRetRecepcao", "mdfeRetRecepcao"); }

void TMDFeRecibo::ExtraiRespostaRecibo() { ExtraiResposta("mdfeRetRecepcaoResult"); }

TDistribuicaoDFe::TDistribuicaoDFe(TVEZuMDFe& MDFe) : TDFeDistribuicao(MDFe) { Limpa(); }

void TDistribuicaoDFe::Limpa() {
  TDFeDistribuicao::Limpa();
  Status = stMDFeDistDFeInt;
  Layout = smDistDFe;
  ArquivosSalvos.clear();
}

void TDistribuicaoDFe::DefineDadosMsg() {
  TDistDFeInt Pedido(VersaoServico, AtributoNamespace(), "", "consChMDFe", "chMDFe", false);
  CopiaOpcoesGerador(Pedido.Gerador.Opcoes);
  Pedido.tpAmb = FConfiguracoes.WebServices().Ambiente;
  Pedido.CNPJCPF = CNPJCPF;
  Pedido.ultNSU = ultNSU;
  Pedido.NSU = NSU;
  Pedido.chDFe = Utf8::Apara(chMDFe);
  Pedido.GeraXml();
  DadosMsg = Pedido.Gerador.ArquivoFormatoXML;
}

std::string TDistribuicaoDFe::NomeDocumento(const TdocZipCollectionItem& Documento) {
  if (Documento.XmlDocumento.empty()) return {};
  if (Documento.schema == schprocMDFe) {
    const std::string& Chave = Documento.resDFe.chDFe;
    return Chave.size() == 44 && VerificaSomenteDigitos(Chave) ? Chave + "-mdfe.xml" : "";
  }
  if (Documento.schema == schprocEventoMDFe) {
    const std::string& Id = Documento.procEvento.Id;
    const std::string Digitos = SomenteDigitos(Id);
    return Digitos.size() == 52 && Id == "ID" + Digitos ? Digitos + "-procEventoMDFe.xml" : "";
  }
  return {};
}

std::string TDistribuicaoDFe::MontaPastaDistribuicao(const TdocZipCollectionItem& Documento) {
  TArquivosConfMDFe& Arquivos = FConfiguracoes.Arquivos();
  TDateTime Data = Now();
  if (Arquivos.EmissaoPathMDFe)
    Data = Documento.resDFe.dhEmi != 0 ? Documento.resDFe.dhEmi : Documento.procEvento.dhEvento;
  const TresDFe& Resumo = Documento.resDFe;
  if (Documento.schema == schprocEventoMDFe)
    return Arquivos.TArquivosConf::MontaPathEvento(Documento.procEvento.tpEvento, Resumo.xNome,
                                                   Documento.procEvento.CNPJ, Resumo.IE, Data);
  return Arquivos.MontaPathDownload(Resumo.xNome, Resumo.CNPJCPF, Resumo.IE, Data);
}

bool TDistribuicaoDFe::TrataResposta() {
  ExtraiResposta("mdfeDistDFeInteresseResult");
  return LeDistribuicao([this](TdocZipCollectionItem& Documento) {
    const std::string Nome = NomeDocumento(Documento);
    if (Nome.empty()) return;
    ArquivosSalvos.push_back(Nome);
    Documento.NomeArq = (std::filesystem::path(MontaPastaDistribuicao(Documento)) / Nome).string();
    if (FConfiguracoes.Arquivos().Salvar)
      FMDFe.SalvaArquivoXml(Documento.NomeArq, Documento.XmlDocumento);
  });
}

TMDFeEnvioWebService::TMDFeEnvioWebService(TVEZuMDFe& MDFe) : TDFeEnvioWebService(MDFe) {
  Limpa();
}

void TMDFeEnvioWebService::Limpa() {
  TMDFeWebService::Limpa();
  Status = stMDFeEnvioWebService;
  Versao.clear();
  Resposta.clear();
}

void TMDFeEnvioWebService::DefineUrl() { URL = UrlEnvio; }

void TMDFeEnvioWebService::DefineServicoEAcao() {
  Servico = SoapActionEnvio;
  SoapAction = SoapActionEnvio;
}

void TMDFeEnvioWebService::DefineDadosMsg() {
  Versao = VersaoDaMensagem(XmlEnvio);
  DadosMsg = XmlEnvio;
}

std::string TMDFeEnvioWebService::GeraVersaoDadosSoap() {
  return "<versaoDados>" + Versao + "</versaoDados>";
}

bool TMDFeEnvioWebService::TrataResposta() {
  Resposta = RetWS = ConteudoSemCaixa(RetornoWS, "Body").value_or("");
  return true;
}

TMDFeRetRecepcao::TMDFeRetRecepcao(TVEZuMDFe& MDFe, TManifestos& Lista)
    : TDFeRetRecepcao(MDFe, Lista) {
  Limpa();
}

std::string TMDFeRetRecepcao::PegaRecibo() const { return Utf8::Apara(Recibo); }

void TMDFeRetRecepcao::Limpa() {
  TDFeRetRecepcao::Limpa();
  Status = stMDFeRetRecepcao;
  ChaveMDFe.clear();
  Protocolo.clear();
}

void TMDFeRetRecepcao::DefineDadosMsg() {
  Recibo = PegaRecibo();
  TMDFeRecibo::DefineDadosMsg();
}

bool TMDFeRetRecepcao::Executa() {
  ExecutaComStatus(FMDFe, stMDFeRetRecepcao, stMDFeIdle, [this] { ExecutaComTentativas(Aguarda); });
  return cStat == 104 && ProcessaRetornoFinal();
}

bool TMDFeRetRecepcao::ProcessaRetornoFinal() { return AplicaProtocolos(ChaveMDFe); }

void TMDFeRetRecepcao::AplicaProtocoloDocumento(size_t Indice,
                                                const TProtDFeCollectionItem& Protocolo) {
  AplicaProtocolo(Manifestos.PegaItem(Indice), Protocolo, Protocolo.cStat == 100);
}

TMDFeRecepcao::TMDFeRecepcao(TVEZuMDFe& MDFe, TManifestos& Lista)
    : TDFeRecepcao(MDFe), Manifestos(Lista) {
  Limpa();
}

void TMDFeRecepcao::Limpa() {
  TDFeRecepcao::Limpa();
  Status = stMDFeRecepcao;
  Layout = smRecepcao;
  RetornoLote = std::make_unique<TretEnvMDFe>();
  RetornoSincrono = std::make_unique<TRetConsSitMDFe>();
}

void TMDFeRecepcao::DefineUrl() {
  Layout = Sincrono ? smRecepcaoSinc : smRecepcao;
  DefineUrlDosManifestos(Manifestos);
}

void TMDFeRecepcao::DefineServicoEAcao() {
  if (Sincrono)
    DefineServico("MDFeRecepcaoSinc", "mdfeRecepcao");
  else
    DefineServico("MDFeRecepcao", "mdfeRecepcaoLote");
}

void TMDFeRecepcao::DefineDadosMsg() {
  const size_t Quantidade = Manifestos.Quantidade();
  if (Sincrono) {
    if (Quantidade > 1)
      GeraErro(
          "ERRO: Conjunto de MDF-e transmitidos (máximo de 1 MDF-e) excedido. Quantidade atual: " +
          std::to_string(Quantidade));
    DadosMsg.clear();
    if (Quantidade == 1)
      DadosMsg = CodificaBase64(
          Compacta(ElementoDocumentoDFe(Leiaute, Manifestos.PegaItem(0).LeXmlAssinado())));
  } else {
    std::string Elementos;
    for (size_t I = 0; I < Quantidade; ++I)
      Elementos += ElementoDocumentoDFe(Leiaute, Manifestos.PegaItem(I).LeXmlAssinado());
    DadosMsg = MontaLote("", Elementos);
  }
  ConfereLote();
}

bool TMDFeRecepcao::TrataResposta() {
  ExtraiResposta("mdfeRecepcaoLoteResult", "mdfeRecepcaoResult");
  if (Sincrono) return TrataRespostaSincrona();
  return LeLote(*RetornoLote);
}

bool TMDFeRecepcao::TrataRespostaSincrona() {
  TRetConsSitMDFe& R = *RetornoSincrono;
  R.Leitor.Arquivo = TrocaSemCaixa(RetWS, "retMDFe", "retConsSitMDFe");
  R.LeXml();
  const TProcMDFe& P = R.protMDFe;
  versao = R.versao;
  tpAmb = R.tpAmb;
  verAplic = R.verAplic;
  cUF = R.cUF;
  dhRecbto = P.dhRecbto;
  cStat = P.cStat > 0 ? P.cStat : R.cStat;
  xMotivo = P.xMotivo.empty() ? R.xMotivo : P.xMotivo;
  Msg = xMotivo;
  if (R.cStat != 100 || !TVEZuMDFe::VerificaStatusProcessado(P.cStat)) return false;
  Protocolo = P.nProt;
  const size_t Indice = Manifestos.ProcuraDocumento(SomenteDigitos(P.chMDFe));
  if (Indice < Manifestos.Quantidade())
    AplicaProtocolo(Manifestos.PegaItem(Indice),
                    P.ComoProtocolo(R.XMLprotMDFe, Leiaute.MensagemNoProtocolo), true);
  return true;
}

std::string TMDFeRecepcao::GeraMensagemLog() const {
  if (Sincrono)
    return LogResposta() + "dhRecbto: " + FormatDateTime("dd/mm/yyyy hh:nn:ss", dhRecbto) +
           " \r\nchMDFe: " + RetornoSincrono->protMDFe.chMDFe + " \r\n";
  return LogLote(RetornoLote->infRec.nRec);
}

std::string TMDFeRecepcao::GeraPrefixoArquivo() const {
  // Numbers from outside name a file only when they are numbers.
  const auto Numero = [](const std::string& T) { return !T.empty() && VerificaSomenteDigitos(T); };
  if (Sincrono && Numero(Recibo)) return Recibo;
  return Numero(Lote) ? Lote : TMDFeWebService::GeraPrefixoArquivo();
}

TMDFeConsulta::TMDFeConsulta(TVEZuMDFe& MDFe, TManifestos& Lista)
    : TDFeConsulta(MDFe), Manifestos(Lista) {
  Limpa();
}

void TMDFeConsulta::AtribuiChave(const std::string& Chave) {
  if (Chave == FChaveMDFe) return;
  const std::string Digitos = SomenteDigitos(Chave);
  if (!ValidaChaveAcesso(Digitos)) throw EVEZuMDFeException("Chave \"" + Chave + "\" inválida.");
  FChaveMDFe = Digitos;
}

void TMDFeConsulta::Limpa() {
  TDFeConsulta::Limpa();
  Status = stMDFeConsulta;
  Layout = smConsulta;
  DataRecebimento = 0;
  RetornoMDFeDFe.clear();
  procInfraSA = {};
  protMDFe = std::make_unique<TProcMDFe>();
  procEventoMDFe = std::make_unique<TRetEventoMDFeCollection>();
}

void TMDFeConsulta::DefineUrl() {
  VersaoServico.clear();
  URL.clear();
  cUF = ExtraiCodigoUfDaChave(FChaveMDFe);
  tpAmb = Manifestos.Quantidade() > 0 ? Manifestos.PegaItem(0).MDFe.ide.tpAmb
                                      : FConfiguracoes.WebServices().Ambiente;
  double Versao = ConverteVersaoMDFeEmNumero(FConfiguracoes.Geral().VersaoDF());
  FMDFe.LeServicoDosParametros(FMDFe.ObtemNomeModeloDFe(), ConverteCodigoUfEmSigla(cUF),
                               tpAmb == taHomologacao, ConverteServicoMDFeEmTexto(Layout), Versao,
                               URL);
  VersaoServico = FMDFe.FormataVersaoServico(Versao);
}

std::string TMDFeConsulta::GeraUfSoap() const { return "<cUF>" + std::to_string(cUF) + "</cUF>"; }

std::string TMDFeConsulta::GeraPrefixoArquivo() const { return Utf8::Apara(FChaveMDFe); }

void TMDFeConsulta::DefineServicoEAcao() { DefineServico("MDFeConsulta", "mdfeConsultaMDF"); }

void TMDFeConsulta::DefineDadosMsg() {
  TConsSitMDFe Pedido;
  Pedido.tpAmb = tpAmb;
  Pedido.chMDFe = FChaveMDFe;
  Pedido.Versao = VersaoServico;
  DadosMsg = EscrevePedido(Pedido);
}

bool TMDFeConsulta::TrataResposta() {
  ExtraiResposta("mdfeConsultaMDFResult");
  TRetConsSitMDFe Ret;
  LeSituacao(Ret);
  procInfraSA = Ret.procInfraSA;
  TProcMDFe& P = *protMDFe;
  P.CopiaProtocolo(Ret.protMDFe, Leiaute.MensagemNoProtocolo);
  P.Versao = Ret.protMDFe.Versao;
  bool Encerrado = false;
  if (Ret.procEventoMDFe && Ret.procEventoMDFe->Quantidade() > 0) {
    procEventoMDFe = std::move(Ret.procEventoMDFe);
    for (size_t E = 0; E < procEventoMDFe->Quantidade(); ++E) {
      const TRetInfEventoCollection& Respostas =
          procEventoMDFe->PegaItem(E).RetEventoMDFe.retEvento;
      for (size_t R = 0; R < Respostas.Quantidade(); ++R) {
        const TRetInfEvento& Resposta = Respostas.PegaItem(R).RetInfEvento;
        if (Resposta.tpEvento != evCancelamento && Resposta.tpEvento != evEncerramento) continue;
        Encerrado = true;
        AdotaProtocolo(Resposta.nProt, Resposta.dhRegEvento, Resposta.xMotivo, DataRecebimento);
      }
    }
  }
  if (!Encerrado && !P.nProt.empty())
    AdotaProtocolo(P.nProt, P.dhRecbto, P.xMotivo, DataRecebimento);
  if (!TVEZuMDFe::VerificaStatusProcessado(cStat) && !TVEZuMDFe::VerificaStatusCancelado(cStat) &&
      cStat != 132)
    return false;
  const std::string Eventos = TextoEventosDFe(Leiaute, RetWS);
  const TArquivosConfMDFe& Arquivos = FConfiguracoes.Arquivos();
  for (size_t I = 0; I < Manifestos.Quantidade(); ++I) {
    Manifesto& Item = Manifestos.PegaItem(I);
    if (Item.LeNumeroId() != FChaveMDFe) continue;
    AtualizaManifesto(Item, Ret, Eventos);
    return true;
  }
  if (Manifestos.Quantidade() == 0 && SalvarEventos && Arquivos.Salvar && !Eventos.empty())
    SalvaEventosDaResposta(Eventos);
  return true;
}

void TMDFeConsulta::AtualizaManifesto(Manifesto& Item, const TRetConsSitMDFe& Ret,
                                      const std::string& Eventos) {
  TProcMDFe& Proc = Item.MDFe.procMDFe;
  if (!Ret.XMLprotMDFe.empty() && !TVEZuMDFe::VerificaStatusCancelado(cStat)) {
    const TProcMDFe& P = *protMDFe;
    ConfereDigest(Item, P.digVal, true);
    Proc.tpAmb = P.tpAmb;
    Proc.verAplic = P.verAplic;
    Proc.chMDFe = P.chMDFe;
    Proc.dhRecbto = DataRecebimento;
    Proc.nProt = Protocolo;
    Proc.digVal = P.digVal;
    Proc.xMotivo = P.xMotivo;
    GeraProcessado(Item, Ret.XMLprotMDFe);
  }
  Proc.cStat = cStat;
  RetornoMDFeDFe.clear();
  if (!Eventos.empty())
    RetornoMDFeDFe = DocumentoComEventosDFe(
        Leiaute, versao, ConteudoSemCaixa(Item.XmlOriginal, "mdfeProc").value_or(""), Eventos);
  TArquivosConfMDFe& Arquivos = FConfiguracoes.Arquivos();
  if (!Arquivos.Salvar || (Arquivos.SalvarApenasMDFeProcessados && !Item.VerificaProcessado()))
    return;
  const TDateTime Data = Arquivos.EmissaoPathMDFe ? Item.MDFe.ide.dhEmi : Now();
  const std::filesystem::path Pasta =
      Arquivos.MontaPathMDFe(Data, Item.MDFe.emit.CNPJCPF, Item.MDFe.emit.IE);
  if (!RetornoMDFeDFe.empty())
    FMDFe.SalvaArquivoXml((Pasta / (FChaveMDFe + "-MDFeDFe.xml")).string(), RetornoMDFeDFe);
  SalvaManifestoProcessado(Item);
  if (SalvarEventos) SalvaEventosDaResposta(Eventos);
}

void TMDFeConsulta::SalvaEventosDaResposta(const std::string& Eventos) {
  TArquivosConfMDFe& Arquivos = FConfiguracoes.Arquivos();
  ParaCadaEventoDFe(Leiaute, Eventos, versao,
                    [&](const std::string& Documento, const std::string& Nome, TdfTpEvento Tipo,
                        const std::string& Cnpj) {
                      const std::filesystem::path Pasta =
                          Arquivos.MontaPathEvento(Tipo, DocumentoValido(Cnpj), "", Now());
                      FMDFe.SalvaArquivoXml((Pasta / (Nome + "-procEventoMDFe.xml")).string(),
                                            Documento);
                    });
}

std::string TMDFeConsulta::GeraMensagemLog() const {
  return "Versão Layout: " + versao + " \r\nIdentificador: " + FChaveMDFe +
         " \r\nAmbiente: " + ConverteTipoAmbienteEmTexto(tpAmb) +
         " \r\nVersão Aplicativo: " + verAplic + " \r\nStatus Código: " + std::to_string(cStat) +
         " \r\nStatus Descrição: " + xMotivo + " \r\nUF: " + ConverteCodigoUfEmSigla(cUF) +
         " \r\nChave Acesso: " + FChaveMDFe + " \r\nRecebimento: " + FormataDataHora(DataRecebimento) +
         " \r\nProtocolo: " + Protocolo + " \r\nDigest Value: " + protMDFe->digVal + " \r\n";
}

TMDFeEnvEvento::TMDFeEnvEvento(TVEZuMDFe& MDFe, TEventoMDFe& Lote)
    : TDFeEnvEvento(MDFe), EventoMDFe(Lote) {
  Limpa();
}

void TMDFeEnvEvento::Limpa() {
  TDFeEnvEvento::Limpa();
  Status = stMDFeEvento;
  Layout = smEvento;
  EventoRetorno = std::make_unique<TRetEventoMDFe>();
}

void TMDFeEnvEvento::DefineUrl() {
  if (EventoMDFe.Evento.Quantidade() == 0) GeraErro("ERRO: Nenhum Evento adicionado ao Lote");
  const TInfEvento& Primeiro = EventoMDFe.Evento.PegaItem(0).InfEvento;
  CNPJ = Primeiro.CNPJCPF;
  tpAmb = Primeiro.tpAmb;
  Layout = smEvento;
  URL.clear();
  double Versao = ConverteVersaoMDFeEmNumero(FConfiguracoes.Geral().VersaoDF());
  FMDFe.LeServicoDosParametros(
      FMDFe.ObtemNomeModeloDFe(), ConverteCodigoUfEmSigla(ExtraiCodigoUfDaChave(Primeiro.chMDFe)),
      tpAmb == taHomologacao, ConverteServicoMDFeEmTexto(Layout), Versao, URL);
  VersaoServico = FMDFe.FormataVersaoServico(Versao);
}

void TMDFeEnvEvento::DefineServicoEAcao() {
  DefineServico("MDFeRecepcaoEvento", "mdfeRecepcaoEvento");
}

void TMDFeEnvEvento::DefineDadosMsg() {
  TEventoMDFe Envio;
  Envio.idLote = IdLote;
  for (size_t I = 0; I < EventoMDFe.Evento.Quantidade(); ++I) {
    const TInfEvento& Origem = EventoMDFe.Evento.PegaItem(I).InfEvento;
    TInfEvento& Destino = Envio.Evento.CriaItem().InfEvento;
    Destino.tpAmb = tpAmb;
    Destino.CNPJCPF = Origem.CNPJCPF;
    Destino.chMDFe = Origem.chMDFe;
    Destino.dhEvento = Origem.dhEvento;
    Destino.tpEvento = Origem.tpEvento;
    Destino.nSeqEvento = Origem.nSeqEvento;
    Destino.versaoEvento = Origem.versaoEvento;
    CopiaDetalhe(Origem.tpEvento, Origem.detEvento, Destino.detEvento);
  }
  Envio.Versao = VersaoServico;
  CopiaOpcoesGerador(Envio.Gerador.Opcoes);
  Envio.GeraXml();
  std::string Eventos = Envio.Gerador.ArquivoFormatoXML;
  const size_t Fim = Eventos.find("</eventoMDFe>");
  if (Fim != std::string::npos) Eventos.erase(Fim + 13);
  AssinaDadosMsg(Eventos, "eventoMDFe", "infEvento", "Falha ao assinar o Envio de Evento ");

  const TdfTpEvento Tipo = Envio.Evento.PegaItem(0).InfEvento.tpEvento;
  const TDetalheEvento* Detalhe = DetalheDoEvento(Tipo);
  const double Versao = FMDFe.ConverteVersaoServico(VersaoServico);
  Msg.clear();
  bool Valido =
      FMDFe.SSL().Valida(DadosMsg, FMDFe.MontaArquivoSchemaServico(smEvento, Versao), Msg);
  if (Valido && !Detalhe) {
    Valido = false;
    Msg = "Schema do Evento não foi definido";
  }
  if (Valido) {
    const std::string Tag = Detalhe->Tag;
    const std::string Documento =
        std::string(DeclaracaoXmlUtf8) + "<" + Tag + " " + AtributoNamespace() + ">" +
        Utf8::Apara(TextoEntre(DadosMsg, "<" + Tag + ">", "</" + Tag + ">")) + "</" + Tag + ">";
    Valido = FMDFe.SSL().Valida(Documento, FMDFe.MontaArquivoSchema(Detalhe->Schema, Versao), Msg);
  }
  if (!Valido) throw EVEZuMDFeException("Falha na validação dos dados do Evento: " + Msg);
  for (size_t I = 0; I < Envio.Evento.Quantidade() && I < EventoMDFe.Evento.Quantidade(); ++I)
    EventoMDFe.Evento.PegaItem(I).InfEvento.Id = Envio.Evento.PegaItem(I).InfEvento.Id;
}

bool TMDFeEnvEvento::TrataResposta() {
  EventoMDFe.idLote = IdLote;
  ExtraiResposta("mdfeRecepcaoEventoResult");
  TRetEventoMDFe& R = *EventoRetorno;
  LeEventos(R);
  if (cStat != 135 && cStat != 136) return false;
  const std::string Versao = FMDFe.FormataVersaoServico(FMDFe.LeVersaoServico(smEvento));
  for (size_t I = 0; I < EventoMDFe.Evento.Quantidade(); ++I) {
    TInfEventoCollectionItem& Item = EventoMDFe.Evento.PegaItem(I);
    const TInfEvento& Evento = Item.InfEvento;
    size_t Par = R.retEvento.Quantidade();
    for (size_t J = 0; J < R.retEvento.Quantidade(); ++J)
      if (R.retEvento.PegaItem(J).RetInfEvento.chMDFe == Evento.chMDFe) {
        Par = J;
        break;
      }
    if (Par == R.retEvento.Quantidade()) continue;
    TRetInfEvento& Resposta = R.retEvento.PegaItem(Par).RetInfEvento;
    TRetInfEvento& Parte = Item.RetInfEvento;
    CopiaRegistroEvento(Resposta, Parte);
    const std::string Documento = ProcessaEventoDFe(Leiaute, Versao, DadosMsg, I + 1, RetWS, Par + 1);
    if (FConfiguracoes.Arquivos().Salvar) {
      const TdfTpEvento Tipo = EventoMDFe.Evento.PegaItem(0).InfEvento.tpEvento;
      const std::filesystem::path Arquivo =
          std::filesystem::path(
              FConfiguracoes.Arquivos().MontaPathEvento(Tipo, Evento.CNPJCPF, "", Now())) /
          (SomenteDigitos(Evento.Id) + "-procEventoMDFe.xml");
      FMDFe.SalvaArquivoXml(Arquivo.string(), Documento);
      Resposta.NomeArquivo = Parte.NomeArquivo = Arquivo.string();
    }
    Resposta.XML = Parte.XML = DecodificaEntidadesXml(Documento);
  }
  return true;
}

std::string TMDFeEnvEvento::GeraMensagemLog() const {
  const TRetEventoMDFe& R = *EventoRetorno;
  if (R.retEvento.Quantidade() == 0) return LogEventos(R, "", nullptr);
  const TRetInfEvento& Primeiro = R.retEvento.PegaItem(0).RetInfEvento;
  return LogEventos(R, Primeiro.verAplic, &Primeiro.dhRegEvento);
}

TWebServices::TWebServices(TVEZuMDFe& MDFe)
    : StatusServico(MDFe),
      Recepcao(MDFe, MDFe.Manifestos()),
      RetRecepcao(MDFe, MDFe.Manifestos()),
      ConsultaRecibo(MDFe, MDFe.Manifestos()),
      Consulta(MDFe, MDFe.Manifestos()),
      EnvEvento(MDFe, MDFe.EventoMDFe()),
      ConsultaMDFeNaoEnc(MDFe),
      DistribuicaoDFe(MDFe),
      EnvioWebService(MDFe),
      FMDFe(MDFe) {}

bool TWebServices::TransmiteLote(const std::string& Lote, bool Sincrono) {
  Recepcao.Limpa();
  RetRecepcao.Limpa();
  Recepcao.Lote = Lote;
  Recepcao.Sincrono = Sincrono;
  if (!Recepcao.Executa()) {
    // An error already reported and handled left no message.
    if (!Recepcao.Msg.empty()) FMDFe.TrataErro(Recepcao.Msg);
    return false;
  }
  if (Sincrono && (Recepcao.Recibo.empty() || Recepcao.cStat != 103)) return true;
  RetRecepcao.Recibo = Recepcao.Recibo;
  if (!RetRecepcao.Executa()) {
    // An error already reported and handled left no message.
    if (!RetRecepcao.Msg.empty()) FMDFe.TrataErro(RetRecepcao.Msg);
    return false;
  }
  return true;
}

bool TWebServices::EnviaLoteMDFe(int64_t Lote, bool Sincrono) {
  return TransmiteLote(std::to_string(Lote), Sincrono);
}

}  // namespace MDFe

#include "fiscal/mdfe/MDFeWebServices.h"

#include <filesystem>

#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/ConsStatServ.h"
#include "fiscal/core/DFeUtil.h"
#include "fiscal/core/Leitor.h"
#include "fiscal/mdfe/ProcMDFe.h"
#include "platform/base/Texto.h"

namespace MDFe {

namespace {

std::string AtributoNamespace() { return "xmlns=\"" + std::string(NamespaceMDFe) + "\""; }

// The head of the log texts of the queries.
std::string LogCabecalho(const std::string& versao, TdfTipoAmbiente tpAmb,
                         const std::string& verAplic) {
  return "Versão Layout: " + versao + " \r\nAmbiente: " + ConverteTipoAmbienteEmTexto(tpAmb) +
         " \r\nVersão Aplicativo: " + verAplic + " \r\n";
}

// "dd/mm/yyyy hh:nn:ss"; empty for zero.
std::string DataHoraLog(TDateTime Data) {
  return Data == 0 ? std::string() : FormatDateTime("dd/mm/yyyy hh:nn:ss", Data);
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

void TMDFeWebService::ExtraiResposta(const std::string& Elemento) {
  // Entities are decoded only in an answer sent as escaped text: in one sent
  // as XML they belong to its values.
  const std::string Conteudo = Utf8::Apara(ConteudoSemCaixa(RetornoWS, Elemento).value_or(""));
  RetWS = Conteudo.starts_with('<') ? Conteudo : DecodificaTextoXml(Conteudo);
  VerificaSemResposta();
}

TMDFeStatusServico::TMDFeStatusServico(TVEZuMDFe& MDFe) : TMDFeWebService(MDFe) { Limpa(); }

void TMDFeStatusServico::Limpa() {
  TMDFeWebService::Limpa();
  Status = stMDFeStatusServico;
  Layout = smStatusServico;
  ArqEnv = "ped-sta";
  ArqResp = "sta";
  versao.clear();
  tpAmb = FConfiguracoes.WebServices().Ambiente;
  verAplic.clear();
  cStat = 0;
  xMotivo.clear();
  cUF = FConfiguracoes.WebServices().UFCodigo();
  dhRecbto = 0;
  tMed = 0;
  dhRetorno = 0;
  xObs.clear();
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
  TRetConsStatServ Retorno("MDFe");
  Retorno.Leitor.Arquivo = RetWS;
  Retorno.LeXml();
  versao = Retorno.versao;
  tpAmb = Retorno.tpAmb;
  verAplic = Retorno.verAplic;
  cStat = Retorno.cStat;
  xMotivo = Retorno.xMotivo;
  cUF = Retorno.cUF;
  dhRecbto = Retorno.dhRecbto;
  tMed = Retorno.tMed;
  dhRetorno = Retorno.dhRetorno;
  xObs = Retorno.xObs;
  Msg = xMotivo + "\r\n" + xObs;
  TWebServicesConf& WebServices = FConfiguracoes.WebServices();
  if (WebServices.AjustaAguardaConsultaRet)
    WebServices.AguardarConsultaRet = static_cast<uint32_t>(tMed) * 1000;
  return cStat == 107;
}

std::string TMDFeStatusServico::GeraMensagemLog() const {
  return "Versão Layout: " + versao + " \r\nAmbiente: " + ConverteTipoAmbienteEmTexto(tpAmb) +
         "\r\nVersão Aplicativo: " + verAplic + " \r\nStatus Código: " + std::to_string(cStat) +
         "\r\nStatus Descrição: " + xMotivo + "\r\nUF: " + ConverteCodigoUfEmSigla(cUF) +
         "\r\nRecebimento: " + DataHoraLog(dhRecbto) + "\r\nTempo Médio: " + std::to_string(tMed) +
         "\r\nRetorno: " + DataHoraLog(dhRetorno) + "\r\nObservação: " + xObs + "\r\n";
}

std::string TMDFeStatusServico::GeraMensagemErro(const std::exception&) const {
  return "WebService Consulta Status serviço:\r\n- Inativo ou Inoperante tente "
         "novamente.";
}

TMDFeConsultaMDFeNaoEnc::TMDFeConsultaMDFeNaoEnc(TVEZuMDFe& MDFe) : TMDFeWebService(MDFe) {
  Limpa();
}

void TMDFeConsultaMDFeNaoEnc::Limpa() {
  TMDFeWebService::Limpa();
  Status = stMDFeConsulta;
  Layout = smConsNaoEnc;
  ArqEnv = "ped-cons";
  ArqResp = "cons";
  versao.clear();
  tpAmb = FConfiguracoes.WebServices().Ambiente;
  verAplic.clear();
  cStat = 0;
  xMotivo.clear();
  cUF = FConfiguracoes.WebServices().UFCodigo();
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
  versao = Retorno.versao;
  tpAmb = Retorno.tpAmb;
  verAplic = Retorno.verAplic;
  cStat = Retorno.cStat;
  xMotivo = Retorno.xMotivo;
  cUF = Retorno.cUF;
  if (Retorno.InfMDFe)
    for (size_t I = 0; I < Retorno.InfMDFe->Quantidade(); ++I)
      InfMDFe.CriaItem() = Retorno.InfMDFe->PegaItem(I);
  return cStat == 111 || cStat == 112;
}

std::string TMDFeConsultaMDFeNaoEnc::GeraMensagemLog() const {
  return LogCabecalho(versao, tpAmb, verAplic) + "Status Código: " + std::to_string(cStat) +
         " \r\nStatus Descrição: " + xMotivo + " \r\nUF: " + ConverteCodigoUfEmSigla(cUF) + " \r\n";
}

std::string TMDFeConsultaMDFeNaoEnc::GeraMensagemErro(const std::exception&) const {
  return "WebService Consulta MDF-e nao Encerradas:\r\n- Inativo ou Inoperante "
         "tente novamente.";
}

TMDFeRecibo::TMDFeRecibo(TVEZuMDFe& MDFe) : TMDFeWebService(MDFe) { Limpa(); }

void TMDFeRecibo::Limpa() {
  TMDFeWebService::Limpa();
  Status = stMDFeRecibo;
  Layout = smRetRecepcao;
  ArqEnv = "ped-rec";
  ArqResp = "pro-rec";
  versao.clear();
  tpAmb = FConfiguracoes.WebServices().Ambiente;
  verAplic.clear();
  cStat = 0;
  xMotivo.clear();
  cUF = 0;
  cMsg = 0;
  xMsg.clear();
  RetConsReciDFe = std::make_unique<TRetConsReciDFe>("MDFe");
}

void TMDFeRecibo::DefineServicoEAcao() { DefineServico("MDFeRetRecepcao", "mdfeRetRecepcao"); }

void TMDFeRecibo::DefineDadosMsg() {
  TConsReciDFe Pedido(VersaoServico, "MDFe", AtributoNamespace());
  CopiaOpcoesGerador(Pedido.Gerador.Opcoes);
  Pedido.tpAmb = FConfiguracoes.WebServices().Ambiente;
  Pedido.nRec = Recibo;
  Pedido.GeraXml();
  DadosMsg = Pedido.Gerador.ArquivoFormatoXML;
}

bool TMDFeRecibo::TrataResposta() {
  ExtraiResposta("mdfeRetRecepcaoResult");
  TRetConsReciDFe& Retorno = *RetConsReciDFe;
  Retorno.Leitor.Arquivo = RetWS;
  Retorno.LeXml();
  versao = Retorno.versao;
  tpAmb = Retorno.tpAmb;
  verAplic = Retorno.verAplic;
  cStat = Retorno.cStat;
  xMotivo = Retorno.xMotivo;
  cUF = Retorno.cUF;
  cMsg = Retorno.cMsg;
  xMsg = Retorno.xMsg;
  Msg = xMotivo;
  return cStat == 104;
}

std::string TMDFeRecibo::GeraMensagemLog() const {
  return LogCabecalho(versao, tpAmb, verAplic) + "Recibo: " + Recibo +
         " \r\nStatus Código: " + std::to_string(cStat) + " \r\nStatus Descrição: " + xMotivo +
         " \r\nUF: " + ConverteCodigoUfEmSigla(cUF) + " \r\n";
}

TDistribuicaoDFe::TDistribuicaoDFe(TVEZuMDFe& MDFe) : TMDFeWebService(MDFe) { Limpa(); }

void TDistribuicaoDFe::Limpa() {
  TMDFeWebService::Limpa();
  Status = stMDFeDistDFeInt;
  Layout = smDistDFe;
  ArqEnv = "con-dist-dfe";
  ArqResp = "dist-dfe";
  ArquivosSalvos.clear();
  RetDistDFeInt = std::make_unique<TRetDistDFeInt>("MDFe");
}

void TDistribuicaoDFe::DefineServicoEAcao() {
  DefineServico("MDFeDistribuicaoDFe", "mdfeDistDFeInteresse");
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
  RetDistDFeInt->Leitor.Arquivo = RetWS;
  RetDistDFeInt->LeXml();
  TdocZipCollection& Documentos = RetDistDFeInt->docZip;
  for (size_t I = 0; I < Documentos.Quantidade(); ++I) {
    TdocZipCollectionItem& Documento = Documentos.LeItem(I);
    const std::string Nome = NomeDocumento(Documento);
    if (Nome.empty()) continue;
    ArquivosSalvos.push_back(Nome);
    Documento.NomeArq = (std::filesystem::path(MontaPastaDistribuicao(Documento)) / Nome).string();
    if (FConfiguracoes.Arquivos().Salvar)
      FMDFe.SalvaArquivoXml(Documento.NomeArq, Documento.XmlDocumento);
  }
  Msg = RetDistDFeInt->xMotivo;
  return RetDistDFeInt->cStat == 137 || RetDistDFeInt->cStat == 138;
}

std::string TDistribuicaoDFe::GeraMensagemLog() const {
  const TRetDistDFeInt& R = *RetDistDFeInt;
  return LogCabecalho(R.versao, R.tpAmb, R.verAplic) + "Status Código: " + std::to_string(R.cStat) +
         " \r\nStatus Descrição: " + R.xMotivo + " \r\nResposta: " + DataHoraLog(R.dhResp) +
         " \r\nÚltimo NSU: " + R.ultNSU + " \r\nMáximo NSU: " + R.maxNSU + " \r\n";
}

std::string TDistribuicaoDFe::GeraMensagemErro(const std::exception&) const {
  return "WebService Distribuição de DFe:\r\n- Inativo ou Inoperante tente "
         "novamente.";
}

TMDFeEnvioWebService::TMDFeEnvioWebService(TVEZuMDFe& MDFe) : TMDFeWebService(MDFe) { Limpa(); }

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
  TLeitor Leitor;
  Leitor.AtribuiGrupo(XmlEnvio);
  Versao = Leitor.LeAtributo("versao", "");
  DadosMsg = XmlEnvio;
}

std::string TMDFeEnvioWebService::GeraVersaoDadosSoap() {
  return "<versaoDados>" + Versao + "</versaoDados>";
}

bool TMDFeEnvioWebService::TrataResposta() {
  Resposta = RetWS = ConteudoSemCaixa(RetornoWS, "Body").value_or("");
  return true;
}

std::string TMDFeEnvioWebService::GeraMensagemErro(const std::exception&) const {
  return "WebService: " + Servico + "\r\n- Inativo ou Inoperante tente novamente.";
}

}  // namespace MDFe

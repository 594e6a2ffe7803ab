#include "fiscal/nfe/NFeWebServices.h"

#include <cmath>

#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/ConsStatServ.h"
#include "fiscal/core/Conversao.h"
#include "fiscal/core/DFeUtil.h"
#include "fiscal/core/Integrador.h"
#include "fiscal/nfe/ProcNFe.h"
#include "platform/base/Texto.h"

namespace {

std::string DataHoraLog(TDateTime Valor) {
  return Valor == 0 ? std::string() : FormatDateTime("dd/mm/yyyy hh:nn:ss", Valor);
}

// Whole minutes between two moments, either direction.
int64_t MinutosEntre(TDateTime A, TDateTime B) {
  return static_cast<int64_t>(std::floor(std::abs(A - B) * 24 * 60 + 1e-6));
}

}  // namespace

TNFeWebService::TNFeWebService(TVEZuNFe& NFe)
    : TDFeWebService(NFe), ConfiguracoesNFe(NFe.Configuracoes()), FNFe(NFe) {}

void TNFeWebService::Limpa() {
  TDFeWebService::Limpa();
  CodigoStatus = stIdle;
}

TdfModeloDF TNFeWebService::ObtemModeloDF(const std::string& Chave) const {
  const std::string Texto = Utf8::Apara(Chave);
  if (Texto.size() >= 22) {
    const std::string Modelo = Texto.substr(20, 2);
    if (Modelo == "55") return moNFe;
    if (Modelo == "65") return moNFCe;
  }
  return ConfiguracoesNFe.Geral().ModeloDF();
}

void TNFeWebService::Inicializa() {
  TDFeWebService::Inicializa();
  SSLTypeSalvo = FNFe.SSL().SSLType;
  ElementoCabecalhoSalvo = ElementoCabecalho;
  if (ConfiguracoesNFe.Geral().VersaoDF() > ve310) ElementoCabecalho.clear();
  FNFe.AtribuiStatus(CodigoStatus);
}

void TNFeWebService::DefineUrl() {
  VersaoServico.clear();
  URL.clear();
  Servico.clear();
  SoapAction.clear();
  double Versao = 0;
  FNFe.LeServicoDoLayout(Layout, Versao, URL, Servico, SoapAction);
  VersaoServico = FNFe.FormataVersaoServico(Versao);
}

void TNFeWebService::DefineDadosIntegrador() {
  TDFeWebService::DefineDadosIntegrador();
  if (UsaIntegrador())
    Componente.Integrador()->NomeComponente =
        ConfiguracoesNFe.Geral().ModeloDF() == moNFCe ? "NFCE" : "NFE";
}

void TNFeWebService::EnviaDados() {
  TVEZuIntegrador* Integrador = Componente.Integrador();
  if (!Integrador || ConfiguracoesNFe.Geral().ModeloDF() != moNFe) {
    TDFeWebService::EnviaDados();
    return;
  }
  Componente.AtribuiIntegrador(nullptr);
  try {
    TDFeWebService::EnviaDados();
  } catch (...) {
    Componente.AtribuiIntegrador(Integrador);
    throw;
  }
  Componente.AtribuiIntegrador(Integrador);
}

void TNFeWebService::FinalizaServico() {
  FNFe.SSL().SSLType = SSLTypeSalvo;
  ElementoCabecalho = ElementoCabecalhoSalvo;
  FNFe.AtribuiStatus(stIdle);
}

std::string TNFeWebService::GeraVersaoDadosSoap() {
  if (VersaoServico.empty()) VersaoServico = FNFe.LeVersaoDoLayout(Layout);
  return "<versaoDados>" + VersaoServico + "</versaoDados>";
}

void TNFeWebService::ExtraiResposta(std::initializer_list<const char*> Elementos) {
  std::string Conteudo;
  for (const char* Elemento : Elementos) {
    Conteudo = Utf8::Apara(ConteudoSemCaixa(RetornoWS, Elemento).value_or(""));
    if (!Conteudo.empty()) break;
  }
  // References are decoded only in an answer sent as escaped text: in one
  // sent as XML they belong to its values ("&amp;" in a name).
  RetWS = Conteudo.starts_with('<') && !Conteudo.starts_with("<![CDATA[")
              ? Conteudo
              : DecodificaTextoXml(Conteudo);
  VerificaSemResposta();
}

TNFeStatusServico::TNFeStatusServico(TVEZuNFe& NFe) : TNFeWebService(NFe), Relogio(Now) {
  Limpa();
}

void TNFeStatusServico::Limpa() {
  TNFeWebService::Limpa();
  CodigoStatus = stNFeStatusServico;
  Layout = snStatusServico;
  ArqEnv = "ped-sta";
  ArqResp = "sta";
  versao.clear();
  verAplic.clear();
  cStat = 0;
  xMotivo.clear();
  dhRecbto = 0;
  tMed = 0;
  dhRetorno = 0;
  xObs.clear();
  tpAmb = ConfiguracoesNFe.WebServices().Ambiente;
  cUF = ConfiguracoesNFe.WebServices().UFCodigo();
}

void TNFeStatusServico::DefineServicoEAcao() {
  const TGeralConfNFe& Geral = ConfiguracoesNFe.Geral();
  const std::string W = MontaNamespaceWsdl();
  if (Geral.VersaoDF() < ve400) {
    if (ConfiguracoesNFe.WebServices().UFCodigo() == 29 && Geral.ModeloDF() == moNFe &&
        Geral.VersaoDF() == ve310 && Geral.FormaEmissao == teNormal) {
      Servico = W + "NfeStatusServico";
      SoapAction = Servico + "/NfeStatusServicoNF";
    } else {
      Servico = W + "NfeStatusServico2";
      SoapAction = Servico;
    }
    return;
  }
  if (Servico.empty()) Servico = W + "NFeStatusServico4";
  if (SoapAction.empty()) SoapAction = Servico + "/nfeStatusServicoNF";
}

void TNFeStatusServico::DefineDadosIntegrador() {
  TNFeWebService::DefineDadosIntegrador();
  if (!UsaIntegrador()) return;
  TVEZuIntegrador& Integrador = *Componente.Integrador();
  const std::string Versao = "versaoDados=" + ConverteVersaoDFEmTexto(ConfiguracoesNFe.Geral().VersaoDF());
  for (std::string& Parametro : Integrador.Parametros)
    if (Parametro.starts_with("versaoDados=")) Parametro = Versao;
  Integrador.DefineNomeMetodo("NfeStatusServico2Soap12",
                              ConfiguracoesNFe.WebServices().Ambiente == taHomologacao);
}

void TNFeStatusServico::DefineDadosMsg() {
  TConsStatServ Pedido(VersaoServico, "xmlns=\"" + std::string(NamespaceNFe) + "\"", "", true);
  CopiaOpcoesGerador(Pedido.Gerador.Opcoes);
  Pedido.tpAmb = ConfiguracoesNFe.WebServices().Ambiente;
  Pedido.cUF = ConfiguracoesNFe.WebServices().UFCodigo();
  Pedido.GeraXml();
  DadosMsg = Pedido.Gerador.ArquivoFormatoXML;
}

bool TNFeStatusServico::TrataResposta() {
  ExtraiResposta({"nfeStatusServicoNF2Result", "NfeStatusServicoNFResult", "nfeResultMsg"});
  TRetConsStatServ Ret("");
  Ret.Leitor.Arquivo = RetWS;
  Ret.LeXml();
  versao = Ret.versao;
  tpAmb = Ret.tpAmb;
  verAplic = Ret.verAplic;
  cStat = Ret.cStat;
  xMotivo = Ret.xMotivo;
  cUF = Ret.cUF;
  dhRecbto = Ret.dhRecbto;
  // SVRS answers some states an hour ahead outside summer time.
  if (URL.find(HostSVRS) != std::string::npos && MinutosEntre(Ret.dhRecbto, Relogio()) > 50 &&
      !VerificaHorarioDeVerao(ObtemSiglaDaUf(Ret.cUF), Ret.dhRecbto))
    dhRecbto = Ret.dhRecbto - 1.0 / 24;
  tMed = Ret.tMed;
  dhRetorno = Ret.dhRetorno;
  xObs = Ret.xObs;
  Msg = xMotivo + "\r\n" + xObs;
  TWebServicesConf& WebServices = ConfiguracoesNFe.WebServices();
  if (WebServices.AjustaAguardaConsultaRet)
    WebServices.AguardarConsultaRet = static_cast<uint32_t>(std::max(tMed, 0)) * 1000;
  return cStat == 107;
}

std::string TNFeStatusServico::GeraMensagemLog() const {
  return "Versão Layout: " + versao + " \r\nAmbiente: " + ConverteTipoAmbienteEmTexto(tpAmb) +
         "\r\nVersão Aplicativo: " + verAplic + " \r\nStatus Código: " + std::to_string(cStat) +
         "\r\nStatus Descrição: " + xMotivo + "\r\nUF: " + ObtemSiglaDaUf(cUF) +
         "\r\nRecebimento: " + DataHoraLog(dhRecbto) + "\r\nTempo Médio: " + std::to_string(tMed) +
         "\r\nRetorno: " + DataHoraLog(dhRetorno) + "\r\nObservação: " + xObs + "\r\n";
}

std::string TNFeStatusServico::GeraMensagemErro(const std::exception&) const {
  return "WebService Consulta Status serviço:\r\n- Inativo ou Inoperante tente novamente.";
}

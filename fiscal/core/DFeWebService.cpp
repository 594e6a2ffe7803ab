#include "fiscal/core/DFeWebService.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/CaixaAscii.h"
#include "fiscal/core/Conversao.h"
#include "fiscal/core/DFe.h"
#include "fiscal/core/DFeConfiguracoes.h"
#include "fiscal/core/DFeException.h"
#include "fiscal/core/DFeUtil.h"
#include "fiscal/core/Integrador.h"
#include "platform/base/Codificacao.h"
#include "platform/crypto/Base64.h"
#include "platform/interacao/Interacao.h"
#include "platform/xml/DocumentoXml.h"

namespace {

// A failure the log handler marked handled: it ends the request, which
// answers false. Not a std::exception, so that no step reports it again.
struct TFalhaTratada {};

// Standard alphabet, length a positive multiple of 4, at most two "=" at the end.
bool EhBase64(const std::string& Texto) {
  if (Texto.empty() || Texto.size() % 4 != 0) return false;
  const size_t Dados = Texto.find_last_not_of('=');
  if (Dados == std::string::npos || Texto.size() - 1 - Dados > 2) return false;
  for (size_t I = 0; I <= Dados; ++I) {
    const char C = Texto[I];
    if (!((C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || (C >= '0' && C <= '9') || C == '+' ||
          C == '/'))
      return false;
  }
  return true;
}

}  // namespace

TDFeWebService::TDFeWebService(TVEZuDFe& Componente)
    : NamespacesEnvelope(
          "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
          "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
          "xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\""),
      Componente(Componente),
      Configuracoes(Componente.Configuracoes()) {
  Limpa();
}

std::string TDFeWebService::NomeClasse() const {
  const char* Nome = typeid(*this).name();
  int Estado = 0;
  const std::unique_ptr<char, decltype(&std::free)> Legivel(
      abi::__cxa_demangle(Nome, nullptr, nullptr, &Estado), std::free);
  const std::string Completo = Estado == 0 && Legivel ? Legivel.get() : Nome;
  const size_t Escopo = Completo.rfind("::");
  return Escopo == std::string::npos ? Completo : Completo.substr(Escopo + 2);
}

void TDFeWebService::Limpa() {
  DadosMsg.clear();
  RetornoWS.clear();
  RetWS.clear();
  Msg.clear();
  if (UsaIntegrador()) Componente.Integrador()->Limpa();
}

bool TDFeWebService::UsaIntegrador() const { return Componente.Integrador() != nullptr; }

void TDFeWebService::CopiaOpcoesGerador(TGeradorOpcoes& Opcoes) const {
  const TGeralConf& Geral = Configuracoes.Geral();
  Opcoes.FormatoAlerta = Geral.FormatoAlerta();
  Opcoes.RetirarAcentos = Geral.RetirarAcentos;
  Opcoes.RetirarEspacos = Geral.RetirarEspacos;
  Opcoes.IdentarXML = Geral.IdentarXML;
  Opcoes.QuebraLinha = Configuracoes.WebServices().QuebradeLinha;
  ObtemConfFusoHorario().Copia(Configuracoes.WebServices().TimeZoneConf);
}

void TDFeWebService::RegistraLog(const std::string& Texto, bool Exibir) {
  if (Texto.empty()) return;
  bool Tratado = false;
  Componente.DisparaGerarLog(Texto, Tratado);
  if (!Tratado && Exibir && Configuracoes.WebServices().Visualizar) ShowMessage(Texto);
}

void TDFeWebService::GeraErro(const std::string& Texto, const std::exception* Erro) {
  Componente.TrataErro(Texto, Erro);
  throw TFalhaTratada();
}

bool TDFeWebService::Executa() {
  try {
    RegistraLog("Inicio " + NomeClasse());
    Inicializa();
    bool Resultado = false;
    try {
      DefineDadosMsg();
      if (UsaIntegrador()) DefineDadosIntegrador();
      MontaEnvelopeSoap();
      SalvaEnvio();
      Resultado = EnviaETrata();
    } catch (...) {
      FinalizaServico();
      throw;
    }
    FinalizaServico();
    return Resultado;
  } catch (const TFalhaTratada&) {
    return false;
  }
}

void TDFeWebService::ExecutaComTentativas(const std::function<void(uint32_t)>& Aguarda) {
  const TWebServicesConf& WebServices = Configuracoes.WebServices();
  if (WebServices.AguardarConsultaRet > 0) Aguarda(WebServices.AguardarConsultaRet);
  const uint32_t Intervalo = std::max<uint32_t>(WebServices.IntervaloTentativas(), 1000);
  bool Continua = TDFeWebService::Executa();
  for (int Tentativa = 0; Continua && Tentativa < WebServices.Tentativas(); ++Tentativa) {
    Aguarda(Intervalo);
    Continua = TDFeWebService::Executa();
  }
}

bool TDFeWebService::EnviaETrata() {
  try {
    EnviaDados();
    RecusaEntidadesDeclaradas(RetornoWS);
    bool Resultado = false;
    try {
      Resultado = TrataResposta();
    } catch (...) {
      RegistraLog(GeraMensagemLog(), true);
      SalvaResposta();
      throw;
    }
    RegistraLog(GeraMensagemLog(), true);
    SalvaResposta();
    return Resultado;
  } catch (const std::exception& E) {
    GeraErro(GeraMensagemErro(E), &E);
  }
}

void TDFeWebService::Inicializa() {
  Limpa();
  DefineUrl();
  if (URL.empty()) GeraErro("URL não definida para: " + NomeClasse());
  DefineServicoEAcao();
  if (Servico.empty()) GeraErro("Servico não definido para: " + NomeClasse());
  if (SoapAction.empty()) GeraErro("SoapAction não definido para: " + NomeClasse());
  if (SoapAction == "*") SoapAction.clear();
}

void TDFeWebService::DefineServicoEAcao() {
  Servico.clear();
  SoapAction.clear();
  GeraErro("DefinirServicoEAction não implementado para: " + NomeClasse());
}

void TDFeWebService::DefineUrl() { GeraErro("DefinirURL não implementado para: " + NomeClasse()); }

void TDFeWebService::DefineDadosMsg() {
  DadosMsg.clear();
  GeraErro("DefinirDadosMsg não implementado para: " + NomeClasse());
}

bool TDFeWebService::TrataResposta() {
  GeraErro("TratarResposta não implementado para: " + NomeClasse());
}

std::string TDFeWebService::GeraVersaoDadosSoap() {
  GeraErro("GerarVersaoDadosSoap não implementado para: " + NomeClasse());
}

void TDFeWebService::DefineDadosIntegrador() {
  if (!UsaIntegrador()) return;
  TVEZuIntegrador& Integrador = *Componente.Integrador();
  Integrador.Limpa();
  Integrador.Parametros.push_back("versaoDados=" + VersaoServico);
  Integrador.Parametros.push_back("cUF=" + std::to_string(Configuracoes.WebServices().UFCodigo()));
}

std::string TDFeWebService::GeraUfSoap() const {
  return "<cUF>" + std::to_string(Configuracoes.WebServices().UFCodigo()) + "</cUF>";
}

std::string TDFeWebService::MontaCabecalho() { return GeraUfSoap() + GeraVersaoDadosSoap(); }

std::string TDFeWebService::CabecalhoLog(const std::string& versao, TdfTipoAmbiente tpAmb,
                                         const std::string& verAplic) {
  return "Versão Layout: " + versao + " \r\nAmbiente: " + ConverteTipoAmbienteEmTexto(tpAmb) +
         " \r\nVersão Aplicativo: " + verAplic + " \r\n";
}

std::string TDFeWebService::MontaNamespaceWsdl() const {
  return Componente.ObtemNamespaceUri() + "/wsdl/";
}

void TDFeWebService::MontaEnvelopeSoap() {
  const std::string P = PrefixoSoap + ":";
  const std::string Xmlns = " xmlns=\"" + EscapaTextoXml(Servico) + "\">";
  EnvelopeSoap = "<" + P + "Envelope " + NamespacesEnvelope + ">";
  if (!ElementoCabecalho.empty())
    EnvelopeSoap += "<" + P + "Header><" + ElementoCabecalho + Xmlns + MontaCabecalho() + "</" +
                    ElementoCabecalho + "></" + P + "Header>";
  EnvelopeSoap += "<" + P + "Body><" + ElementoCorpo + Xmlns + DadosMsg + "</" + ElementoCorpo +
                  "></" + P + "Body></" + P + "Envelope>";
}

std::string TDFeWebService::GeraPrefixoArquivo() const {
  return FormatDateTime("yyyymmddhhnnss", Now());
}

void TDFeWebService::SalvaEnvio() {
  if (ArqEnv.empty()) return;
  const std::string Prefixo = GeraPrefixoArquivo() + "-" + ArqEnv;
  if (Configuracoes.Geral().Salvar)
    Componente.SalvaArquivoXml(Prefixo + ".xml", OcultaSegredos(DadosMsg), "",
                               VerificaXmlAssinado(DadosMsg));
  if (Configuracoes.WebServices().Salvar)
    Componente.SalvaArquivoXml(Prefixo + "-soap.xml", OcultaSegredos(EnvelopeSoap), "",
                               VerificaXmlAssinado(EnvelopeSoap));
}

void TDFeWebService::SalvaResposta() {
  if (ArqResp.empty()) return;
  const std::string Prefixo = GeraPrefixoArquivo() + "-" + ArqResp;
  if (Configuracoes.Geral().Salvar)
    Componente.SalvaArquivoXml(Prefixo + ".xml", OcultaSegredos(RetWS), "", true);
  if (Configuracoes.WebServices().Salvar)
    Componente.SalvaArquivoXml(Prefixo + "-soap.xml", OcultaSegredos(RetornoWS), "", true);
}

void TDFeWebService::EnviaPeloIntegrador() {
  TVEZuIntegrador& Integrador = *Componente.Integrador();
  const std::string Dados = "dados=" + CodificaBase64(Utf8ParaWindows1252(EnvelopeSoap));
  bool Trocado = false;
  for (std::string& Linha : Integrador.Parametros)
    if (Linha.starts_with("dados=")) {
      Linha = Dados;
      Trocado = true;
    }
  if (!Trocado) Integrador.Parametros.push_back(Dados);
  Integrador.EnviaComando(true);
  const std::vector<std::string>& Campos = Integrador.Respostas;
  if (Campos.size() < 2) throw EVEZuDFeException("Resposta do Integrador inválida");
  // Without the answer of the web service (field 6) the answer is an error.
  if (Campos.size() < 7) throw EVEZuDFeException(Campos.size() > 2 ? Campos[2] : Campos.back());
  const std::optional<std::string> Decodificado =
      EhBase64(Campos[6]) ? DecodificaBase64(Campos[6]) : std::nullopt;
  RetornoWS = Decodificado ? Windows1252ParaUtf8(*Decodificado) : Campos[6];
}

void TDFeWebService::EnviaDados() {
  RetWS.clear();
  RetornoWS.clear();
  const TCertificadosConf& Certificados = Configuracoes.Certificados();
  TDFeSSL& SSL = Componente.SSL();
  if ((!Certificados.NumeroSerie().empty() || !Certificados.DadosPFX().empty() ||
       !Certificados.ArquivoPFX().empty()) &&
      Certificados.VerificarValidade) {
    const TDateTime Vencimento = SSL.DataVencimento();
    if (Now() > Vencimento)
      throw EVEZuDFeException("Data de Validade do Certificado já expirou: " +
                              FormatDateTime("dd/mm/yyyy", Vencimento));
  }
  // A signed envelope goes byte for byte as built.
  if ((MimeType.empty() || MinusculasAscii(MimeType).find("xml") != std::string::npos) &&
      !EnvelopeSoap.empty() && !VerificaXmlAssinado(EnvelopeSoap) && !DeclaraUtf8(EnvelopeSoap))
    EnvelopeSoap = std::string(DeclaracaoXmlUtf8) + EnvelopeSoap;

  for (;;) {
    bool Retentar = false, Tratado = false;
    int HttpResultCode = 0, InternalErrorCode = 0;
    RetWS.clear();
    RetornoWS.clear();
    try {
      if (Componente.OnTransmit) {
        Componente.OnTransmit(EnvelopeSoap, URL, SoapAction, MimeType, RetornoWS, HttpResultCode,
                              InternalErrorCode);
        if (InternalErrorCode != 0) throw EVEZuDFeException("Erro ao Transmitir");
      } else if (UsaIntegrador()) {
        EnviaPeloIntegrador();
      } else {
        try {
          RetornoWS =
              SSL.Envia(EnvelopeSoap, URL, SoapAction, MimeType, Autorizacao, ConfereStatusHttp);
        } catch (const std::exception&) {
          HttpResultCode = SSL.HTTPResultCode();
          InternalErrorCode = SSL.InternalErrorCode();
          throw;
        }
      }
      return;
    } catch (const std::exception&) {
      if (!Componente.OnTransmitError) throw;
      Componente.OnTransmitError(HttpResultCode, InternalErrorCode, URL, EnvelopeSoap, SoapAction,
                                 Retentar, Tratado);
      if (Retentar) continue;
      if (Tratado) return;
      throw;
    }
  }
}

void TDFeWebService::VerificaSemResposta() {
  if (!RetWS.empty()) return;
  throw EVEZuDFeException("Erro ao obter resposta do webservice." +
                          (RetornoWS.empty() ? std::string() : "\r\n" + OcultaSegredos(RetornoWS)));
}

void TDFeWebService::AssinaDadosMsg(const std::string& Xml, const std::string& docElement,
                                    const std::string& infElement, const std::string& MsgFalha,
                                    const std::string& IdSignature) {
  try {
    DadosMsg = Componente.SSL().Assina(Xml, docElement, infElement, IdSignature);
  } catch (const std::exception& E) {
    GeraErro(MsgFalha + (MsgFalha.empty() ? "" : "\r\n") + E.what());
  }
}

#pragma once
// How one service-invoice provider talks to its municipality: the general
// block with the free parameters of the municipality table, the addresses of
// each environment, the elements of every request, which requests are
// signed and against which schema each is validated. The provider owns one
// set; the tables of a service are reached by its code, and the codes
// opGerarLote and opTodos have none.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "nfse/tables/VEZuNFSeXConversao.h"

class TTabelaServicos;

namespace NFSe {

// The free parameters: "name:value" items separated by "|"; a flag is a
// name with nothing after the ":".
class TVEZuNFSeXConfigParams {
public:
  // A text equal to the last one applied changes nothing; otherwise it is
  // stored trimmed and its items are appended as name=value lines, every
  // ":" read as "=", after the lines already held.
  void AtribuiParams(const std::string& Texto);
  const std::string& Texto() const { return FTexto; }
  const std::vector<std::string>& Linhas() const { return FLinhas; }

  // The value of the first line of that name, letter case aside; empty when none.
  std::string LeValor(std::string_view Nome) const;
  // Whether a line has that name, trimmed.
  bool ExisteParametro(std::string_view Nome) const;
  // Whether the value of that name holds the text, letter case aside; false
  // for an empty text.
  bool ParametroContem(std::string_view Nome, std::string_view Texto) const;

private:
  const std::string* Linha(std::string_view Nome) const;

  std::string FTexto;
  std::vector<std::string> FLinhas;
};

struct TVEZuNFSeXAutenticacao {
  bool RequerCertificado = true;
  bool RequerLogin = false;             // WSUser and WSSenha
  bool RequerChaveAcesso = false;       // WSChaveAcesso
  bool RequerChaveAutorizacao = false;  // WSChaveAutoriz
  bool RequerFraseSecreta = false;      // WSFraseSecr
};

// The services the provider offers; the framework attempts any service called.
struct TVEZuNFSeXServicosDispobilizados {
  bool EnviarLoteAssincrono = false, EnviarLoteSincrono = false, EnviarUnitario = false,
       ConsultarSituacao = false, ConsultarLote = false, ConsultarRps = false,
       ConsultarNfse = false, ConsultarFaixaNfse = false, ConsultarServicoPrestado = false,
       ConsultarServicoTomado = false, CancelarNfse = false, SubstituirNfse = false,
       GerarToken = false, EnviarEvento = false, ConsultarEvento = false, ConsultarDFe = false,
       ConsultarParam = false, ConsultarSeqRps = false, ConsultarLinkNfse = false,
       ConsultarNfseChave = false, TestarEnvio = false;
};

// The format of a saved file, which gives its extension.
enum class TFormatoArq : uint8_t { tfaXml, tfaJson, tfaTxt };

// ".xml", ".json" or ".txt".
inline const char* ExtensaoDoFormato(TFormatoArq Formato) {
  switch (Formato) {
    case TFormatoArq::tfaJson:
      return ".json";
    case TFormatoArq::tfaTxt:
      return ".txt";
    default:
      return ".xml";
  }
}

class TConfigGeral {
public:
  std::string Identificador = "Id";  // the identifying attribute
  std::string QuebradeLinha = ";";   // stands for a line break in long texts
  bool UseCertificateHTTP = true;
  bool UseAuthorizationHeader = false;
  int32_t NumMaxRpsGerar = 1;
  int32_t NumMaxRpsEnviar = 50;
  int32_t NumMinRpsEnviar = 1;
  bool TabServicosExt = false;
  TModoEnvioNFSe ModoEnvio = TModoEnvioNFSe::envAutomatico;
  bool ConsultaSitLote = false;
  bool ConsultaLote = true;
  bool ConsultaNFSe = true;
  bool CancPreencherMotivo = false;
  bool CancPreencherSerieNfse = false;
  bool CancPreencherCodVerificacao = false;
  bool ConsultaPorFaixaPreencherNumNfseFinal = false;
  TVEZuNFSeXConfigParams Params;
  TnfseProvedor Provedor = TnfseProvedor::proNenhum;
  TVersaoNFSe Versao = TVersaoNFSe::ve100;
  std::string xMunicipio;
  int32_t Ambiente = 0;  // 0 production, 1 homologation
  std::string CodIBGE;
  bool DetalharServico = false;  // the printout itemises the services
  TLayout Layout = TLayout::loABRASF;
  std::string IniTabServicos;
  TFormatoArq FormatoArqEnvio = TFormatoArq::tfaXml;
  TFormatoArq FormatoArqRetorno = TFormatoArq::tfaXml;
  TFormatoArq FormatoArqEnvioSoap = TFormatoArq::tfaXml;
  TFormatoArq FormatoArqRetornoSoap = TFormatoArq::tfaXml;
  TFormatoArq FormatoArqRps = TFormatoArq::tfaXml;
  TFormatoArq FormatoArqNFSe = TFormatoArq::tfaXml;
  TFormatoArq FormatoArqEvento = TFormatoArq::tfaXml;
  TVEZuNFSeXAutenticacao Autenticacao;
  TVEZuNFSeXServicosDispobilizados ServicosDisponibilizados;
  bool ImprimeMunicipioPrestacao = false;  // the printout shows the place of service

  // Applies the section's "Params".
  void CarregaParams(const TTabelaServicos& Tabela, const std::string& Secao);
};

// The addresses of one environment, each from the table's key of the
// environment's prefix followed by the field's name.
struct TWebserviceInfo {
  std::string LinkURL;  // public link template of a note
  std::string NameSpace, XMLNameSpace;
  std::string Recepcionar, ConsultarLote, ConsultarNFSeRps, ConsultarSituacao, ConsultarNFSe,
      ConsultarNFSePorChave, ConsultarNFSePorFaixa, ConsultarNFSeServicoPrestado,
      ConsultarNFSeServicoTomado, ConsultarLinkNFSe, CancelarNFSe, GerarNFSe,
      RecepcionarSincrono, SubstituirNFSe, AbrirSessao, FecharSessao, TesteEnvio;
  std::string SoapAction;
  std::string GerarToken, EnviarEvento, ConsultarEvento, ConsultarDFe, ConsultarParam,
      ConsultarSeqRps;

  // The address of a service; none for opGerarLote and opTodos.
  std::string* Endereco(TOperacaoNFSe Servico);
  const std::string* Endereco(TOperacaoNFSe Servico) const;
  // Whether any service has an address ("*" marks none).
  bool TemEndereco() const;
};

class TConfigWebServices {
public:
  std::string VersaoDados;  // written in the data and in <versaoDados>
  std::string VersaoAtrib;  // value of the version attribute
  std::string AtribVerLote;  // the batch's version attribute; empty writes none
  TWebserviceInfo Producao;
  TWebserviceInfo Homologacao;

  // Every address of the environment from the section: "Recepcionar" first,
  // then each other one with the reception address as its default.
  void CarregaUrlsProducao(const TTabelaServicos& Tabela, const std::string& Secao);
  void CarregaUrlsHomologacao(const TTabelaServicos& Tabela, const std::string& Secao);
  // Each one key, empty when missing.
  void CarregaLinkUrlProducao(const TTabelaServicos& Tabela, const std::string& Secao);
  void CarregaLinkUrlHomologacao(const TTabelaServicos& Tabela, const std::string& Secao);
  void CarregaNameSpaceProducao(const TTabelaServicos& Tabela, const std::string& Secao);
  void CarregaNameSpaceHomologacao(const TTabelaServicos& Tabela, const std::string& Secao);
  void CarregaXMLNameSpaceProducao(const TTabelaServicos& Tabela, const std::string& Secao);
  void CarregaXMLNameSpaceHomologacao(const TTabelaServicos& Tabela, const std::string& Secao);
  void CarregaSoapActionProducao(const TTabelaServicos& Tabela, const std::string& Secao);
  void CarregaSoapActionHomologacao(const TTabelaServicos& Tabela, const std::string& Secao);
};

struct TDocElement {
  std::string xmlns;
  std::string InfElemento;  // the inner element that carries the identifier and is signed
  std::string DocElemento;  // the request's document element
};

class TConfigMsgDados {
public:
  std::string Prefixo;    // of the request elements, without ":"
  std::string PrefixoTS;  // of the RPS and type elements
  std::string DadosCabecalho;
  TDocElement XmlRps{"", "InfRps", "Rps"};
  TDocElement LoteRps{"", "LoteRps", "EnviarLoteRpsEnvio"};
  TDocElement LoteRpsSincrono{"", "LoteRps", "EnviarLoteRpsSincronoEnvio"};
  TDocElement ConsultarSituacao{"", "", "ConsultarSituacaoLoteRpsEnvio"};
  TDocElement ConsultarLote{"", "", "ConsultarLoteRpsEnvio"};
  TDocElement ConsultarNFSeRps{"", "", "ConsultarNfseRpsEnvio"};
  TDocElement ConsultarNFSe{"", "", "ConsultarNfseEnvio"};
  TDocElement ConsultarNFSePorChave;
  TDocElement ConsultarNFSePorFaixa{"", "", "ConsultarNfseFaixaEnvio"};
  TDocElement ConsultarNFSeServicoPrestado{"", "", "ConsultarNfseServicoPrestadoEnvio"};
  TDocElement ConsultarNFSeServicoTomado{"", "", "ConsultarNfseServicoTomadoEnvio"};
  TDocElement ConsultarLinkNFSe;
  TDocElement CancelarNFSe{"", "InfPedidoCancelamento", "Pedido"};
  TDocElement GerarNFSe{"", "", "GerarNfseEnvio"};
  TDocElement SubstituirNFSe{"", "SubstituicaoNfse", "SubstituirNfseEnvio"};
  TDocElement AbrirSessao, FecharSessao, GerarToken, EnviarEvento, ConsultarEvento, ConsultarDFe,
      ConsultarParam, ConsultarSeqRps;
  bool GerarNSLoteRps = false;         // the batch repeats the namespace declaration
  bool GerarPrestadorLoteRps = false;  // the batch's provider inside a Prestador group
  bool UsarNumLoteConsLote = false;    // the batch query passes the batch number too

  // The request element of a service (the batch's for opRecepcionar and
  // opTesteEnvio); none for opGerarLote and opTodos.
  TDocElement* Elemento(TOperacaoNFSe Servico);
  const TDocElement* Elemento(TOperacaoNFSe Servico) const;
};

// Which requests are signed.
class TConfigAssinar {
public:
  bool Rps = false;      // each RPS of a batch
  bool LoteRps = false;  // the batch, sent asynchronously, synchronously or as a test
  bool ConsultarSituacao = false, ConsultarLote = false, ConsultarNFSeRps = false,
       ConsultarNFSe = false, ConsultarNFSePorChave = false, ConsultarNFSePorFaixa = false,
       ConsultarNFSeServicoPrestado = false, ConsultarNFSeServicoTomado = false,
       ConsultarLinkNFSe = false, CancelarNFSe = false;
  bool RpsGerarNFSe = false;   // each RPS generated one by one
  bool LoteGerarNFSe = false;  // the request that generates them
  bool RpsSubstituirNFSe = false;
  bool SubstituirNFSe = false;
  bool GerarToken = false, EnviarEvento = false, ConsultarEvento = false, ConsultarDFe = false,
       ConsultarParam = false, ConsultarSeqRps = false;
  // On, the signer's identifying attribute is TConfigGeral::Identificador; off, "ID".
  bool UsarIdentificador = true;
  TAssinaturas Assinaturas = TAssinaturas::taConfigProvedor;

  // Whether the request of a service is signed; none for the sessions,
  // opGerarLote and opTodos.
  bool* Assina(TOperacaoNFSe Servico);
  const bool* Assina(TOperacaoNFSe Servico) const;
};

// The schema file of each service; "***" marks a service not offered.
class TConfigSchemas {
public:
  std::string Recepcionar = "nfse.xsd", ConsultarSituacao = "nfse.xsd",
              ConsultarLote = "nfse.xsd", ConsultarNFSeRps = "nfse.xsd",
              ConsultarNFSe = "nfse.xsd", ConsultarNFSePorChave = "nfse.xsd",
              ConsultarNFSePorFaixa = "nfse.xsd", ConsultarNFSeServicoPrestado = "nfse.xsd",
              ConsultarNFSeServicoTomado = "nfse.xsd", CancelarNFSe = "nfse.xsd",
              GerarNFSe = "nfse.xsd", RecepcionarSincrono = "nfse.xsd",
              SubstituirNFSe = "nfse.xsd", AbrirSessao = "nfse.xsd", FecharSessao = "nfse.xsd",
              Teste = "nfse.xsd", GerarToken = "nfse.xsd", EnviarEvento = "nfse.xsd",
              ConsultarEvento = "nfse.xsd", ConsultarDFe = "nfse.xsd",
              ConsultarParam = "nfse.xsd", ConsultarSeqRps = "nfse.xsd",
              ConsultarLinkNFSe = "nfse.xsd";
  bool Validar = true;

  // None for opGerarLote and opTodos.
  std::string* Schema(TOperacaoNFSe Servico);
  const std::string* Schema(TOperacaoNFSe Servico) const;
};

}  // namespace NFSe

#pragma once
// The URIs a provider's requests name by role ("the namespace of the
// operations", "the schema base"), each with where its value comes from. A
// role is resolved for each request, in the environment configured then.
#include <cstdint>
#include <string>
#include <vector>

class TTabelaServicos;

namespace NFSe {

class TVEZuNFSeXConfigParams;

struct TWebserviceInfo;

// The published URIs the project holds.
namespace Uris {
inline constexpr const char* Abrasf1 = "http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd";
inline constexpr const char* Abrasf2 = "http://www.abrasf.org.br/nfse.xsd";
inline constexpr const char* AbrasfWebService = "http://nfse.abrasf.org.br";
inline constexpr const char* XmlSchema = "http://www.w3.org/2001/XMLSchema";
inline constexpr const char* XmlSchemaInstancia = "http://www.w3.org/2001/XMLSchema-instance";
inline constexpr const char* XmlDSig = "http://www.w3.org/2000/09/xmldsig#";
inline constexpr const char* CodificacaoSoap = "http://schemas.xmlsoap.org/soap/encoding/";
inline constexpr const char* WsSeguranca =
    "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-secext-1.0.xsd";
inline constexpr const char* WsUtilidade =
    "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-utility-1.0.xsd";
}  // namespace Uris

enum class TFonteUri : uint8_t {
  fuConstante,       // Valor itself
  fuNameSpace,       // the municipality table's NameSpace of the environment
  fuXMLNameSpace,    // its XMLNameSpace
  fuSoapAction,      // its SoapAction
  fuSecao,           // the provider's section, key "Uri" + role
  fuSecaoPorAmbiente, // the provider's section, key "ProUri" or "HomUri" + role
  fuHostServico,      // HostDaUrl of the address of the request's service
  // "http://", the city's alias ("teste" in homologation, else the
  // municipality's parameter AliasCidade), "." and the provider's section
  // key "Uri" + role, a domain; empty without the domain
  fuAliasDominio,
  fuParametro         // the municipality parameter named Valor; the path follows even an empty one
};

struct TPapelUri {
  std::string Nome;
  TFonteUri Fonte = TFonteUri::fuConstante;
  // The constant; for a role of the table, the value when the table has none.
  std::string Valor;
  // The path appended to the value (in homologation the second one, when
  // given); "{AliasCidade}" and "{Uri:role}" in it are replaced.
  std::string Sufixo, SufixoHomologacao;
  // An empty value is used as it is instead of refused.
  bool PodeVazio = false;
  // For a parameter: the one read in homologation, when given.
  std::string ValorHomologacao;
};

// What a role is resolved against.
struct TContextoUris {
  const TWebserviceInfo& Ambiente;  // the addresses of the configured environment
  bool Homologacao = false;
  const TTabelaServicos& Tabela;
  std::string Secao;     // the provider's section
  std::string Provedor;  // the provider's name, for the message
  std::string UrlServico;  // the address of the request's service
  std::string AliasCidade;  // the municipality's parameter
  const TVEZuNFSeXConfigParams* Params = nullptr;  // the municipality's parameters
};

// The scheme and host of the address with the "/" that follows the host;
// the whole address when no "/" follows it.
std::string HostDaUrl(const std::string& Url);

// The value of the role with its path; empty when the role is unknown or empty.
std::string ValorUri(const std::vector<TPapelUri>& Papeis, const std::string& Nome,
                     const TContextoUris& Contexto);
// The value of the role with its path; raises "Não informado o namespace
// <role> do provedor <name>, ..." when the role is unknown or empty.
std::string ResolveUri(const std::vector<TPapelUri>& Papeis, const std::string& Nome,
                       const TContextoUris& Contexto);

}  // namespace NFSe

#pragma once
// The credential blocks a profile adds to its requests: elements filled from
// the emitter's settings, the municipality or literals. Every value is
// XML-escaped once; the secrets are reported in every form in which they
// leave, so the web service blanks them from its saved copies and logs.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "nfse/core/MensagensNFSe.h"

namespace NFSe {

struct TEmitenteConfNFSe;
class TVEZuNFSeXConfigParams;

enum class TFonteCredencial : uint8_t {
  fcWSUser,
  fcWSSenha,
  fcWSChaveAcesso,
  fcWSChaveAutoriz,
  fcWSFraseSecr,
  fcCnpjEmitente,  // its digits
  fcInscricaoMunicipal,
  fcCodigoMunicipio,
  fcAmbiente,   // Texto in production, TextoHomologacao in homologation
  fcParametro,  // the municipality parameter named Texto
  fcLiteral,    // Texto
  fcCodigoMunicipioProducao,  // the municipality code in production, TextoHomologacao otherwise
  // the municipality parameter named Texto in production, TextoHomologacao
  // in homologation (PadraoHomologacao when it is empty there)
  fcParametroPorAmbiente,
  fcSegredo,  // Texto, a secret the provider holds
  fcToken,    // the component's current token
  // Base64 of WSUser + ":" + WSSenha in Windows-1252, a Basic authorisation's
  // value; both are required
  fcBasicUsuarioSenha
};

// tcMd5: the MD5 of the value in Windows-1252, as 32 lower-case hexadecimal digits.
// tcSha1Base64: the Base64 of the SHA-1 of the value upper-cased, in Windows-1252.
enum class TTransformacaoCredencial : uint8_t {
  tcNenhuma, tcApara, tcMinusculas, tcBase64, tcMd5, tcSha1Base64
};

struct TElementoCredencial {
  std::string Nome;  // with its prefix, if any
  TFonteCredencial Fonte = TFonteCredencial::fcLiteral;
  std::string Texto, TextoHomologacao;
  TTransformacaoCredencial Transformacao = TTransformacaoCredencial::tcNenhuma;
  std::string Atributos;  // written as they stand after the name
  // A required element: the message reported when its source is empty.
  std::optional<TMensagemNFSe> Exigido;
  std::string PadraoHomologacao;
};

struct TBlocoCredenciais {
  std::string Envoltorio;  // the element around the block; none when empty
  std::vector<TElementoCredencial> Elementos;
  // The names of the required elements in the order they are checked;
  // none: the block's order.
  std::vector<std::string> OrdemExigidos;
};

// What the sources read.
struct TOrigemCredenciais {
  const TEmitenteConfNFSe& Emitente;
  int32_t CodigoMunicipio;
  bool Homologacao;
  const TVEZuNFSeXConfigParams& Params;
  std::string Token = {};
};

// A credential sent as an HTTP header: its name, then its parts joined as
// they stand (no escaping; a part may not break the header's line).
struct TCabecalhoCredencial {
  std::string Nome;
  std::vector<TElementoCredencial> Partes;
};

// "Authorization: Basic " and the emitter's user and password.
TCabecalhoCredencial CabecalhoAutorizacaoBasic();
// Whether a part of the header reads the user and the password.
bool UsaUsuarioSenha(const TCabecalhoCredencial& Cabecalho);

struct TCabecalhoMontado {
  std::string Linha;  // "Name: value"
  std::vector<std::string> Segredos;
};

struct TBlocoMontado {
  std::string Xml;
  std::vector<std::string> Segredos;  // every form in which a secret leaves
};

bool FonteSecreta(TFonteCredencial Fonte);
// The first required element, in the order they are checked, whose source
// is empty; none when all are filled.
const TElementoCredencial* PrimeiroExigidoVazio(const TBlocoCredenciais& Bloco,
                                                const TOrigemCredenciais& Origem);
TBlocoMontado MontaBlocoCredenciais(const TBlocoCredenciais& Bloco,
                                    const TOrigemCredenciais& Origem);
// Raises when a value holds a line break.
TCabecalhoMontado MontaCabecalhoCredencial(const TCabecalhoCredencial& Cabecalho,
                                           const TOrigemCredenciais& Origem);
// A secret as it stands, escaped once as XML and escaped again as the text of
// an element, the longest first.
std::vector<std::string> FormasDoSegredo(std::string_view Segredo);
// Raises when Url is not an "https://" address.
void ExigeHttpsParaCredenciais(std::string_view Url, std::string_view NomeProvedor);

}  // namespace NFSe

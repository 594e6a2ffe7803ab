#include "nfse/core/CabecalhoSeguranca.h"

#include <random>

#include "nfse/core/BlocoCredenciais.h"
#include "nfse/core/ConfiguracoesNFSe.h"
#include "nfse/core/UrisProvedor.h"
#include "platform/base/TextoLivre.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Resumo.h"

namespace NFSe {

namespace {

constexpr const char* TipoPasswordText =
    "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-username-token-profile-1.0#"
    "PasswordText";
constexpr const char* TipoBase64Binary =
    "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-soap-message-security-1.0#"
    "Base64Binary";

std::string AbreSeguranca() {
  return std::string("<wsse:Security soapenv:mustUnderstand=\"1\" xmlns:wsse=\"") +
         Uris::WsSeguranca + "\" xmlns:wsu=\"" + Uris::WsUtilidade + "\">";
}

std::string ElementoEscapado(const std::string& Nome, const std::string& Valor,
                             const std::string& Atributos = "") {
  return "<" + Nome + Atributos + ">" + EscapaTextoXml(Valor) + "</" + Nome + ">";
}

}  // namespace

TSorteioNFSe& SorteioNFSe() {
  static TSorteioNFSe Sorteio;
  return Sorteio;
}

uint32_t Sorteia(uint32_t Limite) {
  if (const TSorteioNFSe& Sorteio = SorteioNFSe()) return Sorteio(Limite);
  static thread_local std::mt19937 Gerador{std::random_device{}()};
  return std::uniform_int_distribution<uint32_t>(0, Limite - 1)(Gerador);
}

TCabecalhoSegurancaMontado MontaCabecalhoUsuarioSenha(const TEmitenteConfNFSe& Emitente) {
  TCabecalhoSegurancaMontado R;
  R.Xml = AbreSeguranca() + "<wsse:UsernameToken wsu:Id=\"UsernameToken-18\">" +
          ElementoEscapado("wsse:Username", Emitente.WSUser) +
          ElementoEscapado("wsse:Password", Emitente.WSSenha,
                           std::string(" Type=\"") + TipoPasswordText + "\"") +
          "</wsse:UsernameToken></wsse:Security>";
  R.Segredos = FormasDoSegredo(Emitente.WSSenha);
  return R;
}

TTokenDigest CalculaTokenDigest(const std::string& Cnpj, uint32_t Sorteio, TDateTime Agora,
                                const std::string& Fuso) {
  TTokenDigest T;
  T.Nonce = CodificaBase64(std::to_string(Sorteio));
  T.Criado = FormatDateTime("yyyy-mm-dd\"T\"hh:nn:ss", Agora) + Fuso;
  T.Senha = CodificaBase64(Cnpj);
  T.Digest = CodificaBase64(CalculaResumo(T.Nonce + T.Criado + T.Senha, dgstSHA1));
  return T;
}

std::string MontaCabecalhoDigest(const std::string& Usuario, const TTokenDigest& Token) {
  return AbreSeguranca() + "<wsse:UsernameToken wsu:Id=\"UsernameToken-" + Token.Digest + "\">" +
         ElementoEscapado("wsse:Username", Usuario) +
         ElementoEscapado("wsse:Password", Token.Senha,
                          std::string(" Type=\"") + TipoPasswordText + "\"") +
         ElementoEscapado("wsse:Nonce", Token.Nonce,
                          std::string(" EncodingType=\"") + TipoBase64Binary + "\"") +
         ElementoEscapado("wsu:Created", Token.Criado) + "</wsse:UsernameToken></wsse:Security>";
}

}  // namespace NFSe

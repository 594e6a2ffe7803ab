#include "nfse/core/CabecalhoSeguranca.h"

#include <random>

#include "nfse/core/BlocoCredenciais.h"
#include "nfse/core/ConfiguracoesNFSe.h"
#include "nfse/core/MensagemXml.h"
#include "nfse/core/UrisProvedor.h"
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

// The security header opened up to its user token of that Id.
TMensagemXml& AbreToken(TMensagemXml& Xml, const std::string& Id) {
  return Xml
      .Abre("wsse:", "Security",
            " soapenv:mustUnderstand=\"1\"" + DeclaracaoNamespace("wsse", Uris::WsSeguranca) +
                DeclaracaoNamespace("wsu", Uris::WsUtilidade))
      .Abre("wsse:", "UsernameToken", " wsu:Id=\"" + Id + "\"");
}

std::string FechaToken(TMensagemXml& Xml) {
  return Xml.Fecha("wsse:", "UsernameToken").Fecha("wsse:", "Security").Xml();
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
  TMensagemXml Xml;
  AbreToken(Xml, "UsernameToken-18")
      .Escapado("wsse:", "Username", Emitente.WSUser)
      .Escapado("wsse:", "Password", Emitente.WSSenha, std::string(" Type=\"") + TipoPasswordText + "\"");
  R.Xml = FechaToken(Xml);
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
  TMensagemXml Xml;
  AbreToken(Xml, "UsernameToken-" + Token.Digest)
      .Escapado("wsse:", "Username", Usuario)
      .Escapado("wsse:", "Password", Token.Senha, std::string(" Type=\"") + TipoPasswordText + "\"")
      .Escapado("wsse:", "Nonce", Token.Nonce, std::string(" EncodingType=\"") + TipoBase64Binary + "\"")
      .Escapado("wsu:", "Created", Token.Criado);
  return FechaToken(Xml);
}

}  // namespace NFSe

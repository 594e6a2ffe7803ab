#pragma once
// The WS-Security headers some providers put in the SOAP header of every
// request: a username token with the user and the password as plain text,
// or the token with a nonce, its creation instant and a digest in its
// identifier. Values are XML-escaped once; the secrets they carry are
// reported in every form they leave in, for blanking.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/DataHora.h"

namespace NFSe {

struct TEmitenteConfNFSe;

enum class TCabecalhoSeguranca : uint8_t {
  csNenhum,
  csUsuarioSenha,  // user and password (PasswordText), fixed identifier
  csDigest         // nonce, creation instant and digest of the three texts
};

// A draw from 0 to Limite - 1, which tests may fix.
using TSorteioNFSe = std::function<uint32_t(uint32_t Limite)>;
// Empty: a uniform draw of the system's random source.
TSorteioNFSe& SorteioNFSe();
uint32_t Sorteia(uint32_t Limite);

struct TCabecalhoSegurancaMontado {
  std::string Xml;
  std::vector<std::string> Segredos;
};

// "wsse:Security" with "wsse:UsernameToken" Id "UsernameToken-18" holding
// WSUser and WSSenha as PasswordText.
TCabecalhoSegurancaMontado MontaCabecalhoUsuarioSenha(const TEmitenteConfNFSe& Emitente);

// The digest token of one request: Nonce the draw, Criado the creation text
// ("YYYY-MM-DDThh:nn:ss" and the offset).
struct TTokenDigest {
  std::string Nonce, Criado, Senha, Digest;
};
TTokenDigest CalculaTokenDigest(const std::string& Cnpj, uint32_t Sorteio, TDateTime Agora,
                                const std::string& Fuso);
std::string MontaCabecalhoDigest(const std::string& Usuario, const TTokenDigest& Token);

}  // namespace NFSe

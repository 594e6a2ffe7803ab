#include "platform/crypto/Resumo.h"

#include <openssl/evp.h>

#include <memory>

#include "platform/crypto/Certificado.h"
#include "platform/crypto/LibCriptografia.h"

namespace {

const char* NomeResumo(TSSLDgst Tipo) {
  switch (Tipo) {
    case dgstMD2: return "MD2";
    case dgstMD4: return "MD4";
    case dgstMD5: return "MD5";
    case dgstRMD160: return "RIPEMD160";
    case dgstSHA: return "SHA";
    case dgstSHA1: return "SHA1";
    case dgstSHA256: return "SHA256";
    case dgstSHA512: return "SHA512";
  }
  return "";
}

struct TLiberaResumo {
  void operator()(EVP_MD* M) const { EVP_MD_free(M); }
};

struct TLiberaContextoResumo {
  void operator()(EVP_MD_CTX* C) const { EVP_MD_CTX_free(C); }
};

}  // namespace

std::string CalculaResumo(std::string_view Dados, TSSLDgst Tipo) {
  const std::unique_ptr<EVP_MD, TLiberaResumo> Md(EVP_MD_fetch(nullptr, NomeResumo(Tipo), nullptr));
  if (!Md) throw ECriptografia(std::string("Resumo ") + NomeResumo(Tipo) + " não disponível.");
  std::string R(static_cast<size_t>(EVP_MD_get_size(Md.get())), '\0');
  unsigned int N = 0;
  if (EVP_Digest(Dados.data(), Dados.size(), reinterpret_cast<unsigned char*>(R.data()), &N,
                 Md.get(), nullptr) != 1)
    throw ECriptografia(std::string("Falha ao calcular o resumo ") + NomeResumo(Tipo) + ".");
  R.resize(N);
  return R;
}

TCalculoResumo::TCalculoResumo(TSSLDgst Tipo) : FTipo(Tipo), FContexto(EVP_MD_CTX_new()) {
  if (!FContexto) throw std::bad_alloc();
  try {
    Reinicia();
  } catch (...) {
    EVP_MD_CTX_free(FContexto);
    throw;
  }
}

TCalculoResumo::~TCalculoResumo() { EVP_MD_CTX_free(FContexto); }

void TCalculoResumo::Reinicia() {
  const std::unique_ptr<EVP_MD, TLiberaResumo> Md(
      EVP_MD_fetch(nullptr, NomeResumo(FTipo), nullptr));
  if (!Md) throw ECriptografia(std::string("Resumo ") + NomeResumo(FTipo) + " não disponível.");
  if (EVP_DigestInit_ex2(FContexto, Md.get(), nullptr) != 1)
    throw ECriptografia(std::string("Falha ao calcular o resumo ") + NomeResumo(FTipo) + ".");
}

void TCalculoResumo::Acrescenta(std::string_view Dados) {
  if (EVP_DigestUpdate(FContexto, Dados.data(), Dados.size()) != 1)
    throw ECriptografia(std::string("Falha ao calcular o resumo ") + NomeResumo(FTipo) + ".");
}

std::string TCalculoResumo::Final() {
  std::string R(EVP_MAX_MD_SIZE, '\0');
  unsigned int N = 0;
  if (EVP_DigestFinal_ex(FContexto, reinterpret_cast<unsigned char*>(R.data()), &N) != 1)
    throw ECriptografia(std::string("Falha ao calcular o resumo ") + NomeResumo(FTipo) + ".");
  R.resize(N);
  return R;
}

std::string AssinaResumo(std::string_view Dados, TSSLDgst Tipo, const TCertificado& Certificado) {
  const std::unique_ptr<EVP_MD_CTX, TLiberaContextoResumo> Contexto(EVP_MD_CTX_new());
  const std::string Falha = std::string("Falha ao assinar o resumo ") + NomeResumo(Tipo) + ".";
  if (!Contexto || !Certificado.PreparaAssinatura(Contexto.get(), NomeResumo(Tipo)))
    throw ECriptografia(Falha);
  size_t Tamanho = 0;
  const auto* Bytes = reinterpret_cast<const unsigned char*>(Dados.data());
  if (EVP_DigestSign(Contexto.get(), nullptr, &Tamanho, Bytes, Dados.size()) != 1)
    throw ECriptografia(Falha);
  std::string R(Tamanho, '\0');
  if (EVP_DigestSign(Contexto.get(), reinterpret_cast<unsigned char*>(R.data()), &Tamanho, Bytes,
                     Dados.size()) != 1)
    throw ECriptografia(Falha);
  R.resize(Tamanho);
  return R;
}
